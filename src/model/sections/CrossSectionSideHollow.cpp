// Side type 0, and the two-segment construction it shares with the sponson
// side: from the foot of the side to a third point at half the run and 0.6 of
// the rise, then on to the seam point, which the side meets vertically. The
// lower segment leaves the water along the hull's angle there; the slope at the
// third point is a fullness factor times 0.4 of the rise over half the run (0.7
// for the hollow side, from the section's shape for the sponson side).
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

namespace {
using CrossSectionConstants::kSideTolerance;
// A seam no wider than the foot still gets a side of this run.
constexpr double kLeastRun = 0.000001;

struct PieceTexts {
    const char* yOfXLower;
    const char* yOfXUpper;
    const char* xOfYLower;
    const char* xOfYUpper;
};
constexpr PieceTexts kHollowTexts{"Could not get out of loop: rHollowSideY_X water to third point",
                                  "Could not get out of loop: rHollowSideY_X thirdpoint to seam",
                                  "Could not get out of loop: rHollowSideX_Y water to third point",
                                  "Could not get out of loop: rHollowSideX_Y third point to seam"};
constexpr PieceTexts kSponsonTexts{"Could not get out of loop: rSponsonSideY_X water to third point",
                                   "Could not get out of loop: rSponsonSideY_X thirdpoint to seam",
                                   "Could not get out of loop: rSponsonSideX_Y water to third point",
                                   "Could not get out of loop: rSponsonSideX_Y third point to seam"};
}  // namespace

CrossSection::TwoPieceSide CrossSection::BuildTwoPieceSide(bool hollow) const {
    if (const ShapeMemo* m = memo_.memo; m && m->twoPieceSide_ && m->hollow_ == hollow) return m->twoPiece_;
    TwoPieceSide side;
    // The foot: the waterline point, or the keel corner's half-breadth where the
    // keel reaches the waterline or lies above it.
    const double xf = rDraft > 0 ? rWatHalfWth : rMinHalfKeel;
    const double yf = rDraft < 0 ? -rDraft : 0.0;

    double dx = rSeamHalfWth - xf;
    if (dx < kLeastRun) dx = kLeastRun;
    const double dy = rSeamHt - yf;
    const double h = 0.5 * dx;
    side.xT = xf + h;
    side.yT = yf + 0.6 * dy;

    const double slope = hollow ? std::atan(0.7 * 0.4 * dy / h) : std::atan(rSponsonFullness() * (0.4 * dy) / h);
    const double k = h * std::tan(slope);

    side.upper = ShapeCurve::Of(side.xT, side.yT, rSeamHalfWth, rSeamHt, side.xT + 0.4 * h, side.yT + 0.4 * k,
                                rSeamHalfWth, rSeamHt - 0.8 * (0.4 * dy - k));

    // The first control lies along the hull's angle at the water, at 0.7 of the
    // way to the line through (xf + h, yf) and (xf, yT - k) (sine rule).
    const double alpha = rActualWatAng;
    const double gamma = std::atan((0.6 * dy - k) / h);
    const double across = std::sin(kShapePi - alpha - gamma);
    double L = 0.0;
    // Parallel to that line (or a side without rise and a flat hull) there is no
    // crossing: the control stays at the start rather than at infinity.
    if (std::fabs(across) > 1e-12) {
        L = hollow ? 0.7 * h * std::sin(gamma) / across : (h * std::sin(gamma) / across) * 0.7;
        if (!std::isfinite(L)) L = 0.0;
    }
    side.lower = ShapeCurve::Of(rWatHalfWth, yf, side.xT, side.yT, rWatHalfWth + L * std::cos(alpha),
                                yf + L * std::sin(alpha), side.xT - 0.8 * h, side.yT - 0.8 * k);
    return side;
}

double CrossSection::rTwoPieceAcross(double value, bool byX, bool hollow) const {
    const PieceTexts& texts = hollow ? kHollowTexts : kSponsonTexts;
    const TwoPieceSide side = BuildTwoPieceSide(hollow);
    const double third = byX ? side.xT : side.yT;
    if (std::fabs(value - third) < kSideTolerance) return byX ? side.yT : side.xT;
    const bool lower = value < third;
    const ShapeCurve& piece = lower ? side.lower : side.upper;
    double t = 0;
    if (!fShapeSearch(byX ? piece.x : piece.y, value, true, t)) {
        if (byX)
            platform::ShowMessage(lower ? texts.yOfXLower : texts.yOfXUpper);
        else
            platform::ShowMessage(lower ? texts.xOfYLower : texts.xOfYUpper);
        return kShapeNoPoint;
    }
    return rShapeFinite((byX ? piece.y : piece.x).At(t));
}

double CrossSection::rTwoPieceY_X(double x, bool hollow) const {
    // Only the hollow side beeps for a half-breadth outside it.
    if (const std::optional<double> end = rSideEndY_X(x, hollow)) return *end;
    return rTwoPieceAcross(x, true, hollow);
}

double CrossSection::rTwoPieceX_Y(double y, bool hollow) const {
    if (const std::optional<double> end = rSideEndX_Y(y)) return *end;
    return rTwoPieceAcross(y, false, hollow);
}

void CrossSection::ProvideTwoPieceArray(TwoRealArray& tra, bool hollow) const {
    if (iShapeEndStation(ShapeDesign()) != 0) {
        tra.myRedim(-1);
        return;
    }
    const TwoPieceSide side = BuildTwoPieceSide(hollow);
    tra.myRedim(19);
    for (int32_t i = 0; i <= 9; ++i) {
        const double t = i / 9.0;
        tra.set1(i, side.lower.x.At(t));
        tra.set2(i, side.lower.y.At(t));
        tra.set1(10 + i, side.upper.x.At(t));
        tra.set2(10 + i, side.upper.y.At(t));
    }
}

double CrossSection::rHollowSideY_X(double x) const { return rTwoPieceY_X(x, true); }

double CrossSection::rHollowSideX_Y(double y) const { return rTwoPieceX_Y(y, true); }

void CrossSection::ProvideSideArrayHollow(TwoRealArray& tra) const { ProvideTwoPieceArray(tra, true); }
