#pragma once
// The hull's section at one station: its defining values read from the curves.
#include <cstdint>

class CrossSection {
public:
    double rDeckHt = 0.0;       // deck height on the centreline, mm above the waterline
    double rSeamHt = 0.0;       // seam height, mm above the waterline
    double rDraft = 0.0;        // keel depth below the waterline, mm
    double rSeamHalfWth = 0.0;  // mm
    double rWatHalfWth = 0.0;   // mm
    double rArea = 0.0;         // underwater area of both halves, mm²
    double rWetSurOneSec = 0.0; // wetted girth of both halves, mm
    int32_t iPoint = 0;         // station, mm from the bow tip

    // Reads the section's defining values from the current design's curves at iPoint.
    void UpdateHexPoints();
    // Recomputes the section from the current design.
    void UpdateProperties();
};
