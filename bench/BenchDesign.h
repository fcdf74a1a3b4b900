#pragma once
// The designs the benchmarks run on: the generic design and a 9 m canoe-like
// hull (long straight-sided middle, high ends). One application state for the
// whole run: no dialog can block, and the preferences file goes to a scratch
// folder.
#include <filesystem>
#include <utility>

#include "app/App.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoIntArray.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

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
    if (longDesign) {
        k.iLen = 9000;
        k.iEnter = 300;
        k.iLeave = 8700;
        k.CA->iLocMaxArea = 4500;
        k.CA->iMaxArea = 120000;
        k.BV->iMaxWL_Wth = 820;
        k.BV->iMaxSeamWth = 900;
        k.BV->iLocMaxWL_Wth = 4500;
        k.BV->iLocMaxSeamWth = 4500;
        k.SV->iSeamHtBow = 600;
        k.SV->iSeamHtStern = 550;
        k.SV->iSeamHtLow = 330;
        k.SV->iLocSeamHtLow = 4500;
        k.SV->iLocLowRk = 4600;
        k.SV->iDft = 180;
        TwoIntArray deck;
        for (auto [x, y] : {std::pair{100, 640}, {1500, 420}, {4500, 380}, {7500, 420}, {8900, 590}}) {
            deck.append(x, y);
        }
        k.SV->aiDeckLocHt = deck;
        k.RedundantUpdate();
    }
    return k;
}
