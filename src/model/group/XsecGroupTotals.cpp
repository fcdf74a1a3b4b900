// Wetted-surface totals over the stations and the names of the shapes.
#include "model/curves/MathMethods.h"
#include "model/group/XsecGroup.h"

namespace {
// The radius in cm of the half circle that holds the section's underwater area.
double rHalfCircleRadiusCM(const CrossSection& xs) { return MathMethods::rHemisphereRadius(xs.rArea) * 0.1; }
}  // namespace

double XsecGroup::rTotalWettedSurface() const {
    // Strips 1 cm long, each measured along the change of the half-circle radius
    // so that a fast-growing section counts its slant; station 0's radius is 0.
    double total = 0.0;
    double previousRadius = 0.0;
    const int32_t last = iLastStation();
    for (int32_t i = 1; i <= last; ++i) {
        const CrossSection& here = axXS[static_cast<size_t>(i)];
        const double r = rHalfCircleRadiusCM(here);
        const double slant = MathMethods::rHypo(1.0, r - previousRadius);
        total += slant * (axXS[static_cast<size_t>(i - 1)].rWetSurOneSec + here.rWetSurOneSec) / 20.0;
        previousRadius = r;
    }
    return total;
}

double XsecGroup::rTotalWettedHemicircle() const {
    double total = 0.0;
    double previousRadius = 0.0;
    double previousGirth = 0.0;
    const int32_t last = iLastStation();
    for (int32_t i = 1; i <= last; ++i) {
        const double r = rHalfCircleRadiusCM(axXS[static_cast<size_t>(i)]);
        const double slant = MathMethods::rHypo(1.0, r - previousRadius);
        const double girth = MathMethods::rHemicircleCircumference_Radius(r);
        total += slant * (previousGirth + girth) / 2.0;
        previousRadius = r;
        previousGirth = girth;
    }
    return total;
}

std::string XsecGroup::rsSideType() const {
    switch (iSideType) {
        case 0: return "Hollow";
        case 1: return "Straight";
        case 2: return "Bezier";
        case 3: return "Sponson";
        default: return "Unspecified";  // 4 too, although it draws as Bezier
    }
}

std::string XsecGroup::rsDeckType() const {
    switch (iDeckType) {
        case 0: return "SemiEllipse";
        case 1: return "Arch";
        case 2: return "Bezier";
        default: return "Unspecified";
    }
}
