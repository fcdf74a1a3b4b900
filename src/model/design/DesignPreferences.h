#pragma once
// The preferences a design reads and writes: the curve of areas starts from
// Disp_MaxArea, the Pro file carries the two Bezier switches, the Classic file
// the display settings. The application's preferences are these and more; a
// design made on its own keeps a set of its own at the defaults.
#include <cstdint>

struct DesignPreferences {
    int32_t Imperial = 1;           // 0 no imperial echo, 1 feet and inches, 2 decimal feet
    int32_t BowSternLeftRight = 0;  // 0 bow on the left, 1 on the right
    int32_t Disp_MaxArea = 0;       // 0 the displacement drives the curve of areas, 1 the maximum area
    bool DualDeckBezier = false;    // stored in design files, not in the preferences file
    bool DualSideBezier = false;
};
