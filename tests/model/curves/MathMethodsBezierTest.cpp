// Cubic Bezier routines: the power form against the Bernstein form, the
// refusals with their exact texts, and the y-of-x search, which must end (also
// on NaN and where rounding keeps it outside its tolerance) and land on the
// curve within the tolerance it promises.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/curves/MathMethods.h"
#include "platform/RecordingServices.h"

using namespace MathMethods;

namespace {

// Bernstein form, an evaluation independent of the power-form coefficients.
double bernstein(double e1, double e2, double c1, double c2, double t) {
    const double s = 1 - t;
    return s * s * s * e1 + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * e2;
}
double bernsteinSlope(double e1, double e2, double c1, double c2, double t) {
    const double s = 1 - t;
    return 3 * s * s * (c1 - e1) + 6 * s * t * (c2 - c1) + 3 * t * t * (e2 - c2);
}

struct Cubic {
    double e1, e2, c1, c2;
};

const std::vector<Cubic> kCubics = {
    {0, 1, 1.0 / 3, 2.0 / 3}, {0, 100, 20, 90}, {-50, 30, 400, -250}, {1200.5, 980.25, 1190, 1000}, {5, 5, 5, 5},
};
const std::vector<double> kTs = {0, 0.1, 0.25, 0.5, 0.73, 0.9, 1};

}  // namespace

TEST(MathMethodsBezier, CoefficientsOfAStraightLineInT) {
    double A = 9, B = 9, C = 9, D = 9;
    Bezier(A, B, C, D, 0, 1, 1.0 / 3, 2.0 / 3);
    // Thirds are not exact in binary; a few ulps of 1 remain.
    EXPECT_NEAR(A, 0, 1e-15);
    EXPECT_NEAR(B, 0, 1e-15);
    EXPECT_NEAR(C, 1, 1e-15);
    EXPECT_EQ(D, 0);
}

TEST(MathMethodsBezier, PowerAndParameterFormsMatchBernstein) {
    platform::RecordingServices rec;
    for (const auto& k : kCubics) {
        double A, B, C, D;
        Bezier(A, B, C, D, k.e1, k.e2, k.c1, k.c2);
        // Both forms sum terms of size up to 8 max|value|; rounding stays
        // within a few ulps of that.
        const double scale = 8 * std::max({std::fabs(k.e1), std::fabs(k.e2), std::fabs(k.c1), std::fabs(k.c2), 1.0});
        const double tol = 1e-14 * scale;
        for (double t : kTs) {
            SCOPED_TRACE("e1 " + std::to_string(k.e1) + " t " + std::to_string(t));
            const double expected = bernstein(k.e1, k.e2, k.c1, k.c2, t);
            EXPECT_NEAR(rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t), expected, tol);
            EXPECT_NEAR(rBezierY_1Ay2By3Cy4Dy5t(A, B, C, D, t), expected, tol);
            EXPECT_NEAR(rBezierY_From_t(k.e1, k.e2, k.c1, k.c2, t), expected, tol);
            EXPECT_NEAR(rBezierX_From_t(k.e1, k.e2, k.c1, k.c2, t), expected, tol);
        }
        // Ends and midpoint by hand: e1 exactly at 0; (e1 + 3 c1 + 3 c2 + e2) / 8 at 1/2.
        EXPECT_EQ(rBezierY_From_t(k.e1, k.e2, k.c1, k.c2, 0), k.e1);
        EXPECT_NEAR(rBezierY_From_t(k.e1, k.e2, k.c1, k.c2, 1), k.e2, tol);
        EXPECT_NEAR(rBezierX_From_t(k.e1, k.e2, k.c1, k.c2, 0.5), (k.e1 + 3 * k.c1 + 3 * k.c2 + k.e2) / 8, tol);
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MathMethodsBezier, PowerFormDoesNotRangeCheckT) {
    // A t^3 + B t^2 + C t + D at t = 2 and -1, by hand.
    EXPECT_DOUBLE_EQ(rBezierX_1Ax2Bx3Cx4Dx5t(1, 2, 3, 4, 2), 8 + 8 + 6 + 4);
    EXPECT_DOUBLE_EQ(rBezierY_1Ay2By3Cy4Dy5t(1, 2, 3, 4, -1), -1 + 2 - 3 + 4);
}

