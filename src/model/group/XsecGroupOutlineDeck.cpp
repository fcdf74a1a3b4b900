// The group's deck outlines (semi-ellipse, arch or peak, Bezier) from the seam
// point to the crown, and its Bezier side from the waterline to the seam.
#include <algorithm>
#include <cmath>

#include "model/group/XsecGroup.h"
#include "model/group/XsecGroupOutlineSupport.h"

using namespace xsec_outline;

namespace {

// The two end stations get a marker instead of a deck.
bool EndStationMarker(int32_t i, int32_t designLen, double seamHt, cnIsotropic& cn) {
    if (i != 0 && i != designLen / 10) return false;
    cn.DrawFillCircleCenterRadius(0.0, seamHt, 4.0);
    return true;
}

void PutRows(cnIsotropic& cn, const Rows& rows) {
    cn.TRA.myRedim(static_cast<int32_t>(rows.size()) - 1);
    for (int32_t j = 0; j < static_cast<int32_t>(rows.size()); ++j) {
        cn.TRA.set1(j, rows[static_cast<size_t>(j)].x);
        cn.TRA.set2(j, rows[static_cast<size_t>(j)].y);
    }
}

struct Cubic {
    double A = 0, B = 0, C = 0, D = 0;
    double At(double t) const { return MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t); }
};

Cubic CubicOf(double p0, double p3, double p1, double p2) {
    Cubic c;
    MathMethods::Bezier(c.A, c.B, c.C, c.D, p0, p3, p1, p2);
    return c;
}

}  // namespace

void XsecGroup::ProvideDeckArrayEllipse_X(int32_t i, cnIsotropic& cn, int32_t designLen) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double s = xs.rSeamHt, w = xs.rSeamHalfWth, h = xs.rDeckHt;
    if (EndStationMarker(i, designLen, s, cn)) return;
    Rows rows;
    for (int32_t k = 0; k <= 20; ++k) {
        const double theta = k * (kRight / 20.0);
        rows.push_back({w * std::cos(theta), s + (h - s) * std::sin(theta)});
    }
    PutRows(cn, rows);
}

void XsecGroup::ProvideDeckArrayArch_X(int32_t i, cnIsotropic& cn, int32_t designLen) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double s = xs.rSeamHt, w = xs.rSeamHalfWth, top = xs.rDeckHt;
    if (EndStationMarker(i, designLen, s, cn)) return;
    const bool peaked = iPeak >= 30;
    const int32_t n = peaked ? 10 : 20;
    const double h = top - s;
    Rows rows;
    if (!(h > 0.0) || !(w > 0.0)) {
        // No rise or no breadth: no arch, the straight deck at seam height (or
        // up the centreline) from the seam point to the crown.
        const double crown = std::max(top, s);
        for (int32_t k = 0; k < n; ++k) {
            const double f = static_cast<double>(k) / (n - 1);
            rows.push_back({w * (1.0 - f), s + (crown - s) * f});
        }
        PutRows(cn, rows);
        return;
    }
    const double rf = w < 300.0 ? w / 3.0 : 100.0;
    const double rc = 3.0 * h / 4.0 < rf ? 3.0 * h / 4.0 : rf;
    // The small circles' centres are held in single precision.
    const double c1x = static_cast<float>(w - rc), c1y = static_cast<float>(s);
    const double c2x = static_cast<float>(0.0), c2y = static_cast<float>(top - rc);
    if (peaked) {
        const double phi = std::atan((h - rc) / (w - rc));
        AppendArc(rows, 5, 0.0, kRight - phi, c1x, c1y, rc);
        AppendArc(rows, 5, kRight - phi, kRight, c2x, c2y, rc);
        PutRows(cn, rows);
        return;
    }
    const double d = MathMethods::rDistance2Points(0.0, top - rc, w - rc, s);
    const bool narrow = h < w;
    const double R = narrow ? rc + (d * d / 2.0) / (h - rc) : rc + (d * d / 2.0) / (w - rc);
    const double phi = narrow ? std::atan((h - rc) / (w - rc)) : std::atan((w - rc) / (h - rc));
    const double step = R / 10.0;
    double bx, by;
    if (narrow) {
        bx = -step * std::sin(phi) * iPeak;
        by = (top - R) - step * std::cos(phi) * iPeak;
    } else {
        bx = (w - R) - step * std::cos(phi) * iPeak;
        by = s - step * std::sin(phi) * iPeak;
    }
    const double rb = rc + MathMethods::rDistance2Points(bx, by, c2x, c2y);
    double psi = std::atan(bx / (by - c2y));
    if (std::fabs(psi) < 0.001) psi = 0.0;
    const double alpha = std::atan((c1y - by) / (c1x - bx));
    AppendArc(rows, 5, 0.0, alpha, c1x, c1y, rc);
    AppendArc(rows, 12, alpha, kRight - psi, bx, by, rb, 1);
    AppendArc(rows, 5, kRight - psi, kRight, c2x, c2y, rc, 1);
    if (!Finite(rows)) {
        platform::ShowMessage("ProvideDeckArrayArch_X: no finite deck at station " + std::to_string(i));
        return;
    }
    PutRows(cn, rows);
}

