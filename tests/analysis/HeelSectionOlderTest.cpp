// The older builder and cut of a heeled section: the builder's ring is the
// sweep's, its extremes those of the stored half from 0; the cut of a crossed
// ring is the sweep's cut, its submerged outline only what lies below the
// waterline; an empty ring, a dry ring and a ring of no area give finite zeros.
#include "analysis/HeelSectionOlder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/StabilityFixtures.h"

namespace {

using HeelSection::AreaCentroidTiltPoly;
using HeelSection::CreateTiltPolygon;
using HeelSection::Cut;
using HeelSection::Turn;

const stabtest::Points kRect{{0, -100}, {200, -100}, {200, 100}, {0, 100}};
const stabtest::Points kNotched{{0, -40}, {50, -40}, {50, -100}, {200, -100}, {200, 100}, {0, 100}};

std::vector<std::pair<float, float>> Rows(const TwoSingleArray& a) {
    std::vector<std::pair<float, float>> r;
    for (int32_t i = 0; i <= a.uBound(); ++i) r.emplace_back(a.get1(i), a.get2(i));
    return r;
}

// At 30 degrees the rectangle's turned heights are, row by row, -86.6, 13.4,
// 186.6, 86.6 on the stored half and -13.4, -186.6 on the mirrored one: the
// lowest of the whole ring is row 5, of the stored half row 0.
TEST(HeelSectionOlderTest, TheRingIsTheSweepsAndTheExtremesAreThoseOfTheStoredHalf) {
    const auto flat = stabtest::Flat(kRect);
    TwoSingleArray older, newer;
    int32_t hi = -1, lo = -1, newHi = -1, newLo = -1;
    HeelSection::CreateTiltPoly_(*flat, 30, older, hi, lo);
    CreateTiltPolygon(*flat, Turn(30), newer, true, 100, 100, newHi, newLo);
    EXPECT_EQ(Rows(older), Rows(newer));
    EXPECT_EQ(hi, 2);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(newLo, 5) << "the sweep's builder looks at the mirrored rows too";

    // Both extremes start at 0: a section wholly above the design waterline
    // has no row below it, and the lowest index keeps what it held.
    const auto high = stabtest::Flat({{0, 10}, {50, 20}, {0, 30}});
    hi = 77;
    lo = 66;
    HeelSection::CreateTiltPoly_(*high, 0, older, hi, lo);
    EXPECT_EQ(older.uBound(), 3);
    EXPECT_EQ(hi, 2);
    EXPECT_EQ(lo, 66);
}

// Upright at the design waterline: the walk from the highest vertex (row 2)
// meets the water on the mirrored side and keeps the three keel corners only.
TEST(HeelSectionOlderTest, TheSubmergedOutlineHoldsTheCrossingsAndTheVerticesBelow) {
    const auto flat = stabtest::Flat(kRect);
    TwoSingleArray ring, part;
    int32_t hi = 0, lo = 0;
    HeelSection::CreateTiltPoly_(*flat, 0, ring, hi, lo);
    const Cut c = HeelSection::AreaCentroidTiltPoly_(ring, hi, 0.0, part);
    const std::vector<std::pair<float, float>> expected{{-200, 0},   {-200, -100}, {0, -100},
                                                        {200, -100}, {200, 0},     {-200, 0}};
    EXPECT_EQ(Rows(part), expected);
    // 400 mm × 100 mm = 400 cm², centroid half way down: exact in Single.
    EXPECT_EQ(c.area, 400.0);
    EXPECT_EQ(c.cx, 0.0);
    EXPECT_EQ(c.cy, -50.0);
}

// A crossed ring, cut twice or (the notched one) four times, is the sweep's cut
// bit for bit: the same crossings, the same vertices in the same order. A ring
// wholly under water differs only in where its sum starts.
TEST(HeelSectionOlderTest, ACrossedRingCutsAsTheSweepsCut) {
    int32_t crossed = 0;
    for (const auto& outline : {stabtest::Circle(300), stabtest::Box(300, 100, 200), kRect, kNotched}) {
        const auto flat = stabtest::Flat(outline);
        for (int32_t heel = 0; heel <= 90; heel += 7) {
            TwoSingleArray ring, part;
            int32_t hi = 0, lo = 0;
            CreateTiltPolygon(*flat, Turn(heel), ring, true, 100, 200, hi, lo);
            for (const double wl : {-250.0, -99.5, -60.0, -10.0, 0.0, 33.3, 150.0, 400.0}) {
                const Cut a = AreaCentroidTiltPoly(ring, hi, lo, wl);
                const Cut b = HeelSection::AreaCentroidTiltPoly_(ring, hi, wl, part);
                if (a.crossed()) {
                    ++crossed;
                    EXPECT_EQ(b.area, a.area) << heel << " " << wl;
                    EXPECT_EQ(b.cx, a.cx) << heel << " " << wl;
                    EXPECT_EQ(b.cy, a.cy) << heel << " " << wl;
                } else {
                    // Single products of some hundred millimetres, summed in another order.
                    EXPECT_NEAR(b.area, a.area, 1e-6 * a.area + 1e-9) << heel << " " << wl;
                    EXPECT_NEAR(b.cx, a.cx, 1e-3) << heel << " " << wl;
                    EXPECT_NEAR(b.cy, a.cy, 1e-3) << heel << " " << wl;
                }
                EXPECT_FALSE(b.crossed()) << "the older cut gives no crossings";
            }
        }
    }
    EXPECT_GT(crossed, 100);
}

TEST(HeelSectionOlderTest, AnEmptyDryOrFlatRingGivesFiniteZeros) {
    TwoSingleArray part;
    part.append(1, 2);  // made empty by each cut
    const Cut empty = HeelSection::AreaCentroidTiltPoly_(TwoSingleArray{}, 0, 0.0, part);
    EXPECT_EQ(empty.area, 0.0);
    EXPECT_EQ(empty.cx, 0.0);
    EXPECT_EQ(empty.cy, 0.0);
    EXPECT_EQ(part.uBound(), -1);

    const auto flat = stabtest::Flat(kRect);
    TwoSingleArray ring;
    int32_t hi = 0, lo = 0;
    HeelSection::CreateTiltPoly_(*flat, 0, ring, hi, lo);
    const Cut dry = HeelSection::AreaCentroidTiltPoly_(ring, hi, -100.0, part);  // through the keel
    EXPECT_EQ(dry.area, 0.0);
    EXPECT_EQ(part.uBound(), -1);

    // A section of no width: the waterline crosses it, yet its outline
    // encloses nothing, and the sums would give 0 / 0.
    const auto line = stabtest::Flat({{0, -100}, {0, 0}, {0, 100}});
    HeelSection::CreateTiltPoly_(*line, 0, ring, hi, lo);
    const Cut none = HeelSection::AreaCentroidTiltPoly_(ring, hi, 50.0, part);
    EXPECT_GT(part.uBound(), 2);
    EXPECT_EQ(none.area, 0.0);
    EXPECT_EQ(none.cx, 0.0);
    EXPECT_EQ(none.cy, 0.0);

    // An index of another outline starts the walk at row 0 and reads no row
    // beyond the ring: the same part, in another order.
    HeelSection::CreateTiltPoly_(*flat, 20, ring, hi, lo);
    const Cut right = HeelSection::AreaCentroidTiltPoly_(ring, hi, 10.0, part);
    const Cut stale = HeelSection::AreaCentroidTiltPoly_(ring, 40, 10.0, part);
    EXPECT_GT(right.area, 0.0);
    EXPECT_NEAR(stale.area, right.area, 1e-9 * right.area);
    EXPECT_NEAR(stale.cy, right.cy, 1e-6);
}

}  // namespace
