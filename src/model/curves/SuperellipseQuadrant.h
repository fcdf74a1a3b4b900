#pragma once
// The two ways the lengthwise curves use a superellipse quadrant: the value at a
// station by bisecting the quadrant's angle parameter, and the area and first
// moment by equal steps of that parameter. Each curve supplies its own station
// and value functions of the angle; these templates fix the shared search and
// summation rules so every curve bisects and integrates the same way.
// Lengthwise and its Bisect find the same angle as the generic search for the
// station form all curves share, from the closed form of its inverse instead of
// a cosine and a power at every midpoint. The closed form of the value itself
// would not do: the shown displacement and every area are the sums of what the
// search finds within its tolerance, 1.3 cm³ off the exact curve's on the
// generic design.
#include <cstdint>
#include <limits>

namespace SuperellipseQuadrant {

// A hair above pi/2, as the curves have always used; the cosine primitive is
// exactly 0 from just below it, so searches that approach the extreme land on it.
constexpr double kRightAngle = 1.570796326794897;
constexpr int32_t kIntegrationSteps = 100;

// Along a bow quadrant the station rises with the angle, along a stern one it falls.
enum class End { Bow, Stern };

struct Search {
    double theta = 0.0;        // angle of the last evaluated midpoint
    int32_t midpoints = 0;     // evaluated midpoints, never above the cap
};

// Bisects [lower, kRightAngle] for the angle whose station is `target`. Stops after
// `cap` midpoints or as soon as a station lies strictly within `tolerance` of the
// target. A station that is not a number never meets the tolerance, so such a
// search simply runs to its cap.
template <class Station>
inline Search Bisect(End end, double target, double lower, int32_t cap, double tolerance, Station station) {
    double lo = lower;
    double hi = kRightAngle;
    Search s;
    if (cap < 1) cap = 1;
    for (;;) {
        s.theta = (lo + hi) / 2.0;
        const double x = station(s.theta);
        if (end == End::Bow) {
            if (target < x) hi = s.theta; else lo = s.theta;
        } else {
            if (target < x) lo = s.theta; else hi = s.theta;
        }
        ++s.midpoints;
        if (s.midpoints >= cap) break;
        if (x > target - tolerance && x < target + tolerance) break;
    }
    return s;
}

struct Integral {
    double area = 0.0;
    double moment = 0.0;  // about the bow tip, in the stations' unit
};

// Trapezoids between the 101 points theta_i = i * (pi/2 / 100). The first point
// has value 0 and adds nothing, whatever the outer end is.
template <class Station, class Value>
inline void Integrate(End end, double outerEnd, Station station, Value value, Integral& sum) {
    double xPrev = outerEnd;
    double vPrev = 0.0;
    const double step = kRightAngle / kIntegrationSteps;
    for (int32_t i = 0; i <= kIntegrationSteps; ++i) {
        const double theta = i * step;
        const double x = station(theta);
        const double v = value(theta);
        const double strip = (end == End::Bow ? (x - xPrev) : (xPrev - x)) * (v + vPrev) / 2.0;
        sum.area += strip;
        sum.moment += (x + xPrev) / 2.0 * strip;
        xPrev = x;
        vPrev = v;
    }
}

// The station along a quadrant as every curve forms it: the maximum at `max`,
// the outer end `length` away towards the bow or the stern, the lengthwise
// exponent in hundredths; station(θ) = max ∓ length · rCosRadianExp(θ, exponent).
struct Lengthwise {
    End end = End::Bow;
    double max = 0.0;
    double length = 0.0;
    int32_t exponent = 100;

    double Station(double theta) const;
    // The angle at which the station passes `x`: beyond it the station lies on the
    // maximum's side of `x`, before it on the outer end's. Infinite for an `x`
    // beyond the maximum (every station lies on the outer end's side), 0 for one
    // at or beyond the outer end; not a number where the closed form gives no
    // answer (no length, an exponent not above 0, `x` on the maximum itself).
    double AngleOf(double x) const;
};

// The band angles of one quadrant's searches for stations in increasing order:
// where one station's band ends exactly where the next one's begins (a whole
// station step of twice the tolerance), that angle is worked out once. Keep one
// per quadrant.
class BandAngles {
public:
    double Of(const Lengthwise& q, double x) {
        if (x != x_) {
            x_ = x;
            angle_ = q.AngleOf(x);
        }
        return angle_;
    }

private:
    double x_ = std::numeric_limits<double>::quiet_NaN();  // never equal: nothing held yet
    double angle_ = 0.0;
};

// The same midpoints, the same stop and so the same angle as Bisect with
// q.Station: the side of each midpoint is read from the two angles at which the
// station enters and leaves the tolerance band. A midpoint within a rounding
// error of either angle, and any search the closed form cannot serve, takes the
// station itself.
Search Bisect(const Lengthwise& q, double target, double lower, int32_t cap, double tolerance);
Search Bisect(const Lengthwise& q, double target, double lower, int32_t cap, double tolerance, BandAngles& band);

}  // namespace SuperellipseQuadrant
