#include "model/sections/BottomArcs.h"

#include <algorithm>
#include <cmath>

#include "model/curves/MathMethods.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"

using namespace CrossSectionConstants;

namespace BottomArcs {

void StoreArc(const Arc& a, CrossSection& s) {
    s.xCenter = a.cx;
    s.yCenter = a.cy;
    s.rRadius = a.r;
    s.angStart = a.angStart;
    s.angEnd = a.angEnd;
    s.rActualWatAng = a.waterAngle;
}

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
    const Bisection b = BisectArea(sl.keelSide ? quadW : d, sl.keelSide ? d : quadW, beyond, tau, [&](double s) {
        return sl.keelSide ? MathMethods::rAreaRemainingSlideChord(quadW, d, 0.0, s)
                           : MathMethods::rAreaRemainingSlideChord(quadW, d, s, 0.0);
    });
    sl.s = b.p;
    sl.passes = b.passes;
    sl.met = b.met;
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

TooBigCorner TooBigCornerOf(double k, double d, double w, double beyond, double xIp, double yIp, double outermost) {
    TooBigCorner c;
    const double quadW = w - k;
    const double box = quadW * d;
    c.inside = beyond < box;
    if (c.inside) {
        // The outline cuts (box - beyond) off the quadrant: the corner moves from
        // the quadrant's outer bottom corner inboard and upward, far enough that
        // the two triangles it cuts, d inset / 2 and quadW rise / 2, hold it.
        const double cutTwice = 2.0 * (box - beyond);
        if (quadW - xIp > 0.0001) {
            const double slope = (d - yIp) / (quadW - xIp);
            c.inset = cutTwice / (d + slope * quadW);
            c.rise = slope * c.inset;
        } else {
            c.inset = 0.0;
            c.rise = cutTwice / quadW;
        }
        c.x = w - c.inset;
        c.y = -d + c.rise;
    } else {
        // The triangle beyond w holds the surplus, so its base is twice the
        // surplus over the draft.
        const double e = std::max(2.0 * (box - beyond) / d, w - outermost);
        c.overhang = -e;
        c.x = w - e;
        c.y = -d;
    }
    return c;
}

}  // namespace BottomArcs
