// The group's outline dispatch, the hex outline and the bottoms made of
// straight segments only (types 0, 6, 12 and 13).
#include <cmath>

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
    // The half area beyond the keel strip is set against the rectangle beyond
    // the strip, d by (w - k), so that the polygon holds the section's area
    // whatever the strip's width.
    const double box = d * (w - k);
    if (rem < box) {
        // A corner point P set in from (w, -d) along a line whose slope comes
        // from the intersection point (at half-breadth k + X_ip), far enough that the two
        // triangles it cuts from the rectangle, d ar / 2 against the side and
        // (w - k) aq / 2 against the bottom, add up to the missing area.
        const double m = box - rem;
        const double run = w - (k + xs.X_ip);
        double ar = 0.0;
        double aq = 0.0;
        if (run > 0.0001) {
            const double s = (d - xs.Y_ip) / run;
            ar = 2.0 * m / (d + s * (w - k));
            aq = s * ar;
        } else {
            aq = 2.0 * m / (w - k);
        }
        const double px = w - ar;
        const double py = -d + aq;
        // Keel strip, keel corner to P, P to the waterline point: each once.
        const double girth = 2.0 * (k + MathMethods::rHypo(px - k, aq) + MathMethods::rHypo(ar, d - aq));
        const double angle = ar != 0.0 ? std::atan((d - aq) / ar) : kRight;
        Commit(cn, xs, {{0.0, -d}, {k, -d}, {px, py}, {w, 0.0}}, girth, angle, "Bottom13TooBig");
    } else {
        // A flat bottom out past the waterline and straight up and in to it,
        // the overhang's triangle holding what the rectangle lacks; the flat run
        // already starts on the centreline.
        const double e = 2.0 * (rem - box) / d;
        const double girth = 2.0 * ((w + e) + MathMethods::rHypo(e, d));
        Commit(cn, xs, {{0.0, -d}, {w + e, -d}, {w, 0.0}}, girth, kRight, "Bottom13TooBig");
    }
}
