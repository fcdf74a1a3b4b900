// The skin polygon: where it steps in width and where in height, its clamped
// ends, rows checked against the distance to the closed-form deck, the level
// chord of a flat keel strip, and the forward search that reads it.
#include "export/SkinPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OutputFilesFixture.h"

namespace {

using SkinPolygon::Point;

// Shortest distance from p to the semi-elliptic deck, by dense sampling of the
// closed form S + (D - S) sin(a), x = W cos(a).
double distanceToDeck(Point p, double W, double D, double S) {
    double best = 1e300;
    for (int i = 0; i <= 20000; ++i) {
        const double a = 1.5707963267948966 * i / 20000.0;
        best = std::min(best, std::hypot(p.x - W * std::cos(a), p.y - (S + (D - S) * std::sin(a))));
    }
    return best;
}

TEST_F(OutputFilesTest, SemiEllipticDeckSteps) {
    const CrossSection& xs = Put(100, 290, 250, 230, 330, 100);
    std::vector<bool> height;
    const auto rows = SkinPolygon::Deck(xs, 4, &height);
    ASSERT_EQ(rows.size(), 101u);
    ASSERT_EQ(height.size(), 99u);
    for (int pass = 1; pass <= 99; ++pass)
        EXPECT_EQ(height[pass - 1], pass == 96 || pass == 98) << "pass " << pass;
    EXPECT_DOUBLE_EQ(rows[0].x, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].y, 326.0);
    EXPECT_DOUBLE_EQ(rows[100].x, 286.0);
    EXPECT_DOUBLE_EQ(rows[100].y, 230.0);
    // A width pass moves its outline point 2.9 i along x by t along the normal of
    // a 2 mm chord; over 2 mm the deck's curvature keeps the row within 0.02 mm
    // of t from the deck until the seam's steep end.
    for (int i = 1; i <= 90; ++i)
        EXPECT_NEAR(distanceToDeck(rows[i], 290, 330, 230), 4.0, 0.02) << "row " << i;
    EXPECT_LT(rows[1].x, 2.9);
}

TEST_F(OutputFilesTest, ThickSkinKeepsTheFoldAtTheSeam) {
    const CrossSection& xs = Put(100, 290, 250, 230, 330, 100);
    const auto rows = SkinPolygon::Deck(xs, 35);
    // Worked values, to the tenth given; 0.06 allows for the last digit.
    EXPECT_NEAR(rows[96].x, 254.8, 0.06);
    EXPECT_NEAR(rows[97].x, 253.7, 0.06);
    EXPECT_NEAR(rows[98].x, 256.7, 0.06);
    EXPECT_NEAR(rows[99].x, 254.8, 0.06);
    EXPECT_NEAR(rows[98].y, 226.9, 0.06);
    EXPECT_DOUBLE_EQ(rows[100].x, 255.0);
}

TEST_F(OutputFilesTest, NarrowDeckFirstRowLiesLeftOfTheCentreline) {
    const CrossSection& xs = Put(100, 60, 50, 230, 300, 100);
    const auto rows = SkinPolygon::Deck(xs, 4);
    EXPECT_NEAR(rows[1].x, -3.4, 0.06);
    EXPECT_NEAR(rows[1].y, 300.0, 0.06);
}

TEST_F(OutputFilesTest, ClampedEnds) {
    // Skin thicker than the seam half-width; peak and keel within t of the seam.
    const CrossSection& xs = Put(100, 3, 3, 230, 232, -228);
    const auto deck = SkinPolygon::Deck(xs, 4);
    const auto hull = SkinPolygon::Hull(xs, 4);
    EXPECT_DOUBLE_EQ(deck[0].y, 230.0);
    EXPECT_DOUBLE_EQ(hull[0].y, 230.0);
    EXPECT_DOUBLE_EQ(deck[100].x, 0.0);
    EXPECT_DOUBLE_EQ(hull[100].x, 0.0);
}

TEST_F(OutputFilesTest, FlatKeelStripLiesTAboveTheKeel) {
    // A keel strip of 150 mm half-width under a V from (150, -100) to (250, 0).
    const CrossSection& xs = Put(100, 250, 250, 0, 300, 100, 6, 150);
    const auto rows = SkinPolygon::Hull(xs, 4);
    // Every pass steps in width, so sample i lies at 2.5 i; its chord, 1 mm to
    // either side, lies wholly on the strip up to i = 59.
    for (int i = 1; i < 100; ++i) {
        ASSERT_TRUE(std::isfinite(rows[i].x) && std::isfinite(rows[i].y)) << i;
        if (i <= 59) {
            EXPECT_NEAR(rows[i].x, 2.5 * i, 1e-9) << i;
            EXPECT_DOUBLE_EQ(rows[i].y, -96.0) << i;
        }
    }
    EXPECT_DOUBLE_EQ(rows[0].y, -96.0);
}

TEST(SkinPolygonSearch, ForwardSearchCases) {
    const std::vector<Point> poly = {{0, 10}, {4, 14}, {10, 20}, {20, 0}};
    const std::vector<Point> near = {{0, 10}, {9.999995, 50}, {20, 0}};
    struct Case {
        const std::vector<Point>* polygon;
        int32_t step;
        double limit;
        std::vector<double> heights;
    };
    // Rows made from outline points that are missing: one lowered by a 10 mm
    // skin from the no-point answer, one thrown to its half-breadth.
    const std::vector<Point> gap = {{0, 10}, {4, -99989}, {10, 20}, {20, 0}};
    const std::vector<Point> wide = {{0, 10}, {-99995, 14}, {10, 20}, {20, 0}};
    const double no = SkinPolygon::kNoPoint;
    const Case cases[] = {
        {&poly, 2, 8, {10, 12, 14, 16, 18}},  // exact row, interpolation, row r + 1 through the interpolation
        // The marker on the missing row and between it and its neighbours,
        // never a number moved by the skin or drawn towards the marker.
        {&gap, 2, 14, {10, no, no, no, no, no, 16, 12}},
        {&wide, 5, 20, {10, no, no, 10, 0}},
        {&poly, 5, 20, {10, 15, 20, 10, 0}},  // the limit itself is included
        {&near, 10, 10, {10, 50}},            // within 0.00001 of a row takes it unchanged
        {&poly, 10, 9.5, {10}},               // limit below the step: only 0
        {&poly, 1, -0.5, {}},                 // negative limit: nothing
    };
    for (const Case& c : cases) {
        const auto h = SkinPolygon::HeightsAt(*c.polygon, c.step, c.limit);
        ASSERT_EQ(h.size(), c.heights.size()) << c.step;
        for (size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], c.heights[i], 1e-9) << c.step << " " << i;
    }
    // A polygon ending short of the last half-breadth stops at its last row.
    const auto h = SkinPolygon::HeightsAt({{0, 1}, {5, 2}}, 5, 20);
    EXPECT_EQ(h, (std::vector<double>{1, 2, 2, 2, 2}));
}

}  // namespace
