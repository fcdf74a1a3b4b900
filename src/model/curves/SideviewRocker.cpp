// Keel rocker and draft: straight runs from the waterline at entry and exit into
// two superellipse quadrants meeting at the deepest point, with Bezier end
// profiles above the water up to the seam at the tips.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/curves/MathMethods.h"
#include "model/curves/SuperellipseQuadrant.h"
#include "platform/NumberText.h"

namespace {
namespace SQ = SuperellipseQuadrant;
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

constexpr double kStep = 0.01570796326794897;  // one step of the quadrant parameter
constexpr int32_t kRockerSearchCap = 20;
constexpr double kRockerTolerance = 0.01;  // mm
constexpr double kArmFactor = 0.4;
constexpr double kAngleGuard = 0.0001;
constexpr int32_t kFailedStep = 98;
constexpr int32_t kRestartStep = 99;
constexpr int32_t kMaxTests = 100;  // the search stops once this many tests have failed

// Angle below the horizontal of a straight run that drops `depth` over `length`.
// A run of no length (the deepest point at the entry or exit) drops vertically.
// Exactly pi/2, not the curves' hair-above constant: its cosine must not turn
// negative and put the profile's control point beyond the waterline end.
double runAngle(double depth, double length) {
    constexpr double kVertical = 1.5707963267948966;
    if (length == 0.0) return depth > 0.0 ? kVertical : (depth < 0.0 ? -kVertical : 0.0);
    return std::atan(depth / length);
}

struct RunEnd {
    double length;  // wB or wS
    double depth;   // dB or dS
    double angle;   // alpha below the horizontal
};

double runLength(int32_t step, double quadrantLength, int32_t lengthExp) {
    return quadrantLength - quadrantLength * rCosRadianExp(step * kStep, lengthExp);
}

RunEnd runEnd(int32_t step, double quadrantLength, int32_t lengthExp, int32_t depthExp, int32_t draft) {
    RunEnd r;
    r.length = runLength(step, quadrantLength, lengthExp);
    r.depth = draft * rSinRadianExp(step * kStep, depthExp);
    r.angle = runAngle(r.depth, r.length);
    return r;
}

// The arm of an end profile's Bezier: along the run's line up to the tip's
// vertical or the seam height, whichever is nearer, and never above the seam.
double profileArm(double overhang, double seamHeight, double angle) {
    const double h = std::abs(angle - SQ::kRightAngle) < kAngleGuard ? overhang / kAngleGuard : overhang / std::cos(angle);
    const double v = std::abs(angle) < kAngleGuard ? seamHeight / kAngleGuard : seamHeight / std::sin(angle);
    double j = v < h ? v : h;
    if (seamHeight < j) j = seamHeight;
    return kArmFactor * j;
}

// One end's straight-run search. Answers the step; lowers the depth exponent
// by a fifth whenever steps 1 to 98 all fail. At most 101 tests.
int32_t searchRun(int32_t percent, int32_t stopDistance, double quadrantLength, int32_t lengthExp,
                  int32_t& depthExp, int32_t draft, int32_t seamHeight, int32_t overhang) {
    // No quadrant on this side: there is nothing to search and no reason to
    // change the design's exponent.
    if (quadrantLength <= 0.0) return 1;
    double g = percent / 100.0;
    int32_t tests = 0;
    int32_t n = 0;
    bool passed = false;
    do {
        ++tests;
        ++n;
        double theta = n * kStep;
        if (n == kRestartStep) {
            n = 1;
            g = g + (1.0 - g) / 5.0;
            depthExp = platform::RoundToInt32(depthExp * 0.8);
            theta = 1 * kStep;
        }
        const double dx = quadrantLength - quadrantLength * rCosRadianExp(theta, lengthExp);
        const double dy = draft * rSinRadianExp(theta, depthExp);
        // An overhang of no length is vertical: every finite slope is flatter.
        const double limit = overhang > 0 ? g * seamHeight / overhang : std::numeric_limits<double>::infinity();
        passed = std::sqrt(dx * dx + dy * dy) > stopDistance && dy / dx < limit;
    } while (!passed && tests <= kMaxTests);
    return tests > kRestartStep ? kFailedStep : n;
}

// The first of steps 1 to 98 that passes one end's test with the exponent as
// it stands and the share as given; 0 when none does.
int32_t firstPassingStep(int32_t percent, int32_t stopDistance, double quadrantLength, int32_t lengthExp,
                         int32_t depthExp, int32_t draft, int32_t seamHeight, int32_t overhang) {
    const double g = percent / 100.0;
    const double limit = overhang > 0 ? g * seamHeight / overhang : std::numeric_limits<double>::infinity();
    for (int32_t n = 1; n <= kFailedStep; ++n) {
        const double theta = n * kStep;
        const double dx = quadrantLength - quadrantLength * rCosRadianExp(theta, lengthExp);
        const double dy = draft * rSinRadianExp(theta, depthExp);
        if (std::sqrt(dx * dx + dy * dy) > stopDistance && dy / dx < limit) return n;
    }
    return 0;
}

}  // namespace

