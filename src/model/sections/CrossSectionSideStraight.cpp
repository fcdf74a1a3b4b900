// Side type 1: a straight segment from the start of the side to the seam,
// faired at the seam by the seam circle (whose rightmost point is the seam
// point, so that the side arrives vertically) and, where the segment's direction
// differs from the hull's angle at the waterline by 0.01 rad or more, at the
// start by the waterline circle tangent to the hull there. Both circles start
// from the group's fairing radius iFairStraightSide.
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

namespace {
using CrossSectionConstants::kSideTolerance;

// y on the line through (x0, y0) and (x1, y1) at x; a line without run answers
// its start.
double LineY(double x0, double y0, double x1, double y1, double x) {
    const double run = x1 - x0;
    return run != 0 ? y0 + (x - x0) / run * (y1 - y0) : y0;
}
}  // namespace

struct CrossSection::StraightSide {
    // A: no waterline circle. B: the segment is flatter than the hull at the
    // start, the waterline circle lies outboard. C: steeper, it lies inboard.
    // Segment: no circle can be fitted (no fairing radius, a seam not above the
    // start or inside it): the plain segment from the start to the seam point.
    enum Kind { kCaseA, kCaseB, kCaseC, kSegment } kind = kSegment;
    double xw = 0, yw = 0;  // start W
    double xs = 0, ys = 0;  // seam point S
    double P = 0;           // hull angle at the waterline
    double a = 0;           // tangent angle
    double Rs = 0, Rw = 0;  // seam and waterline radii
    double xc = 0;          // seam circle centre (xc, ys)
    double cx = 0, cy = 0;  // waterline circle centre
    double e = 0, t = 0;    // touch-point angles of cases B and C
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
    bool waterArc = true;  // false: the segment runs from W itself to T2
    void SkipWaterArc() {
        waterArc = false;
        t1x = xw;
        t1y = yw;
    }
};

