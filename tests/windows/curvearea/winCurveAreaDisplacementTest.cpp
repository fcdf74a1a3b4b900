// The maximum area and the displacement as inputs: each change rescales the
// other quantity and the underwater area at the location by new / previous.
#include <cmath>

#include "platform/NumberText.h"
#include "windows/curvearea/CurveAreaFixture.h"

class CurveAreaDisplacement : public CurveAreaFixture {
protected:
    // A committed state to scale from, set as the window's own publishing leaves it.
    void Publish(double displacementCm3, double maxAreaMm2) {
        W().windowDisplacementCM = displacementCm3;
        W().windowMaxAreaMM = maxAreaMm2;
        W().DisplacementChanged();
    }
};

TEST_F(CurveAreaDisplacement, MaximumAreaDrivingScalesDisplacementAndUnderwaterArea) {
    App::Get().Prefer->Disp_MaxArea = 1;
    winCurveArea& w = OpenWindow();
    Publish(153000, 51000);
    K().LOC->rUW_Area = 40000;  // 400 cm² at the location
    Enter(w.efMaxArea, "600");
    // 153 kg x 600 / 510 = 180 kg; 400 cm² x 600 / 510 = 470.588 cm².
    EXPECT_EQ(K().CA->iMaxArea, 60000);
    EXPECT_NEAR(w.windowDisplacementCM, 180000.0, 1e-6);
    EXPECT_EQ(Text(w.stShowDisp), "180");
    EXPECT_NEAR(K().LOC->rUW_Area, 40000.0 * 60000 / 51000, 1e-6);
    EXPECT_EQ(Text(w.stUnderwaterArea_), "470.6");
    EXPECT_EQ(w.efMaxArea->LastValue, 60000);
    EXPECT_FALSE(K().UM->allXS_Up2D);
}

TEST_F(CurveAreaDisplacement, DisplacementStepScalesTheMaximumArea) {
    winCurveArea& w = OpenWindow();
    Publish(153000, 51000);
    ASSERT_EQ(w.laDisplacement->Value, 153);
    w.laDisplacement->Up();
    // 154 kg; 51000 x 154 / 153 = 51333.3 mm², taken rounded.
    EXPECT_EQ(K().CA->rDisplacement, 154000.0);
    EXPECT_NEAR(w.windowMaxAreaMM, 51000.0 * 154 / 153, 1e-6);
    EXPECT_EQ(K().CA->iMaxArea, 51333);
    EXPECT_EQ(Text(w.stShowMaxArea), "513");
    EXPECT_EQ(Text(w.efDisplacement), "154");
}

TEST_F(CurveAreaDisplacement, TypedDisplacementBeyondItsLimitIsHeldThere) {
    winCurveArea& w = OpenWindow();
    Enter(w.efDisplacement, "2600");
    EXPECT_EQ(K().CA->rDisplacement, 2550330.0);
    EXPECT_EQ(Text(w.efDisplacement), "2550");
    EXPECT_EQ(w.laDisplacement->Value, 2550);
    // The readouts at the location come from the section recomputed at the new size.
    const CrossSection& section = K().XG->axXS[static_cast<size_t>(K().iLocation / 10)];
    EXPECT_EQ(Text(w.stUnderwaterArea_), platform::Format(section.rArea * 0.01, "-###0.0"));
}

TEST_F(CurveAreaDisplacement, NoPreviousMaximumAreaTakesTheCurveAndTheSectionInstead) {
    // A design opened with no maximum area: scaling from 0 would be infinite.
    App::Get().Prefer->Disp_MaxArea = 1;
    K().CA->iMaxArea = 0;
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(w.efMaxArea->LastValue, 0);
    Enter(w.efMaxArea, "510");
    EXPECT_EQ(K().CA->iMaxArea, 51000);
    // The displacement of the generic shape at 51000 mm²: 130.08 kg (closed form),
    // here by the curve's own integration.
    EXPECT_NEAR(K().CA->rDisplacement, 130079.0, 130079.0 * 3e-4);
    EXPECT_TRUE(std::isfinite(K().LOC->rUW_Area));
    const CrossSection& section = K().XG->axXS[static_cast<size_t>(K().iLocation / 10)];
    EXPECT_DOUBLE_EQ(K().LOC->rUW_Area, section.rArea);
    EXPECT_GT(section.rArea, 0.0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CurveAreaDisplacement, NoPreviousDisplacementDerivesTheMaximumArea) {
    K().CA->rDisplacement = 0;
    winCurveArea& w = OpenWindow();
    Publish(0, 0);
    Enter(w.efDisplacement, "130");
    EXPECT_EQ(K().CA->rDisplacement, 130000.0);
    // 130 kg over the generic shape: 50969 mm² by the closed form; 3e-4 for the integration.
    EXPECT_NEAR(K().CA->iMaxArea, 50969.0, 50969.0 * 3e-4);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CurveAreaDisplacement, MaximumAreaFieldHoldsItsLimits) {
    App::Get().Prefer->Disp_MaxArea = 1;
    winCurveArea& w = OpenWindow();
    Enter(w.efMaxArea, "0");
    EXPECT_EQ(K().CA->iMaxArea, 1000);
    EXPECT_EQ(Text(w.efMaxArea), "10");
    Enter(w.efMaxArea, "12000");
    EXPECT_EQ(K().CA->iMaxArea, 999999);
    EXPECT_EQ(Text(w.efMaxArea), "9999");
}
