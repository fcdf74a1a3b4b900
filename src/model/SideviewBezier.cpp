/*
 * Finds the height of a cubic Bezier curve at a given x by first solving for the curve parameter
 * t. Once the arguments pass the checks, x and y become separate polynomials in t; bisection on
 * the x polynomial finds t, and the y polynomial turns it into the answer. The search relies on x
 * running one way from E1 to E2.
 */
#include "model/SideviewBezier.h"

#include <cmath>

#include "platform/MessageBatch.h"

namespace SideviewBezier {
namespace {

struct Cubic {
    double a, b, c, d;
    // The control-point form expanded into powers of t: at(0) gives d = e1, and at(1) gives a + b
    // + c + d, which cancels to e2.
    Cubic(double e1, double e2, double c1, double c2)
        : a(e2 - e1 - 3.0 * c2 + 3.0 * c1), b(3.0 * e1 - 6.0 * c1 + 3.0 * c2), c(3.0 * c1 - 3.0 * e1), d(e1) {}
    double at(double t) const { return ((a * t) * t) * t + (b * t) * t + c * t + d; }
};

double refuse(const char* text) {
    platform::ShowMessage(text);
    return 0.0;
}

}  // namespace

double rBezierY_FromKnownX(double e1x, double e1y, double e2x, double e2y, double c1x, double c1y, double c2x,
                           double c2y, double x) {
    // Without this a NaN passes every range check below and the search never ends.
    for (double v : {e1x, e1y, e2x, e2y, c1x, c1y, c2x, c2y, x})
        if (!std::isfinite(v)) return refuse("rBezierY_FromKnownX  -- every argument has to be a finite number");
    if (e1x == e2x) return refuse("rBezierY_FromKnownX  -- E1x cannot equal E2x");
    const bool increasing = e1x < e2x;
    if (increasing) {
        if (x < e1x || x > e2x)
            return refuse("rBezierY_FromKnownX  -- passed an invalid X parameter. Has to be between E1x and E2x");
        if (c1x < e1x)
            return refuse(
                "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be greater than E1x if E2x is.");
        if (c2x > e2x)
            return refuse(
                "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be less than E2x if E1x is.");
    } else {
        if (x > e1x || x < e2x)
            return refuse("rBezierY_FromKnownX  -- passed an invalid X parameter.  Has to be between E1x and E2x");
        if (c1x > e1x)
            return refuse(
                "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be less than E1x if E2x is.");
        if (c2x < e2x)
            return refuse(
                "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be greater than E2x if E1x is.");
    }
    const double tolerance = std::abs(e2x - e1x) / 10000.0;
    // The ends are answered exactly; the search would stop at a t merely near 0 or 1.
    if (x == e1x) return e1y;
    if (x == e2x) return e2y;
    const Cubic cx(e1x, e2x, c1x, c2x);
    const Cubic cy(e1y, e2y, c1y, c2y);
    double low = 0.0;
    double high = 1.0;
    double t = 0.5;
    for (int32_t i = 0; i < kMaxHalvings; ++i) {
        t = (low + high) / 2.0;
        const double xt = cx.at(t);
        // Keeps the half that holds x whichever way the curve runs. Falling from 100 to 0 with 25
        // wanted, a midpoint at 50 is not below 25, so both sides are false and low moves up to t.
        if (increasing == (xt < x)) low = t; else high = t;
        if (std::abs(xt - x) < tolerance) break;
    }
    return cy.at(t);
}

}  // namespace SideviewBezier
