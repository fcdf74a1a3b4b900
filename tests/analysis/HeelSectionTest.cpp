// The heeled ring and its cut: the ring's shape and extremes, the cut of a box
// against its closed forms upright and on its side, the edge cases of a
// waterline through a vertex, dry and drowned sections, and a ring cut four
// times.
#include "analysis/HeelSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/StabilityFixtures.h"

namespace {

using HeelSection::AreaCentroidTiltPoly;
using HeelSection::CreateTiltPolygon;
using HeelSection::Cut;
using HeelSection::kNoCrossing;
using HeelSection::Turn;

struct Ring {
    TwoSingleArray poly;
    int32_t hi = -1, lo = -1;
};

Ring Build(const stabtest::Points& half, int32_t heel, int32_t draft = 100, int32_t deck = 100) {
    Ring r;
    const auto flat = stabtest::Flat(half);
    CreateTiltPolygon(*flat, Turn(heel), r.poly, true, draft, deck, r.hi, r.lo);
    return r;
}

const stabtest::Points kRect{{0, -100}, {200, -100}, {200, 100}, {0, 100}};

TEST(HeelSectionTest, RingOfNPlusOneRowsHasTwoNRowsMirroredAndTheKeelLowest) {
    // Flat keel: rows 1 and 2N-1 lie as low as the keel; the strict test keeps row 0.
    const Ring r = Build(kRect, 0);
    ASSERT_EQ(r.poly.uBound(), 5);
    const float x[] = {0, 200, 200, 0, -200, -200};
    const float y[] = {-100, -100, 100, 100, 100, -100};
    for (int32_t i = 0; i <= 5; ++i) {
        EXPECT_EQ(r.poly.get1(i), x[i]) << i;
        EXPECT_EQ(r.poly.get2(i), y[i]) << i;
    }
    EXPECT_EQ(r.lo, 0);
    EXPECT_EQ(r.hi, 2);  // the first of the two deck corners
}

// Exact: the rectangle's cut areas and centroids are whole numbers in float.
TEST(HeelSectionTest, RectangleUprightAndOnItsSide) {
    const Ring up = Build(kRect, 0);
    const Cut a = AreaCentroidTiltPoly(up.poly, up.hi, up.lo, 0.0);
    EXPECT_EQ(a.area, 400.0);
    EXPECT_EQ(a.cx, 0.0);
    EXPECT_EQ(a.cy, -50.0);
    EXPECT_EQ(a.down, -200.0f);
    EXPECT_EQ(a.up, 200.0f);

    // At 90 degrees two vertices lie on the waterline: neither is below it, and
    // the crossings are those vertices, each taken once.
    const Ring side = Build(kRect, 90);
    const Cut b = AreaCentroidTiltPoly(side.poly, side.hi, side.lo, 0.0);
    EXPECT_NEAR(b.area, 400.0, 1e-4);  // the turned corners are Singles
    EXPECT_NEAR(b.cx, 0.0, 1e-4);  // the turned corners carry the factor's rounding
    EXPECT_NEAR(b.cy, -100.0, 1e-4);
    EXPECT_NEAR(b.up - b.down, 200.0f, 1e-3f);
}

TEST(HeelSectionTest, DryAndDrownedSectionsHaveNoCrossing) {
    const Ring r = Build(kRect, 0);
    struct Case {
        double wl;
        double area;
        double cy;
    } cases[] = {
        {-150.0, 0.0, 0.0},    // below the keel
        {-100.0, 0.0, 0.0},    // through the lowest vertex: dry
        {100.0, 800.0, 0.0},   // through the highest vertex: the whole section
        {250.0, 800.0, 0.0},   // above it
    };
    for (const Case& c : cases) {
        const Cut cut = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, c.wl);
        EXPECT_EQ(cut.area, c.area) << c.wl;
        EXPECT_EQ(cut.cy, c.cy) << c.wl;
        EXPECT_EQ(cut.cx, 0.0) << c.wl;
        EXPECT_FALSE(cut.crossed()) << c.wl;
        EXPECT_EQ(cut.down, kNoCrossing);
    }
    // The positive case beside them: just above the keel the section is crossed.
    const Cut wet = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, -99.0);
    EXPECT_TRUE(wet.crossed());
    EXPECT_NEAR(wet.area, 4.0, 1e-9);  // 400 mm × 1 mm
}

TEST(HeelSectionTest, AreaIsNeverNegativeAtAnyHeel) {
    const stabtest::Points box = stabtest::Box(300, 100, 200);
    for (int32_t heel = 1; heel <= 90; ++heel) {
        const Ring r = Build(box, heel, 100, 200);
        for (const double wl : {-150.0, -50.0, 0.0, 60.0, 250.0}) {
            const Cut c = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, wl);
            EXPECT_GE(c.area, 0.0) << heel << " " << wl;
            EXPECT_LE(c.area, 1800.0 * (1 + 1e-6));  // the whole section, up to Single rounding
        }
    }
}

