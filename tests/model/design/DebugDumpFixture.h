#pragma once
// Test fixture for the column arrays' debugging aids: messages are recorded,
// the clock reads 7 March 2024 09:05:02 (stamp "240307_090502"), and the
// application folder is a fresh temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "platform/RecordingServices.h"

class DebugDumpFixture : public ::testing::Test {
protected:
    static constexpr const char* kStamp = "240307_090502";

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        app = std::filesystem::temp_directory_path() /
              ("strakeon_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(app);
        std::filesystem::create_directories(app);
        testsupport::PointFoldersAt(app);
        platform::Clock::SetNowSource([] { return platform::DateTime{2024, 3, 7, 9, 5, 2}; });
    }

    void TearDown() override {
        testsupport::RestoreRunFolders();
        platform::Clock::SetNowSource({});
        std::error_code ec;
        std::filesystem::remove_all(app, ec);
    }

    platform::Path debugFolder() const { return app / "DeBug"; }

    // Names of the files in the debug folder, temporary files included.
    std::vector<std::string> dumpNames() const {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(debugFolder())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(debugFolder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The lines of a file, without their line ends.
    static std::vector<std::string> readLines(const platform::Path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Makes the application folder a path below a plain file, so that no
    // folder or file can be made in it (works for every user, root included).
    void makeFolderUnusable() {
        const platform::Path blocker = app / "blocker";
        std::ofstream(blocker) << "x";
        platform::Files::SetApplicationFolder(blocker / "inside");
    }

    platform::RecordingServices services;
    platform::Path app;
};
