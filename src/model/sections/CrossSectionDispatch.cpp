// The outline of a section by the design's side and deck types, and the pieces
// that every side and deck shape shares.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"

const Kayak& CrossSection::ShapeDesign() const {
    const Kayak* design = owner_;
    if (design == nullptr || !design->SV || !design->XG) {
        throw std::logic_error("CrossSection: the section belongs to no design with a profile and section group");
    }
    return *design;
}

int32_t CrossSection::iShapeEndStation(const Kayak& design) const {
    if (iPoint == 0) return 1;
    if (iPoint == design.iLen) return 2;
    return 0;
}

double CrossSection::rShapeFinite(double v) { return std::isfinite(v) ? v : kShapeNoPoint; }

namespace {

using SectionShapes::Cubic;

constexpr int32_t kSearchSteps = 20;

// Cubic::At written out, in its order of operations, so that the search's
// evaluations make no calls.
inline double cubicAt(const Cubic& c, double t) { return ((c.A * t) * t) * t + (c.B * t) * t + c.C * t + c.D; }

// The bisection from step `first`, whose interval is [lo, hi].
bool bisect(const Cubic& c, double target, bool rising, double& t, int32_t first, double lo, double hi) {
    for (int32_t n = first; n <= kSearchSteps; ++n) {
        t = (lo + hi) / 2;
        const double v = cubicAt(c, t);
        if (std::fabs(v - target) < 0.01) return true;
        if ((v < target) == rising) {
            lo = t;
        } else {
            hi = t;
        }
    }
    return false;
}

// The step at which the bisection first evaluates a midpoint near the answer,
// and its interval there, found without evaluating the midpoints before it.
// Those midpoints are all of the form k / 2^20, and where the cubic runs one
// way (in exact arithmetic) a point left of tL, where the computed value
// lies more than the tolerance and twice the rounding below the target,
// can neither stop the search nor send it left; likewise right of tR. So
// every midpoint outside (tL, tR) is decided, the first one inside is the
// grid point in it with the fewest bits, and the search goes on from there
// as it would have. False (search from the start) where any of that cannot
// be shown: a cubic that turns, a target outside its range, a bracket whose
// ends do not prove themselves.
bool skipToAnswer(const Cubic& c, double target, bool rising, int32_t& first, double& lo, double& hi) {
    const double size = std::fabs(c.A) + std::fabs(c.B) + std::fabs(c.C) + std::fabs(c.D);
    if (!std::isfinite(size) || !std::isfinite(target)) return false;
    // The evaluation's rounding is below 10 units of the last place of `size`
    // (every partial result is at most `size` for t in [0, 1]); this is far more.
    const double rounding = 1e-12 * size + 1e-12;
    // w = sign * v rises with t where the search expects the cubic to run.
    const double sign = rising ? 1.0 : -1.0;
    const double a3 = sign * 3 * c.A, b2 = sign * 2 * c.B, c1 = sign * c.C;
    // The least slope on [0, 1]: at an end or at the parabola's vertex.
    double least = std::min(c1, a3 + b2 + c1);
    if (a3 > 0) {
        const double tv = -b2 / (2 * a3);
        if (tv > 0 && tv < 1) least = std::min(least, c1 - b2 * b2 / (4 * a3));
    }
    if (!(least > 1e-9 * size + 1e-9)) return false;
    const double goal = sign * target;
    const double w0 = sign * c.D, w1 = sign * (c.A + c.B + c.C + c.D);
    if (!(goal > w0 && goal < w1)) return false;
    // A guess by the chord, then Newton's steps; the bracket below proves
    // itself, so the guess need only be good.
    double t = (goal - w0) / (w1 - w0);
    for (int32_t i = 0; i < 3; ++i) {
        const double slope = (a3 * t + b2) * t + c1;
        t -= (sign * cubicAt(c, t) - goal) / slope;
        t = std::min(1.0, std::max(0.0, t));
    }
    const double slope = (a3 * t + b2) * t + c1;
    const double reach = 1.25 * (0.01 + 4 * rounding) / slope;
    const double tL = t - reach, tR = t + reach;
    if (tL > 0 && !(sign * cubicAt(c, tL) <= goal - 0.01 - 2 * rounding)) return false;
    if (tR < 1 && !(sign * cubicAt(c, tR) >= goal + 0.01 + 2 * rounding)) return false;
    // The grid points strictly between tL and tR, in units of 2^-20.
    // Scaling by a power of two is exact.
    constexpr int64_t kGrid = int64_t{1} << kSearchSteps;
    constexpr double kScale = static_cast<double>(kGrid);
    const int64_t low = tL <= 0 ? 1 : std::max<int64_t>(1, static_cast<int64_t>(std::floor(tL * kScale)) + 1);
    const int64_t high = tR >= 1 ? kGrid - 1 : std::min<int64_t>(kGrid - 1, static_cast<int64_t>(std::ceil(tR * kScale)) - 1);
    if (low > high) return false;
    // The one with the most trailing zero bits: the leading bits that low - 1
    // and high share, the 1 where they part, zeros after it. (Parting from low
    // itself would miss low when it is that number.)
    const auto differ = static_cast<uint64_t>((low - 1) ^ high);
    const auto fewest = static_cast<uint64_t>(high) & ~((uint64_t{1} << (std::bit_width(differ) - 1)) - 1);
    const int32_t zeros = std::countr_zero(fewest);
    first = kSearchSteps - zeros;
    const double half = static_cast<double>(uint64_t{1} << zeros) / kScale;
    const double mid = static_cast<double>(fewest) / kScale;
    lo = mid - half;
    hi = mid + half;
    return true;
}

}  // namespace

