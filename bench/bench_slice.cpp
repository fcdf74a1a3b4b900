// The three views of the slice window on a recording canvas of a view's size
// (1010 × 180): deck, hull (water on) and side, on the generic design and on the
// 9 m canoe, at the opening slab thicknesses (10, 20, 20 mm) and at 1 mm. Each
// checks its answer before it times: as many planes as the levels from the
// design's own heights, line pieces drawn (each mirrored piece twice in the plan
// views), and an extra section left at a real millimetre. The designs are timed
// as opening their file leaves them: the canoe's highest deck is brought up to
// date from its own deck points, as the reader does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "app/Palette.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "visual/SliceDraw.h"

namespace {

enum Which { kDeck = 0, kHull = 1, kSide = 2 };

// The highest deck worked out by hand: the larger of the highest deck point and
// 10 mm above either end's seam. Generic: its bow deck point of 390 mm, ends at
// 330 and 180. Canoe: its bow deck point of 640 mm, ends at 600 and 550.
constexpr int32_t kHighestDeck[] = {390, 640};
constexpr int32_t kLowestSeam[] = {150, 330};

// What opening a design file does to the design after reading it.
void AsOpened(Kayak& k) {
    UpToDateManager& um = *k.UM;
    um.dimXG_Up2D = false;
    um.allXS_Up2D = false;
    um.seamWaterOverlapUp2D = false;
    um.highestDeckUp2D = false;
    k.XG->myRedim();
    k.XG->UpdateAllXS();
    k.BV->PreventSeamWaterOverlap();
    um.UpdateIfNecessary("deck");
}

void SliceView(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    const auto which = static_cast<Which>(state.range(1));
    const auto slab = static_cast<int32_t>(state.range(2));
    Kayak& k = BenchDesign(longDesign);
    AsOpened(k);
    Require(k.SV->iHighestDeck == kHighestDeck[longDesign] && k.SV->iSeamHtLow == kLowestSeam[longDesign],
            "deck heights as opened");

    platform::RecordingGraphics g(1010, 180);
    cnIsotropic canvas(g);
    SliceDraw::Fit(canvas, which == kSide ? SliceDraw::ProfileFrame(*k.SV) : SliceDraw::PlanFrame(*k.BV));
    SliceDraw::ViewSettings s;
    s.slab = slab;
    s.mono = k.PAL->colorMonoHull;
    s.water = k.PAL->colorPaleWater;
    s.waterOn = which != kDeck;

    auto draw = [&] {
        switch (which) {
            case kDeck: return SliceDraw::DrawDeckSlabs(canvas, k, s);
            case kHull: return SliceDraw::DrawHullSlabs(canvas, k, s);
            default: return SliceDraw::DrawSagittalSlabs(canvas, k, s);
        }
    };
    k.XG->iPointXS = XsecGroup::kNoExtraSection;
    g.Clear();
    const SliceDraw::Result r = draw();
    size_t expectedLevels = 0;
    switch (which) {
        case kDeck:
            // One level every slab from the lowest seam up to the highest deck:
            // 25 and 32 at 10 mm, 241 and 311 at 1 mm.
            expectedLevels = static_cast<size_t>((kHighestDeck[longDesign] - kLowestSeam[longDesign]) / slab + 1);
            break;
        case kHull:
            expectedLevels = SliceDraw::HullLevels(k.SV->iSeamHtBow, k.SV->iSeamHtStern, k.SV->iDft, slab).size();
            break;
        default: expectedLevels = SliceDraw::SideLevels(k.BV->iMaxSeamWth, slab).size(); break;
    }
    Require(r.levels == static_cast<int32_t>(expectedLevels), "planes");
    Require(r.runs > 0 && r.dropped == 0, "runs");
    const size_t pieces = static_cast<size_t>(r.segments) * (which == kSide ? 1 : 2);
    Require(g.Count("DrawLine") >= pieces, "lines drawn");
    Require(k.XG->iPointXS != XsecGroup::kNoExtraSection, "extra section");

    for (auto _ : state) {
        g.Clear();
        benchmark::DoNotOptimize(draw());
    }
    state.counters["lines"] = static_cast<double>(g.Count("DrawLine"));
    state.counters["resolves"] = r.resolves;
    state.counters["levels"] = r.levels;
}

}  // namespace

BENCHMARK(SliceView)
    ->ArgNames({"canoe", "view", "slab"})
    ->Args({0, kDeck, 10})
    ->Args({0, kHull, 20})
    ->Args({0, kSide, 20})
    ->Args({1, kDeck, 10})
    ->Args({1, kHull, 20})
    ->Args({1, kSide, 20})
    ->Args({0, kDeck, 1})
    ->Args({0, kHull, 1})
    ->Args({0, kSide, 1})
    ->Args({1, kDeck, 1})
    ->Args({1, kHull, 1})
    ->Args({1, kSide, 1})
    ->Unit(benchmark::kMillisecond);