TEST(MathMethodsBezier, ParameterOutsideZeroToOneIsRefused) {
    struct Case {
        bool yForm;
        double t;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {true, -0.1, "rBezierY_From_t  -- t has to be >= 0"},
        {true, 1.1, "rBezierY_From_t  -- t has to be <= 1"},
        {true, nan, "rBezierY_From_t  -- t has to be between 0 and 1"},
        {false, -0.1, "rBezierX_From_t  -- t has to be >= 0"},
        {false, 1.1, "rBezierX_From_t  -- t has to be <= 1"},
        {false, nan, "rBezierX_From_t  -- t has to be between 0 and 1"},
    };
    for (const auto& c : cases) {
        platform::RecordingServices rec;
        const double v = c.yForm ? rBezierY_From_t(10, 20, 12, 18, c.t) : rBezierX_From_t(10, 20, 12, 18, c.t);
        EXPECT_EQ(v, 0) << c.message;
        ASSERT_EQ(rec.messages.size(), 1u) << c.message;
        EXPECT_EQ(rec.messages[0], c.message);
    }
}

TEST(MathMethodsBezier, KnownXRefusals) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double E1x, E2x, C1x, C2x, x;
        const char* message;
    };
    const std::string w = "rBezierY_FromKnownX  -- ";
    const std::vector<Case> cases = {
        {5, 5, 6, 4, 5, "E1x cannot equal E2x"},
        // Increasing segment.
        {0, 10, 2, 8, -0.5, "passed an invalid X parameter. Has to be between E1x and E2x"},
        {0, 10, 2, 8, 10.5, "passed an invalid X parameter. Has to be between E1x and E2x"},
        {0, 10, -1, 8, 5, "you cannot pass a loop function. C1x should be greater than E1x if E2x is."},
        {0, 10, 2, 11, 5, "you cannot pass a loop function. C2x should be less than E2x if E1x is."},
        // Decreasing segment: two blanks after "parameter.".
        {10, 0, 8, 2, 10.5, "passed an invalid X parameter.  Has to be between E1x and E2x"},
        {10, 0, 8, 2, -0.5, "passed an invalid X parameter.  Has to be between E1x and E2x"},
        {10, 0, 11, 2, 5, "you cannot pass a loop function. C1x should be less than E1x if E2x is."},
        {10, 0, 8, -1, 5, "you cannot pass a loop function. C2x should be greater than E2x if E1x is."},
        // Non-finite input would pass every range check and stall the search.
        {0, 10, 2, 8, nan, "the coordinates have to be finite numbers"},
        {0, 10, nan, 8, 5, "the coordinates have to be finite numbers"},
        {nan, nan, 2, 8, 5, "the coordinates have to be finite numbers"},
        {0, 10, 2, inf, 5, "the coordinates have to be finite numbers"},
    };
    for (const auto& c : cases) {
        platform::RecordingServices rec;
        EXPECT_EQ(rBezierY_FromKnownX(c.E1x, 1, c.E2x, 2, c.C1x, 3, c.C2x, 4, c.x), 0) << c.message;
        ASSERT_EQ(rec.messages.size(), 1u) << c.message;
        EXPECT_EQ(rec.messages[0], w + c.message);
    }
    // A NaN height is refused too.
    platform::RecordingServices rec;
    EXPECT_EQ(rBezierY_FromKnownX(0, nan, 10, 2, 2, 3, 8, 4, 5), 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    // Finite but so large that the coefficients overflow.
    EXPECT_EQ(rBezierY_FromKnownX(-1e308, 0, 1e308, 1, 1e308, 0, -1e308, 1, 0), 0);
    EXPECT_EQ(rec.messages.size(), 2u);
}

