#include "model/curves/SuperellipseQuadrant.h"

#include <cmath>
#include <limits>

#include "model/curves/GeneralMethods.h"

namespace SuperellipseQuadrant {
namespace {

// rCosRadianExp answers 0 above this angle: the station sits on the maximum there.
constexpr double kFlatFrom = kRightAngle - 0.00001;
// The two band angles carry a few ulps of error, far less steep near 0 than
// this; a midpoint closer to one than this is judged by its station.
constexpr double kNearAngle = 1e-9;

}  // namespace

double Lengthwise::Station(double theta) const {
    const double c = GeneralMethods::rCosRadianExp(theta, exponent);
    return end == End::Bow ? max - length * c : max + length * c;
}

double Lengthwise::AngleOf(double x) const {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    if (!(length > 0.0) || exponent <= 0) return kNone;
    // The cosine primitive, cos(θ)^(100 / exponent), that puts the station at x.
    const double c = (end == End::Bow ? max - x : x - max) / length;
    if (!(c > 0.0)) return c < 0.0 ? std::numeric_limits<double>::infinity() : kNone;
    if (c >= 1.0) return 0.0;
    const double angle = std::acos(std::pow(c, exponent / 100.0));
    return angle < kFlatFrom ? angle : kFlatFrom;
}

namespace {

// The station rises with the angle along a bow quadrant, so the tolerance band
// runs from the angle `enter` (target - tolerance) up to `leave`; along a stern
// quadrant it runs from `leave` up to `enter`. Outside the band, clear of its
// edges, the side of a midpoint is known without its station.
template <bool Rising>
Search Replay(const Lengthwise& q, double target, double lower, int32_t cap, double tolerance, double enter,
              double leave) {
    const double bandLow = Rising ? enter : leave;
    const double bandHigh = Rising ? leave : enter;
    const double belowBand = bandLow - kNearAngle, intoBand = bandLow + kNearAngle;
    const double outOfBand = bandHigh - kNearAngle, aboveBand = bandHigh + kNearAngle;
    double lo = lower;
    double hi = kRightAngle;
    Search s;
    for (;;) {
        const double th = (lo + hi) / 2.0;
        s.theta = th;
        ++s.midpoints;
        // Whether the station lies above the target; a midpoint within the band stops.
        bool over;
        if (th < belowBand) {
            over = !Rising;
        } else if (th > aboveBand) {
            over = Rising;
        } else if (th > intoBand && th < outOfBand) {
            break;
        } else {
            const double x = q.Station(th);
            if (x > target - tolerance && x < target + tolerance) break;
            over = target < x;
        }
        if (over == Rising) hi = th; else lo = th;
        if (s.midpoints >= cap) break;
    }
    return s;
}

}  // namespace

Search Bisect(const Lengthwise& q, double target, double lower, int32_t cap, double tolerance) {
    BandAngles band;
    return Bisect(q, target, lower, cap, tolerance, band);
}

Search Bisect(const Lengthwise& q, double target, double lower, int32_t cap, double tolerance, BandAngles& band) {
    if (!(tolerance > 0.0) || !std::isfinite(target) || !std::isfinite(tolerance))
        return Bisect(q.end, target, lower, cap, tolerance, [&q](double theta) { return q.Station(theta); });
    const double enter = band.Of(q, target - tolerance);
    const double leave = band.Of(q, target + tolerance);
    if (cap < 1) cap = 1;
    return q.end == End::Bow ? Replay<true>(q, target, lower, cap, tolerance, enter, leave)
                             : Replay<false>(q, target, lower, cap, tolerance, enter, leave);
}

}  // namespace SuperellipseQuadrant
