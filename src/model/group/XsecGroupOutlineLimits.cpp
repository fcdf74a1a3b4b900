// The group's bottoms that follow the two angle-limit lines (types 9, 10, 11):
// a straight run along one line and an arc tangent to it, found by a slide
// search (9), tangent to both lines at the iso point (10), or tangent to both
// lines nearer their intersection (11).
#include <cmath>
#include <string>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"

using namespace xsec_outline;

void XsecGroup::Bottom09SlideDiagonalMore(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double h = w - k;
    const double target = xs.rArea / 2.0 - d * k;
    const double tol = MathMethods::rBiggerOfTwo(0.0001 * target, 0.0001);
    const double aK = kRight - xs.rMaxKeelAng;
    const double aW = kRight - xs.rMaxWatAng;
    const std::string station = std::to_string(i);

    if (xs.iTypeIntersection == 3) {
        // Straight along the keel-angle line to (k + u, y), then the arc.
        const double s = xs.X_sp != 0.0 ? (xs.Y_sp + d) / xs.X_sp : 0.0;
        double lo = 0.0, hi = xs.X_sp, u = 0.0, y = -d;
        for (int32_t pass = 1; pass <= 20; ++pass) {
            u = (lo + hi) * 0.5;
            y = -d + u * s;
            const double a = MathMethods::rAreaSlideQ(h, d, 3, u, y, xs.rMaxWatAng, xs.rMaxKeelAng);
            if (a > target)
                hi = u;
            else
                lo = u;
            if (std::fabs(a - target) < tol) break;
            if (pass == 20) platform::ShowMessage("Not converging properly Bottom9 TYPE 3  " + station);
        }
        const double b = std::sqrt((h - u) * (h - u) + y * y);
        const double alpha = std::atan(std::fabs(y) / (h - u)) - aK;
        const double r = b / (2.0 * std::sin(alpha));
        double cx = 0.0, cy = 0.0;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleHighY(k + u, y, w, 0.0, r, cx, cy, count);
        if (count != 2) {
            platform::ShowMessage("bug in Bottom09: circle intersections not two: Type 3");
            return;
        }
        const double a0 = aK + kThreeHalfPi;
        Rows rows{{0.0, -d}, {k, -d}};
        AppendArc(rows, 20, a0, a0 + 2.0 * alpha, cx, cy, r);
        const double girth = 2.0 * ((k + std::sqrt(u * u + (u * s) * (u * s))) + 2.0 * alpha * r);
        Commit(cn, xs, rows, girth, std::atan(std::fabs(y) / (h - u)) + alpha, "Bottom09SlideDiagonalMore");
        return;
    }
    if (xs.iTypeIntersection == 4) {
        // The arc from the keel corner to (k + h - v q, -v), then straight along
        // the water-angle line.
        const double q = xs.Y_sp != 0.0 ? (h - xs.X_sp) / std::fabs(xs.Y_sp) : 0.0;
        double lo = 0.0, hi = std::fabs(xs.Y_sp), v = 0.0, dd = 0.0;
        for (int32_t pass = 1; pass <= 20; ++pass) {
            v = (lo + hi) * 0.5;
            dd = v * q;
            const double a = MathMethods::rAreaSlideQ(h, d, 4, h - dd, -v, xs.rMaxWatAng, xs.rMaxKeelAng);
            if (a > target)
                hi = v;
            else
                lo = v;
            if (std::fabs(a - target) < tol) break;
            if (pass == 20) {
                platform::ShowMessage("Not converging properly Bottom9 Type 4  " + station);
                return;
            }
        }
        const double b = std::sqrt((d - v) * (d - v) + (h - dd) * (h - dd));
        const double alpha = std::atan((h - dd) / (d - v)) - aW;
        const double r = b / (2.0 * std::sin(alpha));
        double cx = 0.0, cy = 0.0;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleHighY(k + (h - dd), -v, k, -d, r, cx, cy, count);
        if (count != 2) {
            platform::ShowMessage("bug in Bottom09: Type 4 two circles do not intersect POINT " + station);
            return;
        }
        const double a1 = kTwoPi - aW;
        Rows rows{{0.0, -d}};
        AppendArc(rows, 20, a1 - 2.0 * alpha, a1, cx, cy, r);
        rows.push_back({w, 0.0});
        const double girth = 2.0 * ((k + std::sqrt(dd * dd + v * v)) + 2.0 * alpha * r);
        Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom09SlideDiagonalMore");
    }
}

