// The lengthwise curve values over the random designs against a reference that
// searches every quadrant the straightforward way, evaluating the station at
// each midpoint. Fault this guards against: a faster search that lands on
// another angle than the one the curves have always used, which moves the
// displacement, the section areas and every shape derived from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "app/App.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/curves/SuperellipseQuadrant.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/XsecGroup.h"
#include "support/FreshDesign.h"
#include "support/RandomDesign.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

#ifdef NDEBUG
constexpr uint32_t kDesigns = 200;
#else
constexpr uint32_t kDesigns = 40;
#endif
// Before and after within 0.01 %, a nanometre (or square) where the value is 0.
constexpr double kRelative = 1e-4;
constexpr double kFloor = 1e-9;

// ---- The reference: each value bisected with its station evaluated at every midpoint ----

double ReferenceArea(const CurveArea& ca, int32_t station) {
    if (station <= ca.iEnter || station >= ca.iLeave) return 0.0;
    if (station == ca.iLocMaxArea) return ca.iMaxArea;
    const double tolerance = static_cast<float>(ca.iLen * 0.0001);
    const double m = ca.iLocMaxArea;
    if (station < ca.iLocMaxArea) {
        const double run = m - ca.iEnter;
        const auto s = SQ::Bisect(SQ::End::Bow, station, 0.0, 20, tolerance,
                                  [&](double th) { return m - run * rCosRadianExp(th, ca.iAmb); });
        return ca.iMaxArea * rSinRadianExp(s.theta, ca.iAb);
    }
    const double run = ca.iLeave - m;
    const auto s = SQ::Bisect(SQ::End::Stern, station, 0.0, 20, tolerance,
                              [&](double th) { return m + run * rCosRadianExp(th, ca.iAms); });
    return ca.iMaxArea * rSinRadianExp(s.theta, ca.iAs);
}

// Two quadrants meeting at `max`, the bow one starting at `start`, the stern
// one ending at `end`; `base` is added to `amplitude` times the sine primitive.
struct Halves {
    double start, max, end, base, amplitude;
    int32_t bowCross, bowLength, sternLength, sternCross;
};

double ReferenceQuadrants(const Halves& h, int32_t station, int32_t cap = 21, double lowerBow = 0.0,
                          double lowerStern = 0.0) {
    const double t = station;
    if (t < h.max) {
        const auto s = SQ::Bisect(SQ::End::Bow, t, lowerBow, cap, 0.01,
                                  [&](double th) { return h.max - (h.max - h.start) * rCosRadianExp(th, h.bowLength); });
        return h.amplitude * rSinRadianExp(s.theta, h.bowCross) + h.base;
    }
    const auto s = SQ::Bisect(SQ::End::Stern, t, lowerStern, cap, 0.01,
                              [&](double th) { return h.max + (h.end - h.max) * rCosRadianExp(th, h.sternLength); });
    return h.amplitude * rSinRadianExp(s.theta, h.sternCross) + h.base;
}

double ReferenceSeamHalf(const Birdview& bv, int32_t station) {
    if (station == 0 || station == bv.iLen) return bv.iMinSeamHalf;
    if (station == bv.iLocMaxSeamWth) return bv.iMaxSeamWth / 2.0;
    return ReferenceQuadrants({0.0, static_cast<double>(bv.iLocMaxSeamWth), static_cast<double>(bv.iLen),
                               static_cast<double>(bv.iMinSeamHalf), bv.iMaxSeamWth / 2.0 - bv.iMinSeamHalf, bv.iPb,
                               bv.iPmb, bv.iPms, bv.iPs},
                              station);
}

double ReferenceWaterHalf(const Birdview& bv, int32_t station) {
    if (station < bv.iEnter || station > bv.iLeave) return 0.0;
    if (station == bv.iEnter || station == bv.iLeave) return bv.iMinKeelHalf;
    if (station == bv.iLocMaxWL_Wth) return bv.iMaxWL_Wth / 2.0;
    return ReferenceQuadrants({static_cast<double>(bv.iEnter), static_cast<double>(bv.iLocMaxWL_Wth),
                               static_cast<double>(bv.iLeave), static_cast<double>(bv.iMinKeelHalf),
                               bv.iMaxWL_Wth / 2.0 - bv.iMinKeelHalf, bv.iWb, bv.iWmb, bv.iWms, bv.iWs},
                              station);
}

// The seam falls from the bow height to the lowest point and rises to the
// stern height: a negative amplitude on each side's own base.
double ReferenceSeamHeight(const Sideview& sv, int32_t station) {
    if (station == 0) return sv.iSeamHtBow;
    if (station == sv.iLocSeamHtLow) return sv.iSeamHtLow;
    if (station == sv.iLen) return sv.iSeamHtStern;
    const bool bow = station < sv.iLocSeamHtLow;
    const double top = bow ? sv.iSeamHtBow : sv.iSeamHtStern;
    return ReferenceQuadrants({0.0, static_cast<double>(sv.iLocSeamHtLow), static_cast<double>(sv.iLen), top,
                               -(top - sv.iSeamHtLow), sv.iSb, sv.iSmb, sv.iSms, sv.iSs},
                              station);
}

