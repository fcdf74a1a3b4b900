// The Bezier deck against its curve in Bernstein form (a second way to evaluate
// it), the bounded parameter searches, and the flat deck of a section whose deck
// does not rise above the seam.
#include <gtest/gtest.h>

#include <cmath>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;

struct Point {
    double x, y;
};

// B(t) of the four control points, Bernstein form.
Point Bernstein(const Point p[4], double t) {
    const double u = 1 - t;
    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x, b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y};
}
Point Derivative(const Point p[4], double t) {
    const double u = 1 - t;
    return {3 * u * u * (p[1].x - p[0].x) + 6 * u * t * (p[2].x - p[1].x) + 3 * t * t * (p[3].x - p[2].x),
            3 * u * u * (p[1].y - p[0].y) + 6 * u * t * (p[2].y - p[1].y) + 3 * t * t * (p[3].y - p[2].y)};
}
// t at which the coordinate (x when byX) takes the value, 60 halvings; the
// coordinate runs monotonically from t = 0 to t = 1.
double Solve(const Point p[4], double v, bool byX) {
    double lo = 0, hi = 1;
    const double first = byX ? p[0].x : p[0].y, last = byX ? p[3].x : p[3].y;
    const bool rising = last > first;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const Point q = Bernstein(p, mid);
        const double c = byX ? q.x : q.y;
        if ((c < v) == rising) lo = mid; else hi = mid;
    }
    return (lo + hi) / 2;
}

class BezierDeck : public FreshDesign {
protected:

    CrossSection Section(double deckHt, double seamHt, double seamHalf, int32_t peakCp = 5, int32_t seamCp = 5) {
        K().XG->iDeckPeakCp = peakCp;
        K().XG->iDeckSeamCp = seamCp;
        CrossSection xs(K(), 2500);
        xs.rDeckHt = deckHt;
        xs.rSeamHt = seamHt;
        xs.rSeamHalfWth = seamHalf;
        return xs;
    }
    // The controls as the deck is described: up from the seam by the seam
    // setting's share of the rise, in from the deck top by the peak setting's
    // share of the seam half-breadth.
    static void Controls(double deckHt, double seamHt, double w, double p, double s, Point c[4]) {
        c[0] = {w, seamHt};
        c[1] = {w, seamHt + s * (deckHt - seamHt)};
        c[2] = {p * w, deckHt};
        c[3] = {0, deckHt};
    }
};

TEST_F(BezierDeck, ArrayIsTheCurveFromSeamToDeckTop) {
    struct Case {
        double deckHt, seamHt, w;
        int32_t peakCp, seamCp;
    };
    for (const Case c : {Case{300, 250, 300, 5, 5}, Case{400, 150, 200, 2, 8}, Case{320, 300, 40, 9, 1}}) {
        const CrossSection xs = Section(c.deckHt, c.seamHt, c.w, c.peakCp, c.seamCp);
        Point ctl[4];
        Controls(c.deckHt, c.seamHt, c.w, c.peakCp / 10.0, c.seamCp / 10.0, ctl);
        TwoRealArray tra;
        xs.ProvideDeckArrayBezier(tra);
        ASSERT_EQ(tra.uBound(), 20);
        EXPECT_EQ(tra.get1(0), c.w);
        EXPECT_EQ(tra.get2(0), c.seamHt);
        for (int32_t i = 0; i <= 20; ++i) {
            const Point q = Bernstein(ctl, i / 20.0);
            // Power form against Bernstein form: rounding on a few hundred mm.
            EXPECT_NEAR(tra.get1(i), q.x, 1e-9) << i;
            EXPECT_NEAR(tra.get2(i), q.y, 1e-9) << i;
        }
        EXPECT_NEAR(tra.get1(20), 0, 1e-9);
        EXPECT_NEAR(tra.get2(20), c.deckHt, 1e-9);
    }
}

TEST_F(BezierDeck, DefaultControlsHalveTheRiseAndTheBreadth) {
    // p = s = 0.5 on a 300 mm half-breadth rising 50 mm: B(1/2) is
    // (P0 + 3 P1 + 3 P2 + P3) / 8 = (206.25, 284.375).
    const CrossSection xs = Section(300, 250, 300);
    TwoRealArray tra;
    xs.ProvideDeckArrayBezier(tra);
    EXPECT_NEAR(tra.get1(10), 206.25, 1e-9);
    EXPECT_NEAR(tra.get2(10), 284.375, 1e-9);
}

