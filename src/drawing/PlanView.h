#pragma once
// The plan view's rules that need no widget: the extent of the plan canvas, the
// base drawing (seam line and waterline on white), the half-angle marks at the
// entry and the exit, and the rule by which a click on the plan picks a location.
#include <cstdint>
#include <optional>

#include "platform/Color.h"

class Birdview;
class cnIsotropic;

namespace PlanView {

// x from 10 mm before the bow to 10 mm past the stern, y half the widest seam
// plus 5 mm either side (whole millimetres, toward zero); then the scale.
void SetPlanExtent(const Birdview& bv, cnIsotropic& canvas);

// True when the width, not the height, limits the canvas's scale.
bool WidthLimitsScale(const cnIsotropic& canvas);

struct Colours {
    platform::Color seam, minSeam, water, minKeel;
};
// Clears the canvas, paints it white, then the seam line and the waterline with
// their end lines.
void DrawPlanBase(const Birdview& bv, cnIsotropic& canvas, const Colours& colours);

// A half-angle mark: from (x0, k) along the centreline side to x1, the base line
// at height k and the slanted line to (x1, y1).
struct HalfAngleMark {
    double x0 = 0, k = 0, x1 = 0, y1 = 0;
};
// The mark at the entry runs toward 0.8 of the location of the widest waterline,
// the one at the exit toward 1.2 of it; the slanted line rises from k with the
// waterline's slope (w − k) / d over the half-angle run d, the slope the half
// angle itself is taken from. No mark when d is 0.
std::optional<HalfAngleMark> EntryMark(const Birdview& bv);
std::optional<HalfAngleMark> ExitMark(const Birdview& bv);
// The slanted line, then the base line, in the colour; the colour ends black.
void DrawHalfAngleMark(cnIsotropic& canvas, const HalfAngleMark& mark, platform::Color colour);

// The location a click at column x of the plan picks on a hull of `length` mm:
// none unless the width limits the scale, the location line is shown and Shift
// is up; else the click's fraction of the canvas width times the length, to
// whole centimetres, held to 0 .. length.
std::optional<int32_t> ClickedLocation(const cnIsotropic& canvas, int32_t length, int32_t x, bool lineShown,
                                       bool shift);

}  // namespace PlanView
