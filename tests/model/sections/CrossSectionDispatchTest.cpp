// The outline by the design's side and deck types: which function answers,
// where the hull hands over to the side, and that unknown codes answer 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "support/FreshDesign.h"

namespace {

// Compared exactly, never within a tolerance. It must stay distinct from 0, which is both a real
// coordinate (the waterline height, the centreline) and the answer for an unknown type code.
constexpr double kNoPoint = -99999.0;

// Equal, or both not a number.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The tests change the type codes in the shared design after the section has been computed, and do
// not compute it again. They rely on the chosen functions reading the code at each call, while the
// section's own dimensions stay as SetUp left them.
class Dispatch : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        // A section of the generic design amidships, as the group computes it.
        xs = CrossSection(K(), 2500);
        xs.UpdateProperties();
        // Sample points are scaled from these three values. With a zero half-breadth or draft,
        // half of it would be no point below the waterline, so a fatal failure here keeps the test
        // body from running.
        ASSERT_GT(xs.rWatHalfWth, 0);
        ASSERT_GT(xs.rDraft, 0);
        ASSERT_GT(xs.rSeamHt, 0);
    }

    // The expected dispatch, spelled out separately from the one under test. The default branch
    // serves both 2 and 4, and would also take an unknown code, so the unknown-type test compares
    // with 0 instead of calling this.
    double SideY(int32_t type, double x) const {
        switch (type) {
            case 0: return xs.rHollowSideY_X(x);
            case 1: return xs.rStraightSideY_X(x);
            case 3: return xs.rSponsonSideY_X(x);
            default: return xs.rBezierSideY_X(x);
        }
    }
    double SideX(int32_t type, double y) const {
        switch (type) {
            case 0: return xs.rHollowSideX_Y(y);
            case 1: return xs.rStraightSideX_Y(y);
            case 3: return xs.rSponsonSideX_Y(y);
            default: return xs.rBezierSideX_Y(y);
        }
    }
    CrossSection xs;
};

TEST_F(Dispatch, EachSideTypeAnswersWithItsOwnFunction) {
    for (int32_t type : {0, 1, 2, 3, 4}) {
        K().XG->iSideType = type;
        for (double f : {0.0, 0.3, 0.5, 0.8, 1.0}) {
            // f runs from the waterline point at 0 to the seam at 1: half-breadths of 200 and 300
            // would give 230 at f = 0.3. Both ends belong to the side, so the combined side and
            // hull functions must agree with the side at every sample.
            const double x = xs.rWatHalfWth + f * (xs.rSeamHalfWth - xs.rWatHalfWth);
            const double y = f * xs.rSeamHt;
            EXPECT_TRUE(Same(xs.rChosenSideY_X(x), SideY(type, x))) << type << " " << f;
            EXPECT_TRUE(Same(xs.rChosenSideX_Y(y), SideX(type, y))) << type << " " << f;
            EXPECT_TRUE(Same(xs.rChosenSideHullY_X(x), SideY(type, x))) << type << " " << f;
            EXPECT_TRUE(Same(xs.rChosenSideHullX_Y(y), SideX(type, y))) << type << " " << f;
        }
    }
}

TEST_F(Dispatch, HullBelowTheWaterlineSideFromIt) {
    for (int32_t type : {0, 1, 2, 3}) {
        K().XG->iSideType = type;
        // Deep in the bottom the hull has a point and the side none.
        const double xIn = xs.rWatHalfWth / 2;
        EXPECT_TRUE(Same(xs.rChosenSideHullY_X(xIn), xs.rHullY_X(xIn))) << type;
        // The equality above would also hold if both functions answered kNoPoint, so this proves
        // that the hull really has a point here.
        EXPECT_NE(xs.rChosenSideHullY_X(xIn), kNoPoint) << type;
        const double yIn = -xs.rDraft / 2;
        EXPECT_TRUE(Same(xs.rChosenSideHullX_Y(yIn), xs.rHullX_Y(yIn))) << type;
        EXPECT_NE(xs.rChosenSideHullX_Y(yIn), kNoPoint) << type;
        // The split: the waterline half-breadth and height 0 belong to the side.
        const double justIn = xs.rWatHalfWth - 0.001;
        EXPECT_TRUE(Same(xs.rChosenSideHullY_X(justIn), xs.rHullY_X(justIn))) << type;
        EXPECT_TRUE(Same(xs.rChosenSideHullY_X(xs.rWatHalfWth), SideY(type, xs.rWatHalfWth))) << type;
        EXPECT_TRUE(Same(xs.rChosenSideHullX_Y(-0.001), xs.rHullX_Y(-0.001))) << type;
        EXPECT_TRUE(Same(xs.rChosenSideHullX_Y(0), SideX(type, 0))) << type;
    }
}

