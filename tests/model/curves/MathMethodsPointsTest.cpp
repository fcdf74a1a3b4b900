// Points, lines and small numeric helpers: the tie rules of the comparisons,
// ring stepping, the divisibility test at its overflow and zero cases, and the
// point constructions checked against hand geometry, including the horizontal
// line that the slope form cannot handle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/curves/MathMethods.h"

using namespace MathMethods;

TEST(MathMethodsPoints, SmallestBiggestAndRings) {
    EXPECT_EQ(rSmallestOfThree(3, 1, 2), 1);
    EXPECT_EQ(rBiggestOfThree(-99999, 160, 190), 190);
    EXPECT_EQ(rSmallestOfThree(5, 7, -2), -2);
    EXPECT_EQ(rBiggestOfThree(8, 2, 3), 8);
    EXPECT_EQ(rSmallerOfTwo(4, -1), -1);
    EXPECT_EQ(rBiggerOfTwo(4, -1), 4);
    EXPECT_EQ(iBiggerOfTwo(-3, 2), 2);
    EXPECT_EQ(iBiggestOfThree(1, 9, 4), 9);
    EXPECT_EQ(iBiggestOfThree(1, 4, 9), 9);
    EXPECT_EQ(iMin(3, 3), 3);
    EXPECT_EQ(iMin(5, -5), -5);
    EXPECT_EQ(iMax(5, -5), 5);
    EXPECT_EQ(iMax(-5, 5), 5);
    // Equal values: the first argument wins; -0 and 0 compare equal, so the sign shows which.
    EXPECT_TRUE(std::signbit(rSmallerOfTwo(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(rBiggerOfTwo(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(rSmallestOfThree(-0.0, 0.0, 0.0)));

    EXPECT_EQ(iPriorInCircle(0, 7), 7);
    EXPECT_EQ(iPriorInCircle(4, 7), 3);
    EXPECT_EQ(iNextInCircle(7, 7), 0);
    EXPECT_EQ(iNextInCircle(3, 7), 4);

    EXPECT_EQ(iBooleanZeroOne(true), 1);
    EXPECT_EQ(iBooleanZeroOne(false), 0);
    EXPECT_TRUE(fNumberToBoolean(-2));
    EXPECT_FALSE(fNumberToBoolean(0));
}

TEST(MathMethodsPoints, DivisibleByInt) {
    struct Case {
        int32_t a, b;
        bool divisible;
    };
    const int32_t lowest = std::numeric_limits<int32_t>::min();
    const std::vector<Case> cases = {
        {12, 4, true}, {13, 4, false}, {-6, 2, true}, {5, 0, false}, {0, 0, false}, {0, 5, true},
        {-7, -7, true}, {7, -2, false}, {lowest, -1, true},  // the quotient 2^31 does not fit an Integer
        {lowest, 2, true}, {2147483647, 2147483646, false},
    };
    for (const auto& c : cases) EXPECT_EQ(f_Int1DivisibleByInt2(c.a, c.b), c.divisible) << c.a << " / " << c.b;
}

TEST(MathMethodsPoints, DistancesAndRightTriangles) {
    EXPECT_EQ(rHypo(3, 4), 5);
    EXPECT_EQ(rDistance2Points(1, 2, 4, 6), 5);
    EXPECT_EQ(rSide_HypoOtherSide(5, 3), 4);
    // A leg a rounding error longer than the hypotenuse: 0, not NaN.
    EXPECT_EQ(rSide_HypoOtherSide(5, 5.000000000001), 0);

    struct Case {
        double px, py, x1, y1, x2, y2, distance;
    };
    const std::vector<Case> cases = {
        {3, 4, 0, 0, 10, 0, 4},                  // horizontal line
        {3, 4, -2, -1, -2, 9, 5},                // vertical line
        {1, 0, 0, 0, 1, 1, std::sqrt(0.5)},      // 45 degrees: half the diagonal of the unit square
        {2, 2, 0, 0, 1, 1, 0},                   // on the line
        {3, 4, 0, 0, 0, 0, 5},                   // no line: the distance to its point
    };
    for (const auto& c : cases)
        EXPECT_NEAR(rDistancePointLine2D(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.distance, 1e-15) << c.px;
}

TEST(MathMethodsPoints, HalfCircles) {
    // πr²/2 = A and πr.
    for (double r : {0.5, 3.0, 250.0}) {
        EXPECT_NEAR(rHemisphereRadius(3.141592653589793 * r * r / 2), r, 1e-14 * r);
        EXPECT_DOUBLE_EQ(rHemicircleCircumference_Radius(r), 3.141592653589793 * r);
    }
    EXPECT_EQ(rHemisphereRadius(-1), 0);  // no NaN
}

TEST(MathMethodsPoints, Rotations) {
    double x = 0, y = 0;
    // 90 × 0.017453293 exceeds π/2 by 4.3205103434e-8 (by hand), so cos is minus that.
    OnCircleTwoPoint_PassDeg(1, 0, 5, 90, x, y);
    EXPECT_NEAR(x, -4.3205103434e-8, 1e-18);
    EXPECT_NEAR(y, 0.9999999999999991, 3e-16);
    OnCircleTwoPoint_PassDeg(1, 0, 0, 90, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    OnCircleTwoPoint_PassDeg(2, 3, 7, 0, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    // Rotation keeps the length and adds the angle; the radius cancels.
    for (double radius : {1.0, 1234.5}) {
        OnCircleTwoPoint_PassRad(3, 4, radius, 0.3, x, y);
        EXPECT_NEAR(std::hypot(x, y), 5, 1e-14);
        EXPECT_NEAR(std::atan2(y, x), std::atan2(4.0, 3.0) + 0.3, 1e-15);
    }
    OnCircleTwoPoint_PassRad(1, 0, 5, 3.141592653589793 / 2, x, y);
    EXPECT_NEAR(x, 0, 1e-16);
    EXPECT_NEAR(y, 1, 1e-16);
}

TEST(MathMethodsPoints, PointsOnTheBisector) {
    struct Case {
        double x1, y1, x2, y2, h;
        double hx, hy, lx, ly;
    };
    const std::vector<Case> cases = {
        {0, 0, 2, 0, 1, 1, 1, 1, -1},
        {0, 0, 0, 2, 1, -1, 1, -1, 1},  // candidates at equal height: smaller x for HighY, B for LowY
        {0, 0, 4, 4, std::sqrt(2.0), 1, 3, 3, 1},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        PtDistH_FromMidline2PtsHighY(c.x1, c.y1, c.x2, c.y2, c.h, x, y);
        EXPECT_NEAR(x, c.hx, 1e-15) << c.x2 << " " << c.y2;
        EXPECT_NEAR(y, c.hy, 1e-15);
        PtDistH_FromMidline2PtsLowY(c.x1, c.y1, c.x2, c.y2, c.h, x, y);
        EXPECT_NEAR(x, c.lx, 1e-15) << c.x2 << " " << c.y2;
        EXPECT_NEAR(y, c.ly, 1e-15);
    }
    double x = 0, y = 0;
    PtDistH_FromMidline2PtsHighY(3, 3, 3, 3, 1, x, y);
    EXPECT_EQ(x, -99999);
    EXPECT_EQ(y, -99999);
    PtDistH_FromMidline2PtsLowY(3, 3, 3, 3, 1, x, y);
    EXPECT_EQ(x, -99999);
    EXPECT_EQ(y, -99999);
}

TEST(MathMethodsPoints, PerpendicularPointByHand) {
    struct Case {
        const char* name;
        double d, x1, y1, x2, y2, x3, y3, x4, y4, tol;
    };
    const std::vector<Case> cases = {
        {"vertical line", 2, 0, 3, 5, 0, 5, 10, -2, 3, 0},
        // Horizontal line: the perpendicular is vertical, candidates (3, 3) and
        // (3, −1) share x, so the lower one.
        {"horizontal line", 2, 3, 1, 0, 5, 10, 5, 3, -1, 0},
        {"horizontal, right to left", 2, 3, 1, 10, 5, 0, 5, 3, -1, 0},
        // Line along (4, 3): perpendicular (−3, 4)/5, candidates (−2, 5) and (4, −3).
        {"3-4-5 slope", 5, 1, 1, 0, 0, 4, 3, -2, 5, 1e-14},
        // Line along (1, −1): candidates (1 ± √2, 1 ± √2), the smaller x.
        {"falling line", 2, 1, 1, 0, 2, 2, 0, 1 - std::sqrt(2.0), 1 - std::sqrt(2.0), 1e-15},
        {"negative distance", -5, 1, 1, 0, 0, 4, 3, -2, 5, 1e-14},
        {"zero distance", 0, 7.25, -3.5, 0, 0, 4, 3, 7.25, -3.5, 0},
    };
    for (const auto& c : cases) {
        double x4 = 99, y4 = 99;
        Pt4DistFromPt1_PerpToLinePt2Pt3(c.d, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, x4, y4);
        EXPECT_NEAR(x4, c.x4, c.tol) << c.name;
        EXPECT_NEAR(y4, c.y4, c.tol) << c.name;
    }
}

TEST(MathMethodsPoints, PerpendicularPointStaysOnThePerpendicular) {
    // Near-horizontal lines (huge perpendicular slope) and a point far from the
    // origin with a small distance, where the slope form's discriminant cancels
    // to rounding noise. The answer must be d from point 1, square to the line,
    // and finite.
    struct Case {
        double d, x1, y1, x2, y2, x3, y3;
    };
    const std::vector<Case> cases = {
        {3, 2, 2, 0, 5, 10, 5 + 1e-9},
        {3, 2, 2, 0, 5, 10, 5 - 1e-12},
        {0.001, 1e5, 3, 0, 0, 1, 1},
        {1e-6, 12345.678, -987.5, 2, 3, 7, -4},
        {40, -300, 250, -1000, 20, 1000, 20.0001},
    };
    for (const auto& c : cases) {
        double x4, y4;
        Pt4DistFromPt1_PerpToLinePt2Pt3(c.d, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, x4, y4);
        ASSERT_TRUE(std::isfinite(x4) && std::isfinite(y4)) << c.x1;
        const double scale = std::max({std::fabs(c.x1), std::fabs(c.y1), 1.0});
        EXPECT_NEAR(std::hypot(x4 - c.x1, y4 - c.y1), c.d, 1e-14 * scale) << c.x1;
        const double lx = c.x3 - c.x2, ly = c.y3 - c.y2;
        EXPECT_NEAR(((x4 - c.x1) * lx + (y4 - c.y1) * ly) / std::hypot(lx, ly), 0, 1e-14 * scale) << c.x1;
    }
}
