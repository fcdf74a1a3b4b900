// The hollow and sponson sides: two Bezier segments through a third point.
// Checked against the segments built here from their description (the first
// control found by intersecting lines, the curve evaluated in Bernstein form),
// their end tests, bounded searches and the messages they report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

// The evaluators' answer when the side has no point at the given value. The tests compare it with
// EXPECT_EQ, so it must be returned exactly and never rounded or scaled.
constexpr double kNoPoint = -99999.0;
constexpr double k85Degrees = 1.48352986419518;

struct Point {
    double x, y;
};

// Weights the four control points by the Bernstein polynomials. At t = 0 only p[0] is left and at
// t = 1 only p[3], so a segment's ends come out exactly.
Point Bernstein(const Point p[4], double t) {
    const double u = 1 - t;
    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return {b0 * p[0].x + b1 * p[1].x + b2 * p[2].x + b3 * p[3].x, b0 * p[0].y + b1 * p[1].y + b2 * p[2].y + b3 * p[3].y};
}
// The rate of change of both coordinates with t, built from the three differences between
// neighbouring control points. Callers use only the ratio of the two parts, in which t cancels and
// leaves dy/dx or dx/dy.
Point Derivative(const Point p[4], double t) {
    const double u = 1 - t;
    return {3 * u * u * (p[1].x - p[0].x) + 6 * u * t * (p[2].x - p[1].x) + 3 * t * t * (p[3].x - p[2].x),
            3 * u * u * (p[1].y - p[0].y) + 6 * u * t * (p[2].y - p[1].y) + 3 * t * t * (p[3].y - p[2].y)};
}

// The side as described: foot F, run and rise to the seam, third point T at
// half the run and 0.6 of the rise, passed with the slope fullness * 0.4 * rise
// over half the run; the upper segment meets the seam vertically; the lower one
// leaves (rWatHalfWth, yF) along the hull's angle, its control at 0.7 of the
// way from F along that angle to the line through (xF + h, yF) and
// (xF, yT - k).
struct Side {
    // Lower ends and upper begins in T, so lower[3] and upper[0] are the same point.
    Point lower[4], upper[4];
    Point T;
};
// watHalf is where the curve starts and (xF, yF) the foot from which run, rise and third point are
// measured; the two differ once the keel is at or above the water. For a foot at (250, 0), a seam
// at (290, 160) and fullness 0.7: h = 20, T = (270, 96), k = 44.8.
Side Describe(double watHalf, double xF, double yF, double seamHalf, double seamHt, double alpha, double fullness) {
    // The floor of 1e-6 keeps the run positive when the seam is no wider than the foot; otherwise
    // h would be zero or negative and T would fall on or inside the foot.
    const double dx = std::max(seamHalf - xF, 1e-6), dy = seamHt - yF, h = dx / 2;
    Side s;
    s.T = {xF + h, yF + 0.6 * dy};
    const double k = fullness * 0.4 * dy;
    s.upper[0] = s.T;
    // This control lies from T along (h, k), and lower[2] lies from T along the opposite
    // direction. That shared line is what makes the two segments meet without a corner, so neither
    // may change direction alone.
    s.upper[1] = {s.T.x + 0.4 * h, s.T.y + 0.4 * k};
    // Shares its x with the seam point, which makes the curve arrive vertically. The tangent
    // through T reaches the seam's x at yT + k, and the control lies 0.8 of the remaining height
    // below the seam: with the numbers above, 160 - 0.8 * 19.2 = 144.64.
    s.upper[2] = {seamHalf, seamHt - 0.8 * (0.4 * dy - k)};
    s.upper[3] = {seamHalf, seamHt};
    // F + d (cos a, sin a) = A + s (B - A), solved by Cramer's rule.
    const Point A{xF + h, yF}, B{xF, s.T.y - k};
    const double ux = std::cos(alpha), uy = std::sin(alpha), vx = B.x - A.x, vy = B.y - A.y;
    // For an angle from 0 to a right angle and a positive rise, both parts have the same sign, so
    // the determinant is not zero. With the numbers above, d is 20 at angle 0, where the ray meets
    // A, and 51.2 at a right angle, where it meets B.
    const double det = ux * (-vy) - uy * (-vx);
    const double d = ((A.x - xF) * (-vy) - (A.y - yF) * (-vx)) / det;
    // The segment starts at watHalf although d was measured from xF, so with a foot elsewhere the
    // whole first leg is shifted sideways and keeps its angle.
    s.lower[0] = {watHalf, yF};
    s.lower[1] = {watHalf + 0.7 * d * ux, yF + 0.7 * d * uy};
    s.lower[2] = {s.T.x - 0.8 * h, s.T.y - 0.8 * k};
    s.lower[3] = s.T;
    return s;
}
// The sponson's factor: 0.2 up to a shape ratio of 0.1, 0.7 above 0.8, a
// half-cosine step between.
double SponsonFullness(double seamHt, double seamHalf) {
    // The step joins both constants without a jump: the cosine is 1 at 0.1 and -1 at 0.8. Halfway,
    // at 0.45, it is 0 and the factor is 0.2 + 0.25 = 0.45.
    const double r = seamHt / (2 * seamHalf);
    if (r <= 0.1) return 0.2;
    if (r > 0.8) return 0.7;
    return 0.2 + 0.5 * (1 - std::cos((r - 0.1) / 0.7 * 3.141592653589793)) / 2;
}
// Along a segment whose coordinate rises with t: the point where it has the value.
Point Solve(const Point p[4], double v, bool byX, Point* slope = nullptr) {
    // Plain bisection, which needs the chosen coordinate to rise over the whole segment. Sixty
    // halvings shrink the interval to 2^-60, so the error is negligible beside the 0.01 allowed to
    // the evaluators under test.
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const Point q = Bernstein(p, mid);
        if ((byX ? q.x : q.y) < v) lo = mid; else hi = mid;
    }
    // The slope is taken at the t that was found, so the caller can turn a tolerance in one
    // coordinate into one in the other.
    if (slope != nullptr) *slope = Derivative(p, lo);
    return Bernstein(p, lo);
}

