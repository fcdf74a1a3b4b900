#pragma once
// The wetted-surface analysis: each station's wetted girth against the girth of
// a half circle of the same underwater area (the shortest outline that can hold
// that area), the totals' texts, the readouts at one location and the rules that
// turn a slider value or a click into a location with a section.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Kayak;

namespace WettedSurface {

// Half-circle girth of an underwater area (mm² in, mm out): pi * sqrt(2A / pi).
// 0 for an area of 0 or below.
double rHemisphereCircumference(double area);

// The underwater area a location's girth is compared with: the curve of areas'
// area there, or the area the station's section holds where its outline cannot
// hold that (its girth measures the outline it has, so the curve's area would
// put the half circle of a larger section beside it).
double rComparedArea(const Kayak& design, int32_t locationMm);

// The stations the graphs run over: n from the length, the first from the entry
// rounded down and the last from the exit rounded up, held so that station
// first - 1 and last both exist (0 .. n and within the sections there are).
struct StationRange {
    int32_t n = 0;      // graphs run 0 .. n
    int32_t first = 1;  // first station computed; the curves start at first - 1
    int32_t last = 0;   // last station computed
};
StationRange Stations(int32_t length, int32_t enter, int32_t leave, int32_t sectionCount);

// The series along the hull, index = station 0 .. n.
struct Series {
    StationRange range;
    std::vector<double> girth;       // wetted girth of each station's section, mm
    std::vector<double> hemi;        // half-circle girth, 0 outside first .. last
    std::vector<double> difference;  // girth - hemi, 0 outside first .. last
    double maxDifference = 0.0;      // largest difference, never below 0
};
Series ComputeSeries(const Kayak& design);

// The largest wetted girth over stations 1 .. n, whole millimetres (fraction dropped).
int32_t LargestGirth(const Kayak& design);

// The top of a graph whose largest value is `largest`: 5 % head room, and at
// least 1 mm so that an empty series still has a scale.
double GraphTop(double largest);

// "###,##0.0" of the largest difference in cm.
std::string MaxDifferenceText(double maxDifferenceMm);

// ---- Totals ----
struct TotalsTexts {
    std::string percent;   // T / H, "###,##0.0%"; empty when H is 0
    std::string total;     // T cm², "###,##0"
    std::string hemi;      // H cm²
    // Square feet under preferences 1 and 2, empty under 0; nothing for any
    // other preference (the texts stay as they are).
    std::optional<std::string> totalImp;
    std::optional<std::string> hemiImp;
};
TotalsTexts Totals(double totalCm2, double hemiCm2, int32_t imperial);

// ---- The location panel ----
// The location in cm, plain decimal ("250", "253.7").
std::string LocationText(int32_t locationMm);
// h * 0.1 "###.0"; empty when h is not above 1e-11 mm.
std::string HemiText(double hemiMm);
// g / h "###,000.0%"; empty when h is not above 1e-11 mm.
std::string PercentText(double girthMm, double hemiMm);
// The four imperial echoes by preference; nothing for a preference other than 0, 1, 2.
struct LocationEchoes {
    std::string location;
    std::string area;
    std::string girth;
    std::string hemi;
};
std::optional<LocationEchoes> Echoes(int32_t locationMm, double areaMm2, double girthMm, double hemiMm,
                                     int32_t imperial);

// ---- Choosing a location ----
// The station of a location, held to the sections there are (count >= 1).
int32_t StationOf(int32_t locationMm, int32_t sectionCount);
// A slider value snapped down to whole centimetres.
int32_t SnapToCentimetre(int32_t value);
// A click's model x (mm): the nearest mm, then the nearest 10 mm (a remainder of
// 5 rounds up), then held to 0 .. length (the length itself, not rounded).
int32_t LocationFromClick(double xMm, int32_t length);

// ---- Frames of the two equal-scale canvases (whole mm) ----
struct Frame {
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
// The locator: 10 mm beyond each end, 5 mm beyond half the widest seam.
Frame LocatorFrame(int32_t length, int32_t maxSeamWidth);
// The section: the widest seam with 1 mm to spare each side, from 1 mm above
// the highest deck to 1 mm below the deeper of the draft and the half circle of
// the largest section.
Frame SectionFrame(int32_t maxArea, int32_t draft, int32_t maxSeamWidth, int32_t highestDeck);

}  // namespace WettedSurface
