// The straight side: its fairing circles checked as circles (radius, centre,
// tangency), its three cases, its end stations and tolerances, and the sides it
// once could not build (a seam inside the start, no radius).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;
constexpr double k85Degrees = 1.48352986419518;

struct Point {
    double x, y;
};

class StraightSide : public FreshDesign {
protected:

    CrossSection Section(double watHalf, double seamHalf, double seamHt, double watAng, int32_t fair = 100,
                         int32_t station = 2500) {
        K().XG->iFairStraightSide = fair;
        CrossSection xs(K(), station);
        xs.rWatHalfWth = watHalf;
        xs.rSeamHalfWth = seamHalf;
        xs.rSeamHt = seamHt;
        xs.rDraft = 100;
        xs.rActualWatAng = watAng;
        return xs;
    }
    static std::vector<Point> Rows(const CrossSection& xs) {
        TwoRealArray tra;
        xs.ProvideSideArrayStraight(tra);
        std::vector<Point> rows;
        for (int32_t i = 0; i <= tra.uBound(); ++i) rows.push_back({tra.get1(i), tra.get2(i)});
        return rows;
    }
    static double Dist(Point a, double cx, double cy) { return std::hypot(a.x - cx, a.y - cy); }
};

TEST_F(StraightSide, FlatterThanTheHullCapsBothRadiiToHalfTheRise) {
    // Case B. A side 150 mm high: the radius is capped at (150 - 0.01) / 2.
    const CrossSection xs = Section(250, 300, 150, k85Degrees);
    const double R = 74.995;
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 20u);
    // Seam circle: centre R inboard of the seam point at seam height.
    for (int i = 10; i < 20; ++i) EXPECT_NEAR(Dist(rows[i], 300 - R, 150), R, 1e-9) << i;
    // Waterline circle: tangent to the hull's direction at W, on its outer side.
    const double cx = 250 + R * std::sin(k85Degrees), cy = -R * std::cos(k85Degrees);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Dist(rows[i], cx, cy), R, 1e-9) << i;
    // W first, S last, and ascending in x between.
    EXPECT_NEAR(rows[0].x, 250, 1e-9);
    EXPECT_NEAR(rows[0].y, 0, 1e-9);
    EXPECT_NEAR(rows[19].x, 300, 1e-9);
    EXPECT_NEAR(rows[19].y, 150, 1e-9);
    for (int i = 1; i < 20; ++i) EXPECT_GT(rows[i].x, rows[i - 1].x) << i;
    // The segment T1 (row 9) - T2 (row 10) is tangent to both circles.
    const double ux = rows[10].x - rows[9].x, uy = rows[10].y - rows[9].y, len = std::hypot(ux, uy);
    EXPECT_NEAR(((rows[10].x - (300 - R)) * ux + (rows[10].y - 150) * uy) / (len * R), 0, 1e-9);
    EXPECT_NEAR(((rows[9].x - cx) * ux + (rows[9].y - cy) * uy) / (len * R), 0, 1e-9);
}

TEST_F(StraightSide, EvaluatorsFollowTheDrawnSide) {
    const CrossSection xs = Section(250, 300, 150, k85Degrees);
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 20u);
    for (int i = 1; i < 19; ++i) {
        EXPECT_NEAR(xs.rStraightSideY_X(rows[i].x), rows[i].y, 1e-7) << i;
    }
    // On the segment, halfway between its ends.
    const Point mid{(rows[9].x + rows[10].x) / 2, (rows[9].y + rows[10].y) / 2};
    EXPECT_NEAR(xs.rStraightSideY_X(mid.x), mid.y, 1e-9);
    EXPECT_NEAR(xs.rStraightSideX_Y(mid.y), mid.x, 1e-9);
    // Continuous where the pieces meet.
    for (int i : {9, 10}) {
        EXPECT_NEAR(xs.rStraightSideY_X(rows[i].x - 1e-7), xs.rStraightSideY_X(rows[i].x + 1e-7), 1e-5) << i;
    }
}

