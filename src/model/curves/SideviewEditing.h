#pragma once
// The side view's editing rules that need no widget: the extents of the profile
// drawing and the station a click on it names; the rules of the deck-point list
// (floors above the seam, the row texts, stepping over taken locations, moving a
// point to its place); the seam-height limits; and the order of the profile's
// locations behind the length.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/design/DesignLimits.h"

class Sideview;
class TwoIntArray;

namespace SideviewEditing {

// ---- The profile drawing ----

// Model extents in mm: 10 mm beyond the bow and stern tips, below the draft
// and above the highest deck point.
struct Extents {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
Extents ProfileExtents(int32_t length, int32_t draft, int32_t highestDeck);

// Whether the profile spans the width of a canvas width × height pixels: false
// when the height decides the drawing's one scale, where a click's column names
// no station and moves nothing.
bool ProfileSpansWidth(int32_t width, int32_t height, const Extents& extents);

// ---- Seam heights ----

// The lower of the two end heights of the seam.
int32_t BowSternLowestHt(const Sideview& sv);
// The higher of the two, the start of the deck heights offered for a new point.
int32_t HighestSeam(const Sideview& sv);
// The lowest seam stays this much below the lower end.
constexpr int32_t kLowSeamBelowEnds = 10;
// The least end height: it keeps the lowest seam at 10 mm or more, so the seam
// never reaches the waterline and its field's lower limit always holds.
constexpr int32_t kLeastEndHeight = DesignLimits::kLeastEndHeight;
// The highest an end may be typed.
constexpr int32_t kMostEndHeight = DesignLimits::kMostEndHeight;

// ---- Deck points (column 1 location mm, column 2 height mm) ----

// A deck point stays this much above the seam at its location.
constexpr int32_t kDeckAboveSeam = 10;
// The lowest height a deck point may have at a location, real mm.
double DeckFloor(const Sideview& sv, int32_t locationMm);
// The first row at exactly the location, or -1.
int32_t PreExistDeckValue(const TwoIntArray& points, int32_t locationMm);
// The list's rows: location in whole cm ("0"), height in cm with one decimal ("0.0").
std::vector<std::pair<std::string, std::string>> DeckRows(const TwoIntArray& points);
// The largest deck location the editor offers, in whole cm: a point must lie at
// least 10 mm before the stern tip, or the consistency pass would drop it.
int32_t DeckLocationMaxCm(int32_t length);

// Raises every point that lies less than 10 mm above the seam (the seam height in
// whole mm, plus 10). True when a height changed.
bool RaiseAllAboveSeam(TwoIntArray& points, const Sideview& sv);

// The arrows' search for a free location: from v (cm) in the direction of the
// press, one centimetre at a time over locations that hold a point; past the
// last centimetre before the stern (or below 1 cm) it goes on from the middle of
// the hull. `resort` tells that the search wrapped. No answer when every
// location holds a point (one whole pass found none).
struct FreeLocation {
    int32_t cm = 0;
    bool resort = false;
};
std::optional<FreeLocation> StepOverTakenLocations(const TwoIntArray& points, int32_t cm, int32_t direction,
                                                   int32_t length);

// Whether the point in `row`, just given the location `locationMm`, has passed
// a neighbour in the direction of the move (so the list must be sorted again).
bool PassedNeighbour(const TwoIntArray& points, int32_t row, int32_t locationMm, int32_t direction);

// ---- Order of the profile's locations ----

// What KeepOrderSensible corrected.
struct OrderCorrections {
    bool leave = false, lowRocker = false, enter = false, lowSeam = false;
};
// Puts the exit, the deepest draft, the entry and the lowest seam point back in
// order behind the length with 50 mm steps, each test once, in that order; the
// rocker's straight runs are forgotten.
OrderCorrections KeepOrderSensible(Sideview& sv);

}  // namespace SideviewEditing
