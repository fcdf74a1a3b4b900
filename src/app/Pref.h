#pragma once
// The user's preferences for the whole run.
#include <cstdint>

class Pref {
public:
    Pref();

    int32_t Imperial = 1;           // 0 no imperial echo, 1 feet and inches, 2 decimal feet
    int32_t BowSternLeftRight = 0;  // 0 bow on the left, 1 on the right
    int32_t Disp_MaxArea = 0;       // 0 the displacement drives the curve of areas, else the maximum area
    bool DualDeckBezier = false;    // stored in design files, not in the preferences file
    bool DualSideBezier = false;
};