std::vector<int32_t> Sideview::rockerRunInputs() const {
    // Every value the two searches read. The depth exponents are those the
    // design holds, which after a search are the lowered ones: a design left as
    // the search left it takes its runs again instead of lowering once more.
    return {iLen,  iEnter, iLeave, iLocLowRk, iDft, iSeamHtBow, iSeamHtStern, iPercentHtEnd, iStopDistance,
            iRmb,  iRms,   iRb,    iRs};
}

void Sideview::ForgetRockerRuns() {
    runInputs_.clear();
    runsSettled_ = false;
    lowering_ = {};
    iStartBowMultiplyDelta = -1;
    iStartSternMultiplyDelta = -1;
}

void Sideview::DetermineStartEndAngleRocker() {
    if (iStartBowMultiplyDelta != -1 && iStartSternMultiplyDelta != -1) return;
    if (runsSettled_ && !runInputs_.empty() && runInputs_ == rockerRunInputs()) {
        iStartBowMultiplyDelta = runBow_;
        iStartSternMultiplyDelta = runStern_;
        return;
    }
    // Each end's quadrant, its share of the profile and where its run and its
    // lowering are kept.
    struct End {
        double quadrant;
        int32_t lengthExp;
        int32_t& depthExp;
        int32_t seamHeight, overhang;
        int32_t& step;
        int32_t &from, &to;
    };
    End ends[] = {{static_cast<double>(iLocLowRk) - iEnter, iRmb, iRb, iSeamHtBow, iEnter, iStartBowMultiplyDelta,
                   lowering_.bowFrom, lowering_.bowTo},
                  {static_cast<double>(iLeave) - iLocLowRk, iRms, iRs, iSeamHtStern, iLen - iLeave,
                   iStartSternMultiplyDelta, lowering_.sternFrom, lowering_.sternTo}};
    runsSettled_ = true;
    for (End& e : ends) {
        const int32_t exponent = e.depthExp;
        e.step = searchRun(iPercentHtEnd, iStopDistance, e.quadrant, e.lengthExp, e.depthExp, iDft, e.seamHeight,
                           e.overhang);
        if (e.depthExp == exponent) continue;
        // A search that lowered the exponent kept testing with the loosened
        // share only. Opening the saved design searches with the lowered
        // exponent from step 1: where that finds a step, it is the step, so the
        // design reopens with the keel it was saved with. Where it finds none,
        // the step stays and the runs are not settled: a fresh search would
        // lower the exponent again.
        ++exponentsLowered_;
        if (e.from < 0) e.from = exponent;
        e.to = e.depthExp;
        if (const int32_t n = firstPassingStep(iPercentHtEnd, iStopDistance, e.quadrant, e.lengthExp, e.depthExp, iDft,
                                               e.seamHeight, e.overhang))
            e.step = n;
        else
            runsSettled_ = false;
    }
    runInputs_ = rockerRunInputs();
    runBow_ = iStartBowMultiplyDelta;
    runStern_ = iStartSternMultiplyDelta;
}

void Sideview::SettleRockerRuns() {
    // An exponent of 3 or more falls by at least one per lowering and 1 and 2
    // stay as they are (a search that leaves them is settled), so a few dozen
    // searches reach the end from any exponent a field allows.
    constexpr int kMostSearches = 64;
    for (int i = 0; i < kMostSearches; ++i) {
        DetermineStartEndAngleRocker();
        if (runsSettled_) return;
        iStartBowMultiplyDelta = -1;
        iStartSternMultiplyDelta = -1;
    }
    DetermineStartEndAngleRocker();
}

