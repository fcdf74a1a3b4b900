// The section update runs once per centimetre of hull whenever a curve or a
// limit changes, and the hull polygons, 3D outlines and exports evaluate the
// underwater outline at many heights and half-breadths per section. Each
// benchmark checks its answer before it times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "app/App.h"
#include "model/design/UpToDateManager.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/group/XsecGroup.h"
#include "platform/MessageBatch.h"

namespace {

constexpr double kHalfPi = 1.570796326794897;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "benchmark answer wrong: %s\n", what);
    std::abort();
}

// A 200 by 100 quadrant with tight limits, its area put into the band of the
// requested type: midway between two reference areas for the odd types, on
// the reference area for the even ones.
CrossSection SectionOfType(int32_t type) {
    CrossSection xs(1230);
    xs.rWatHalfWth = 200;
    xs.rDraft = 100;
    xs.rMinHalfKeel = 0;
    xs.rMaxKeelAng = 1.2;
    xs.rMaxWatAng = 1.3;
    xs.rArea = 2 * 10000;
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    const double t[] = {0,
                        MathMethods::rAreaBetweenChordSquare(100),
                        10000 - MathMethods::rChordArea_1Width2Depth(200, 100),
                        10000,
                        xs.rQuadDiaArcArea,
                        xs.rQuadIsoArcArea,
                        xs.rQuadArea,
                        xs.rQuadArea * 1.2};
    const double beyond = type % 2 == 0 ? t[type / 2] : (t[type / 2] + t[type / 2 + 1]) / 2;
    xs.rArea = 2 * beyond;
    xs.rMaxKeelAng = 1.2;
    xs.rMaxWatAng = 1.3;
    return xs;
}

// Everything of the update after the curves are read: intersection,
// quadrant, classification and the bottom builder.
void BM_BottomOfType(benchmark::State& state) {
    const int32_t type = static_cast<int32_t>(state.range(0));
    const CrossSection start = SectionOfType(type);
    {
        CrossSection xs = start;
        xs.GetIntersectionPoint();
        xs.UnderwaterQuadAssignBasicProperties();
        xs.DetermineBottomType();
        xs.BuildBottom();
        Require(xs.iTypeBottom == type && !xs.fBuildFailed && xs.rWetSurOneSec > 0, "bottom type");
    }
    for (auto _ : state) {
        CrossSection xs = start;
        xs.GetIntersectionPoint();
        xs.UnderwaterQuadAssignBasicProperties();
        xs.DetermineBottomType();
        xs.BuildBottom();
        benchmark::DoNotOptimize(xs.rWetSurOneSec);
    }
}
BENCHMARK(BM_BottomOfType)->DenseRange(1, 13);

// One whole update at the generic design's middle station, curves included.
void BM_UpdateProperties(benchmark::State& state) {
    App::Get().Open();
    CrossSection xs(*App::Get().Oskra, App::Get().Oskra->iLen / 2);
    xs.UpdateProperties();
    Require(xs.iTypeBottom > 0 && xs.rWetSurOneSec > 0, "generic middle station");
    for (auto _ : state) {
        xs.UpdateProperties();
        benchmark::DoNotOptimize(xs.rWetSurOneSec);
    }
}
BENCHMARK(BM_UpdateProperties);

// All stations of the generic design.
void BM_UpdateAllXS(benchmark::State& state) {
    App::Get().Open();
    Kayak& k = *App::Get().Oskra;
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    Require(k.XG->axXS[k.XG->iLenCM / 2].rWetSurOneSec > 0, "all sections");
    for (auto _ : state) {
        k.UM->allXS_Up2D = false;
        k.XG->UpdateAllXS();
        benchmark::DoNotOptimize(k.XG->axXS.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(k.XG->axXS.size()));
}
BENCHMARK(BM_UpdateAllXS)->Unit(benchmark::kMillisecond);

// 100 half-breadths across the waterline half-width, for the fillet (1), the
// diagonal (6), a convex arc (9) and the corner (12).
void BM_HullY_X(benchmark::State& state) {
    App::Get().Open();
    CrossSection xs = SectionOfType(static_cast<int32_t>(state.range(0)));
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    xs.DetermineBottomType();
    xs.BuildBottom();
    Require(std::fabs(xs.rHullY_X(200) - 0) < 1e-12 && xs.rHullY_X(0) == -100, "outline ends");
    for (auto _ : state) {
        double sum = 0;
        for (int32_t i = 0; i < 100; ++i) sum += xs.rHullY_X(2.0 * i + 0.5);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HullY_X)->Arg(1)->Arg(6)->Arg(9)->Arg(12);

void BM_HullX_Y(benchmark::State& state) {
    App::Get().Open();
    CrossSection xs = SectionOfType(static_cast<int32_t>(state.range(0)));
    xs.GetIntersectionPoint();
    xs.UnderwaterQuadAssignBasicProperties();
    xs.DetermineBottomType();
    xs.BuildBottom();
    Require(xs.rHullX_Y(0) == 200 && xs.rHullX_Y(-100) == 0, "outline ends");
    for (auto _ : state) {
        double sum = 0;
        for (int32_t i = 0; i < 100; ++i) sum += xs.rHullX_Y(-1.0 * i - 0.5);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HullX_Y)->Arg(1)->Arg(6)->Arg(9)->Arg(12);

}  // namespace
