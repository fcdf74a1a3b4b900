// The bottom type for an area: the six reference areas of a hand-worked
// quadrant, every band of the table with its strict edges, the keel-strip and
// no-area types, and the extra angle-limit codes of iWhichBottom.
#include <gtest/gtest.h>

#include <cmath>

#include "CrossSectionBottomProbe.h"
#include "model/sections/CrossSection.h"

namespace {

using probe::kPi;
using probe::kRight;

// The 20 by 10 quadrant with right limits and no keel, holding `beyond` on one
// side (the whole section twice that).
CrossSection TwentyByTen(double beyond) {
    CrossSection xs(1230);
    xs.rWatHalfWth = 20;
    xs.rDraft = 10;
    xs.rMinHalfKeel = 0;
    xs.rMaxKeelAng = kRight;
    xs.rMaxWatAng = kRight;
    xs.rArea = 2 * beyond;
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    return xs;
}

// T1 = 10^2 (1 - pi/4); T2 = 100 - the segment of chord angle atan(1/2) on the
// diagonal (radius 25, 625 (2 atan(1/2) - 0.8) / 2 = 39.780); T3 = 100;
// T4 = 100 + 39.780; T5 = 150 + 28.540 (quarter circle of radius 10 on its
// chord); T6 = 200.
TEST(CrossSectionClassify, ReferenceAreasOfTheTwentyByTenQuadrant) {
    const double segment = 625 * (2 * std::atan(0.5) - 0.8) / 2;
    const CrossSection xs = TwentyByTen(50);
    EXPECT_NEAR(100 * (1 - kPi / 4), 21.460, 0.0005);
    EXPECT_NEAR(100 - segment, 60.220, 0.0005);
    EXPECT_NEAR(xs.rQuadDiaArcArea, 100 + segment, 2e-4);
    EXPECT_NEAR(xs.rQuadIsoArcArea, 150 + 100 * (kPi / 2 - 1) / 2, 2e-4);
    EXPECT_NEAR(xs.rQuadArea, 200, 1e-12);
}

struct BandCase {
    double beyond;
    int32_t type;
};

TEST(CrossSectionClassify, EveryBandOfTheTwentyByTenQuadrant) {
    // tol = rArea * 0.0001 = 0.0002 * beyond.
    const BandCase cases[] = {
        {10, 1},     {21.46, 2},  {40, 3},     {60.22, 4},  {80, 5},
        {99.97, 5},  // 99.97 < 100 - 0.019994
        {99.99, 6},  {120, 7},    {139.78, 8}, {150, 9},    {178.54, 10},
        {190, 11},   {200.03, 12},  // tol 0.040006
        {200.05, 13}, {260, 13},
    };
    for (const BandCase& c : cases) {
        CrossSection xs = TwentyByTen(c.beyond);
        xs.DetermineBottomType();
        EXPECT_EQ(xs.iTypeBottom, c.type) << "area beyond the keel " << c.beyond;
    }
}

TEST(CrossSectionClassify, SquareQuadrantHasNoSlideTypes) {
    // w = d = 10: T1 = T2 and T4 = T5, so 21.47 lies past the T2 band.
    CrossSection xs(1230);
    xs.rWatHalfWth = 10;
    xs.rDraft = 10;
    xs.rMaxKeelAng = kRight;
    xs.rMaxWatAng = kRight;
    xs.rArea = 2 * 21.47;
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    xs.DetermineBottomType();
    EXPECT_EQ(xs.iTypeBottom, 5);
}

TEST(CrossSectionClassify, NoAreaAtOrBelowTheTolerance) {
    CrossSection xs = TwentyByTen(0.00005);  // rArea 0.0001 = the tolerance floor
    xs.rActualWatAng = 0.3;
    xs.rWetSurOneSec = 77;
    xs.DetermineBottomType();
    EXPECT_EQ(xs.iTypeBottom, 0);
    EXPECT_EQ(xs.rActualWatAng, 1.48352986419518);
    EXPECT_EQ(xs.rWetSurOneSec, 0);

    CrossSection more = TwentyByTen(0.000055);  // rArea 0.00011
    more.DetermineBottomType();
    EXPECT_NE(more.iTypeBottom, 0);
}

// Keel half-width 2, draft 10, area 30: the update narrows the keel to
// 30 / 20 - 0.000001; the strip then falls 0.00002 short of the area, inside
// the tolerance 0.003, so the section is the keel strip alone.
TEST(CrossSectionClassify, AreaOfTheKeelStripAlone) {
    CrossSection xs(1230);
    xs.rWatHalfWth = 40;
    xs.rDraft = 10;
    xs.rMinHalfKeel = 1.499999;
    xs.rMaxKeelAng = kRight;
    xs.rMaxWatAng = kRight;
    xs.rArea = 30;
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    xs.DetermineBottomType();
    EXPECT_EQ(xs.iTypeBottom, -1);
    EXPECT_DOUBLE_EQ(xs.rWetSurOneSec, 2 * (10 + 40));
    EXPECT_EQ(xs.rActualWatAng, 0);

    // A keel strip clearly larger than the area (set directly, not by the update).
    CrossSection less = xs;
    less.rMinHalfKeel = 2;
    less.DetermineBottomType();
    EXPECT_EQ(less.iTypeBottom, -2);
}

TEST(CrossSectionClassify, CornerTypesMeetTheWaterlineLevel) {
    for (double beyond : {10.0, 21.46}) {
        CrossSection xs = TwentyByTen(beyond);
        xs.rActualWatAng = -1;
        xs.DetermineBottomType();
        EXPECT_EQ(xs.rActualWatAng, 0) << beyond;
    }
}

struct DegenerateCase {
    double w, d, k, area;
};

// Area beyond the keel where the quadrant has no width or no depth: no shape
// inside the quadrant holds it, only the corner bottom. (A negative draft once
// squared into a positive corner area and built a fillet above the waterline.)
TEST(CrossSectionClassify, DegenerateQuadrantWithAreaIsTooBig) {
    const DegenerateCase cases[] = {{100, -20, 0, 50}, {100, 0, 0, 50}, {30, 40, 30, 2400 + 50}, {0, 40, 0, 50}};
    for (const DegenerateCase& c : cases) {
        CrossSection xs = probe::Build({c.w, c.d, c.k, kRight, kRight, c.area});
        EXPECT_EQ(xs.iTypeBottom, 13) << c.w << " " << c.d;
        EXPECT_TRUE(std::isfinite(xs.xFirst) && std::isfinite(xs.yFirst));
        EXPECT_TRUE(std::isfinite(xs.rActualWatAng) && std::isfinite(xs.rWetSurOneSec));
        EXPECT_GE(xs.rWetSurOneSec, 0);
    }
}

struct WhichCase {
    double beyond, keelHalf, keelAngle, waterAngle;
    int32_t expected;
};

// q = 10 tan(keel angle) is where the keel line has risen to the waterline;
// -4 when q < 20 and 10 q / 5 < A; -5 when 20 tan(water angle) < 10 and
// 10 * 20 / 5 = 40 < A.
TEST(CrossSectionClassify, WhichBottomAngleCodes) {
    const WhichCase cases[] = {
        {50, 0, 0.5, kRight, -4},     // q = 5.46, 10.9 < 50
        {10, 0, 0.5, kRight, 1},      // 10.9 > 10: the walk
        {50, 0, 0.005, kRight, 3},    // below 0.01: a right angle, no -4
        {50, 0, kRight, 0.3, -5},     // 20 tan 0.3 = 6.19 < 10, 40 < 50
        {30, 0, kRight, 0.3, 3},      // 40 > 30
        {50, 0, kRight, 0.005, 3},    // a right angle
        {150, 0, kRight, kRight, 9},
    };
    for (const WhichCase& c : cases) {
        CrossSection xs = TwentyByTen(c.beyond);
        xs.iTypeBottom = 77;
        EXPECT_EQ(xs.iWhichBottom(c.keelHalf, c.keelAngle, c.waterAngle), c.expected)
            << c.beyond << " " << c.keelAngle << " " << c.waterAngle;
        EXPECT_EQ(xs.iTypeBottom, 77);  // stores no type
    }
}

TEST(CrossSectionClassify, WhichBottomSetsTheNoAreaValues) {
    CrossSection xs = TwentyByTen(0.00001);
    EXPECT_EQ(xs.iWhichBottom(0, kRight, kRight), 0);
    EXPECT_EQ(xs.rActualWatAng, 1.48352986419518);
    EXPECT_EQ(xs.rWetSurOneSec, 0);
}

TEST(CrossSectionClassify, KeelOnlyOutline) {
    CrossSection xs = TwentyByTen(50);
    xs.BotMinus1KeelOnly();
    EXPECT_EQ(xs.rRadius, -1);
    EXPECT_EQ(xs.xFirst, 20);
    EXPECT_EQ(xs.yFirst, 0);
}

// Over the swept geometries: T1 <= ... <= T6 (T1 and T2 worked here from the
// circle: a quarter circle's corner, and the segment on the diagonal whose arc
// meets the longer side at the diagonal's angle), and the type never falls as
// the area grows.
TEST(CrossSectionClassify, ThresholdsIncreaseAndTypesFollowTheArea) {
    for (const probe::Geometry& g : probe::Geometries()) {
        const double w = g.w - g.k, d = g.d;
        SCOPED_TRACE(testing::Message() << w << " x " << d << " keel " << g.keel << " water " << g.water);
        CrossSection xs(1230);
        xs.rWatHalfWth = g.w;
        xs.rDraft = d;
        xs.rMinHalfKeel = g.k;
        xs.rMaxKeelAng = g.keel;
        xs.rMaxWatAng = g.water;
        xs.rArea = 2 * (w * d / 2 + d * g.k);
        xs.GetIntersectionPoint();
        xs.UnderwaterQuadAssignBasicProperties();
        const double s = std::fmin(w, d);
        const double theta = std::atan(std::fmin(w, d) / std::fmax(w, d));
        const double radius = std::hypot(w, d) / (2 * std::sin(theta));
        const double t[] = {s * s * (1 - kPi / 4),
                            w * d / 2 - radius * radius * (2 * theta - std::sin(2 * theta)) / 2,
                            w * d / 2,
                            xs.rQuadDiaArcArea,
                            xs.rQuadIsoArcArea,
                            xs.rQuadArea};
        for (int32_t i = 1; i < 6; ++i) EXPECT_LE(t[i - 1], t[i] + 1e-6 * w * d) << "T" << i;

        int32_t previous = 0;
        for (int32_t i = 1; i <= 240; ++i) {
            CrossSection ys = xs;
            ys.rArea = 2 * (w * d * 1.2 * i / 240.0 + d * g.k);
            ys.DetermineBottomType();
            EXPECT_GE(ys.iTypeBottom, previous) << "step " << i;
            previous = ys.iTypeBottom;
        }
    }
}

}  // namespace
