// The bottom arcs between the diagonal arc and the limit quadrilateral: a
// convex arc tangent to one or both angle-limit lines, with the straight rest of
// those lines. Both the section's own bottoms and the group's outline builders
// call them, each with its own keel half-width.
#include <cmath>

#include "model/curves/MathMethods.h"
#include "model/sections/BottomArcs.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"

using namespace CrossSectionConstants;

namespace BottomArcs {

namespace {

// The station's values both limit-line constructions start from; beyond is the
// half area outside the keel strip.
struct Quadrant {
    double d, w, quadW, keelLimit, waterLimit, beyond;
};

Quadrant QuadrantOf(const CrossSection& s, double k) {
    return {s.rDraft, s.rWatHalfWth, s.rWatHalfWth - k, s.rMaxKeelAng, s.rMaxWatAng,
            s.rArea / 2.0 - s.rDraft * k};
}

}  // namespace

SlideMore SlideMoreSearch(const CrossSection& s, double k) {
    SlideMore sm;
    const auto [d, w, quadW, keelLimit, waterLimit, beyond] = QuadrantOf(s, k);
    const double tau = MathMethods::rBiggerOfTwo(0.0001 * beyond, 0.0001);
    sm.keelLine = s.iTypeIntersection == 3;
    const bool bottomLonger = sm.keelLine;

    // The slide point runs along the longer leg from its outer end (the diagonal
    // arc) to the iso point (the iso arc). A leg of zero length leaves no band,
    // so its slope is never used; 0 keeps it finite.
    const double pMax = bottomLonger ? s.X_sp : std::fabs(s.Y_sp);
    sm.slope = bottomLonger ? (s.X_sp != 0.0 ? (s.Y_sp + d) / s.X_sp : 0.0)
                            : (s.Y_sp != 0.0 ? (quadW - s.X_sp) / std::fabs(s.Y_sp) : 0.0);
    const double slope = sm.slope;
    const auto slidePoint = [&](double p, double& sx, double& sy) {
        if (bottomLonger) {
            sx = k + p;
            sy = -d + p * slope;
        } else {
            sx = w - p * slope;
            sy = -p;
        }
    };

    const Bisection b = BisectArea(0.0, pMax, beyond, tau, [&](double p) {
        double sx = 0.0;
        double sy = 0.0;
        slidePoint(p, sx, sy);
        return MathMethods::rAreaSlideQ(quadW, d, bottomLonger ? 3 : 4, sx - k, sy, waterLimit, keelLimit);
    });
    sm.p = b.p;
    sm.met = b.met;
    slidePoint(sm.p, sm.sx, sm.sy);
    const double p = sm.p;
    sm.straight = bottomLonger ? std::sqrt(p * p + (p * slope) * (p * slope))
                               : std::sqrt((p * slope) * (p * slope) + p * p);

    Arc& a = sm.arc;
    int32_t count = 0;
    if (bottomLonger) {
        // From the slide point on the keel limit line to the waterline point.
        const double m = -sm.sy;
        const double l = w - sm.sx;
        const double chord = std::sqrt(l * l + m * m);
        a.halfAngle = std::atan(m / l) - (kRightAngle - keelLimit);
        a.r = chord / (2.0 * std::sin(a.halfAngle));
        MathMethods::IntersectTwoSameCircleHighY(sm.sx, sm.sy, w, 0.0, a.r, a.cx, a.cy, count);
        a.angStart = kThreeHalfPi + (kRightAngle - keelLimit);
        a.angEnd = a.angStart + 2.0 * a.halfAngle;
        a.waterAngle = std::atan(m / l) + a.halfAngle;
    } else {
        // From the keel corner to the slide point on the water limit line.
        const double m = -sm.sy;
        const double h = d - m;
        const double x = sm.sx - k;
        const double chord = std::sqrt(h * h + x * x);
        a.halfAngle = std::atan(x / h) - (kRightAngle - waterLimit);
        a.r = chord / (2.0 * std::sin(a.halfAngle));
        MathMethods::IntersectTwoSameCircleHighY(sm.sx, sm.sy, k, -d, a.r, a.cx, a.cy, count);
        a.angEnd = kTwoPi - (kRightAngle - waterLimit);
        a.angStart = a.angEnd - 2.0 * a.halfAngle;
        a.waterAngle = waterLimit;
    }
    a.ok = count == 2;
    return sm;
}

Arc IsoArc(const CrossSection& s, double k) {
    Arc a;
    a.halfAngle = s.rIsoAngle;
    a.r = s.rQuadChord / (2.0 * std::sin(s.rIsoAngle));
    int32_t count = 0;
    if (s.iTypeIntersection == 3)
        MathMethods::IntersectTwoSameCircleHighY(s.X_sp + k, s.Y_sp, s.rWatHalfWth, 0.0, a.r, a.cx, a.cy, count);
    else
        MathMethods::IntersectTwoSameCircleHighY(s.X_sp + k, s.Y_sp, k, -s.rDraft, a.r, a.cx, a.cy, count);
    a.ok = count == 2;
    a.angStart = kThreeHalfPi + (kRightAngle - s.rMaxKeelAng);
    a.angEnd = a.angStart + 2.0 * s.rIsoAngle;
    a.waterAngle = s.rMaxWatAng;
    return a;
}

LimitFillet LimitFilletArc(const CrossSection& s, double k, bool snapKeelSideFromCorner) {
    LimitFillet f;
    const auto [d, w, quadW, keelLimit, waterLimit, beyond] = QuadrantOf(s, k);

    // The straight-sided figure up to the base of the corner triangle; the
    // rounded corner holds the rest.
    const double isoQuad = quadW * d - (quadW - s.X_sp) * d / 2.0 - (d + s.Y_sp) * quadW / 2.0;
    f.t = MathMethods::rIsoSide_1Area2BigSide3BigBase(beyond - isoQuad, s.rQuadNearCorner, s.rQuadChord);
    const double t = f.t;
    const bool bottomLonger = s.iTypeIntersection == 3;
    const double sideLeg = bottomLonger ? s.rQuadNearCorner : s.rQuadFarCorner;
    const double bottomLeg = bottomLonger ? s.rQuadFarCorner : s.rQuadNearCorner;

    double p1x = w - std::cos(waterLimit) * (sideLeg - t);
    double p1y = -std::sin(waterLimit) * (sideLeg - t);
    double p2x = snapKeelSideFromCorner ? std::sin(keelLimit) * (bottomLeg - t)
                                        : k + std::sin(keelLimit) * (bottomLeg - t);
    double p2y = -d + std::cos(keelLimit) * (bottomLeg - t);
    if (std::fabs(p1x - w) < 0.0001) p1x = w;
    if (std::fabs(p1y) < 0.0001) p1y = 0.0;
    if (std::fabs(p2x - w) < 0.0001) p2x = w;
    if (std::fabs(p2y) < 0.0001) p2y = 0.0;
    if (snapKeelSideFromCorner) p2x += k;

    Arc& a = f.arc;
    a.halfAngle = s.rIsoAngle;
    a.r = MathMethods::rDistance2Points(p1x, p1y, p2x, p2y) / (2.0 * std::sin(s.rIsoAngle));
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(p1x, p1y, p2x, p2y, a.r, a.cx, a.cy, count);
    a.ok = count == 2;
    a.angStart = kThreeHalfPi + (kRightAngle - keelLimit);
    a.angEnd = a.angStart + 2.0 * s.rIsoAngle;
    a.waterAngle = waterLimit;
    return f;
}

}  // namespace BottomArcs
