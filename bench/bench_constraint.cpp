// The constraints window's work: the preview after a limit edit (intersection
// point, zones and the section on a 742 x 516 canvas) and Apply (every section
// recomputed, then the preview), on the generic design and the 9 m canoe. Each
// checks the drawn polygons and the recomputed sections before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cstdio>
#include <cstdlib>

#include "app/UpToDateManager.h"
#include "drawing/ConstraintPreview.h"
#include "drawing/cnIsotropic.h"
#include "model/group/XsecGroup.h"
#include "platform/RecordingGraphics.h"

namespace {

struct Preview {
    platform::RecordingGraphics graphics{742, 516};
    cnIsotropic canvas{graphics};
    int32_t station = 0;

    explicit Preview(const Kayak& k) : station(k.iLocation / 10) {
        const ConstraintPreview::Extents e = ConstraintPreview::PreviewExtents(
            k.BV->iMaxSeamWth, k.SV->iSeamHtBow, k.SV->iSeamHtStern, k.SV->iDft);
        canvas.xMin = e.xMin;
        canvas.xMax = e.xMax;
        canvas.yMin = e.yMin;
        canvas.yMax = e.yMax;
        canvas.InitialDimension();
    }

    void Draw(const XsecGroup& g) {
        graphics.Clear();
        const CrossSection& s = g.axXS[static_cast<size_t>(station)];
        const ConstraintPreview::Point ip =
            ConstraintPreview::GetIntersectionPoint(s, 70, 80, 70 * ConstraintPreview::kDegToRad,
                                                    80 * ConstraintPreview::kDegToRad);
        const auto steps = ConstraintPreview::UnavailableSteps(s, ip, false, 0);
        const platform::Color c = platform::Color::RGB(100, 100, 100);
        ConstraintPreview::DrawLocationXS(canvas, g, station, steps, {{c, c, c, c, c}, c, c, c});
    }
};

Kayak& Constrained(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    k.XG->rMaxKeelAng = 80 * ConstraintPreview::kDegToRad;
    k.XG->rMaxWatAng = 70 * ConstraintPreview::kDegToRad;
    k.iLocation = k.CA->iLocMaxArea;
    k.UM->dimXG_Up2D = false;
    k.UM->allXS_Up2D = false;
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    return k;
}

void BM_ConstraintPreviewAfterEdit(benchmark::State& state) {
    Kayak& k = Constrained(state.range(0) != 0);
    Preview p(k);
    p.Draw(*k.XG);
    // Six zone polygons, and the hull, side and deck each with their mirror.
    Require(p.graphics.Count("FillPolygon") == 6, "six zones filled");
    Require(p.graphics.Count("DrawLine") > 50, "the section outline drawn");
    for (auto _ : state) {
        p.Draw(*k.XG);
        benchmark::DoNotOptimize(p.graphics.Calls().data());
    }
    state.SetLabel(state.range(0) ? "canoe_9m" : "generic");
}
BENCHMARK(BM_ConstraintPreviewAfterEdit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ConstraintApply(benchmark::State& state) {
    Kayak& k = Constrained(state.range(0) != 0);
    Preview p(k);
    const CrossSection& mid = k.XG->axXS[static_cast<size_t>(p.station)];
    Require(mid.rArea > 0.0 && mid.rWetSurOneSec > 0.0, "the previewed section computed");
    for (auto _ : state) {
        k.UM->ItemChanged(DesignItem::rMaxKeelAng);
        k.UM->UpdateIfNecessary(DesignResult::allXS);
        p.Draw(*k.XG);
        benchmark::DoNotOptimize(p.graphics.Calls().data());
    }
    Require(k.UM->allXS_Up2D, "every section recomputed");
    state.SetLabel(state.range(0) ? "canoe_9m" : "generic");
}
BENCHMARK(BM_ConstraintApply)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
