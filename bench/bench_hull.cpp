// The derived hull results: every section of the design, the hull polygons with
// their total volume, and the table of volumes below the waterlines, on the
// generic design and on a long (9 m) canoe. Each benchmark checks its answer
// against the curve of areas' displacement before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "app/App.h"
#include "model/design/UpToDateManager.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoIntArray.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

namespace {

// A fresh design as the current one, every derived result stale.
Kayak& Design(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    if (longDesign) {
        k.SV->CalcHighestDeck();
        k.CA->DisplacementFromMaxArea();
    }
    k.UM->dimXG_Up2D = false;
    k.UM->allXS_Up2D = false;
    k.UM->totalVolumeUp2D = false;
    return k;
}

const char* Name(bool longDesign) { return longDesign ? "canoe_9m" : "generic"; }

// The polygons hold the hull below the design waterline to within 1 % of the
// curve of areas (their chords lie inside the outline).
void CheckTable(const Kayak& k) {
    const TwoIntArray& t = k.PolyOskra->VolWaterlineCM3;
    Require(t.uBound() > 0, "waterline table filled");
    for (int32_t r = 1; r <= t.uBound(); ++r) {
        if (t.get1(r) != 0) continue;
        const double ratio = t.get2(r) / k.CA->rDisplacement;
        Require(ratio > 0.99 && ratio < 1.0005, "volume below the design waterline");
        return;
    }
    Require(false, "a waterline at the design waterline");
}

void BM_HullAllSections(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    k.XG->UpdateAllXS();
    double sum = 0.0;
    for (const CrossSection& xs : k.XG->axXS) sum += xs.rArea * 0.01;  // 1 cm slices, cm^3
    Require(std::fabs(sum / k.CA->rDisplacement - 1) < 0.0005, "section areas against the displacement");
    for (auto _ : state) {
        k.UM->allXS_Up2D = false;
        k.XG->UpdateAllXS();
        benchmark::DoNotOptimize(k.XG->axXS.data());
    }
    state.SetLabel(Name(longDesign));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(k.XG->axXS.size()));
}
BENCHMARK(BM_HullAllSections)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Temporary polygons built from current sections, summed and removed: what the
// particulars window asks for.
void BM_HullPolygonsTotalVolume(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    k.XG->UpdateAllXS();
    PolyKayak& p = *k.PolyOskra;
    p.CalcPolyNum();
    p.CreateThePolys();
    p.PopulateThePolys();
    p.CalcTotalVolume();
    p.CalcDisplacementAtWaterlines();
    CheckTable(k);
    p.DestroyThePolys();
    for (auto _ : state) {
        k.UM->totalVolumeUp2D = false;
        p.CalcTotalVolume();
        benchmark::DoNotOptimize(p.TotalVolumeCM3);
    }
    Require(p.PolyNum == -1 && p.TotalVolumeCM3 > 0, "temporary polygons removed, volume set");
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_HullPolygonsTotalVolume)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The polygons built from current sections, their total volume and the
// waterline table, as the stability window has them before its sweep: the
// stale total volume builds the polygons once and sums them.
void BM_HullPolygonsVolumeAndTable(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    k.XG->UpdateAllXS();
    PolyKayak& p = *k.PolyOskra;
    const auto job = [&] {
        k.UM->totalVolumeUp2D = false;
        p.CalcPolyNum();
        p.CreateThePolys();
        p.CalcTotalVolume();
        p.CalcDisplacementAtWaterlines();
    };
    job();
    CheckTable(k);
    const TwoIntArray& t = p.VolWaterlineCM3;
    // Just below the highest deck point the table holds nearly all of the hull.
    Require(t.get2(t.uBound()) <= p.TotalVolumeCM3 + 1 && t.get2(t.uBound()) > 0.9 * p.TotalVolumeCM3,
            "total volume against the table's top row");
    for (auto _ : state) {
        job();
        benchmark::DoNotOptimize(p.VolWaterlineCM3.aiTwo.Items().data());
    }
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_HullPolygonsVolumeAndTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HullWaterlineTable(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    PolyKayak& p = *k.PolyOskra;
    p.CalcPolyNum();
    p.CreateThePolys();
    p.PopulateThePolys();
    p.CalcDisplacementAtWaterlines();
    CheckTable(k);
    for (auto _ : state) {
        p.VolWaterlineCM3.myRedim(-1);
        p.CalcDisplacementAtWaterlines();
        benchmark::DoNotOptimize(p.VolWaterlineCM3.aiTwo.Items().data());
    }
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_HullWaterlineTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