TEST_F(BezierDeck, SearchesLandWithinTheirTolerance) {
    const CrossSection xs = Section(300, 250, 300);
    Point ctl[4];
    Controls(300, 250, 300, 0.5, 0.5, ctl);
    for (double x = 10; x < 300; x += 20) {
        const double t = Solve(ctl, x, true);
        const Point d = Derivative(ctl, t);
        // The search stops within 0.01 mm in x; the height it answers is off by
        // at most that times the slope |dy/dx|.
        EXPECT_NEAR(xs.rBezierDeckY_X(x), Bernstein(ctl, t).y, 0.01 * std::fabs(d.y / d.x) + 1e-9) << x;
    }
    for (double y = 251; y < 300; y += 4) {
        const double t = Solve(ctl, y, false);
        const Point d = Derivative(ctl, t);
        EXPECT_NEAR(xs.rBezierDeckX_Y(y), Bernstein(ctl, t).x, 0.01 * std::fabs(d.x / d.y) + 1e-9) << y;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BezierDeck, RoundTrip) {
    const CrossSection xs = Section(330, 240, 280, 3, 6);
    Point ctl[4];
    Controls(330, 240, 280, 0.3, 0.6, ctl);
    for (double x = 14; x < 275; x += 13) {
        const double y = xs.rBezierDeckY_X(x);
        const Point d = Derivative(ctl, Solve(ctl, x, true));
        // Two searches each within 0.01 in their own coordinate: 0.01 in x, and
        // 0.01 in y carried into x by |dx/dy|.
        EXPECT_NEAR(xs.rBezierDeckX_Y(y), x, 0.01 + 0.01 * std::fabs(d.x / d.y) + 1e-9) << x;
    }
}

TEST_F(BezierDeck, EndTestsAreExact) {
    const CrossSection xs = Section(300, 250, 300);
    EXPECT_EQ(xs.rBezierDeckX_Y(250), 300);
    EXPECT_EQ(xs.rBezierDeckX_Y(300), 0);
    EXPECT_NE(xs.rBezierDeckX_Y(250.005), 300);  // searched, not snapped
    EXPECT_NEAR(xs.rBezierDeckX_Y(250.005), 300, 0.5);
    EXPECT_EQ(xs.rBezierDeckX_Y(249.999), kNoPoint);
    EXPECT_EQ(xs.rBezierDeckX_Y(300.001), kNoPoint);
    EXPECT_EQ(xs.rBezierDeckY_X(300), 250);
    EXPECT_EQ(xs.rBezierDeckY_X(0), 300);
    EXPECT_EQ(xs.rBezierDeckY_X(-0.001), kNoPoint);
    EXPECT_EQ(xs.rBezierDeckY_X(300.001), kNoPoint);
    EXPECT_EQ(xs.rBezierDeckY_X(std::nan("")), kNoPoint);
    EXPECT_EQ(xs.rBezierDeckX_Y(std::nan("")), kNoPoint);
}

TEST_F(BezierDeck, DeckLevelWithOrBelowTheSeamIsFlat) {
    // Fault: a deck below the seam was drawn and evaluated dipping under it.
    for (double deckHt : {250.0, 230.0}) {
        const CrossSection xs = Section(deckHt, 250, 300);
        EXPECT_EQ(xs.rBezierDeckX_Y(250), 300) << deckHt;
        EXPECT_EQ(xs.rBezierDeckX_Y(240), kNoPoint) << deckHt;
        EXPECT_EQ(xs.rBezierDeckX_Y(251), kNoPoint) << deckHt;
        for (double x : {0.0, 1.0, 150.0, 299.0}) EXPECT_EQ(xs.rBezierDeckY_X(x), 250) << deckHt << " " << x;
        TwoRealArray tra;
        xs.ProvideDeckArrayBezier(tra);
        ASSERT_EQ(tra.uBound(), 20);
        for (int32_t i = 0; i <= 20; ++i) EXPECT_EQ(tra.get2(i), 250) << i;
        EXPECT_EQ(tra.get1(0), 300);
        EXPECT_EQ(tra.get1(20), 0);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BezierDeck, SeamWithoutBreadth) {
    const CrossSection xs = Section(300, 250, 0);
    EXPECT_EQ(xs.rBezierDeckY_X(0), 250);  // the seam test comes first
    EXPECT_EQ(xs.rBezierDeckY_X(0.5), kNoPoint);
    TwoRealArray tra;
    xs.ProvideDeckArrayBezier(tra);
    ASSERT_EQ(tra.uBound(), 20);
    for (int32_t i = 0; i <= 20; ++i) EXPECT_EQ(tra.get1(i), 0) << i;
    EXPECT_EQ(tra.get2(0), 250);
    EXPECT_NEAR(tra.get2(20), 300, 1e-12);
}

TEST_F(BezierDeck, EndStationsGetADeckToo) {
    for (int32_t station : {0, 5000}) {
        K().XG->iDeckPeakCp = 5;
        K().XG->iDeckSeamCp = 5;
        CrossSection xs(K(), station);
        xs.rDeckHt = 340;
        xs.rSeamHt = 330;
        xs.rSeamHalfWth = 10;
        TwoRealArray tra;
        xs.ProvideDeckArrayBezier(tra);
        EXPECT_EQ(tra.uBound(), 20) << station;
    }
}

TEST_F(BezierDeck, SearchThatCannotSettleIsBoundedAndReported) {
    // On a deck ten kilometres wide, 20 halvings of t leave steps of about
    // 10 mm in x: the 0.01 mm tolerance cannot be met.
    const CrossSection xs = Section(1e7 + 100, 100, 1e7);
    EXPECT_EQ(xs.rBezierDeckY_X(3333333.3333), kNoPoint);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Could not get out of loop: rBezierDeckY_X");
    EXPECT_EQ(xs.rBezierDeckX_Y(3333333.3333), kNoPoint);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1], "Could not get out of loop: rBezierDeckX_Y");
}

TEST_F(BezierDeck, FailedSearchesInALoopAreCollectedIntoOneMessage) {
    // Fault: one modal box per station.
    const CrossSection xs = Section(1e7 + 100, 100, 1e7);
    {
        platform::MessageBatch batch;
        for (int i = 0; i < 50; ++i) xs.rBezierDeckY_X(3333333.3333 + i);
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
