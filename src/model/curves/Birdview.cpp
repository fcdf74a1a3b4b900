/*
 * Computes the outline of a hull seen from above: half widths of the seam and the waterline at a
 * station, the waterplane's area and centre, and the entry and exit angles. Each outline is a bow
 * curve and a stern curve meeting at the widest station; a search turns the station into an angle,
 * and a sine term turns that angle into a width. Width queries go through stores that are handed
 * the dimensions in use. The angle calculation builds on the waterline widths, and results reach
 * the owner's up-to-date flags if there is an owner.
 */
#include "model/curves/Birdview.h"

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

constexpr int32_t kWidthSearchCap = 21;
constexpr double kWidthTolerance = 0.01;  // mm
constexpr double kDegreesPerRadian = 57.29577951;
}  // namespace

double Birdview::rSeamWidthHalfAtPoint(int32_t station) const {
    // The list names the dimensions seamWidthHalf reads. At sees nothing else of them, so a
    // dimension newly used there must be added here too.
    return seamHalves_.At({iLen, iMinSeamHalf, iMaxSeamWth, iLocMaxSeamWth, iPb, iPmb, iPms, iPs}, station,
                          [&] { return seamWidthHalf(station); });
}

double Birdview::rWatWthHalfAtPoint(int32_t station) const {
    // Same rule as for the seam: these are the nine dimensions watWthHalf depends on.
    return waterHalves_.At({iEnter, iLeave, iMinKeelHalf, iMaxWL_Wth, iLocMaxWL_Wth, iWb, iWmb, iWms, iWs}, station,
                           [&] { return watWthHalf(station); });
}

double Birdview::seamWidthHalf(int32_t station) const {
    if (station == 0 || station == iLen) return iMinSeamHalf;
    // The curve adds to the minimum, so the amplitude is what remains up to half the maximum. With
    // a maximum of 600 and a minimum half of 10 it is 290: a sine term of 0.5 gives 155, and 1
    // gives 300.
    const double amplitude = iMaxSeamWth / 2.0 - iMinSeamHalf;
    const double m = iLocMaxSeamWth;
    const double t = station;
    if (station < iLocMaxSeamWth) {
        const SQ::Lengthwise bow{SQ::End::Bow, m, m, iPmb};
        return amplitude * rSinRadianExp(SQ::Bisect(bow, t, 0.0, kWidthSearchCap, kWidthTolerance).theta, iPb) +
               iMinSeamHalf;
    }
    if (station == iLocMaxSeamWth) return iMaxSeamWth / 2.0;
    const SQ::Lengthwise stern{SQ::End::Stern, m, static_cast<double>(iLen) - m, iPms};
    return amplitude * rSinRadianExp(SQ::Bisect(stern, t, 0.0, kWidthSearchCap, kWidthTolerance).theta, iPs) +
           iMinSeamHalf;
}

double Birdview::watWthHalf(int32_t station) const {
    // Outside the waterline there is no width at all, while the two end stations have the minimum.
    // With iEnter at 200, station 199 answers 0 and station 200 answers iMinKeelHalf.
    if (station < iEnter || station > iLeave) return 0.0;
    if (station == iEnter || station == iLeave) return iMinKeelHalf;
    const double amplitude = iMaxWL_Wth / 2.0 - iMinKeelHalf;
    const double m = iLocMaxWL_Wth;
    const double t = station;
    if (station < iLocMaxWL_Wth) {
        const SQ::Lengthwise bow{SQ::End::Bow, m, m - iEnter, iWmb};
        return amplitude * rSinRadianExp(SQ::Bisect(bow, t, 0.0, kWidthSearchCap, kWidthTolerance).theta, iWb) +
               iMinKeelHalf;
    }
    if (station == iLocMaxWL_Wth) return iMaxWL_Wth / 2.0;
    const SQ::Lengthwise stern{SQ::End::Stern, m, static_cast<double>(iLeave) - m, iWms};
    return amplitude * rSinRadianExp(SQ::Bisect(stern, t, 0.0, kWidthSearchCap, kWidthTolerance).theta, iWs) +
           iMinKeelHalf;
}