class TwoPieceSide : public FreshDesign {
protected:

    static CrossSection Section(double watHalf, double seamHalf, double seamHt, double watAng, double draft = 100,
                                double keelHalf = 0, int32_t station = 2500) {
        // The fields are set after construction and replace whatever the constructor left there,
        // so the tests depend on these six numbers and the station. A negative draft puts the keel
        // above the water, and the side then starts at height -draft.
        CrossSection xs(K(), station);
        xs.rWatHalfWth = watHalf;
        xs.rSeamHalfWth = seamHalf;
        xs.rSeamHt = seamHt;
        xs.rActualWatAng = watAng;
        xs.rDraft = draft;
        xs.rMinHalfKeel = keelHalf;
        return xs;
    }
    static std::vector<Point> Rows(const CrossSection& xs, bool hollow) {
        TwoRealArray tra;
        if (hollow) xs.ProvideSideArrayHollow(tra); else xs.ProvideSideArraySponson(tra);
        std::vector<Point> rows;
        // uBound is the last valid index, hence the <=. An empty array reports -1 and gives an
        // empty vector.
        for (int32_t i = 0; i <= tra.uBound(); ++i) rows.push_back({tra.get1(i), tra.get2(i)});
        return rows;
    }
    static void ExpectRowsFollow(const std::vector<Point>& rows, const Side& s) {
        // ASSERT macros need a function that returns void, and a failure here leaves this helper,
        // not the calling test. Rows 0 to 9 are the lower segment and 10 to 19 the upper, both at
        // t = i / 9, so T is listed twice.
        ASSERT_EQ(rows.size(), 20u);
        for (int i = 0; i < 10; ++i) {
            const Point a = Bernstein(s.lower, i / 9.0), b = Bernstein(s.upper, i / 9.0);
            // Power form against Bernstein form on a few hundred mm.
            EXPECT_NEAR(rows[i].x, a.x, 1e-9) << i;
            EXPECT_NEAR(rows[i].y, a.y, 1e-9) << i;
            EXPECT_NEAR(rows[10 + i].x, b.x, 1e-9) << 10 + i;
            EXPECT_NEAR(rows[10 + i].y, b.y, 1e-9) << 10 + i;
        }
    }
};

