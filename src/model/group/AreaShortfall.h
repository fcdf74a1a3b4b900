#pragma once
// The sections whose outline cannot hold the area the curve of areas gives
// them. A type-13 corner stops at the seam, so such a section holds less: the
// displacement and its centre come from the curve, while the polygons, the
// stability, the views and the exports use the smaller outline.
#include <cstdint>
#include <vector>

class CrossSection;
class XsecGroup;

namespace AreaShortfall {

// The underwater area the section's outline holds, mm^2: its rArea, less where
// a type-13 corner stopped short of the area (or there is no draft to hold it).
double rHeldArea(const CrossSection& xs);

struct Shortfall {
    std::vector<int32_t> stations;  // station numbers (cm from the bow), ascending
    double volumeCm3 = 0.0;         // the volume the hull lacks, one 1 cm slice a station
};
// Over every station as the sections stand (bring them up to date first).
Shortfall Of(const XsecGroup& group);

}  // namespace AreaShortfall
