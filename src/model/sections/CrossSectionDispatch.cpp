// The outline of a section by the design's side and deck types, and the pieces
// that every side and deck shape shares.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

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

std::optional<double> CrossSection::rSideEndY_X(double x, bool beep) const {
    using CrossSectionConstants::kSideTolerance;
    if (std::isnan(x)) return kShapeNoPoint;
    const Kayak& design = ShapeDesign();
    if (const int32_t end = iShapeEndStation(design); end != 0) {
        if (std::fabs(x) < kSideTolerance) return end == 1 ? design.SV->iSeamHtBow : design.SV->iSeamHtStern;
        if (beep) platform::SystemBeep();
        return kShapeNoPoint;
    }
    const double xf = rDraft < 0 ? rMinHalfKeel : rWatHalfWth;
    const double yf = rDraft < 0 ? -rDraft : 0.0;
    if (std::fabs(x - xf) < kSideTolerance) return yf;
    if (std::fabs(x - rSeamHalfWth) < kSideTolerance) return rSeamHt;
    if (x > rSeamHalfWth || x < xf) {
        if (beep) platform::SystemBeep();
        return kShapeNoPoint;
    }
    return std::nullopt;
}

std::optional<double> CrossSection::rEndStationX_Y(double y, double tolerance) const {
    if (std::isnan(y)) return kShapeNoPoint;
    const Kayak& design = ShapeDesign();
    switch (iShapeEndStation(design)) {
        case 1: return std::fabs(y - design.SV->iSeamHtBow) < tolerance ? 0.0 : kShapeNoPoint;
        case 2: return std::fabs(y - design.SV->iSeamHtStern) < tolerance ? 0.0 : kShapeNoPoint;
        default: return std::nullopt;
    }
}

std::optional<double> CrossSection::rSideEndX_Y(double y) const {
    using CrossSectionConstants::kSideTolerance;
    if (const std::optional<double> end = rEndStationX_Y(y, kSideTolerance)) return end;
    const double xf = rDraft < 0 ? rMinHalfKeel : rWatHalfWth;
    const double yf = rDraft < 0 ? -rDraft : 0.0;
    if (std::fabs(y - yf) < kSideTolerance) return xf;
    if (std::fabs(y - rSeamHt) < kSideTolerance) return rSeamHalfWth;
    if (y < yf || y > rSeamHt) return kShapeNoPoint;
    return std::nullopt;
}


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

using Prepared = CrossSection::ShapeSearchPrep;