TEST(HeelSectionTest, AFourTimesCutRingCountsTheDryPocketAsSubmerged) {
    // An outline with a notch in its bottom: the waterline through the notch
    // crosses the ring four times; the vertices above water inside the
    // submerged stretch are pressed down to it, so the outline runs along the
    // waterline there and the two crossings are the outer ones.
    const stabtest::Points notched{{0, -40}, {50, -40}, {50, -100}, {200, -100}, {200, 100}, {0, 100}};
    const Ring r = Build(notched, 0);
    const Cut c = AreaCentroidTiltPoly(r.poly, r.hi, r.lo, -50.0);
    // Below -50: the two feet, 150 × 50 each, 15000 mm² = 150 cm²; the notch
    // below the waterline stays outside the polygon.
    EXPECT_NEAR(c.area, 150.0, 1e-3);
    EXPECT_EQ(c.down, -200.0f);
    EXPECT_EQ(c.up, 200.0f);
}

TEST(HeelSectionTest, WithoutExtremesTheIndexesStay) {
    const auto flat = stabtest::Flat(kRect);
    TwoSingleArray poly;
    int32_t hi = 77, lo = 66;
    CreateTiltPolygon(*flat, Turn(30), poly, false, 100, 100, hi, lo);
    EXPECT_EQ(hi, 77);
    EXPECT_EQ(lo, 66);
    // Counter-clockwise: the positive-x corner at the keel rises.
    const double a = 30 * HeelSection::kDegToRad;
    EXPECT_NEAR(poly.get2(1), -100 * std::cos(a) + 200 * std::sin(a), 1e-3);
}

}  // namespace

namespace {

// The sweep cuts the slices nobody draws without storing their rings; the
// values must be those of the stored ring's cut, bit for bit.
TEST(HeelSectionTest, TheCutWithoutAStoredRingIsTheSameCut) {
    TwoSingleArray ring;
    std::vector<float> heights;
    for (const auto& outline : {stabtest::Circle(300), stabtest::Box(300, 100, 200), kRect}) {
        const auto flat = stabtest::Flat(outline);
        for (int32_t heel = 0; heel <= 90; heel += 7) {
            int32_t hi = 0, lo = 0;
            CreateTiltPolygon(*flat, Turn(heel), ring, true, 100, 200, hi, lo);
            for (const double wl : {-250.0, -99.5, -10.0, 0.0, 33.3, 150.0, 400.0}) {
                const Cut a = AreaCentroidTiltPoly(ring, hi, lo, wl);
                const Cut b = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                EXPECT_EQ(a.area, b.area) << heel << " " << wl;
                EXPECT_EQ(a.cx, b.cx);
                EXPECT_EQ(a.cy, b.cy);
                EXPECT_EQ(a.down, b.down);
                EXPECT_EQ(a.up, b.up);
            }
        }
    }
}

}  // namespace

namespace {

// The sweep cuts from ring sums prepared once per slice: the same decisions
// and crossings as the cut of the turned ring, sums that differ from its
// Single products by rounding only; a ring cut four times is cut as before.
TEST(HeelSectionTest, TheCutFromPreparedSumsIsTheCutOfTheTurnedRing) {
    const stabtest::Points notched{{0, -40}, {50, -40}, {50, -100}, {200, -100}, {200, 100}, {0, 100}};
    std::vector<float> heights;
    int32_t crossed = 0, wholly = 0;
    for (const auto& outline : {stabtest::Circle(300), stabtest::Box(300, 100, 200), kRect, notched}) {
        const auto flat = stabtest::Flat(outline);
        HeelSection::RingSums sums;
        HeelSection::PrepareRingSums(*flat, sums);
        for (int32_t heel = 0; heel <= 90; heel += 3) {
            for (const double wl : {-250.0, -99.5, -60.0, -10.0, 0.0, 33.3, 150.0, 400.0}) {
                const Cut a = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                const Cut b = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights);
                // Single products of coordinates of some hundred millimetres
                // carry some 0.005 mm² each, over a few hundred edges.
                EXPECT_NEAR(b.area, a.area, 2e-6 * std::fabs(a.area) + 2e-4) << heel << " " << wl;
                // A sliver's centroid carries those roundings over its small area.
                const double at = 2e-3 * std::max(1.0, 1.0 / std::max(a.area, 1e-3));
                EXPECT_NEAR(b.cx, a.cx, at) << heel << " " << wl;
                EXPECT_NEAR(b.cy, a.cy, at) << heel << " " << wl;
                EXPECT_EQ(b.down, a.down) << heel << " " << wl;
                EXPECT_EQ(b.up, a.up) << heel << " " << wl;
                crossed += a.crossed();
                wholly += !a.crossed() && a.area > 0;
            }
        }
    }
    EXPECT_GT(crossed, 300);
    EXPECT_GT(wholly, 20);
}

}  // namespace

