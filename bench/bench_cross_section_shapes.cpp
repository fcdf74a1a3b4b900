// The hull polygons, the 3D outlines and the output files ask every section
// for its side and deck at a series of heights and half-breadths, and every
// window that draws a section fills the side and deck arrays. Each call
// rebuilds its shape, and the curved shapes search a Bezier parameter, so the
// cost per call is what a full pass over the stations multiplies.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoIntArray.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/Files.h"
#include "platform/MessageBatch.h"
#include "platform/RecordingServices.h"

namespace {

const char* const kSideNames[] = {"hollow", "straight", "bezier", "sponson"};
const char* const kDeckNames[] = {"ellipse", "arch", "bezier"};

Kayak& FreshDesign(bool longDesign) { return BenchDesign(longDesign); }

// The generic design's section amidships, as the group computes it.
CrossSection Amidships() {
    Kayak& k = FreshDesign(false);
    CrossSection xs(k, k.iLen / 2);
    xs.UpdateProperties();
    return xs;
}

std::vector<CrossSection> AllStations(bool longDesign) {
    Kayak& k = FreshDesign(longDesign);
    std::vector<CrossSection> all;
    for (int32_t station = 0; station <= k.iLen; station += 10) {
        all.emplace_back(k, station);
        all.back().UpdateProperties();
    }
    return all;
}

// Checked before timing: the side passes the middle of its rise at a
// half-breadth between the waterline and the seam, and its y-of-x returns
// there within the searches' tolerances.
void CheckSide(const CrossSection& xs) {
    const double y = xs.rSeamHt / 2;
    const double x = xs.rChosenSideX_Y(y);
    if (!(x >= xs.rWatHalfWth - 0.02 && x <= xs.rSeamHalfWth + 0.02)) std::abort();
    if (std::fabs(xs.rChosenSideY_X(x) - y) > 1.0) std::abort();
}

void CheckDeck(const CrossSection& xs) {
    const double top = xs.rDeckHt > xs.rSeamHt ? xs.rDeckHt : xs.rSeamHt;
    const double y = xs.rChosenDeckY_X(xs.rSeamHalfWth / 2);
    if (!(y >= xs.rSeamHt - 1e-9 && y <= top + 1e-9)) std::abort();
}

}  // namespace

static void BM_SideHalfBreadthOfHeight(benchmark::State& state) {
    const CrossSection xs = Amidships();
    App::Get().Oskra->XG->iSideType = static_cast<int32_t>(state.range(0));
    state.SetLabel(kSideNames[state.range(0)]);
    CheckSide(xs);
    double f = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(xs.rChosenSideX_Y(f * xs.rSeamHt));
        f += 0.0137;
        if (f > 1) f = 0.003;
    }
}
BENCHMARK(BM_SideHalfBreadthOfHeight)->DenseRange(0, 3);

static void BM_SideHeightOfHalfBreadth(benchmark::State& state) {
    const CrossSection xs = Amidships();
    App::Get().Oskra->XG->iSideType = static_cast<int32_t>(state.range(0));
    state.SetLabel(kSideNames[state.range(0)]);
    CheckSide(xs);
    double f = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(xs.rChosenSideY_X(xs.rWatHalfWth + f * (xs.rSeamHalfWth - xs.rWatHalfWth)));
        f += 0.0137;
        if (f > 1) f = 0.003;
    }
}
BENCHMARK(BM_SideHeightOfHalfBreadth)->DenseRange(0, 3);

static void BM_SideArray(benchmark::State& state) {
    const CrossSection xs = Amidships();
    const int32_t type = static_cast<int32_t>(state.range(0));
    state.SetLabel(kSideNames[type]);
    TwoRealArray tra;
    for (auto _ : state) {
        switch (type) {
            case 0: xs.ProvideSideArrayHollow(tra); break;
            case 1: xs.ProvideSideArrayStraight(tra); break;
            case 2: xs.ProvideSideArrayBezier(tra); break;
            default: xs.ProvideSideArraySponson(tra); break;
        }
        benchmark::DoNotOptimize(tra.get2(tra.uBound()));
    }
    if (std::fabs(tra.get2(tra.uBound()) - xs.rSeamHt) > 1e-9) std::abort();
}
BENCHMARK(BM_SideArray)->DenseRange(0, 3);

