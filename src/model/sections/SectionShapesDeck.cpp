#include <cmath>

#include "model/curves/MathMethods.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/sections/SectionShapes.h"
#include "platform/TypedArray.h"

using CrossSectionConstants::kRightAngle;

namespace SectionShapes {

namespace {
// The arch's peak angle is rounded to 0 within this, where the main centre
// lies this near the centreline.
constexpr double kArchAngleTolerance = 0.001;
// Below this rise the deck is taken as the chord: the main radius grows as
// w^2 / rise, and its centre's rounding shows in the deck's heights (by
// millimetres near a rise of 1e-10 mm). The chord and the arch both lie
// within the rise, so they differ there by less than a micrometre.
constexpr double kArchLeastRise = 0.001;

// Points first .. n - 1 of an arc.
void AppendArc(Points& pts, int32_t n, double a0, double a1, double cx, double cy, double r, int32_t first) {
    platform::DoubleArray xs;
    platform::DoubleArray ys;
    MathMethods::PointOnArc(n, a0, a1, cx, cy, r, xs, ys);
    for (int32_t i = first; i <= xs.UBound(); ++i) pts.push_back({xs[i], ys[i]});
}
}  // namespace

Points EllipseDeck(double seamHalfWth, double seamHt, double top) {
    Points pts;
    const double step = kRightAngle / 20;
    for (int32_t i = 0; i <= 20; ++i) {
        const double t = step * i;
        pts.push_back({seamHalfWth * std::cos(t), seamHt + (top - seamHt) * std::sin(t)});
    }
    return pts;
}

double Arch::PeakY(double x) const { return (top - r) + MathMethods::rSide_HypoOtherSide(r, x); }
double Arch::SeamY(double x) const { return seamHt + MathMethods::rSide_HypoOtherSide(r, x - (w - r)); }
double Arch::PeakX(double y) const { return MathMethods::rSide_HypoOtherSide(r, y - (top - r)); }
double Arch::SeamX(double y) const { return (w - r) + MathMethods::rSide_HypoOtherSide(r, y - seamHt); }

namespace {
// A fairing centre's coordinate as the deck holds it.
double Centre(const Arch& d, double v) { return d.singleCentres ? static_cast<double>(static_cast<float>(v)) : v; }
}  // namespace

Arch BuildArch(double seamHalfWth, double seamHt, double top, const ArchSettings& settings) {
    Arch d;
    d.straight = settings.straight;
    d.singleCentres = settings.singleCentres;
    d.w = seamHalfWth;
    d.seamHt = seamHt;
    d.top = top;
    const double w = d.w;
    const double h = d.top - d.seamHt;
    double r = settings.fairRadius;
    if (w < 3 * r) r = w / 3;
    if ((3 * h) / 4 < r) r = (3 * h) / 4;
    d.r = r;
    if (!(h >= kArchLeastRise) || !(w > 0)) {
        d.chord = true;
        d.r = 0;
        return d;
    }
    // With h > 0 and w > 0 and 0 <= r <= min(w/3, 3h/4), dx >= 2w/3 and
    // dy >= h/4: every division below is by a positive number.
    const double dx = w - r;
    const double dy = h - r;
    const double peakCy = d.top - r;
    if (d.straight) {
        d.theta = std::atan(dy / dx);
        d.t1x = r * std::sin(d.theta);
        d.t1y = peakCy + r * std::cos(d.theta);
        d.t2x = (w - r) + r * std::cos(kRightAngle - d.theta);
        d.t2y = d.seamHt + r * std::sin(kRightAngle - d.theta);
        return d;
    }
    // Each unit of peak moves the main centre a tenth of its nominal radius away
    // from the deck; a negative value from a file would move it through the
    // fairing circles and divide by zero below.
    const double peak = settings.peak > 0 ? static_cast<double>(settings.peak) : 0.0;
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
    const double peakX = Centre(d, 0);
    const double peakY = Centre(d, peakCy);
    d.R = r + MathMethods::rDistance2Points(d.cx, d.cy, peakX, peakY);
    // With peak >= 0 the centre lies below the peak circle's centre and inboard
    // of the seam circle's: the first denominator is negative, the second
    // positive.
    d.phi1 = std::atan(d.cx / (d.cy - peakY));
    // Rounded, the angle puts the peak touch point at cx. A deck a millimetre or
    // so above the seam has a main circle of huge radius whose centre sits far
    // off the centreline at a tiny angle: there the computed angle keeps the
    // touch point on the peak circle, on the deck's side of the centreline.
    if (std::fabs(d.phi1) < kArchAngleTolerance && std::fabs(d.cx) <= kArchAngleTolerance) d.phi1 = 0;
    d.phi2 = std::atan((Centre(d, d.seamHt) - d.cy) / (Centre(d, w - r) - d.cx));
    d.tax = d.cx + d.R * std::sin(d.phi1);
    d.tay = d.cy + d.R * std::cos(d.phi1);
    d.tbx = d.cx + d.R * std::cos(d.phi2);
    d.tby = d.cy + d.R * std::sin(d.phi2);
    return d;
}

Points ArchPoints(const Arch& d) {
    Points pts;
    const int32_t last = d.straight ? 9 : 19;
    if (d.chord) {
        for (int32_t i = 0; i <= last; ++i) {
            const double f = static_cast<double>(i) / last;
            pts.push_back({d.w + f * (0 - d.w), d.seamHt + f * (d.top - d.seamHt)});
        }
        return pts;
    }
    const double seamX = Centre(d, d.w - d.r);
    const double seamY = Centre(d, d.seamHt);
    const double peakX = Centre(d, 0);
    const double peakY = Centre(d, d.top - d.r);
    if (d.straight) {
        AppendArc(pts, 5, 0, kRightAngle - d.theta, seamX, seamY, d.r, 0);
        AppendArc(pts, 5, kRightAngle - d.theta, kRightAngle, peakX, peakY, d.r, 0);
        return pts;
    }
    AppendArc(pts, 5, 0, d.phi2, seamX, seamY, d.r, 0);
    // Each later run starts where the one before ended: its first point is left out.
    AppendArc(pts, 12, d.phi2, kRightAngle - d.phi1, d.cx, d.cy, d.R, 1);
    AppendArc(pts, 5, kRightAngle - d.phi1, kRightAngle, peakX, peakY, d.r, 1);
    return pts;
}

}  // namespace SectionShapes
