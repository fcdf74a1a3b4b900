// The three views of the slice window on a canvas of a view's size (1010 × 180):
// deck, hull (water on) and side, on the generic design and on the 9 m canoe, at
// the opening slab thicknesses (10, 20, 20 mm) and at 1 mm. SliceView draws on
// the recording canvas the tests read; SliceViewImage on the image the window
// itself paints into and copies to the screen, the picture a person waits for.
// Each checks its answer before it times: as many planes as the levels from the
// design's own heights, line pieces drawn (each mirrored piece twice in the plan
// views) or pixels set, and an extra section left at a real millimetre. The
// designs are timed as opening their file leaves them: the canoe's highest deck
// is brought up to date from its own deck points, as the reader does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "BenchQtApp.h"
#include "app/Palette.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"
#include "platform/qt/QtGraphics.h"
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
    um.UpdateIfNecessary(DesignResult::deck);
}

// One view's redraw on a canvas of a view's size, its answer checked first.
// `checkDrawn` tells from the canvas after the first redraw whether the lines
// of the view's colour reached it.
template <class CheckDrawn>
void Slices(benchmark::State& state, platform::Graphics& g, CheckDrawn checkDrawn) {
    const bool longDesign = state.range(0) != 0;
    const auto which = static_cast<Which>(state.range(1));
    const auto slab = static_cast<int32_t>(state.range(2));
    Kayak& k = BenchDesign(longDesign);
    AsOpened(k);
    Require(k.SV->iHighestDeck == kHighestDeck[longDesign] && k.SV->iSeamHtLow == kLowestSeam[longDesign],
            "deck heights as opened");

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
    auto* rec = dynamic_cast<platform::RecordingGraphics*>(&g);
    // The recording canvas would otherwise keep every redraw's calls.
    auto redraw = [&] {
        if (rec) rec->Clear();
        return draw();
    };
    k.XG->iPointXS = XsecGroup::kNoExtraSection;
    const SliceDraw::Result r = redraw();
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
    checkDrawn(pieces, s.mono);
    Require(k.XG->iPointXS != XsecGroup::kNoExtraSection, "extra section");

    for (auto _ : state) benchmark::DoNotOptimize(redraw());
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["resolves"] = r.resolves;
    state.counters["levels"] = r.levels;
}

void SliceView(benchmark::State& state) {
    platform::RecordingGraphics g(1010, 180);
    Slices(state, g, [&](size_t pieces, platform::Color) { Require(g.Count("DrawLine") >= pieces, "lines drawn"); });
    state.counters["lines"] = static_cast<double>(g.Count("DrawLine"));
}

// The window's canvas: an image of 32-bit pixels of the view's size, painted
// through Qt, which wants its application object; the canvas is told of the
// drawing, as the window's is, to schedule its repaint.
void SliceViewImage(benchmark::State& state) {
    EnsureQtApplication();
    QImage image(1010, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::qt::QtGraphics g(image);
    int64_t changes = 0;
    g.SetChangedHandler([&changes] { ++changes; });
    Slices(state, g, [&](size_t, platform::Color mono) {
        Require(changes > 0, "canvas told of the drawing");
        g.End();
        const QRgb colour = qRgb(mono.red, mono.green, mono.blue);
        int64_t coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) coloured += image.pixel(x, y) == colour;
        Require(coloured > 1000, "pixels of the view's colour");
    });
}

}  // namespace

// The opening slab thicknesses first, then 1 mm.
void SliceArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"canoe", "view", "slab"});
    for (int64_t fine : {0, 1})
        for (int64_t canoe : {0, 1})
            for (int64_t view : {kDeck, kHull, kSide}) b->Args({canoe, view, fine ? 1 : view == kDeck ? 10 : 20});
}

BENCHMARK(SliceView)->Apply(SliceArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(SliceViewImage)->Apply(SliceArgs)->Unit(benchmark::kMillisecond);
