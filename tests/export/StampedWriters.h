#pragma once
// Every writer of a stamped file (a name new each minute, never replacing an
// earlier file), in one table, on a small design whose files are quick to make.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "OutputFilesFixture.h"
#include "analysis/ParticularsFile.h"
#include "analysis/StabilityFile.h"
#include "export/DXF.h"
#include "export/OutputFiles.h"
#include "model/arrays/FourSingleArray.h"

namespace exporttest {

struct Writer {
    const char* name;
    const char* folder;
    std::function<std::optional<platform::Path>()> write;
    bool namesTheDesign = true;  // whether its file names carry the design's name
    const char* tells = "";      // what it tells of the file beside its place, whatever the writer says
};

// The counts the DXF writers tell of dxftest::SmallMesh: 3 bulkheads of 2 deck,
// 2 side and 1 underwater rows, 5 vertices each, one side only.
inline constexpr const char* kSmallMeshCounts = "3 Bulkheads (Cross-Sections)\r5 Vertices\rTotal Nodes (approx): 15";

class StampedWritersTest : public OutputFilesTest {
protected:
    void SetUp() override {
        OutputFilesTest::SetUp();
        K().sName = "Tiny";
        Put(10, 250, 250, 300, 400, 100);
        Put(20, 50, 50, 300, 350, 40);
        curve.myRedim(90);
        for (int32_t t = 1; t <= 90; ++t) curve.set(t, -t * 1.5f, -40.0f - t, 2.0f * t, 10.0f * t);
        stability.designName = "Tiny";
        stability.designWt = 120.7;
        stability.draft = 120;
        stability.testWt = 100;
        stability.curve = &curve;
    }
    std::vector<Writer> Writers() {
        OutputFiles::OutputOptions grid;
        grid.startCm = 10;
        grid.endCm = 20;
        grid.intervalCm = 10;
        grid.gridStep = 60;
        OutputFiles::OutputOptions print;
        print.positions = {100, 200};
        return {
            {"grid", "StrakeonGrids", [=] { return OutputFiles::CreateGridFile(K(), grid); }},
            {"print sections", "StrakeonPrint", [=] { return OutputFiles::PrintSectionsFile(K(), print); }},
            {"DXF of the hull", "StrakeonDXF",
             [] {
                 DXF mesh;
                 dxftest::SmallMesh(mesh);
                 return std::optional<platform::Path>(mesh.MakeDXF_File(K().sName));
             },
             true, kSmallMeshCounts},
            {"DXF of the wetted surface", "StrakeonDXF",
             [] {
                 DXF mesh;
                 dxftest::SmallMesh(mesh);
                 return std::optional<platform::Path>(mesh.MakeDXF_OnlyUW());
             },
             false, kSmallMeshCounts},
            {"particulars", "StrakeonParticulars",
             [] {
                 std::string last;
                 return ParticularsFile::Save(K(), {}, "", last);
             }},
            {"stability", "StrakeonStable",
             [this] {
                 stability.designName = K().sName;
                 const StabilityFile::Written w = StabilityFile::Write(stability);
                 return w.ok ? std::optional<platform::Path>(w.path) : std::nullopt;
             }},
        };
    }
    FourSingleArray curve;
    StabilityFileData stability;
};

struct Outcome {
    std::string path;
    std::vector<std::string> messages;
};

// The child's path, then its messages, one per line ("\r" stays inside a message).
inline std::string Report(const std::optional<platform::Path>& path, const std::vector<std::string>& messages) {
    std::string text = path ? path->string() : std::string();
    for (const std::string& m : messages) text += "\n" + m;
    return text;
}

inline Outcome Parse(const std::string& text) {
    Outcome o;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        if (start == 0) o.path = text.substr(0, end);
        else o.messages.push_back(text.substr(start, end - start));
    }
    if (start == 0) o.path = text;
    else o.messages.push_back(text.substr(start));
    return o;
}

}  // namespace exporttest
