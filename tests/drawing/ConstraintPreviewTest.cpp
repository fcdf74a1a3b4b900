// The constraints preview's geometry and station rules, checked against values
// worked by hand from the limit lines: the water line y = -(D - u) tan W through
// the waterline point and the keel line y = -d + u tan(90° - K) through the keel
// corner, u measured outward from the keel corner.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/ConstraintPreview.h"
#include "drawing/cnIsotropic.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/RecordingGraphics.h"

namespace cp = ConstraintPreview;

namespace {

CrossSection section(double w, double k, double d, double sw = 320.0, double sh = 150.0) {
    CrossSection s;
    s.rWatHalfWth = w;
    s.rMinHalfKeel = k;
    s.rDraft = d;
    s.rSeamHalfWth = sw;
    s.rSeamHt = sh;
    return s;
}

struct IntersectionCase {
    const char* name;
    int32_t wat, keel;
    double k;
    double x, y;
};

class Intersection : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(Intersection, LiesWhereBothLimitLinesMeet) {
    const IntersectionCase& c = GetParam();
    const CrossSection s = section(300.0, c.k, 150.0);
    const cp::Point p =
        cp::GetIntersectionPoint(s, c.wat, c.keel, c.wat * cp::kDegToRad, c.keel * cp::kDegToRad);
    // Hand values carry one decimal.
    EXPECT_NEAR(p.x, c.x, 0.06) << c.name;
    EXPECT_NEAR(p.y, c.y, 0.06) << c.name;
    if (c.wat != 90 && c.keel != 90) {
        // On both lines, whatever the case analysis did.
        const double u = -p.x - c.k;
        EXPECT_NEAR(p.y, -150.0 + u * std::tan(cp::kRightAngle - c.keel * cp::kDegToRad), 1e-9);
        EXPECT_NEAR(p.y, -(300.0 - c.k - u) * std::tan(c.wat * cp::kDegToRad), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourCases, Intersection,
    ::testing::Values(IntersectionCase{"both90", 90, 90, 50.0, -300.0, -150.0},
                      IntersectionCase{"water90keel70", 90, 70, 50.0, -300.0, -59.0},
                      IntersectionCase{"keel90water70", 70, 90, 50.0, -245.4, -150.0},
                      IntersectionCase{"water70keel80", 70, 80, 50.0, -258.8, -113.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IntersectionNoKeel, XIsTheOutwardDistanceItself) {
    const CrossSection s = section(300.0, 0.0, 150.0);
    const cp::Point p = cp::GetIntersectionPoint(s, 70, 80, 70 * cp::kDegToRad, 80 * cp::kDegToRad);
    const double c = std::tan(cp::kRightAngle - 80 * cp::kDegToRad), t = std::tan(70 * cp::kDegToRad);
    EXPECT_NEAR(p.x, -(150.0 - 300.0 * t) / (c - t), 1e-9);
    EXPECT_NEAR(p.y, -150.0 + (-p.x) * std::tan(cp::kRightAngle - 80 * cp::kDegToRad), 1e-9);
}

TEST(SideSlope, SeamAtWaterlineHeightIsARightAngleOrNothing) {
    EXPECT_NEAR(cp::SideSlope(section(300, 50, 150, 320, 0)), std::acos(0.0), 1e-12);
    EXPECT_EQ(cp::SideSlope(section(300, 50, 150, 300, 0)), 0.0);
    EXPECT_NEAR(cp::SideSlope(section(300, 50, 150, 320, 20)), std::atan(1.0), 1e-12);
}

// Every coordinate a step hands to the canvas is finite: a number or an edge.
void expectFinite(const std::vector<cp::ZoneStep>& steps) {
    for (const auto& step : steps) {
        for (const auto& corner : step.corners) {
            if (corner == "L" || corner == "R" || corner == "B") continue;
            EXPECT_TRUE(std::isfinite(std::stod(corner))) << corner;
        }
        EXPECT_TRUE(std::isfinite(step.x1) && std::isfinite(step.y1) && std::isfinite(step.x2) &&
                    std::isfinite(step.y2));
    }
}

TEST(UnavailableSteps, WithoutSideConstraintBothHalvesShowTheAngleZones) {
    const CrossSection s = section(300, 50, 150);
    const cp::Point ip{-258.8, -113.2};
    const auto steps = cp::UnavailableSteps(s, ip, false, 0);
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].corners, (std::vector<std::string>{"L", "0", "-300", "0", "-258.8", "-113.2", "L", "-113.2"}));
    EXPECT_EQ(steps[1].corners, (std::vector<std::string>{"-258.8", "-113.2", "-50", "-150", "-50", "B", "-258.8", "B"}));
    EXPECT_EQ(steps[4].corners, (std::vector<std::string>{"258.8", "-113.2", "50", "-150", "50", "B", "258.8", "B"}));
    EXPECT_EQ(steps[6].kind, cp::ZoneStep::Kind::Disc);
    EXPECT_EQ(steps[6].x1, 258.8);
    EXPECT_EQ(steps[7].x1, -258.8);
    expectFinite(steps);
}

TEST(UnavailableSteps, SideConstraintReplacesTheRightHalf) {
    const CrossSection s = section(300, 50, 150, 320, 20);  // side 45 degrees out
    const auto steps = cp::UnavailableSteps(s, {-300, -150}, true, 3);
    // Left zones and disc, seam line, side line, side zone, zone below the draft,
    // the side's own slope and its disc.
    ASSERT_EQ(steps.size(), 10u);
    for (size_t i = 4; i < steps.size(); ++i)
        for (size_t c = 0; c < steps[i].corners.size(); c += 2)
            EXPECT_NE(steps[i].corners[c].front(), '-') << "right half only: " << i;
    const double xb = 300 - 150 * std::tan(std::atan(1.0) + 3 * cp::kDegToRad);
    EXPECT_NEAR(std::stod(steps[6].corners[6]), xb, 1e-9);
    EXPECT_NEAR(steps[8].x2, 300 - 150.0, 1e-9);  // the 45 degree slope continued to the draft
    expectFinite(steps);
}

TEST(UnavailableSteps, SeamHeightZeroGivesOnlyFiniteCoordinates) {
    // Seam outside at waterline height: the side is horizontal and never reaches
    // the draft, so neither its zone nor its continuation is drawn.
    for (int32_t add : {0, 3, 9}) {
        const auto steps = cp::UnavailableSteps(section(300, 50, 150, 320, 0), {-300, -150}, true, add);
        expectFinite(steps);
        for (const auto& step : steps)
            EXPECT_FALSE(step.ink == cp::Ink::AddAng && step.kind == cp::ZoneStep::Kind::Polygon) << add;
    }
    // Both zero: a vertical side.
    const auto vertical = cp::UnavailableSteps(section(300, 50, 150, 300, 0), {-300, -150}, true, 0);
    expectFinite(vertical);
}

TEST(CornerText, ReadsBackToTheSameNumber) {
    for (double v : {0.0, -258.812345678, 1e-7, 12345.5, -0.5}) EXPECT_EQ(std::stod(cp::CornerText(v)), v);
}

TEST(Extents, PreviewAndStrip) {
    const cp::Extents preview = cp::PreviewExtents(601, 300, 350, 150);
    EXPECT_EQ(preview.xMin, -301);
    EXPECT_EQ(preview.xMax, 301);
    EXPECT_EQ(preview.yMin, -160);
    EXPECT_EQ(preview.yMax, 350);
    const cp::Extents profile = cp::StripExtents(true, 5000, 140, 330, 580);
    EXPECT_EQ(profile.xMin, -10);
    EXPECT_EQ(profile.xMax, 5010);
    EXPECT_EQ(profile.yMin, -150);
    EXPECT_EQ(profile.yMax, 340);
    const cp::Extents plan = cp::StripExtents(false, 5000, 140, 330, 581);
    EXPECT_EQ(plan.yMin, -295);
    EXPECT_EQ(plan.yMax, 295);
}

// A group whose areas rise linearly from the entry to the maximum and fall to the exit.
XsecGroup tentGroup(int32_t stations, int32_t enter, int32_t top, int32_t leave, double peak) {
    XsecGroup g;
    g.axXS.assign(static_cast<size_t>(stations + 1), CrossSection());
    for (int32_t i = 0; i <= stations; ++i) {
        double a = 0.0;
        if (i > enter && i <= top) a = peak * (i - enter) / double(top - enter);
        if (i > top && i < leave) a = peak * (leave - i) / double(leave - top);
        g.axXS[static_cast<size_t>(i)].rArea = a;
    }
    return g;
}

TEST(UpperLowerLocation, BracketsTheThresholdWithinTwoStations) {
    XsecGroup g = tentGroup(500, 20, 300, 495, 50000.0);
    g.iAreaTooSmallForAng = 1500;
    const cp::StationLimits l = cp::UpperLowerLocation(g, 200, 3000, 4950);
    // Threshold crossed at 20 + 0.03*280 = 28.4 and 495 - 0.03*195 = 489.15.
    EXPECT_LE(g.axXS[l.bowLimitCM].rArea, 1500.0);
    EXPECT_GT(g.axXS[l.bowLimitCM + 3].rArea, 1500.0);
    EXPECT_LE(g.axXS[l.sternLimitCM].rArea, 1500.0);
    EXPECT_GT(g.axXS[l.sternLimitCM - 3].rArea, 1500.0);
}

TEST(UpperLowerLocation, EveryProbeAboveTheThresholdLeavesTheEntry) {
    XsecGroup g = tentGroup(500, 0, 300, 500, 50000.0);
    g.iAreaTooSmallForAng = 0;  // every section with area is above it
    for (auto& s : g.axXS) s.rArea = 10000.0;
    const cp::StationLimits l = cp::UpperLowerLocation(g, 200, 3000, 4950);
    EXPECT_EQ(l.bowLimitCM, 20);
    EXPECT_EQ(l.sternLimitCM, 495);
}

TEST(UpperLowerLocation, WideBracketClosesWithinTenProbes) {
    XsecGroup g = tentGroup(2100, 0, 2048, 2100, 50000.0);
    g.iAreaTooSmallForAng = 1500;
    const cp::StationLimits l = cp::UpperLowerLocation(g, 0, 20480, 21000);
    EXPECT_LE(g.axXS[l.bowLimitCM].rArea, 1500.0);
    EXPECT_GT(g.axXS[l.bowLimitCM + 3].rArea, 1500.0);
}

struct StationCase {
    int32_t in;
    int32_t out;
};

TEST(OpeningStation, OutsideALimitLandsOneStationInside) {
    const cp::StationLimits limits{100, 400};
    for (const StationCase c : {StationCase{2505, 250}, {300, 101}, {4100, 399}, {4000, 400}, {1000, 100}})
        EXPECT_EQ(cp::OpeningStation(c.in, limits), c.out) << c.in;
}

TEST(ClickStation, NearestTenMillimetresWithinHullThenLimits) {
    const cp::StationLimits limits{10, 480};
    for (const StationCase c :
         {StationCase{2504, 250}, {2505, 251}, {-300, 10}, {9000, 480}, {100, 10}, {4800, 480}})
        EXPECT_EQ(cp::ClickStation(c.in, 5000, limits), c.out) << c.in;
    // A bow limit above the stern limit: every click takes the stern limit.
    for (int32_t x : {0, 2500, 5000}) EXPECT_EQ(cp::ClickStation(x, 5000, {300, 200}), 200);
    // Far beyond any canvas: no overflow.
    EXPECT_EQ(cp::ClickStation(1e12, 5000, limits), 480);
}

TEST(DrawLittleRedCornerSquares, TwoSquaresThenWhite) {
    platform::RecordingGraphics g(742, 516);
    cnIsotropic canvas(g);
    cp::DrawLittleRedCornerSquares(canvas, 742, platform::Color::RGB(200, 0, 0));
    const auto fills = g.CallsOf("FillRect");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].args, (std::vector<int32_t>{0, 0, 15, 15}));
    EXPECT_EQ(fills[1].args, (std::vector<int32_t>{727, 0, 15, 15}));
    EXPECT_EQ(g.CurrentColor(), platform::Color::RGB(255, 255, 255));
}

}  // namespace
