#pragma once
// Every folder the program writes to, for tests: a test points the per-user
// folder and the preferences folder at its own temporary folder and, when it
// ends, back at the run's folder. The run's folder is made before the first test
// (RunFolders, registered by each test executable) and removed after the last,
// so whatever a test leaves unpointed still lands in a temporary folder, never
// beside the test executable or in the person's own folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace testsupport {

inline std::filesystem::path& RunFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline void PointFoldersAt(const std::filesystem::path& folder) {
    platform::Files::SetApplicationFolder(folder);
    platform::Files::SetPreferencesFolder(folder);
}

// Every folder back at the run's: the per-user and preferences folders, and the
// documents and desktop folders that start-up would otherwise supply.
inline void RestoreRunFolders() {
    PointFoldersAt(RunFolder());
    platform::Files::SetDocumentsFolder(RunFolder() / "Documents");
    platform::Files::SetDesktopFolder(RunFolder() / "Desktop");
}

class RunFolders : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "strakeon-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        const std::filesystem::path run = pattern;
        RunFolder() = run;
        // Also what the defaults read, for tests that restore a default on purpose.
        ::setenv(platform::Files::kHomeVariable, (run / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (run / "config").c_str(), 1);
        std::filesystem::create_directories(run / "Desktop");
        RestoreRunFolders();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(RunFolder(), ec);
    }
};

}  // namespace testsupport
