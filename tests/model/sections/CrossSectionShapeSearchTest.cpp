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
#include <cstring>
#include <random>
#include <vector>

#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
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

// A section at 2500 whose side's control points, widths, heights and
// waterline angle are drawn at random: steep and flat, bulging and straight.
template <class Real>
CrossSection RandomSide(Kayak& k, Real& real) {
    k.XG->iSideWatCp = static_cast<int32_t>(real(1, 10));
    k.XG->iSideSeamCp = static_cast<int32_t>(real(1, 10));
    CrossSection xs(k, 2500);
    xs.rWatHalfWth = real(20, 350);
    xs.rSeamHalfWth = xs.rWatHalfWth + real(0.5, 150);
    xs.rSeamHt = real(5, 400);
    xs.rActualWatAng = real(0.02, 1.55);
    xs.rDraft = real(10, 200);
    return xs;
}

class ShapeSearch : public FreshDesign {};

TEST_F(ShapeSearch, BezierSideAnswersAsThePlainBisection) {
    std::mt19937 rng(20261217);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int32_t compared = 0;
    for (int32_t side = 0; side < 300; ++side) {
        CrossSection xs = RandomSide(K(), real);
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

// Under a memo, each search along the side starts from the last one's answer
// on that side. A start kept from another target must never move an answer:
// the planes walk the side a slab at a time, up and down, and a redraw may
// jump anywhere, past the ends, or ask for a height that is not a number.
// Every answer is compared, bit for bit, with the same section's answer
// without a memo (itself held to the plain bisection above).
TEST_F(ShapeSearch, BezierSideUnderAMemoAnswersAsWithoutOneInAnyOrder) {
    std::mt19937 rng(20261218);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    K().XG->iSideType = 2;  // the memo keeps the Bezier side only for its own side types
    int32_t compared = 0;
    for (int32_t side = 0; side < 120; ++side) {
        CrossSection xs = RandomSide(K(), real);
        // Heights and half-breadths in the orders the planes and a redraw ask.
        std::vector<double> ys, xs2;
        for (double slab : {1.0, 7.0, 20.0, 50.0}) {
            for (double y = real(0, slab); y < xs.rSeamHt; y += slab) ys.push_back(y);
            for (double y = xs.rSeamHt - real(0, slab); y > 0; y -= slab) ys.push_back(y);
            for (double x = xs.rWatHalfWth + real(0, slab); x < xs.rSeamHalfWth; x += slab) xs2.push_back(x);
            for (double x = xs.rSeamHalfWth - real(0, slab); x > xs.rWatHalfWth; x -= slab) xs2.push_back(x);
        }
        for (int32_t i = 0; i < 60; ++i) {
            ys.push_back(i % 13 == 0 ? std::nan("") : real(-20, xs.rSeamHt + 20));
            xs2.push_back(i % 13 == 0 ? std::nan("") : real(xs.rWatHalfWth - 20, xs.rSeamHalfWth + 20));
        }
        std::vector<double> byY, byX;
        for (double y : ys) byY.push_back(xs.rBezierSideX_Y(y));
        for (double x : xs2) byX.push_back(xs.rBezierSideY_X(x));
        const CrossSection::ShapeMemo memo(xs);
        // Heights and half-breadths interleaved, as the side view asks both.
        for (size_t i = 0; i < std::max(ys.size(), xs2.size()); ++i) {
            if (i < ys.size()) {
                const double got = xs.rBezierSideX_Y(ys[i]);
                ASSERT_EQ(std::memcmp(&got, &byY[i], sizeof got), 0)
                    << "side " << side << " at height " << ys[i] << ": " << got << " against " << byY[i];
                ++compared;
            }
            if (i < xs2.size()) {
                const double got = xs.rBezierSideY_X(xs2[i]);
                ASSERT_EQ(std::memcmp(&got, &byX[i], sizeof got), 0)
                    << "side " << side << " at half-breadth " << xs2[i] << ": " << got << " against " << byX[i];
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 120 * 200);
}

// The side always reaches its seam going straight up, so its half-breadth has
// no slope at that end, and at a waterline angle near the vertical none at the
// other end either; rounded into power form it may even dip by a hair there.
// Searches by half-breadth on such sides must still land where the plain
// bisection does, with a memo and without, right up to both ends.
TEST_F(ShapeSearch, HalfBreadthsOnSidesSquareAtTheirEndsAnswerAsThePlainBisection) {
    K().XG->iSideType = 2;
    std::mt19937 rng(20261219);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const double angles[] = {CrossSectionConstants::kRightAngle, 1.5707963267948966, 1.5707, 1.5706, 1.57, 1.55, 1.2};
    int32_t compared = 0;
    for (double angle : angles) {
        for (int32_t side = 0; side < 20; ++side) {
            K().XG->iSideWatCp = static_cast<int32_t>(real(1, 10));
            K().XG->iSideSeamCp = static_cast<int32_t>(real(1, 10));
            CrossSection xs(K(), 2500);
            xs.rWatHalfWth = real(20, 350);
            xs.rSeamHalfWth = xs.rWatHalfWth + real(0.5, 150);
            xs.rSeamHt = real(5, 400);
            xs.rActualWatAng = angle;
            xs.rDraft = real(10, 200);
            const SectionShapes::SideValues v{xs.rWatHalfWth, xs.rSeamHalfWth, xs.rSeamHt, xs.rDraft, xs.rActualWatAng,
                                              K().XG->iSideWatCp / 10.0, K().XG->iSideSeamCp / 10.0,
                                              MathMethods::rSmallerOfTwo(K().SV->iSeamHtBow, K().SV->iSeamHtStern), true};
            const SectionShapes::Curve c = SectionShapes::BezierSide(v);
            std::vector<double> xs2;
            const double span = xs.rSeamHalfWth - xs.rWatHalfWth;
            // Strictly inside the side: its ends are answered without a search.
            for (int32_t i = 1; i < 300; ++i) {
                const double x = xs.rWatHalfWth + span * i / 300.0;
                if (x > xs.rWatHalfWth + 0.011 && x < xs.rSeamHalfWth - 0.011) xs2.push_back(x);
            }
            for (double gap : {0.0111, 0.012, 0.02, 0.05, 0.3, 1.0}) {
                xs2.push_back(xs.rWatHalfWth + gap);
                xs2.push_back(xs.rSeamHalfWth - gap);
            }
            std::vector<double> expected;
            for (double x : xs2) {
                double t = 0;
                expected.push_back(PlainSearch(c.x, x, true, t) ? Finite(c.y.At(t)) : kNoPoint);
            }
            for (size_t i = 0; i < xs2.size(); ++i) {
                ASSERT_EQ(xs.rBezierSideY_X(xs2[i]), expected[i]) << "angle " << angle << " at " << xs2[i];
            }
            const CrossSection::ShapeMemo memo(xs);
            for (size_t i = 0; i < xs2.size(); ++i) {
                const double got = xs.rBezierSideY_X(xs2[i]);
                ASSERT_EQ(std::memcmp(&got, &expected[i], sizeof got), 0) << "memo, angle " << angle << " at " << xs2[i];
                compared += 2;
            }
        }
    }
    EXPECT_GT(compared, 7 * 20 * 2 * 250);
}

}  // namespace
