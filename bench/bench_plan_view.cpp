// The plan view's work after an edit: a shape edit redraws the plan and the
// section at the location with its readouts; a length commit rebuilds every
// section and redraws. Both target 5 ms. Each checks the drawing it times
// (its call count, repeatable and not empty) before it times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "BenchDesign.h"
#include "drawing/LocationPanel.h"
#include "drawing/PlanView.h"
#include "drawing/cnIsotropic.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"

namespace {

const PlanView::Colours kColours{platform::Color::RGB(0, 0, 0), platform::Color::RGB(255, 0, 255),
                                 platform::Color::RGB(0, 0, 255), platform::Color::RGB(255, 255, 0)};
const platform::Color kLocation = platform::Color::RGB(223, 180, 0);

// The graphics are declared before the canvases built on them, because members are initialised in
// declaration order.
struct Canvases {
    platform::RecordingGraphics planGraphics{1016, 229};
    platform::RecordingGraphics sectionGraphics{340, 250};
    cnIsotropic plan{planGraphics};
    cnIsotropic section{sectionGraphics};
    size_t Calls() const { return planGraphics.Calls().size() + sectionGraphics.Calls().size(); }
    void Clear() {
        planGraphics.Clear();
        sectionGraphics.Clear();
    }
};

// What the window does after a shape edit, without the widgets.
void ShapeEditWork(Kayak& k, Canvases& c) {
    // Without this the recordings would grow with every pass, and the call count could not be
    // compared between passes.
    c.Clear();
    k.UM->ItemChanged(DesignItem::iPb);
    PlanView::DrawPlanBase(*k.BV, c.plan, kColours);
    // Only the section at the location is recomputed, not the whole group. Its angle and girth are
    // overwritten with -1 first, so a figure from the previous pass cannot pass for a fresh one.
    CrossSection& shown = k.XG->axXS[static_cast<size_t>(LocationPanel::LocationStation(k))];
    shown.rActualWatAng = -1;
    shown.rWetSurOneSec = -1;
    shown.UpdateProperties();
    c.section.WhiteBackground();
    c.section.DrawWaterRect(k.PAL->colorWater);
    LocationPanel::DrawLocationCrossSection(k, c.section, kLocation);
    k.LocationValues();
}

// The new length is set before the section group is resized, and the resizing comes before the
// sections are computed and drawn. The plan extent and the section canvas are set again as well,
// which a shape edit leaves alone.
void LengthCommitWork(Kayak& k, Canvases& c, int32_t length) {
    c.Clear();
    k.iLen = length;
    k.RedundantUpdate();
    k.LocationConsistant();
    k.UM->allXS_Up2D = false;
    k.XG->myRedim();
    k.XG->UpdateAllXS();
    k.UM->ItemChanged(DesignItem::iLen);
    PlanView::SetPlanExtent(*k.BV, c.plan);
    PlanView::DrawPlanBase(*k.BV, c.plan, kColours);
    LocationPanel::DimensionSectionCanvas(k, c.section, 1);
    LocationPanel::DrawLocationCrossSection(k, c.section, kLocation);
    k.LocationValues();
}

Kayak& Prepared(bool canoe, Canvases& c) {
    Kayak& k = BenchDesign(canoe);
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    // Integer division puts the location on a multiple of 10 at or just below the middle: a length
    // of 5250 gives 262 * 10 = 2620.
    k.iLocation = (k.iLen / 20) * 10;
    PlanView::SetPlanExtent(*k.BV, c.plan);
    LocationPanel::DimensionSectionCanvas(k, c.section, 1);
    return k;
}

void BM_PlanShapeEdit(benchmark::State& state) {
    Canvases c;
    Kayak& k = Prepared(state.range(0) != 0, c);
    ShapeEditWork(k, c);
    const size_t calls = c.Calls();
    Require(c.planGraphics.Count("DrawLine") > 100 && c.sectionGraphics.Count("DrawLine") > 10, "drawn lines");
    // A second pass on the same design must record as many calls as the first; this compares the
    // number of calls, not their contents.
    ShapeEditWork(k, c);
    Require(c.Calls() == calls, "repeatable drawing");
    Require(!k.LOC->sWetSur.empty() && k.LOC->rWetSur > 0, "wetted girth");
    for (auto _ : state) {
        ShapeEditWork(k, c);
        benchmark::DoNotOptimize(k.LOC->rWetSur);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_PlanShapeEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlanLengthCommit(benchmark::State& state) {
    Canvases c;
    Kayak& k = Prepared(state.range(0) != 0, c);
    const int32_t base = k.iLen;
    LengthCommitWork(k, c, base + 10);
    // One station every 10 units plus the one at zero: a base of 9000 becomes 9010 and needs 902
    // sections.
    Require(k.XG->axXS.size() == static_cast<size_t>((base + 10) / 10 + 1), "stations of the new length");
    Require(c.planGraphics.Count("DrawLine") > 100 && c.sectionGraphics.Count("DrawLine") > 10, "drawn lines");
    // The untimed pass left the design at the longer length, so the loop starts with the base
    // length. Alternating from there makes every iteration a real change of length.
    bool longer = false;
    for (auto _ : state) {
        LengthCommitWork(k, c, longer ? base + 10 : base);
        longer = !longer;
        benchmark::DoNotOptimize(k.XG->axXS.size());
    }
    // Puts the design back to its starting length, whether the loop ended on the longer or the
    // shorter one.
    LengthCommitWork(k, c, base);
}
BENCHMARK(BM_PlanLengthCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
