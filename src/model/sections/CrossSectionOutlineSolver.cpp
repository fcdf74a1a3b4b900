// The side and deck outline of one section at many points: the curves built
// once, a searched curve solved by Newton steps from the last answer on it.
// The underwater outline's shared part is built with its evaluators.
#include <cmath>

#include "model/design/Kayak.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"

namespace {

using CrossSectionConstants::kSideTolerance;
// A solved point lies within this distance of the asked coordinate: far inside
// the 0.01 mm of the one-point searches, far above rounding at a few metres.
constexpr double kSolved = 1e-9;
// Newton converges in a handful of steps from the last answer; the cap only
// bounds a bracket that bisection narrows.
constexpr int32_t kMostSteps = 100;

double Value(double A, double B, double C, double D, double t) { return ((A * t + B) * t + C) * t + D; }

double Slope(double A, double B, double C, double t) { return (3 * A * t + 2 * B) * t + C; }

// Whether the cubic A t^3 + B t^2 + C t + D keeps one direction on [0, 1]
// (rising or falling as asked): its slope keeps that sign at both ends and at
// a turning point between them. A curve that arrives along the other axis
// has no slope at its end, which rounding may leave a hair the wrong side of
// zero.
bool Monotone(double A, double B, double C, bool rising) {
    if (!std::isfinite(A) || !std::isfinite(B) || !std::isfinite(C)) return false;
    const double sign = rising ? 1.0 : -1.0;
    const double hair = -1e-12 * (std::fabs(A) + std::fabs(B) + std::fabs(C));
    if (sign * Slope(A, B, C, 0.0) < hair || sign * Slope(A, B, C, 1.0) < hair) return false;
    if (A != 0) {
        const double turn = -B / (3 * A);
        if (turn > 0 && turn < 1 && sign * Slope(A, B, C, turn) < hair) return false;
    }
    return true;
}

}  // namespace

// The parameter at which the cubic reaches the target, for a cubic monotone on
// [0, 1]: Newton steps from a guess, each kept inside the bracket, where a step
// that would leave it bisects instead. The guess steps from the last answer by
// the inverse of the cubic's first two derivatives there, so the rows a few
// millimetres apart start a step or two from their answer; without a last
// answer it is the straight line between the ends. False for a target beyond
// the cubic's ends, which the one-point search reports in its own way.
__attribute__((always_inline)) static inline bool SolveCubic(double A, double B, double C, double D, double target,
                                                             CrossSection::OutlineSolver::Solved& s, double& t) {
    const double end = Value(A, B, C, D, 1.0);
    const bool rising = end > D;
    if (!(rising ? target >= D && target <= end : target <= D && target >= end)) return false;
    double lo = 0.0;
    double hi = 1.0;
    t = s.t;
    if (t >= 0 && t <= 1) {
        const double d1 = Slope(A, B, C, t);
        const double step = (target - s.target) / d1;
        t += step - (3 * A * t + B) * step * step / d1;  // (6At + 2B)/2: half the second derivative
    }
    if (!(t >= 0 && t <= 1)) t = (target - D) / (end - D);  // end != D: the target lies between them
    if (!(t >= 0 && t <= 1)) t = 0.5;
    for (int32_t n = 0; n < kMostSteps; ++n) {
        const double v = Value(A, B, C, D, t) - target;
        if (std::fabs(v) < kSolved) break;
        ((v < 0) == rising ? lo : hi) = t;
        if (!(hi - lo > 1e-16)) break;
        const double d = Slope(A, B, C, t);
        double next = d != 0 ? t - v / d : lo - 1;
        if (!(next > lo && next < hi)) next = lo + (hi - lo) / 2;
        t = next;
    }
    s.t = t;
    s.target = target;
    return true;
}