TEST_F(TwoPieceSide, HollowArrayFollowsItsSegments) {
    struct Case {
        double watHalf, seamHalf, seamHt, watAng;
    };
    for (const Case c : {Case{250, 290, 160, k85Degrees}, Case{250, 330, 120, 1.1}, Case{100, 260, 300, 0.4}}) {
        const CrossSection xs = Section(c.watHalf, c.seamHalf, c.seamHt, c.watAng);
        const Side s = Describe(c.watHalf, c.watHalf, 0, c.seamHalf, c.seamHt, c.watAng, 0.7);
        const std::vector<Point> rows = Rows(xs, true);
        ExpectRowsFollow(rows, s);
        // Ends and join are compared exactly: the list has to hit the waterline and seam points
        // without rounding, and both copies of T must be identical.
        EXPECT_EQ(rows[0].x, c.watHalf);
        EXPECT_EQ(rows[0].y, 0);
        EXPECT_EQ(rows[19].x, c.seamHalf);
        EXPECT_EQ(rows[19].y, c.seamHt);
        EXPECT_EQ(rows[9].x, rows[10].x);
        EXPECT_EQ(rows[9].y, rows[10].y);
        EXPECT_NEAR(rows[9].x, c.watHalf + (c.seamHalf - c.watHalf) / 2, 1e-12);
        EXPECT_NEAR(rows[9].y, 0.6 * c.seamHt, 1e-12);
    }
}

