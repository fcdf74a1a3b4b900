// The deck line and the keel-line end profiles ask a Bezier segment for its
// height at every centimetre station, and the concave bottoms search a chord
// angle per section; both run once per station in a full recompute.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "model/curves/MathMethods.h"

static void BM_BezierYFromKnownX(benchmark::State& state) {
    // A deck-like segment; its straight-in-t twin (controls at thirds) gives
    // y = 0.4 x exactly, which checks the answer before timing.
    const double check = MathMethods::rBezierY_FromKnownX(0, 0, 900, 360, 300, 120, 600, 240, 450);
    if (std::fabs(check - 180) > 360.0 / 10000 * 2) std::abort();
    double x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathMethods::rBezierY_FromKnownX(0, 0, 900, 360, 250, 300, 820, 380, x));
        x += 10;
        if (x > 900) x = 0;
    }
}
BENCHMARK(BM_BezierYFromKnownX);

static void BM_ChordAngleSearch(benchmark::State& state) {
    const double c = 400;
    const double area = 0.05 * c * c;
    const double theta = MathMethods::rChordAngle_1Chord2ChordArea(c, area);
    if (std::fabs(MathMethods::rChordArea_1Chord2ChordAngle(c, theta) - area) > 0.0011 * area) std::abort();
    double a = 0.01 * c * c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathMethods::rChordAngle_1Chord2ChordArea(c, a));
        a += 1;
        if (a > 0.14 * c * c) a = 0.01 * c * c;
    }
}
BENCHMARK(BM_ChordAngleSearch);
