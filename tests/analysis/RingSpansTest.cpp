// The cut from span ends: the same values to the bit as the scan of the ring,
// whatever the outline, heel and waterline (rings met four and six times
// among them); a dip below the water hidden between two span ends well above
// it is still found; and the reaches bound every turned vertex of their runs.
#include "analysis/RingSpans.h"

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
using HeelSection::RingSpans;
using HeelSection::RingSums;
using HeelSection::Turn;
using stabtest::ExpectSameCut;
using stabtest::Finned;
using stabtest::Heights;
using stabtest::kSlantNotch;
using stabtest::Wavy;

struct Prepared {
    std::unique_ptr<FourIntegerArray> flat;
    RingSums sums;
    RingSpans spans;
};
Prepared Prepare(const stabtest::Points& outline) {
    Prepared p;
    p.flat = stabtest::Flat(outline);
    HeelSection::PrepareRingSums(*p.flat, p.sums);
    HeelSection::PrepareRingSpans(p.sums, p.spans);
    return p;
}


TEST(RingSpansTest, TheSpannedCutIsTheScannedCutToTheBit) {
    stabtest::CutKinds kinds;
    // A ring of a few thousand vertices, cut at every fifth degree.
    for (const auto& [outline, step] : std::vector<std::pair<stabtest::Points, int32_t>>{
             {Wavy(160), 1}, {Wavy(2600), 5}, {stabtest::Circle(300), 1}, {stabtest::Box(300, 100, 200), 1},
             {kSlantNotch, 1}, {Finned(), 1}}) {
        const Prepared p = Prepare(outline);
        std::vector<float> scratch;
        for (int32_t heel = 0; heel <= 90; heel += step) {
            // Through the ring from below to above, through vertices and
            // through the span ends and just past them.
            const std::vector<float> Y = Heights(*p.flat, heel);
            std::vector<double> wls;
            for (double wl = -2700.0; wl <= 2700.0; wl += 9.7)
                if (std::fabs(wl) < 330 || std::fmod(std::fabs(wl), 97.0) < 9.7) wls.push_back(wl);
            for (size_t k = 0; k < Y.size(); k += 7) wls.push_back(Y[k]);
            for (size_t k = 0; k < Y.size(); k += RingSpans::kSpan)
                for (const double by : {-1e-4, 0.0, 1e-4, 0.6}) wls.push_back(Y[k] + by);
            for (const double wl : wls) {
                const Cut a = HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 100, 200, wl, scratch);
                const Cut b = HeelSection::CutSpanned(*p.flat, p.sums, p.spans, Turn(heel), 100, 200, wl, scratch);
                ExpectSameCut(b, a, heel, wl);
                kinds.Count(a, Y, wl);
            }
        }
    }
    kinds.ExpectEach(30000);
}

class RingSpansRandomDesign : public FreshDesign {};

// Seed 16's slices meet the waterline four times when heeled; the generic
// design's meet it twice: both cut as the scan cuts them.
TEST_F(RingSpansRandomDesign, EverySliceIsCutAsTheScanCutsIt) {
    std::vector<float> scratch;
    stabtest::EachRandomSlice({1u, 16u}, 2, [&](const Kayak& k, const FourIntegerArray& flat, const RingSums& sums) {
        RingSpans spans;
        HeelSection::PrepareRingSpans(sums, spans);
        for (int32_t heel = 1; heel <= 90; heel += 7)
            for (const double wl : {-120.0, -40.0, 0.0, 30.0, 95.5}) {
                const Cut a =
                    HeelSection::CutSummed(flat, sums, Turn(heel), k.SV->iDft, k.SV->iHighestDeck, wl, scratch);
                const Cut b = HeelSection::CutSpanned(flat, sums, spans, Turn(heel), k.SV->iDft, k.SV->iHighestDeck,
                                                      wl, scratch);
                ExpectSameCut(b, a, heel, wl);
            }
    });
}

