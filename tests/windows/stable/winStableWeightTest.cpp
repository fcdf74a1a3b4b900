// The test weight the stability window opens with. Fault guarded against: a
// design weight of 155.6 kg showed "156" in both weight labels while the
// stepper held 155, the whole part, so the pounds were those of 155 kg, the
// upright waterline was searched for 155 kg, and the sweep and the file ran at
// a weight the window did not show. The stepper opens at the design weight to
// the nearest kilogram, and moving it away and back, or a click on "Design
// Weight", brings the same weight back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/UprightWaterline.h"
#include "app/App.h"
#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "controls/IsotropicCanvas.h"
#include "controls/st_Real.h"
#include "model/arrays/FourSingleArray.h"
#include "model/arrays/TwoIntArray.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/design/Palette.h"
#include "model/group/PolyKayak.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/stable/StableFixture.h"

namespace {

class StableWeight : public StableFixture {
protected:
    // The waterline timer fires as its period would make it.
    static void FireWeightTimer(winStable& w) {
        ASSERT_TRUE(w.tiHeavyLight->IsPending());
        w.tiHeavyLight->RunOut();
    }
    // The line of the one stability file written so far.
    std::string FileLine(size_t index) const {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "StrakeonStable")) {
            std::ifstream in(entry.path());
            for (std::string l; std::getline(in, l);) lines.push_back(l);
        }
        return index < lines.size() ? lines[index] : std::string();
    }
    // The volume (cm³) below the waterline W (mm), read off the polygons' table
    // by level, between the two levels around W: the other way through the
    // table from the window's search by volume.
    static double VolumeAt(const TwoIntArray& table, double W) {
        for (int32_t r = 1; r < table.uBound(); ++r) {
            const double lo = table.get1(r), hi = table.get1(r + 1);
            if (lo <= W && W <= hi) return table.get2(r) + (table.get2(r + 1) - table.get2(r)) * (W - lo) / (hi - lo);
        }
        return -1;
    }
    // The window as a person sees it at the weight: both labels, the pounds,
    // and the upright waterline at which the hull holds that weight (the design
    // waterline where the polygons hold the design weight there).
    void ExpectShowing(const winStable& w, int32_t kg, const std::string& lbs) {
        EXPECT_EQ(w.laTestWt->Value, kg);
        EXPECT_EQ(Text(w.stTestWt_), std::to_string(kg));
        EXPECT_EQ(Text(w.stTestWtImp), lbs);
        const TwoIntArray& table = K().PolyOskra->VolWaterlineCM3;
        if (UprightWaterline::PolygonsHoldDesignWeight(table, K().CA->rDisplacement)) {
            EXPECT_EQ(w.allWaterline, 0.0);
            EXPECT_EQ(Text(w.stWaterline_), "0");
        } else {
            // Volumes are whole cm³ in the table: a gram of slack.
            EXPECT_NEAR(VolumeAt(table, w.allWaterline), kg * 1000.0, 1.0);
            // The readout in cm to two places.
            EXPECT_NEAR(std::stod(Text(w.stWaterline_)) * 10, w.allWaterline, 0.05) << Text(w.stWaterline_);
        }
    }
};

