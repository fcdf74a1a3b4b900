#include <cmath>

#include "model/curves/MathMethods.h"

namespace MathMethods {

double rDistance2Points(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double rSide_HypoOtherSide(double h, double s) {
    // A leg a rounding error longer than the hypotenuse (a point just off its
    // circle) lies at the circle's extreme: 0, not NaN.
    const double square = h * h - s * s;
    return square > 0 ? std::sqrt(square) : 0.0;
}

double rSmallerOfTwo(double a, double b) { return b < a ? b : a; }

double rBiggerOfTwo(double a, double b) { return a < b ? b : a; }

double rSmallestOfThree(double a, double b, double c) {
    double m = a;
    if (b < m) m = b;
    return c < m ? c : m;
}

double rBiggestOfThree(double a, double b, double c) {
    double m = a;
    if (b > m) m = b;
    return c > m ? c : m;
}

int32_t iBiggerOfTwo(int32_t a, int32_t b) { return a < b ? b : a; }

int32_t iBiggestOfThree(int32_t a, int32_t b, int32_t c) {
    int32_t m = a;
    if (m < b) m = b;
    return m < c ? c : m;
}

int32_t iMin(int32_t a, int32_t b) { return a <= b ? a : b; }

int32_t iMax(int32_t a, int32_t b) { return b <= a ? a : b; }

int32_t iPriorInCircle(int32_t i, int32_t last) { return i == 0 ? last : i - 1; }

int32_t iNextInCircle(int32_t i, int32_t last) { return i == last ? 0 : i + 1; }

int32_t iBooleanZeroOne(bool flag) { return flag ? 1 : 0; }

bool fNumberToBoolean(int32_t n) { return n != 0; }

bool f_Int1DivisibleByInt2(int32_t a, int32_t b) {
    if (b == 0) return false;
    // In 64 bits, so that the lowest Integer divided by -1 does not overflow.
    const int64_t q = static_cast<int64_t>(a) / static_cast<int64_t>(b);
    return static_cast<double>(q) == static_cast<double>(a) / static_cast<double>(b);
}

double rDistancePointLine2D(double px, double py, double x1, double y1, double x2, double y2) {
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Coincident line points leave only the point itself to measure from.
    if (length == 0) return rDistance2Points(px, py, x1, y1);
    return std::fabs(px * (y1 - y2) + py * (x2 - x1) + (x1 * y2 - x2 * y1)) / length;
}

double rHemisphereRadius(double area) {
    if (!(area > 0)) return 0;
    return std::sqrt(2 * area / 3.141592653589793);
}

double rHemicircleCircumference_Radius(double r) { return r * 3.141592653589793; }

void OnCircleTwoPoint_PassRad(double x, double y, double radius, double angleRad, double& xOut, double& yOut) {
    if (radius == 0 || angleRad == 0) {
        xOut = x;
        yOut = y;
        return;
    }
    const double k = radius * std::cos(angleRad);
    const double s = radius * std::sin(angleRad);
    xOut = (k * x - s * y) / radius;
    yOut = (k * y + s * x) / radius;
}

void OnCircleTwoPoint_PassDeg(double x, double y, double radius, double angleDeg, double& xOut, double& yOut) {
    if (radius == 0 || angleDeg == 0) {
        xOut = x;
        yOut = y;
        return;
    }
    // The rounded factor, not pi / 180 in full: stored rotations were made with it.
    OnCircleTwoPoint_PassRad(x, y, radius, angleDeg * 0.017453293, xOut, yOut);
}

namespace {

// The two points at distance h from the midpoint on the perpendicular
// bisector; false when the points coincide.
bool bisectorPoints(double x1, double y1, double x2, double y2, double h, double& xA, double& yA, double& xB,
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

}  // namespace

void PtDistH_FromMidline2PtsHighY(double x1, double y1, double x2, double y2, double h, double& x, double& y) {
    double xA, yA, xB, yB;
    if (!bisectorPoints(x1, y1, x2, y2, h, xA, yA, xB, yB)) {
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

void PtDistH_FromMidline2PtsLowY(double x1, double y1, double x2, double y2, double h, double& x, double& y) {
    double xA, yA, xB, yB;
    if (!bisectorPoints(x1, y1, x2, y2, h, xA, yA, xB, yB)) {
        x = -99999;
        y = -99999;
        return;
    }
    const bool takeA = yA < yB;
    x = takeA ? xA : xB;
    y = takeA ? yA : yB;
}

void Pt4DistFromPt1_PerpToLinePt2Pt3(double d, double x1, double y1, double x2, double y2, double x3, double y3,
                                     double& x4, double& y4) {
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