Prepared prepare(const Cubic& c, bool rising) {
    Prepared p;
    const double size = std::fabs(c.A) + std::fabs(c.B) + std::fabs(c.C) + std::fabs(c.D);
    if (!std::isfinite(size)) return p;
    // The evaluation's rounding is below 10 units of the last place of `size`
    // (every partial result is at most `size` for t in [0, 1]); this is far more.
    p.rounding = 1e-12 * size + 1e-12;
    // w = sign * v rises with t where the search expects the cubic to run.
    p.sign = rising ? 1.0 : -1.0;
    p.a3 = p.sign * 3 * c.A;
    p.b2 = p.sign * 2 * c.B;
    p.c1 = p.sign * c.C;
    // The least slope on [0, 1]: at an end or at the parabola's vertex.
    double least = std::min(p.c1, p.a3 + p.b2 + p.c1);
    if (p.a3 > 0) {
        const double tv = -p.b2 / (2 * p.a3);
        if (tv > 0 && tv < 1) least = std::min(least, p.c1 - p.b2 * p.b2 / (4 * p.a3));
    }
    // A side leaving its end square (the Bezier side reaches the seam going
    // straight up) has no slope there, and its power form, rounded, may dip
    // by a hair near that end. Where w' >= -dip on [0, 1], w falls by less
    // than dip between any two points, so a dip taken into the rounding keeps
    // the bracket's proof. `least` is itself computed: its error is some units
    // of the last place of 3 * size, far below the 1e-13 * size added.
    if (!(least > -1e-9 * size - 1e-9)) return p;
    if (least < 1e-9 * size + 1e-9) p.rounding += std::max(0.0, -least) + 1e-13 * size + 1e-13;
    p.w0 = p.sign * c.D;
    p.w1 = p.sign * (c.A + c.B + c.C + c.D);
    p.ok = true;
    return p;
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
//
// The bracket is `reach` either side of the guess `t`; it proves itself
// whatever the guess and the reach, which only decide how often the proof
// succeeds and how near the answer the search goes on.
[[gnu::always_inline]] inline bool bracket(const Cubic& c, const Prepared& p, double goal, double t, double reach,
                                           int32_t& first, double& lo, double& hi) {
    const double sign = p.sign, rounding = p.rounding;
    const double tL = t - reach, tR = t + reach;
    if (tL > 0 && !(sign * cubicAt(c, tL) <= goal - 0.01 - 2 * rounding)) return false;
    if (tR < 1 && !(sign * cubicAt(c, tR) >= goal + 0.01 + 2 * rounding)) return false;
    // The grid points strictly between tL and tR, in units of 2^-20.
    // Scaling by a power of two is exact; both scaled ends are positive and
    // below 2^20 where they are used, so truncation is their floor, and the
    // ceiling is one more unless the end is a whole number.
    constexpr int64_t kGrid = int64_t{1} << kSearchSteps;
    constexpr double kScale = static_cast<double>(kGrid);
    const int64_t low = tL <= 0 ? 1 : std::max<int64_t>(1, static_cast<int64_t>(tL * kScale) + 1);
    int64_t high = kGrid - 1;
    if (tR < 1) {
        const double end = tR * kScale;
        auto up = static_cast<int64_t>(end);
        if (static_cast<double>(up) < end) ++up;
        high = std::min<int64_t>(kGrid - 1, up - 1);
    }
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

// The reach that covers the tolerance and the rounding (with a quarter to
// spare) where the cubic climbs at 1 / `inverseSlope`.
[[gnu::always_inline]] inline double reachOf(const Prepared& p, double inverseSlope) {
    return 1.25 * (0.01 + 4 * p.rounding) * inverseSlope;
}

// Newton's steps from `t` (in [0, 1]) bring the guess near the root of
// sign * v = goal, and the bracket is tried around it. `t` and `slope` are
// left at the root found and the slope there.
[[gnu::always_inline]] inline bool skipToAnswer(const Cubic& c, const Prepared& p, double goal, int32_t steps,
                                                double& t, double& slope, int32_t& first, double& lo, double& hi) {
    const double sign = p.sign, a3 = p.a3, b2 = p.b2, c1 = p.c1;
    for (int32_t i = 0; i < steps; ++i) {
        const double s = (a3 * t + b2) * t + c1;
        t -= (sign * cubicAt(c, t) - goal) / s;
        t = std::min(1.0, std::max(0.0, t));
    }
    slope = (a3 * t + b2) * t + c1;
    // Only where the side is flat at its end can the slope at the root vanish.
    if (!(slope > 0)) return false;
    return bracket(c, p, goal, t, reachOf(p, 1.0 / slope), first, lo, hi);
}

// Whether a target can be skipped to at all, and its goal: sign * target
// strictly between the cubic's values at the ends.
[[gnu::always_inline]] inline bool within(const Prepared& p, double target, double& goal) {
    if (!p.ok || !std::isfinite(target)) return false;
    goal = p.sign * target;
    return goal > p.w0 && goal < p.w1;
}

// The chord's guess, from which three Newton steps start.
[[gnu::always_inline]] inline double chord(const Prepared& p, double goal) { return (goal - p.w0) / (p.w1 - p.w0); }

}  // namespace

bool CrossSection::fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t) {
    const Prepared p = prepare(c, rising);
    double goal = 0.0;
    if (within(p, target, goal)) {
        double root = chord(p, goal), slope = 0.0, lo = 0.0, hi = 1.0;
        int32_t first = 1;
        if (skipToAnswer(c, p, goal, 3, root, slope, first, lo, hi)) return bisect(c, target, rising, t, first, lo, hi);
    }
    return bisect(c, target, rising, t, 1, 0.0, 1.0);
}

bool CrossSection::fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t, ShapeSearchHint& hint) {
    if (!hint.prepared) {
        hint = {};
        hint.prep = prepare(c, rising);
        hint.prepared = true;
    }
    const Prepared& p = hint.prep;
    double goal = 0.0;
    if (within(p, target, goal)) {
        double lo = 0.0, hi = 1.0;
        int32_t first = 1;
        // From the last answer's root, one step along its tangent to this
        // goal: the root of a nearby target is that close, so one Newton step
        // reaches it. That step divides by the slope at the tangent's guess
        // once, and the bracket's reach and the next tangent use the same
        // reciprocal (the slope a step away from the root is near enough for
        // a guess). Else, or where its bracket does not prove itself, the
        // chord and three steps, as without a hint.
        double root = hint.root >= 0 ? hint.root + (goal - hint.goal) * hint.inverseSlope : -1.0;
        double inverseSlope = 0.0;
        bool found = false;
        if (root >= 0 && root <= 1) {
            const double s = (p.a3 * root + p.b2) * root + p.c1;
            if (s > 0) {
                inverseSlope = 1.0 / s;
                root -= (p.sign * cubicAt(c, root) - goal) * inverseSlope;
                root = std::min(1.0, std::max(0.0, root));
                found = bracket(c, p, goal, root, reachOf(p, inverseSlope), first, lo, hi);
            }
        }
        if (!found) {
            double slope = 0.0;
            root = chord(p, goal);
            found = skipToAnswer(c, p, goal, 3, root, slope, first, lo, hi);
            inverseSlope = 1.0 / slope;
        }
        if (found) {
            hint.root = root;
            hint.goal = goal;
            hint.inverseSlope = inverseSlope;
            return bisect(c, target, rising, t, first, lo, hi);
        }
    }
    return bisect(c, target, rising, t, 1, 0.0, 1.0);
}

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
