// Number text sits in every readout and file writer; keep its cost visible.
#include <benchmark/benchmark.h>

#include "platform/NumberText.h"

static void BM_FormatGrouped(benchmark::State& state) {
    double v = 1234567.891;
    for (auto _ : state) {
        auto s = platform::Format(v, "###,##0.00");
        benchmark::DoNotOptimize(s);
        v += 0.37;
    }
}
BENCHMARK(BM_FormatGrouped);
