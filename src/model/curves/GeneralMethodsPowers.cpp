#include <cmath>

#include "model/curves/GeneralMethods.h"

namespace GeneralMethods {
namespace {
constexpr double kRightAngleDecimal = 1.570796326794897;  // a hair above pi/2
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegree = 0.017453293;

// The quadrants use angles of 0..pi/2 only; outside it a negative base raised to
// a fractional power would be NaN, so the power is taken of the magnitude and the
// sign kept (an odd extension of the quadrant).
double signedPow(double base, double power) {
    return base < 0 ? -std::pow(-base, power) : std::pow(base, power);
}
}  // namespace

double rCosRadianExp(double angle, int32_t exponent) {
    if (angle > kRightAngleDecimal - 0.00001 || exponent == 0) return 0.0;
    return signedPow(std::cos(angle), 1.0 / (exponent / 100.0));
}

double rSinRadianExp(double angle, int32_t exponent) {
    if (angle > kHalfPi + 0.00001) return 1.0;
    if (angle < 0.00001) return 0.0;
    // Exponent 0 has no guard in the curve models' use; answer the sine's limit
    // of an infinitely full quadrant rather than pow(x, inf) surprises.
    if (exponent == 0) return 1.0;
    return signedPow(std::sin(angle), 100.0 / exponent);
}

double rCosDegreeExp(int32_t angle, int32_t exponent) {
    if (angle == 90 || exponent == 0) return 0.0;
    return signedPow(std::cos(angle * kDegree), 1.0 / (exponent / 100.0));
}

double rSinDegreeExp(int32_t angle, int32_t exponent) {
    if (angle == 0 || exponent == 0) return 0.0;
    return signedPow(std::sin(angle * kDegree), 100.0 / exponent);
}

}  // namespace GeneralMethods