bool CrossSection::fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t) {
    int32_t first = 1;
    double lo = 0.0, hi = 1.0;
    if (skipToAnswer(c, target, rising, first, lo, hi)) return bisect(c, target, rising, t, first, lo, hi);
    return bisect(c, target, rising, t, 1, 0.0, 1.0);
}

double CrossSection::rShapeDeckTop() const { return SectionShapes::DeckTop(rDeckHt, rSeamHt); }

void CrossSection::CopyShapePoints(const SectionShapes::Points& pts, TwoRealArray& tra) {
    tra.myRedim(static_cast<int32_t>(pts.size()) - 1);
    for (int32_t i = 0; i < static_cast<int32_t>(pts.size()); ++i) {
        tra.set1(i, pts[static_cast<size_t>(i)].x);
        tra.set2(i, pts[static_cast<size_t>(i)].y);
    }
}

double CrossSection::rChosenSideHullY_X(double x) const {
    // An overhanging type-13 bottom reaches past the waterline point to its corner.
    const bool overhang = iTypeBottom == 13 && xFirst > rWatHalfWth;
    if (x < rWatHalfWth || (overhang && x < xFirst)) return rHullY_X(x);
    return rChosenSideY_X(x);
}

double CrossSection::rChosenSideHullX_Y(double y) const {
    if (y < 0) return rHullX_Y(y);
    return rChosenSideX_Y(y);
}

double CrossSection::rChosenSideY_X(double x) const {
    switch (ShapeDesign().XG->iSideType) {
        case 0: return rHollowSideY_X(x);
        case 1: return rStraightSideY_X(x);
        case 2:
        case 4: return rBezierSideY_X(x);
        case 3: return rSponsonSideY_X(x);
        default: return 0.0;
    }
}

double CrossSection::rChosenSideX_Y(double y) const {
    switch (ShapeDesign().XG->iSideType) {
        case 0: return rHollowSideX_Y(y);
        case 1: return rStraightSideX_Y(y);
        case 2:
        case 4: return rBezierSideX_Y(y);
        case 3: return rSponsonSideX_Y(y);
        default: return 0.0;
    }
}

double CrossSection::rChosenDeckY_X(double x) const {
    switch (ShapeDesign().XG->iDeckType) {
        case 0: return rEllipseDeckY_X(x);
        case 1: return rArchDeckY_X(x);
        case 2: return rBezierDeckY_X(x);
        default: return 0.0;
    }
}

double CrossSection::rChosenDeckX_Y(double y) const {
    switch (ShapeDesign().XG->iDeckType) {
        case 0: return rEllipseDeckX_Y(y);
        case 1: return rArchDeckX_Y(y);
        case 2: return rBezierDeckX_Y(y);
        default: return 0.0;
    }
}
