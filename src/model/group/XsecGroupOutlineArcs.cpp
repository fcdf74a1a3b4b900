// The group's bottoms with one arc in the quadrant from the keel corner to the
// waterline point: the corner fillets (types 1, 2), the slide below the
// diagonal (3) and the arcs over the diagonal (4, 5, 7, 8). The arcs are the
// section's own constructions; these builders sample them to their rows and
// keep the keel half-width in whole millimetres.
#include <algorithm>
#include <cmath>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"

using namespace xsec_outline;

namespace {

// Waterline point, the fillet of radius r from the waterline down to the keel
// strip's side, keel corner, keel centre.
Rows FilletRows(double k, double d, double w, double r) {
    const BottomArcs::Arc a = BottomArcs::CornerFillet(k, r);
    Rows rows{{w, 0.0}};
    AppendArc(rows, 10, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    rows.push_back({k, -d});
    rows.push_back({0.0, -d});
    return rows;
}

double FilletGirth(double d, double w, double r) { return 2.0 * ((d + w) - 2.0 * r + r * kRight); }

}  // namespace

void XsecGroup::Bottom01LessSquare(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double a = WholeKeel(xs.rArea);
    // The type was chosen from the unconverted values; after the conversions the
    // half area beyond the keel may fall below 0, which leaves the bare keel box.
    const double beyond = std::max(0.0, a / 2.0 - d * k);
    const double s = MathMethods::rSide_1AreaBetweenChordSquare(beyond);
    Commit(cn, xs, FilletRows(k, d, w, s), FilletGirth(d, w, s), 0.0, "Bottom01LessSquare");
}

void XsecGroup::Bottom02SquareDiagonal(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double z = MathMethods::rSmallerOfTwo(w - k, d);
    Commit(cn, xs, FilletRows(k, d, w, z), FilletGirth(d, w, z), 0.0, "Bottom02SquareDiagonal");
}

void XsecGroup::Bottom03SlideDiagonalLess(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double dx = w - k;
    const double beyond = xs.rArea / 2.0 - d * k;
    const BottomArcs::Slide slide = BottomArcs::SlideLessSearch(k, d, w, beyond);
    // The twentieth halving is reported even when it met the tolerance; the
    // builder goes on with its slide.
    if (slide.passes >= 20)
        platform::ShowMessage(slide.keelSide ? "Problem Bottom 3: type 4" : "Problem Bottom 3: type 3");
    const BottomArcs::Arc a = BottomArcs::SlideLessArc(k, d, w, slide);
    const double arc = 2.0 * a.halfAngle * a.r;
    if (slide.keelSide) {
        Rows rows{{w, 0.0}};
        AppendArc(rows, 30, a.angStart, a.angEnd, a.cx, a.cy, a.r);
        rows.push_back({k, -d});
        rows.push_back({0.0, -d});
        Commit(cn, xs, rows, ((d - slide.s) + k + arc) * 2.0, a.waterAngle, "Bottom03SlideDiagonalLess");
    } else {
        // The wide slide gives no rows, only the station's values.
        Commit(cn, xs, {}, ((dx - slide.s) + k + arc) * 2.0, 0.0, "Bottom03SlideDiagonalLess");
    }
}

void XsecGroup::Bottom04DiagonalLeast(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double k = WholeKeel(xs.rMinHalfKeel);
    const BottomArcs::Arc a = BottomArcs::LeastDiagonalArc(k, xs.rDraft, xs.rWatHalfWth);
    Rows rows;
    AppendArc(rows, 10, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    // The girth counts the keel strip too, as the section's own does.
    Commit(cn, xs, rows, 2.0 * (2.0 * a.halfAngle * a.r + k), a.waterAngle, "Bottom04DiagonalLeast");
}

void XsecGroup::Bottom05DiagonalLess(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double segment = d * (w - k) / 2.0 - (xs.rArea / 2.0 - d * k);
    const BottomArcs::Arc a = BottomArcs::DiagonalArcByArea(k, d, w, segment, false);
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom05DiagonalLess");
        return;
    }
    Rows rows;
    AppendArc(rows, 10, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    Commit(cn, xs, rows, 2.0 * (2.0 * a.halfAngle * a.r + k), a.waterAngle, "Bottom05DiagonalLess");
}

void XsecGroup::Bottom07DiagonalMore(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double segment = (xs.rArea / 2.0 - d * k) - d * (w - k) / 2.0;
    const BottomArcs::Arc a = BottomArcs::DiagonalArcByArea(k, d, w, segment, true);
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom07DiagonalMore");
        return;
    }
    Rows rows{{0.0, -d}};
    AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    Commit(cn, xs, rows, 2.0 * (2.0 * a.halfAngle * a.r + k), a.waterAngle, "Bottom07DiagonalMore");
}

void XsecGroup::Bottom08DiagonalMost(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const BottomArcs::Arc a =
        BottomArcs::MostDiagonalArc(k, d, w, xs.iTypeIntersection, xs.rMaxKeelAng, xs.rMaxWatAng);
    // Tangent to the keel limit, the waterline angle is the arc's own and is
    // written even when no circle carries the arc; at the water limit the
    // station keeps its angle.
    const bool keelTangent = xs.iTypeIntersection == 3;
    if (keelTangent && std::isfinite(a.waterAngle)) xs.rActualWatAng = a.waterAngle;
    if (!a.ok) {
        platform::ShowMessage("bug in Bottom08DiagonalMore");
        return;
    }
    Rows rows{{0.0, -d}};
    AppendArc(rows, 20, a.angStart, a.angEnd, a.cx, a.cy, a.r);
    Commit(cn, xs, rows, 2.0 * (2.0 * a.halfAngle * a.r + k), std::nullopt, "Bottom08DiagonalMost");
}
