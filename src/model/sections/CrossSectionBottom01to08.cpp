// Bottom builders up to the diagonal arc: a concave fillet in the corner (1, 2),
// a concave arc on a sliding chord (3), arcs and the straight line over the
// diagonal from the keel corner to the waterline point (4 to 8).
#include <cmath>
#include <string>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

using namespace CrossSectionConstants;

namespace {

// Concave quarter circle of radius r in the corner of the keel strip's side and
// the waterline, then the waterline out to the waterline point.
void CornerFillet(CrossSection& s, double r) {
    s.xCenter = s.rMinHalfKeel + r;
    s.yCenter = -r;
    s.rRadius = r;
    s.angStart = kRightAngle;
    s.angEnd = kPi;
    s.rActualWatAng = 0.0;
    s.rWetSurOneSec = 2.0 * ((s.rDraft + s.rWatHalfWth) - 2.0 * r + r * kRightAngle);
}

}  // namespace

void CrossSection::Bot01LessSquare() {
    const double beyond = rArea / 2.0 - rDraft * rMinHalfKeel;
    CornerFillet(*this, MathMethods::rSide_1AreaBetweenChordSquare(beyond));
}

void CrossSection::Bot02SquareDiagonal() {
    CornerFillet(*this, MathMethods::rSmallerOfTwo(rWatHalfWth - rMinHalfKeel, rDraft));
}

void CrossSection::Bot03SlideDiagonalLess() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double beyond = rArea / 2.0 - d * k;
    const double tau = MathMethods::rBiggerOfTwo(0.0001 * beyond, 0.0001);
    // The chord's free end slides along the quadrant's longer side, from the
    // type-2 quarter circle (shorter side) to the diagonal (longer side).
    const bool keelSide = quadW < d;
    double lo = keelSide ? quadW : d;
    double hi = keelSide ? d : quadW;
    double o = lo;
    bool met = false;
    for (int32_t attempt = 1; attempt <= 20; ++attempt) {
        o = (lo + hi) / 2.0;
        const double area = keelSide ? MathMethods::rAreaRemainingSlideChord(quadW, d, 0.0, o)
                                     : MathMethods::rAreaRemainingSlideChord(quadW, d, o, 0.0);
        if (area > beyond)
            hi = o;
        else
            lo = o;
        if (std::fabs(area - beyond) < tau) {
            met = true;
            break;
        }
    }
    if (keelSide) {
        if (!met) platform::ShowMessage("Problem Bottom 3: type 4");
        // Arc tangent to the keel strip's side at (k, -o), up to the waterline point.
        const double chord = std::sqrt(quadW * quadW + o * o);
        const double t = std::atan(quadW / o);
        const double r = chord / (2.0 * std::sin(t));
        double cx = k + r;
        double cy = -o;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleLowY(w, 0.0, k, -o, r, cx, cy, count);
        rRadius = r;
        xCenter = cx;
        yCenter = cy;
        angStart = kPi - 2.0 * t;
        angEnd = kPi;
        rWetSurOneSec = 2.0 * ((d - o) + k + 2.0 * t * r);
        rActualWatAng = kRightAngle - 2.0 * t;
    } else {
        if (!met) platform::ShowMessage("Problem Bot 3: type 3");
        // Arc from the keel corner, tangent to the waterline at (k + o, 0).
        const double chord = std::sqrt(d * d + o * o);
        const double t = std::atan(d / o);
        const double r = chord / (2.0 * std::sin(t));
        double cx = k + o;
        double cy = -r;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleLowY(k, -d, k + o, 0.0, r, cx, cy, count);
        rRadius = r;
        xCenter = cx;
        yCenter = cy;
        angStart = kRightAngle;
        angEnd = kRightAngle + 2.0 * t;
        rWetSurOneSec = 2.0 * ((quadW - o) + k + 2.0 * t * r);
        rActualWatAng = 0.0;
    }
}

