// The Bezier side against its curve built here from its description and
// evaluated in Bernstein form, its raised-keel factors, its end rows, and the
// exception that once answered a valid-looking half-breadth of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;
constexpr double kHalfPi = 1.570796326794897;

struct Point {
    double x, y;
};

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
Point Solve(const Point p[4], double v, bool byX, Point& slope) {
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        const Point q = Bernstein(p, mid);
        if ((byX ? q.x : q.y) < v) lo = mid; else hi = mid;
    }
    slope = Derivative(p, lo);
    return Bernstein(p, lo);
}

class BezierSide : public FreshDesign {
protected:

    CrossSection Section(double watHalf, double seamHalf, double seamHt, double watAng, double draft = 100,
                         int32_t watCp = 5, int32_t seamCp = 5, int32_t station = 2500) {
        K().XG->iSideWatCp = watCp;
        K().XG->iSideSeamCp = seamCp;
        CrossSection xs(K(), station);
        xs.rWatHalfWth = watHalf;
        xs.rSeamHalfWth = seamHalf;
        xs.rSeamHt = seamHt;
        xs.rActualWatAng = watAng;
        xs.rDraft = draft;
        return xs;
    }
    // The curve as described: from (rWatHalfWth, start height) along the hull's
    // angle for the waterline factor's share of the reach (the shorter of the
    // distances along that angle to the seam's half-breadth and to its height),
    // into the seam from straight below by the seam factor's share of its height.
    static void Controls(double watHalf, double seamHalf, double seamHt, double angle, double start, double w,
                         double s, double reach, Point c[4]) {
        c[0] = {watHalf, start};
        c[1] = {watHalf + w * reach * std::cos(angle), start + w * reach * std::sin(angle)};
        c[2] = {seamHalf, seamHt - s * seamHt};
        c[3] = {seamHalf, seamHt};
    }
    static double Reach(double watHalf, double seamHalf, double seamHt, double angle) {
        return std::min((seamHalf - watHalf) / std::cos(angle), seamHt / std::sin(angle));
    }
    static void ExpectArrayFollows(const CrossSection& xs, const Point c[4]) {
        TwoRealArray tra;
        xs.ProvideSideArrayBezier(tra);
        ASSERT_EQ(tra.uBound(), 20);
        for (int32_t i = 0; i <= 20; ++i) {
            const Point q = Bernstein(c, i / 20.0);
            EXPECT_NEAR(tra.get1(i), q.x, 1e-9) << i;  // power form against Bernstein form
            EXPECT_NEAR(tra.get2(i), q.y, 1e-9) << i;
        }
    }
};

TEST_F(BezierSide, ArrayIsTheDescribedCurve) {
    struct Case {
        double watHalf, seamHalf, seamHt, angle;
        int32_t watCp, seamCp;
    };
    // Reach limited by the breadth, by the height, and settings other than 5.
    for (const Case c : {Case{250, 280, 200, 1.3, 5, 5}, Case{200, 320, 150, 0.7, 5, 5}, Case{250, 290, 180, 1.0, 2, 8}}) {
        const CrossSection xs = Section(c.watHalf, c.seamHalf, c.seamHt, c.angle, 100, c.watCp, c.seamCp);
        Point ctl[4];
        Controls(c.watHalf, c.seamHalf, c.seamHt, c.angle, 0, c.watCp / 10.0, c.seamCp / 10.0,
                 Reach(c.watHalf, c.seamHalf, c.seamHt, c.angle), ctl);
        ExpectArrayFollows(xs, ctl);
    }
}

TEST_F(BezierSide, DefaultsPutTheSeamControlAtHalfTheSeamHeight) {
    const CrossSection xs = Section(250, 280, 200, 1.3);
    TwoRealArray tra;
    xs.ProvideSideArrayBezier(tra);
    // B(1/2) = (P0 + 3 P1 + 3 P2 + P3) / 8 with P2 = (280, 100) and P1 half the
    // reach (30 / cos 1.3) along 1.3 rad from (250, 0).
    const double L = 30 / std::cos(1.3);
    const Point p1{250 + 0.5 * L * std::cos(1.3), 0.5 * L * std::sin(1.3)};
    EXPECT_NEAR(tra.get1(10), (250 + 3 * p1.x + 3 * 280 + 280) / 8, 1e-9);
    EXPECT_NEAR(tra.get2(10), (0 + 3 * p1.y + 3 * 100 + 200) / 8, 1e-9);
    EXPECT_EQ(tra.get1(0), 250);
    EXPECT_EQ(tra.get2(0), 0);
    EXPECT_NEAR(tra.get1(20), 280, 1e-12);
    EXPECT_NEAR(tra.get2(20), 200, 1e-12);
}

