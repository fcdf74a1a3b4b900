#pragma once
// The skin polygon of one cross-section: 101 points (centreline end, 99 moved
// samples, seam end) lying the skin thickness inside the deck or the hull and
// side outline, and the forward search that reads heights off it.
#include <cstdint>
#include <vector>

class CrossSection;

namespace SkinPolygon {

struct Point {
    double x = 0.0;  // half-breadth, mm
    double y = 0.0;  // height above the design waterline, mm
};

inline constexpr int32_t kLastRow = 100;

// Deck from the peak on the centreline to the seam. `heightSteps`, when given,
// receives for passes 1 to 99 whether the pass stepped in height.
std::vector<Point> Deck(const CrossSection& section, double skin, std::vector<bool>* heightSteps = nullptr);
// Hull and side from the keel on the centreline up to the seam.
std::vector<Point> Hull(const CrossSection& section, double skin, std::vector<bool>* heightSteps = nullptr);

// Heights at the half-breadths 0, step, 2 step, ... while not beyond `limit`,
// found by one forward walk from row 0 that never turns back (the first crossing
// from the centreline is used where the polygon folds back in x). Should the
// polygon end short of a half-breadth, the last row's height stands for it.
// A height read from (or between) rows that the outline had no point for is
// the outline's own no-point answer, kNoPoint, so every grid file writes the
// one missing-value text "-9999.90" for it, skin or not.
inline constexpr double kNoPoint = -99999.0;
std::vector<double> HeightsAt(const std::vector<Point>& polygon, int32_t step, double limit);

}  // namespace SkinPolygon