void CrossSection::Bot04DiagonalLeast() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    double t;
    double r;
    if (quadW < d) {
        // Tangent to the keel strip's side at the keel corner.
        t = std::atan(quadW / d);
        r = diagonal / (2.0 * std::sin(t));
        xCenter = k + r;
        yCenter = -d;
        angStart = kPi - 2.0 * t;
        angEnd = kPi;
        rActualWatAng = kRightAngle - 2.0 * t;
    } else {
        // Tangent to the waterline at the waterline point.
        t = std::atan(d / quadW);
        r = diagonal / (2.0 * std::sin(t));
        xCenter = w;
        yCenter = -r;
        angStart = kRightAngle;
        angEnd = kRightAngle + 2.0 * t;
        rActualWatAng = 0.0;
    }
    rRadius = r;
    rWetSurOneSec = 2.0 * (k + 2.0 * t * r);
}

// Types 5 and 7 are mirror images: one arc on the quadrant's diagonal holding the
// area the diagonal leaves over (7, bulging out, centre on the high side) or
// lacks (5, hollow, centre on the low side).
void CrossSection::BuildDiagonalArc(bool bulging, const char* name) {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    const double beyond = rArea / 2.0 - d * k;
    const double triangle = d * quadW / 2.0;
    const double segment = bulging ? beyond - triangle : triangle - beyond;
    const double t = MathMethods::rChordAngle_1Chord2ChordArea(diagonal, segment);
    const double r = MathMethods::rRadius_1Chord2ChordAngle(diagonal, t);
    double cx = 0.0;
    double cy = 0.0;
    int32_t count = 0;
    if (bulging)
        MathMethods::IntersectTwoSameCircleHighY(k, -d, w, 0.0, r, cx, cy, count);
    else
        MathMethods::IntersectTwoSameCircleLowY(k, -d, w, 0.0, r, cx, cy, count);
    if (count != 2) {
        FallBackAfterFailedBuild(std::string("bug in ") + name);
        return;
    }
    xCenter = cx;
    yCenter = cy;
    rRadius = r;
    if (bulging) {
        rActualWatAng = std::atan(d / quadW) + t;
        angEnd = kTwoPi - (kRightAngle - rActualWatAng);
        angStart = angEnd - 2.0 * t;
    } else {
        rActualWatAng = std::atan(d / quadW) - t;
        angStart = rActualWatAng + kRightAngle;
        angEnd = angStart + 2.0 * t;
    }
    rWetSurOneSec = 2.0 * (2.0 * t * r + k);
}

void CrossSection::Bot05DiagonalLess() { BuildDiagonalArc(false, "Bot05DiagonalLess"); }

void CrossSection::Bot06ExactDiagonal() {
    const double quadW = rWatHalfWth - rMinHalfKeel;
    rRadius = -1.0;
    xFirst = rWatHalfWth;
    yFirst = 0.0;
    rActualWatAng = std::atan(rDraft / quadW);
    rWetSurOneSec = 2.0 * (rMinHalfKeel + MathMethods::rHypo(rDraft, quadW));
}

void CrossSection::Bot07DiagonalMore() { BuildDiagonalArc(true, "Bot07DiagonalMore"); }

void CrossSection::Bot08DiagonalMost() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double diagonal = std::sqrt(d * d + quadW * quadW);
    double t;
    double waterAngle;
    if (iTypeIntersection == 3) {
        // Tangent to the keel limit line at the keel corner.
        t = rMaxKeelAng - std::atan(quadW / d);
        waterAngle = std::atan(d / quadW) + t;
    } else {
        // Tangent to the water limit line at the waterline point.
        t = rMaxWatAng - std::atan(d / quadW);
        waterAngle = rMaxWatAng;
    }
    const double r = MathMethods::rRadius_1Chord2ChordAngle(diagonal, t);
    double cx = 0.0;
    double cy = 0.0;
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(k, -d, w, 0.0, r, cx, cy, count);
    if (count != 2) {
        FallBackAfterFailedBuild("bug in Bot08DiagonalMost: circle intersections not two");
        return;
    }
    rActualWatAng = waterAngle;
    angEnd = kTwoPi - (kRightAngle - rActualWatAng);
    angStart = angEnd - 2.0 * t;
    xCenter = cx;
    yCenter = cy;
    rRadius = r;
    rWetSurOneSec = 2.0 * (2.0 * t * r + k);
}
