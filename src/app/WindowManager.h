#pragma once
// The window manager's state, kept in the core half of App: the code of the
// window in front, the remembered sizes of the resizable design windows and the
// stability graph's range. Its Qt side (greying the menu item of the window in
// front, re-titling the design window) is in app/gui/WindowManagerGui.
// (The file name is capitalised so that it stays in the core target: the build
// sends files named win* to the GUI side.)
#include <cstdint>
#include <string>

class windowManager {
public:
    // Codes the windows announce; 100 until one has.
    static constexpr int32_t kNoWindow = 100;

    windowManager();

    int32_t currentWindow = kNoWindow;
    int32_t lastWindow = 0;
    int32_t BirdHt = 722, BirdWth = 1020;
    int32_t ThreeD_Ht = 722, ThreeD_Wth = 1020;
    int32_t SideHt = 722, SideWth = 1020;
    int32_t CurveHt = 722, CurveWth = 1020;
    int32_t CrossX_Ht = 722, CrossX_Wth = 1020;
    int32_t ConstraintHt = 722, ConstraintWth = 1020;
    int32_t SliceHt = 722, SliceWth = 1020;
    int32_t StableHt = 722, StableWth = 1020;
    int32_t StablePlusX = 3;
    int32_t StableMinusX = -2;

    // Records the code of the window that has opened and the one before. The
    // rules of leaving a window are the window's own, run on its design by the
    // frame before it calls this.
    void NewWindowIs(int32_t code);

    // The menu item that opens the window of `code` (the one greyed while it is
    // in front); empty for a code no window announces (100 included).
    static std::string MenuItemOf(int32_t code);
    // The class and title ending of the design windows whose titles carry the
    // design's name (codes 1 to 4); empty for every other code.
    static std::string TitledWindowClass(int32_t code);
    static std::string TitleEnding(int32_t code);
};
