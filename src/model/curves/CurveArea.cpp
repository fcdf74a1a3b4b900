#include "model/curves/CurveArea.h"

#include <algorithm>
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

// The search angle at a station strictly inside the waterline other than the
// maximum's, its search sharing band angles with the quadrant's previous one.
double angleAt(const CurveArea& ca, int32_t station, SQ::BandAngles& bowBand, SQ::BandAngles& sternBand) {
    // The tolerance has always been a single-precision value: 0.5 mm for 5 m.
    const double tolerance = static_cast<float>(ca.iLen * 0.0001);
    const double t = station;
    const double m = ca.iLocMaxArea;
    if (station < ca.iLocMaxArea) {
        const SQ::Lengthwise bow{SQ::End::Bow, m, m - ca.iEnter, ca.iAmb};
        return SQ::Bisect(bow, t, 0.0, kAreaSearchCap, tolerance, bowBand).theta;
    }
    const SQ::Lengthwise stern{SQ::End::Stern, m, ca.iLeave - m, ca.iAms};
    return SQ::Bisect(stern, t, 0.0, kAreaSearchCap, tolerance, sternBand).theta;
}

double areaOf(const CurveArea& ca, int32_t maxArea, int32_t station, double theta) {
    return maxArea * rSinRadianExp(theta, station < ca.iLocMaxArea ? ca.iAb : ca.iAs);
}

// Beyond this many millimetres of a quadrant (100 m) the angles are not kept: a
// damaged length must not ask for gigabytes.
constexpr int64_t kMostKeptAngles = 100000;

}  // namespace

int64_t CurveArea::bowCount() const {
    return std::max<int64_t>(0, static_cast<int64_t>(std::min(iLocMaxArea, iLeave)) - iEnter - 1);
}

int64_t CurveArea::sternCount() const {
    return std::max<int64_t>(0, static_cast<int64_t>(iLeave) - 1 - std::max(iLocMaxArea, iEnter));
}

void CurveArea::QuadrantAngles::KeepShares(int32_t exponent) {
    if (SharesFor(exponent)) return;
    share.resize(theta.size());
    for (size_t k = 0; k < theta.size(); ++k) share[k] = rSinRadianExp(theta[k], exponent);
    shareExponent = exponent;
}

void CurveArea::keepQuadrant(QuadrantAngles& q, const std::array<int32_t, 4>& inputs, int64_t count, bool bow) {
    if (count > 0 && count <= kMostKeptAngles && !q.Fit(inputs, count)) {
        q.inputs = inputs;
        q.theta.resize(static_cast<size_t>(count));
        q.share.clear();
        // The stations in increasing order, as the integration meets them, so
        // that the quadrant's band angles carry over from one to the next.
        SQ::BandAngles band, none;
        for (int64_t i = 0; i < count; ++i) {
            const int64_t k = bow ? i : count - 1 - i;
            const int32_t station = static_cast<int32_t>(bow ? iEnter + 1 + k : iLeave - 1 - k);
            q.theta[static_cast<size_t>(k)] =
                bow ? angleAt(*this, station, band, none) : angleAt(*this, station, none, band);
        }
    }
    if (q.Fit(inputs, count)) q.KeepShares(bow ? iAb : iAs);
}

void CurveArea::keepAngles() {
    keepQuadrant(bowAngles_, bowInputs(), bowCount(), true);
    keepQuadrant(sternAngles_, sternInputs(), sternCount(), false);
}

double CurveArea::rAreaAtPoint(int32_t station) const {
    if (station <= iEnter || station >= iLeave) return 0.0;
    if (station == iLocMaxArea) return iMaxArea;
    if (station < iLocMaxArea) {
        const size_t k = static_cast<size_t>(station - iEnter - 1);
        if (bowAngles_.Fit(bowInputs(), bowCount()))
            return bowAngles_.SharesFor(iAb) ? iMaxArea * bowAngles_.share[k]
                                             : areaOf(*this, iMaxArea, station, bowAngles_.theta[k]);
    } else {
        const size_t k = static_cast<size_t>(iLeave - 1 - station);
        if (sternAngles_.Fit(sternInputs(), sternCount()))
            return sternAngles_.SharesFor(iAs) ? iMaxArea * sternAngles_.share[k]
                                               : areaOf(*this, iMaxArea, station, sternAngles_.theta[k]);
    }
    SQ::BandAngles bow, stern;
    return areaOf(*this, iMaxArea, station, angleAt(*this, station, bow, stern));
}

// The displacement in cm³ by 1 mm trapezoids, in single-precision steps as it
// has always been summed, so the shown value stays the same to the last digit.
double CurveArea::displacementFor(int32_t maxArea) {
    keepAngles();
    const bool bowKept = bowAngles_.Fit(bowInputs(), bowCount()) && bowAngles_.SharesFor(iAb);
    const bool sternKept = sternAngles_.Fit(sternInputs(), sternCount()) && sternAngles_.SharesFor(iAs);
    SQ::BandAngles bow, stern;
    double sum = 0.0;
    float previous = 0.0f;
    for (int32_t i = iEnter + 1; i <= iLeave; ++i) {
        double a = 0.0;  // the exit station has no area, even if it is the maximum's
        if (i < iLeave && i == iLocMaxArea)
            a = maxArea;
        else if (i < iLocMaxArea && i < iLeave && bowKept)
            a = maxArea * bowAngles_.share[static_cast<size_t>(i - iEnter - 1)];
        else if (i > iLocMaxArea && i < iLeave && sternKept)
            a = maxArea * sternAngles_.share[static_cast<size_t>(iLeave - 1 - i)];
        else if (i < iLeave)
            a = areaOf(*this, maxArea, i, angleAt(*this, i, bow, stern));
        const float area = static_cast<float>(a * 0.01);
        const float pair = previous + area;
        const float strip = static_cast<float>(pair * 0.05);
        sum += strip;
        previous = area;
    }
    return sum;
}

void CurveArea::DisplacementFromMaxArea() { rDisplacement = displacementFor(iMaxArea); }

void CurveArea::MaxAreaFromDisplacement() {
    // The inverse of DisplacementFromMaxArea, not of another integration: opening a
    // design computes its displacement that way, and deriving the area back by a
    // different one moved the stored area by a few mm² at every open and save.
    if (!std::isfinite(rDisplacement)) return;
    const int32_t probeArea = iMaxArea > 0 ? iMaxArea : kProbeArea;
    const double reference = displacementFor(probeArea);
    if (!(reference > 0.0)) return;  // no waterline, no area that could give it
    // The window keeps the displacement in whole cm³: an area that already gives
    // that whole number is the area, and stays.
    if (iMaxArea > 0 && std::floor(reference) == std::floor(rDisplacement)) return;
    // The area is proportional to the displacement: the stations do not depend on it.
    const double area = probeArea * (rDisplacement / reference);
    iMaxArea = area > 0.0 ? platform::RoundToInt32(area) : 0;
}

void CurveArea::DeriveByMode() {
    if (iDispOrMaxArea != 0) {
        DisplacementFromMaxArea();
        return;
    }
    const int32_t before = iMaxArea;
    MaxAreaFromDisplacement();
    if (iMaxArea != before && owner_) owner_->UM->ItemChanged(DesignItem::iMaxArea);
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
