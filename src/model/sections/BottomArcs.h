#pragma once
// The circular bottom arcs over the underwater quadrant, as plain constructions
// from the keel half-width k, the draft d and the waterline half-width w. Both
// the section's own bottom and the group's outline builders use them, each
// with its own keel half-width, so that the two agree on every arc.
#include <cstdint>

namespace BottomArcs {

struct Arc {
    double cx = 0, cy = 0, r = 0;
    double angStart = 0, angEnd = 0;  // counter-clockwise from +x about the centre
    double halfAngle = 0;             // half the arc's central angle
    double waterAngle = 0;            // hull angle at the waterline point
    bool ok = true;                   // false: no circle carries the arc
};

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

}  // namespace BottomArcs