CrossSection::OutlineSolver::OutlineSolver(const CrossSection& section) : s_(section), hull_(HullOf(section)) {
    const Kayak* design = section.owner_;
    // Without a design, or at an end station, every answer comes from the
    // one-point evaluators, as does every shape without a search.
    if (design == nullptr || !design->SV || !design->XG || section.iShapeEndStation(*design) != 0) return;
    const int32_t side = design->XG->iSideType;
    const auto monotone = [](const ShapeCubic& c, bool rising) {
        return std::isfinite(c.D) && Monotone(c.A, c.B, c.C, rising);
    };
    if (side == 2 || side == 4) {
        bezierSide_ = true;
        side_[0] = section.BuildBezierSide(*design);
        sideByY_[0].monotone = monotone(side_[0].y, true);
        sideByX_[0].monotone = monotone(side_[0].x, true);
    } else if (side == 0 || side == 3) {
        twoPieceSide_ = true;
        const TwoPieceSide two = section.BuildTwoPieceSide(side == 0);
        side_[0] = two.lower;
        side_[1] = two.upper;
        jointX_ = two.xT;
        jointY_ = two.yT;
        for (int32_t p = 0; p < 2; ++p) {
            sideByY_[p].monotone = monotone(side_[p].y, true);
            sideByX_[p].monotone = monotone(side_[p].x, true);
        }
    }
    // The foot of the side as the one-point evaluators test it.
    footX_ = section.rDraft < 0 ? section.rMinHalfKeel : section.rWatHalfWth;
    footY_ = section.rDraft < 0 ? -section.rDraft : 0.0;
    if (design->XG->iDeckType == 2) {
        bezierDeck_ = true;
        deck_ = section.BuildBezierDeck(*design);
        deckByY_.monotone = monotone(deck_.y, true);
        deckByX_.monotone = monotone(deck_.x, false);
    }
}

namespace {

// The other coordinate where the cubic `by` reaches the target, through the
// parameter; false where the one-point evaluator must answer.
template <class Cubic>
__attribute__((always_inline)) inline bool SolveOn(const Cubic& by, const Cubic& other, double target,
                                                   CrossSection::OutlineSolver::Solved& s, double& v) {
    double t = 0;
    if (!s.monotone || !SolveCubic(by.A, by.B, by.C, by.D, target, s, t)) return false;
    v = Value(other.A, other.B, other.C, other.D, t);
    return true;
}

}  // namespace

double CrossSection::OutlineSolver::SideHullX_Y(double y) {
    const CrossSection& s = s_;
    if (y < 0) return HullX_Y(y);
    const double tol = kSideTolerance;
    double x = 0;
    if (bezierSide_ && y > tol && y < s.rSeamHt - tol && (s.rDraft >= 0 || y > -s.rDraft + tol) &&
        SolveOn(side_[0].y, side_[0].x, y, sideByY_[0], x))
        return rShapeFinite(x);
    if (twoPieceSide_ && y > footY_ + tol && y < s.rSeamHt - tol && std::fabs(y - jointY_) >= tol) {
        const int32_t p = y < jointY_ ? 0 : 1;
        if (SolveOn(side_[p].y, side_[p].x, y, sideByY_[p], x)) return rShapeFinite(x);
    }
    return s.rChosenSideX_Y(y);
}

double CrossSection::OutlineSolver::SideY_X(double x) {
    const CrossSection& s = s_;
    const double tol = kSideTolerance;
    double y = 0;
    if (bezierSide_ && x > s.rWatHalfWth + tol && x < s.rSeamHalfWth - tol &&
        SolveOn(side_[0].x, side_[0].y, x, sideByX_[0], y))
        return rShapeFinite(y);
    if (twoPieceSide_ && x > footX_ + tol && x < s.rSeamHalfWth - tol && std::fabs(x - jointX_) >= tol) {
        const int32_t p = x < jointX_ ? 0 : 1;
        if (SolveOn(side_[p].x, side_[p].y, x, sideByX_[p], y)) return rShapeFinite(y);
    }
    return s.rChosenSideY_X(x);
}

double CrossSection::OutlineSolver::DeckX_Y(double y) {
    const CrossSection& s = s_;
    double x = 0;
    if (bezierDeck_ && y > s.rSeamHt && y < s.rShapeDeckTop() && SolveOn(deck_.y, deck_.x, y, deckByY_, x))
        return rShapeFinite(x);
    return s.rChosenDeckX_Y(y);
}

double CrossSection::OutlineSolver::DeckY_X(double x) {
    const CrossSection& s = s_;
    double y = 0;
    if (bezierDeck_ && x > 0 && x < s.rSeamHalfWth && SolveOn(deck_.x, deck_.y, x, deckByX_, y))
        return rShapeFinite(y);
    return s.rChosenDeckY_X(x);
}