TEST_F(BezierSide, RaisedKeelShrinksBothFactors) {
    // The lower end seam height is min(330, 180) = 180.
    struct Case {
        double draft;
        int32_t watCp, seamCp;
        double w, s;
    };
    const Case cases[] = {
        {100, 5, 5, 0.5, 0.5}, {0, 5, 5, 0.5, 0.5},     // keel in the water or at it: unchanged
        {-90, 5, 5, 0.3, 0.3},                          // keel at half of 180: (0.5 - 0.1) / 2 + 0.1
        {-180, 5, 9, 0.1, 0.1}, {-250, 7, 3, 0.1, 0.1},  // at or above 180
        {-90, 1, 9, 0.1, 0.5},                          // a factor of 0.1 stays
    };
    for (const Case& c : cases) {
        const double start = c.draft > 0 ? 0 : -c.draft;
        const CrossSection xs = Section(0, 60, 400, 1.2, c.draft, c.watCp, c.seamCp);
        Point ctl[4];
        Controls(0, 60, 400, 1.2, start, c.w, c.s, Reach(0, 60, 400, 1.2), ctl);
        ExpectArrayFollows(xs, ctl);
    }
}

TEST_F(BezierSide, VerticalOrFlatHullAngleUsesTheSmallDivisor) {
    // Within 0.0001 of pi/2 the breadth reach is the run / 0.0001; with a run
    // of 0.001 that is 10 mm, shorter than the height reach.
    const CrossSection xs = Section(250, 250.001, 200, kHalfPi);
    Point ctl[4];
    Controls(250, 250.001, 200, kHalfPi, 0, 0.5, 0.5, 10, ctl);
    ExpectArrayFollows(xs, ctl);
    // At 0 the height reach is the seam height / 0.0001.
    const CrossSection flat = Section(250, 290, 0.001, 0);
    Controls(250, 290, 0.001, 0, 0, 0.5, 0.5, std::min(40.0, 10.0), ctl);
    ExpectArrayFollows(flat, ctl);
}

TEST_F(BezierSide, HalfBreadthRows) {
    const CrossSection xs = Section(250, 280, 200, 1.3);
    EXPECT_EQ(xs.rBezierSideX_Y(0.01), 250);
    EXPECT_EQ(xs.rBezierSideX_Y(-0.01), 250);
    EXPECT_EQ(xs.rBezierSideX_Y(199.99), 280);
    EXPECT_EQ(xs.rBezierSideX_Y(200.011), kNoPoint);
    EXPECT_EQ(xs.rBezierSideX_Y(-0.011), kNoPoint);
    EXPECT_EQ(xs.rBezierSideX_Y(std::nan("")), kNoPoint);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BezierSide, HeightRows) {
    const CrossSection xs = Section(250, 280, 200, 1.3);
    EXPECT_EQ(xs.rBezierSideY_X(250.0099), 0);
    EXPECT_EQ(xs.rBezierSideY_X(249.991), 0);
    EXPECT_EQ(xs.rBezierSideY_X(279.991), 200);
    EXPECT_EQ(xs.rBezierSideY_X(280.0099), 200);
    EXPECT_EQ(xs.rBezierSideY_X(280.011), kNoPoint);
    EXPECT_EQ(xs.rBezierSideY_X(249.989), kNoPoint);
    EXPECT_EQ(xs.rBezierSideY_X(std::nan("")), kNoPoint);
    // A seam well inside the waterline: no half-breadth is on the side.
    const CrossSection inside = Section(250, 240, 200, 1.3);
    for (double x : {239.0, 240.0, 245.0, 250.0, 251.0}) EXPECT_EQ(inside.rBezierSideY_X(x), kNoPoint) << x;
}

