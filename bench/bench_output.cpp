// The output window's work after a position commit (count, the location strip
// with 499 marks, the preview of one section) and one skin line 35 mm thick,
// on the generic design and the 9 m canoe, drawn on recording canvases of the
// window's sizes. Each checks its answer before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/UpToDateManager.h"
#include "drawing/cnIsotropic.h"
#include "export/OutputChoice.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/RecordingGraphics.h"

namespace {

namespace oc = OutputChoice;

struct Canvases {
    platform::RecordingGraphics stripG{590, 101};
    cnIsotropic strip{stripG};
    platform::RecordingGraphics previewG{222, 205};
    cnIsotropic preview{previewG};
    oc::StripColours colours{{223, 180, 0}, oc::kBandColour, {223, 255, 223}, {0, 0, 0},
                             {0, 0, 255},   {0, 0, 254},     {1, 1, 1},       {255, 25, 255}};

    explicit Canvases(const Kayak& k) {
        oc::ApplyExtents(strip, oc::PlanExtents(k.BV->iLen, k.BV->iMaxSeamWth));
        oc::ApplyExtents(preview, oc::PreviewExtents(k.BV->iMaxSeamWth, k.SV->iDft, k.SV->iHighestDeck));
    }
};

Kayak& Ready(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    k.UM->allXS_Up2D = false;
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    return k;
}

int32_t CommitChain(Kayak& k, Canvases& c) {
    c.stripG.Clear();
    c.previewG.Clear();
    const int32_t n = oc::HowManyXS(0, 499, 1, k.iLen);
    const std::vector<int32_t> positions = oc::DrawLocation(c.strip, k, {0, 499, 1}, c.colours);
    const int32_t station = oc::SnapStation(2420, positions, 1);
    oc::DrawPreview(c.preview, *k.XG, station / 10);
    return n + static_cast<int32_t>(positions.size());
}

void BM_OutputPositionCommit(benchmark::State& state) {
    Kayak& k = Ready(state.range(0) != 0);
    Canvases c(k);
    Require(CommitChain(k, c) == 2 * 499, "499 sections counted and laid out");
    size_t marks = 0;
    for (const auto& call : c.stripG.CallsOf("DrawLine")) marks += call.colour == c.colours.location;
    Require(marks == 499, "499 marks drawn");
    Require(c.previewG.Count("DrawLine") > 20, "the section outline drawn");
    for (auto _ : state) benchmark::DoNotOptimize(CommitChain(k, c));
    state.SetLabel(state.range(0) ? "canoe_9m" : "generic");
}
BENCHMARK(BM_OutputPositionCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OutputSkin35(benchmark::State& state) {
    Kayak& k = Ready(state.range(0) != 0);
    Canvases c(k);
    const CrossSection& xs = k.XG->axXS[static_cast<size_t>(k.iLen / 20)];
    const oc::Outline outline = oc::SectionOutline(xs);
    const oc::Skin first = oc::SkinLine(outline, 35);
    // The first skin point lies 35 mm above the keel (or at the seam), on the centre line.
    Require(first.hull.size() > 5 && first.deck.size() > 5, "both passes sampled");
    Require(first.hull[0].x == 0 && first.hull[0].y == std::min(-xs.rDraft + 35, xs.rSeamHt), "first hull row");
    Require(first.deck[0].x == 0 && first.deck[0].y == std::max(xs.rDeckHt - 35, xs.rSeamHt), "first deck row");
    Require(first.hull[1].y > -xs.rDraft && first.hull[1].y < xs.rSeamHt, "second hull row inside");
    for (auto _ : state) {
        c.previewG.Clear();
        oc::DrawPreview(c.preview, *k.XG, k.iLen / 20);
        oc::DrawSkin(c.preview, oc::SkinLine(outline, 35), {255, 128, 128});
        benchmark::DoNotOptimize(c.previewG.Calls().data());
    }
    state.SetLabel(state.range(0) ? "canoe_9m" : "generic");
}
BENCHMARK(BM_OutputSkin35)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
