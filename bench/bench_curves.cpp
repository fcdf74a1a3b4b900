// The curve evaluators run for every 10 mm station each time the sections are
// recomputed, and for every drawn or exported point; CalcDispPrisCOB whenever the
// centre of buoyancy is asked for. Each benchmark checks its design's answer
// before it times anything.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

namespace {

enum class Design { Generic, Canoe9m };

// A 9 m canoe-like hull: long straight-sided middle, high ends, shallow rocker.
void makeCanoe(Kayak& k) {
    k.iLen = 9000;
    k.iEnter = 300;
    k.iLeave = 8700;
    CurveArea& ca = *k.CA;
    ca.iLocMaxArea = 4500;
    ca.iMaxArea = 120000;
    ca.iAb = 60;
    ca.iAmb = 160;
    ca.iAms = 150;
    ca.iAs = 60;
    Birdview& bv = *k.BV;
    bv.iMaxWL_Wth = 820;
    bv.iMaxSeamWth = 900;
    bv.iLocMaxWL_Wth = 4500;
    bv.iLocMaxSeamWth = 4500;
    bv.iWmb = bv.iWms = 180;
    bv.iPmb = bv.iPms = 200;
    Sideview& sv = *k.SV;
    sv.iSeamHtBow = 600;
    sv.iSeamHtStern = 550;
    sv.iSeamHtLow = 330;
    sv.iLocSeamHtLow = 4500;
    sv.iLocLowRk = 4600;
    sv.iDft = 180;
    TwoIntArray deck;
    for (auto [x, y] : {std::pair{100, 640}, {1500, 420}, {4500, 380}, {7500, 420}, {8900, 590}}) deck.append(x, y);
    sv.aiDeckLocHt = deck;
    k.RedundantUpdate();
    ca.DisplacementFromMaxArea();
}

// One application state for the whole run, rebuilt for each design.
Kayak& design(Design which) {
    static platform::RecordingServices services;
    static const bool folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / "strakeon_bench";
        std::filesystem::create_directories(dir);
        platform::Files::SetApplicationFolder(dir);
        platform::Files::SetPreferencesFolder(dir);
        return true;
    }();
    (void)folder;
    App::Get().Open();
    Kayak& k = *App::Get().Oskra;
    if (which == Design::Canoe9m) makeCanoe(k);
    return k;
}

bool near(double a, double b, double tol) { return std::abs(a - b) <= tol; }

// Checks the design's answer, then cycles through the stations 0 .. iLen.
template <class Eval>
void stations(benchmark::State& state, Design which, double checkAt, double expected, double tol, Eval eval) {
    Kayak& k = design(which);
    const double got = eval(k, static_cast<int32_t>(checkAt));
    if (!near(got, expected, tol)) {
        state.SkipWithError(("wrong answer: " + std::to_string(got)).c_str());
        return;
    }
    int32_t a = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eval(k, a));
        a += 7;
        if (a > k.iLen) a -= k.iLen;
    }
    state.SetItemsProcessed(state.iterations());
}

