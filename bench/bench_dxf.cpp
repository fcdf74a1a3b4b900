// DXF export with the accuracy slider at 100 (profile 0.05 mm, section 0.1 mm):
// the meshing (profile sampling, bulkhead refinement, section sampling, vertex
// refinement) and the writing of a two-sided file, on the generic design and
// on the 9 m canoe. Each checks its mesh and file before it times.
#include <benchmark/benchmark.h>

#include "BenchDesign.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/UpToDateManager.h"
#include "export/DXF.h"
#include "export/DXFExport.h"
#include "model/design/Kayak.h"

namespace {

// The sections are brought up to date here, before any timed loop, so the timings cover only
// meshing and writing.
Kayak& Design(bool longDesign) {
    Kayak& k = BenchDesign(longDesign);
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    return k;
}

// Can be called again and again on the same DXF object: the profile and section arrays of the
// previous pass are freed before they are filled anew. The accuracies go in first, and the
// bulkheads are refined before the sections are sampled, so that added bulkheads are there when
// the section arrays are filled.
void Mesh(DXF& m, Kayak& k) {
    m.CheckPointToLine = true;
    const DXFExport::Accuracies a = DXFExport::FromSlider(100);
    m.SetAccuracyProfileXS(a.profile, a.section);
    m.FreeProfileMemory();
    m.FreeXSMemory();
    m.FillProfileArrays(k);
    m.AddEnoughBulkheads();
    m.FillXS_Arrays(k);
    m.AddEnoughVertices();
}

void CheckMesh(const DXF& m) {
    Require(m.TotBulk > 6 && m.DK.Count() == m.TotBulk && m.UW.Count() == m.TotUW, "bulkhead counts");
    // The finite test is needed beside the lower bound because positive infinity would pass the
    // bound alone.
    for (int32_t b = 0; b < m.TotBulk; ++b)
        for (int32_t r = 0; r < m.NumSD; ++r)
            Require(std::isfinite(m.SD[b].get2(r)) && m.SD[b].get2(r) > -1000, "finite side vertices");
}

// The face count expected from the mesh sizes. With 10 bulkheads, 5 DK and 4 SD vertices the first
// term is 11 * 8 = 88; UW sections with EnterNB 2, LeaveNB 8 and NumUW 3 add 18, and a positive
// xBow with xEnterLeave 0 adds 11 - 6 = 5, giving 111, or 222 for both sides.
int64_t Faces(const DXF& m) {
    int64_t faces = int64_t(m.TotBulk + 1) * (m.NumDK - 1 + m.NumSD);
    if (m.TotUW > 0) faces += int64_t(m.LeaveNB - m.EnterNB) * m.NumUW;
    if (m.xBow > 0) faces += m.xEnterLeave > 0 ? m.TotBulk + 1 : m.TotBulk + 1 - (m.LeaveNB - m.EnterNB);
    return faces * (m.BothSides ? 2 : 1);
}

void CheckFile(const std::filesystem::path& file, const DXF& m) {
    // Binary mode keeps the line ends as written, which the byte-exact comparison of the ending
    // relies on.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Require(text.size() > 16 && text.compare(text.size() - 16, 16, "0\nENDSEC\n0\nEOF\n\n") == 0, "file end");
    int64_t records = 0;
    // The newlines on both sides match whole lines only. Stepping on by one character lets two
    // matches share a newline.
    for (size_t at = text.find("\n3DFACE\n"); at != std::string::npos; at = text.find("\n3DFACE\n", at + 1))
        ++records;
    Require(records == Faces(m), "face count");
}

const char* Name(bool longDesign) { return longDesign ? "canoe_9m" : "generic"; }

void BM_DXFMeshing(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    DXF m;
    Mesh(m, k);
    CheckMesh(m);
    const int32_t bulkheads = m.TotBulk;
    for (auto _ : state) {
        Mesh(m, k);
        benchmark::DoNotOptimize(m.TotBulk);
    }
    // A differing count would mean that state left over from one pass changes the next.
    Require(m.TotBulk == bulkheads, "same mesh every time");
    state.SetLabel(std::string(Name(longDesign)) + " bulkheads " + std::to_string(m.TotBulk) + " vertices " +
                   std::to_string(m.NumDK + m.NumSD + m.NumUW));
}
BENCHMARK(BM_DXFMeshing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DXFWritingBothSides(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    DXF m;
    Mesh(m, k);
    // Set before writing, since both the file and the count from Faces depend on it.
    m.SetBothSides(true);
    const std::filesystem::path checked = m.MakeDXF_File(k.sName);
    CheckFile(checked, m);
    std::filesystem::remove(checked);
    for (auto _ : state) {
        const std::filesystem::path file = m.MakeDXF_File(k.sName);
        // Deleting is kept out of the timing, and files do not pile up over the iterations.
        state.PauseTiming();
        std::filesystem::remove(file);
        state.ResumeTiming();
    }
    state.SetLabel(std::string(Name(longDesign)) + " faces " + std::to_string(Faces(m)));
}
BENCHMARK(BM_DXFWritingBothSides)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole export at the finest accuracy: the meshing, then the two-sided file.
void BM_DXFMeshingAndWriting(benchmark::State& state) {
    const bool longDesign = state.range(0) != 0;
    Kayak& k = Design(longDesign);
    DXF m;
    Mesh(m, k);
    CheckMesh(m);
    m.SetBothSides(true);
    const std::filesystem::path checked = m.MakeDXF_File(k.sName);
    CheckFile(checked, m);
    std::filesystem::remove(checked);
    for (auto _ : state) {
        // Meshing again on the same object includes freeing the former arrays in the measured
        // time.
        Mesh(m, k);
        const std::filesystem::path file = m.MakeDXF_File(k.sName);
        state.PauseTiming();
        std::filesystem::remove(file);
        state.ResumeTiming();
    }
    state.SetLabel(std::string(Name(longDesign)) + " faces " + std::to_string(Faces(m)));
}
BENCHMARK(BM_DXFMeshingAndWriting)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