// Heeled 10 degrees, the port fin alone reaches below a waterline at -95:
// the triangle under it has its apex A = (-40, -100) and cuts the fin's
// sides at fractions t1, t2 of their way up from A, so its area is t1 t2
// times the fin's 400 mm², its height the mean of A's and the waterline's
// twice. The span holding the fin has both ends some 60 mm above the water.
TEST(RingSpansTest, AFinBetweenSpanEndsAboveTheWaterIsCut) {
    const Prepared p = Prepare(Finned());
    const int32_t heel = 10;
    const double wl = -95;
    const std::vector<float> Y = Heights(*p.flat, heel);
    ASSERT_EQ(Y.size(), 90u);
    for (size_t k = 0; k < Y.size(); k += RingSpans::kSpan) EXPECT_GT(Y[k], wl + 50) << k;
    EXPECT_LT(Y[82], wl);

    const double a = heel * HeelSection::kDegToRad, c = std::cos(a), s = std::sin(a);
    const auto h = [&](double x, double y) { return y * c + x * s; };
    const double hA = h(-40, -100);
    const double t1 = (wl - hA) / (h(-35, -20) - hA), t2 = (wl - hA) / (h(-45, -20) - hA);
    const double area = 400 * t1 * t2 * 0.01;  // cm²
    const double cy = (hA + 2 * wl) / 3;

    std::vector<float> scratch;
    const Cut cut = HeelSection::CutSpanned(*p.flat, p.sums, p.spans, Turn(heel), 100, 100, wl, scratch);
    // Single crossings of some ten millimetres off by 10^-5 mm: 10^-6 cm².
    EXPECT_NEAR(cut.area, area, 1e-5);
    EXPECT_NEAR(cut.cy, cy, 1e-3);
    // Going under on the fin's outer side (from x = -45), coming out on its
    // inner side, at x turned with the ring.
    const auto turnedX = [&](double t, double bx) { return (-40 + t * (bx + 40)) * c - (-100 + t * 80) * s; };
    EXPECT_TRUE(cut.crossed());
    EXPECT_NEAR(cut.down, turnedX(t2, -45), 1e-4);
    EXPECT_NEAR(cut.up, turnedX(t1, -35), 1e-4);
    ExpectSameCut(cut, HeelSection::CutSummed(*p.flat, p.sums, Turn(heel), 100, 100, wl, scratch), heel, wl);
}

// Every turned vertex of a span or piece stands within its reach of the range
// of its ends' heights, at every heel; a straight run reaches no farther
// than the rounding slack.
TEST(RingSpansTest, EveryVertexStandsWithinItsRunsReach) {
    for (const auto& outline : {Wavy(160), stabtest::Circle(300), Finned(), stabtest::Box(300, 100, 200)}) {
        const Prepared p = Prepare(outline);
        const int32_t L = p.spans.vertices;
        ASSERT_EQ(p.spans.spans.size(), static_cast<size_t>((L + RingSpans::kSpan - 1) / RingSpans::kSpan) + 1);
        for (int32_t heel = 0; heel <= 90; ++heel) {
            const std::vector<float> Y = Heights(*p.flat, heel);
            const auto check = [&](int32_t run, const auto& reachOf) {
                for (int32_t a = 0; a < L; a += run) {
                    const int32_t b = std::min(a + run, L);
                    const double lo = std::min(Y[a], Y[b % L]), hi = std::max(Y[a], Y[b % L]);
                    const double r = reachOf(a / run);
                    for (int32_t k = a; k < b; ++k) {
                        EXPECT_GE(Y[k], lo - r) << heel << " run " << run << " vertex " << k;
                        EXPECT_LE(Y[k], hi + r) << heel << " run " << run << " vertex " << k;
                    }
                }
            };
            check(RingSpans::kSpan, [&](int32_t b) { return p.spans.spans[b].reach; });
            check(RingSpans::kPiece, [&](int32_t j) { return p.spans.pieceReach[j]; });
        }
    }
    // The box's side, x = 300 from y = -95 up, fills spans 1 and 2 (vertices
    // 16 to 48) alone; span 0 turns the bilge corner, 73 mm off its chord.
    const Prepared box = Prepare(stabtest::Box(300, 100, 200));
    for (size_t b = 1; b <= 2; ++b) EXPECT_LT(box.spans.spans[b].reach, 0.01) << b;
    EXPECT_GE(box.spans.spans[0].reach, 300 * 75 / std::hypot(300, 75));
}

}  // namespace
