/*
 * Keeps a two-step history of window codes and turns a code into fixed text through static lookups
 * that touch no state. An unlisted code, the initial 100 included, gives an empty string.
 */
#include "app/WindowManager.h"

windowManager::windowManager() = default;

void windowManager::NewWindowIs(int32_t code) {
    // The old code is saved before it is overwritten: on a new manager, code 2 leaves lastWindow
    // 100, and announcing 2 again makes both 2.
    lastWindow = currentWindow;
    currentWindow = code;
}

std::string windowManager::MenuItemOf(int32_t code) {
    switch (code) {
        case 1: return "DesignCurveOfAreas";
        case 2: return "DesignBirdview";
        case 3: return "DesignSideview";
        case 4: return "DesignCrossX";
        case 10: return "ToolConstrainCrossSection";
        case 11: return "ToolDragSpreadsheet";
        case 12: return "ToolParticular";
        case 13: return "VisualizeSlice";
        case 14: return "ToolWettedSurface";
        case 15: return "AppleAbout";
        case 30: return "FilePref";
        case 50: return "VisualizeThreeD";
        case 51: return "VisualizeStable";
        default: return std::string();
    }
}

std::string windowManager::TitledWindowClass(int32_t code) {
    switch (code) {
        case 1: return "winCurveArea";
        case 2: return "winBirdview";
        case 3: return "winSideview";
        case 4: return "winCrossX";
        default: return std::string();
    }
}

// Lists the same codes as TitledWindowClass, so the two switches have to change together.
std::string windowManager::TitleEnding(int32_t code) {
    switch (code) {
        case 1: return ": Curve of Areas";
        case 2: return ": Birdview";
        case 3: return ": Sideview";
        case 4: return ": Cross-Section";
        default: return std::string();
    }
}
