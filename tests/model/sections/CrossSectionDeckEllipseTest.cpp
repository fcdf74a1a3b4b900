// The semi-elliptic deck against the closed form of its quarter ellipse, its
// exact end tests, and the flat deck of a section whose deck does not rise
// above the seam (which once answered a deck dipping below the seam).
#include <gtest/gtest.h>

#include <cmath>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;

class EllipseDeck : public FreshDesign {
protected:

    static CrossSection Section(double seamHalf, double seamHt, double deckHt, int32_t station = 2500) {
        CrossSection xs(K(), station);
        xs.rSeamHalfWth = seamHalf;
        xs.rSeamHt = seamHt;
        xs.rDeckHt = deckHt;
        return xs;
    }
};

TEST_F(EllipseDeck, FollowsTheQuarterEllipseBothWays) {
    // x = a cos t, y = seam + b sin t  <=>  (x/a)^2 + ((y - seam)/b)^2 = 1.
    const double a = 300, seam = 250, b = 60;
    const CrossSection xs = Section(a, seam, seam + b);
    struct Case {
        double x;
    };
    for (const Case c : {Case{1}, Case{30}, Case{150}, Case{260}, Case{299.9}}) {
        const double y = seam + b * std::sqrt(1 - (c.x / a) * (c.x / a));
        // acos and sin of a double: a few units of the last place on 300 mm.
        EXPECT_NEAR(xs.rEllipseDeckY_X(c.x), y, 1e-9) << c.x;
        // Near the deck top asin works on a number near 1 and keeps only half the
        // digits: a * sqrt(2 eps) is about 6e-6 mm on 300 mm.
        EXPECT_NEAR(xs.rEllipseDeckX_Y(y), c.x, 1e-5) << c.x;
    }
}

TEST_F(EllipseDeck, EndsAreExactAndThereIsNoTolerance) {
    const CrossSection xs = Section(300, 250, 310);
    EXPECT_EQ(xs.rEllipseDeckY_X(0), 310);
    EXPECT_EQ(xs.rEllipseDeckY_X(300), 250);
    EXPECT_EQ(xs.rEllipseDeckY_X(-0.0001), kNoPoint);
    EXPECT_EQ(xs.rEllipseDeckY_X(300.0001), kNoPoint);
    EXPECT_EQ(xs.rEllipseDeckX_Y(250), 300);
    EXPECT_EQ(xs.rEllipseDeckX_Y(310), 0);
    EXPECT_EQ(xs.rEllipseDeckX_Y(249.9999), kNoPoint);
    EXPECT_EQ(xs.rEllipseDeckX_Y(310.0001), kNoPoint);
}

TEST_F(EllipseDeck, SeamWithoutBreadth) {
    const CrossSection none = Section(0, 250, 310);
    EXPECT_EQ(none.rEllipseDeckY_X(0), 310);
    EXPECT_EQ(none.rEllipseDeckY_X(0.001), kNoPoint);
    const CrossSection negative = Section(-5, 250, 310);
    for (double x : {-5.0, -1.0, 0.0, 1.0}) EXPECT_EQ(negative.rEllipseDeckY_X(x), kNoPoint) << x;
}

TEST_F(EllipseDeck, DeckLevelWithTheSeamIsFlat) {
    const CrossSection xs = Section(300, 250, 250);
    EXPECT_EQ(xs.rEllipseDeckX_Y(250), 300);  // the seam test comes first
    EXPECT_EQ(xs.rEllipseDeckX_Y(250.5), kNoPoint);
    for (double x : {0.0, 10.0, 150.0, 299.0, 300.0}) EXPECT_EQ(xs.rEllipseDeckY_X(x), 250) << x;
}

TEST_F(EllipseDeck, DeckBelowTheSeamIsTakenFlatAtSeamHeight) {
    // Fault: the deck dipped below the seam as a quarter ellipse turned over.
    const CrossSection xs = Section(300, 250, 200);
    for (double x : {0.0, 10.0, 150.0, 299.0, 300.0}) EXPECT_EQ(xs.rEllipseDeckY_X(x), 250) << x;
    EXPECT_EQ(xs.rEllipseDeckX_Y(250), 300);
    for (double y : {200.0, 225.0, 251.0}) EXPECT_EQ(xs.rEllipseDeckX_Y(y), kNoPoint) << y;
    TwoRealArray tra;
    xs.ProvideDeckArrayEllipse(tra);
    ASSERT_EQ(tra.uBound(), 20);
    for (int32_t i = 0; i <= 20; ++i) EXPECT_EQ(tra.get2(i), 250) << i;
    EXPECT_EQ(tra.get1(0), 300);
    EXPECT_NEAR(tra.get1(20), 0, 1e-12);
}

TEST_F(EllipseDeck, ArrayRunsFromTheSeamPointToTheDeckTop) {
    const CrossSection xs = Section(300, 250, 310);
    TwoRealArray tra;
    xs.ProvideDeckArrayEllipse(tra);
    ASSERT_EQ(tra.uBound(), 20);
    EXPECT_EQ(tra.get1(0), 300);
    EXPECT_EQ(tra.get2(0), 250);
    EXPECT_EQ(tra.get2(20), 310);
    // cos(1.570796326794897) is -3.8e-16: a hair inside the centreline...
    EXPECT_LT(tra.get1(20), 0);
    EXPECT_GT(tra.get1(20), -1e-12);
    // ... so the evaluator, which has no tolerance, finds no deck there.
    EXPECT_EQ(xs.rEllipseDeckY_X(tra.get1(20)), kNoPoint);
    for (int32_t i = 0; i < 20; ++i) {
        EXPECT_NEAR(xs.rEllipseDeckY_X(tra.get1(i)), tra.get2(i), 1e-9) << i;
        // 4.5 degrees a row.
        const double t = 1.570796326794897 / 20 * i;
        EXPECT_NEAR(tra.get1(i), 300 * std::cos(t), 1e-12) << i;
    }
}

TEST_F(EllipseDeck, ArrayIsEmptyAtBothEndStationsButTheEvaluatorsAnswer) {
    for (int32_t station : {0, K().iLen}) {
        const CrossSection xs = Section(40, 300, 320, station);
        TwoRealArray tra;
        tra.myRedim(5);
        xs.ProvideDeckArrayEllipse(tra);
        EXPECT_EQ(tra.uBound(), -1) << station;
        EXPECT_EQ(xs.rEllipseDeckY_X(0), 320) << station;
        EXPECT_EQ(xs.rEllipseDeckX_Y(300), 40) << station;
    }
}

TEST_F(EllipseDeck, NotANumberFindsNoPoint) {
    const CrossSection xs = Section(300, 250, 310);
    EXPECT_EQ(xs.rEllipseDeckY_X(std::nan("")), kNoPoint);
    EXPECT_EQ(xs.rEllipseDeckX_Y(std::nan("")), kNoPoint);
}

}  // namespace