CrossSection::StraightSide CrossSection::BuildStraightSide(const Kayak& design, bool forArray) const {
    StraightSide s;
    if (rDraft < 0) {
        s.xw = rMinHalfKeel;
        s.yw = -rDraft;
    } else {
        s.xw = rWatHalfWth;
        s.yw = 0;
    }
    s.xs = rSeamHalfWth;
    s.ys = rSeamHt;
    s.P = rActualWatAng;
    s.Rs = s.Rw = static_cast<double>(design.XG->iFairStraightSide);
    s.a = MathMethods::rPerfectAngle(s.Rs, s.ys - s.yw, s.xs - s.xw);
    if (s.a < s.P) {
        const double h = ((s.ys - s.yw) - 0.01) / 2;
        if (h < s.Rw) s.Rs = s.Rw = h;
    }
    s.xc = s.xs - s.Rs;
    // No radius (none set, or a seam less than 0.01 above the start): no circle.
    if (!(s.Rs > 0)) return s;

    if (std::fabs(s.P - s.a) < 0.01) {
        s.kind = StraightSide::kCaseA;
        s.t2x = s.xc + s.Rs * std::cos(kShapeHalfPi - s.a);
        s.t2y = s.ys - s.Rs * std::sin(kShapeHalfPi - s.a);
        return s;
    }
    if (s.a < s.P) {
        s.cx = s.xw + s.Rw * std::sin(s.P);
        s.cy = s.yw - s.Rw * std::cos(s.P);
        const double near = forArray ? 0.0001 : 0.001;
        const double shift = forArray ? 0.001 : 0.01;
        if (std::fabs(s.xc - s.cx) < near) s.cx = s.cx + shift;
        const double m = MathMethods::rDistance2Points(s.cx, s.cy, s.xc, s.ys) / 2;
        const double tangent2 = m * m - s.Rw * s.Rw;
        // Overlapping circles have no common tangent between them.
        if (tangent2 < 0) return s;
        const double phi = std::atan(std::sqrt(tangent2) / s.Rw);
        s.e = s.xc < s.cx ? std::atan((s.ys - s.cy) / (s.cx - s.xc)) - phi
                          : kShapePi - std::atan((s.ys - s.cy) / (s.xc - s.cx)) - phi;
        s.t1x = s.cx - s.Rw * std::cos(s.e);
        s.t1y = s.cy + s.Rw * std::sin(s.e);
        s.t2x = s.xc + s.Rs * std::cos(s.e);
        s.t2y = s.ys - s.Rs * std::sin(s.e);
        s.kind = StraightSide::kCaseB;
        // This circle turns the side flatter than the hull at W. A tangent
        // steeper than the hull (e below pi/2 - P: a seam the tangent angle
        // search could not place, such as one inboard of W) would run the arc
        // from W back down below the waterline: the segment starts at W instead.
        if (s.e < kShapeHalfPi - s.P) s.SkipWaterArc();
        return s;
    }
    s.cx = s.xw - s.Rw * std::sin(s.P);
    if (s.xs < s.cx + 1.1 * s.Rw) {
        // The circle's rightmost point plus a tenth of its radius reaches the seam.
        s.Rw = (s.xs - s.xw) / (1.1 - std::sin(s.P));
        s.cx = s.xw - s.Rw * std::sin(s.P);
    }
    s.cy = s.yw + s.Rw * std::cos(s.P);
    // A seam at or inside the start gives no radius, a seam not above the
    // circle's centre no tangent: the plain segment instead.
    if (!(s.Rw > 0) || !(s.ys - s.cy > 0)) return s;
    s.t = std::atan(((s.xs - s.cx) - s.Rw) / (s.ys - s.cy));
    s.t1x = s.cx + s.Rw * std::cos(s.t);
    s.t1y = s.cy - s.Rw * std::sin(s.t);
    s.t2x = s.xc + s.Rs * std::cos(s.t);
    s.t2y = s.ys - s.Rs * std::sin(s.t);
    s.kind = StraightSide::kCaseC;
    // This circle turns the side steeper than the hull at W. A tangent flatter
    // than the hull (t above pi/2 - P, where the searched tangent angle lies
    // just above the hull's) would run the arc from W back down below the
    // waterline: the segment starts at W instead.
    if (s.t > kShapeHalfPi - s.P) s.SkipWaterArc();
    return s;
}

double CrossSection::rStraightSideY_X(double x) const {
    // The keel's flat bottom where it lies above the water, before the end tests
    // (a half-breadth that is not a number passes this by).
    if (rDraft < 0 && x < rMinHalfKeel + kSideTolerance) return -rDraft;
    if (const std::optional<double> end = rSideEndY_X(x, true)) return *end;
    const StraightSide s = BuildStraightSide(ShapeDesign(), false);
    double y;
    if (s.kind == StraightSide::kSegment) {
        y = LineY(s.xw, s.yw, s.xs, s.ys, x);
    } else if (x > s.t2x) {
        y = s.ys - MathMethods::rSide_HypoOtherSide(s.Rs, x - s.xc);
    } else if (s.kind == StraightSide::kCaseA) {
        y = LineY(s.xw, s.yw, s.t2x, s.t2y, x);
    } else if (x < s.t1x) {
        const double rise = MathMethods::rSide_HypoOtherSide(s.Rw, s.cx - x);
        y = s.kind == StraightSide::kCaseB ? s.cy + rise : s.cy - rise;
    } else {
        y = LineY(s.t1x, s.t1y, s.t2x, s.t2y, x);
    }
    return rShapeFinite(y);
}

