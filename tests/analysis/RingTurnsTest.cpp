// The cut from turning vertices: the same values to the bit as the scan of the
// ring, whatever the outline, waterline and order of the degrees (rings met
// four and six times, and sides whose rounded steps zigzag from some degree
// on, among them); the turning vertices those of the edges' rises at every
// degree; and a degree at which an edge lies too near level to order its ends
// left to the scan.
#include "analysis/RingTurns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/HeelSection.h"
#include "analysis/RingCutFixtures.h"
#include "analysis/StabilityFixtures.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {

using HeelSection::Cut;
using HeelSection::RingSums;
using HeelSection::RingTurns;
using HeelSection::Turn;
using stabtest::ExpectSameCut;
using stabtest::Finned;
using stabtest::Heights;
using stabtest::kSlantNotch;
using stabtest::Wavy;

// A side 5 mm a row whose half-breadth steps out by 0, 1 or 2 mm in turn, as
// rounding leaves a gently flared side: from some 68 degrees on its edges
// rise and fall in turn on the lower side.
stabtest::Points Stepped() {
    stabtest::Points p{{0, -150}, {150, -150}};
    int32_t x = 150;
    for (int32_t y = -145, i = 0; y <= 150; y += 5, ++i) {
        x += i % 3;
        p.push_back({x, y});
    }
    p.push_back({0, 150});
    return p;
}

// The scan reads the ring with its prefix sums; the turning cut, as the
// sweep hands it over, its points alone, and sums what it needs itself.
struct Prepared {
    std::unique_ptr<FourIntegerArray> flat;
    RingSums sums;
    RingSums points;
    RingTurns turns;
};
Prepared Prepare(const stabtest::Points& outline) {
    Prepared p;
    p.flat = stabtest::Flat(outline);
    HeelSection::PrepareRingSums(*p.flat, p.sums);
    HeelSection::PrepareRingPoints(*p.flat, p.points);
    HeelSection::PrepareRingTurns(p.points, p.turns);
    return p;
}


// The degrees in the sweep's order, then backwards, then by jumps: the
// turning vertices follow from whatever degree was cut last.
std::vector<int32_t> DegreeOrder(int32_t step) {
    std::vector<int32_t> order;
    for (int32_t t = 1; t <= 90; t += step) order.push_back(t);
    for (int32_t t = 90; t >= 1; t -= 3 * step) order.push_back(t);
    for (const int32_t t : {45, 12, 89, 2, 60, 61, 30}) order.push_back(t);
    return order;
}

TEST(RingTurnsTest, TheTurningCutIsTheScannedCutToTheBit) {
    stabtest::CutKinds kinds;
    for (const auto& [outline, step] : std::vector<std::pair<stabtest::Points, int32_t>>{
             {Wavy(160), 1}, {Wavy(2600), 5}, {stabtest::Circle(300), 1}, {stabtest::Box(300, 100, 200), 1},
             {kSlantNotch, 1}, {Finned(), 1}, {Stepped(), 1}}) {
        Prepared p = Prepare(outline);
        ASSERT_EQ(p.turns.vertices, static_cast<int32_t>(p.sums.points.size()));
        std::vector<float> scratch;
        for (const int32_t heel : DegreeOrder(step)) {
            // Through the ring from below to above, through vertices and
            // just past them, and a waterline that moves with the heel as
            // the sweep's does.
            const std::vector<float> Y = Heights(*p.flat, heel);
            std::vector<double> wls{-20.0 + 1.7 * heel};
            for (double wl = -2700.0; wl <= 2700.0; wl += 9.7)
                if (std::fabs(wl) < 330 || std::fmod(std::fabs(wl), 97.0) < 9.7) wls.push_back(wl);
            for (size_t k = 0; k < Y.size(); k += 7)
                for (const double by : {-1e-4, 0.0, 1e-4}) wls.push_back(Y[k] + by);
            for (const double wl : wls) {
                const Cut a = HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 100, 200, wl, scratch);
                const Cut b = HeelSection::CutFollowed(*p.flat, p.points, p.turns, Turn(heel), 100, 200, wl, scratch);
                ExpectSameCut(b, a, heel, wl);
                kinds.Count(a, Y, wl);
            }
        }
    }
    kinds.ExpectEach(40000);
}

