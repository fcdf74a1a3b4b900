// The particulars texts and the drag-spreadsheet values, without the section
// update (which has its own benchmark) and the total volume (likewise), on the
// generic design and on the 9 m canoe. Each checks its answer before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cstdio>
#include <cstdlib>

#include "analysis/DragSpreadsheet.h"
#include "analysis/ParticularsTexts.h"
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

void BM_ParticularsTexts(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Current(longDesign);
    const ParticularsTexts::Texts t = ParticularsTexts::Compute(k, 1);
    if (!longDesign) {
        Require(t.at("stWaterPlaneCo_") == "0.664" && t.at("stBC_") == "0.369", "generic coefficients");
        Require(t.at("stDispLenRatio_") == "33.8", "generic D/L");
    } else {
        Require(t.at("stLenMet") == "900.0", "canoe length");
    }
    for (auto _ : state) benchmark::DoNotOptimize(ParticularsTexts::Compute(k, 1).size());
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_ParticularsTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DragSpreadsheetValues(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Current(longDesign);
    const DragSpreadsheet::Values v = DragSpreadsheet::Compute(k);
    size_t tabs = 0;
    for (char c : v.row) tabs += c == '\t';
    Require(tabs == 22, "23 cells");
    if (!longDesign) Require(v.texts.at("efWaterlineLen") == "15.584", "generic LWL in feet");
    for (auto _ : state) benchmark::DoNotOptimize(DragSpreadsheet::Compute(k).row.size());
    state.SetLabel(Name(longDesign));
}
BENCHMARK(BM_DragSpreadsheetValues)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
