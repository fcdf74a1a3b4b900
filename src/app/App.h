#pragma once
// The core half of the application object: the preferences, the current design,
// the window manager's state and the dialog channel of the modal questions.
// Menus and windows are the GUI half (app/gui/AppGui). One object exists from
// start-up to the end of the run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/DesignInputs.h"
#include "platform/Services.h"

class Kayak;
class Pref;
class PriorStability;
class windowManager;

class App {
public:
    static App& Get();

    // Creates, in this order, the preferences (reading their file), the generic
    // design, the window manager and the store of earlier stability curves.
    // Called once at start-up; tests call it to start from a fresh state, with
    // every window made on the old ones (Inputs) closed first.
    void Open();

    // A new window manager in place of the old one: current code 100, every
    // remembered size at its default.
    void RenewWindowManager();

    // Reads a design file into the current design and, only when it was read,
    // makes its derived results anew: every up-to-date flag cleared, no unsaved
    // changes, the stations made and computed for the new length, the waterline
    // kept inside the seam line (a narrowing is an unsaved change, its note left
    // in the plan view's sCorrectionNote), the deck brought up to date and the
    // hull polygons forgotten. A
    // refused file (the reader has said why) leaves the design, its unsaved-changes
    // mark and its results as they were. True when the file was read.
    bool OpenDesignFile(const std::filesystem::path& file);
    // What opening says when the straight-run search lowered a rocker exponent
    // of the design read (-1 for an end not lowered).
    static std::string RockerLoweredText(int32_t bowFrom, int32_t bowTo, int32_t sternFrom, int32_t sternTo);

    // The current design becomes the generic design again on the same object (its
    // note kept), and a new window manager takes over.
    void RestoreGenericDesign();

    // The application's own design, preferences and stability store, as a
    // window is given them when the application makes it. Only after Open.
    DesignInputs Inputs() const { return {*Oskra, *Prefer, *OldStable}; }

    Pref* Prefer = nullptr;     // owned below
    Kayak* Oskra = nullptr;     // owned below
    windowManager* WM = nullptr;  // owned below
    PriorStability* OldStable = nullptr;  // owned below; outlives every stability window
    // False from the Constrain Cross-Section command until its window has opened.
    bool WindowCompletelyOpen = false;

    // The services' dialog channel under the application's names.
    std::string& sGlobalMessage = platform::Dialog().sGlobalMessage;
    int32_t& iGlobalInteger = platform::Dialog().iGlobalInteger;
    std::string& sGlobalWindowTitle = platform::Dialog().sGlobalWindowTitle;
    bool& fGlobalBoolean = platform::Dialog().fGlobalBoolean;

    ~App();

private:
    App() = default;
    std::unique_ptr<Pref> prefer_;
    std::unique_ptr<Kayak> oskra_;
    std::unique_ptr<windowManager> wm_;
    std::unique_ptr<PriorStability> oldStable_;
};
