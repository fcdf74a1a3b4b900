#pragma once
// The upright hull for a test weight: its waterline from the table of volumes
// below the waterlines, the height of its centre of buoyancy, the heaviest test
// weight the window offers, and the stations the heel picture draws.
#include <cstdint>
#include <string>
#include <vector>

class PolyKayak;
class TwoIntArray;

namespace UprightWaterline {

struct Found {
    bool found = false;
    double allWaterline = 0.0;  // mm above the design waterline; the sentinel when not found
    std::string readout;        // the waterline in cm for its readout; empty when not found
};

// Whether the polygons displace the design weight (designDisplacement in cm³,
// that is grams) at the design waterline, to the whole kilogram a test weight
// is given in: the table's volume at level 0 rounds to the design weight
// rounded. A section that cannot hold its area makes the polygons hold less.
// A table without level 0 (none built) has nothing to say against it.
bool PolygonsHoldDesignWeight(const TwoIntArray& volWaterlineCM3, double designDisplacement);

// The upright waterline at which the hull displaces the test weight (kg): 0
// without a search when it is the design weight rounded to whole kilograms and
// the polygons hold it there; else the table's exact row or the line between
// the rows below and above. A weight outside the table, or an empty table,
// shows kNotFound and answers the sentinel -1999999999.
Found GetFlatWaterlineForWeight(const TwoIntArray& volWaterlineCM3, int32_t testWt, double designDisplacement);

// Height (mm) of the centre of buoyancy of the upright hull floating at the
// waterline W: the area-weighted mean height of the part of each slice below
// W. 0 when no slice reaches below W.
double CentroidY_Flat(const PolyKayak& polys, double W);

// 90 % of the total displacement (kg), whole, down to tens.
int32_t TestWeightCap(double totalDisplacementKG);

// The stations the heel picture draws: start, start + interval, ... up to the
// stop, lowered by one at the stern tip (stop × 10 equal to the length), and
// never outside the polygons 1 .. polyNum.
std::vector<int32_t> DrawnStations(int32_t start, int32_t interval, int32_t stop, int32_t lengthMM,
                                   int32_t polyNum);

inline constexpr const char* kNotFound = "Error: winStable/pbGraph/Action";

}  // namespace UprightWaterline
