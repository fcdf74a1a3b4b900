#pragma once
// The circular bottom arcs over the underwater quadrant, as plain constructions
// from the keel half-width k, the draft d and the waterline half-width w. Both
// the section's own bottom and the group's outline builders use them, each
// with its own keel half-width, so that the two agree on every arc.
#include <cmath>
#include <cstdint>

class CrossSection;

namespace BottomArcs {

struct Arc {
    double cx = 0, cy = 0, r = 0;
    double angStart = 0, angEnd = 0;  // counter-clockwise from +x about the centre
    double halfAngle = 0;             // half the arc's central angle
    double waterAngle = 0;            // hull angle at the waterline point
    bool ok = true;                   // false: no circle carries the arc
};

// Stores the arc as the section's bottom arc and its waterline angle.
void StoreArc(const Arc& a, CrossSection& s);

// The slide searches: halves [lo, hi] up to 20 times for the p at which the
// area, rising with p, meets the target within tau; p is the last trial.
struct Bisection {
    double p = 0;
    int32_t passes = 0;
    bool met = false;
};
template <class AreaAt>
Bisection BisectArea(double lo, double hi, double target, double tau, AreaAt areaAt) {
    Bisection b;
    for (int32_t attempt = 1; attempt <= 20; ++attempt) {
        b.passes = attempt;
        b.p = (lo + hi) / 2.0;
        const double area = areaAt(b.p);
        if (area > target)
            hi = b.p;
        else
            lo = b.p;
        if (std::fabs(area - target) < tau) {
            b.met = true;
            break;
        }
    }
    return b;
}

// Concave quarter circle of radius r in the corner of the keel strip's side and
// the waterline: from (k + r, 0) at angStart to (k, -r) at angEnd.
Arc CornerFillet(double k, double r);

// The concave arc over the diagonal, tangent to the waterline at the waterline
// point (w - k >= d) or to the keel strip's side at the keel corner; it runs
// from the waterline point (angStart) to the keel corner (angEnd).
Arc LeastDiagonalArc(double k, double d, double w);

// The arc over the diagonal whose segment has the given area, hollow (centre
// below the chord, from the waterline point to the keel corner) or bulging
// (centre above, from the keel corner to the waterline point).
Arc DiagonalArcByArea(double k, double d, double w, double segment, bool bulging);

// The bulging arc over the diagonal tangent to the keel-angle limit at the keel
// corner (intersection type 3) or to the water-angle limit at the waterline
// point (otherwise); from the keel corner to the waterline point.
Arc MostDiagonalArc(double k, double d, double w, int32_t typeIntersection, double keelLimit, double waterLimit);

// The slide search below the diagonal: the slide s along the longer leg of the
// quadrant (the keel strip's side when w - k < d, else the waterline) at which
// the hollow arc leaves `beyond` above it. passes counts the halvings made.
struct Slide {
    double s = 0;
    int32_t passes = 0;
    bool met = false;
    bool keelSide = false;
};
Slide SlideLessSearch(double k, double d, double w, double beyond);
// The hollow arc of a slide: keel side from the waterline point to (k, -s),
// waterline side from the keel corner to (k + s, 0) (angStart at the waterline
// end in both: the arc is concave).
Arc SlideLessArc(double k, double d, double w, const Slide& slide);

// The slide search above the diagonal arc (type 9): the tangent point on the
// limit line whose end lies farther from the intersection point (the keel-angle
// line for intersection type 3, else the water-angle line), found by bisection
// so that the bottom holds the half area beyond the keel strip, and the arc
// tangent to that line there, from its keel-side end (angStart) to its
// waterline-side end. straight is the run along the line.
struct SlideMore {
    bool keelLine = false;
    bool met = false;
    double p = 0, slope = 0;  // the searched run or depth, and the line's slope
    double sx = 0, sy = 0;    // the tangent point
    double straight = 0;
    Arc arc;
};
SlideMore SlideMoreSearch(const CrossSection& s, double k);

// The iso arc (type 10), tangent to both limit lines: from the iso point to the
// waterline point (intersection type 3) or from the keel corner to the iso point.
Arc IsoArc(const CrossSection& s, double k);

// The fillet tangent to both limit lines at the tangent length t from their
// intersection (type 11), from the keel-side point to the water-side point. The
// keel-side point is snapped to the waterline half-breadth either as a half-
// breadth or, with snapKeelSideFromCorner, as its run from the keel corner.
struct LimitFillet {
    double t = 0;
    Arc arc;
};
LimitFillet LimitFilletArc(const CrossSection& s, double k, bool snapKeelSideFromCorner);


// The one corner of a bottom holding more than the limit quadrilateral (type
// 13), the angle limits set aside, placed so that the outline from the keel
// corner through it to the waterline point holds `beyond` in the quadrant.
// Inside the quadrant (beyond below its box) it moves in from the box's outer
// bottom corner by `inset` and up by `rise`, towards the intersection point
// (X_ip from the keel corner); otherwise it lies at the keel level outboard of
// the waterline point by `overhang`, the triangle beyond holding the surplus,
// but never beyond `outermost`. Needs a positive draft.
struct TooBigCorner {
    bool inside = false;
    double x = 0, y = 0;
    double inset = 0, rise = 0, overhang = 0;
};
TooBigCorner TooBigCornerOf(double k, double d, double w, double beyond, double xIp, double yIp, double outermost);
}  // namespace BottomArcs
