// The grid and print files of every station (interval 1 cm) on the 9 m canoe:
// the X-Y pair file with a skin and the cross-section print file with the
// paper skin, written to the scratch folder. Each checks its line count first.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/OutputFiles.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"

namespace {

Kayak& Canoe() {
    Kayak& k = BenchDesign(true);
    k.UM->dimXG_Up2D = false;
    k.UM->allXS_Up2D = false;
    k.XG->UpdateAllXS();
    return k;
}

size_t LineCount(const std::filesystem::path& file) {
    std::ifstream in(file);
    size_t n = 0;
    std::string line;
    while (std::getline(in, line)) ++n;
    return n;
}

OutputFiles::OutputOptions EveryStation(const Kayak& k) {
    OutputFiles::OutputOptions o;
    o.startCm = 0;
    o.endCm = k.iLen / 10;
    o.intervalCm = 1;
    o.intervalText = "1";
    for (int32_t p = 10; p < k.iLen; p += 10) o.positions.push_back(p);
    o.gridSkin = true;
    o.gridSkinMm = 3;
    o.paperSkin = true;
    o.paperSkinMm = 3;
    o.scale = 10;
    return o;
}

void BM_PairFileWithSkin(benchmark::State& state) {
    Kayak& k = Canoe();
    const OutputFiles::OutputOptions o = EveryStation(k);
    {
        const auto path = OutputFiles::CreateGridFile(k, o);
        Require(path.has_value(), "pair file written");
        // 17 header lines, 2 x 5 titles, 2 headings, 2 x 900 pairs, bow and stern end rows.
        Require(LineCount(*path) == 17 + 10 + 2 + 2 * 2 * 900 + 4, "pair file line count");
        std::filesystem::remove(*path);
    }
    for (auto _ : state) {
        const auto path = OutputFiles::CreateGridFile(k, o);
        state.PauseTiming();
        std::filesystem::remove(*path);
        state.ResumeTiming();
    }
    state.SetLabel("canoe_9m");
}
BENCHMARK(BM_PairFileWithSkin)->Unit(benchmark::kMillisecond);

void BM_PrintFileWithSkin(benchmark::State& state) {
    Kayak& k = Canoe();
    const OutputFiles::OutputOptions o = EveryStation(k);
    {
        const auto path = OutputFiles::PrintSectionsFile(k, o);
        Require(path.has_value(), "print file written");
        const size_t lines = LineCount(*path);
        Require(lines == OutputFiles::PrintSectionsLines(k, o).size(), "print file line count");
        Require(lines > 12 + 899 * 9, "print file has every section");
        std::filesystem::remove(*path);
    }
    for (auto _ : state) {
        const auto path = OutputFiles::PrintSectionsFile(k, o);
        state.PauseTiming();
        std::filesystem::remove(*path);
        state.ResumeTiming();
    }
    state.SetLabel("canoe_9m");
}
BENCHMARK(BM_PrintFileWithSkin)->Unit(benchmark::kMillisecond);

}  // namespace
