// The group's bottoms that follow the two angle-limit lines (types 9, 10, 11):
// a straight run along one line and an arc tangent to it, found by a slide
// search (9), tangent to both lines at the iso point (10), or tangent to both
// lines nearer their intersection (11). The arcs are the section's own
// constructions, here with the keel half-width in whole millimetres.
#include <string>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"

using namespace xsec_outline;

void XsecGroup::Bottom09SlideDiagonalMore(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    if (xs.iTypeIntersection != 3 && xs.iTypeIntersection != 4) return;
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const std::string station = std::to_string(i);
    const BottomArcs::SlideMore slide = BottomArcs::SlideMoreSearch(xs, k);
    const BottomArcs::Arc& a = slide.arc;
    const double girth = 2.0 * ((k + slide.straight) + 2.0 * a.halfAngle * a.r);
    if (slide.keelLine) {
        // Straight along the keel-angle line to the tangent point, then the arc;
        // a search that does not converge goes on with its last trial.
        if (!slide.met) platform::ShowMessage("Not converging properly Bottom9 TYPE 3  " + station);
        if (!a.ok) {
            platform::ShowMessage("bug in Bottom09: circle intersections not two: Type 3");
            return;
        }
        Rows rows{{0.0, -d}, {k, -d}};
        AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
        Commit(cn, xs, rows, girth, a.waterAngle, "Bottom09SlideDiagonalMore");
        return;
    }
    // The arc from the keel corner to the tangent point, then straight along the
    // water-angle line.
    if (!slide.met) {
        platform::ShowMessage("Not converging properly Bottom9 Type 4  " + station);
        return;
    }
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom09: Type 4 two circles do not intersect POINT " + station);
        return;
    }
    Rows rows{{0.0, -d}};
    AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    rows.push_back({w, 0.0});
    Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom09SlideDiagonalMore");
}

void XsecGroup::Bottom10SquareDiagonal(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const int32_t type = xs.iTypeIntersection;
    if (type != 3 && type != 4) return;
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    // The tangent point on the far corner's limit line is the station's
    // (k + X_sp, Y_sp).
    const BottomArcs::Arc a = BottomArcs::IsoArc(xs, k);
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom10: circle intersections not two: Type " + std::to_string(type));
        return;
    }
    Rows rows{{0.0, -d}};
    if (type == 3) rows.push_back({k, -d});
    AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    if (type == 4) rows.push_back({w, 0.0});
    const double girth = 2.0 * (2.0 * a.halfAngle * a.r + k + xs.rQuadFarCorner - xs.rQuadNearCorner);
    Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom10SquareDiagonal");
}

void XsecGroup::Bottom11LessSquare(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    // The keel-side tangent point is snapped to the waterline half-breadth by
    // its run from the keel corner, before the keel strip is added.
    const BottomArcs::LimitFillet f = BottomArcs::LimitFilletArc(xs, k, true);
    const BottomArcs::Arc& a = f.arc;
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom11: circle intersections not two");
        return;
    }
    Rows rows{{0.0, -d}, {k, -d}};
    AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    rows.push_back({w, 0.0});
    const double girth =
        2.0 * ((k + xs.rQuadNearCorner) + xs.rQuadFarCorner - 2.0 * f.t + 2.0 * a.halfAngle * a.r);
    Commit(cn, xs, rows, girth, xs.rMaxWatAng, "Bottom11LessSquare");
}