TEST_F(StraightSide, TangentAngleAtTheHullsAngleHasNoWaterlineCircle) {
    // Case A: W = (250, 0), seam (300, 300), radius 100. The line through W
    // tangent to the seam circle about (200, 300) rises at
    // atan2(300, -50) - asin(100 / |(-50, 300)|).
    const double a = std::atan2(300.0, -50.0) - std::asin(100 / std::hypot(50.0, 300.0));
    const CrossSection xs = Section(250, 300, 300, a);
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].x, 250);
    EXPECT_EQ(rows[0].y, 0);
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(Dist(rows[i], 200, 300), 100, 1e-9) << i;
    EXPECT_NEAR(rows[10].x, 300, 1e-9);
    EXPECT_NEAR(rows[10].y, 300, 1e-9);
    // The tangent search settles within 0.001 r of the circle: about 3e-4 rad.
    EXPECT_NEAR(std::atan2(rows[1].y - rows[0].y, rows[1].x - rows[0].x), a, 2e-3);
    // Between W and T2 both evaluators follow the line W - T2.
    for (double f : {0.1, 0.5, 0.9}) {
        const double x = 250 + f * (rows[1].x - 250);
        const double y = f * rows[1].y;
        EXPECT_NEAR(xs.rStraightSideY_X(x), y, 1e-9) << f;
        EXPECT_NEAR(xs.rStraightSideX_Y(y), x, 1e-9) << f;
    }
}

TEST_F(StraightSide, SteeperThanAHorizontalHullTurnsUpOnASmallerCircle) {
    // Case C with the hull horizontal at the water: the waterline circle stands
    // on W; the seam only 50 mm out (less than 1.1 radii) shrinks it to 50 / 1.1.
    const CrossSection xs = Section(250, 300, 200, 0);
    const double Rw = 50 / 1.1;
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 20u);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(Dist(rows[i], 250, Rw), Rw, 1e-9) << i;
    for (int i = 10; i < 20; ++i) EXPECT_NEAR(Dist(rows[i], 200, 200), 100, 1e-9) << i;  // the seam radius stays
    EXPECT_NEAR(rows[0].x, 250, 1e-9);
    EXPECT_NEAR(rows[0].y, 0, 1e-9);
    EXPECT_NEAR(rows[19].x, 300, 1e-9);
    EXPECT_NEAR(rows[19].y, 200, 1e-9);
    for (int i : {9, 10}) {
        EXPECT_NEAR(xs.rStraightSideY_X(rows[i].x - 1e-7), xs.rStraightSideY_X(rows[i].x + 1e-7), 1e-5) << i;
    }
}

TEST_F(StraightSide, RoundTripOverTheSide) {
    struct Case {
        double watHalf, seamHalf, seamHt, watAng;
        int32_t fair;
    };
    const Case cases[] = {{250, 300, 150, k85Degrees, 100}, {250, 300, 200, 0, 100}, {250, 320, 250, 1.2, 60},
                          {200, 260, 180, 0.6, 40},          {250, 300, 150, k85Degrees, 0}};
    for (const Case& c : cases) {
        const CrossSection xs = Section(c.watHalf, c.seamHalf, c.seamHt, c.watAng, c.fair);
        for (double x = c.watHalf + 0.5; x < c.seamHalf - 0.01; x += 1.7) {
            const double y = xs.rStraightSideY_X(x);
            ASSERT_NE(y, kNoPoint) << x;
            if (y - 0 < 0.01 || c.seamHt - y < 0.01) continue;  // the ends answer their exact point
            // Closed-form inverses; the seam arc is nearly vertical near the
            // seam, where a rounding in y moves x by dx/dy, well below 1e3.
            EXPECT_NEAR(xs.rStraightSideX_Y(y), x, 1e-6) << c.watAng << " " << x;
        }
    }
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(StraightSide, EndStations) {
    struct Case {
        int32_t station;
        double seamHt;
    };
    for (const Case c : {Case{0, 330}, Case{5000, 180}}) {
        const CrossSection xs = Section(0, 10, c.seamHt, k85Degrees, 100, c.station);
        services.beeps = 0;
        EXPECT_EQ(xs.rStraightSideY_X(0), c.seamHt) << c.station;
        EXPECT_EQ(services.beeps, 0);
        EXPECT_EQ(xs.rStraightSideY_X(0.5), kNoPoint) << c.station;
        EXPECT_EQ(services.beeps, 1);
        EXPECT_EQ(xs.rStraightSideX_Y(c.seamHt), 0) << c.station;
        EXPECT_EQ(xs.rStraightSideX_Y(c.seamHt + 1), kNoPoint) << c.station;
        EXPECT_EQ(services.beeps, 1);  // the x-of-y never beeps
        TwoRealArray tra;
        tra.myRedim(4);
        xs.ProvideSideArrayStraight(tra);
        EXPECT_EQ(tra.uBound(), -1) << c.station;
    }
}

TEST_F(StraightSide, KeelAboveTheWaterStartsTheSideAtTheKeelCorner) {
    for (int32_t station : {2500, 0}) {
        CrossSection xs = Section(0, 80, 200, 1.2, 100, station);
        xs.rDraft = -20;
        xs.rMinHalfKeel = 30;
        EXPECT_EQ(xs.rStraightSideY_X(10), 20) << station;  // the flat keel, before the end tests
    }
    CrossSection xs = Section(0, 80, 200, 1.2);
    xs.rDraft = -20;
    xs.rMinHalfKeel = 30;
    EXPECT_EQ(xs.rStraightSideX_Y(20), 30);
    EXPECT_EQ(xs.rStraightSideX_Y(19), kNoPoint);
    const std::vector<Point> rows = Rows(xs);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.front().x, 30, 1e-3);  // the array's own centre shift is at most 0.001
    EXPECT_NEAR(rows.front().y, 20, 1e-3);
    EXPECT_NEAR(rows.back().x, 80, 1e-9);
    EXPECT_NEAR(rows.back().y, 200, 1e-9);
}

