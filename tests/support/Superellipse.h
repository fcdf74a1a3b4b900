#pragma once
// Closed forms of a superellipse quadrant (|x - M| / L)^(eL/50) + (v / A)^(eV/50) = 1,
// through the Gamma function, as an independent check of the curve integrations.
#include <cmath>

namespace Superellipse {

// Area of the quadrant as a fraction of L * A.
inline double AreaFraction(double eL, double eV) {
    const double p = 50.0 / eL, q = 50.0 / eV;
    return std::tgamma(1.0 + p) * std::tgamma(1.0 + q) / std::tgamma(1.0 + p + q);
}

// First moment about M of the quadrant, as a fraction of L^2 * A:
// the integral of u * (1 - u^(eL/50))^(50/eV) over 0 .. 1, a Beta function.
inline double MomentFraction(double eL, double eV) {
    const double p = eL / 50.0, q = eV / 50.0;
    const double a = 2.0 / p, b = 1.0 + 1.0 / q;
    return std::tgamma(a) * std::tgamma(b) / std::tgamma(a + b) / p;
}

struct Curve {
    double area;    // both quadrants
    double centre;  // station of the centroid
};

// Two quadrants of peak value `peak` meeting at M, the bow one from S, the stern one to E.
inline Curve TwoQuadrants(double s, double m, double e, double peak, double bowL, double bowV, double sternL,
                          double sternV) {
    const double lb = m - s, ls = e - m;
    const double ab = peak * lb * AreaFraction(bowL, bowV);
    const double as = peak * ls * AreaFraction(sternL, sternV);
    const double moment =
        m * ab - peak * lb * lb * MomentFraction(bowL, bowV) + m * as + peak * ls * ls * MomentFraction(sternL, sternV);
    return {ab + as, moment / (ab + as)};
}

}  // namespace Superellipse
