// The stability sweep: every slice heeled, cut and summed at each degree from
// 1 to 90 with the waterline corrected once per degree, on the generic design
// and on a 9 m canoe; and the upright waterline for a test weight with its
// centre of buoyancy. Each checks its answer before it times: at 90 degrees the
// centre of gravity lies at -d, and every row is finite.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/StabilitySweep.h"
#include "analysis/UprightWaterline.h"
#include "app/UpToDateManager.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"
#include "platform/NumberText.h"

namespace {

const char* Name(bool longDesign) { return longDesign ? "canoe_9m" : "generic"; }

// The design with its polygons, total volume and waterline table, as the
// stability window has them once it has opened.
Kayak& Prepared(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    if (longDesign) {
        k.SV->CalcHighestDeck();
        k.CA->DisplacementFromMaxArea();
    }
    k.UM->allXS_Up2D = false;
    k.UM->totalVolumeUp2D = false;
    k.XG->UpdateAllXS();
    PolyKayak& p = *k.PolyOskra;
    p.CalcPolyNum();
    p.CreateThePolys();
    p.PopulateThePolys();
    p.CalcTotalVolume();
    p.CalcDisplacementAtWaterlines();
    return k;
}

SweepInputs Inputs(const Kayak& k, double allWaterline, int32_t testWt) {
    SweepInputs in;
    in.polys = k.PolyOskra.get();
    in.draft = k.SV->iDft;
    in.highestDeck = k.SV->iHighestDeck;
    in.allWaterline = allWaterline;
    in.testWt = testWt;
    in.d = 250.0 - k.SV->iDft;
    return in;
}

void Check(const StabilitySweep& s, double d) {
    const FourSingleArray& t = s.akCentXCentY_WL_GZ;
    for (int32_t r = 0; r <= 90; ++r)
        for (int32_t c = 1; c <= 4; ++c) Require(std::isfinite(t.get(c, r)), "finite rows");
    // xCG = GZ + xCB; single precision of values of some hundred millimetres.
    Require(std::fabs(t.get4(90) + t.get1(90) + d) < 1e-3 * (1 + std::fabs(d)), "row 90: xCG = -d");
}

void BM_StabilitySweep(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Prepared(longDesign);
    const int32_t testWt = platform::RoundToInt32(k.CA->rDisplacement * 0.001);
    const auto up = UprightWaterline::GetFlatWaterlineForWeight(k.PolyOskra->VolWaterlineCM3, testWt, k.CA->rDisplacement);
    Require(up.found, "upright waterline");
    const SweepInputs in = Inputs(k, up.allWaterline, testWt);
    {
        StabilitySweep s;
        Require(s.Sweep(in).completed, "sweep completes");
        Check(s, in.d);
    }
    for (auto _ : state) {
        StabilitySweep s;  // remembers nothing: every degree computed
        benchmark::DoNotOptimize(s.Sweep(in).completed);
    }
    state.SetLabel(Name(longDesign));
    state.SetItemsProcessed(state.iterations() * 90 * static_cast<int64_t>(k.PolyOskra->PolyNum));
}
BENCHMARK(BM_StabilitySweep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StabilityUprightWaterline(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Prepared(longDesign);
    // Heavier than the design: a search of the table, not the shortcut.
    const int32_t testWt = platform::RoundToInt32(k.CA->rDisplacement * 0.001) + 17;
    const PolyKayak& p = *k.PolyOskra;
    const auto f = UprightWaterline::GetFlatWaterlineForWeight(p.VolWaterlineCM3, testWt, k.CA->rDisplacement);
    Require(f.found && f.allWaterline > 0, "a heavier hull floats deeper");
    const double y = UprightWaterline::CentroidY_Flat(p, f.allWaterline);
    Require(y < f.allWaterline && y > -k.SV->iDft, "centre of buoyancy under the waterline");
    for (auto _ : state) {
        const auto w = UprightWaterline::GetFlatWaterlineForWeight(p.VolWaterlineCM3, testWt, k.CA->rDisplacement);
        benchmark::DoNotOptimize(UprightWaterline::CentroidY_Flat(p, w.allWaterline));
    }
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_StabilityUprightWaterline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
