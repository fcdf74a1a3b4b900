#pragma once
// Plane geometry and cubic Bezier curves shared by the hull model, the
// sections and the exporters. Plain functions, no state. Lengths in one unit
// (the callers use millimetres), angles in radians unless a name says degrees.
//
// A request a routine refuses shows a message naming the routine and answers 0.
#include <cmath>
#include <cstdint>

#include "platform/TypedArray.h"

namespace MathMethods {

// ---- Cubic Bezier curves ----
// One coordinate of a cubic with ends e1 (t = 0), e2 (t = 1) and controls c1
// (next to e1), c2 (next to e2) as A t^3 + B t^2 + C t + D. Argument order is
// always end 1, end 2, control 1, control 2.
void Bezier(double& A, double& B, double& C, double& D, double e1, double e2, double c1, double c2);
// The power form at t; t is not range-checked. Inline: every outline search
// ends on one.
inline double rBezierX_1Ax2Bx3Cx4Dx5t(double A, double B, double C, double D, double t) {
    return ((A * t) * t) * t + (B * t) * t + C * t + D;
}
double rBezierY_1Ay2By3Cy4Dy5t(double A, double B, double C, double D, double t);
// The curve at t from its ends and controls; t outside [0, 1] is refused.
double rBezierY_From_t(double e1, double e2, double c1, double c2, double t);
double rBezierX_From_t(double e1, double e2, double c1, double c2, double t);
// The height of a segment at a known x, by bisection on t. Refuses vertical or
// looping segments, x outside the segment and non-finite input.
double rBezierY_FromKnownX(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                           double C2y, double x);

// ---- Circles, chords and circular segments ----
// sqrt(1 - u^2) for u in [-1, 1]: the cosine of asin(u) and the sine of
// acos(u), a point's other coordinate on a unit circle, without the two
// transcendental calls; as exact at the ends as the product form allows.
inline double rRootOneLessSquare(double u) { return std::sqrt((1.0 - u) * (1.0 + u)); }
// The chord angle is the angle between chord and arc at the chord's end, half
// the arc's central angle.

// Quadrant area between centreline, waterline and a two-line hull whose bottom
// leaves the keel point at alpha from the centreline and whose side leaves the
// waterline point at beta below the waterline. code: 5 degenerate quadrant,
// 1 or 2 when a limit line alone bounds half the rectangle; otherwise unchanged.
double rAreaQuad(int32_t& code, double w, double h, double alpha, double beta);
double rChordArea_1Chord2ChordAngle(double chord, double chordAngle);
double rRadius_1Chord2ChordAngle(double chord, double chordAngle);
// The chord angle in (0, pi/4] whose segment on `chord` has the area, within 0.1 %.
double rChordAngle_1Chord2ChordArea(double chord, double area);
double rChordArea_1Width2Depth(double w, double d);
double rIsoSide_1Area2BigSide3BigBase(double area, double side, double base);
double rAreaSlideQ(double w, double d, int32_t type, double p, double q, double waterAngle, double keelAngle);
// Right triangle with legs a and b less a strip and a circular segment; q (the
// slide depth) is read when a < b, p (the slide along the waterline) otherwise.
double rAreaRemainingSlideChord(double a, double b, double p, double q);
double rAreaBetweenChordSquare(double side);
double rSide_1AreaBetweenChordSquare(double area);
// n points from angle a0 to a1 inclusive on the circle (cx, cy, r).
void PointOnArc(int32_t n, double a0, double a1, double cx, double cy, double r, platform::DoubleArray& xs,
                platform::DoubleArray& ys);
void IntersectTwoSameSizeCircle(double x1, double y1, double x2, double y2, double r, double& xA, double& yA,
                                double& xB, double& yB, int32_t& count);
void IntersectTwoSameCircleHighY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                 int32_t& count);
void IntersectTwoSameCircleLowY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                int32_t& count);
// Direction in [0, pi/2] of the line through the origin tangent to the circle of
// radius r about (c - r, b); 0 when 20 halvings do not find it.
double rPerfectAngle(double r, double b, double c);

