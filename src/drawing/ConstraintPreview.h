#pragma once
// What the constraints window computes and draws, as functions of the section
// and the limits: where the keel-angle and water-angle limit lines of a section
// meet, the zones of the section plane that the limits exclude (as data, then
// drawn), the stations between which a water angle applies, and the rules that
// turn a click or the design's location into one of those stations.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

class CrossSection;
class XsecGroup;
class cnIsotropic;

namespace ConstraintPreview {

// The right angle as the limits are measured against it.
inline constexpr double kRightAngle = 1.570796326794897;
inline constexpr double kDegToRad = 0.017453293;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// The left half's intersection of the water-angle line (through the waterline
// point) and the keel-angle line (through the keel corner). The whole-degree
// values choose the case; the radians give the slopes.
Point GetIntersectionPoint(const CrossSection& section, int32_t watDegrees, int32_t keelDegrees, double watRadians,
                           double keelRadians);

// Which colour a zone step is drawn in; the window maps them to its swatches
// and the palette.
enum class Ink { WatAng, KeelAng, AddAng, GhostWhite, GhostGray, Red };

struct ZoneStep {
    enum class Kind { Polygon, Line, Disc };
    Kind kind = Kind::Polygon;
    Ink ink = Ink::Red;
    // Polygon: four corners as texts, a number of mm or an edge keyword "L", "R", "B".
    std::vector<std::string> corners;
    // Line: (x1, y1) to (x2, y2); disc: the centre (x1, y1).
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// The side's slope from the vertical between seam and waterline point: positive
// where the seam stands outside the waterline, a right angle for a seam at
// waterline height outside it, 0 when both are 0.
double SideSlope(const CrossSection& section);

// The excluded zones, limit lines and marking discs of one section, in drawing
// order. With the side constraint on, the right half shows the side-angle limit
// instead of the two angle zones; a side line whose turned slope reaches a right
// angle has no end at the draft and is left out.
std::vector<ZoneStep> UnavailableSteps(const CrossSection& section, Point ip, bool sideConstraint,
                                       int32_t addDegrees);

// A number as a corner text that the polygon fill reads back to the same value,
// whatever the locale.
std::string CornerText(double mm);

struct Inks {
    platform::Color watAng, keelAng, addAng, ghostWhite, ghostGray;
};
void DrawUnavailable(cnIsotropic& canvas, const std::vector<ZoneStep>& steps, const Inks& inks);

// The whole preview of one station: background and water, zones, then the
// section's hull, side and deck in the outline colour (the too-big colour for a
// section whose area its limits cannot hold) with their mirror.
struct PreviewColours {
    Inks inks;
    platform::Color water, outline, areaTooBig;
};
void DrawLocationXS(cnIsotropic& canvas, const XsecGroup& group, int32_t station, const std::vector<ZoneStep>& steps,
                    const PreviewColours& colours);
// Two squares of the too-big colour in the top corners; the pen ends white.
void DrawLittleRedCornerSquares(cnIsotropic& canvas, int32_t canvasWidth, platform::Color areaTooBig);

// The preview canvas's extents: the widest seam, the higher end seam, the draft.
struct Extents {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
Extents PreviewExtents(int32_t maxSeamWidth, int32_t seamHtBow, int32_t seamHtStern, int32_t draft);
// The picker strip's extents, profile or plan view.
Extents StripExtents(bool profile, int32_t length, int32_t draft, int32_t highestDeck, int32_t maxSeamWidth);

// The first and last stations where a section holds more than the area
// threshold, found by bisection (at most 10 probes a side) between the entry,
// the maximum area and the exit. Each is the outer end of its last bracket.
struct StationLimits {
    int32_t bowLimitCM = 0;
    int32_t sternLimitCM = 0;
};
StationLimits UpperLowerLocation(const XsecGroup& group, int32_t enter, int32_t locMaxArea, int32_t leave);

// The station the window opens on: the design's location in whole centimetres,
// moved one station inside a limit it lies beyond.
int32_t OpeningStation(int32_t locationMM, StationLimits limits);

// The station a click at model x (mm) picks: the nearest 10 mm, within the hull,
// then within the limits (the stern limit last).
int32_t ClickStation(double x, int32_t length, StationLimits limits);

}  // namespace ConstraintPreview
