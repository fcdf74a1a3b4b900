#include <cmath>

#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

namespace MathMethods {
namespace {

// The rounded constants are the ones the stored results were made with.
constexpr double kHalfPiQuad = 1.5707963267948966;
constexpr double kHalfPi = 1.570796326794897;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr int kChordSearchIterations = 20;

// atan(num / den) without dividing by zero: a zero denominator is the limit of
// a vanishing one, a right angle (or no angle when both vanish).
double atanRatio(double num, double den) {
    if (den == 0) return num > 0 ? kHalfPi : (num < 0 ? -kHalfPi : 0.0);
    return std::atan(num / den);
}

// r² / 2 (2θ − sin 2θ) with r = c / (2 sin θ), in double. As θ → 0 the radius
// grows without bound while the segment vanishes like c² θ / 6.
double segmentArea(double c, double theta) {
    const double s = std::sin(theta);
    if (std::fabs(theta) < 1e-3) {
        // x − sin x from its series (x = 2θ): the direct difference cancels
        // to noise, and r itself overflows as θ → 0. Written as
        // c² (θ / sin θ)² θ / 6 (1 − x²/20 (1 − x²/42)), which stays finite.
        const double x2 = 4 * theta * theta;
        const double ratio = s == 0 ? 1.0 : theta / s;
        return c * c * ratio * ratio * theta / 6 * (1 - x2 / 20 * (1 - x2 / 42));
    }
    const double r = c / (2 * s);
    return r * r / 2 * (2 * theta - std::sin(2 * theta));
}

// Both circles' crossings; count 0 (outputs untouched), 1 (A the touch point) or 2.
void sameSizeCrossings(double x1, double y1, double x2, double y2, double r, double& xA, double& yA, double& xB,
                       double& yB, int32_t& count) {
    const double D = rDistance2Points(x1, y1, x2, y2);
    const double mx = (x1 + x2) / 2;
    const double my = (y1 + y2) / 2;
    // Written as "not (apart and close enough)" so that NaN input finds no crossing.
    if (!(D > 0) || !(2 * r >= D)) {
        count = 0;
        return;
    }
    if (2 * r == D) {
        xA = mx;
        yA = my;
        count = 1;
        return;
    }
    // 2r > D > 0 keeps the root's argument positive.
    const double u = std::sqrt(r * r - (D / 2) * (D / 2));
    xA = mx + u * (y2 - y1) / D;
    yA = my - u * (x2 - x1) / D;
    xB = mx - u * (y2 - y1) / D;
    yB = my + u * (x2 - x1) / D;
    count = 2;
}

}  // namespace

double rAreaQuad(int32_t& code, double w, double h, double alpha, double beta) {
    if (!(w >= 0.00001) || !(h >= 0.00001)) {
        code = 5;
        return 0;
    }
    bool flatBottom = false;
    bool verticalSide = false;
    if (alpha > kHalfPiQuad - 0.00001) {
        alpha = kHalfPiQuad - 0.00001;
        flatBottom = true;
    }
    if (beta > kHalfPiQuad - 0.00001) {
        beta = kHalfPiQuad - 0.00001;
        verticalSide = true;
    }
    const double tanA = std::tan(alpha);
    const double tanB = std::tan(beta);
    if (tanA < w / h) {
        code = 1;
        return w * h / 2;
    }
    if (tanB < h / w) {
        code = 2;
        return w * h / 2;
    }
    // From here tan α ≥ w / h > 0 and tan β ≥ h / w > 0, so both divide safely.
    if (flatBottom && verticalSide) return w * h;
    if (flatBottom) return w * h - h * h / (2 * tanB);
    if (verticalSide) return w * h - w * w / (2 * tanA);
    const double k = std::tan(kHalfPiQuad - alpha);
    const double denominator = tanB - k;
    // Both limit lines on the diagonal (denominator 0 up to rounding): any chine
    // point lies on it, and the area is the triangle's.
    if (!(denominator > 0)) return w * h / 2;
    const double x = (w * tanB - h) / denominator;
    const double y = h - k * x;
    return x * y + y * (w - x) / 2 + x * (h - y) / 2;
}

double rChordArea_1Chord2ChordAngle(double chord, double chordAngle) {
    const double s = std::sin(chordAngle);
    if (s == 0) return segmentArea(chord, chordAngle);
    // Single precision as the stored section areas were computed.
    const float r = static_cast<float>(chord / (2 * s));
    const float twoTheta = static_cast<float>(2 * chordAngle);
    const float rr = r * r;
    if (!std::isfinite(rr)) return segmentArea(chord, chordAngle);
    const double t2 = static_cast<double>(twoTheta);
    return static_cast<double>(rr) / 2 * (t2 - std::sin(t2));
}

double rRadius_1Chord2ChordAngle(double chord, double chordAngle) {
    const double s = std::sin(chordAngle);
    if (s == 0) {
        platform::ShowMessage("rRadius_1Chord2ChordAngle  -- the chord angle cannot be 0");
        return 0;
    }
    return chord / (2 * s);
}

double rChordAngle_1Chord2ChordArea(double chord, double area) {
    double low = 0;
    double high = kQuarterPi;
    double theta = 0;
    for (int i = 0; i < kChordSearchIterations; ++i) {
        theta = (low + high) / 2;  // never 0, so sin θ > 0
        const double r = chord / (2 * std::sin(theta));
        const double a = r * r / 2 * (2 * theta - std::sin(2 * theta));
        if (a < area)
            low = theta;
        else
            high = theta;
        if (std::fabs(a - area) < 0.001 * area) break;
    }
    return theta;
}

double rChordArea_1Width2Depth(double w, double d) {
    if (w == 0 || d == 0) return 0;
    if (w == d) return w * w * 1.1415926535897931 / 4;
    const double theta = d < w ? std::atan(d / w) : std::atan(w / d);
    const double c = std::sqrt(w * w + d * d);
    return segmentArea(c, theta);
}

double rIsoSide_1Area2BigSide3BigBase(double area, double side, double base) {
    const double g2 = side * side - base * base / 4;
    if (!(g2 >= 0)) {
        platform::ShowMessage("rIsoSide passed a nonsense request as BigSide is shorter than half of BigBase");
        return 0;
    }
    const double g = std::sqrt(g2);
    const double T = base * g / 2;
    if (area > T) {
        platform::ShowMessage("rIsoSide passed a nonsense request as Area is greater than BigArea");
        return 0;
    }
    if (area == T) return 0;
    const double theta = atanRatio(g, base / 2);
    const double sinTheta = std::sin(theta);
    // A flat triangle (no height or no base) has no corner to round.
    if (sinTheta == 0) return 0;
    const double S = (2 * theta - std::sin(2 * theta)) * base * base / (8 * sinTheta * sinTheta);
    if (S == T) return 0;
    const double ratio = side * side * (area - T) / (S - T);
    return ratio > 0 ? std::sqrt(ratio) : 0.0;
}

double rAreaSlideQ(double w, double d, int32_t type, double p, double q, double waterAngle, double keelAngle) {
    const double e = std::fabs(q);
    if (w == 0 || d == 0) return 0;
    double chord;
    double chordAngle;
    double R;
    if (type == 3) {
        R = w * d - w * (d - e) / 2 - (w - p) * d / 2;
        chord = std::sqrt(e * e + (w - p) * (w - p));
        chordAngle = atanRatio(e, w - p) - (kHalfPi - keelAngle);
    } else if (type == 4) {
        R = w * d - (w - p) * d / 2 - w * (d - e) / 2;
        chord = std::sqrt((d - e) * (d - e) + p * p);
        chordAngle = atanRatio(p, d - e) - (kHalfPi - waterAngle);
    } else {
        return 0;
    }
    return R + rChordArea_1Chord2ChordAngle(chord, chordAngle);
}

// The slide runs along the longer leg: down the keel strip's side (depth q)
// when a < b, along the waterline (offset p) otherwise. At the shorter leg's
// length the arc is the quarter circle, at the longer leg's the concave arc on
// the diagonal.
double rAreaRemainingSlideChord(double a, double b, double p, double q) {
    const double T = a * b / 2;
    if (a < b) return T - a * (b - q) / 2 - rChordArea_1Chord2ChordAngle(rHypo(a, q), atanRatio(a, q));
    return T - b * (a - p) / 2 - rChordArea_1Chord2ChordAngle(rHypo(b, p), atanRatio(b, p));
}

double rAreaBetweenChordSquare(double side) { return side * side * 0.21460183660255172; }

double rSide_1AreaBetweenChordSquare(double area) {
    if (!(area > 0)) return 0;  // no corner area, no radius
    return std::sqrt(4 * area / 0.8584073464102069);
}

void PointOnArc(int32_t n, double a0, double a1, double cx, double cy, double r, platform::DoubleArray& xs,
                platform::DoubleArray& ys) {
    if (n < 1) {
        xs.Redim(-1);
        ys.Redim(-1);
        return;
    }
    xs.Redim(n - 1);
    ys.Redim(n - 1);
    xs[0] = cx + r * std::cos(a0);
    ys[0] = cy + r * std::sin(a0);
    xs[n - 1] = cx + r * std::cos(a1);
    ys[n - 1] = cy + r * std::sin(a1);
    if (n < 3) return;
    const double step = (a1 - a0) / (n - 1);
    double angle = a0;
    for (int32_t i = 1; i <= n - 2; ++i) {
        angle += step;
        xs[i] = cx + r * std::cos(angle);
        ys[i] = cy + r * std::sin(angle);
    }
}

void IntersectTwoSameSizeCircle(double x1, double y1, double x2, double y2, double r, double& xA, double& yA,
                                double& xB, double& yB, int32_t& count) {
    sameSizeCrossings(x1, y1, x2, y2, r, xA, yA, xB, yB, count);
}

void IntersectTwoSameCircleHighY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                 int32_t& count) {
    double xA = 0, yA = 0, xB = 0, yB = 0;
    sameSizeCrossings(x1, y1, x2, y2, r, xA, yA, xB, yB, count);
    if (count == 0) return;
    if (count == 1 || yB < yA) {
        x = xA;
        y = yA;
    } else {
        x = xB;
        y = yB;
    }
}

