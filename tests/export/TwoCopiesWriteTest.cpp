// Two copies of the program writing the same stamped file in the same minute:
// before, each found the name free and the last rename replaced the other's
// file, so one file was lost and both said they had saved it. Each writer runs
// twice at once in two real processes, released by one gate.
#include <gtest/gtest.h>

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
#include "platform/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct Writer {
    const char* name;
    const char* folder;
    std::function<std::optional<platform::Path>()> write;
};

class TwoCopiesWrite : public OutputFilesTest {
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
                 return std::optional<platform::Path>(mesh.MakeDXF_File("Tiny"));
             }},
            {"DXF of the wetted surface", "StrakeonDXF",
             [] {
                 DXF mesh;
                 dxftest::SmallMesh(mesh);
                 return std::optional<platform::Path>(mesh.MakeDXF_OnlyUW());
             }},
            {"particulars", "StrakeonParticulars",
             [] {
                 std::string last;
                 return ParticularsFile::Save(K(), {}, "", last);
             }},
            {"stability", "StrakeonStable",
             [this] {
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
std::string Report(const std::optional<platform::Path>& path, const std::vector<std::string>& messages) {
    std::string text = path ? path->string() : std::string();
    for (const std::string& m : messages) text += "\n" + m;
    return text;
}

Outcome Parse(const std::string& text) {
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

TEST_F(TwoCopiesWrite, NoFileIsLostAndEachCopyNamesItsOwn) {
    constexpr int kRounds = 3;
    for (const Writer& w : Writers()) {
        for (int round = 0; round < kRounds; ++round) {
            const fs::path folder = Folder() / w.folder;
            fs::remove_all(folder);
            platformtest::StartGate gate;
            auto run = [&] { return Report(w.write(), services.messages); };
            platformtest::ChildProcess first(run, &gate), second(run, &gate);
            ASSERT_TRUE(first.Started() && second.Started());
            gate.Open();
            const Outcome a = Parse(first.Result()), b = Parse(second.Result());
            const std::string why = std::string(w.name) + ", round " + std::to_string(round + 1);
            ASSERT_FALSE(a.path.empty()) << why << ": " << (a.messages.empty() ? "" : a.messages[0]);
            ASSERT_FALSE(b.path.empty()) << why << ": " << (b.messages.empty() ? "" : b.messages[0]);
            EXPECT_NE(a.path, b.path) << why;
            std::vector<std::string> files;
            for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path().string());
            std::sort(files.begin(), files.end());
            std::vector<std::string> expected = {a.path, b.path};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(files, expected) << why << ": both files, and no temporary";
            for (const Outcome* o : {&a, &b}) {
                ASSERT_EQ(o->messages.size(), 1u) << why;
                EXPECT_NE(o->messages[0].find(o->path), std::string::npos) << why << ": " << o->messages[0];
                // A file that names itself names its own name, not the other's.
                const std::string text = ReadAll(o->path);
                EXPECT_FALSE(text.empty()) << why;
                const std::string other = fs::path(o == &a ? b.path : a.path).filename().string();
                const std::string own = fs::path(o->path).filename().string();
                if (text.find(other) != std::string::npos && own.find(other) == std::string::npos)
                    ADD_FAILURE() << why << ": " << o->path << " names " << other;
            }
            EXPECT_NE(a.messages[0], b.messages[0]) << why;
        }
    }
}

}  // namespace