double CrossSection::rStraightSideX_Y(double y) const {
    if (const std::optional<double> end = rSideEndX_Y(y)) return *end;
    const StraightSide s = BuildStraightSide(ShapeDesign(), false);
    double x;
    if (s.kind == StraightSide::kSegment) {
        x = LineY(s.yw, s.xw, s.ys, s.xs, y);
    } else if (y > s.t2y) {
        x = s.xc + MathMethods::rSide_HypoOtherSide(s.Rs, s.ys - y);
    } else if (s.kind == StraightSide::kCaseA) {
        x = LineY(s.yw, s.xw, s.t2y, s.t2x, y);
    } else if (y < s.t1y) {
        const double run = MathMethods::rSide_HypoOtherSide(s.Rw, y - s.cy);
        x = s.kind == StraightSide::kCaseB ? s.cx - run : s.cx + run;
    } else {
        x = LineY(s.t1y, s.t1x, s.t2y, s.t2x, y);
    }
    return rShapeFinite(x);
}

namespace {
void CopyPoints(TwoRealArray& tra, int32_t row, const platform::DoubleArray& xs, const platform::DoubleArray& ys) {
    for (int32_t i = 0; i <= xs.UBound(); ++i) {
        tra.set1(row + i, xs[i]);
        tra.set2(row + i, ys[i]);
    }
}
}  // namespace

void CrossSection::ProvideSideArrayStraight(TwoRealArray& tra) const {
    const Kayak& design = ShapeDesign();
    if (iShapeEndStation(design) != 0) {
        tra.myRedim(-1);
        return;
    }
    const StraightSide s = BuildStraightSide(design, true);
    platform::DoubleArray xs;
    platform::DoubleArray ys;
    switch (s.kind) {
        case StraightSide::kSegment:
            tra.myRedim(10);
            for (int32_t i = 0; i <= 10; ++i) {
                const double f = i / 10.0;
                tra.set1(i, s.xw + f * (s.xs - s.xw));
                tra.set2(i, s.yw + f * (s.ys - s.yw));
            }
            return;
        case StraightSide::kCaseA:
            tra.myRedim(10);
            tra.set1(0, s.xw);
            tra.set2(0, s.yw);
            MathMethods::PointOnArc(10, kShapeTwoPi - (kShapeHalfPi - s.a), kShapeTwoPi, s.xc, s.ys, s.Rs, xs, ys);
            CopyPoints(tra, 1, xs, ys);
            return;
        case StraightSide::kCaseB:
            tra.myRedim(19);
            MathMethods::PointOnArc(10, s.waterArc ? kShapePi - s.e : kShapeHalfPi + s.P, kShapePi - (kShapeHalfPi - s.P),
                                    s.cx, s.cy, s.Rw, xs, ys);
            CopyPoints(tra, 0, xs, ys);
            MathMethods::PointOnArc(10, kShapeTwoPi - s.e, kShapeTwoPi, s.xc, s.ys, s.Rs, xs, ys);
            CopyPoints(tra, 10, xs, ys);
            // The waterline arc was sampled from its touch point back to W; turn
            // it round so that the list runs W to S. For a side that widens all
            // the way up this is the same as ordering on x, and unlike that it
            // keeps the path of a side that does not.
            for (int32_t i = 0; i < 5; ++i) {
                const double x = tra.get1(i);
                const double y = tra.get2(i);
                tra.set1(i, tra.get1(9 - i));
                tra.set2(i, tra.get2(9 - i));
                tra.set1(9 - i, x);
                tra.set2(9 - i, y);
            }
            return;
        case StraightSide::kCaseC:
            tra.myRedim(19);
            MathMethods::PointOnArc(10, kShapeTwoPi - (kShapeHalfPi - s.P),
                                    s.waterArc ? kShapeTwoPi - s.t : kShapeTwoPi - (kShapeHalfPi - s.P), s.cx, s.cy,
                                    s.Rw, xs, ys);
            CopyPoints(tra, 0, xs, ys);
            MathMethods::PointOnArc(10, kShapeTwoPi - s.t, kShapeTwoPi, s.xc, s.ys, s.Rs, xs, ys);
            CopyPoints(tra, 10, xs, ys);
            return;
    }
}
