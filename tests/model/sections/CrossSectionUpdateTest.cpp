// The first steps of the section update: where the two angle-limit lines meet,
// the reference areas of the quadrant, the guards on degenerate quadrants (the
// entry and exit stations once gave 0/0 there), and the keel reduction and side
// constraint read from the design.
#include <gtest/gtest.h>

#include <cmath>

#include "CrossSectionBottomProbe.h"
#include "app/App.h"
#include "support/FreshDesign.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingServices.h"

namespace {

using probe::kPi;
using probe::kRight;

CrossSection Quadrant(double w, double d, double k, double keel, double water) {
    CrossSection xs(1230);
    xs.rWatHalfWth = w;
    xs.rDraft = d;
    xs.rMinHalfKeel = k;
    xs.rMaxKeelAng = keel;
    xs.rMaxWatAng = water;
    xs.rArea = 2 * d * w;  // enough area not to touch the keel strip
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    return xs;
}

// Worked by hand. 20 wide, 10 deep, right limits: the limit lines meet at the
// far corner (20, -10); the legs are 20 (bottom) and 10 (side); the iso point
// lies 10 from the corner on the bottom leg; the diagonal arc has chord
// sqrt(500) and chord angle pi/2 - atan 2 = atan(1/2), radius 25, segment
// 625 (2 atan(1/2) - 0.8) / 2 = 39.780; the iso arc is a quarter circle of
// radius 10 over the chord sqrt(200): segment 100 (pi/2 - 1) / 2 = 28.540.
TEST(CrossSectionQuadrant, TwentyByTenWithRightLimits) {
    const CrossSection xs = Quadrant(20, 10, 0, 1.5707963267948, 1.5707963267948);
    EXPECT_EQ(xs.rMaxKeelAng, kRight);  // snapped to the program's right angle
    EXPECT_EQ(xs.rMaxWatAng, kRight);
    EXPECT_EQ(xs.iTypeIntersection, 3);
    EXPECT_DOUBLE_EQ(xs.X_ip, 20);
    EXPECT_DOUBLE_EQ(xs.Y_ip, -10);
    EXPECT_NEAR(xs.X_sp, 10, 1e-12);
    EXPECT_NEAR(xs.Y_sp, -10, 1e-12);
    EXPECT_NEAR(xs.rQuadChord, std::sqrt(200.0), 1e-12);
    EXPECT_NEAR(xs.rQuadNearCorner, 10, 1e-12);
    EXPECT_NEAR(xs.rQuadFarCorner, 20, 1e-12);
    EXPECT_NEAR(xs.rQuadArea, 200, 1e-12);
    EXPECT_NEAR(xs.rQuadAngle, kPi / 2, 1e-12);
    EXPECT_NEAR(xs.rIsoAngle, kPi / 4, 1e-12);
    // Segment areas go through single precision: 1e-4 of a 40 mm^2 segment.
    EXPECT_NEAR(xs.rQuadDiaArcArea, 100 + 625 * (2 * std::atan(0.5) - 0.8) / 2, 2e-4);
    EXPECT_NEAR(xs.rQuadIsoArcArea, 150 + 100 * (kPi / 2 - 1) / 2, 2e-4);
}

TEST(CrossSectionQuadrant, SquareQuadrantTakesTheSideLegAndAQuarterCircle) {
    const CrossSection xs = Quadrant(10, 10, 0, kRight, kRight);
    EXPECT_EQ(xs.iTypeIntersection, 4);
    EXPECT_NEAR(xs.rQuadDiaArcArea, xs.rQuadIsoArcArea, 1e-4);
    EXPECT_NEAR(xs.rQuadDiaArcArea, 100 - 100 * (1 - kPi / 4), 1e-4);
}

// Keel limit 30 degrees on 200 by 100 with a vertical side: the diagonal stands
// atan 2 from the vertical, so the limit is raised to atan 2 + 0.00001 and the
// keel line reaches x = 200 at -100 + 200 tan(atan(1/2) - 0.00001), just under
// the waterline point.
TEST(CrossSectionQuadrant, KeelLimitInsideTheDiagonalIsRaisedBeyondIt) {
    const CrossSection xs = Quadrant(200, 100, 0, 30 * 0.017453293, 1.5707963267948);
    EXPECT_NEAR(xs.rMaxKeelAng, std::atan(2.0) + 0.00001, 1e-15);
    EXPECT_DOUBLE_EQ(xs.X_ip, 200);
    EXPECT_NEAR(xs.Y_ip, -100 + 200 * std::tan(std::atan(0.5) - 0.00001), 1e-9);
    EXPECT_NEAR(xs.Y_ip, -0.0025, 0.0001);
    EXPECT_EQ(xs.iTypeIntersection, 3);
}

// A seam inside the waterline point makes the side constraint's limit negative;
// the limit is raised to just beyond the diagonal.
TEST(CrossSectionQuadrant, NegativeWaterLimitIsRaisedToTheDiagonal) {
    const CrossSection xs = Quadrant(200, 100, 0, kRight, -0.3);
    EXPECT_NEAR(xs.rMaxWatAng, (kRight - std::atan(2.0)) + 0.00001, 1e-15);
    // Flat bottom: the water line meets the keel level tan(pi/2 - a) * d inboard.
    EXPECT_NEAR(xs.X_ip, 200 - 100 * std::tan(kRight - xs.rMaxWatAng), 1e-9);
    EXPECT_DOUBLE_EQ(xs.Y_ip, -100);
}

// Keel limit 75 and water limit 70 degrees on a 200 by 100 quadrant beyond a
// 15 mm keel strip (both beyond the diagonal, so neither is raised): the two
// limit lines crossed in closed form.
TEST(CrossSectionQuadrant, BothLimitsMeetWhereTheirLinesCross) {
    const double keel = 75 * 0.017453293, water = 70 * 0.017453293;
    const CrossSection xs = Quadrant(215, 100, 15, keel, water);
    // Keel line: y = -100 + x tan 15; water line: y = (x - 200) tan 70.
    const double t15 = std::tan(kRight - keel), t70 = std::tan(water);
    const double x = (200 * t70 - 100) / (t70 - t15);
    EXPECT_EQ(xs.rMaxKeelAng, keel);
    EXPECT_EQ(xs.rMaxWatAng, water);
    EXPECT_NEAR(xs.X_ip, x, 1e-9);
    EXPECT_NEAR(xs.Y_ip, -100 + x * t15, 1e-9);
    // The limit quadrilateral by the shoelace over its four corners.
    const double ax = 0, ay = -100, bx = xs.X_ip, by = xs.Y_ip, cx = 200, cy = 0, dx = 0, dy = 0;
    const double shoelace =
        std::fabs((ax * by - bx * ay) + (bx * cy - cx * by) + (cx * dy - dx * cy) + (dx * ay - ax * dy)) / 2;
    EXPECT_NEAR(xs.rQuadArea, shoelace, 1e-9);
    EXPECT_NEAR(xs.rQuadAngle, 3 * kPi / 2 - keel - water, 1e-12);
}

struct TieCase {
    double w, d, keel, water;
    int32_t expected;
};

// With right limits the longer side of the quadrant decides; a square one gives 4.
TEST(CrossSectionQuadrant, RightLimitsLongerSideDecides) {
    const TieCase cases[] = {
        {10, 10, kRight, kRight, 4},
        {30, 10, kRight, kRight, 3},
        {10, 30, kRight, kRight, 4},
    };
    for (const TieCase& c : cases) {
        const CrossSection xs = Quadrant(c.w, c.d, 0, c.keel, c.water);
        EXPECT_EQ(xs.iTypeIntersection, c.expected) << c.w << " x " << c.d;
    }
}

struct Degenerate {
    double w, d, k, keel, water;
};

// No width beyond the keel strip or no draft: markers, finite values, limits
// not raised (once 0/0 from atan(w / d) at the entry and exit stations).
TEST(CrossSectionQuadrant, DegenerateQuadrantKeepsMarkersAndStaysFinite) {
    const Degenerate cases[] = {
        {0, 0, 0, 1.0, 1.0},  {0, 0, 0, kRight, kRight}, {12, 0, 0, 1.0, 1.0}, {0, 40, 0, 1.0, 1.0},
        {25, 40, 25, 1.0, 1.0}, {30, -5, 0, 1.0, 1.2},
    };
    for (const Degenerate& c : cases) {
        const CrossSection xs = Quadrant(c.w, c.d, c.k, c.keel, c.water);
        SCOPED_TRACE(testing::Message() << c.w << " " << c.d << " " << c.k);
        EXPECT_TRUE(std::isfinite(xs.X_ip));
        EXPECT_TRUE(std::isfinite(xs.Y_ip));
        EXPECT_DOUBLE_EQ(xs.rMaxKeelAng, c.keel);
        EXPECT_DOUBLE_EQ(xs.rMaxWatAng, c.water);
        EXPECT_EQ(xs.rQuadChord, -1);
        EXPECT_EQ(xs.rQuadAngle, -1);
        EXPECT_EQ(xs.rQuadArea, -1);
        EXPECT_EQ(xs.rQuadDiaArcArea, -1);
        EXPECT_EQ(xs.rQuadIsoArcArea, -1);
        EXPECT_EQ(xs.rQuadNearCorner, -1);
        EXPECT_EQ(xs.rIsoAngle, 0);
    }
}

// Over the swept geometries the reference areas never decrease.
TEST(CrossSectionQuadrant, ReferenceAreasIncrease) {
    for (const probe::Geometry& s : probe::Geometries()) {
        const CrossSection xs = Quadrant(s.w, s.d, s.k, s.keel, s.water);
        const double w = s.w - s.k, d = s.d;
        SCOPED_TRACE(testing::Message() << w << " x " << d << " keel " << s.keel << " water " << s.water);
        // Rounding of the single-precision segments: 1e-6 of the quadrant.
        const double slack = 1e-6 * w * d;
        EXPECT_LE(w * d / 2, xs.rQuadDiaArcArea + slack);
        EXPECT_LE(xs.rQuadDiaArcArea, xs.rQuadIsoArcArea + slack);
        EXPECT_LE(xs.rQuadIsoArcArea, xs.rQuadArea + slack);
        EXPECT_LE(xs.rQuadArea, w * d + slack);
        EXPECT_GE(xs.rQuadChord, 0);
        EXPECT_GE(xs.rQuadFarCorner, xs.rQuadNearCorner);
    }
}

// ---- Reading the design ----

class SectionFromDesign : public FreshDesign {
protected:
    static Kayak& K() { return *App::Get().Oskra; }
    platform::RecordingServices svc;
};

TEST_F(SectionFromDesign, DefaultLimitsTakeTheBothRightPath) {
    CrossSection xs(K(), 2500);
    xs.UpdateProperties();
    ASSERT_GT(xs.rArea, 0);
    EXPECT_EQ(xs.rMaxKeelAng, kRight);
    EXPECT_EQ(xs.rMaxWatAng, kRight);
    EXPECT_DOUBLE_EQ(xs.X_ip, xs.rWatHalfWth - xs.rMinHalfKeel);
    EXPECT_DOUBLE_EQ(xs.Y_ip, -xs.rDraft);
    EXPECT_TRUE(svc.messages.empty());
}

TEST_F(SectionFromDesign, KeelStripWiderThanTheAreaIsNarrowed) {
    K().BV->iMinKeelHalf = 200;
    bool seen = false;
    for (int32_t station = 10; station < K().iLen && !seen; station += 10) {
        CrossSection xs(K(), station);
        xs.UpdateHexPoints();
        if (!(xs.rDraft > 0) || !(xs.rArea < 2 * xs.rDraft * 200)) continue;
        seen = true;
        EXPECT_NEAR(xs.rMinHalfKeel, xs.rArea / (2 * xs.rDraft) - 0.000001, 1e-12);
        EXPECT_LT(2 * xs.rDraft * xs.rMinHalfKeel, xs.rArea);
    }
    EXPECT_TRUE(seen) << "no station with a keel strip larger than its area";
}

TEST_F(SectionFromDesign, SideConstraintLowersTheWaterLimitAboveTheAreaThreshold) {
    XsecGroup& g = *K().XG;
    g.iSideConstraint = 1;
    g.iAddAngSide = 5;
    CrossSection xs(K(), 2500);
    xs.UpdateHexPoints();
    ASSERT_GT(xs.rSeamHalfWth, xs.rWatHalfWth);
    const double line = std::atan(xs.rSeamHt / (xs.rSeamHalfWth - xs.rWatHalfWth));
    EXPECT_NEAR(xs.rMaxWatAng, std::fmin(g.rMaxWatAng, line - 5 * 0.017453293), 1e-15);
    EXPECT_LT(xs.rMaxWatAng, g.rMaxWatAng);

    // At or below the threshold the section keeps the group's limit.
    g.iAreaTooSmallForAng = static_cast<int32_t>(xs.rArea) + 1;
    xs.UpdateHexPoints();
    EXPECT_EQ(xs.rMaxWatAng, g.rMaxWatAng);
}

// The angle limits are read afresh: raises of an earlier update do not stay.
TEST_F(SectionFromDesign, RaisedLimitsDoNotAccumulate) {
    K().XG->rMaxKeelAng = 0.2;
    CrossSection xs(K(), 2500);
    xs.UpdateProperties();
    const double raised = xs.rMaxKeelAng;
    EXPECT_GT(raised, 0.2);
    K().XG->rMaxKeelAng = 1.5707963267948;
    xs.UpdateProperties();
    EXPECT_EQ(xs.rMaxKeelAng, kRight);
}

// ---- The parameter listing ----

TEST(CrossSectionDisplay, ListsEveryValueOneALine) {
    platform::RecordingServices svc;
    CrossSection xs(1235);
    xs.rDeckHt = 320.04;
    xs.rSeamHt = 180.06;
    xs.rSeamHalfWth = 260;
    xs.rWatHalfWth = 240.25;
    xs.rDraft = 99.95;
    xs.rArea = 30000;
    xs.rIsoAngle = 0.7853981;
    xs.rQuadAngle = 1.5707963;
    xs.rQuadChord = 14.142;
    xs.rQuadDiaArcArea = 139.78;
    xs.rQuadIsoArcArea = 178.54;
    xs.rQuadArea = 200;
    xs.rQuadNearCorner = 10;
    xs.X_ip = 20;
    xs.Y_ip = -10;
    xs.X_sp = 10;
    xs.Y_sp = -9.96;
    xs.iTypeBottom = 9;
    xs.iTypeIntersection = 3;
    xs.rActualWatAng = 0.25;
    xs.rWetSurOneSec = 612.5;
    xs.DisplayParameters();
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_EQ(svc.messages[0],
              "iPoint (mm) 1235\riPoint (cm) 123.5\rrDeckHt 320.0\rrSeamHt 180.1\rrSeamHalfWth 260.0\r"
              "rWatHalfWth 240.3\rrDraft 100.0\rArea 30000.0\rrIsoAngle 0.8\rrQuadAngle 1.6\r"
              "rQuadChord 14.1\rrQuadDiaArcArea 139.8\rrQuadIsoArcArea 178.5\rrQuadArea 200.0\r"
              "rQuadNearCorner 10.0\rX_ip 20.0\rY_ip -10.0\rX_sp 10.0\rY_sp -10.0\rTypeBottom 9\r"
              "Typeintersection 3\rActualWatAngle 0.25\rWet Surface 612.5\r");
}

}  // namespace
