// The superellipse power primitives: their thresholds (strict, a hair off the
// right angle), their exponent rule (cosine to 1 / (e / 100), sine to 100 / e)
// and the degree conversion factor 0.017453293.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/curves/GeneralMethods.h"

namespace {

using GeneralMethods::rCosDegreeExp;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinDegreeExp;
using GeneralMethods::rSinRadianExp;

const std::vector<int32_t> kExponents = {25, 50, 100, 200, 350};

TEST(GeneralMethodsPowers, CosRadianIsZeroJustBelowTheRightAngle) {
    for (int32_t e : kExponents) {
        EXPECT_EQ(rCosRadianExp(1.5707864, e), 0.0) << e;
        EXPECT_EQ(rCosRadianExp(2.0, e), 0.0) << e;
    }
    // 1.5707863 is below the threshold 1.570786326794897: cos of it, which is
    // sin(pi/2 - 1.5707863) = sin(1.00268e-5) to 1e-15.
    EXPECT_NEAR(rCosRadianExp(1.5707863, 100), 1.0026795e-5, 1e-12);
}

TEST(GeneralMethodsPowers, CosRadianThresholdIsStrict) {
    const double threshold = 1.570796326794897 - 0.00001;
    // At the threshold itself the cosine is computed: cos = sin(1e-5) ~ 1e-5.
    EXPECT_NEAR(rCosRadianExp(threshold, 100), 1e-5, 1e-12);
    EXPECT_EQ(rCosRadianExp(std::nextafter(threshold, 2.0), 100), 0.0);
}

TEST(GeneralMethodsPowers, CosRadianOfExponentZeroIsZero) {
    for (double a : {0.0, 0.3, 1.0, 1.5}) EXPECT_EQ(rCosRadianExp(a, 0), 0.0) << a;
}

TEST(GeneralMethodsPowers, SinRadianThresholds) {
    for (int32_t e : kExponents) {
        EXPECT_EQ(rSinRadianExp(0.000009, e), 0.0) << e;
        EXPECT_EQ(rSinRadianExp(0.0, e), 0.0) << e;
        EXPECT_EQ(rSinRadianExp(-1.0, e), 0.0) << e;
        EXPECT_EQ(rSinRadianExp(1.5709, e), 1.0) << e;
    }
    // Exactly at the lower threshold the sine is computed.
    EXPECT_DOUBLE_EQ(rSinRadianExp(0.00001, 100), std::sin(0.00001));
    EXPECT_GT(rSinRadianExp(0.00001, 100), 0.0);
    // Exactly at the upper threshold too: sin(pi/2 + 1e-5) = cos(1e-5) = 1 - 5e-11.
    const double upper = 1.5707963267948966 + 0.00001;
    EXPECT_LT(rSinRadianExp(upper, 100), 1.0);
    EXPECT_NEAR(rSinRadianExp(upper, 100), 1.0 - 5e-11, 1e-14);
    EXPECT_EQ(rSinRadianExp(std::nextafter(upper, 2.0), 100), 1.0);
}

TEST(GeneralMethodsPowers, SinRadianOfExponentZeroStaysFinite) {
    // No guard is asked for; the answer must at least be a usable number.
    for (double a : {0.1, 0.8, 1.5}) {
        const double v = rSinRadianExp(a, 0);
        EXPECT_TRUE(std::isfinite(v)) << a;
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, 1.0);
    }
}

TEST(GeneralMethodsPowers, ExponentRule) {
    // cos^(100/e) and sin^(100/e) at angles with known sines and cosines.
    struct C {
        double angle;
        int32_t e;
        double cosWant, sinWant;
    };
    const double r = std::sqrt(0.5);
    const std::vector<C> cases = {
        {std::numbers::pi / 3, 100, 0.5, std::sqrt(3.0) / 2},  // plain cosine and sine
        {std::numbers::pi / 3, 50, 0.25, 0.75},                // squared: straight-line quadrant
        {std::numbers::pi / 3, 200, r, std::sqrt(std::sqrt(3.0) / 2)},
        {std::numbers::pi / 4, 25, 0.25, 0.25},                // fourth power of 1/sqrt(2)
        {std::numbers::pi / 6, 50, 0.75, 0.25},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(rCosRadianExp(c.angle, c.e), c.cosWant, 1e-14) << c.angle << " " << c.e;
        EXPECT_NEAR(rSinRadianExp(c.angle, c.e), c.sinWant, 1e-14) << c.angle << " " << c.e;
    }
}

TEST(GeneralMethodsPowers, DegreeEnds) {
    for (int32_t e : kExponents) {
        EXPECT_EQ(rCosDegreeExp(90, e), 0.0) << e;
        EXPECT_EQ(rSinDegreeExp(0, e), 0.0) << e;
        EXPECT_EQ(rCosDegreeExp(0, e), 1.0) << e;
        // 90 x 0.017453293 overshoots pi/2 by 4.3e-8, so sin is 1 - 1e-15.
        EXPECT_NEAR(rSinDegreeExp(90, e), 1.0, 1e-13) << e;
    }
    for (int32_t a : {0, 30, 45, 89}) {
        EXPECT_EQ(rCosDegreeExp(a, 0), 0.0) << a;
        EXPECT_EQ(rSinDegreeExp(a, 0), 0.0) << a;
    }
}

TEST(GeneralMethodsPowers, DegreeFactorIsTheShortConstant) {
    // 30 x 0.017453293 exceeds pi/6 by 30 x 4.80e-10 = 1.440e-8 rad, so the sine
    // is 0.5 + cos(pi/6) x 1.440e-8 = 0.5 + 1.247e-8 and the cosine
    // 0.5 x sqrt(3) - 0.5 x 1.440e-8. Full-precision pi/180 would miss both
    // by more than the 1e-10 allowed here.
    const double excess = 30 * (0.017453293 - std::numbers::pi / 180);
    EXPECT_NEAR(rSinDegreeExp(30, 100), 0.5 + std::cos(std::numbers::pi / 6) * excess, 1e-12);
    EXPECT_NEAR(rCosDegreeExp(60, 100), 0.5 - std::sin(std::numbers::pi / 3) * 2 * excess, 1e-12);
    EXPECT_GT(std::fabs(rSinDegreeExp(30, 100) - 0.5), 1e-8);
    // The exponent rule in degrees: cos(60)^2 and sin(30)^(1/2).
    EXPECT_NEAR(rCosDegreeExp(60, 50), 0.25, 1e-7);
    EXPECT_NEAR(rSinDegreeExp(30, 200), std::sqrt(0.5), 1e-7);
}

}  // namespace

// Angles outside the quadrant once made a negative base meet a fractional power
// and gave NaN; the primitives now answer finite values of the same sign as the
// sine or cosine, and the in-quadrant values are unchanged.
TEST(GeneralMethodsPowers, AnglesOutsideTheQuadrantStayFinite) {
    struct Case { double value; double expected; double tol; };
    const Case cases[] = {
        {GeneralMethods::rSinDegreeExp(-30, 200), -std::sqrt(0.5), 1e-6},      // sin(-30 deg)^(1/2), sign kept
        {GeneralMethods::rCosDegreeExp(120, 200), -std::sqrt(0.5), 1e-6},  // cos 120 deg = -0.5, power 1/2
        {GeneralMethods::rSinDegreeExp(30, 200), std::sqrt(0.5), 1e-6},         // inside: plain power
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(std::isfinite(c.value));
        EXPECT_NEAR(c.value, c.expected, c.tol);
    }
    EXPECT_TRUE(std::isfinite(GeneralMethods::rCosRadianExp(-2.0, 150)));
}
