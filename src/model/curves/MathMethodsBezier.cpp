/*
 * Evaluates cubic Bezier curves one coordinate at a time and finds a curve's height at a known x.
 * Ends and controls are turned into power-form coefficients, which are then evaluated at t. The
 * search by x builds coefficients for both coordinates, bisects t on the x polynomial and puts the
 * t it finds into the y polynomial. Refused input shows a message and yields 0, so only the
 * message tells a refusal from a true result of 0.
 */
#include <cmath>
#include <initializer_list>
#include <string>

#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

namespace MathMethods {
namespace {

// Halving [0, 1] 60 times resolves t below double precision near 1, far beyond
// the width / 10000 tolerance even for steep controls; the cap only ends
// searches that rounding keeps just outside the tolerance.
constexpr int kMaxHalvings = 60;

double fromT(const char* routine, double e1, double e2, double c1, double c2, double t) {
    if (t < 0) {
        platform::ShowMessage(std::string(routine) + "  -- t has to be >= 0");
        return 0;
    }
    if (t > 1) {
        platform::ShowMessage(std::string(routine) + "  -- t has to be <= 1");
        return 0;
    }
    // NaN compares false with both limits above, so it needs its own test.
    if (std::isnan(t)) {
        platform::ShowMessage(std::string(routine) + "  -- t has to be between 0 and 1");
        return 0;
    }
    const double A = e2 - e1 - 3 * c2 + 3 * c1;
    const double B = 3 * e1 - 6 * c1 + 3 * c2;
    const double C = 3 * c1 - 3 * e1;
    return t * (t * (t * A)) + t * (t * B) + t * C + e1;
}

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// D is e1, so t = 0 gives end 1, and A + B + C + D reduces to e2, so t = 1 gives end 2.
void Bezier(double& A, double& B, double& C, double& D, double e1, double e2, double c1, double c2) {
    A = e2 - e1 - 3 * c2 + 3 * c1;
    B = 3 * e1 - 6 * c1 + 3 * c2;
    C = 3 * c1 - 3 * e1;
    D = e1;
}

double rBezierY_1Ay2By3Cy4Dy5t(double A, double B, double C, double D, double t) {
    return ((A * t) * t) * t + (B * t) * t + C * t + D;
}

double rBezierY_From_t(double e1, double e2, double c1, double c2, double t) {
    return fromT("rBezierY_From_t", e1, e2, c1, c2, t);
}

double rBezierX_From_t(double e1, double e2, double c1, double c2, double t) {
    return fromT("rBezierX_From_t", e1, e2, c1, c2, t);
}

double rBezierY_FromKnownX(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                           double C2y, double x) {
    const std::string who = "rBezierY_FromKnownX  -- ";
    // A NaN would pass every range check below and stall the bisection.
    if (!allFinite({E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y, x})) {
        platform::ShowMessage(who + "the coordinates have to be finite numbers");
        return 0;
    }
    // Equal end x values leave no direction to search in and would make the tolerance 0.
    if (E1x == E2x) {
        platform::ShowMessage(who + "E1x cannot equal E2x");
        return 0;
    }
    const bool increasing = E1x < E2x;
    if (increasing) {
        if (x < E1x || x > E2x) {
            platform::ShowMessage(who + "passed an invalid X parameter. Has to be between E1x and E2x");
            return 0;
        }
        // Each control is tested only against its own end. With ends at 0 and 100, C1x = -5 is
        // refused but C1x = 120 passes, so x(t) may still double back.
        if (C1x < E1x) {
            platform::ShowMessage(who + "you cannot pass a loop function. C1x should be greater than E1x if E2x is.");
            return 0;
        }
        if (C2x > E2x) {
            platform::ShowMessage(who + "you cannot pass a loop function. C2x should be less than E2x if E1x is.");
            return 0;
        }
    } else {
        if (x > E1x || x < E2x) {
            platform::ShowMessage(who + "passed an invalid X parameter.  Has to be between E1x and E2x");
            return 0;
        }
        if (C1x > E1x) {
            platform::ShowMessage(who + "you cannot pass a loop function. C1x should be less than E1x if E2x is.");
            return 0;
        }
        if (C2x < E2x) {
            platform::ShowMessage(who + "you cannot pass a loop function. C2x should be greater than E2x if E1x is.");
            return 0;
        }
    }
    // The tolerance is on x, not on the height: a segment 300 wide is searched to within 0.03.
    const double tol = std::fabs(E2x - E1x) / 10000;
    // The search only tries midpoints and never t = 0 or 1, so the ends are answered exactly here.
    if (x == E1x) return E1y;
    if (x == E2x) return E2y;

    double Ax, Bx, Cx, Dx, Ay, By, Cy, Dy;
    Bezier(Ax, Bx, Cx, Dx, E1x, E2x, C1x, C2x);
    // Dx and Dy merely repeat E1x and E1y, already known to be finite; the evaluations below pass
    // the ends directly.
    Bezier(Ay, By, Cy, Dy, E1y, E2y, C1y, C2y);
    // Finite but huge coordinates can overflow the coefficients.
    if (!allFinite({Ax, Bx, Cx, Ay, By, Cy})) {
        platform::ShowMessage(who + "the coordinates have to be finite numbers");
        return 0;
    }

    // x(low) and x(high) stay on either side of x, so the search closes on a
    // crossing even when the controls make x(t) non-monotonic.
    double low = 0, high = 1, t = 0.5;
    for (int i = 0; i < kMaxHalvings; ++i) {
        t = (low + high) / 2;
        const double xt = rBezierX_1Ax2Bx3Cx4Dx5t(Ax, Bx, Cx, E1x, t);
        // True when the midpoint still lies on end 1's side of x. On a segment falling from 100 to
        // 0 with x = 30, a midpoint at 50 is not below x and increasing is false, so low moves up
        // towards end 2.
        if ((xt < x) == increasing)
            low = t;
        else
            high = t;
        if (std::fabs(xt - x) < tol) break;
    }
    // Here t is the last midpoint tried, the one whose x was compared, not a bound moved
    // afterwards.
    return rBezierY_1Ay2By3Cy4Dy5t(Ay, By, Cy, E1y, t);
}

}  // namespace MathMethods