TEST_F(TwoPieceSide, EvaluatorsAgreeWithTheSegmentsWithinTheSearchTolerance) {
    const double watHalf = 250, seamHalf = 310, seamHt = 180;
    const Side s = Describe(watHalf, watHalf, 0, seamHalf, seamHt, k85Degrees, 0.7);
    for (bool hollow : {true, false}) {
        // Sponson: 180 / 620 is a ratio of 0.29.
        const Side side =
            hollow ? s : Describe(watHalf, watHalf, 0, seamHalf, seamHt, k85Degrees, SponsonFullness(seamHt, seamHalf));
        const CrossSection xs = Section(watHalf, seamHalf, seamHt, k85Degrees);
        for (double x = watHalf + 0.3; x < seamHalf - 0.01; x += 1.3) {
            // Within 0.01 of T the evaluators return T itself without searching, so the bound
            // derived from the slope does not describe them there.
            if (std::fabs(x - side.T.x) < 0.01) continue;
            Point slope;
            const Point on = Solve(x < side.T.x ? side.lower : side.upper, x, true, &slope);
            const double y = hollow ? xs.rHollowSideY_X(x) : xs.rSponsonSideY_X(x);
            // Within 0.01 in x, so within 0.01 |dy/dx| in y.
            EXPECT_NEAR(y, on.y, 0.01 * std::fabs(slope.y / slope.x) + 1e-9) << hollow << " " << x;
        }
        // Starts beyond the 0.01 within which the lower end answers with its exact point, and
        // stops short of the same zone at the seam.
        for (double y = 0.2; y < seamHt - 0.01; y += 1.1) {
            if (std::fabs(y - side.T.y) < 0.01) continue;
            Point slope;
            const Point on = Solve(y < side.T.y ? side.lower : side.upper, y, false, &slope);
            const double x = hollow ? xs.rHollowSideX_Y(y) : xs.rSponsonSideX_Y(y);
            EXPECT_NEAR(x, on.x, 0.01 * std::fabs(slope.x / slope.y) + 1e-9) << hollow << " " << y;
        }
    }
    // An empty message list also shows that none of the searches above ran out of steps.
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(TwoPieceSide, EndsAndThirdPointAnswerWithoutASearch) {
    const CrossSection xs = Section(250, 290, 160, k85Degrees);
    // Half the run of 40 beyond 250, and 0.6 of the 160 rise.
    const Point T{270, 96};
    EXPECT_EQ(xs.rHollowSideX_Y(0.009), 250);
    EXPECT_EQ(xs.rHollowSideX_Y(159.991), 290);
    EXPECT_EQ(xs.rHollowSideX_Y(T.y + 0.009), T.x);
    EXPECT_EQ(xs.rHollowSideY_X(250.009), 0);
    EXPECT_EQ(xs.rHollowSideY_X(289.991), 160);
    EXPECT_EQ(xs.rHollowSideY_X(T.x - 0.009), T.y);
    // Where the lower end and the seam both lie within 0.01, the lower end wins.
    const CrossSection low = Section(250, 250.005, 0.005, k85Degrees);
    // The height 0.003 is nearer to the seam at 0.005 than to the water, yet 250 is expected: the
    // order of the end tests decides, not the distance. The next line checks the same for x.
    EXPECT_EQ(low.rHollowSideX_Y(0.003), 250);
    EXPECT_EQ(low.rHollowSideY_X(250.003), 0);
}

TEST_F(TwoPieceSide, OutsideTheSideOnlyTheHollowSidesHalfBreadthsBeep) {
    for (bool hollow : {true, false}) {
        services.beeps = 0;
        const CrossSection xs = Section(250, 290, 160, k85Degrees);
        auto yx = [&](double x) { return hollow ? xs.rHollowSideY_X(x) : xs.rSponsonSideY_X(x); };
        auto xy = [&](double y) { return hollow ? xs.rHollowSideX_Y(y) : xs.rSponsonSideX_Y(y); };
        EXPECT_EQ(xy(-0.02), kNoPoint);
        EXPECT_EQ(xy(160.02), kNoPoint);
        EXPECT_EQ(services.beeps, 0);
        EXPECT_EQ(yx(290.02), kNoPoint);
        EXPECT_EQ(yx(249.98), kNoPoint);
        // The two half-breadths outside the side give one beep each on the hollow side and none on
        // the sponson; heights outside it stay silent on both.
        EXPECT_EQ(services.beeps, hollow ? 2 : 0);
        // Every ordered comparison with NaN is false, so a range check written as two rejections
        // would let it through to the search.
        EXPECT_EQ(yx(std::nan("")), kNoPoint);
        EXPECT_EQ(xy(std::nan("")), kNoPoint);
    }
}

TEST_F(TwoPieceSide, KeelAtOrAboveTheWater) {
    // rDraft 0: the evaluators answer the waterline point, the third point is
    // placed from the keel half-width.
    {
        const CrossSection xs = Section(40, 120, 200, k85Degrees, 0, 20);
        EXPECT_EQ(xs.rHollowSideX_Y(0), 40);
        const std::vector<Point> rows = Rows(xs, true);
        ASSERT_EQ(rows.size(), 20u);
        // The run is counted from the keel half-width: (120 - 20) / 2 = 50 beyond 20. The list
        // itself still starts at the waterline half-width of 40.
        EXPECT_NEAR(rows[9].x, 20 + 50, 1e-12);
        EXPECT_EQ(rows[0].x, 40);
        ExpectRowsFollow(rows, Describe(40, 20, 0, 120, 200, k85Degrees, 0.7));
    }
    // rDraft -30: the lower end is the keel corner, the list starts at the
    // waterline half-width at keel height.
    for (bool hollow : {true, false}) {
        // The foot is (15, 30), so the run is 85 and the rise 220. At height 30 the evaluators
        // answer 15 while the first row has x = 0; both are expected.
        const CrossSection xs = Section(0, 100, 250, k85Degrees, -30, 15);
        EXPECT_EQ(hollow ? xs.rHollowSideX_Y(30) : xs.rSponsonSideX_Y(30), 15);
        EXPECT_EQ(hollow ? xs.rHollowSideY_X(15) : xs.rSponsonSideY_X(15), 30);
        EXPECT_EQ(hollow ? xs.rHollowSideX_Y(29.9) : xs.rSponsonSideX_Y(29.9), kNoPoint);
        const std::vector<Point> rows = Rows(xs, hollow);
        ASSERT_EQ(rows.size(), 20u);
        EXPECT_EQ(rows[0].x, 0);
        EXPECT_EQ(rows[0].y, 30);
        EXPECT_NEAR(rows[9].x, 15 + 42.5, 1e-12);
        EXPECT_NEAR(rows[9].y, 30 + 0.6 * 220, 1e-12);
    }
}

TEST_F(TwoPieceSide, SeamNoWiderThanTheFoot) {
    const CrossSection xs = Section(250, 240, 160, k85Degrees);
    const std::vector<Point> rows = Rows(xs, true);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_NEAR(rows[9].x, 250 + 0.0000005, 1e-12);  // a run of 1e-6
    // 245 lies between seam and foot, where this reversed side has no point.
    EXPECT_EQ(xs.rHollowSideY_X(245), kNoPoint);
    EXPECT_EQ(services.beeps, 1);
    for (const Point& p : rows) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // A seam not above the lower end: only the two ends answer.
    const CrossSection flat = Section(250, 290, -5, k85Degrees);
    // Both ends are still matched by their own height, but nothing between them is, since no
    // height lies above the lower end and below the seam.
    EXPECT_EQ(flat.rHollowSideX_Y(0), 250);
    EXPECT_EQ(flat.rHollowSideX_Y(-5), 290);
    EXPECT_EQ(flat.rHollowSideX_Y(-2.5), kNoPoint);
}

TEST_F(TwoPieceSide, EndStations) {
    struct Case {
        int32_t station;
        double seamHt;
    };
    for (bool hollow : {true, false}) {
        for (const Case c : {Case{0, 330}, Case{5000, 180}}) {
            services.beeps = 0;
            const CrossSection xs = Section(0, 5, c.seamHt, k85Degrees, 0, 0, c.station);
            auto yx = [&](double x) { return hollow ? xs.rHollowSideY_X(x) : xs.rSponsonSideY_X(x); };
            auto xy = [&](double y) { return hollow ? xs.rHollowSideX_Y(y) : xs.rSponsonSideX_Y(y); };
            // At the end stations the side shrinks to one point on the centre line at seam height,
            // so the seam half-breadth of 5 plays no part and the list is empty.
            EXPECT_EQ(xy(c.seamHt + 0.009), 0);
            EXPECT_EQ(xy(c.seamHt + 0.5), kNoPoint);
            EXPECT_EQ(yx(0.009), c.seamHt);
            EXPECT_EQ(services.beeps, 0);
            // The tolerance is strict: 0.009 is accepted and 0.01 is not.
            EXPECT_EQ(yx(0.01), kNoPoint);
            EXPECT_EQ(services.beeps, hollow ? 1 : 0);
            EXPECT_TRUE(Rows(xs, hollow).empty());
        }
    }
}

TEST_F(TwoPieceSide, RoundTrip) {
    struct Case {
        double watHalf, seamHalf, seamHt, watAng;
    };
    for (bool hollow : {true, false}) {
        for (const Case c : {Case{250, 290, 160, k85Degrees}, Case{250, 330, 120, 1.1}, Case{100, 260, 300, 0.4}}) {
            const CrossSection xs = Section(c.watHalf, c.seamHalf, c.seamHt, c.watAng);
            const double f = hollow ? 0.7 : SponsonFullness(c.seamHt, c.seamHalf);
            const Side side = Describe(c.watHalf, c.watHalf, 0, c.seamHalf, c.seamHt, c.watAng, f);
            for (double x = c.watHalf + 0.05; x < c.seamHalf - 0.01; x += 0.9) {
                const double y = hollow ? xs.rHollowSideY_X(x) : xs.rSponsonSideY_X(x);
                ASSERT_NE(y, kNoPoint) << x;
                // Near the ends the inverse returns the end point itself, so x cannot be
                // recovered. Values near T need no such skip, because snapping to T moves them by
                // less than 0.01, which the bound below already allows.
                if (y < 0.01 || c.seamHt - y < 0.01) continue;
                Point slope;
                Solve(x < side.T.x ? side.lower : side.upper, x, true, &slope);
                const double back = hollow ? xs.rHollowSideX_Y(y) : xs.rSponsonSideX_Y(y);
                // Each search stops within 0.01 in its own coordinate: 0.01 in x,
                // and 0.01 in y carried into x by |dx/dy|.
                EXPECT_NEAR(back, x, 0.01 + 0.01 * std::fabs(slope.x / slope.y) + 1e-9)
                    << hollow << " " << c.watAng << " " << x;
            }
        }
    }
}

TEST_F(TwoPieceSide, SearchesThatCannotSettleAreBoundedAndNamed) {
    // Ten kilometres of side: 20 halvings of t leave steps of metres.
    struct Case {
        bool hollow;
        bool yOfX;
        double value;
        const char* text;
    };
    // T is at (5e6, 6e6), so 1e6 and 3e6 fall on the lower segment and 8e6 on the upper. The texts
    // are compared whole, including the different spellings "thirdpoint" and "third point".
    const Case cases[] = {
        {true, true, 1e6, "Could not get out of loop: rHollowSideY_X water to third point"},
        {true, true, 8e6, "Could not get out of loop: rHollowSideY_X thirdpoint to seam"},
        {true, false, 3e6, "Could not get out of loop: rHollowSideX_Y water to third point"},
        {true, false, 8e6, "Could not get out of loop: rHollowSideX_Y third point to seam"},
        {false, true, 1e6, "Could not get out of loop: rSponsonSideY_X water to third point"},
        {false, true, 8e6, "Could not get out of loop: rSponsonSideY_X thirdpoint to seam"},
        {false, false, 3e6, "Could not get out of loop: rSponsonSideX_Y water to third point"},
        {false, false, 8e6, "Could not get out of loop: rSponsonSideX_Y third point to seam"},
    };
    // A span of 1e7 cut into 2^20 steps leaves about 9.5 per step, far coarser than the 0.01 at
    // which a search stops.
    const CrossSection xs = Section(0, 1e7, 1e7, k85Degrees);
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below belongs to this call alone.
        services.messages.clear();
        double v;
        if (c.hollow) v = c.yOfX ? xs.rHollowSideY_X(c.value + 0.1234) : xs.rHollowSideX_Y(c.value + 0.1234);
        else v = c.yOfX ? xs.rSponsonSideY_X(c.value + 0.1234) : xs.rSponsonSideX_Y(c.value + 0.1234);
        EXPECT_EQ(v, kNoPoint) << c.text;
        ASSERT_EQ(services.messages.size(), 1u) << c.text;
        EXPECT_EQ(services.messages[0], c.text);
    }
}

