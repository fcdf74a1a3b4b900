// Deck type 1: from the seam a fairing arc, a main arc (or, at the flattest
// setting, a straight line) and a fairing arc at the peak on the centreline.
// Both fairing arcs have one radius, the group's iFairArchDeck, limited to a
// third of the seam half-breadth and three quarters of the deck's rise.
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"

namespace {
// Both ends of the deck answer within this distance of them.
constexpr double kArchTolerance = 0.001;
// iPeak at which the sides between the fairing arcs are straight.
constexpr int32_t kStraightPeak = 30;
}  // namespace

struct CrossSection::ArchDeck {
    // A deck without rise above the seam or without breadth has no arch: it is
    // the chord from the seam point to the deck top (flat at seam height when
    // the deck does not rise).
    bool chord = false;
    bool straight = false;
    double w = 0, seamHt = 0, top = 0, r = 0;
    // Straight: the angle of the common tangent and its touch points.
    double theta = 0, t1x = 0, t1y = 0, t2x = 0, t2y = 0;
    // Arch: the main circle and its touch points on the peak (TA) and seam (TB)
    // circles.
    double cx = 0, cy = 0, R = 0, phi1 = 0, phi2 = 0, tax = 0, tay = 0, tbx = 0, tby = 0;

    double PeakY(double x) const { return (top - r) + MathMethods::rSide_HypoOtherSide(r, x); }
    double SeamY(double x) const { return seamHt + MathMethods::rSide_HypoOtherSide(r, x - (w - r)); }
    double PeakX(double y) const { return MathMethods::rSide_HypoOtherSide(r, y - (top - r)); }
    double SeamX(double y) const { return (w - r) + MathMethods::rSide_HypoOtherSide(r, y - seamHt); }
};

CrossSection::ArchDeck CrossSection::BuildArchDeck(const Kayak& design, bool straight) const {
    ArchDeck d;
    d.straight = straight;
    d.w = rSeamHalfWth;
    d.seamHt = rSeamHt;
    d.top = rShapeDeckTop();
    const double w = d.w;
    const double h = d.top - d.seamHt;
    // A negative radius from a file would turn the fillets inside out.
    double r = design.XG->iFairArchDeck > 0 ? static_cast<double>(design.XG->iFairArchDeck) : 0.0;
    if (w < 3 * r) r = w / 3;
    if ((3 * h) / 4 < r) r = (3 * h) / 4;
    d.r = r;
    if (!(h > 0) || !(w > 0)) {
        d.chord = true;
        d.r = 0;
        return d;
    }
    // With h > 0 and w > 0 and 0 <= r <= min(w/3, 3h/4), dx >= 2w/3 and
    // dy >= h/4: every division below is by a positive number.
    const double dx = w - r;
    const double dy = h - r;
    const double peakCy = d.top - r;
    if (straight) {
        d.theta = std::atan(dy / dx);
        d.t1x = r * std::sin(d.theta);
        d.t1y = peakCy + r * std::cos(d.theta);
        d.t2x = (w - r) + r * std::cos(kShapeHalfPi - d.theta);
        d.t2y = d.seamHt + r * std::sin(kShapeHalfPi - d.theta);
        return d;
    }
    // Each unit of iPeak moves the main centre a tenth of its nominal radius away
    // from the deck; a negative value from a file would move it through the
    // fairing circles and divide by zero below.
    const double peak = design.XG->iPeak > 0 ? static_cast<double>(design.XG->iPeak) : 0.0;
    const double D = MathMethods::rDistance2Points(0, peakCy, w - r, d.seamHt);
    const bool wide = h < w;
    const double L = wide ? r + (D * D / 2) / dy : r + (D * D / 2) / dx;
    const double K = wide ? std::atan(dy / dx) : std::atan(dx / dy);
    const double s = L / 10;
    if (wide) {
        d.cx = (s * (-std::sin(K))) * peak;
        d.cy = (d.top - L) - (s * std::cos(K)) * peak;
    } else {
        d.cy = d.seamHt - (s * std::sin(K)) * peak;
        d.cx = (w - L) - (s * std::cos(K)) * peak;
    }
    d.R = r + MathMethods::rDistance2Points(d.cx, d.cy, 0, peakCy);
    // With iPeak >= 0 the centre lies below the peak circle's centre and inboard
    // of the seam circle's: the first denominator is negative, the second
    // positive.
    d.phi1 = std::atan(d.cx / (d.cy - peakCy));
    if (std::fabs(d.phi1) < 0.001) {
        // A deck a millimetre or so above the seam has a main circle of huge
        // radius whose centre sits far off the centreline: rounding its angle
        // to 0 would put the peak touch point at cx, past the centreline. Such
        // a deck is drawn as the flat deck, as one at the seam height is.
        if (std::fabs(d.cx) > kArchTolerance) {
            d.chord = true;
            d.r = 0;
            return d;
        }
        d.phi1 = 0;
    }
    d.phi2 = std::atan((d.seamHt - d.cy) / ((w - r) - d.cx));
    d.tax = d.cx + d.R * std::sin(d.phi1);
    d.tay = d.cy + d.R * std::cos(d.phi1);
    d.tbx = d.cx + d.R * std::cos(d.phi2);
    d.tby = d.cy + d.R * std::sin(d.phi2);
    return d;
}