// The keel between the two straight runs; NaN elsewhere (the runs and the end
// profiles have no search).
double ReferenceKeelQuadrant(const Sideview& sv, int32_t station) {
    constexpr double kStep = 0.01570796326794897;
    const double lb = static_cast<double>(sv.iLocLowRk) - sv.iEnter;
    const double ls = static_cast<double>(sv.iLeave) - sv.iLocLowRk;
    const double bowRun = lb - lb * rCosRadianExp(sv.iStartBowMultiplyDelta * kStep, sv.iRmb);
    const double sternRun = ls - ls * rCosRadianExp(sv.iStartSternMultiplyDelta * kStep, sv.iRms);
    const double a = station;
    const bool onRun = (sv.iEnter < a && a <= sv.iEnter + bowRun) || (sv.iLeave - sternRun <= a && a < sv.iLeave);
    const bool inBow = sv.iEnter + bowRun < a && a < sv.iLocLowRk;
    const bool inStern = sv.iLocLowRk < a && a < sv.iLeave - sternRun;
    if (onRun || (!inBow && !inStern)) return std::nan("");
    return ReferenceQuadrants({static_cast<double>(sv.iEnter), static_cast<double>(sv.iLocLowRk),
                               static_cast<double>(sv.iLeave), 0.0, static_cast<double>(sv.iDft), sv.iRb, sv.iRmb,
                               sv.iRms, sv.iRs},
                              station, 20, sv.iStartBowMultiplyDelta * kStep, sv.iStartSternMultiplyDelta * kStep);
}

// The displacement by the curve's own 1 mm single-precision trapezoids.
double ReferenceDisplacement(const CurveArea& ca) {
    double sum = 0.0;
    float previous = 0.0f;
    for (int32_t i = ca.iEnter + 1; i <= ca.iLeave; ++i) {
        const float area = static_cast<float>(ReferenceArea(ca, i) * 0.01);
        sum += static_cast<float>((previous + area) * 0.05);
        previous = area;
    }
    return sum;
}

// ---- The table ----

struct Column {
    const char* what;
    int64_t compared = 0;
    int64_t off = 0;
    double worst = 0.0;  // relative

    void Add(double now, double before, uint32_t seed, int32_t station) {
        if (std::isnan(before)) return;
        ++compared;
        const double gap = std::fabs(now - before);
        const double relative = gap / std::max(std::fabs(before), kFloor);
        worst = std::max(worst, relative);
        if (gap <= kRelative * std::fabs(before) + kFloor) return;
        if (off++ == 0)
            ADD_FAILURE() << what << " of random design " << seed << " at " << station << " mm: " << now
                          << ", before " << before;
    }
};

class RandomDesignsCurvesTest : public FreshDesign {};

TEST_F(RandomDesignsCurvesTest, CurveValuesAndSectionAreasStayAsTheStraightforwardSearchGivesThem) {
    Column area{"area"}, sectionArea{"section area"}, seamHalf{"seam half-width"}, waterHalf{"waterline half-width"},
        seamHeight{"seam height"}, keel{"keel depth"}, displacement{"displacement"};
    for (uint32_t seed = 1; seed <= kDesigns; ++seed) {
        App::Get().Open();
        if (seed > 1) randomdesign::Make(K(), seed);  // the first is the generic design
        Kayak& k = K();
        k.SV->DetermineStartEndAngleRocker();
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->UpdateAllXS();
        for (const CrossSection& s : k.XG->axXS) sectionArea.Add(s.rArea, ReferenceArea(*k.CA, s.iPoint), seed, s.iPoint);
        // Every 10 mm as the sections ask, and odd millimetres as the displacement does.
        for (int32_t step : {10, 7})
            for (int32_t a = 0; a <= k.iLen; a += step) {
                area.Add(k.CA->rAreaAtPoint(a), ReferenceArea(*k.CA, a), seed, a);
                seamHalf.Add(k.BV->rSeamWidthHalfAtPoint(a), ReferenceSeamHalf(*k.BV, a), seed, a);
                waterHalf.Add(k.BV->rWatWthHalfAtPoint(a), ReferenceWaterHalf(*k.BV, a), seed, a);
                seamHeight.Add(k.SV->rSeamHeightAtPoint(a), ReferenceSeamHeight(*k.SV, a), seed, a);
                keel.Add(k.SV->rDraftAtPoint(a), ReferenceKeelQuadrant(*k.SV, a), seed, a);
            }
        k.CA->DisplacementFromMaxArea();
        displacement.Add(k.CA->rDisplacement, ReferenceDisplacement(*k.CA), seed, 0);
    }
    std::ostringstream out;
    for (const Column* c : {&area, &sectionArea, &seamHalf, &waterHalf, &seamHeight, &keel, &displacement}) {
        out << c->what << ": " << c->compared << " values, worst " << 100.0 * c->worst << " %, " << c->off
            << " beyond " << 100.0 * kRelative << " %\n";
        // Each column reaches the searches it is about, not only exact landmarks.
        EXPECT_GT(c->compared, static_cast<int64_t>(kDesigns) - 1) << c->what;
    }
    std::cout << out.str();
    // The generic design's displacement by the 1 mm trapezoids, as always shown.
    App::Get().Open();
    K().CA->DisplacementFromMaxArea();
    EXPECT_NEAR(K().CA->rDisplacement, 130080.0, 1.0);
    EXPECT_NEAR(K().CA->rPrismaticCoefficient(), 0.537, 0.0005);
}

}  // namespace
