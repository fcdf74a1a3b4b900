#pragma once
// The location panel's rules that need no widget, shared by every design window
// that shows the design at its current location (curve of areas, plan, side,
// cross-section): the station of the location, the section's outline in its
// three parts, the section canvas's extent and the click rule of a hull-long
// graph.
#include <cstdint>
#include <functional>

#include "platform/Color.h"

class CrossSection;
class Kayak;
class TwoRealArray;
class cnIsotropic;

namespace LocationPanel {

// The section index of the current location: its centimetre, held to the
// stations that exist (0 when there are none).
int32_t LocationStation(const Kayak& k);

// The section's outline in three parts, each filled into tra and handed to
// drawPart: the underwater hull, the side by sideType (0 hollow, 1 straight,
// 2 and 4 Bezier, 3 sponson) and the deck by deckType (0 ellipse, 1 arch,
// 2 Bezier). A side or deck type outside those lists gives no part.
void ProvideSectionOutline(const CrossSection& section, int32_t sideType, int32_t deckType, TwoRealArray& tra,
                           const std::function<void()>& drawPart);

// The outline of the section at the current station on the section canvas, each
// part with its mirror image, in the given colour; over what the canvas shows.
void DrawLocationCrossSection(const Kayak& k, cnIsotropic& xs, platform::Color colour);

// Sets the section canvas's extent to the widest seam, the highest deck and the
// full draft of the hull, with `margin` mm above and below, and fits its scale.
void DimensionSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin);

// The location a click at column x of a graph `width` pixels wide stands for on
// a hull of `length` mm: length × x / width rounded, then to the nearest 10 mm
// (halves upwards), held within 0 .. length.
int32_t ClickLocation(int32_t length, int32_t x, int32_t width);

}  // namespace LocationPanel
