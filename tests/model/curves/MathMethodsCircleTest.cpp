// Circle, chord and segment geometry against closed forms and second methods
// (shoelace polygons, integrals of the circle's height), with the guards that
// keep a zero angle, a vanishing divisor or a bad count from giving NaN.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/curves/MathMethods.h"
#include "platform/RecordingServices.h"

using namespace MathMethods;

namespace {

constexpr double kPi = 3.141592653589793;

struct Pt {
    double x, y;
};

double shoelace(const std::vector<Pt>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

// ∫ sqrt(R² - u²) du, the area under a circle's arc.
double circleIntegral(double R, double u) {
    const double ratio = std::clamp(u / R, -1.0, 1.0);
    return (u * std::sqrt(std::max(0.0, R * R - u * u)) + R * R * std::asin(ratio)) / 2;
}

// rChordArea_1Chord2ChordAngle holds r, 2θ and r² in single precision: about
// 2.4e-7 relative on r² and 3 × 6e-8 on 2θ − sin 2θ. 1e-6 covers both.
constexpr double kSingleRel = 1e-6;

}  // namespace

// ---- rAreaQuad ----

TEST(MathMethodsCircle, AreaQuadEdgeCases) {
    const double halfPi = kPi / 2;
    struct Case {
        double w, h, alpha, beta, area;
        int32_t code;
    };
    const std::vector<Case> cases = {
        {100, 100, halfPi, halfPi, 10000, 7},  // both limits capped: the rectangle, code unchanged
        {100, 100, 0.1, halfPi, 5000, 1},      // tan α < w / h
        {100, 100, halfPi, 0.1, 5000, 2},      // tan β < h / w
        {0.000001, 100, 1, 1, 0, 5},
        {100, 0.000001, 1, 1, 0, 5},
        {std::numeric_limits<double>::quiet_NaN(), 100, 1, 1, 0, 5},  // no NaN area
    };
    for (const auto& c : cases) {
        int32_t code = 7;
        // The cap at π/2 − 0.00001 leaves tan ≈ 1e5: the rectangle less about w·h/1e5.
        EXPECT_NEAR(rAreaQuad(code, c.w, c.h, c.alpha, c.beta), c.area, 0.11) << c.w << " " << c.alpha;
        EXPECT_EQ(code, c.code) << c.w << " " << c.alpha;
    }
}

TEST(MathMethodsCircle, AreaQuadAgainstShoelace) {
    // Keel point (0, h), waterline point (w, 0), y the depth. The bottom line
    // rises at α from the centreline, the side falls at β from the waterline.
    const double halfPi = kPi / 2;
    struct Case {
        double w, h, alpha, beta;
    };
    const std::vector<Case> cases = {
        {100, 50, halfPi, kPi / 3},  // flat bottom only
        {50, 100, kPi / 3, halfPi},  // vertical side only
        {100, 80, 1.2, 1.0},         // chine
        {300, 120, 1.35, 0.9},       // chine
    };
    for (const auto& c : cases) {
        std::vector<Pt> poly;
        const bool flat = c.alpha > halfPi - 0.00001;
        const bool vertical = c.beta > halfPi - 0.00001;
        if (flat) {
            poly = {{0, 0}, {0, c.h}, {c.w - c.h / std::tan(c.beta), c.h}, {c.w, 0}};
        } else if (vertical) {
            poly = {{0, 0}, {0, c.h}, {c.w, c.h - c.w / std::tan(c.alpha)}, {c.w, 0}};
        } else {
            // Chine by Cramer's rule on the two lines in direction form:
            // (0, h) + s (sin α, −cos α) = (w, 0) + u (−cos β, sin β).
            const double a11 = std::sin(c.alpha), a12 = std::cos(c.beta);
            const double a21 = -std::cos(c.alpha), a22 = -std::sin(c.beta);
            const double b1 = c.w, b2 = -c.h;
            const double s = (b1 * a22 - a12 * b2) / (a11 * a22 - a12 * a21);
            poly = {{0, 0}, {0, c.h}, {s * a11, c.h + s * a21}, {c.w, 0}};
        }
        int32_t code = 9;
        // Same geometry by two routes; the difference is rounding, ~1e-12 of w·h.
        EXPECT_NEAR(rAreaQuad(code, c.w, c.h, c.alpha, c.beta), shoelace(poly), 1e-9 * c.w * c.h) << c.alpha;
        EXPECT_EQ(code, 9);
    }
}

TEST(MathMethodsCircle, AreaQuadBothLinesOnTheDiagonal) {
    // Both limit lines within 1e-9 of the diagonal: the chine is ill-defined
    // but every candidate lies near the diagonal, so the area is about w·h/2.
    int32_t code = 0;
    const double a = std::atan(1.0) + 1e-9;
    const double area = rAreaQuad(code, 100, 100, a, a);
    EXPECT_TRUE(std::isfinite(area));
    EXPECT_NEAR(area, 5000, 1e-3);
}

// ---- chords and segments ----

TEST(MathMethodsCircle, ChordAreaAgainstSegmentClosedForm) {
    // Radius r and central angle φ: chord 2 r sin(φ/2), chord angle φ/2,
    // segment area r²/2 (φ − sin φ).
    struct Case {
        double r, phi;
    };
    const std::vector<Case> cases = {{10, 0.2}, {10, kPi / 2}, {250, 1.0}, {1000, 0.05}, {3.5, kPi}, {80, 2.5}};
    for (const auto& c : cases) {
        const double chord = 2 * c.r * std::sin(c.phi / 2);
        const double expected = c.r * c.r / 2 * (c.phi - std::sin(c.phi));
        EXPECT_NEAR(rChordArea_1Chord2ChordAngle(chord, c.phi / 2), expected, kSingleRel * c.r * c.r) << c.phi;
        // Chord lengths: the radius back from chord and chord angle, in double.
        EXPECT_NEAR(rRadius_1Chord2ChordAngle(chord, c.phi / 2), c.r, 1e-12 * c.r) << c.phi;
    }
}

TEST(MathMethodsCircle, ChordAreaAtVanishingAngleIsFinite) {
    // c / (2 sin 0) would be infinite and the area 0 · ∞. The segment of a
    // flat arc is empty; near 0 it vanishes like c² θ / 6.
    EXPECT_EQ(rChordArea_1Chord2ChordAngle(100, 0), 0);
    const double tiny = rChordArea_1Chord2ChordAngle(100, 1e-30);
    EXPECT_TRUE(std::isfinite(tiny));
    EXPECT_NEAR(tiny, 100.0 * 100 * 1e-30 / 6, 1e-12 * 100.0 * 100 * 1e-30 / 6);
    // The limit agrees with the direct form where both are usable (θ = 1e-3:
    // series error θ²/10 relative, plus the single-precision rounding).
    EXPECT_NEAR(rChordArea_1Chord2ChordAngle(100, 1e-3), 100.0 * 100 * 1e-3 / 6, 1e-5 * 1.7);
    // The width-and-depth form at a very flat rectangle: θ = atan(1e-9).
    EXPECT_NEAR(rChordArea_1Width2Depth(1, 1e-9), 1e-9 / 6, 1e-9 / 6 * 1e-12);
    // A negative chord angle is a segment on the other side: the same area negated.
    EXPECT_NEAR(rChordArea_1Chord2ChordAngle(40, -0.4), -rChordArea_1Chord2ChordAngle(40, 0.4), 1e-12);
}

TEST(MathMethodsCircle, RadiusOfZeroChordAngleIsRefused) {
    platform::RecordingServices rec;
    EXPECT_EQ(rRadius_1Chord2ChordAngle(50, 0), 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "rRadius_1Chord2ChordAngle  -- the chord angle cannot be 0");
}

TEST(MathMethodsCircle, ChordAngleSearchRoundTrip) {
    // Areas below what π/4 gives (0.1427 c²) come back within the search's
    // 0.1 %, plus the single-precision rounding of the area function.
    for (double c : {1.0, 37.5, 1200.0}) {
        for (double f : {0.0005, 0.003, 0.02, 0.07, 0.11, 0.14}) {
            const double area = f * c * c;
            const double theta = rChordAngle_1Chord2ChordArea(c, area);
            EXPECT_GT(theta, 0);
            EXPECT_LE(theta, kPi / 4);
            EXPECT_NEAR(rChordArea_1Chord2ChordAngle(c, theta), area, (0.001 + kSingleRel) * area) << c << " " << f;
        }
    }
}

TEST(MathMethodsCircle, ChordAngleSearchEndsWithinItsCap) {
    // Beyond the π/4 area it closes on π/4: after 20 halvings within π/4 · 2^-20.
    EXPECT_NEAR(rChordAngle_1Chord2ChordArea(10, 0.2 * 100), kPi / 4, kPi / 4 / (1 << 20));
    // An area too small for 20 halvings ends at the 20th midpoint, π/4 · 2^-20,
    // with no message: the cap holds.
    platform::RecordingServices rec;
    EXPECT_DOUBLE_EQ(rChordAngle_1Chord2ChordArea(10, 1e-12), kPi / 4 / (1 << 20));
    EXPECT_DOUBLE_EQ(rChordAngle_1Chord2ChordArea(10, -5), kPi / 4 / (1 << 20));
    EXPECT_TRUE(rec.messages.empty());
}

TEST(MathMethodsCircle, ChordAreaOfWidthAndDepth) {
    // Square: w²(π − 2)/4, the general formula at chord angle π/4.
    EXPECT_DOUBLE_EQ(rChordArea_1Width2Depth(10, 10), 100 * (kPi - 2) / 4);
    EXPECT_NEAR(rChordArea_1Width2Depth(10, 10), rChordArea_1Chord2ChordAngle(std::sqrt(200.0), kPi / 4),
                kSingleRel * 100);
    EXPECT_EQ(rChordArea_1Width2Depth(0, 10), 0);
    EXPECT_EQ(rChordArea_1Width2Depth(10, 0), 0);
    // Second method: the arc through (0, 0) and (w, d) with chord angle
    // atan(smaller / larger) has radius R = G / (2 sin θ); its segment is the
    // sector R² θ less the isosceles triangle R² sin θ cos θ.
    for (auto [w, d] : std::vector<std::pair<double, double>>{{20, 10}, {10, 20}, {300, 45}, {1, 7}}) {
        const double theta = std::atan(std::min(w, d) / std::max(w, d));
        const double G = std::hypot(w, d);
        const double R = G / (2 * std::sin(theta));
        const double expected = R * R * theta - R * R * std::sin(theta) * std::cos(theta);
        EXPECT_NEAR(rChordArea_1Width2Depth(w, d), expected, 1e-12 * R * R) << w << " " << d;
    }
    // Figures of the 20 by 10 quadrant (T2 = 100 − 39.780 = 60.220).
    EXPECT_NEAR(100 - rChordArea_1Width2Depth(20, 10), 60.220, 5e-4);
}

// ---- rIsoSide ----

TEST(MathMethodsCircle, IsoSideRefusalsAndTheFullTriangle) {
    platform::RecordingServices rec;
    // s = 5, b = 6: height 4, area 12.
    EXPECT_EQ(rIsoSide_1Area2BigSide3BigBase(12, 5, 6), 0);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(rIsoSide_1Area2BigSide3BigBase(12.5, 5, 6), 0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "rIsoSide passed a nonsense request as Area is greater than BigArea");
    // Sides too short to meet over the base: no triangle, no NaN.
    EXPECT_EQ(rIsoSide_1Area2BigSide3BigBase(1, 2, 6), 0);
    ASSERT_EQ(rec.messages.size(), 2u);
    EXPECT_EQ(rec.messages[1], "rIsoSide passed a nonsense request as BigSide is shorter than half of BigBase");
}

TEST(MathMethodsCircle, IsoSideKeepsTheAreaOfTheRoundedTriangle) {
    // Build the rounded outline for the answer t and measure it by shoelace:
    // apex (0, g), base from (−b/2, 0) to (b/2, 0); the fillet touches both
    // sides t from the apex, its centre on the axis t / cos φ below the apex,
    // radius t tan φ (φ the half apex angle).
    struct Case {
        double s, b, fraction;  // area = fraction of the way from the full triangle to S
    };
    for (const auto& c : std::vector<Case>{{5, 6, 0.3}, {5, 6, 0.95}, {100, 40, 0.5}, {50, 90, 0.1}}) {
        const double g = std::sqrt(c.s * c.s - c.b * c.b / 4);
        const double T = c.b * g / 2;
        const double phi = std::atan(c.b / 2 / g);
        const double halfArc = kPi / 2 - phi;
        // Area cut off at t: the kite apex, tangent point, centre, tangent
        // point (t ρ) less the fillet's sector (ρ² (π/2 − φ)). At t = s the
        // fillet touches the base's ends.
        auto removed = [&](double t) {
            const double rho = t * std::tan(phi);
            return t * rho - rho * rho * halfArc;
        };
        const double area = T - c.fraction * removed(c.s);
        const double t = rIsoSide_1Area2BigSide3BigBase(area, c.s, c.b);
        ASSERT_GT(t, 0);
        // The cut-off area grows with t²: t = s √fraction.
        EXPECT_NEAR(t, c.s * std::sqrt(c.fraction), 1e-12 * c.s);
        const double rho = t * std::tan(phi);
        const double cy = g - t / std::cos(phi);
        std::vector<Pt> poly = {{-c.b / 2, 0}, {c.b / 2, 0}};
        const int n = 20000;
        for (int i = 0; i <= n; ++i) {  // right tangent point to left tangent point, over the top
            const double a = phi + (kPi - 2 * phi) * i / n;  // from the right side's normal direction
            poly.push_back({rho * std::cos(a), cy + rho * std::sin(a)});
        }
        // A polygon of n chords misses about ρ² θ³ / 12 per chord (θ = arc / n).
        const double dtheta = (kPi - 2 * phi) / n;
        const double chordLoss = n * rho * rho * dtheta * dtheta * dtheta / 12;
        EXPECT_NEAR(shoelace(poly), area, 2 * chordLoss + 1e-9 * T) << c.s << " " << c.b << " " << c.fraction;
    }
}

// ---- slides ----

TEST(MathMethodsCircle, AreaSlideQ) {
    // The straight part is the polygon (0, 0), (0, −d), (p, −|q|), (w, 0).
    struct Case {
        double w, d;
        int32_t type;
        double p, q, waterAngle, keelAngle;
    };
    const std::vector<Case> cases = {
        {20, 10, 3, 8, -4, 1.2, 1.0},
        {20, 10, 4, 8, -4, 1.2, 1.0},
        {35, 12, 3, 30, -2, 1.5, 1.4},
        {35, 12, 4, 5, -9, 0.9, 1.4},
    };
    for (const auto& c : cases) {
        const double e = std::fabs(c.q);
        const double polygon = shoelace({{0, 0}, {0, -c.d}, {c.p, -e}, {c.w, 0}});
        double segment;
        if (c.type == 3) {
            // Chord from the slide point to (w, 0).
            const double angle = std::atan2(e, c.w - c.p) - (kPi / 2 - c.keelAngle);
            segment = rChordArea_1Chord2ChordAngle(std::hypot(e, c.w - c.p), angle);
        } else {
            // Chord from (0, −d) to the slide point.
            const double angle = std::atan2(c.p, c.d - e) - (kPi / 2 - c.waterAngle);
            segment = rChordArea_1Chord2ChordAngle(std::hypot(c.d - e, c.p), angle);
        }
        EXPECT_NEAR(rAreaSlideQ(c.w, c.d, c.type, c.p, c.q, c.waterAngle, c.keelAngle), polygon + segment, 1e-9)
            << c.type;
    }
    EXPECT_EQ(rAreaSlideQ(20, 10, 5, 8, -4, 1, 1), 0);
    EXPECT_EQ(rAreaSlideQ(0, 10, 3, 8, -4, 1, 1), 0);
    EXPECT_EQ(rAreaSlideQ(20, 0, 4, 8, -4, 1, 1), 0);
    // Slide point straight above the waterline point (w − p = 0, q = 0): a
    // zero-length chord, no division by zero.
    EXPECT_NEAR(rAreaSlideQ(20, 10, 3, 20, 0, 1, 1), shoelace({{0, 0}, {0, -10}, {20, 0}}), 1e-9);
}

TEST(MathMethodsCircle, RemainingSlideChordSpansTheBandBetweenItsThresholds) {
    // The bottom builder slides o from the shorter side to the longer; the area
    // must run from T1 (the quarter circle's corner) to T2 (the concave arc on
    // the diagonal), positive in between. The branches as first written read
    // the offset the caller leaves 0 and came out negative.
    // Tolerance: the segment is computed in single precision (kSingleRel of r²,
    // r ≤ the longer side).
    for (auto [W, D] : std::vector<std::pair<double, double>>{{10, 20}, {20, 10}, {7, 30}, {30, 7}, {10, 10}}) {
        SCOPED_TRACE(std::to_string(W) + " x " + std::to_string(D));
        const double lo = std::min(W, D), hi = std::max(W, D);
        const double T1 = rAreaBetweenChordSquare(lo);
        const double T2 = W * D / 2 - rChordArea_1Width2Depth(W, D);
        const double tol = 4 * kSingleRel * hi * hi;
        auto area = [&](double o) {
            return W < D ? rAreaRemainingSlideChord(W, D, 0, o) : rAreaRemainingSlideChord(W, D, o, 0);
        };
        EXPECT_NEAR(area(lo), T1, tol);
        EXPECT_NEAR(area(hi), T2, tol);
        double previous = area(lo);
        for (int i = 1; i <= 10; ++i) {
            const double a = area(lo + (hi - lo) * i / 10);
            EXPECT_GT(a, 0);
            EXPECT_GE(a, previous - tol);  // grows with o
            previous = a;
        }
    }
    // The 20 by 10 quadrant's reference figures.
    EXPECT_NEAR(rAreaRemainingSlideChord(20, 10, 10, 0), 21.460, 5e-4);
    EXPECT_NEAR(rAreaRemainingSlideChord(20, 10, 20, 0), 60.220, 5e-4);
}

TEST(MathMethodsCircle, RemainingSlideChordAgainstTheIntegralOfItsArc) {
    // Inboard edge x = 0, waterline y = 0. Second method: the circle through
    // the arc's ends, tangent where the slide ends, and the exact integral of
    // its height.
    struct Case {
        double W, D, o;
    };
    for (const auto& c : std::vector<Case>{{10, 20, 14}, {7, 30, 22.5}, {20, 10, 13}, {30, 7, 8}}) {
        double expected;
        if (c.W < c.D) {
            // Arc from (0, −o), tangent to x = 0, to (W, 0): centre (R, −o),
            // R = (W² + o²) / (2W). Region between y = 0 and the arc, x in [0, W].
            const double R = (c.W * c.W + c.o * c.o) / (2 * c.W);
            expected = c.o * c.W - (circleIntegral(R, c.W - R) - circleIntegral(R, -R));
            EXPECT_NEAR(rAreaRemainingSlideChord(c.W, c.D, 0, c.o), expected, kSingleRel * R * R) << c.W;
        } else {
            // Arc from (0, −D) to (o, 0), tangent to y = 0: centre (o, −R),
            // R = (o² + D²) / (2D). Region between x = 0 and the arc, y in [−D, 0].
            const double R = (c.o * c.o + c.D * c.D) / (2 * c.D);
            expected = c.o * c.D - (circleIntegral(R, R) - circleIntegral(R, R - c.D));
            EXPECT_NEAR(rAreaRemainingSlideChord(c.W, c.D, c.o, 0), expected, kSingleRel * R * R) << c.W;
        }
        EXPECT_GT(expected, 0);
    }
}

TEST(MathMethodsCircle, AreaBetweenChordSquare) {
    for (double s : {0.5, 10.0, 432.1}) {
        const double expected = s * s * (1 - kPi / 4);
        EXPECT_NEAR(rAreaBetweenChordSquare(s), expected, 1e-15 * s * s);
        EXPECT_NEAR(rSide_1AreaBetweenChordSquare(expected), s, 1e-13 * s);
    }
    EXPECT_EQ(rSide_1AreaBetweenChordSquare(0), 0);
    EXPECT_EQ(rSide_1AreaBetweenChordSquare(-3), 0);  // no NaN
}

// ---- arcs and crossings ----

TEST(MathMethodsCircle, PointOnArc) {
    platform::DoubleArray xs, ys;
    PointOnArc(2, 0, kPi / 2, 1, 2, 3, xs, ys);
    ASSERT_EQ(xs.UBound(), 1);
    ASSERT_EQ(ys.UBound(), 1);
    EXPECT_DOUBLE_EQ(xs[0], 4);
    EXPECT_DOUBLE_EQ(ys[0], 2);
    EXPECT_NEAR(xs[1], 1, 1e-15);
    EXPECT_DOUBLE_EQ(ys[1], 5);

    PointOnArc(1, 0, kPi, 0, 0, 2, xs, ys);  // one point, at the end angle
    ASSERT_EQ(xs.UBound(), 0);
    EXPECT_DOUBLE_EQ(xs[0], -2);
    EXPECT_NEAR(ys[0], 0, 1e-15);

    const int n = 9;
    PointOnArc(n, 0.3, 2.1, -5, 7, 4, xs, ys);
    ASSERT_EQ(xs.UBound(), n - 1);
    for (int i = 0; i < n; ++i) {
        // On the circle and evenly spaced (accumulated steps drift by ulps only).
        EXPECT_NEAR(std::hypot(xs[i] + 5, ys[i] - 7), 4, 1e-13);
        EXPECT_NEAR(std::atan2(ys[i] - 7, xs[i] + 5), 0.3 + (2.1 - 0.3) * i / (n - 1), 1e-14);
    }
    EXPECT_EQ(xs[n - 1], -5 + 4 * std::cos(2.1));  // the end angle exactly

    for (int32_t bad : {0, -3}) {
        PointOnArc(bad, 0, 1, 0, 0, 1, xs, ys);
        EXPECT_EQ(xs.UBound(), -1);
        EXPECT_EQ(ys.UBound(), -1);
    }
}

TEST(MathMethodsCircle, IntersectTwoSameSizeCircle) {
    const double sentinel = 123;
    double xA = sentinel, yA = sentinel, xB = sentinel, yB = sentinel;
    int32_t count = -1;
    IntersectTwoSameSizeCircle(0, 0, 0, 2, 2, xA, yA, xB, yB, count);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(xA, std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(yA, 1, 1e-15);
    EXPECT_NEAR(xB, -std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(yB, 1, 1e-15);

    // Centres 2r apart: the midpoint, B untouched.
    xA = yA = xB = yB = sentinel;
    IntersectTwoSameSizeCircle(1, 1, 7, 9, 5, xA, yA, xB, yB, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(xA, 4);
    EXPECT_EQ(yA, 5);
    EXPECT_EQ(xB, sentinel);
    EXPECT_EQ(yB, sentinel);

    struct Apart {
        double x2, y2, r;
    };
    for (const auto& c : std::vector<Apart>{{10, 0, 4.9}, {0, 0, 3}, {std::numeric_limits<double>::quiet_NaN(), 0, 3}}) {
        xA = yA = xB = yB = sentinel;
        IntersectTwoSameSizeCircle(0, 0, c.x2, c.y2, c.r, xA, yA, xB, yB, count);
        EXPECT_EQ(count, 0) << c.x2;
        EXPECT_EQ(xA, sentinel);
        EXPECT_EQ(yB, sentinel);
    }

    // Crossings lie on both circles.
    for (const auto& c : std::vector<Apart>{{3, 4, 2.6}, {-7, 1, 100}, {0.1, -0.2, 0.2}}) {
        IntersectTwoSameSizeCircle(0, 0, c.x2, c.y2, c.r, xA, yA, xB, yB, count);
        ASSERT_EQ(count, 2);
        for (auto [x, y] : {std::pair{xA, yA}, std::pair{xB, yB}}) {
            EXPECT_NEAR(std::hypot(x, y), c.r, 1e-13 * c.r);
            EXPECT_NEAR(std::hypot(x - c.x2, y - c.y2), c.r, 1e-13 * c.r);
        }
    }
}

TEST(MathMethodsCircle, IntersectHighAndLowY) {
    struct Case {
        double x1, y1, x2, y2, r;
        int32_t count;
        double hx, hy, lx, ly;
    };
    const double r3 = std::sqrt(3.0);
    const std::vector<Case> cases = {
        {0, 0, 0, 2, 2, 2, -r3, 1, r3, 1},  // equal heights: HighY takes B, LowY takes A
        {0, 0, 2, 0, 2, 2, 1, r3, 1, -r3},
        {1, 1, 7, 9, 5, 1, 4, 5, 4, 5},  // touching: the midpoint
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        int32_t count = -1;
        IntersectTwoSameCircleHighY(c.x1, c.y1, c.x2, c.y2, c.r, x, y, count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(x, c.hx, 1e-15);
        EXPECT_NEAR(y, c.hy, 1e-15);
        IntersectTwoSameCircleLowY(c.x1, c.y1, c.x2, c.y2, c.r, x, y, count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(x, c.lx, 1e-15);
        EXPECT_NEAR(y, c.ly, 1e-15);
    }
    double x = 55, y = 66;
    int32_t count = -1;
    IntersectTwoSameCircleLowY(0, 0, 10, 0, 1, x, y, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(x, 55);
    EXPECT_EQ(y, 66);
    IntersectTwoSameCircleHighY(3, 3, 3, 3, 1, x, y, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(x, 55);
}

TEST(MathMethodsCircle, PerfectAngleIsTheTangentFromTheOrigin) {
    // Closed form: the tangents from the origin to a circle of radius r about
    // P leave at atan2(Py, Px) ± asin(r / |P|); the answer is the lower one,
    // the line touching the circle's lower right. It stops within 0.001 r of
    // tangency; the distance changes at |P| cos(asin(r/|P|)) per radian,
    // which bounds θ.
    struct Case {
        double r, b, c;
    };
    const std::vector<Case> cases = {
        {10, 50, 60},   // centre at 45 degrees
        {5, 80, 25},    // steep
        {50, 300, 20},  // centre beyond the vertical, tangent still below it
        // Centre below 45 degrees: the first trial line passes beyond the
        // centre, where the distance alone sent the search upwards and it
        // answered 0 although the tangent lies at 0.147.
        {30, 100, 500},
        {5, 10, 400},
    };
    for (const auto& k : cases) {
        const double px = k.c - k.r, py = k.b;
        const double dist = std::hypot(px, py);
        const double spread = std::asin(std::clamp(k.r / dist, -1.0, 1.0));
        const double expected = std::atan2(py, px) - spread;
        ASSERT_GT(expected, 0);
        ASSERT_LT(expected, kPi / 2);
        const double rate = dist * std::cos(spread);
        EXPECT_NEAR(rPerfectAngle(k.r, k.b, k.c), expected, 1.01 * 0.001 * k.r / rate) << k.r << " " << k.c;
    }
    // The centre lies within r of the origin: no tangent, 0 after 20 halvings.
    EXPECT_EQ(rPerfectAngle(10, 1, 11), 0);
    EXPECT_EQ(rPerfectAngle(0, 10, 10), 0);
}