static void BM_DeckHalfBreadthOfHeight(benchmark::State& state) {
    const CrossSection xs = Amidships();
    App::Get().Oskra->XG->iDeckType = static_cast<int32_t>(state.range(0));
    state.SetLabel(kDeckNames[state.range(0)]);
    CheckDeck(xs);
    const double top = xs.rDeckHt > xs.rSeamHt ? xs.rDeckHt : xs.rSeamHt;
    double f = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(xs.rChosenDeckX_Y(xs.rSeamHt + f * (top - xs.rSeamHt)));
        f += 0.0137;
        if (f > 1) f = 0.003;
    }
}
BENCHMARK(BM_DeckHalfBreadthOfHeight)->DenseRange(0, 2);

static void BM_DeckHeightOfHalfBreadth(benchmark::State& state) {
    const CrossSection xs = Amidships();
    App::Get().Oskra->XG->iDeckType = static_cast<int32_t>(state.range(0));
    state.SetLabel(kDeckNames[state.range(0)]);
    CheckDeck(xs);
    double f = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(xs.rChosenDeckY_X(f * xs.rSeamHalfWth));
        f += 0.0137;
        if (f > 1) f = 0.003;
    }
}
BENCHMARK(BM_DeckHeightOfHalfBreadth)->DenseRange(0, 2);

static void BM_DeckArray(benchmark::State& state) {
    const CrossSection xs = Amidships();
    const int32_t type = static_cast<int32_t>(state.range(0));
    state.SetLabel(kDeckNames[type]);
    TwoRealArray tra;
    for (auto _ : state) {
        switch (type) {
            case 0: xs.ProvideDeckArrayEllipse(tra); break;
            case 1: xs.ProvideDeckArrayArch(tra); break;
            default: xs.ProvideDeckArrayBezier(tra); break;
        }
        benchmark::DoNotOptimize(tra.get1(0));
    }
    if (std::fabs(tra.get1(0) - xs.rSeamHalfWth) > 1e-9) std::abort();
}
BENCHMARK(BM_DeckArray)->DenseRange(0, 2);

// A whole design's outlines as the hull polygons sample them: at every station
// the half-breadth at 30 heights up the side and 10 up the deck. Arguments:
// side type, deck type, 1 for the 9 m design.
static void BM_AllStationsOutline(benchmark::State& state) {
    const bool longDesign = state.range(2) != 0;
    const std::vector<CrossSection> all = AllStations(longDesign);
    App::Get().Oskra->XG->iSideType = static_cast<int32_t>(state.range(0));
    App::Get().Oskra->XG->iDeckType = static_cast<int32_t>(state.range(1));
    state.SetLabel(std::string(longDesign ? "9 m, " : "generic, ") + kSideNames[state.range(0)] + " side, " +
                   kDeckNames[state.range(1)] + " deck");
    CheckSide(all[all.size() / 2]);
    CheckDeck(all[all.size() / 2]);
    for (auto _ : state) {
        platform::MessageBatch batch;
        double sum = 0;
        for (const CrossSection& xs : all) {
            for (int i = 1; i <= 30; ++i) sum += xs.rChosenSideX_Y(xs.rSeamHt * i / 31.0);
            const double top = xs.rDeckHt > xs.rSeamHt ? xs.rDeckHt : xs.rSeamHt;
            for (int i = 1; i <= 10; ++i) sum += xs.rChosenDeckX_Y(xs.rSeamHt + (top - xs.rSeamHt) * i / 11.0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["stations"] = static_cast<double>(all.size());
}
BENCHMARK(BM_AllStationsOutline)
    ->Args({2, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 2, 0})
    ->Args({3, 0, 0})
    ->Args({2, 0, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMillisecond);
