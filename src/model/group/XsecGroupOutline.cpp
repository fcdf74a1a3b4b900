// The group's outline dispatch, the hex outline and the bottoms made of
// straight segments only (types 0, 6, 12 and 13).
#include <cmath>
#include <limits>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"

using namespace xsec_outline;

void XsecGroup::ProvideHullArray_X(int32_t i, cnIsotropic& cn) {
    const int32_t type = axXS.at(static_cast<size_t>(i)).iTypeBottom;
    cn.TRA.myRedim(-1);
    switch (type) {
        case 0: Bottom00ZeroAreaAtWaterline(i, cn); break;
        case 1: Bottom01LessSquare(i, cn); break;
        case 2: Bottom02SquareDiagonal(i, cn); break;
        case 3: Bottom03SlideDiagonalLess(i, cn); break;
        case 4: Bottom04DiagonalLeast(i, cn); break;
        case 5: Bottom05DiagonalLess(i, cn); break;
        case 6: Bottom06DiagonalExact(i, cn); break;
        case 7: Bottom07DiagonalMore(i, cn); break;
        case 8: Bottom08DiagonalMost(i, cn); break;
        case 9: Bottom09SlideDiagonalMore(i, cn); break;
        case 10: Bottom10SquareDiagonal(i, cn); break;
        case 11: Bottom11LessSquare(i, cn); break;
        case 12: Bottom12Maximum(i, cn); break;
        case 13: Bottom13TooBig(i, cn); break;
        default: break;  // the keel strip alone: no underwater outline
    }
}

void XsecGroup::ProvideHexArray_X(int32_t i, cnIsotropic& cn) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    cn.TRA.myRedim(4);
    cn.TRA.set1(0, 0.0);
    cn.TRA.set2(0, -xs.rDraft);
    cn.TRA.set1(1, xs.rMinHalfKeel);
    cn.TRA.set2(1, -xs.rDraft);
    cn.TRA.set1(2, xs.rWatHalfWth);
    cn.TRA.set2(2, 0.0);
    cn.TRA.set1(3, xs.rSeamHalfWth);
    cn.TRA.set2(3, xs.rSeamHt);
    cn.TRA.set1(4, 0.0);
    cn.TRA.set2(4, xs.rDeckHt);
}

void XsecGroup::Bottom00ZeroAreaAtWaterline(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    // Only a keel that just touches the water has the waterline as its outline.
    if (!(d == 0.0 && w > 0.0)) return;
    Commit(cn, xs, {{w, 0.0}, {0.0, 0.0}}, 0.0, 0.0, "Bottom00ZeroAreaAtWaterline");
}

void XsecGroup::Bottom06DiagonalExact(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    // A vertical diagonal (w = k) meets the water at a right angle.
    const double angle = w - k != 0.0 ? std::atan(d / (w - k)) : kRight;
    Commit(cn, xs, {{w, 0.0}, {k, -d}, {0.0, -d}}, 2.0 * (MathMethods::rHypo(d, w - k) + k), angle,
           "Bottom06DiagonalExact");
}

void XsecGroup::Bottom12Maximum(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    Commit(cn, xs, {{0.0, -d}, {k, -d}, {k + xs.X_ip, xs.Y_ip}, {w, 0.0}},
           2.0 * ((xs.rQuadNearCorner + xs.rQuadFarCorner) + k), xs.rMaxWatAng, "Bottom12Maximum");
}

void XsecGroup::Bottom13TooBig(int32_t i, cnIsotropic& cn) {
    CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double d = xs.rDraft;
    const double w = xs.rWatHalfWth;
    const double k = WholeKeel(xs.rMinHalfKeel);
    const double rem = xs.rArea / 2.0 - d * k;
    // The section's own corner, which holds the area beyond the keel strip
    // whatever the strip's width; unlike the section's, it is not held inside
    // the seam.
    const BottomArcs::TooBigCorner c =
        BottomArcs::TooBigCornerOf(k, d, w, rem, xs.X_ip, xs.Y_ip, std::numeric_limits<double>::infinity());
    if (c.inside) {
        // Keel strip, keel corner to the corner, the corner to the waterline
        // point: each once.
        const double girth =
            2.0 * (k + MathMethods::rHypo(c.inset, d - c.rise) + MathMethods::rHypo((w - k) - c.inset, c.rise));
        const double angle = c.inset != 0.0 ? std::atan((d - c.rise) / c.inset) : kRight;
        Commit(cn, xs, {{0.0, -d}, {k, -d}, {c.x, c.y}, {w, 0.0}}, girth, angle, "Bottom13TooBig");
    } else {
        // A flat bottom out past the waterline and straight up and in to it; the
        // flat run already starts on the centreline.
        const double girth = 2.0 * (c.x + MathMethods::rHypo(c.overhang, d));
        Commit(cn, xs, {{0.0, -d}, {c.x, -d}, {w, 0.0}}, girth, kRight, "Bottom13TooBig");
    }
}
