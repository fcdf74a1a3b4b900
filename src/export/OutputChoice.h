#pragma once
// What the output window computes without a widget: the limits of the three
// section fields, the chosen sections (their count and their positions, by one
// rule so that the two always agree), the location strip and the section
// preview on an equal-scale canvas, the slider's snapping onto a chosen
// station, the skin line inside a section, and the print scale's names, scaled
// lengths and texts with the profile stepper's limits.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Color.h"

class CrossSection;
class Kayak;
class XsecGroup;
class cnIsotropic;

namespace OutputChoice {

// ---- Section fields ----

// Limits of the start, end and interval (whole cm) for a design `lenMM` long.
struct FieldLimits {
    int32_t startMin = 0, startMax = 0;
    int32_t endMin = 1, endMax = 0;
    int32_t intervalMin = 1, intervalMax = 0;
};
FieldLimits Limits(int32_t lenMM);

// The chosen sections f, f + k, ... up to g (cm), n of them; n = 0 when the end
// is 0 or the start lies on the stern tip (only opening values give those).
struct Range {
    int32_t first = 0;
    int32_t last = 0;
    int32_t count = 0;
};
Range ChosenRange(int32_t s, int32_t e, int32_t k, int32_t lenMM);

// The count that the window shows and keeps in numLoc.
int32_t HowManyXS(int32_t s, int32_t e, int32_t k, int32_t lenMM);

// The chosen positions in mm, ascending, exactly HowManyXS of them. Where the
// count is 0 the one mark that the strip draws is its only position: 10 mm for
// an end of 0, the start for a start on the stern tip.
std::vector<int32_t> LocatePositions(int32_t s, int32_t e, int32_t k, int32_t lenMM);

// ---- Location strip ----

struct Extents {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
Extents PlanExtents(int32_t lenMM, int32_t maxSeamWidth);
Extents ProfileExtents(int32_t lenMM, int32_t draft, int32_t highestDeck);
void ApplyExtents(cnIsotropic& canvas, const Extents& e);

struct StripColours {
    platform::Color location, band, profile;
    platform::Color birdSeam, birdWater, rocker, sideSeam, sideDeck;
};
inline constexpr platform::Color kBandColour{240, 235, 235};

struct StripOptions {
    int32_t s = 0, e = 0, k = 1;  // cm
    bool profileView = false;
    bool bow = false, stern = false;
    int32_t profileLengthCM = 30;
};

// Clears the strip and draws, in this order, the band of the chosen range, the
// bow and stern profile blocks, a mark at each position and the curves of the
// view. Returns the positions it marked.
std::vector<int32_t> DrawLocation(cnIsotropic& canvas, Kayak& k, const StripOptions& o, const StripColours& c);

// ---- Section preview ----

Extents PreviewExtents(int32_t maxSeamWidth, int32_t draft, int32_t highestDeck);

// The slider's value v (cm) to the nearer chosen station around it (cm), the
// later one at exactly half an interval; nothing with fewer than two stations.
std::optional<int32_t> SnapSlider(int32_t v, std::span<const int32_t> positionsMM, int32_t intervalCM);

// A location (mm) onto a chosen station (mm): itself when chosen, else the
// first or last when outside, else the nearer neighbour (the later one at a tie).
int32_t SnapStation(int32_t locationMM, std::span<const int32_t> positionsMM, int32_t intervalCM);

// Clears the preview and draws the section's hull, its side by sideType
// (0 hollow, 1 straight, 2 Bezier, 3 sponson) and its deck by deckType
// (0 ellipse, 1 arch, 2 Bezier), each with its mirror image, in black.
void DrawPreview(cnIsotropic& canvas, const XsecGroup& group, int32_t station);

// ---- Skin line ----

struct Point {
    double x = 0.0;
    double y = 0.0;
};
// A section's half outline as the skin line walks it: its landmarks (mm) and
// the outline's height at a half-breadth and half-breadth at a height, for the
// hull with its side and for the deck; -99999 where the outline has no point.
struct Outline {
    double draft = 0.0, deckHt = 0.0, seamHt = 0.0, seamHalfWth = 0.0, minHalfKeel = 0.0;
    std::function<double(double)> hullY_X, hullX_Y, deckY_X, deckX_Y;
};
Outline SectionOutline(const CrossSection& section);

// The skin line `s` mm inside the half outline: the hull-and-side pass from the
// keel to the seam and the deck pass from the deck's top down to the seam, each
// a list of inner points from the centre line to the seam. A pass that meets a
// sample with no outline point ends there and closes at the seam.
struct Skin {
    std::vector<Point> hull;
    std::vector<Point> deck;
};
Skin SkinLine(const Outline& outline, double s);

// Both passes with their mirror images in `colour`; the pen ends black.
void DrawSkin(cnIsotropic& canvas, const Skin& skin, platform::Color colour);

// ---- Print scale and profile ----

// Scale number 1 .. 10 (out of range taken as 10).
std::string ScaleName(int32_t scale);
double ScaledLength(int32_t scale, int32_t lenMM);
// The nearest whole millimetre, halves up.
int32_t RoundedMM(double mm);
// "Length: 31.3 cm"; the decimal is left out when it is 0.
std::string LengthText(int32_t mm);
// Six blanks and the imperial length, or nothing, by the unit preference.
std::string ImperialSuffix(double mm, int32_t imperial);
// The whole label for a scale: length text of the rounded scaled length and the
// suffix of the unrounded one.
std::string ScaleLengthText(int32_t scale, int32_t lenMM, int32_t imperial);

// The profile stepper: at most the design's whole centimetres (99 at most), at
// least 15; below 15 the profile cannot be printed.
struct ProfileStepper {
    int32_t max = 99, min = 15, value = 30;
    bool printable = true;
};
ProfileStepper ProfileLimits(int32_t lenMM);

// The warning shown when the grid files are asked to follow a skin; lines
// separated by carriage returns.
std::string GridSkinWarning();

}  // namespace OutputChoice
