#pragma once
// The two ways the lengthwise curves use a superellipse quadrant: the value at a
// station by bisecting the quadrant's angle parameter, and the area and first
// moment by equal steps of that parameter. Each curve supplies its own station
// and value functions of the angle; these templates fix the shared search and
// summation rules so every curve bisects and integrates the same way.
#include <cstdint>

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

}  // namespace SuperellipseQuadrant
