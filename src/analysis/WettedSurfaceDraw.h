#pragma once
// Drawing of the wetted-surface window on the core canvases: the two graphs
// along the hull (girths, and their difference on a pale background), the
// location line on both, the locator thumbnail in plan or profile with its
// location line, and the section at the location over its equal-area half disc.
#include <cstdint>

#include "platform/Color.h"

class cnGraph;
class cnIsotropic;
class Kayak;

namespace WettedSurfaceDraw {

// The upper graph's ranges: stations 0 .. n across, 0 .. 1.05 x the largest
// girth up (at least 1 mm). Draws nothing.
void DimensionGirthGraph(cnGraph& upper, const Kayak& design);

// Both graphs anew: the half-circle girth in red and the wetted girth in black
// on white above, the difference in magenta on the palette's pale yellow below,
// scaled to its largest value. No location line. Answers the largest difference (mm).
double DrawGraphs(cnGraph& upper, cnGraph& lower, const Kayak& design);

// A vertical line at the station across both graphs, upper first.
void DrawLocationLine(cnGraph& upper, cnGraph& lower, int32_t station, platform::Color colour);

// The locator's frame (the same for plan and profile) and its scale.
void DimensionLocator(cnIsotropic& locator, const Kayak& design);

struct LocatorColours {
    platform::Color birdSeam, birdWater, rocker, sideSeam, sideDeck, location;
};
// Clears the locator and draws the plan (seam line, waterline) and/or the
// profile (keel, seam, deck), then the location line. The keel line may find
// its straight end runs, hence the design is not const.
void DrawLocator(cnIsotropic& locator, Kayak& design, bool plan, bool profile, const LocatorColours& colours);

// The section canvas's frame and scale, set once when it opens.
void DimensionSection(cnIsotropic& section, const Kayak& design);

// The whole section canvas for a location: white, the water below the
// waterline, the half disc of equal area (pale red, red outline) and the
// section's hull, side and deck in `outline`, mirrored. A location outside the
// hull shows the nearest station there is.
void DrawSection(cnIsotropic& section, const Kayak& design, int32_t location, platform::Color outline);

}  // namespace WettedSurfaceDraw
