// The wetted-surface window's numbers, without the section update (which has
// its own benchmark): the two totals and the per-station series, on the generic
// design and on the 9 m canoe. Each checks its answer before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cstdio>
#include <cstdlib>

#include "analysis/WettedSurface.h"
#include "model/design/Kayak.h"

namespace {

const char* Name(bool longDesign) { return longDesign ? "canoe_9m" : "generic"; }

// The design with every section computed.
Kayak& Current(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    if (longDesign) {
        k.SV->CalcHighestDeck();
        k.CA->DisplacementFromMaxArea();
    }
    k.UM->dimXG_Up2D = false;
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    return k;
}

void BM_WettedSurfaceTotals(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Current(longDesign);
    const double t = k.XG->rTotalWettedSurface();
    const double h = k.XG->rTotalWettedHemicircle();
    // No hull wets less than its half-circle hull.
    Require(h > 0 && t >= h, "T >= H > 0");
    if (!longDesign) Require(WettedSurface::Totals(t, h, 1).percent == "113.4%", "generic ratio 113.4%");
    for (auto _ : state) {
        benchmark::DoNotOptimize(k.XG->rTotalWettedSurface());
        benchmark::DoNotOptimize(k.XG->rTotalWettedHemicircle());
    }
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_WettedSurfaceTotals)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WettedSurfaceSeries(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Current(longDesign);
    const WettedSurface::Series s = WettedSurface::ComputeSeries(k);
    Require(s.maxDifference > 0, "a girth above its half circle");
    // Each section wets at least the half circle of its own area.
    for (int32_t j = s.range.first; j <= s.range.last; ++j) {
        const CrossSection& xs = k.XG->axXS[static_cast<size_t>(j)];
        Require(s.girth[static_cast<size_t>(j)] >= WettedSurface::rHemisphereCircumference(xs.rArea) * (1 - 1e-6),
                "girth >= half circle");
    }
    for (auto _ : state) benchmark::DoNotOptimize(WettedSurface::ComputeSeries(k).maxDifference);
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_WettedSurfaceSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
