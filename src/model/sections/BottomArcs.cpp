#include "model/sections/BottomArcs.h"

#include <cmath>

#include "model/curves/MathMethods.h"
#include "model/sections/CrossSectionConstants.h"

using namespace CrossSectionConstants;

namespace BottomArcs {

Arc CornerFillet(double k, double r) {
    Arc a;
    a.cx = k + r;
    a.cy = -r;
    a.r = r;
    a.angStart = kRightAngle;
    a.angEnd = kPi;
    a.halfAngle = kRightAngle / 2.0;
    a.waterAngle = 0.0;
    return a;
}

Arc LeastDiagonalArc(double k, double d, double w) {
    Arc a;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    if (quadW < d) {
        // Tangent to the keel strip's side at the keel corner.
        a.halfAngle = std::atan(quadW / d);
        a.r = diagonal / (2.0 * std::sin(a.halfAngle));
        a.cx = k + a.r;
        a.cy = -d;
        a.angStart = kPi - 2.0 * a.halfAngle;
        a.angEnd = kPi;
        a.waterAngle = kRightAngle - 2.0 * a.halfAngle;
    } else {
        // Tangent to the waterline at the waterline point.
        a.halfAngle = std::atan(d / quadW);
        a.r = diagonal / (2.0 * std::sin(a.halfAngle));
        a.cx = w;
        a.cy = -a.r;
        a.angStart = kRightAngle;
        a.angEnd = kRightAngle + 2.0 * a.halfAngle;
        a.waterAngle = 0.0;
    }
    a.ok = std::isfinite(a.r) && a.r > 0;
    return a;
}

Arc DiagonalArcByArea(double k, double d, double w, double segment, bool bulging) {
    Arc a;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    const double t = MathMethods::rChordAngle_1Chord2ChordArea(diagonal, segment);
    const double r = MathMethods::rRadius_1Chord2ChordAngle(diagonal, t);
    int32_t count = 0;
    if (bulging)
        MathMethods::IntersectTwoSameCircleHighY(k, -d, w, 0.0, r, a.cx, a.cy, count);
    else
        MathMethods::IntersectTwoSameCircleLowY(k, -d, w, 0.0, r, a.cx, a.cy, count);
    a.r = r;
    a.halfAngle = t;
    a.ok = count == 2;
    if (bulging) {
        a.waterAngle = std::atan(d / quadW) + t;
        a.angEnd = kTwoPi - (kRightAngle - a.waterAngle);
        a.angStart = a.angEnd - 2.0 * t;
    } else {
        a.waterAngle = std::atan(d / quadW) - t;
        a.angStart = a.waterAngle + kRightAngle;
        a.angEnd = a.angStart + 2.0 * t;
    }
    return a;
}

Arc MostDiagonalArc(double k, double d, double w, int32_t typeIntersection, double keelLimit, double waterLimit) {
    Arc a;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    if (typeIntersection == 3) {
        // Tangent to the keel limit line at the keel corner.
        a.halfAngle = keelLimit - std::atan(quadW / d);
        a.waterAngle = std::atan(d / quadW) + a.halfAngle;
    } else {
        // Tangent to the water limit line at the waterline point.
        a.halfAngle = waterLimit - std::atan(d / quadW);
        a.waterAngle = waterLimit;
    }
    a.r = MathMethods::rRadius_1Chord2ChordAngle(diagonal, a.halfAngle);
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(k, -d, w, 0.0, a.r, a.cx, a.cy, count);
    a.ok = count == 2;
    a.angEnd = kTwoPi - (kRightAngle - a.waterAngle);
    a.angStart = a.angEnd - 2.0 * a.halfAngle;
    return a;
}

Slide SlideLessSearch(double k, double d, double w, double beyond) {
    Slide sl;
    const double quadW = w - k;
    const double tau = MathMethods::rBiggerOfTwo(0.0001 * beyond, 0.0001);
    // The chord's free end slides along the quadrant's longer side, from the
    // type-2 quarter circle (shorter side) to the diagonal (longer side).
    sl.keelSide = quadW < d;
    double lo = sl.keelSide ? quadW : d;
    double hi = sl.keelSide ? d : quadW;
    sl.s = lo;
    for (int32_t attempt = 1; attempt <= 20; ++attempt) {
        sl.passes = attempt;
        sl.s = (lo + hi) / 2.0;
        const double area = sl.keelSide ? MathMethods::rAreaRemainingSlideChord(quadW, d, 0.0, sl.s)
                                        : MathMethods::rAreaRemainingSlideChord(quadW, d, sl.s, 0.0);
        if (area > beyond)
            hi = sl.s;
        else
            lo = sl.s;
        if (std::fabs(area - beyond) < tau) {
            sl.met = true;
            break;
        }
    }
    return sl;
}

Arc SlideLessArc(double k, double d, double w, const Slide& slide) {
    Arc a;
    const double quadW = w - k;
    const double o = slide.s;
    int32_t count = 0;
    if (slide.keelSide) {
        // Tangent to the keel strip's side at (k, -o), up to the waterline point.
        const double chord = std::sqrt(quadW * quadW + o * o);
        a.halfAngle = std::atan(quadW / o);
        a.r = chord / (2.0 * std::sin(a.halfAngle));
        a.cx = k + a.r;
        a.cy = -o;
        MathMethods::IntersectTwoSameCircleLowY(w, 0.0, k, -o, a.r, a.cx, a.cy, count);
        a.angStart = kPi - 2.0 * a.halfAngle;
        a.angEnd = kPi;
        a.waterAngle = kRightAngle - 2.0 * a.halfAngle;
    } else {
        // From the keel corner, tangent to the waterline at (k + o, 0).
        const double chord = std::sqrt(d * d + o * o);
        a.halfAngle = std::atan(d / o);
        a.r = chord / (2.0 * std::sin(a.halfAngle));
        a.cx = k + o;
        a.cy = -a.r;
        MathMethods::IntersectTwoSameCircleLowY(k, -d, k + o, 0.0, a.r, a.cx, a.cy, count);
        a.angStart = kRightAngle;
        a.angEnd = kRightAngle + 2.0 * a.halfAngle;
        a.waterAngle = 0.0;
    }
    a.ok = std::isfinite(a.r);
    return a;
}

}  // namespace BottomArcs
