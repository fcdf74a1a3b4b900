#pragma once
// The cross-section window's drawing, free of the window: the frames of its two
// canvases, the placement of an outline by the presentation (both halves, bow
// left and stern right, or one half), the colour of a part of a section, the
// section at a station with its overlays, and the ranges of sections in their
// six styles. The window reads its controls and the design into Settings and
// calls these; everything is drawn straight onto the canvases given.
//
// The presentation key is 10 × XS_UniBi + XS_DeckHull: 0, 1, 2 both halves,
// 10, 11, 12 bow stations on the left and stern stations on the right, 20, 21,
// 22 the right half only; any other key draws nothing. A station is a bow
// station up to and including the widest-seam station.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Color.h"

class Birdview;
class CrossSection;
class Palette;
class Sideview;
class TwoRealArray;
class XsecGroup;
class cnIsotropic;

namespace CrossXDraw {

struct Extents {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool operator==(const Extents&) const = default;
};

// The part of the section the section canvas must show for a presentation key,
// from the greatest seam width, the highest deck, the draft and the lowest seam
// height (mm). False, and `out` untouched, for a key outside the nine.
bool SectionExtents(int32_t key, int32_t maxSeamWth, int32_t highestDeck, int32_t draft, int32_t seamHtLow,
                    Extents& out);
// The locator in plan (x along the hull, y across) and in profile (y up).
Extents PlanExtents(int32_t length, int32_t maxSeamWth);
Extents ProfileExtents(int32_t length, int32_t highestDeck, int32_t draft);
// The location a click on the locator stands for, from the clicked x in mm:
// whole millimetres, then the nearest 10 mm (a 5 mm remainder goes up), held
// within 0 .. length.
int32_t LocatorClick(double mm, int32_t length);
// Sets the canvas's extents and fits its scale to them.
void Frame(cnIsotropic& canvas, const Extents& e);

// Station orders of a range: up from start while ≤ stop, down from stop while
// ≥ start. An interval below 1 gives no station rather than an endless loop.
std::vector<int32_t> StationsUp(int32_t start, int32_t stop, int32_t interval);
std::vector<int32_t> StationsDown(int32_t start, int32_t stop, int32_t interval);

// The fog grey of a station: 250 × (s − start)/(stop − start) for "Fog: Bow"
// (style 3), 250 × (stop − s)/(stop − start) for any other style, rounded. A
// range of one station has no fraction; it counts as 0 (black, nearest the viewer).
int32_t FogGrey(int32_t style, int32_t station, int32_t start, int32_t stop);
// The contour band 1..12 of a station, reversed (13 − band) when the range
// starts before the widest-seam station. A one-station range is band 1.
int32_t ContourBand(int32_t station, int32_t start, int32_t stop, int32_t widestStation);
// The palette's contour colour `band` (cs01 .. cs12), black outside 1..12.
platform::Color ContourColour(const Palette& palette, int32_t band);

// The outline of the design's side type (0 hollow, 1 straight, 2 and 4 Bezier,
// 3 sponson) or deck type (0 semi-ellipse, 1 arch, 2 Bezier) into the list;
// false, the list untouched, for a type outside these.
bool ProvideSide(const CrossSection& section, int32_t sideType, TwoRealArray& tra);
bool ProvideDeck(const CrossSection& section, int32_t deckType, TwoRealArray& tra);

enum Part : int32_t { kDeck = 1, kSide = 2, kHull = 3, kLocation = 4 };
enum Style : int32_t {
    kTransparent = 0, kOpaqueBow = 1, kOpaqueStern = 2, kFogBow = 3, kFogStern = 4, kContour = 5
};

// The swatch colours the drawing takes.
struct Colours {
    platform::Color location, hullXS, bowDeck, sternDeck, bowSide, sternSide, bowHull, sternHull;
    platform::Color areaTooBig, hex, seam, water;
};

struct Settings {
    int32_t key = 0;             // presentation key
    int32_t widestStation = 0;   // Birdview.iLocMaxSeamWth div 10
    int32_t length = 0;          // the design's length, mm: stations 0 and length/10 are its tips
    int32_t sideType = 0;
    int32_t deckType = 0;
    bool sameColour = true;      // "Monocolor"
    bool water = true;           // "Water"
    Colours colours;
};

struct Range {
    int32_t start = 5, stop = 500, interval = 5;
};

// Draws on the section canvas `main` from the design's sections `xg`.
class Painter {
public:
    Painter(cnIsotropic& main, const XsecGroup& xg, const Settings& settings);

    // The section at a station, or null for a station the group does not hold.
    const CrossSection* Section(int32_t station) const;
    bool IsEndStation(int32_t station) const;

    // The point list of the section canvas placed by the presentation, in the
    // current pen.
    void DrawPerPresentation(int32_t station);
    // The same, painted opaque (white fan from (x, y), black outline).
    void DrawPerPresentationOpaque(int32_t station, double x, double y);
    // The pen for part 1 deck, 2 side, 3 hull, 4 the section at the location.
    void WhatColor(int32_t station, int32_t part);

    // The section at a station in the current pen: hull, side, deck; at a tip
    // of the hull a dot of radius 4 mm at the seam height, on `canvas`.
    void DrawLocationX(cnIsotropic& canvas, int32_t station);
    // The deck (or side) of the station in its part colour, over the picture.
    void DrawDeckAt(int32_t station);
    void DrawSideAt(int32_t station);
    // The hex polyline and the seam line of a station in their colours.
    void DrawLocalHex(int32_t station);
    void DrawSeam(int32_t station);
    void HexSeam(int32_t station, bool hex, bool seam);
    // Red squares in the two top corners; the pen ends white.
    void DrawLittleRedCornerSquares();

    // White canvas, then the water below the waterline when it is switched on.
    void ClearMainGraphic();
    void DrawWater();
    // Cleared, then the section at the station in the location colour (when
    // shown) and the corner marks for a section whose area is too big.
    void RefreshLocationDraw(int32_t station, bool showLocation);

    // Ranges. Each answers the number of outlines it stroked. Transparent draws
    // the ticked parts in three passes up the range (decks, then sides, then
    // hulls) and gives the tick counter before and after each pass.
    int32_t DrawSpecifiedSection(const Range& r, bool deck, bool side, bool hull,
                                 std::array<int64_t, 4>* ticks = nullptr);
    int32_t DrawOpaqueSection(int32_t style, const Range& r);
    int32_t DrawFogSection(int32_t style, const Range& r);
    // The contour colour goes through the palette's working colour.
    int32_t DrawContourSection(const Range& r, Palette& palette);
    // The hex polylines of the range, in the hex colour.
    int32_t DrawRangeHex(const Range& r);

    // Range styles 1..5 by code; 0 is DrawSpecifiedSection with its part boxes.
    int32_t DrawRange(int32_t style, const Range& r, Palette& palette);

private:
    bool isBow(int32_t station) const { return station <= settings_.widestStation; }
    bool tooBig(int32_t station) const;
    bool hasSegment() const;
    // The whole outline of a station (hull, side, deck) into the list.
    bool provideTotal(int32_t station);
    void strokeByKey(int32_t station);

    cnIsotropic& main_;
    const XsecGroup& xg_;
    Settings settings_;
};

// The locator: cleared, the plan's seam line and waterline or the profile's
// rocker, seam and deck lines, then the location line on top.
struct LocatorColours {
    platform::Color birdSeam, birdWater, rocker, sideSeam, sideDeck, location;
};
void DrawLocator(cnIsotropic& locator, const Birdview& bv, Sideview& sv, bool plan, const LocatorColours& c,
                 int32_t location);

}  // namespace CrossXDraw
