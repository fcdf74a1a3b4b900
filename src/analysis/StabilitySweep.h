#pragma once
// The heel sweep: for every whole degree from 1 to 90 the hull's slices (one
// polygon per centimetre) are heeled and cut at a waterline extrapolated from
// the two degrees before, the areas and centroids summed into the displaced
// weight and the centre of buoyancy, the waterline corrected once from the
// weight difference over the waterplane area, and the righting arm taken as
// the horizontal distance from the turned centre of gravity to the centre of
// buoyancy. The buoyancy rows of a computed sweep are remembered per test
// weight; a sweep at a remembered weight replays them and works out only the
// centre of gravity and the righting arm again.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/HeelSection.h"
#include "analysis/RingTurns.h"
#include "model/arrays/FourSingleArray.h"
#include "model/arrays/ThreeSingleArray.h"
#include "model/arrays/TwoSingleArray.h"

class PolyKayak;
class PriorStability;

// What one sweep is computed for.
struct SweepInputs {
    const PolyKayak* polys = nullptr;  // slices 1 .. PolyNum, built
    int32_t draft = 0;                 // mm below the design waterline
    int32_t highestDeck = 0;           // mm above it
    double allWaterline = 0.0;         // upright waterline for the test weight, mm
    int32_t testWt = 0;                // kg
    double d = 0.0;                    // centre of gravity above the design waterline, mm
};

// What the window draws while the sweep runs; every call may be left alone.
class SweepObserver {
public:
    virtual ~SweepObserver() = default;
    // Before degree theta's slices (computed) or its replayed row: the water
    // stands at `waterline`.
    virtual void DegreeStarts(int32_t /*theta*/, double /*waterline*/, bool /*replayed*/) {}
    // Slice s of a computed degree, heeled, before it is cut, for the slices
    // the observer wants (the chosen stations).
    virtual bool WantsSlice(int32_t /*s*/) { return false; }
    virtual void Slice(int32_t /*s*/, const TwoSingleArray& /*tiltPoly*/) {}
    // Row theta of the curve is written.
    virtual void DegreeDone(int32_t /*theta*/) {}
};

class StabilitySweep {
public:
    StabilitySweep();

    static constexpr int32_t kLastDegree = 90;
    // Marks a failed search for the upright waterline.
    static constexpr double kNoWaterline = -1999999999.0;

    // Rows 0..90: centre of buoyancy x, y, corrected waterline, righting arm, mm.
    // Row 0 stays 0.
    FourSingleArray akCentXCentY_WL_GZ;
    // Per slice, rows 0 .. PolyNum: centroid x, y (mm) and area (cm²) of the
    // last cut; the two crossings and the waterline, or -999999 in all three.
    ThreeSingleArray tkCentroidArea;
    ThreeSingleArray tkDownUpWL;
    TwoSingleArray tiltPoly;
    int32_t highestVertexIndex = 0;
    int32_t lowestVertexIndex = 0;
    double tiltWaterline = 0.0;
    int32_t allTiltAngle = 0;
    int32_t tiltPolyPosCM = 0;
    // Remembered buoyancy rows, parallel: the test weight, and rows 0..90 of
    // columns 1 to 3 of the curve computed at it.
    std::vector<int32_t> RembrWt;
    std::vector<ThreeSingleArray> RembrCentXCentYWL;

    // Sizes the per-slice tables to rows 0 .. polyNum.
    void SizeSliceTables(int32_t polyNum);
    // Index of the remembered entry for the weight, -1 when none.
    int32_t RembrIndex(int32_t testWt) const;

    // One replayed degree from entry `entry`, with the centre of gravity at d.
    void ReplayDegree(int32_t theta, int32_t entry, double d);
    // Appends an entry for the weight after entry n: columns 1 to 3 of rows 0..90.
    void FillRembr(int32_t n, int32_t testWt);

    struct Outcome {
        bool completed = false;
        bool replayed = false;
        std::string message;  // why it stopped, when it did not complete
    };
    // Degrees 1 to 90, computed or replayed; a computed sweep that completes is
    // remembered. A failed degree ends the sweep and nothing is remembered.
    Outcome Sweep(const SweepInputs& in, SweepObserver* observer = nullptr);

    // The curve of a completed sweep becomes the store's current curve, after
    // the previous current curve has been archived as the newest prior. The
    // name is cut to its first 12 characters.
    static void HandToPriors(PriorStability& store, const FourSingleArray& curve, int32_t heightMM,
                             const std::string& designName, int32_t testWt, const std::string& time);

    // The slices the sweep reads: 1 .. PolyNum, never past the polygons held.
    static int32_t LastSlice(const PolyKayak& polys);

    // The messages of a failed degree, after "The stability graph was stopped at
    // N degrees of heel: ".
    static constexpr const char* kNothingSubmerged = "no part of the hull is under water.";
    static constexpr const char* kNoWaterplane = "the waterline crosses no section of the hull.";
    static std::string StoppedAt(int32_t theta, const char* why);
    static constexpr const char* kNoUprightWaterline =
        "The stability graph needs a waterline for the test weight; none was found.";

private:
    // One computed degree into row theta, from the rings the sweep prepared
    // for these polygons. False, with the reason, when nothing of the hull is
    // under water or no slice is crossed by the waterline: such a degree
    // would divide by zero, and it leaves no row.
    bool ComputeDegree(int32_t theta, const SweepInputs& in, SweepObserver* observer, std::string& failure);
    // Prepares the rings of slices 1 .. LastSlice for the cuts of the degrees
    // that follow; a computed sweep does so before its first degree.
    void PrepareRings(const PolyKayak& polys);

    std::vector<float> heights_;  // scratch for the heights of a cut
    std::vector<HeelSection::RingSums> rings_;  // per slice, its points from PrepareRings
    std::vector<HeelSection::RingTurns> turns_;  // per slice, from PrepareRings
    std::vector<int32_t> highest_;               // per slice, its highest vertex at the last degree cut
    std::vector<const FourIntegerArray*> flats_;  // per slice, the outline its ring was prepared from
};
