// The results of the generic design as the window shows them, against the closed
// forms of the two superellipse quadrants (Gamma and Beta functions), and the
// imperial echoes by the unit preference.
#include "model/curves/GeneralMethods.h"
#include "platform/NumberText.h"
#include "support/Superellipse.h"
#include "windows/curvearea/CurveAreaFixture.h"

namespace {

// The generic curve: entry 200, maximum at 3200, exit 4950 mm; exponents
// bow 26 (area) / 91 (length), stern 38 / 86.
Superellipse::Curve genericCurve(double maxArea) {
    return Superellipse::TwoQuadrants(200, 3200, 4950, maxArea, 91, 26, 86, 38);
}

double number(const QLabel* label) { return platform::Val(label->text().toStdString()); }

}  // namespace

class CurveAreaResults : public CurveAreaFixture {};

TEST_F(CurveAreaResults, GenericDesignShowsTheClosedFormResults) {
    winCurveArea& w = OpenWindow();
    const Superellipse::Curve exact = genericCurve(K().CA->iMaxArea);
    // The centre of buoyancy in whole cm: the display rounds (0.5 cm) and the
    // window's integration over whole centimetres is within 1 mm of the closed form.
    EXPECT_NEAR(number(w.stCB_), exact.centre * 0.1, 0.6);
    EXPECT_EQ(Text(w.stCB_), "288");  // 2877.3 mm
    EXPECT_EQ(Text(w.stCB_PercentWatLen_), "56%");  // (2877 - 200) / 4750
    // Prismatics to the shown thousandth: the closed forms are .5370, .5141, .5761,
    // each at least 0.0001 from a rounding boundary beyond the integration's 3e-4 relative error.
    EXPECT_NEAR(Superellipse::AreaFraction(91, 26), 0.5141, 1e-4);
    EXPECT_EQ(Text(w.stPrisCoBow_), ".514");
    EXPECT_EQ(Text(w.stPrisCoStern_), ".576");
    EXPECT_EQ(Text(w.stPrisCo), ".537");
    EXPECT_NEAR(number(w.stPrisCo), exact.area / (K().CA->iMaxArea * 4750.0), 0.001);
    // Midship coefficient 51000 / (140 x 530) = .687 of the maximum area the
    // displacement of 130.08 kg gives (51000.5 mm² by the closed form).
    EXPECT_NEAR(K().CA->iMaxArea, 130080e3 / (genericCurve(1).area), 20.0);
    EXPECT_EQ(Text(w.stCx), ".69");
    EXPECT_EQ(Text(w.stWatLen_), "475");
    EXPECT_EQ(Text(w.stDispLenRatio_), "274");  // 130080 g / 475 cm
    EXPECT_EQ(Text(w.efDisplacement), "130");
    EXPECT_EQ(Text(w.stShowMaxArea), "510");
    EXPECT_TRUE(w.efDisplacement->isVisible());
    EXPECT_TRUE(w.laDisplacement->isVisible());
    EXPECT_FALSE(w.efMaxArea->isVisible());
    EXPECT_FALSE(w.stShowDisp->isVisible());
}

TEST_F(CurveAreaResults, AreaDrivenDesignDerivesTheDisplacementOfTheCurve) {
    App::Get().Prefer->Disp_MaxArea = 1;
    K().CA->iMaxArea = 60000;
    winCurveArea& w = OpenWindow();
    // 60000 mm² over the generic shape: 153.03 kg by the closed form; the window
    // integrates by 1 mm trapezoids in single precision (3e-4 relative).
    const double kg = genericCurve(60000).area / 1e6;
    EXPECT_NEAR(K().CA->rDisplacement / 1000.0, kg, kg * 3e-4);
    EXPECT_EQ(Text(w.stShowDisp), "153");
    EXPECT_EQ(K().CA->iMaxArea, 60000);
    EXPECT_TRUE(w.efMaxArea->isVisible());
    EXPECT_FALSE(w.efDisplacement->isVisible());
    EXPECT_FALSE(w.laDisplacement->isVisible());
    EXPECT_EQ(Text(w.efMaxArea), "600");
    EXPECT_EQ(Text(w.stMaxAreaImp), "93 in^2");  // 60000 x 0.001550003
}

TEST_F(CurveAreaResults, ImperialEchoesFollowTheUnitPreference) {
    struct Case {
        int32_t unit;
        const char* waterline;  // 4750 mm
        const char* maxArea;    // 51000 mm² (area-driven, so it stays exact)
        const char* length;     // 5000 mm
        const char* entry;      // 200 mm
    };
    const Case cases[] = {
        {0, "", "", "", ""},
        {1, "15' 7\"", "79 in^2", "16' 5\"", "7.9\""},
        {2, "15.6'", "0.55 ft^2", "16.4'", "0.66'"},
    };
    for (const Case& c : cases) {
        App::Get().Open();
        K().XG->UpdateAllXS();
        App::Get().Prefer->Imperial = c.unit;
        App::Get().Prefer->Disp_MaxArea = 1;
        winCurveArea& w = OpenWindow();
        EXPECT_EQ(Text(w.stWatLenImp), c.waterline) << c.unit;
        EXPECT_EQ(Text(w.stMaxAreaImp), c.maxArea) << c.unit;
        EXPECT_EQ(Text(w.stLengthImp), c.length) << c.unit;
        EXPECT_EQ(Text(w.stEnterImp), c.entry) << c.unit;
        // Pounds in both imperial units, from the design's displacement.
        const std::string lbs = c.unit == 0 ? "" : GeneralMethods::sLbsFromCM_Cube(K().CA->rDisplacement);
        EXPECT_EQ(Text(w.stLbsDisplacement), lbs) << c.unit;
        EXPECT_EQ(Text(w.stLocationImp), c.unit == 1 ? "7' 7\"" : c.unit == 2 ? "7.5'" : "") << c.unit;  // 2300 mm
        CloseWindow();
    }
}

TEST_F(CurveAreaResults, WaterlineLengthShowsItsDecimalOnlyWhenItHasOne) {
    K().iLeave = 4955;
    K().RedundantUpdate();
    winCurveArea& w = OpenWindow();
    EXPECT_EQ(Text(w.stWatLen_), "475.5");
}

TEST_F(CurveAreaResults, PreferenceChangeSwapsTheCornersAndTheDrivingField) {
    winCurveArea& w = OpenWindow();
    EXPECT_EQ(Text(w.stLeft), "Bow");
    App::Get().Prefer->BowSternLeftRight = 1;
    App::Get().Prefer->Disp_MaxArea = 1;
    App::Get().Prefer->Imperial = 0;
    w.PrefChange();
    EXPECT_EQ(Text(w.stLeft), "Stern");
    EXPECT_EQ(Text(w.stRight), "Bow");
    EXPECT_TRUE(w.efMaxArea->isVisible());
    EXPECT_FALSE(w.efDisplacement->isVisible());
    EXPECT_EQ(Text(w.stWatLenImp), "");
    EXPECT_EQ(Text(w.stLbsDisplacement), "");
}