TEST_F(BezierSide, SearchesAgreeWithTheCurve) {
    const CrossSection xs = Section(200, 320, 150, 0.7);
    Point ctl[4];
    Controls(200, 320, 150, 0.7, 0, 0.5, 0.5, Reach(200, 320, 150, 0.7), ctl);
    for (double y = 0.5; y < 149.9; y += 3.1) {
        Point slope;
        const Point on = Solve(ctl, y, false, slope);
        // Within 0.01 in y, so within 0.01 |dx/dy| in x.
        EXPECT_NEAR(xs.rBezierSideX_Y(y), on.x, 0.01 * std::fabs(slope.x / slope.y) + 1e-9) << y;
    }
    for (double x = 201; x < 319.9; x += 2.9) {
        Point slope;
        const Point on = Solve(ctl, x, true, slope);
        EXPECT_NEAR(xs.rBezierSideY_X(x), on.y, 0.01 * std::fabs(slope.y / slope.x) + 1e-9) << x;
        // And back: 0.01 in x, plus 0.01 in y carried into x by |dx/dy|.
        EXPECT_NEAR(xs.rBezierSideX_Y(xs.rBezierSideY_X(x)), x, 0.01 + 0.01 * std::fabs(slope.x / slope.y) + 1e-9)
            << x;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BezierSide, KeelAboveTheWater) {
    const CrossSection xs = Section(0, 60, 300, 1.2, -40);
    EXPECT_EQ(xs.rBezierSideX_Y(40.005), 0);
    EXPECT_EQ(xs.rBezierSideX_Y(39.995), 0);
    EXPECT_EQ(xs.rBezierSideX_Y(20), kNoPoint);
    EXPECT_EQ(xs.rBezierSideX_Y(0.005), 0);  // the waterline row still answers rWatHalfWth
    EXPECT_EQ(xs.rBezierSideY_X(0.005), 40);
    TwoRealArray tra;
    xs.ProvideSideArrayBezier(tra);
    ASSERT_EQ(tra.uBound(), 20);
    EXPECT_EQ(tra.get1(0), 0);
    EXPECT_EQ(tra.get2(0), 40);
}

TEST_F(BezierSide, EndStations) {
    struct Case {
        int32_t station;
        double seamHt;
    };
    for (const Case c : {Case{0, 330}, Case{5000, 180}}) {
        const CrossSection xs = Section(0, 5, c.seamHt, 1.2, 0, 5, 5, c.station);
        EXPECT_EQ(xs.rBezierSideX_Y(c.seamHt), 0) << c.station;
        EXPECT_EQ(xs.rBezierSideX_Y(c.seamHt + 0.009), 0) << c.station;
        EXPECT_EQ(xs.rBezierSideX_Y(c.seamHt + 1), kNoPoint) << c.station;
        EXPECT_EQ(xs.rBezierSideX_Y(0), kNoPoint) << c.station;
        TwoRealArray tra;
        tra.myRedim(2);
        xs.ProvideSideArrayBezier(tra);
        EXPECT_EQ(tra.uBound(), -1) << c.station;
    }
}

TEST_F(BezierSide, AnExceptionIsNoPointNotTheCentreline) {
    // Fault: a failure while evaluating answered 0, a valid half-breadth.
    const CrossSection xs = Section(250, 280, 200, 1.3);
    K().XG.reset();
    EXPECT_EQ(xs.rBezierSideX_Y(100), kNoPoint);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:CrossSection:rBezierSideX_Y");
    // The other two catch nothing: the caller learns of the failure.
    EXPECT_THROW(xs.rBezierSideY_X(265), std::logic_error);
    TwoRealArray tra;
    EXPECT_THROW(xs.ProvideSideArrayBezier(tra), std::logic_error);
}

TEST_F(BezierSide, SearchThatCannotSettleIsBoundedAndReported) {
    const CrossSection xs = Section(0, 1e7, 1e7, 1.2);
    EXPECT_EQ(xs.rBezierSideX_Y(3e6 + 0.1234), kNoPoint);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Could not get out of loop: rBezierSideX_Y");
    EXPECT_EQ(xs.rBezierSideY_X(3e6 + 0.1234), kNoPoint);
    EXPECT_EQ(services.messages.size(), 1u);  // the height search fails silently
    {
        platform::MessageBatch batch;
        for (int i = 0; i < 20; ++i) xs.rBezierSideX_Y(3e6 + i + 0.1234);
        EXPECT_EQ(services.messages.size(), 1u);
    }
    EXPECT_EQ(services.messages.size(), 2u);
}

TEST_F(BezierSide, NoNaNForAnySection) {
    for (double a : {-1.0, 0.0, 0.00005, 0.8, kHalfPi, 2.0, 3.141592653589793}) {
        for (double draft : {100.0, 0.0, -50.0, -400.0}) {
            const CrossSection xs = Section(250, 290, 180, a, draft);
            for (double y = -5; y < 190; y += 3.7) EXPECT_FALSE(std::isnan(xs.rBezierSideX_Y(y)));
            for (double x = 240; x < 300; x += 1.3) EXPECT_FALSE(std::isnan(xs.rBezierSideY_X(x)));
            TwoRealArray tra;
            xs.ProvideSideArrayBezier(tra);
            for (int32_t i = 0; i <= tra.uBound(); ++i) {
                EXPECT_TRUE(std::isfinite(tra.get1(i)) && std::isfinite(tra.get2(i))) << a << " " << draft;
            }
        }
    }
}

// Before: with the seam inside the waterline (a file opened without the
// overlap check) the reach along the hull's angle was negative, the first
// control point landed tens of metres below the keel and the height search
// failed with "Could not get out of loop: rBezierSideX_Y". Without a reach the
// side runs in from the waterline point and stays between it and the seam.
TEST_F(BezierSide, ASeamInsideTheWaterlineKeepsTheSideInItsBox) {
    for (double angle : {0.3, 1.0, kHalfPi - 0.01}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        const CrossSection xs = Section(300, 280, 250, angle);
        TwoRealArray tra;
        xs.ProvideSideArrayBezier(tra);
        ASSERT_EQ(tra.uBound(), 20);
        for (int32_t i = 0; i <= 20; ++i) {
            EXPECT_GE(tra.get1(i), 280 - 1e-9) << i;
            EXPECT_LE(tra.get1(i), 300 + 1e-9) << i;
            EXPECT_GE(tra.get2(i), -1e-9) << i;
            EXPECT_LE(tra.get2(i), 250 + 1e-9) << i;
        }
        for (double y = 5; y < 250; y += 5) {
            const double x = xs.rBezierSideX_Y(y);
            EXPECT_GE(x, 280 - 0.01) << y;
            EXPECT_LE(x, 300 + 0.01) << y;
        }
        EXPECT_TRUE(services.messages.empty()) << services.messages.front();
    }
    // The seam outside the waterline keeps its reach: the first control point
    // lies out along the hull's angle.
    const CrossSection xs = Section(250, 300, 250, 1.0);
    Point c[4];
    Controls(250, 300, 250, 1.0, 0, 0.5, 0.5, Reach(250, 300, 250, 1.0), c);
    ExpectArrayFollows(xs, c);
}

// Before: near the stern of a design whose keel climbs to within a few
// centimetres of the seam (random design 55 at 4270 mm: keel 280.52 mm above
// the water, seam 294.84 mm), the seam control hung s of the seam's height
// below the seam, under the keel, and the side dipped 11.6 mm below its own
// lower end; the DXF export's side check reported it. Both inner controls are
// held between the keel's and the seam's heights, so the side keeps between
// them; a section whose controls lie there already keeps its curve.
TEST_F(BezierSide, AKeelCloseUnderTheSeamKeepsTheSideBetweenKeelAndSeam) {
    K().SV->iSeamHtBow = 522;
    K().SV->iSeamHtStern = 325;
    const double keel = 280.52, seam = 294.84, half = 13.47, angle = 1.4835;
    const CrossSection xs = Section(0, half, seam, angle, -keel, 5, 9);
    // The raised keel's factors for the lower end seam height 325.
    const double w = 0.4 * (325 - keel) / 325 + 0.1, s = 0.8 * (325 - keel) / 325 + 0.1;
    Point c[4];
    Controls(0, half, seam, angle, keel, w, s, Reach(0, half, seam, angle), c);
    ASSERT_LT(c[2].y, keel);  // as described, the seam control lies under the keel
    ASSERT_GT(c[1].y, seam);  // and the waterline control over the seam
    c[2].y = keel;
    c[1].y = seam;
    ExpectArrayFollows(xs, c);
    for (double x = 0.2; x < half; x += 0.2) {
        const double y = xs.rBezierSideY_X(x);
        EXPECT_GE(y, keel - 0.01) << x;
        EXPECT_LE(y, seam + 0.01) << x;
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
    // A keel lower under the same seam leaves both controls where described.
    const CrossSection lower = Section(0, half, seam, angle, -50, 5, 9);
    Controls(0, half, seam, angle, 50, 0.4 * 275 / 325 + 0.1, 0.8 * 275 / 325 + 0.1, Reach(0, half, seam, angle), c);
    ASSERT_GT(c[2].y, 50);
    ASSERT_LT(c[1].y, seam);
    ExpectArrayFollows(lower, c);
}

}  // namespace