void XsecGroup::Bottom10SquareDiagonal(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double iso = xs.rIsoAngle;
    const double r = xs.rQuadChord / (2.0 * std::sin(iso));
    const double a0 = (kRight - xs.rMaxKeelAng) + kThreeHalfPi;
    const double a1 = a0 + 2.0 * iso;
    // The tangent point on the far corner's limit line, in the outline's frame.
    const double px = k + xs.X_sp;
    const double py = xs.Y_sp;
    const int32_t type = xs.iTypeIntersection;
    if (type != 3 && type != 4) return;
    const double qx = type == 3 ? w : k;
    const double qy = type == 3 ? 0.0 : -d;
    double cx = 0.0, cy = 0.0;
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(px, py, qx, qy, r, cx, cy, count);
    if (count != 2) {
        platform::ShowMessage("bug in Bottom10: circle intersections not two: Type " + std::to_string(type));
        return;
    }
    Rows rows{{0.0, -d}};
    if (type == 3) rows.push_back({k, -d});
    AppendArc(rows, 20, a0, a1, cx, cy, r);
    if (type == 4) rows.push_back({w, 0.0});
    const double girth = 2.0 * (2.0 * iso * r + k + xs.rQuadFarCorner - xs.rQuadNearCorner);
    Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom10SquareDiagonal");
}

void XsecGroup::Bottom11LessSquare(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double beyond = xs.rArea / 2.0 - d * k;
    const double h = w - k;
    const double aK = kRight - xs.rMaxKeelAng;
    const double aW = kRight - xs.rMaxWatAng;
    // The straight-sided figure up to the base of the corner triangle; the
    // rounded corner holds the rest.
    const double q = h * d - (h - xs.X_sp) * d / 2.0 - (d + xs.Y_sp) * h / 2.0;
    const double t = MathMethods::rIsoSide_1Area2BigSide3BigBase(beyond - q, xs.rQuadNearCorner, xs.rQuadChord);
    const bool waterNear = xs.iTypeIntersection == 3;
    const double lw = (waterNear ? xs.rQuadNearCorner : xs.rQuadFarCorner) - t;
    const double lk = (waterNear ? xs.rQuadFarCorner : xs.rQuadNearCorner) - t;
    double p1x = w - std::sin(aW) * lw;
    double p1y = -std::cos(aW) * lw;
    double p2x = std::cos(aK) * lk;
    double p2y = -d + std::sin(aK) * lk;
    if (std::fabs(p1x - w) < 0.0001) p1x = w;
    if (std::fabs(p1y) < 0.0001) p1y = 0.0;
    if (std::fabs(p2x - w) < 0.0001) p2x = w;
    if (std::fabs(p2y) < 0.0001) p2y = 0.0;
    p2x += k;
    const double r = MathMethods::rDistance2Points(p1x, p1y, p2x, p2y) / (2.0 * std::sin(xs.rIsoAngle));
    double cx = 0.0, cy = 0.0;
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(p1x, p1y, p2x, p2y, r, cx, cy, count);
    if (count != 2) {
        platform::ShowMessage("bug in Bottom11: circle intersections not two");
        return;
    }
    const double a0 = (kRight - xs.rMaxKeelAng) + kThreeHalfPi;
    Rows rows{{0.0, -d}, {k, -d}};
    AppendArc(rows, 20, a0, a0 + 2.0 * xs.rIsoAngle, cx, cy, r);
    rows.push_back({w, 0.0});
    const double girth =
        2.0 * ((k + xs.rQuadNearCorner) + xs.rQuadFarCorner - 2.0 * t + 2.0 * xs.rIsoAngle * r);
    Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom11LessSquare");
}
