#pragma once
// The user's preferences for the whole run, kept in the file "StrakeonPreference"
// in the per-user configuration folder: three lines, Imperial, Disp_MaxArea,
// BowSternLeftRight.
#include <cstdint>

#include "platform/Files.h"
#include "model/design/DesignPreferences.h"

// The values themselves are the design's preferences (Imperial, BowSternLeftRight,
// Disp_MaxArea, DualDeckBezier, DualSideBezier): the current design reads and
// writes them through its Prefer.
class Pref : public DesignPreferences {
public:
    // Defaults, then the file; a missing file is written with the defaults. Never
    // fails towards the caller: a problem is shown and the values reached stand.
    Pref();

    // Writes the three stored preferences; a failure is shown and changes nothing.
    void SavePref();

    static constexpr const char* kFileName = "StrakeonPreference";
    // Where the file is: the configuration folder of the run.
    static platform::Path FilePath();
};