TEST_F(StraightSide, TolerancesAtTheEnds) {
    const CrossSection xs = Section(250, 300, 150, k85Degrees);
    EXPECT_EQ(xs.rStraightSideY_X(250.009), 0);
    EXPECT_EQ(xs.rStraightSideY_X(299.991), 150);
    EXPECT_EQ(services.beeps, 0);
    EXPECT_EQ(xs.rStraightSideY_X(300.02), kNoPoint);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(xs.rStraightSideY_X(249.98), kNoPoint);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(xs.rStraightSideX_Y(150.02), kNoPoint);
    EXPECT_EQ(xs.rStraightSideX_Y(-0.02), kNoPoint);
    EXPECT_EQ(xs.rStraightSideX_Y(0.009), 250);
    EXPECT_EQ(xs.rStraightSideX_Y(149.991), 300);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(xs.rStraightSideY_X(std::nan("")), kNoPoint);
    EXPECT_EQ(xs.rStraightSideX_Y(std::nan("")), kNoPoint);
}

TEST_F(StraightSide, BeepsInALoopAreCollectedIntoOne) {
    // Fault: one beep per call inside a loop over all stations.
    const CrossSection xs = Section(250, 300, 150, k85Degrees);
    {
        platform::MessageBatch batch;
        for (int i = 0; i < 40; ++i) xs.rStraightSideY_X(400 + i);
        EXPECT_EQ(services.beeps, 0);
    }
    EXPECT_EQ(services.beeps, 1);
}

TEST_F(StraightSide, SeamInsideTheStartFallsBackToTheStraightSegment) {
    // Fault: with an uncomputed hull angle (-1) the segment is steeper than the
    // hull, and a seam 50 mm inside the waterline point gave the waterline
    // circle a negative radius.
    const CrossSection xs = Section(250, 200, 150, -1);
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 11u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double f = i / 10.0;
        EXPECT_NEAR(rows[i].x, 250 - 50 * f, 1e-9) << i;
        EXPECT_NEAR(rows[i].y, 150 * f, 1e-9) << i;
    }
    for (double y : {20.0, 75.0, 140.0}) EXPECT_NEAR(xs.rStraightSideX_Y(y), 250 - 50 * y / 150, 1e-9) << y;
}

TEST_F(StraightSide, NoFairingRadiusIsTheSegmentFromWaterToSeam) {
    const CrossSection xs = Section(250, 300, 150, k85Degrees, 0);
    for (double x : {255.0, 275.0, 295.0}) EXPECT_NEAR(xs.rStraightSideY_X(x), (x - 250) * 3, 1e-9) << x;
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows.front().x, 250);
    EXPECT_EQ(rows.back().y, 150);
}

TEST_F(StraightSide, NoSideAnywhereGivesNoNaN) {
    // Seams at, below and inside the start; every hull angle a section can hold.
    const double angles[] = {-1, 0, 0.005, 0.5, k85Degrees, 1.570796326794897, 2.0};
    struct Seam {
        double half, ht;
    };
    const Seam seams[] = {{250, 0}, {250, 0.005}, {300, -20}, {240, 150}, {250, 150}, {251, 400}, {600, 30}};
    for (double p : angles) {
        for (const Seam s : seams) {
            for (int32_t fair : {0, 100, -30}) {
                const CrossSection xs = Section(250, s.half, s.ht, p, fair);
                for (double x = 240; x <= 610; x += 3.7) EXPECT_FALSE(std::isnan(xs.rStraightSideY_X(x)));
                for (double y = -25; y <= 405; y += 3.3) EXPECT_FALSE(std::isnan(xs.rStraightSideX_Y(y)));
                for (const Point& q : Rows(xs)) {
                    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << p << " " << s.half << " " << s.ht;
                }
            }
        }
    }
}

}  // namespace
