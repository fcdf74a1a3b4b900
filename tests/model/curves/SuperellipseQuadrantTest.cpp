// The shared quadrant search and integration: a search must end within its cap
// whatever the station function does, and the integral must reproduce closed
// forms (triangle, quarter ellipse).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/curves/GeneralMethods.h"
#include "model/curves/SuperellipseQuadrant.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

// A straight bow quadrant from (S, B) = (1000, 20) to (M, B + A) = (3000, 120).
constexpr double kS = 1000, kM = 3000, kB = 20, kA = 100;
double straightBowStation(double th) { return kM - (kM - kS) * rCosRadianExp(th, 50); }
double straightBowValue(double th) { return kB + kA * rSinRadianExp(th, 50); }

TEST(SuperellipseQuadrantSearch, StraightQuadrantGivesTheLineWithinTheStationTolerance) {
    for (double t : {1001.0, 1500.0, 2222.0, 2999.0}) {
        const auto s = SQ::Bisect(SQ::End::Bow, t, 0.0, 21, 0.01, straightBowStation);
        const double x = straightBowStation(s.theta);
        const double line = kB + kA * (t - kS) / (kM - kS);
        // The value is the line's at the found station x, which lies within 0.01 mm of t
        // (or is the last midpoint when the cap ends the search).
        if (s.midpoints < 21) {
            EXPECT_LT(std::abs(x - t), 0.01) << t;
        }
        EXPECT_NEAR(straightBowValue(s.theta), kB + kA * (x - kS) / (kM - kS), 1e-9) << t;
        EXPECT_NEAR(straightBowValue(s.theta), line, kA / (kM - kS) * std::max(0.01, std::abs(x - t)) + 1e-9) << t;
    }
}

TEST(SuperellipseQuadrantSearch, TargetBeyondTheOuterEndGivesExactlyTheBaseAfterTheFullCap) {
    for (int32_t cap : {20, 21}) {
        const auto bow = SQ::Bisect(SQ::End::Bow, 900.0, 0.0, cap, 0.01, straightBowStation);
        EXPECT_EQ(bow.midpoints, cap);
        EXPECT_EQ(straightBowValue(bow.theta), kB);
        auto sternStation = [](double th) { return 3000.0 + 2000.0 * rCosRadianExp(th, 80); };
        const auto stern = SQ::Bisect(SQ::End::Stern, 5100.0, 0.0, cap, 0.01, sternStation);
        EXPECT_EQ(stern.midpoints, cap);
        EXPECT_EQ(rSinRadianExp(stern.theta, 80), 0.0);
    }
}

TEST(SuperellipseQuadrantSearch, EndsWithinItsCapWhateverTheStationFunctionDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double (*station)(double);
    } cases[] = {
        {"not a number", [](double) { return std::numeric_limits<double>::quiet_NaN(); }},
        {"infinite", [](double) { return std::numeric_limits<double>::infinity(); }},
        {"constant away from the target", [](double) { return 7.0; }},
        {"exponent 0 (station stuck at the extreme)", [](double th) { return 3000.0 - 2000.0 * rCosRadianExp(th, 0); }},
    };
    for (const Case& c : cases)
        for (SQ::End end : {SQ::End::Bow, SQ::End::Stern})
            for (int32_t cap : {1, 20, 21}) {
                const auto s = SQ::Bisect(end, 1234.0, 0.0, cap, 0.01, c.station);
                EXPECT_EQ(s.midpoints, cap) << c.what;
                EXPECT_TRUE(std::isfinite(s.theta)) << c.what;
            }
    // A non-finite target is searched like any other and ends at the cap too.
    EXPECT_EQ(SQ::Bisect(SQ::End::Bow, nan, 0.0, 20, 0.01, straightBowStation).midpoints, 20);
}

TEST(SuperellipseQuadrantSearch, StopsAtTheFirstMidpointWithinTheTolerance) {
    // The first midpoint is pi/4; put the target exactly on its station.
    const double t = straightBowStation(SQ::kRightAngle / 2.0);
    const auto s = SQ::Bisect(SQ::End::Bow, t, 0.0, 21, 0.01, straightBowStation);
    EXPECT_EQ(s.midpoints, 1);
    EXPECT_DOUBLE_EQ(s.theta, SQ::kRightAngle / 2.0);
}

TEST(SuperellipseQuadrantIntegral, StraightQuadrantsGiveTriangleAreaAndCentroid) {
    // Exponents 50 and 50: triangles with the value 0 at the outer end and 1 at M.
    SQ::Integral bow;
    SQ::Integrate(SQ::End::Bow, 10.0, [](double th) { return 40.0 - 30.0 * rCosRadianExp(th, 50); },
                  [](double th) { return rSinRadianExp(th, 50); }, bow);
    // Trapezoids are exact for the area of a straight line; the moment takes each
    // strip's middle as its lever arm, an error of the order of the squared step.
    const double lever = std::pow(M_PI / 200.0, 2);
    EXPECT_NEAR(bow.area, 15.0, 1e-12);
    EXPECT_NEAR(bow.moment / bow.area, 40.0 - 30.0 / 3.0, 30.0 * lever);  // a third of the way from M
    SQ::Integral stern;
    SQ::Integrate(SQ::End::Stern, 100.0, [](double th) { return 40.0 + 60.0 * rCosRadianExp(th, 50); },
                  [](double th) { return rSinRadianExp(th, 50); }, stern);
    EXPECT_NEAR(stern.area, 30.0, 1e-12);
    EXPECT_NEAR(stern.moment / stern.area, 60.0, 60.0 * lever);
}

TEST(SuperellipseQuadrantIntegral, QuarterEllipseWithinTheTrapezoidError) {
    // Exponents 100 and 100: a quarter ellipse of area pi/4 * L * A. 100 trapezoids
    // in the angle: the error is of the order of the squared step (pi/200)^2.
    SQ::Integral q;
    SQ::Integrate(SQ::End::Bow, 0.0, [](double th) { return 2.0 - 2.0 * rCosRadianExp(th, 100); },
                  [](double th) { return 3.0 * rSinRadianExp(th, 100); }, q);
    const double exact = M_PI / 4.0 * 2.0 * 3.0;
    EXPECT_NEAR(q.area / exact, 1.0, std::pow(M_PI / 200.0, 2));
}

}  // namespace
