// The table of the resizable design windows, each with the window manager's two
// fields that keep its size from one closing to the next opening: a rule of the
// resizable frame tested over it covers a window added later by its row.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "app/WindowManager.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/EveryWindow.h"

namespace every_window {

struct SizeCase {
    const char* name;
    std::function<DesignWindow*(const DesignInputs*)> make;
    int32_t windowManager::*width;
    int32_t windowManager::*height;
};

inline const std::vector<SizeCase>& ResizableWindows() {
    static const std::vector<SizeCase> cases = {
        {"CurveOfAreas", make<winCurveArea>, &windowManager::CurveWth, &windowManager::CurveHt},
        {"Plan", make<winBirdview>, &windowManager::BirdWth, &windowManager::BirdHt},
        {"Side", make<winSideview>, &windowManager::SideWth, &windowManager::SideHt},
        {"CrossSection", make<winCrossX>, &windowManager::CrossX_Wth, &windowManager::CrossX_Ht},
        {"Constraints", make<winConstraint>, &windowManager::ConstraintWth, &windowManager::ConstraintHt},
        {"Stability", make<winStable>, &windowManager::StableWth, &windowManager::StableHt},
        {"ThreeD", make<win3D>, &windowManager::ThreeD_Wth, &windowManager::ThreeD_Ht},
        {"Slice", make<winSlice>, &windowManager::SliceWth, &windowManager::SliceHt},
    };
    return cases;
}

inline void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

}  // namespace every_window