TEST_F(TwoPieceSide, MessagesAndBeepsInALoopAreCollected) {
    // Fault: a modal box or a beep per station.
    const CrossSection huge = Section(0, 1e7, 1e7, k85Degrees);
    const CrossSection xs = Section(250, 290, 160, k85Degrees);
    {
        platform::MessageBatch batch;
        for (int i = 0; i < 30; ++i) {
            huge.rHollowSideY_X(1e6 + i + 0.1234);
            xs.rHollowSideY_X(400 + i);
        }
        // Checked inside the braces, because the batch delivers what it holds when it goes out of
        // scope.
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(services.beeps, 0);
    }
    // All thirty failed searches lie on the same segment and carry the same text, so a single
    // message is left.
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(TwoPieceSide, SponsonFullnessFollowsTheShapeRatio) {
    // Seam half-breadth 300, so the ratio is the seam height over 600.
    struct Case {
        double seamHt, fullness;
    };
    // The ratios are 0.05, 0.1, 0.45, about 0.802 and 1.5: below and exactly on the lower limit,
    // the middle of the step, just past the upper limit and far beyond it.
    for (const Case c : {Case{30, 0.2}, Case{60, 0.2}, Case{270, 0.45}, Case{481, 0.7}, Case{900, 0.7}}) {
        const CrossSection xs = Section(250, 300, c.seamHt, k85Degrees);
        ExpectRowsFollow(Rows(xs, false), Describe(250, 250, 0, 300, c.seamHt, k85Degrees, c.fullness));
    }
}

TEST_F(TwoPieceSide, TallSponsonIsTheHollowSide) {
    // The first ratio, 500 / 600, is above 0.8 and gives 0.7, the hollow side's own factor. The
    // second section has a seam half-breadth of zero, which leaves the ratio without a usable
    // divisor, and must still match the hollow side.
    for (const CrossSection& xs : {Section(250, 300, 500, k85Degrees), Section(0, 0, 200, k85Degrees, -20, 0)}) {
        const std::vector<Point> sponson = Rows(xs, false), hollow = Rows(xs, true);
        ASSERT_EQ(sponson.size(), hollow.size());
        for (size_t i = 0; i < hollow.size(); ++i) {
            EXPECT_NEAR(sponson[i].x, hollow[i].x, 1e-12) << i;
            EXPECT_NEAR(sponson[i].y, hollow[i].y, 1e-12) << i;
        }
    }
}

TEST_F(TwoPieceSide, NoNaNForAnySection) {
    const double angles[] = {-1, 0, 0.3, k85Degrees, 1.570796326794897, 2.5, 3.141592653589793};
    struct Seam {
        double half, ht;
    };
    for (double a : angles) {
        // Seams level with the water, inside the foot, at the origin, below the water and very
        // tall. Together with the angles they reach a zero rise, a reversed run and rays that
        // point inboard.
        for (const Seam s : {Seam{250, 0}, Seam{240, 100}, Seam{0, 0}, Seam{300, -40}, Seam{260, 2000}}) {
            for (bool hollow : {true, false}) {
                const CrossSection xs = Section(250, s.half, s.ht, a);
                for (double x = -5; x < 310; x += 4.1) {
                    // kNoPoint passes this check, so an evaluator may refuse a value but may not
                    // return NaN. The ranges run past both ends of the side on purpose.
                    EXPECT_FALSE(std::isnan(hollow ? xs.rHollowSideY_X(x) : xs.rSponsonSideY_X(x)));
                }
                for (double y = -45; y < 2010; y += 17.3) {
                    EXPECT_FALSE(std::isnan(hollow ? xs.rHollowSideX_Y(y) : xs.rSponsonSideX_Y(y)));
                }
                // The rows are tested for infinity as well, which a division by a vanishing
                // determinant would produce.
                for (const Point& p : Rows(xs, hollow)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            }
        }
    }
}

}  // namespace
