#include <cmath>

#include "model/curves/MathMethods.h"

namespace MathMethods {

double rSide_HypoOtherSide(double h, double s) {
    // A leg a rounding error longer than the hypotenuse (a point just off its
    // circle) lies at the circle's extreme: 0, not NaN.
    const double square = h * h - s * s;
    return square > 0 ? std::sqrt(square) : 0.0;
}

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

}  // namespace MathMethods