TEST(MathMethodsBezier, KnownXAtTheEndsAnswersTheEndHeights) {
    platform::RecordingServices rec;
    // Controls level with the ends (C1x = E1x, C2x = E2x) are accepted.
    EXPECT_EQ(rBezierY_FromKnownX(0, 7, 10, 3, 0, 9, 10, 1, 0), 7);
    EXPECT_EQ(rBezierY_FromKnownX(0, 7, 10, 3, 0, 9, 10, 1, 10), 3);
    EXPECT_EQ(rBezierY_FromKnownX(10, 7, 0, 3, 10, 9, 0, 1, 10), 7);
    EXPECT_EQ(rBezierY_FromKnownX(10, 7, 0, 3, 10, 9, 0, 1, 0), 3);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MathMethodsBezier, KnownXLandsOnTheCurve) {
    // Points made with the Bernstein form at a known t; the search stops once
    // |x(t) - x| < width / 10000, so y can be off by up to the slope dy/dx
    // times that (with margin for the slope varying over the step).
    struct Case {
        double E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y;
        bool monotone;
    };
    const std::vector<Case> cases = {
        {0, 0, 3, 9, 1, 3, 2, 6, true},                      // a straight line, y = 3x
        {0, 0, 100, 40, 30, 35, 80, 45, true},               // deck-like rise
        {0, 10, 50, -20, 0, 0, 50, -20, true},               // controls level with the ends
        {2000, 300, 1500, 120, 1900, 290, 1600, 150, true},  // decreasing segment
        {-10, 5, 10, 5, 40, -60, -30, 70, false},            // controls beyond the ends: x(t) turns back
    };
    platform::RecordingServices rec;
    for (const auto& c : cases) {
        const double tol = std::fabs(c.E2x - c.E1x) / 10000;
        for (double t0 : {0.03, 0.2, 0.5, 0.61, 0.97}) {
            const double x = bernstein(c.E1x, c.E2x, c.C1x, c.C2x, t0);
            if ((x - c.E1x) * (x - c.E2x) > 0) continue;  // outside the ends: refused by design
            const double dxdt = bernsteinSlope(c.E1x, c.E2x, c.C1x, c.C2x, t0);
            const double dydt = bernsteinSlope(c.E1y, c.E2y, c.C1y, c.C2y, t0);
            const double y = rBezierY_FromKnownX(c.E1x, c.E1y, c.E2x, c.E2y, c.C1x, c.C1y, c.C2x, c.C2y, x);
            SCOPED_TRACE("E1x " + std::to_string(c.E1x) + " t0 " + std::to_string(t0));
            if (c.monotone) {
                // The crossing is unique.
                EXPECT_NEAR(y, bernstein(c.E1y, c.E2y, c.C1y, c.C2y, t0), 2 * std::fabs(dydt / dxdt) * tol + 1e-9);
            }
            // Wherever the search stops, (x, y) is a point of the curve: a sample
            // t within half a step (5e-7) of the search's t has x within 2 tol
            // and y within 1e-3 (|dx/dt|, |dy/dt| < 450 on these cases).
            bool onCurve = false;
            for (int i = 0; i <= 1000000 && !onCurve; ++i) {
                const double t = i / 1000000.0;
                onCurve = std::fabs(bernstein(c.E1x, c.E2x, c.C1x, c.C2x, t) - x) < 2 * tol &&
                          std::fabs(bernstein(c.E1y, c.E2y, c.C1y, c.C2y, t) - y) < 1e-3;
            }
            EXPECT_TRUE(onCurve);
        }
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MathMethodsBezier, KnownXEndsWhenTheToleranceVanishes) {
    // A width of 2e-320 (subnormal) makes width / 10000 round to 0, so the
    // strict test |x(t) - x| < tol can never hold: without a cap the search
    // would never end. x(t) = w (3t² - 2t³) here and y(t) = t, so the answer
    // is the root of 3t² - 2t³ = 0.35, t = 0.39859 (by hand, Newton), to the
    // resolution of subnormal x (about 2.5e-4 of w, so 2e-4 in t).
    platform::RecordingServices rec;
    const double w = 2e-320;
    const double y = rBezierY_FromKnownX(0, 0, w, 1, 0, 1.0 / 3, w, 2.0 / 3, 0.35 * w);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_NEAR(y, 0.39859, 1e-3);
}