// Vertex k turns when the edge it starts rises and the last edge of nonzero
// length before it falls, or the other way round, their rises worked out
// anew at each degree; away from the ring's doubtful degrees the bits say so
// at every degree, reached in any order.
TEST(RingTurnsTest, TheTurningVerticesAreThoseOfTheEdgesAtEveryDegree) {
    int32_t turningSeen = 0, degreesTurned = 0;
    for (const auto& outline : {Wavy(160), stabtest::Circle(300), Finned(), Stepped(), kSlantNotch}) {
        Prepared p = Prepare(outline);
        const std::vector<HeelSection::RingSums::Point>& v = p.sums.points;
        const int32_t L = static_cast<int32_t>(v.size());
        size_t lastCount = 0;
        for (const int32_t heel : DegreeOrder(1)) {
            ASSERT_TRUE(HeelSection::TurnTo(p.turns, heel)) << heel;
            const Turn turn(heel);
            std::vector<int32_t> way(static_cast<size_t>(L), 0);  // +1 rising, -1 falling, 0 no length
            for (int32_t k = 0; k < L; ++k) {
                const int32_t e = (k + 1) % L;
                const double dx = double(v[e].x) - v[k].x, dy = double(v[e].y) - v[k].y;
                if (dx != 0 || dy != 0) way[static_cast<size_t>(k)] = dy * turn.c + dx * turn.s > 0 ? 1 : -1;
            }
            size_t count = 0;
            for (int32_t k = 0; k < L; ++k) {
                if (way[static_cast<size_t>(k)] == 0) continue;
                int32_t before = (k + L - 1) % L;
                while (way[static_cast<size_t>(before)] == 0) before = (before + L - 1) % L;
                const bool turns = way[static_cast<size_t>(before)] != way[static_cast<size_t>(k)];
                const bool bit = (p.turns.turning[static_cast<size_t>(k) / 64] >> (k % 64)) & 1;
                EXPECT_EQ(bit, turns) << "heel " << heel << " vertex " << k;
                count += turns;
            }
            for (int32_t k = 0; k < L; ++k) {
                if (way[static_cast<size_t>(k)] == 0) {
                    EXPECT_FALSE((p.turns.turning[static_cast<size_t>(k) / 64] >> (k % 64)) & 1) << k;
                }
            }
            turningSeen += static_cast<int32_t>(count);
            degreesTurned += count != lastCount;
            lastCount = count;
        }
    }
    EXPECT_GT(turningSeen, 2000);
    EXPECT_GT(degreesTurned, 20);  // the toggles do change the bits
}

// A ring 50 m across with a 1 mm vertical edge: at 90 degrees (the program's
// factor takes it a hair past) that edge rises by 4e-8 mm, within the
// rounding of heights of 50 m, so the degree is doubtful and the scan cuts
// it; at 89 degrees every edge is clear of level. Degrees outside 1..90 are
// refused.
TEST(RingTurnsTest, ADegreeWhereAnEdgeLiesNearlyLevelIsLeftToTheScan) {
    const stabtest::Points big{{0, -25000}, {25000, -25000}, {25000, -24999}, {25000, 25000}, {0, 25000}};
    Prepared p = Prepare(big);
    EXPECT_TRUE(HeelSection::TurnTo(p.turns, 89));
    EXPECT_FALSE(HeelSection::TurnTo(p.turns, 90));
    EXPECT_FALSE(HeelSection::TurnTo(p.turns, 0));
    EXPECT_FALSE(HeelSection::TurnTo(p.turns, 91));
    std::vector<float> scratch;
    for (const int32_t heel : {88, 89, 90})
        for (const double wl : {-24000.0, -100.0, 0.0, 7000.0, 24990.0}) {
            const Cut a = HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 25000, 25000, wl, scratch);
            const Cut b = HeelSection::CutFollowed(*p.flat, p.points, p.turns, Turn(heel), 25000, 25000, wl, scratch);
            ExpectSameCut(b, a, heel, wl);
            EXPECT_TRUE(a.crossed()) << heel << " " << wl;
        }
    // The same ring of an ordinary size is clear at 90 degrees too.
    const stabtest::Points small{{0, -250}, {250, -250}, {250, -249}, {250, 250}, {0, 250}};
    Prepared q = Prepare(small);
    EXPECT_TRUE(HeelSection::TurnTo(q.turns, 90));
}