namespace {

// The prepared cut reads exact heights only where its bounds leave the answer
// open: on a long outline whose side swells in and out, cut at every degree
// and at waterlines through the blocks' edges and through vertices, it keeps
// the turned ring's decisions, crossings and (to rounding) sums, four-times
// cut rings and the upright and quarter-turned ones among them; a hint of the
// top vertex changes nothing and is handed back as the ring's highest.
TEST(HeelSectionTest, TheCutFromPreparedBoundsKeepsEveryDecision) {
    stabtest::Points wavy{{0, -160}};
    for (int32_t y = -160; y <= 160; y += 5)
        wavy.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    wavy.push_back({0, 160});
    // A ring of a few thousand vertices: over two hundred blocks to walk past.
    stabtest::Points tall{{0, -2600}};
    for (int32_t y = -2600; y <= 2600; y += 5)
        tall.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    tall.push_back({0, 2600});
    std::vector<float> heights;
    int32_t crossed = 0, fourTimes = 0, dry = 0;
    for (const auto& outline : {wavy, stabtest::Circle(300), tall}) {
        // The turned ring's Single products of coordinates of metres over
        // thousands of edges leave its sums a tenth of a millimetre off: the
        // tall ring is held to the same decisions and crossings only.
        const bool sumsComparable = outline.size() < 1000;
        const auto flat = stabtest::Flat(outline);
        HeelSection::RingSums sums;
        HeelSection::PrepareRingSums(*flat, sums);
        for (int32_t heel = 0; heel <= 90; ++heel) {
            std::vector<double> wls{-320.0, 0.0, 155.0, 160.0, 161.0, 330.0};
            for (double wl = -240.0; wl <= 240.0; wl += 13.7) wls.push_back(wl);
            TwoSingleArray ring;
            int32_t hi = 0, lo = 0;
            CreateTiltPolygon(*flat, Turn(heel), ring, true, 100, 200, hi, lo);
            for (int32_t k = 0; k < static_cast<int32_t>(ring.ar2.Items().size()); k += 17)
                wls.push_back(ring.ar2.Items()[static_cast<size_t>(k)]);
            for (const double wl : wls) {
                const Cut a = HeelSection::CutTurned(*flat, Turn(heel), 100, 200, wl, heights);
                const Cut b = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights);
                ASSERT_EQ(b.down, a.down) << heel << " " << wl;
                ASSERT_EQ(b.up, a.up) << heel << " " << wl;
                if (sumsComparable) {
                    EXPECT_NEAR(b.area, a.area, 2e-6 * std::fabs(a.area) + 2e-4) << heel << " " << wl;
                    const double at = 2e-3 * std::max(1.0, 1.0 / std::max(a.area, 1e-3));
                    EXPECT_NEAR(b.cx, a.cx, at) << heel << " " << wl;
                    EXPECT_NEAR(b.cy, a.cy, at) << heel << " " << wl;
                }
                // A hint of the top, however poor, changes nothing.
                const int32_t L = static_cast<int32_t>(ring.ar2.Items().size());
                for (const int32_t hint : {-1, 0, L / 3, L - 1, hi, L + 5}) {
                    int32_t h = hint;
                    const Cut e = HeelSection::CutSummed(*flat, sums, Turn(heel), 100, 200, wl, heights, &h);
                    EXPECT_EQ(e.area, b.area) << heel << " " << wl << " " << hint;
                    EXPECT_EQ(e.cx, b.cx);
                    EXPECT_EQ(e.cy, b.cy);
                    EXPECT_EQ(e.down, b.down);
                    EXPECT_EQ(e.up, b.up);
                    if (heel > 0) {
                        EXPECT_EQ(h, hi) << heel << " " << wl << " " << hint;
                    }
                }
                crossed += a.crossed();
                dry += a.area == 0;
                // More than two sign changes of height - waterline round the ring.
                int32_t changes = 0;
                const auto& Y = ring.ar2.Items();
                for (size_t k = 0; k < Y.size(); ++k)
                    changes += (Y[k] < wl) != (Y[(k + 1) % Y.size()] < wl);
                fourTimes += a.crossed() && changes > 2;
            }
        }
    }
    EXPECT_GT(crossed, 3000);
    EXPECT_GT(fourTimes, 100);
    EXPECT_GT(dry, 100);
}

}  // namespace