// Check values: the generic ones are the published figures; the canoe's are
// its exact points (maximum, lowest seam point, deepest point) and hand values.
void BM_AreaAtPoint(benchmark::State& s, Design d) {
    stations(s, d, d == Design::Generic ? 1000 : 4500, d == Design::Generic ? 10116.0 : 120000.0, 0.5,
             [](Kayak& k, int32_t a) { return k.CA->rAreaAtPoint(a); });
}
void BM_SeamHalfWidth(benchmark::State& s, Design d) {
    stations(s, d, d == Design::Generic ? 1000 : 4500, d == Design::Generic ? 208.9 : 450.0, 0.05,
             [](Kayak& k, int32_t a) { return k.BV->rSeamWidthHalfAtPoint(a); });
}
void BM_WaterlineHalfWidth(benchmark::State& s, Design d) {
    stations(s, d, d == Design::Generic ? 1000 : 4500, d == Design::Generic ? 134.8 : 410.0, 0.05,
             [](Kayak& k, int32_t a) { return k.BV->rWatWthHalfAtPoint(a); });
}
void BM_SeamHeight(benchmark::State& s, Design d) {
    stations(s, d, d == Design::Generic ? 2900 : 4500, d == Design::Generic ? 150.0 : 330.0, 0.0,
             [](Kayak& k, int32_t a) { return k.SV->rSeamHeightAtPoint(a); });
}
void BM_KeelDepth(benchmark::State& s, Design d) {
    stations(s, d, d == Design::Generic ? 2700 : 4600, d == Design::Generic ? 140.0 : 180.0, 0.0,
             [](Kayak& k, int32_t a) { return k.SV->rDraftAtPoint(a); });
}
void BM_DeckHeightStraight(benchmark::State& s, Design d) {
    // Generic: on the segment (1800, 220) to (2350, 260); canoe: at its point (4500, 380).
    stations(s, d, d == Design::Generic ? 2075 : 4500, d == Design::Generic ? 240.0 : 380.0, 1e-9,
             [](Kayak& k, int32_t a) { return k.SV->rDeckHeightAtPoint(a); });
}
void BM_DeckHeightSoft(benchmark::State& s, Design d) {
    // Softness 5 passes through the midpoints of the chain's legs exactly.
    stations(s, d, d == Design::Generic ? 2075 : 3000, d == Design::Generic ? 240.0 : 400.0, 1e-9,
             [](Kayak& k, int32_t a) {
                 k.SV->iDeckSoft = 5;
                 return k.SV->rDeckHeightAtPoint(a);
             });
}

void BM_CalcDispPrisCOB(benchmark::State& state, Design which) {
    Kayak& k = design(which);
    k.CA->CalcDispPrisCOB();
    // Generic: the published 2877 mm; canoe: symmetric exponents about 4500 give a
    // centre a little aft of it (the stern exponent is the fuller one).
    const bool ok = which == Design::Generic ? k.CA->iCenterBuoy == 2877
                                             : k.CA->iCenterBuoy > 4400 && k.CA->iCenterBuoy < 4600;
    if (!ok) {
        state.SkipWithError(("wrong centre of buoyancy: " + std::to_string(k.CA->iCenterBuoy)).c_str());
        return;
    }
    for (auto _ : state) {
        k.CA->CalcDispPrisCOB();
        benchmark::DoNotOptimize(k.CA->iCenterBuoy);
    }
}

void BM_DisplacementFromMaxArea(benchmark::State& state, Design which) {
    Kayak& k = design(which);
    k.CA->DisplacementFromMaxArea();
    // Generic: the published figure; canoe: the superellipse closed form
    // A L G(1+50/eL) G(1+50/eV) / G(1+50/eL+50/eV) per quadrant, to 3e-4.
    auto fraction = [](double eL, double eV) {
        return std::tgamma(1 + 50 / eL) * std::tgamma(1 + 50 / eV) / std::tgamma(1 + 50 / eL + 50 / eV);
    };
    const CurveArea& ca = *k.CA;
    const double exact = ca.iMaxArea *
                         ((ca.iLocMaxArea - ca.iEnter) * fraction(ca.iAmb, ca.iAb) +
                          (ca.iLeave - ca.iLocMaxArea) * fraction(ca.iAms, ca.iAs)) / 1000.0;
    const bool ok = which == Design::Generic ? near(ca.rDisplacement, 130080.0, 0.5)
                                             : near(ca.rDisplacement / exact, 1.0, 3e-4);
    if (!ok) {
        state.SkipWithError(("wrong displacement: " + std::to_string(ca.rDisplacement)).c_str());
        return;
    }
    for (auto _ : state) {
        k.CA->DisplacementFromMaxArea();
        benchmark::DoNotOptimize(k.CA->rDisplacement);
    }
}

#define CURVE_BENCH(fn)                                          \
    BENCHMARK_CAPTURE(fn, generic, Design::Generic);             \
    BENCHMARK_CAPTURE(fn, canoe_9m, Design::Canoe9m)

CURVE_BENCH(BM_AreaAtPoint);
CURVE_BENCH(BM_SeamHalfWidth);
CURVE_BENCH(BM_WaterlineHalfWidth);
CURVE_BENCH(BM_SeamHeight);
CURVE_BENCH(BM_KeelDepth);
CURVE_BENCH(BM_DeckHeightStraight);
CURVE_BENCH(BM_DeckHeightSoft);
CURVE_BENCH(BM_CalcDispPrisCOB);
CURVE_BENCH(BM_DisplacementFromMaxArea);

}  // namespace