// A ring some 400 m across: sums of its edges could leave a double's whole
// numbers, so it is not followed and every cut is the scan's.
TEST(RingTurnsTest, ARingTooLargeForExactSumsIsLeftToTheScan) {
    const stabtest::Points huge{{0, -200000}, {200000, -200000}, {200000, 200000}, {0, 200000}};
    Prepared p = Prepare(huge);
    EXPECT_EQ(p.turns.vertices, 0);
    EXPECT_FALSE(HeelSection::TurnTo(p.turns, 30));
    std::vector<float> scratch;
    for (const int32_t heel : {1, 30, 90})
        for (const double wl : {-150000.0, 0.0, 90000.0}) {
            const Cut a = HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 250000, 250000, wl, scratch);
            const Cut b = HeelSection::CutFollowed(*p.flat, p.points, p.turns, Turn(heel), 250000, 250000, wl, scratch);
            ExpectSameCut(b, a, heel, wl);
            EXPECT_TRUE(a.crossed()) << heel << " " << wl;
        }
}

// Rings whose edges are partly or wholly of no length: one point (the end of
// a hull) is not followed; a slit whose first and last edges have none is
// followed from its first edge of some length, closed by its last.
TEST(RingTurnsTest, EdgesOfNoLengthAtTheEndsOfTheRingAreSkipped) {
    const stabtest::Points point{{0, 50}, {0, 50}, {0, 50}};
    const stabtest::Points slit{{0, -50}, {0, -50}, {20, -30}, {0, 60}, {0, 60}};
    for (const auto& [outline, followed] : std::vector<std::pair<stabtest::Points, bool>>{{point, false}, {slit, true}}) {
        Prepared p = Prepare(outline);
        EXPECT_EQ(p.turns.vertices != 0, followed);
        std::vector<float> scratch;
        for (const int32_t heel : {1, 2, 45, 89, 90, 30})
            for (const double wl : {-60.0, -40.0, 0.0, 10.0, 49.0, 50.0, 55.0, 70.0}) {
                const Cut a = HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 100, 200, wl, scratch);
                const Cut b = HeelSection::CutFollowed(*p.flat, p.points, p.turns, Turn(heel), 100, 200, wl, scratch);
                ExpectSameCut(b, a, heel, wl);
            }
    }
}

class RingTurnsRandomDesign : public FreshDesign {};

// Seed 16's slices meet the waterline four times when heeled; the others'
// twice, with sides and decks of every kind: all cut as the scan cuts them,
// degree after degree as the sweep cuts them and at waterlines that move.
TEST_F(RingTurnsRandomDesign, EverySliceIsCutAsTheScanCutsIt) {
    std::vector<float> scratch;
    stabtest::EachRandomSlice({1u, 2u, 3u, 7u, 16u}, 5, [&](const Kayak& k, const FourIntegerArray& flat,
                                                            const RingSums& sums) {
        RingSums points;
        HeelSection::PrepareRingPoints(flat, points);
        RingTurns turns;
        HeelSection::PrepareRingTurns(points, turns);
        for (int32_t heel = 1; heel <= 90; ++heel)
            for (const double wl : {-60.0 + 1.3 * heel, -120.0, 0.0, 95.5}) {
                const Cut a =
                    HeelSection::CutSummed(flat, sums, Turn(heel), k.SV->iDft, k.SV->iHighestDeck, wl, scratch);
                const Cut b = HeelSection::CutFollowed(flat, points, turns, Turn(heel), k.SV->iDft,
                                                      k.SV->iHighestDeck, wl, scratch);
                ExpectSameCut(b, a, heel, wl);
            }
    });
}

}  // namespace