double Sideview::rDraftAtPoint(int32_t location) {
    if (location == 0) return -iSeamHtBow;
    if (location == iEnter) return 0.0;
    if (location == iLocLowRk) return iDft;
    if (location == iLeave) return 0.0;
    if (location == iLen) return -iSeamHtStern;
    if (iStartBowMultiplyDelta == -1 || iStartSternMultiplyDelta == -1) DetermineStartEndAngleRocker();
    const double depth = drafts_.At({iLen, iEnter, iLeave, iLocLowRk, iDft, iSeamHtBow, iSeamHtStern, iRb, iRmb, iRms,
                                     iRs, iStartBowMultiplyDelta, iStartSternMultiplyDelta},
                                    location, [&] { return draft(location); });
    // An end profile leaves the tip straight down, and a seam whose end quadrant
    // dives about as steeply can fall faster there: the keel stays at or below
    // the seam, as the deck stays above it and the waterline inside it. Outside
    // the memo, whose key holds no seam shape.
    if (location < iEnter || location > iLeave) return std::max(depth, -rSeamHeightAtPoint(location));
    return depth;
}

// The draft between the exact points, once the straight runs are known.
double Sideview::draft(int32_t location) const {
    const double lb = static_cast<double>(iLocLowRk) - iEnter;
    const double ls = static_cast<double>(iLeave) - iLocLowRk;
    // The runs' lengths pick the piece; their depths and angles are needed only on
    // the runs and above the water.
    const double bowRun = runLength(iStartBowMultiplyDelta, lb, iRmb);
    const double sternRun = runLength(iStartSternMultiplyDelta, ls, iRms);
    auto bowEnd = [&] { return runEnd(iStartBowMultiplyDelta, lb, iRmb, iRb, iDft); };
    auto sternEnd = [&] { return runEnd(iStartSternMultiplyDelta, ls, iRms, iRs, iDft); };
    const double a = location;

    if (iEnter < a && a <= iEnter + bowRun) {
        const RunEnd bow = bowEnd();
        return bow.depth * (a - iEnter) / bow.length;
    }
    if (iLeave - sternRun <= a && a < iLeave) {
        const RunEnd stern = sternEnd();
        return stern.depth * (iLeave - a) / stern.length;
    }
    if (iEnter + bowRun < a && a < iLocLowRk) {
        const SQ::Lengthwise q{SQ::End::Bow, static_cast<double>(iLocLowRk), lb, iRmb};
        const auto s = SQ::Bisect(q, a, iStartBowMultiplyDelta * kStep, kRockerSearchCap, kRockerTolerance);
        return iDft * rSinRadianExp(s.theta, iRb);
    }
    if (iLocLowRk < a && a < iLeave - sternRun) {
        const SQ::Lengthwise q{SQ::End::Stern, static_cast<double>(iLocLowRk), ls, iRms};
        const auto s = SQ::Bisect(q, a, iStartSternMultiplyDelta * kStep, kRockerSearchCap, kRockerTolerance);
        return iDft * rSinRadianExp(s.theta, iRs);
    }
    if (a < iEnter) {
        const RunEnd bow = bowEnd();
        const double k = profileArm(iEnter, iSeamHtBow, bow.angle);
        const double y = MathMethods::rBezierY_FromKnownX(0.0, iSeamHtBow, iEnter, 0.0, 0.0, iSeamHtBow - k,
                                                             iEnter - k * std::cos(bow.angle),
                                                             k * std::sin(bow.angle), a);
        return -y;
    }
    if (a > iLeave) {
        const RunEnd stern = sternEnd();
        const double k = profileArm(static_cast<double>(iLen) - iLeave, iSeamHtStern, stern.angle);
        const double y = MathMethods::rBezierY_FromKnownX(iLeave, 0.0, iLen, iSeamHtStern,
                                                             iLeave + k * std::cos(stern.angle),
                                                             k * std::sin(stern.angle), iLen, iSeamHtStern - k, a);
        return -y;
    }
    return 0.0;
}
