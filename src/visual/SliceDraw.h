#pragma once
// The slice window's drawing, free of the window: the frames of its three
// canvases, the colour of a level in each colour scheme, the contour bar, and
// the three views (deck from above, hull from below with its waterplane, the
// side cut by lengthwise planes). Each view takes the design and the view's
// settings as the window reads them from its controls at the moment of drawing.
//
// A view cuts the design's stations (every 10 mm) by one plane per level,
// collects the stations a plane cuts into runs, refines both ends of each run
// millimetre by millimetre on the design's extra section, and draws each run as
// an outline. The extra section is scratch: it is left at the last millimetre
// re-solved.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

class Birdview;
class Kayak;
class Palette;
class Sideview;
class cnIsotropic;
namespace platform {
class Graphics;
}

namespace SliceDraw {

enum View : int32_t { kDeckView = 1, kHullView = 2, kSideView = 3 };
enum Scheme : int32_t { kMonochrome = 0, kContour = 1, kRainbow = 2, kGradient = 3, kGrayscale = 4 };

// The rows of each scheme menu, by scheme number.
const std::vector<std::string>& SchemeNames();

// What a view reads of its controls when it draws.
struct ViewSettings {
    int32_t slab = 10;  // mm between levels, 1..50
    int32_t scheme = kMonochrome;
    platform::Color mono, gradStart, gradStop, water;
    bool waterOn = false;
};

struct Frame {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool operator==(const Frame&) const = default;
};
// Deck and hull views: the plan with 10 mm beyond each end and half of 10 mm
// beyond the widest seam on each side (the odd millimetre dropped alike).
Frame PlanFrame(const Birdview& bv);
// Side view: the profile with 10 mm beyond each end, above the highest deck and
// below the keel.
Frame ProfileFrame(const Sideview& sv);
// Sets the canvas's frame and fits its scale to it.
void Fit(cnIsotropic& canvas, const Frame& frame);

// White, with the plan outline of the seam (end lines where the seam keeps a
// minimum half-width); the pen ends black.
void ClearPlan(cnIsotropic& canvas, const Kayak& k);
// White, with keel and deck in black and the seam in light grey.
void ClearProfile(cnIsotropic& canvas, Kayak& k);

// The fraction of a level along a view's range, held to 0..1; a range of 0
// counts as the low end.
double Fraction(double level, double low, double range);
platform::Color CalcRainbowColor(double t);
platform::Color CalcGradientColor(double t, platform::Color start, platform::Color stop);
// The hue of the gradient at t, exposed for its wrap rules.
double GradientHue(double t, double startHue, double stopHue);
platform::Color CalcGrayscaleColor(double t);
// The contour band of a fraction: ceil(12 t − 0.01); 0 and below and 13 and
// above are black.
int32_t ContourBand(double t);
platform::Color ContourColour(const Palette& palette, int32_t band);
// The pen colour of a level; false (no colour) for a scheme outside the five.
bool LevelColour(const ViewSettings& s, const Palette& palette, double level, double low, double range,
                 platform::Color& out);
// The twelve contour cells across the bar in the Contour scheme; a blank bar
// otherwise.
void DrawContourBar(platform::Graphics& bar, int32_t scheme, const Palette& palette);

// The levels a view visits, in drawing order.
std::vector<int32_t> DeckLevels(int32_t seamHtLow, int32_t highestDeck, int32_t slab);
std::vector<int32_t> HullLevels(int32_t seamHtBow, int32_t seamHtStern, int32_t draft, int32_t slab);
std::vector<int32_t> SideLevels(int32_t maxSeamWth, int32_t slab);

// What a full redraw did, for checks.
struct Result {
    int32_t levels = 0;    // planes visited
    int32_t runs = 0;      // runs drawn with at least one segment
    int32_t segments = 0;  // polyline pieces drawn (a mirrored piece counts once)
    int32_t resolves = 0;  // extra sections re-solved
    int32_t dropped = 0;   // points left out because a shape function gave no answer
};

// The full redraws; each collects the messages of its sections in one batch.
Result DrawDeckSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s);
Result DrawHullSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s);
Result DrawSagittalSlabs(cnIsotropic& canvas, Kayak& k, const ViewSettings& s);
// The waterplane, strip by strip between the stations from entry to exit.
void DrawHullWater(cnIsotropic& canvas, const Kayak& k, platform::Color water);

// One plane of each view.
Result DrawDeckHorizPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level);
Result DrawHullHorizPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level);
Result DrawSagittalPlane(cnIsotropic& canvas, Kayak& k, const ViewSettings& s, double level);

// The section at a station: a disc of 4 mm at the seam point at an end
// station, otherwise its hull, side and deck outlines loaded in turn into the
// canvas's point list. Answers the pieces loaded, in order.
std::vector<std::string> DrawLocationX(cnIsotropic& canvas, const Kayak& k, int32_t station);

}  // namespace SliceDraw
