// The underwater half outline as height of half-breadth and half-breadth of
// height, from what the last update stored: rebuilt on every call of the
// section's own evaluators, once for all the points asked of an outline solver.
#include <algorithm>
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/curves/MathMethods.h"

using namespace CrossSectionConstants;

namespace {

// Tolerance of every at-a-point test, of the snapping of arc ends and of the
// range tests; far below a drawing's resolution, far above rounding.
constexpr double kEps = 0.00001;

using Hull = CrossSection::OutlineSolver::Hull;

// The inverse trigonometry sees rounding just outside [-1, 1] where an arc ends
// on its horizontal or vertical diameter; NaN (a zero radius) counts as 0.
double Unit(double v) {
    if (std::isnan(v)) return 0.0;
    return std::clamp(v, -1.0, 1.0);
}

double Snap(double value, double target) { return std::fabs(value - target) < kEps ? target : value; }

// Ends of the bottom between the straight runs: the arc's ends, or a corner
// point taken as both ends.
void ConcaveEnds(const CrossSection& s, Hull& e) {
    const double r = s.rRadius;
    e.xs = Snap(s.xCenter - r * std::fabs(std::cos(s.angStart)), s.rWatHalfWth);
    e.ys = Snap(s.yCenter + r * std::fabs(std::sin(s.angStart)), 0.0);
    e.xe = s.rMinHalfKeel;
    e.ye = Snap(s.yCenter + r * std::fabs(std::sin(s.angEnd)), -s.rDraft);
}

void ConvexEnds(const CrossSection& s, Hull& e) {
    if (s.iTypeBottom == 12 || s.iTypeBottom == 13) {
        e.xs = e.xe = s.xFirst;
        e.ys = e.ye = s.yFirst;
        return;
    }
    const double r = s.rRadius;
    e.xs = Snap(s.xCenter + r * std::fabs(std::cos(s.angStart)), s.rMinHalfKeel);
    e.ys = Snap(s.yCenter - r * std::fabs(std::sin(s.angStart)), -s.rDraft);
    e.xe = Snap(s.xCenter + r * std::fabs(std::cos(s.angEnd)), s.rWatHalfWth);
    e.ye = Snap(s.yCenter - r * std::fabs(std::sin(s.angEnd)), 0.0);
}

// A type-13 corner outboard of the waterline point: the bottom runs level out
// to it and the side slopes back in to the waterline point.
bool Overhangs(const CrossSection& s) { return s.iTypeBottom == 13 && s.xFirst > s.rWatHalfWth; }

double HullY(const CrossSection& s, const Hull& end, double x) {
    if (std::isnan(x)) return kNoPoint;
    const double d = s.rDraft;
    const double w = s.rWatHalfWth;
    const double k = s.rMinHalfKeel;
    const int32_t t = s.iTypeBottom;
    const double rRadius = s.rRadius, xCenter = s.xCenter, yCenter = s.yCenter;
    if (end.bow && std::fabs(x) < kEps) return end.seamHt;
    if (end.stern && std::fabs(x) <= kEps) return end.seamHt;
    // Out to an overhanging type-13 corner the lowest point at each half-breadth
    // is the level bottom, under the side that slopes back in to the waterline
    // point: the half-breadths of height answer that side, so the bottom must
    // reach the corner here too (as the polygons' rows take it).
    if (t == 13 && Overhangs(s) && x > -kEps && x < s.xFirst + kEps) return -d;
    if (x > w + kEps || x < -kEps) return kNoPoint;
    if (std::fabs(x - w) < kEps) return d > 0.0 ? 0.0 : -d;
    if (x < kEps) return -d;
    if (t == -1) return x > k + kEps ? 0.0 : -d;
    if (t == 0) return kNoPoint;
    if (x <= k + kEps) return -d;
    if (t == 6) return -d + d * (x - k) / (w - k);
    const Hull& e = end;
    if (t < 6) {
        if (x >= e.xs) return std::fabs(w - e.xs) < kEps ? 0.0 : e.ys * (w - x) / (w - e.xs);
        return yCenter + rRadius * MathMethods::rRootOneLessSquare(Unit((xCenter - x) / rRadius));
    }
    if (x <= e.xs) return std::fabs(e.xs - k) < kEps ? -d : -d + (e.ys + d) * (x - k) / (e.xs - k);
    if (x >= e.xe) return std::fabs(w - e.xe) < kEps ? 0.0 : e.ye * (w - x) / (w - e.xe);
    return yCenter - rRadius * MathMethods::rRootOneLessSquare(Unit((x - xCenter) / rRadius));
}

double HullX(const CrossSection& s, const Hull& end, double y) {
    if (std::isnan(y)) return kNoPoint;
    const double d = s.rDraft;
    const double w = s.rWatHalfWth;
    const double k = s.rMinHalfKeel;
    const int32_t t = s.iTypeBottom;
    const double rRadius = s.rRadius, xCenter = s.xCenter, yCenter = s.yCenter, xFirst = s.xFirst;
    if (end.bow && std::fabs(end.seamHt - y) < kEps) return 0.0;
    if (end.stern && std::fabs(end.seamHt - y) <= kEps) return 0.0;
    if (end.bow || end.stern) return kNoPoint;
    if (std::fabs(y) <= kEps) return w;
    if (std::fabs(y + d) <= kEps) return k;
    if (y > 0.0) return kNoPoint;
    if (y < -d) return kNoPoint;
    if (t == -1) return k;
    if (t == 0) return 0.0;
    if (t == 6) return w - (w - k) * (-y) / d;
    if (t == 13 && Overhangs(s)) return w + (xFirst - w) * (-y) / d;
    const Hull& e = end;
    if (t < 6) {
        if (y > e.ys - kEps) return e.xs;
        if (y < e.ye + kEps) return k;
        return xCenter - rRadius * MathMethods::rRootOneLessSquare(Unit((y - yCenter) / rRadius));
    }
    if (y > e.ye - kEps) return std::fabs(e.ye) < kEps ? e.xe : e.xe + (w - e.xe) * (y - e.ye) / (-e.ye);
    if (y < e.ys + kEps) return std::fabs(e.ys + d) < kEps ? e.xs : k + (e.xs - k) * (y + d) / (e.ys + d);
    return xCenter + rRadius * MathMethods::rRootOneLessSquare(Unit((yCenter - y) / rRadius));
}

}  // namespace