void IntersectTwoSameCircleLowY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                int32_t& count) {
    double xA = 0, yA = 0, xB = 0, yB = 0;
    sameSizeCrossings(x1, y1, x2, y2, r, xA, yA, xB, yB, count);
    if (count == 0) return;
    if (count == 2 && yB < yA) {
        x = xB;
        y = yB;
    } else {
        x = xA;
        y = yA;
    }
}

double rPerfectAngle(double r, double b, double c) {
    const double px = c - r;
    const double py = b;
    const double tolerance = 0.001 * r;
    double low = 0;
    double high = kHalfPi;
    for (int i = 0; i < kChordSearchIterations; ++i) {
        const double theta = (low + high) / 2;
        const double ct = std::cos(theta);
        const double st = std::sin(theta);
        // cos² + sin² is 1 up to rounding, never near 0.
        const double t = (px * ct + py * st) / std::sqrt(ct * ct + st * st);
        const double g = rHypo(px - t * ct, py - t * st);
        if (std::fabs(r - g) < tolerance) return theta;
        // The distance alone cannot tell a line short of the centre's direction
        // from one beyond it; a line beyond it is past the lower tangent, which
        // the side shape wants (it touches the circle's lower right), so turn back.
        const bool beyondCentre = px * st - py * ct > 0;
        if (r < g && !beyondCentre)
            low = theta;
        else
            high = theta;
    }
    return 0;
}

}  // namespace MathMethods
