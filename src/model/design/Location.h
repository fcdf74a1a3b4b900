#pragma once
// The readouts of the design at its current location: numbers in the model's
// units and the metric display strings made from them ("-###0.0", cm or cm²).
#include <cstdint>
#include <string>

struct Location {
    std::string sDraft;    // cm
    std::string sDeckHt;   // cm
    std::string sSeamHt;   // cm
    std::string sSeamWth;  // full width, cm
    std::string sWatWth;   // full width, cm
    // The location these readouts belong to; the windows copy the design's
    // location here, the fill operations never touch it.
    int32_t iLocation = 0;
    double rDeckHt = 0.0;   // mm above the design waterline
    double rDraft = 0.0;    // mm below the design waterline
    double rSeamHt = 0.0;   // mm above the design waterline
    double rSeamWth = 0.0;  // HALF the seam width, mm
    double rWatWth = 0.0;   // HALF the waterline width, mm
    double rUW_Area = 0.0;  // underwater sectional area, mm²
    std::string sUW_Area;   // cm²
    double rWetSur = 0.0;   // wetted girth of the station's section, mm
    std::string sWetSur;    // cm
};
