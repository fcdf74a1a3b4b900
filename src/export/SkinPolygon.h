#pragma once
// The skin polygon of one cross-section: 101 points (centreline end, 99 moved
// samples, seam end) lying the skin thickness inside the deck or the hull and
// side outline, and the forward search that reads heights off it.
#include <cmath>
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

// The same heights, each handed to `take` in turn as it is found, for writers
// that put them straight into their line.
template <class Take>
void ForEachHeight(const std::vector<Point>& polygon, int32_t step, double limit, Take&& take);

namespace detail {
// A row made from a point the outline does not have lies within the skin of
// its answer -99999; no hull comes within 90 m of that.
inline bool missing(const Point& p) { return p.x < -90000.0 || p.y < -90000.0; }
}  // namespace detail

template <class Take>
void ForEachHeight(const std::vector<Point>& polygon, int32_t step, double limit, Take&& take) {
    if (polygon.empty() || step < 1) return;
    const size_t last = polygon.size() - 1;
    size_t r = 0;
    for (int64_t x = 0; x <= limit; x += step) {
        const double X = static_cast<double>(x);
        for (;;) {
            const Point& a = polygon[r];
            if (std::fabs(a.x - X) < 0.00001 || r == last) {
                take(detail::missing(a) ? kNoPoint : a.y);
                break;
            }
            const Point& b = polygon[r + 1];
            if (b.x < X) {
                ++r;
                continue;
            }
            take(detail::missing(a) || detail::missing(b) ? kNoPoint : a.y + (X - a.x) * (b.y - a.y) / (b.x - a.x));
            break;
        }
    }
}

}  // namespace SkinPolygon