CrossSection::OutlineSolver::Hull CrossSection::OutlineSolver::HullOf(const CrossSection& s) {
    Hull h;
    // The outline of an end station is the single point on the centreline at
    // that end's seam height.
    if (const Kayak* design = s.owner_) {
        if (s.iPoint == 0) {
            h.bow = true;
            h.seamHt = static_cast<double>(design->SV->iSeamHtBow);
        } else if (s.iPoint == design->iLen) {
            h.stern = true;
            h.seamHt = static_cast<double>(design->SV->iSeamHtStern);
        }
    }
    // The ends as the outline reads them on either side of type 6.
    const int32_t t = s.iTypeBottom;
    if (t < 6) ConcaveEnds(s, h);
    if (t > 6) ConvexEnds(s, h);
    return h;
}

double CrossSection::rHullY_X(double x) const {
    return HullY(*this, memo_.memo ? memo_.memo->hull_ : OutlineSolver::HullOf(*this), x);
}

double CrossSection::rHullX_Y(double y) const {
    return HullX(*this, memo_.memo ? memo_.memo->hull_ : OutlineSolver::HullOf(*this), y);
}

double CrossSection::OutlineSolver::HullY_X(double x) const { return HullY(s_, hull_, x); }

double CrossSection::OutlineSolver::HullX_Y(double y) const { return HullX(s_, hull_, y); }
