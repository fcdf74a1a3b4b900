#pragma once
// The designs the benchmarks run on: the generic design and the 9 m canoe the
// tests share. One application state for the
// whole run: no dialog can block, and the preferences file goes to a scratch
// folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "support/NineMetreCanoe.h"

inline Kayak& BenchDesign(bool longDesign) {
    static platform::RecordingServices services;
    static const bool folder = [] {
        const auto dir = std::filesystem::temp_directory_path() / "strakeon_bench";
        std::filesystem::create_directories(dir);
        platform::Files::SetApplicationFolder(dir);
        platform::Files::SetPreferencesFolder(dir);
        return true;
    }();
    (void)folder;
    App::Get().Open();
    Kayak& k = *App::Get().Oskra;
    if (longDesign) ShapeNineMetreCanoe(k);
    return k;
}

// Stops the run when a benchmark's answer is wrong, before anything is timed.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "benchmark answer wrong: %s\n", what);
    std::abort();
}