TEST_F(StableWeight, TheStepperOpensAtTheDesignWeightToTheNearestKilogram) {
    App::Get().Prefer->Imperial = 1;
    // Maximum areas (mm²) of the generic hull and the design weights they give,
    // a fraction above one half, one below, and one just under a whole
    // kilogram; pounds worked by hand at 2.204623 lbs/kg.
    struct Row {
        int32_t maxArea;
        double lowKg, highKg;  // the design weight lies between them
        int32_t kg;
        const char* lbs;
    } rows[] = {
        {61000, 155.5, 156.0, 156, "344 lbs"},  // the person's 610 cm²: 155.6 kg
        {60900, 155.0, 155.5, 155, "342 lbs"},
        {61160, 155.95, 156.0, 156, "344 lbs"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.maxArea);
        Kayak& k = K();
        k.CA->iMaxArea = r.maxArea;
        k.CA->DisplacementFromMaxArea();
        k.UM->ItemChanged(DesignItem::iMaxArea);
        winStable& w = OpenReady();
        ASSERT_GT(w.designWt, r.lowKg);
        ASSERT_LT(w.designWt, r.highKg);
        ExpectShowing(w, r.kg, r.lbs);
        EXPECT_EQ(Text(w.stDesignWt_), std::to_string(r.kg));
        EXPECT_EQ(Text(w.stDesignWtImp), r.lbs);

        // The curve and the file are of the weight shown.
        Sweep(w);
        ASSERT_TRUE(w.StabilityGraphInfoKnown);
        ASSERT_EQ(w.sweep.RembrWt.size(), 1u);
        EXPECT_EQ(w.sweep.RembrWt[0], r.kg);
        w.pbStableFile->click();
        EXPECT_EQ(FileLine(22), "Test Weight(kg)\t" + std::to_string(r.kg) + ".0");
        // The upright row's waterline is the one shown.
        const std::string upright = FileLine(27);
        EXPECT_NEAR(std::stod(upright.substr(upright.rfind('\t') + 1)) * 10, w.allWaterline, 1e-3) << upright;

        // Up and down again: the design's own weight and waterline.
        w.laTestWt->Up();
        FireWeightTimer(w);
        EXPECT_EQ(w.laTestWt->Value, r.kg + 1);
        w.laTestWt->Down();
        FireWeightTimer(w);
        ExpectShowing(w, r.kg, r.lbs);

        // Away, then "Design Weight": the same weight again.
        w.laTestWt->Down();
        FireWeightTimer(w);
        EXPECT_EQ(w.laTestWt->Value, r.kg - 1);
        w.stDesignWt_MouseDown();
        FireWeightTimer(w);
        ExpectShowing(w, r.kg, r.lbs);

        w.close();
        window_ = nullptr;
        testing_qt::ProcessDeferredDeletes();
        std::filesystem::remove_all(folder_ / "StrakeonStable");
    }
}

// The heel picture at rest, for a test weight well above the design's: the
// water stands at the test weight's upright waterline, as in the weight
// picture, and a degree of heel moves it by a pixel or two at most. The upright
// row of the sweep's table holds the design waterline, so at 0 degrees the
// water stood there, some 20 cm below the sunken hull's, and jumped up at 1.
TEST_F(StableWeight, TheHeelPictureAtRestHasTheWaterOfTheTestWeight) {
    winStable& w = OpenReady();
    w.laTestWt->Value = w.laTestWt->Max;  // nine tenths of all the hull holds
    emit w.laTestWt->click();
    FireWeightTimer(w);
    ASSERT_GT(w.allWaterline, 100.0) << "a sunken hull, well clear of the design waterline";
    Sweep(w);
    ASSERT_TRUE(w.StabilityGraphInfoKnown);

    const platform::Color water = K().PAL->colorWater;
    const QRgb wet = qRgb(water.red, water.green, water.blue);
    // The first water row of a column beside the left edge, which no section reaches.
    const auto waterRow = [&](int32_t heel) {
        w.laHeel->Value = heel;
        emit w.laHeel->click();
        EXPECT_TRUE(w.tiChangeGraph->IsPending());
        w.tiChangeGraph->RunOut();
        const QImage& picture = w.cnTilt->Picture();
        for (int y = 0; y < picture.height(); ++y)
            if ((picture.pixel(2, y) & 0xFFFFFF) == (wet & 0xFFFFFF)) return y;
        return -1;
    };
    const cnIsotropic& c = w.cnTilt->Core();
    const int designRow = c.yZeroPix;
    const int uprightRow = c.yZeroPix + static_cast<int>(std::lround(w.allWaterline * c.yToPixel));
    ASSERT_LT(uprightRow, designRow - 20) << "the two waterlines lie apart on the canvas";
    const int atOne = waterRow(1);
    const int atRest = waterRow(0);
    EXPECT_EQ(atRest, uprightRow);
    EXPECT_NE(atRest, designRow);
    EXPECT_LE(std::abs(atRest - atOne), 2) << "at rest " << atRest << ", at 1 degree " << atOne;
    EXPECT_EQ(w.sweep.akCentXCentY_WL_GZ.get3(0), 0.0f) << "the table's upright row, and so the file, as it was";
}

}  // namespace
