#pragma once
// A fresh application state for model tests: recording services (no dialog can
// block), a private application folder for the preferences file, and a new
// generic design as the current design.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Pref.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "support/TestFolders.h"
#include "platform/RecordingServices.h"

class FreshDesign : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        testsupport::PointFoldersAt(folder_);
        App::Get().Open();
    }
    void TearDown() override {
        testsupport::RestoreRunFolders();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static Kayak& K() { return *App::Get().Oskra; }
    const std::filesystem::path& Folder() const { return folder_; }

    platform::RecordingServices services;

private:
    std::filesystem::path folder_;
};
