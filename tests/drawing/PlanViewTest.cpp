// The plan view's rules: the plan canvas's extent and scale, the half-angle marks
// (their slanted line agrees with the half-angle readout), and which clicks pick
// a location.
#include "drawing/PlanView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "platform/NumberText.h"
#include "platform/RecordingGraphics.h"

namespace {

Birdview generic() {
    Birdview b;
    b.iLen = 5000;
    b.iEnter = 200;
    b.iLeave = 4950;
    b.iLocMaxWL_Wth = 3000;
    b.iBowDistHalfAng = 1000;
    b.iSternDistHalfAng = 1000;
    b.fAutoBowSternAngle = false;
    return b;
}

TEST(PlanViewExtent, HullPlusTenMillimetresAndHalfTheSeamPlusFive) {
    for (int32_t seam : {600, 601}) {  // the half is taken in whole millimetres
        Birdview b = generic();
        b.iMaxSeamWth = seam;
        platform::RecordingGraphics g(1016, 229);
        cnIsotropic c(g);
        PlanView::SetPlanExtent(b, c);
        EXPECT_EQ(c.xMin, -10);
        EXPECT_EQ(c.xMax, 5010);
        EXPECT_EQ(c.yMin, -305);
        EXPECT_EQ(c.yMax, 305);
        // The width limits: 1015 / 5020 < 228 / 610. Zero column 507 - round(m × 2500)
        // = 507 - 505; row (228) / 2.
        EXPECT_DOUBLE_EQ(c.xToPixel, 1015.0 / 5020.0);
        EXPECT_EQ(c.xZeroPix, 2);
        EXPECT_EQ(c.yZeroPix, 114);
        EXPECT_TRUE(PlanView::WidthLimitsScale(c));
    }
}

TEST(PlanViewMarks, EndsAtPointEightAndOnePointTwoOfTheWidestWaterline) {
    struct Case {
        int32_t k;
    } cases[] = {{0}, {10}};
    for (const Case& c : cases) {
        Birdview b = generic();
        b.iMinKeelHalf = c.k;
        const auto entry = PlanView::EntryMark(b);
        const auto exit = PlanView::ExitMark(b);
        ASSERT_TRUE(entry && exit);
        const double wIn = b.rWatWthHalfAtPoint(1200);
        const double wOut = b.rWatWthHalfAtPoint(3950);
        EXPECT_DOUBLE_EQ(entry->x0, 200);
        EXPECT_DOUBLE_EQ(entry->x1, 2400);
        EXPECT_DOUBLE_EQ(entry->k, c.k);
        EXPECT_NEAR(entry->y1, c.k + (wIn - c.k) * 2.2, 1e-9) << c.k;
        EXPECT_DOUBLE_EQ(exit->x0, 4950);
        EXPECT_NEAR(exit->x1, 3600, 1e-9);
        EXPECT_NEAR(exit->y1, c.k + (wOut - c.k) * 1.35, 1e-9) << c.k;
        // The slanted line's angle is the half angle the window shows beside it.
        b.HalfAngleAutoCalc();
        const double pi = std::acos(-1.0);
        const double inDeg = std::atan((entry->y1 - entry->k) / (entry->x1 - entry->x0)) * 180 / pi;
        const double outDeg = std::atan((exit->y1 - exit->k) / (exit->x0 - exit->x1)) * 180 / pi;
        EXPECT_EQ(platform::Format(inDeg, "0.0"), b.sHalfAngleEntry) << c.k;
        EXPECT_EQ(platform::Format(outDeg, "0.0"), b.sHalfAngleExit) << c.k;
    }
}

TEST(PlanViewMarks, NoMarkWithoutARun) {
    Birdview b = generic();
    b.iBowDistHalfAng = 0;
    EXPECT_FALSE(PlanView::EntryMark(b).has_value());
    EXPECT_TRUE(PlanView::ExitMark(b).has_value());
    b.iSternDistHalfAng = 0;
    EXPECT_FALSE(PlanView::ExitMark(b).has_value());
}

TEST(PlanViewMarks, DrawnAsSlantThenBaseInTheColourEndingBlack) {
    Birdview b = generic();
    platform::RecordingGraphics g(1016, 229);
    cnIsotropic c(g);
    PlanView::SetPlanExtent(b, c);
    const platform::Color colour = platform::Color::RGB(192, 192, 0);
    PlanView::DrawHalfAngleMark(c, *PlanView::EntryMark(b), colour);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].colour, colour);
    EXPECT_EQ(lines[1].colour, colour);
    EXPECT_EQ(lines[1].args[1], lines[1].args[3]);  // the base is level
    EXPECT_LT(lines[0].args[3], lines[0].args[1]);  // the slant rises (y grows up the screen)
    EXPECT_EQ(g.CurrentColor(), platform::Color::RGB(0, 0, 0));
}

TEST(PlanViewClick, PicksALocationOnlyWithTheLineShownNoShiftAndWidthLimited) {
    Birdview b = generic();
    b.iMaxSeamWth = 600;
    platform::RecordingGraphics g(1016, 229);
    cnIsotropic c(g);
    PlanView::SetPlanExtent(b, c);
    struct Case {
        int32_t x;
        int32_t location;
    } cases[] = {{0, 0}, {100, 490}, {508, 2500}, {509, 2510}, {1015, 5000}};
    for (const Case& k : cases) EXPECT_EQ(PlanView::ClickedLocation(c, 5000, k.x, true, false), k.location) << k.x;
    EXPECT_FALSE(PlanView::ClickedLocation(c, 5000, 508, true, true).has_value());   // Shift
    EXPECT_FALSE(PlanView::ClickedLocation(c, 5000, 508, false, false).has_value()); // line off
    // A canvas whose height limits the scale.
    platform::RecordingGraphics tall(1016, 60);
    cnIsotropic t(tall);
    PlanView::SetPlanExtent(b, t);
    EXPECT_FALSE(PlanView::WidthLimitsScale(t));
    EXPECT_FALSE(PlanView::ClickedLocation(t, 5000, 508, true, false).has_value());
    // The last pixel of a 3009 mm hull names 3009, whose station 300 exists.
    b.iLen = 3009;
    PlanView::SetPlanExtent(b, c);
    EXPECT_EQ(PlanView::ClickedLocation(c, 3009, 1015, true, false), 3009);
}

}  // namespace
