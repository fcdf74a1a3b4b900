#pragma once
// The user's preferences for the whole run, kept in the file "StrakeonPreference"
// in the per-user configuration folder: three lines, Imperial, Disp_MaxArea,
// BowSternLeftRight.
#include <cstdint>

#include "platform/Files.h"

class Pref {
public:
    // Defaults, then the file; a missing file is written with the defaults. Never
    // fails towards the caller: a problem is shown and the values reached stand.
    Pref();

    int32_t Imperial = 1;           // 0 no imperial echo, 1 feet and inches, 2 decimal feet
    int32_t BowSternLeftRight = 0;  // 0 bow on the left, 1 on the right
    int32_t Disp_MaxArea = 0;       // 0 the displacement drives the curve of areas, 1 the maximum area
    bool DualDeckBezier = false;    // stored in design files, not in the preferences file
    bool DualSideBezier = false;

    // Writes the three stored preferences; a failure is shown and changes nothing.
    void SavePref();

    static constexpr const char* kFileName = "StrakeonPreference";
    // Where the file is: the configuration folder of the run.
    static platform::Path FilePath();
};
