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

#include "StampedWriters.h"
#include "platform/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

using TwoCopiesWrite = exporttest::StampedWritersTest;
using exporttest::Outcome;
using exporttest::Parse;
using exporttest::Report;
using exporttest::Writer;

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