double CrossSection::rArchDeckY_X(double x) const {
    if (std::isnan(x)) return kShapeNoPoint;
    const Kayak& design = ShapeDesign();
    switch (iShapeEndStation(design)) {
        case 1: return std::fabs(x) < kArchTolerance ? design.SV->iSeamHtBow : kShapeNoPoint;
        case 2: return std::fabs(x) < kArchTolerance ? design.SV->iSeamHtStern : kShapeNoPoint;
        default: break;
    }
    const double w = rSeamHalfWth;
    if (std::fabs(x) < kArchTolerance) return rShapeDeckTop();
    if (std::fabs(x - w) < kArchTolerance) return rSeamHt;
    if (x > w || x < 0) return kShapeNoPoint;
    // The drawing turns straight at iPeak 30 and above; the evaluators follow it
    // so that the hull numbers describe the deck that is shown.
    const ArchDeck d = BuildArchDeck(design, design.XG->iPeak >= kStraightPeak);
    double y;
    if (d.chord) {
        y = d.top + (x / w) * (d.seamHt - d.top);
    } else if (d.straight) {
        if (x < d.t1x) {
            y = d.PeakY(x);
        } else if (x > d.t2x) {
            y = d.SeamY(x);
        } else {
            y = d.t1y - ((x - d.t1x) / (d.t2x - d.t1x)) * (d.t1y - d.t2y);
        }
    } else if (x < d.tax) {
        y = d.PeakY(x);
    } else if (x > d.tbx) {
        y = d.SeamY(x);
    } else {
        y = d.cy + MathMethods::rSide_HypoOtherSide(d.R, x - d.cx);
    }
    return rShapeFinite(y);
}

double CrossSection::rArchDeckX_Y(double y) const {
    if (std::isnan(y)) return kShapeNoPoint;
    const Kayak& design = ShapeDesign();
    switch (iShapeEndStation(design)) {
        case 1: return std::fabs(y - design.SV->iSeamHtBow) < kArchTolerance ? 0.0 : kShapeNoPoint;
        case 2: return std::fabs(y - design.SV->iSeamHtStern) < kArchTolerance ? 0.0 : kShapeNoPoint;
        default: break;
    }
    const double top = rShapeDeckTop();
    if (std::fabs(y - rSeamHt) < kArchTolerance) return rSeamHalfWth;
    if (std::fabs(y - top) < kArchTolerance) return 0.0;
    if (y > top || y < rSeamHt) return kShapeNoPoint;
    const ArchDeck d = BuildArchDeck(design, design.XG->iPeak >= kStraightPeak);
    double x;
    if (d.chord) {
        // Reached only with a rise, so the division is by a positive number.
        x = d.w * (d.top - y) / (d.top - d.seamHt);
    } else if (d.straight) {
        if (y > d.t1y) {
            x = d.PeakX(y);
        } else if (y < d.t2y) {
            x = d.SeamX(y);
        } else {
            x = d.t1x + ((d.t1y - y) / (d.t1y - d.t2y)) * (d.t2x - d.t1x);
        }
    } else if (y > d.tay) {
        x = d.PeakX(y);
    } else if (y < d.tby) {
        x = d.SeamX(y);
    } else {
        x = d.cx + MathMethods::rSide_HypoOtherSide(d.R, y - d.cy);
    }
    return rShapeFinite(x);
}

namespace {
// Copies the points first .. last of an arc into the list from row `row` on.
int32_t CopyArc(TwoRealArray& tra, int32_t row, const platform::DoubleArray& xs, const platform::DoubleArray& ys,
                int32_t first) {
    for (int32_t i = first; i <= xs.UBound(); ++i, ++row) {
        tra.set1(row, xs[i]);
        tra.set2(row, ys[i]);
    }
    return row;
}
}  // namespace

void CrossSection::ProvideDeckArrayArch(TwoRealArray& tra) const {
    const Kayak& design = ShapeDesign();
    if (iShapeEndStation(design) != 0) {
        tra.myRedim(-1);
        return;
    }
    const bool straight = design.XG->iPeak >= kStraightPeak;
    const ArchDeck d = BuildArchDeck(design, straight);
    const int32_t last = straight ? 9 : 19;
    tra.myRedim(last);
    if (d.chord) {
        for (int32_t i = 0; i <= last; ++i) {
            const double f = static_cast<double>(i) / last;
            tra.set1(i, d.w + f * (0 - d.w));
            tra.set2(i, d.seamHt + f * (d.top - d.seamHt));
        }
        return;
    }
    platform::DoubleArray xs;
    platform::DoubleArray ys;
    const double peakCy = d.top - d.r;
    int32_t row = 0;
    if (straight) {
        MathMethods::PointOnArc(5, 0, kShapeHalfPi - d.theta, d.w - d.r, d.seamHt, d.r, xs, ys);
        row = CopyArc(tra, row, xs, ys, 0);
        MathMethods::PointOnArc(5, kShapeHalfPi - d.theta, kShapeHalfPi, 0, peakCy, d.r, xs, ys);
        CopyArc(tra, row, xs, ys, 0);
        return;
    }
    MathMethods::PointOnArc(5, 0, d.phi2, d.w - d.r, d.seamHt, d.r, xs, ys);
    row = CopyArc(tra, row, xs, ys, 0);
    // Each later run starts where the one before ended: its first point is left out.
    MathMethods::PointOnArc(12, d.phi2, kShapeHalfPi - d.phi1, d.cx, d.cy, d.R, xs, ys);
    row = CopyArc(tra, row, xs, ys, 1);
    MathMethods::PointOnArc(5, kShapeHalfPi - d.phi1, kShapeHalfPi, 0, peakCy, d.r, xs, ys);
    CopyArc(tra, row, xs, ys, 1);
}
