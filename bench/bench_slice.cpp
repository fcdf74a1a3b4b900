// The three views of the slice window on a recording canvas of a view's size
// (1010 × 180): deck, hull (water on) and side, on the generic design and on the
// 9 m canoe, at the opening slab thicknesses (10, 20, 20 mm) and at 1 mm. Each
// checks its answer before it times: as many planes as the levels from the
// design's own heights, line pieces drawn (each mirrored piece twice in the plan
// views), and an extra section left at a real millimetre.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "app/Palette.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "visual/SliceDraw.h"

namespace {

enum Which { kDeck = 0, kHull = 1, kSide = 2 };

void SliceView(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    const auto which = static_cast<Which>(state.range(1));
    const auto slab = static_cast<int32_t>(state.range(2));
    Kayak& k = BenchDesign(longDesign);
    k.XG->UpdateAllXS();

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
        case kDeck: expectedLevels = SliceDraw::DeckLevels(k.SV->iSeamHtLow, k.SV->iHighestDeck, slab).size(); break;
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
