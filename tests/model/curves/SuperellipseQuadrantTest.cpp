// The shared quadrant search and integration: a search must end within its cap
// whatever the station function does, the search from the closed-form inverse
// must land on the same angle as the one that evaluates every midpoint, and the
// integral must reproduce closed forms (triangle, quarter ellipse).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// The quadrants the curves use: bow and stern, exponents from a near-flat 1 to
// a steep 500 (whose station sits on the maximum over the last 1e-5 of the
// angle), lengths down to 1 mm, every tolerance the curves search with (0.01 mm,
// and the area curve's length / 10^4 in single precision), with and without
// the keel's lower start.
struct QuadrantCase {
    SQ::End end;
    double max, length;
    int32_t exponent;
    double tolerance;
    int32_t cap;
    double lower;
};
const QuadrantCase kQuadrants[] = {
    {SQ::End::Bow, 3200, 3000, 91, static_cast<float>(5000 * 0.0001), 20, 0.0},
    {SQ::End::Stern, 3200, 1750, 86, static_cast<float>(5000 * 0.0001), 20, 0.0},
    {SQ::End::Bow, 4500, 4200, 120, static_cast<float>(9000 * 0.0001), 20, 0.0},
    {SQ::End::Stern, 5000, 5000, 220, 1.0, 20, 0.0},
    {SQ::End::Bow, 3000, 3000, 170, 0.01, 21, 0.0},
    {SQ::End::Stern, 2900, 2100, 500, 0.01, 21, 0.0},
    {SQ::End::Bow, 2700, 2500, 140, 0.01, 20, 7 * 0.01570796326794897},
    {SQ::End::Stern, 2700, 2250, 60, 0.01, 20, 12 * 0.01570796326794897},
    {SQ::End::Bow, 800, 600, 1, 0.01, 21, 0.0},
    {SQ::End::Stern, 800, 1, 250, 0.01, 21, 0.0},
    {SQ::End::Bow, 10, 7, 35, 0.5, 20, 0.0},
};

TEST(SuperellipseQuadrantSearch, ClosedFormSearchLandsOnTheSameAngleAsTheStationSearch) {
    for (const QuadrantCase& c : kQuadrants) {
        const SQ::Lengthwise q{c.end, c.max, c.length, c.exponent};
        const double outer = c.end == SQ::End::Bow ? c.max - c.length : c.max + c.length;
        const double from = std::min(outer, c.max) - 20, to = std::max(outer, c.max) + 20;
        const double step = std::max(1.0, std::floor(c.length / 700));
        std::vector<double> targets;
        for (double t = from; t <= to; t += step) targets.push_back(t);
        // On the band's edges at the two ends, and between whole millimetres.
        for (double t : {outer, c.max}) {
            targets.insert(targets.end(), {t - c.tolerance, t + c.tolerance, t + 0.37, t - 0.37});
        }
        // One set of band angles over the whole run, as the 1 mm integration keeps
        // one: with a tolerance of 0.5 neighbouring stations share an angle.
        SQ::BandAngles band;
        for (double t : targets) {
            const auto expected = SQ::Bisect(c.end, t, c.lower, c.cap, c.tolerance,
                                              [&](double th) { return q.Station(th); });
            const auto got = SQ::Bisect(q, t, c.lower, c.cap, c.tolerance);
            ASSERT_EQ(got.theta, expected.theta) << "exponent " << c.exponent << ", target " << t;
            ASSERT_EQ(got.midpoints, expected.midpoints) << "exponent " << c.exponent << ", target " << t;
            const auto shared = SQ::Bisect(q, t, c.lower, c.cap, c.tolerance, band);
            ASSERT_EQ(shared.theta, expected.theta) << "exponent " << c.exponent << ", target " << t;
            ASSERT_EQ(shared.midpoints, expected.midpoints) << "exponent " << c.exponent << ", target " << t;
        }
    }
}

TEST(SuperellipseQuadrantSearch, WithoutAClosedFormTheSearchEvaluatesTheStation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        SQ::Lengthwise q;
        double target, tolerance;
    } cases[] = {
        {"exponent 0", {SQ::End::Bow, 3000, 2000, 0}, 1500, 0.01},
        {"negative exponent", {SQ::End::Stern, 3000, 2000, -80}, 4000, 0.01},
        {"no length", {SQ::End::Bow, 3000, 0, 90}, 2999, 0.01},
        {"no tolerance", {SQ::End::Bow, 3000, 2000, 90}, 1500, 0.0},
        {"a target that is not a number", {SQ::End::Stern, 3000, 2000, 90}, nan, 0.01},
    };
    for (const Case& c : cases) {
        const auto expected = SQ::Bisect(c.q.end, c.target, 0.0, 21, c.tolerance,
                                          [&](double th) { return c.q.Station(th); });
        const auto got = SQ::Bisect(c.q, c.target, 0.0, 21, c.tolerance);
        EXPECT_EQ(got.theta, expected.theta) << c.what;
        EXPECT_EQ(got.midpoints, expected.midpoints) << c.what;
    }
}

TEST(SuperellipseQuadrantSearch, AngleOfInvertsTheStation) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const QuadrantCase& c : kQuadrants) {
        const SQ::Lengthwise q{c.end, c.max, c.length, c.exponent};
        const double sign = c.end == SQ::End::Bow ? -1.0 : 1.0;  // from the maximum towards the outer end
        for (double share : {0.999, 0.75, 0.3, 0.01}) {
            const double x = c.max + sign * share * c.length;
            const double angle = q.AngleOf(x);
            ASSERT_TRUE(angle > 0.0 && angle < SQ::kRightAngle) << x;
            // Exact where the station is not flat (the steepest exponent is flat
            // near the maximum: there the angle is where the flat part starts).
            if (angle < SQ::kRightAngle - 0.00001) {
                EXPECT_NEAR(q.Station(angle), x, 1e-9 * c.length) << "exponent " << c.exponent;
            }
        }
        EXPECT_EQ(q.AngleOf(c.max - sign), inf) << "beyond the maximum every station is on the outer side";
        EXPECT_EQ(q.AngleOf(c.max + sign * c.length), 0.0);
        EXPECT_EQ(q.AngleOf(c.max + sign * (c.length + 5)), 0.0);
        EXPECT_TRUE(std::isnan(q.AngleOf(c.max))) << "the station meets the maximum only where it is flat";
    }
    EXPECT_TRUE(std::isnan(SQ::Lengthwise{SQ::End::Bow, 3000, 2000, 0}.AngleOf(2000)));
    EXPECT_TRUE(std::isnan(SQ::Lengthwise{SQ::End::Stern, 3000, 0, 90}.AngleOf(3000.5)));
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