// ---- Points, lines and small numeric helpers ----
// Inline: the polygon builder takes one for every row of every section.
inline double rHypo(double a, double b) { return std::sqrt(a * a + b * b); }
inline double rDistance2Points(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}
// The other leg of a right triangle with hypotenuse h and leg s.
double rSide_HypoOtherSide(double h, double s);
inline double rSmallerOfTwo(double a, double b) { return b < a ? b : a; }
inline double rBiggerOfTwo(double a, double b) { return a < b ? b : a; }
double rSmallestOfThree(double a, double b, double c);
double rBiggestOfThree(double a, double b, double c);
int32_t iBiggerOfTwo(int32_t a, int32_t b);
int32_t iBiggestOfThree(int32_t a, int32_t b, int32_t c);
int32_t iMin(int32_t a, int32_t b);
int32_t iMax(int32_t a, int32_t b);
// Index stepping round a ring 0 .. last.
int32_t iPriorInCircle(int32_t i, int32_t last);
int32_t iNextInCircle(int32_t i, int32_t last);
int32_t iBooleanZeroOne(bool flag);
bool fNumberToBoolean(int32_t n);
bool f_Int1DivisibleByInt2(int32_t a, int32_t b);
double rDistancePointLine2D(double px, double py, double x1, double y1, double x2, double y2);
double rHemisphereRadius(double area);
double rHemicircleCircumference_Radius(double r);
// Rotation of (x, y) about the origin; the radius only serves to leave the point
// unrotated when it is 0.
void OnCircleTwoPoint_PassDeg(double x, double y, double radius, double angleDeg, double& xOut, double& yOut);
void OnCircleTwoPoint_PassRad(double x, double y, double radius, double angleRad, double& xOut, double& yOut);
// Inline, as are those below: the print file's walk takes one for every
// row of every section, the skin polygon one for every row.
namespace detail {
// The two points at distance h from the midpoint on the perpendicular
// bisector; false when the points coincide.
inline bool bisectorPoints(double x1, double y1, double x2, double y2, double h, double& xA, double& yA, double& xB,
                           double& yB) {
    const double D = rDistance2Points(x1, y1, x2, y2);
    if (D == 0) return false;
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    xA = mx + h * (y2 - y1) / D;
    yA = my - h * (x2 - x1) / D;
    xB = mx - h * (y2 - y1) / D;
    yB = my + h * (x2 - x1) / D;
    return true;
}
}  // namespace detail

// A point at distance h from the midpoint of two points on their perpendicular
// bisector; -99999 for both when the points coincide.
inline void PtDistH_FromMidline2PtsHighY(double x1, double y1, double x2, double y2, double h, double& x, double& y) {
    double xA, yA, xB, yB;
    if (!detail::bisectorPoints(x1, y1, x2, y2, h, xA, yA, xB, yB)) {
        x = -99999;
        y = -99999;
        return;
    }
    bool takeA;
    if (std::fabs(yA - yB) < 0.001)
        takeA = xA < xB;
    else
        takeA = yA > yB;
    x = takeA ? xA : xB;
    y = takeA ? yA : yB;
}

inline void PtDistH_FromMidline2PtsLowY(double x1, double y1, double x2, double y2, double h, double& x, double& y) {
    double xA, yA, xB, yB;
    if (!detail::bisectorPoints(x1, y1, x2, y2, h, xA, yA, xB, yB)) {
        x = -99999;
        y = -99999;
        return;
    }
    const bool takeA = yA < yB;
    x = takeA ? xA : xB;
    y = takeA ? yA : yB;
}

// A point at distance d from point 1 on the perpendicular through it to the line
// through points 2 and 3: the one with the smaller x, or the smaller y when the
// two lie within 0.00001 in x.
inline void Pt4DistFromPt1_PerpToLinePt2Pt3(double d, double x1, double y1, double x2, double y2, double x3,
                                            double y3, double& x4, double& y4) {
    double xA, yA, xB, yB;
    if (std::fabs(x2 - x3) < 0.00001) {
        // Line 2-3 vertical: the perpendicular is horizontal.
        xA = x1 + d;
        yA = y1;
        xB = x1 - d;
        yB = y1;
    } else {
        // Step |d| along the unit normal of line 2-3, turned so that A has the
        // larger x. This is where the slope form's two roots lie, but it stays
        // exact for a horizontal line 2-3 (infinite perpendicular slope) and
        // cannot take the root of a discriminant that rounding made negative.
        const double length = rHypo(x2 - x3, y2 - y3);  // >= 0.00001 here
        double nx = (y2 - y3) / length;
        double ny = (x3 - x2) / length;
        if (nx < 0) {
            nx = -nx;
            ny = -ny;
        }
        const double step = std::fabs(d);
        xA = x1 + step * nx;
        yA = y1 + step * ny;
        xB = x1 - step * nx;
        yB = y1 - step * ny;
    }
    bool takeA;
    if (xA - xB < 0.00001)
        takeA = yA < yB;
    else
        takeA = xA < xB;
    x4 = takeA ? xA : xB;
    y4 = takeA ? yA : yB;
}

}  // namespace MathMethods
