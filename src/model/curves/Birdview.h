#pragma once
// The plan view: seam-line and waterline half-widths, each two superellipse
// quadrants meeting at the curve's maximum width, with the waterplane, the centre
// of flotation and the half angles derived from the waterline.
#include <cstdint>
#include <string>

#include "model/curves/StationMemo.h"

class Kayak;

class Birdview {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design) { owner_ = design; }
    Birdview() = default;

    int32_t iPb = 50;              // seam, bow quadrant, crosswise exponent
    int32_t iPmb = 170;            // seam, bow quadrant, lengthwise exponent
    int32_t iPms = 90;             // seam, stern quadrant, lengthwise exponent
    int32_t iPs = 55;              // seam, stern quadrant, crosswise exponent
    int32_t iMaxWL_Wth = 530;      // full width, mm
    int32_t iMaxSeamWth = 580;     // full width, mm
    int32_t iLen = 0;              // copies of the design's length, entry, exit
    int32_t iEnter = 0;
    int32_t iLeave = 0;
    int32_t iLocMaxWL_Wth = 3000;  // mm from the bow tip
    int32_t iLocMaxSeamWth = 3200;
    int32_t iWb = 35;              // waterline, bow quadrant, crosswise exponent
    int32_t iWmb = 145;            // waterline, bow quadrant, lengthwise exponent
    int32_t iWms = 85;             // waterline, stern quadrant, lengthwise exponent
    int32_t iWs = 50;              // waterline, stern quadrant, crosswise exponent
    int32_t iMinSeamHalf = 0;      // seam half-width at the tips, mm
    int32_t iMinKeelHalf = 0;      // waterline half-width at entry and exit, mm
    int32_t iBowDistHalfAng = 1000;
    int32_t iSternDistHalfAng = 1000;
    double rWaterPlaneArea = 0.0;  // mm², both sides
    int32_t iLongCenterFloat = 0;  // mm from the bow tip
    bool fAutoBowSternAngle = true;
    std::string sHalfAngleEntry;   // degrees, one decimal
    std::string sHalfAngleExit;

    double rSeamWidthHalfAtPoint(int32_t station) const;
    double rWatWthHalfAtPoint(int32_t station) const;
    // rWaterPlaneArea and iLongCenterFloat; marks "CF" up to date.
    void CalcWaterplane();
    // The two half angles (choosing their distances first when automatic);
    // marks both up to date.
    void HalfAngleAutoCalc();
    // Narrows iMaxWL_Wth until no section's waterline is wider than its seam line.
    void PreventSeamWaterOverlap();
    // The last automatic narrowing of the waterline, for the window title; empty
    // when the last check changed nothing.
    std::string sCorrectionNote;

    // Half angle in degrees of a rise `width` over `distance`; defined where the
    // distance is 0 (90 for a rise, -90 for a fall, 0 for none).
    static double rHalfAngleDegrees(double width, int32_t distance);

private:
    // The half-widths as worked out, kept per station by the members they read:
    // every section asks again after edits that leave the plan view alone.
    double seamWidthHalf(int32_t station) const;
    double watWthHalf(int32_t station) const;
    mutable StationMemo<8> seamHalves_;
    mutable StationMemo<9> waterHalves_;

    Kayak* owner_ = nullptr;
};
