// The side's answers come from a search that may jump straight to the step
// near its answer instead of bisecting from the start. Every file written from
// the outline holds these answers to the hundredth, so the jump must land on
// the very midpoint the twenty plain bisection steps reach: one step off, or a
// stop one step early, moves a digit. The plain bisection is written out here
// and compared exactly over a spread of sides, steep and flat, bulging and
// nearly straight, at heights and half-breadths across the whole side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "model/sections/SectionShapes.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;

// Twenty bisection steps, each stopping within 0.01 of the target.
bool PlainSearch(const SectionShapes::Cubic& c, double target, bool rising, double& t) {
    double lo = 0.0, hi = 1.0;
    for (int32_t n = 1; n <= 20; ++n) {
        t = (lo + hi) / 2;
        const double v = c.At(t);
        if (std::fabs(v - target) < 0.01) return true;
        if ((v < target) == rising)
            lo = t;
        else
            hi = t;
    }
    return false;
}

double Finite(double v) { return std::isfinite(v) ? v : kNoPoint; }

class ShapeSearch : public FreshDesign {};

TEST_F(ShapeSearch, BezierSideAnswersAsThePlainBisection) {
    std::mt19937 rng(20261217);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int32_t compared = 0;
    for (int32_t side = 0; side < 300; ++side) {
        K().XG->iSideWatCp = static_cast<int32_t>(real(1, 10));
        K().XG->iSideSeamCp = static_cast<int32_t>(real(1, 10));
        CrossSection xs(K(), 2500);
        xs.rWatHalfWth = real(20, 350);
        xs.rSeamHalfWth = xs.rWatHalfWth + real(0.5, 150);
        xs.rSeamHt = real(5, 400);
        xs.rActualWatAng = real(0.02, 1.55);
        xs.rDraft = real(10, 200);
        const SectionShapes::SideValues v{xs.rWatHalfWth, xs.rSeamHalfWth, xs.rSeamHt, xs.rDraft, xs.rActualWatAng,
                                          K().XG->iSideWatCp / 10.0, K().XG->iSideSeamCp / 10.0,
                                          MathMethods::rSmallerOfTwo(K().SV->iSeamHtBow, K().SV->iSeamHtStern), true};
        const SectionShapes::Curve c = SectionShapes::BezierSide(v);
        // Heights strictly inside the side (its ends are answered without a
        // search): a spread, and the whole millimetres a file walks along.
        for (int32_t i = 1; i < 400 + 4 * static_cast<int32_t>(xs.rSeamHt); ++i) {
            const double y = i < 400 ? xs.rSeamHt * i / 400.0 + real(-0.004, 0.004) : (i - 399) / 4.0;
            if (y <= 0.011 || y >= xs.rSeamHt - 0.011) continue;
            double t = 0;
            const double expected = PlainSearch(c.y, y, true, t) ? Finite(c.x.At(t)) : kNoPoint;
            ASSERT_EQ(xs.rBezierSideX_Y(y), expected) << "side " << side << " at height " << y;
            ++compared;
        }
        // Half-breadths strictly inside it.
        for (int32_t i = 1; i < 400 + 4 * static_cast<int32_t>(xs.rSeamHalfWth); ++i) {
            const double x = i < 400 ? xs.rWatHalfWth + (xs.rSeamHalfWth - xs.rWatHalfWth) * i / 400.0 + real(-0.004, 0.004)
                                     : (i - 399) / 4.0;
            if (x <= xs.rWatHalfWth + 0.011 || x >= xs.rSeamHalfWth - 0.011) continue;
            double t = 0;
            const double expected = PlainSearch(c.x, x, true, t) ? Finite(c.y.At(t)) : kNoPoint;
            ASSERT_EQ(xs.rBezierSideY_X(x), expected) << "side " << side << " at half-breadth " << x;
            ++compared;
        }
    }
    // Most points are searched; a table that skipped them would prove nothing.
    EXPECT_GT(compared, 300 * 600);
}

}  // namespace
