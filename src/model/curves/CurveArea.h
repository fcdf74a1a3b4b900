#pragma once
// The curve of sectional areas: two superellipse quadrants meeting at the
// maximum area, with the displacement, prismatic coefficients and centre of
// buoyancy derived from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Kayak;

class CurveArea {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design) { owner_ = design; }
    // Generic curve with the given choice of input (the preference
    // Disp_MaxArea; 0 by default), its displacement computed with the generic
    // length, entry and exit.
    CurveArea();
    explicit CurveArea(int32_t dispOrMaxArea);

    int32_t iEnter = 200;        // waterline entry, mm from the bow tip
    int32_t iLeave = 4950;       // waterline exit, mm
    int32_t iAb = 26;            // bow quadrant, crosswise (area) exponent
    int32_t iAmb = 91;           // bow quadrant, lengthwise exponent
    int32_t iAms = 86;           // stern quadrant, lengthwise exponent
    int32_t iAs = 38;            // stern quadrant, crosswise (area) exponent
    int32_t iLocMaxArea = 3200;  // mm
    int32_t iMaxArea = 51000;    // mm²
    int32_t iLen = 5000;         // mm
    int32_t iCenterBuoy = 0;     // mm from the bow tip
    double rDisplacement = 0.0;  // cm³
    float rBowPrismatic = 0.0f;
    float rSternPrismatic = 0.0f;
    int32_t iDispOrMaxArea = 0;  // 0 the displacement is the input, else the maximum area

    // Sectional area in mm² at a station in mm from the bow tip; 0 off the waterline.
    double rAreaAtPoint(int32_t station) const;
    // rDisplacement from the curve, by 1 mm trapezoids in cm.
    void DisplacementFromMaxArea();
    // iMaxArea from rDisplacement by the same integration, so that the two
    // directions undo each other: an area that already gives the displacement
    // to the whole cm³ stays as it is.
    void MaxAreaFromDisplacement();
    // Whichever of the two the mode derives, brought in line with the curve as
    // it stands (after its ends moved, say); a new maximum area is a new hull,
    // so it reports the sections stale.
    void DeriveByMode();
    // Prismatic coefficient of the whole waterline from rDisplacement; 0 for a
    // curve without area or length.
    double rPrismaticCoefficient() const;
    // iCenterBuoy, rBowPrismatic and rSternPrismatic; marks "CB" up to date.
    void CalcDispPrisCOB();

private:
    // The search angles of one quadrant's millimetres inside the waterline, with
    // the inputs its search reads (its outer end, the maximum's location, the
    // length for the tolerance and its lengthwise exponent): an edit of the other
    // quadrant, of a crosswise exponent or of the area leaves them as they are.
    // With each angle its area as a share of the maximum for the crosswise
    // exponent `shareExponent`: the other quadrant's edit leaves those as well.
    struct QuadrantAngles {
        std::array<int32_t, 4> inputs{};
        std::vector<double> theta;  // from the outer end inwards; empty: none kept
        std::vector<double> share;  // as theta; shorter: none kept
        int32_t shareExponent = 0;
        bool Fit(const std::array<int32_t, 4>& of, int64_t count) const {
            return count > 0 && inputs == of && theta.size() >= static_cast<size_t>(count);
        }
        // Of angles that fit: whether the shares are those of the exponent.
        bool SharesFor(int32_t exponent) const { return share.size() == theta.size() && shareExponent == exponent; }
        void KeepShares(int32_t exponent);
    };
    std::array<int32_t, 4> bowInputs() const { return {iEnter, iLocMaxArea, iLen, iAmb}; }
    std::array<int32_t, 4> sternInputs() const { return {iLeave, iLocMaxArea, iLen, iAms}; }
    // Stations strictly inside the waterline before the maximum, and after it.
    int64_t bowCount() const;
    int64_t sternCount() const;
    // Searches the quadrants whose inputs changed since their angles were kept, and
    // works out the shares where those or the crosswise exponent changed.
    void keepAngles();
    // One quadrant of keepAngles: the bow's stations follow the entry, the
    // stern's lead up to the exit.
    void keepQuadrant(QuadrantAngles& q, const std::array<int32_t, 4>& inputs, int64_t count, bool bow);
    // rDisplacement's integration for a maximum area; keeps the angles it finds.
    double displacementFor(int32_t maxArea);

    QuadrantAngles bowAngles_;    // station - iEnter - 1
    QuadrantAngles sternAngles_;  // iLeave - 1 - station
    Kayak* owner_ = nullptr;
};