TEST_F(Dispatch, SideTypeFourIsTheBezierSide) {
    // The values -0.5 and 1.3 leave the side at both ends. At -0.5 the height is negative, so the
    // combined function answers from the hull, whichever side code is set.
    for (double f : {-0.5, 0.0, 0.2, 0.5, 0.9, 1.0, 1.3}) {
        const double x = xs.rWatHalfWth + f * (xs.rSeamHalfWth - xs.rWatHalfWth);
        const double y = f * xs.rSeamHt;
        K().XG->iSideType = 2;
        // These answers must be stored before the code changes, because the same section answers
        // for type 4 afterwards.
        const double a[] = {xs.rChosenSideY_X(x), xs.rChosenSideX_Y(y), xs.rChosenSideHullY_X(x),
                            xs.rChosenSideHullX_Y(y)};
        K().XG->iSideType = 4;
        const double b[] = {xs.rChosenSideY_X(x), xs.rChosenSideX_Y(y), xs.rChosenSideHullY_X(x),
                            xs.rChosenSideHullX_Y(y)};
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Same(a[i], b[i])) << f << " " << i;
    }
}

TEST_F(Dispatch, UnknownSideTypeAnswersZeroAboveTheWater) {
    for (int32_t type : {5, -1}) {
        K().XG->iSideType = type;
        // At f = 2 the height is twice the seam height and the answer is still 0, not kNoPoint: an
        // unknown code is not checked against the range of the side.
        for (double f : {0.0, 0.5, 1.0, 2.0}) {
            EXPECT_EQ(xs.rChosenSideY_X(xs.rWatHalfWth + f * 20), 0) << type;
            EXPECT_EQ(xs.rChosenSideX_Y(f * xs.rSeamHt), 0) << type;
            EXPECT_EQ(xs.rChosenSideHullY_X(xs.rWatHalfWth + f * 20), 0) << type;
            EXPECT_EQ(xs.rChosenSideHullX_Y(f * xs.rSeamHt), 0) << type;
        }
        // Below the waterline the side code plays no part, so the hull still answers.
        const double xIn = xs.rWatHalfWth / 2, yIn = -xs.rDraft / 2;
        EXPECT_TRUE(Same(xs.rChosenSideHullY_X(xIn), xs.rHullY_X(xIn))) << type;
        EXPECT_TRUE(Same(xs.rChosenSideHullX_Y(yIn), xs.rHullX_Y(yIn))) << type;
    }
    // An unknown code is also silent: no message and no beep.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(Dispatch, EachDeckTypeAnswersWithItsOwnFunction) {
    // Keeps the sampled heights from running downwards. Seam 250 and deck 310 give 250, 265, 280,
    // 295 and 310; a deck at 200 gives 250 five times.
    const double top = xs.rDeckHt > xs.rSeamHt ? xs.rDeckHt : xs.rSeamHt;
    for (int32_t type : {0, 1, 2}) {
        K().XG->iDeckType = type;
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double x = f * xs.rSeamHalfWth;
            const double y = xs.rSeamHt + f * (top - xs.rSeamHt);
            const double ownY = type == 0 ? xs.rEllipseDeckY_X(x) : type == 1 ? xs.rArchDeckY_X(x) : xs.rBezierDeckY_X(x);
            const double ownX = type == 0 ? xs.rEllipseDeckX_Y(y) : type == 1 ? xs.rArchDeckX_Y(y) : xs.rBezierDeckX_Y(y);
            EXPECT_TRUE(Same(xs.rChosenDeckY_X(x), ownY)) << type << " " << f;
            EXPECT_TRUE(Same(xs.rChosenDeckX_Y(y), ownX)) << type << " " << f;
        }
    }
    // The first code past the known deck types.
    K().XG->iDeckType = 3;
    for (double f : {0.0, 0.5, 1.0}) {
        EXPECT_EQ(xs.rChosenDeckY_X(f * xs.rSeamHalfWth), 0);
        EXPECT_EQ(xs.rChosenDeckX_Y(xs.rSeamHt + f * 10), 0);
    }
}

TEST_F(Dispatch, OutsideThePieceIsNoPointNotZero) {
    K().XG->iSideType = 1;
    EXPECT_EQ(xs.rChosenSideY_X(xs.rSeamHalfWth + 5), kNoPoint);
    EXPECT_EQ(xs.rChosenSideX_Y(xs.rSeamHt + 5), kNoPoint);
    K().XG->iDeckType = 0;
    EXPECT_EQ(xs.rChosenDeckY_X(xs.rSeamHalfWth + 5), kNoPoint);
    EXPECT_EQ(xs.rChosenDeckX_Y(xs.rSeamHt - 5), kNoPoint);
}

}  // namespace