void XsecGroup::ProvideDeckArrayBezier_X(int32_t i, cnIsotropic& cn) {
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double s = xs.rSeamHt, w = xs.rSeamHalfWth, top = xs.rDeckHt;
    const double h = top - s;
    const double cs = iDeckSeamCp / 10.0;
    const double cp = iDeckPeakCp / 10.0;
    const Cubic x = CubicOf(w, 0.0, w, cp * w);
    const Cubic y = CubicOf(s, top, s + cs * h, top);
    Rows rows;
    for (int32_t k = 0; k <= 20; ++k) rows.push_back({x.At(k / 20.0), y.At(k / 20.0)});
    PutRows(cn, rows);
}

void XsecGroup::ProvideSideArrayBezier_X(int32_t i, cnIsotropic& cn, int32_t seamHtBow, int32_t seamHtStern) {
    platform::ShowMessage(kSideBezierXMessage);
    const CrossSection& xs = axXS.at(static_cast<size_t>(i));
    const double s = xs.rSeamHt, w = xs.rSeamHalfWth, ww = xs.rWatHalfWth;
    const double a = xs.rActualWatAng, d = xs.rDraft;
    const double run = w - ww;
    const double dmin = MathMethods::rSmallerOfTwo(seamHtBow, seamHtStern);
    const double y0 = d > 0.0 ? 0.0 : -d;
    double cw = iSideWatCp / 10.0;
    double cs = iSideSeamCp / 10.0;
    if (-d >= dmin) {
        cw = cs = 0.1;
    } else if (-d > 0.0) {
        // Above the water the controls close in linearly towards 0.1 at dmin.
        const auto fall = [&](double c) { return c > 0.1001 ? (c - 0.1) * (dmin + d) / dmin + 0.1 : c; };
        cw = fall(cw);
        cs = fall(cs);
    }
    const double p2y = s - cs * s;
    const double l1 = std::fabs(a - kRight) < 0.0001 ? run / 0.0001 : run / std::cos(a);
    const double l2 = std::fabs(a) < 0.0001 ? s / 0.0001 : s / std::sin(a);
    const double len = l2 < l1 ? l2 : l1;
    const double p1x = ww + cw * len * std::cos(a);
    const double p1y = cw * len * std::sin(a);
    const Cubic x = CubicOf(ww, w, p1x, w);
    const Cubic y = CubicOf(y0, s, p1y, p2y);
    Rows rows;
    for (int32_t k = 0; k <= 20; ++k) rows.push_back({x.At(k / 20.0), y.At(k / 20.0)});
    if (!Finite(rows)) {
        platform::ShowMessage("ProvideSideArrayBezier_X: no finite side at station " + std::to_string(i));
        return;
    }
    PutRows(cn, rows);
}
