#include "model/curves/CurveArea.h"

#include <cmath>

#include "model/design/UpToDateManager.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/curves/SuperellipseQuadrant.h"
#include "platform/NumberText.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

constexpr int32_t kAreaSearchCap = 20;
// mm²: the height a curve without one is scaled from when its area is derived.
constexpr int32_t kProbeArea = 100000;
}  // namespace

CurveArea::CurveArea() : CurveArea(0) {}

CurveArea::CurveArea(int32_t dispOrMaxArea) : iDispOrMaxArea(dispOrMaxArea) { DisplacementFromMaxArea(); }

namespace {

// The area at a station, its search sharing band angles with the searches of
// the quadrant's previous station.
double areaAt(const CurveArea& ca, int32_t station, SQ::BandAngles& bowBand, SQ::BandAngles& sternBand) {
    if (station <= ca.iEnter || station >= ca.iLeave) return 0.0;
    if (station == ca.iLocMaxArea) return ca.iMaxArea;
    // The tolerance has always been a single-precision value: 0.5 mm for 5 m.
    const double tolerance = static_cast<float>(ca.iLen * 0.0001);
    const double t = station;
    const double m = ca.iLocMaxArea;
    if (station < ca.iLocMaxArea) {
        const SQ::Lengthwise bow{SQ::End::Bow, m, m - ca.iEnter, ca.iAmb};
        return ca.iMaxArea * rSinRadianExp(SQ::Bisect(bow, t, 0.0, kAreaSearchCap, tolerance, bowBand).theta, ca.iAb);
    }
    const SQ::Lengthwise stern{SQ::End::Stern, m, ca.iLeave - m, ca.iAms};
    return ca.iMaxArea *
           rSinRadianExp(SQ::Bisect(stern, t, 0.0, kAreaSearchCap, tolerance, sternBand).theta, ca.iAs);
}

}  // namespace

double CurveArea::rAreaAtPoint(int32_t station) const {
    SQ::BandAngles bow, stern;
    return areaAt(*this, station, bow, stern);
}

namespace {

// The displacement of the curve in cm³ by 1 mm trapezoids, in single-precision
// steps as it has always been summed, so the shown value stays the same to the
// last digit.
double displacementOf(const CurveArea& ca) {
    double sum = 0.0;
    float previous = 0.0f;
    SQ::BandAngles bow, stern;
    for (int32_t i = ca.iEnter + 1; i <= ca.iLeave; ++i) {
        const float area = static_cast<float>(areaAt(ca, i, bow, stern) * 0.01);
        const float pair = previous + area;
        const float strip = static_cast<float>(pair * 0.05);
        sum += strip;
        previous = area;
    }
    return sum;
}

}  // namespace

void CurveArea::DisplacementFromMaxArea() { rDisplacement = displacementOf(*this); }

void CurveArea::MaxAreaFromDisplacement() {
    // The inverse of DisplacementFromMaxArea, not of another integration: opening a
    // design computes its displacement that way, and deriving the area back by a
    // different one moved the stored area by a few mm² at every open and save.
    if (!std::isfinite(rDisplacement)) return;
    CurveArea probe = *this;
    if (probe.iMaxArea <= 0) probe.iMaxArea = kProbeArea;
    const double reference = displacementOf(probe);
    if (!(reference > 0.0)) return;  // no waterline, no area that could give it
    // The window keeps the displacement in whole cm³: an area that already gives
    // that whole number is the area, and stays.
    if (iMaxArea > 0 && std::floor(reference) == std::floor(rDisplacement)) return;
    // The area is proportional to the displacement: the stations do not depend on it.
    const double area = probe.iMaxArea * (rDisplacement / reference);
    iMaxArea = area > 0.0 ? platform::RoundToInt32(area) : 0;
}

double CurveArea::rPrismaticCoefficient() const {
    // The divisor in 64 bits: area times waterline length passes 2^31 for big hulls.
    const double divisor = static_cast<double>(static_cast<int64_t>(iMaxArea) * (static_cast<int64_t>(iLeave) - iEnter));
    if (divisor == 0.0) return 0.0;
    return rDisplacement * 1000.0 / divisor;
}

void CurveArea::CalcDispPrisCOB() {
    const int32_t m = platform::ToInt32(iLocMaxArea * 0.1);
    const double g = iEnter * 0.1;
    const int32_t h = platform::ToInt32(m - g);
    SQ::Integral bow;
    SQ::Integrate(
        SQ::End::Bow, g, [&](double th) { return g + (h - h * rCosRadianExp(th, iAmb)); },
        [&](double th) { return rSinRadianExp(th, iAb); }, bow);

    const double e = iLeave * 0.1;
    const int32_t k = platform::ToInt32(e - m);
    SQ::Integral stern;
    stern.moment = bow.moment;  // one running moment over both quadrants
    SQ::Integrate(
        SQ::End::Stern, e, [&](double th) { return m + k * rCosRadianExp(th, iAms); },
        [&](double th) { return rSinRadianExp(th, iAs); }, stern);
    const double bowArea = bow.area;
    const double sternArea = stern.area;
    const double moment = stern.moment;

    const double total = bowArea + sternArea;
    const double centre = total != 0.0 ? moment / total * 10.0 : (iEnter + iLeave) / 2.0;
    iCenterBuoy = std::isfinite(centre) ? platform::RoundToInt32(centre) : (iEnter + iLeave) / 2;

    if (owner_) owner_->UM->CB_Up2D = true;

    rBowPrismatic = (m - g) != 0.0 ? static_cast<float>(bowArea / (m - g)) : 0.0f;
    rSternPrismatic = (e - m) != 0.0 ? static_cast<float>(sternArea / (e - m)) : 0.0f;
}
