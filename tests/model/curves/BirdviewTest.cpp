#include "model/curves/Birdview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/NumberText.h"
#include "support/FreshDesign.h"
#include "support/Superellipse.h"

namespace {

class BirdviewTest : public FreshDesign {};

TEST_F(BirdviewTest, SeamHalfWidthAtAndBeyondTheTipsIsTheMinimum) {
    Birdview& bv = *K().BV;
    bv.iMinSeamHalf = 7;
    for (int32_t t : {0, 5000, -5, 5005}) EXPECT_EQ(bv.rSeamWidthHalfAtPoint(t), 7.0) << t;
    EXPECT_EQ(bv.rSeamWidthHalfAtPoint(3200), 290.0);
}

TEST_F(BirdviewTest, WaterlineHalfWidthAtItsEnds) {
    Birdview& bv = *K().BV;
    bv.iMinKeelHalf = 12;
    EXPECT_EQ(bv.rWatWthHalfAtPoint(199), 0.0);
    EXPECT_EQ(bv.rWatWthHalfAtPoint(4951), 0.0);
    EXPECT_EQ(bv.rWatWthHalfAtPoint(200), 12.0);
    EXPECT_EQ(bv.rWatWthHalfAtPoint(4950), 12.0);
    EXPECT_EQ(bv.rWatWthHalfAtPoint(3000), 265.0);
}

TEST_F(BirdviewTest, MinimumKeelHalfWidthRaisesTheWaterlineButNotTheWaterplane) {
    Birdview& bv = *K().BV;
    bv.CalcWaterplane();
    const double plane = bv.rWaterPlaneArea;
    const double before = bv.rWatWthHalfAtPoint(1000);
    bv.iMinKeelHalf = 20;
    EXPECT_GT(bv.rWatWthHalfAtPoint(1000), before);
    bv.CalcWaterplane();
    EXPECT_EQ(bv.rWaterPlaneArea, plane);
}

TEST_F(BirdviewTest, WaterplaneAndCentreOfFlotationAgreeWithTheGammaClosedForm) {
    Birdview& bv = *K().BV;
    struct Case {
        int32_t wb, wmb, wms, ws;
    } cases[] = {{35, 145, 85, 50}, {50, 50, 50, 50}, {100, 100, 100, 100}, {250, 70, 60, 30}, {40, 300, 200, 120}};
    for (const Case& c : cases) {
        bv.iWb = c.wb;
        bv.iWmb = c.wmb;
        bv.iWms = c.wms;
        bv.iWs = c.ws;
        bv.CalcWaterplane();
        const auto exact = Superellipse::TwoQuadrants(200, 3000, 4950, bv.iMaxWL_Wth, c.wmb, c.wb, c.wms, c.ws);
        // 100 equal angle steps per quadrant: error of the order (pi/200)^2 = 2.5e-4.
        EXPECT_NEAR(bv.rWaterPlaneArea / exact.area, 1.0, 2.5e-4) << c.wb << " " << c.wmb;
        EXPECT_NEAR(bv.iLongCenterFloat, exact.centre, 1.0) << c.wb << " " << c.wmb;  // whole millimetres
    }
    EXPECT_TRUE(K().UM->CF_Up2D);
}

TEST_F(BirdviewTest, HalfAngleDistanceCountsFromTheRoundedEntry) {
    // Entry 250: the grid starts at 200, its first point 300 lies 50 mm aft of the
    // entry. A full bow (large crosswise exponent) is steepest right there, so the
    // distance is 100 and the angle is measured at 350.
    Birdview& bv = *K().BV;
    bv.iEnter = 250;
    bv.iWb = 300;
    bv.HalfAngleAutoCalc();
    EXPECT_EQ(bv.iBowDistHalfAng, 100);
    const double degrees = std::atan(bv.rWatWthHalfAtPoint(350) / 100.0) * 57.29577951;
    EXPECT_EQ(bv.sHalfAngleEntry, platform::Format(degrees, "0.0"));
}

TEST_F(BirdviewTest, HalfAngleOverNoDistanceIsDefined) {
    // Fault guarded: arctan(x / 0) gave a text of "NaN" (or "INF") for a distance of 0.
    EXPECT_EQ(Birdview::rHalfAngleDegrees(15.0, 0), 90.0);
    EXPECT_EQ(Birdview::rHalfAngleDegrees(-15.0, 0), -90.0);
    EXPECT_EQ(Birdview::rHalfAngleDegrees(0.0, 0), 0.0);
    EXPECT_NEAR(Birdview::rHalfAngleDegrees(100.0, 100), 45.0, 1e-7);

    Birdview& bv = *K().BV;
    bv.fAutoBowSternAngle = false;
    bv.iBowDistHalfAng = 0;
    bv.iSternDistHalfAng = 0;
    bv.iMinKeelHalf = 0;
    bv.HalfAngleAutoCalc();
    EXPECT_EQ(bv.sHalfAngleEntry, "0.0");  // zero rise at the entry itself
    EXPECT_EQ(bv.sHalfAngleExit, "0.0");

    // The automatic search finds no grid point when the maximum lies within the
    // entry's hundred: entry 250, maximum at 290.
    bv.fAutoBowSternAngle = true;
    bv.iEnter = 250;
    bv.iLocMaxWL_Wth = 290;
    bv.HalfAngleAutoCalc();
    EXPECT_EQ(bv.iBowDistHalfAng, 0);
    EXPECT_EQ(bv.sHalfAngleEntry, "0.0");
    EXPECT_TRUE(K().UM->halfAngEntryUp2D);
    EXPECT_TRUE(K().UM->halfAngExitUp2D);
}

TEST_F(BirdviewTest, HostileExponentsStillGiveFiniteHalfWidths) {
    // Every search ends at its cap: exponent 0 pins the station at the maximum,
    // negative exponents send it beyond the ends.
    Birdview& bv = *K().BV;
    for (int32_t e : {0, -50, 1, 100000}) {
        bv.iPb = bv.iPmb = bv.iPms = bv.iPs = e;
        bv.iWb = bv.iWmb = bv.iWms = bv.iWs = e;
        for (int32_t t = -10; t <= 5010; t += 250) {
            const double seam = bv.rSeamWidthHalfAtPoint(t);
            const double water = bv.rWatWthHalfAtPoint(t);
            EXPECT_FALSE(std::isnan(seam)) << e << " " << t;
            EXPECT_FALSE(std::isnan(water)) << e << " " << t;
        }
    }
}

}  // namespace