void Birdview::CalcWaterplane() {
    const double m = iLocMaxWL_Wth;
    const double width = iMaxWL_Wth;
    // Both Integrate calls add to this one sum, so area and moment cover bow and stern together.
    // The width passed in is the full one, not the half.
    SQ::Integral sum;
    SQ::Integrate(
        SQ::End::Bow, iEnter, [&](double th) { return iEnter + (m - iEnter) * (1.0 - rCosRadianExp(th, iWmb)); },
        [&](double th) { return rSinRadianExp(th, iWb) * width; }, sum);
    SQ::Integrate(
        SQ::End::Stern, iLeave, [&](double th) { return m + (iLeave - m) * rCosRadianExp(th, iWms); },
        [&](double th) { return rSinRadianExp(th, iWs) * width; }, sum);
    // An area of 0 would make the division meaningless, so the midpoint between entry and exit
    // stands in.
    const double centre = sum.area != 0.0 ? sum.moment / sum.area : (iEnter + iLeave) / 2.0;
    // Keeps an infinite or NaN centre away from the integer conversion.
    iLongCenterFloat = std::isfinite(centre) ? platform::RoundToInt32(centre) : (iEnter + iLeave) / 2;
    if (owner_) owner_->UM->CF_Up2D = true;
    rWaterPlaneArea = sum.area;
}

double Birdview::rHalfAngleDegrees(double width, int32_t distance) {
    // A distance of 0 has no slope; answer the limit instead of arctan(x / 0).
    if (distance == 0) return width > 0.0 ? 90.0 : (width < 0.0 ? -90.0 : 0.0);
    // A rise of 100 over a distance of 1000 gives arctan(0.1), about 5.7 degrees.
    return std::atan(width / distance) * kDegreesPerRadian;
}

void Birdview::HalfAngleAutoCalc() {
    // When this is off, the two distances keep their present values and the angles below are
    // worked out from those.
    if (fAutoBowSternAngle) {
        // Steepest mean slope of the waterline on a grid of whole hundreds of mm.
        // 64-bit grid stations so that a far maximum cannot overflow the step.
        const int64_t q = (iLocMaxWL_Wth / 100) * 100;
        const int64_t start = (iEnter / 100) * 100;
        double best = 0.0;
        int64_t distance = 0;
        for (int64_t p = start; p < q;) {
            p += 100;
            // Skips a run too short for a useful slope: with iEnter at 295 the first grid station,
            // 300, is just 5 away.
            if (p - iEnter > 10) {
                const double slope = (rWatWthHalfAtPoint(static_cast<int32_t>(p)) - iMinKeelHalf) / (p - iEnter);
                if (slope > best) {
                    best = slope;
                    // Counted from the grid start, not from iEnter. With iEnter at 230 the first
                    // station is 300, so the slope uses a run of 70 while the distance stored is
                    // 100.
                    distance = p - start;
                }
            }
        }
        iBowDistHalfAng = static_cast<int32_t>(distance);

        const int64_t end = (iLeave / 100) * 100;
        best = 0.0;
        distance = 0;
        // Mirrors the bow search, walking forward from the stern to the same grid station q. On
        // equal slopes the strict comparison keeps the one nearest the end.
        for (int64_t p = end; p > q;) {
            p -= 100;
            if (iLeave - p > 10) {
                const double slope = (rWatWthHalfAtPoint(static_cast<int32_t>(p)) - iMinKeelHalf) / (iLeave - p);
                if (slope > best) {
                    best = slope;
                    distance = end - p;
                }
            }
        }
        iSternDistHalfAng = static_cast<int32_t>(distance);
    }
    // Needs the distances settled above. If no positive slope was found the distance is 0, the
    // rise is 0 as well, and the angle comes out as 0.
    const double entryRise = rWatWthHalfAtPoint(iEnter + iBowDistHalfAng) - iMinKeelHalf;
    const double exitRise = rWatWthHalfAtPoint(iLeave - iSternDistHalfAng) - iMinKeelHalf;
    sHalfAngleEntry = platform::Format(rHalfAngleDegrees(entryRise, iBowDistHalfAng), "0.0");
    sHalfAngleExit = platform::Format(rHalfAngleDegrees(exitRise, iSternDistHalfAng), "0.0");
    if (owner_) {
        owner_->UM->halfAngEntryUp2D = true;
        owner_->UM->halfAngExitUp2D = true;
    }
}
