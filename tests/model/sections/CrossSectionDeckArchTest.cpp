// The arched deck: its worked wide and tall sections, the fairing circles it
// touches, its end tests, and the decks it once could not build (no rise above
// the seam, no breadth, settings from a file outside the slider's range).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/App.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "support/FreshDesign.h"

namespace {

constexpr double kNoPoint = -99999.0;
// The worked values are given to four decimals.
constexpr double kWorked = 5e-5;

struct Point {
    double x, y;
};

class ArchDeck : public FreshDesign {
protected:

    CrossSection Section(double deckHt, double seamHt, double seamHalf, int32_t fair, int32_t peak,
                         int32_t station = 2500) {
        K().XG->iFairArchDeck = fair;
        K().XG->iPeak = peak;
        CrossSection xs(K(), station);
        xs.rDeckHt = deckHt;
        xs.rSeamHt = seamHt;
        xs.rSeamHalfWth = seamHalf;
        return xs;
    }
    static std::vector<Point> Rows(const CrossSection& xs) {
        TwoRealArray tra;
        xs.ProvideDeckArrayArch(tra);
        std::vector<Point> rows;
        for (int32_t i = 0; i <= tra.uBound(); ++i) rows.push_back({tra.get1(i), tra.get2(i)});
        return rows;
    }
    // The circle through three points.
    static void Circle(Point a, Point b, Point c, double& cx, double& cy, double& r) {
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
        cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
        cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
        r = std::hypot(a.x - cx, a.y - cy);
    }
};

TEST_F(ArchDeck, WorkedSections) {
    struct Case {
        const char* name;
        double deckHt, seamHt, seamHalf;
        int32_t fair, peak;
        double x, y;
    };
    const Case cases[] = {
        {"wide, full arch", 300, 250, 300, 100, 0, 150, 295.9793},
        {"wide, iPeak 10", 300, 250, 300, 100, 10, 150, 294.4284},
        {"wide, straight sides", 300, 250, 300, 100, 30, 150, 292.8996},
        {"tall, full arch", 400, 150, 200, 100, 0, 100, 354.6338},
        {"no fairing radius, straight", 300, 250, 150, 0, 30, 50, 283.3333},
    };
    for (const Case& c : cases) {
        const CrossSection xs = Section(c.deckHt, c.seamHt, c.seamHalf, c.fair, c.peak);
        const double y = xs.rArchDeckY_X(c.x);
        EXPECT_NEAR(y, c.y, kWorked) << c.name;
        // The inverse is closed form too: back within rounding.
        EXPECT_NEAR(xs.rArchDeckX_Y(y), c.x, 1e-6) << c.name;
        EXPECT_TRUE(services.messages.empty()) << c.name;
    }
}

TEST_F(ArchDeck, WideFullArchTouchPoints) {
    // r = 37.5 (three quarters of the 50 mm rise), L = 2800 about (0, -2500),
    // so the main arc reaches the deck top itself and the peak circle is unused.
    const std::vector<Point> rows = Rows(Section(300, 250, 300, 100, 0));
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_NEAR(rows[4].x, 266.0633, kWorked);  // TB
    EXPECT_NEAR(rows[4].y, 287.3303, kWorked);
    for (int i = 15; i <= 19; ++i) {
        EXPECT_NEAR(rows[i].x, 0, 1e-9) << i;
        EXPECT_NEAR(rows[i].y, 300, 1e-9) << i;
    }
    double cx, cy, r;
    Circle(rows[6], rows[10], rows[14], cx, cy, r);
    EXPECT_NEAR(cx, 0, 1e-4);  // three rows on a 2800 mm arc: rounding grows with the radius
    EXPECT_NEAR(cy, -2500, 1e-4);
    EXPECT_NEAR(r, 2800, 1e-4);
}

TEST_F(ArchDeck, StraightSidesTouchPoints) {
    const std::vector<Point> rows = Rows(Section(300, 250, 300, 100, 30));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NEAR(rows[4].x, 264.2837, kWorked);  // T2 on the seam circle
    EXPECT_NEAR(rows[4].y, 287.4576, kWorked);
    EXPECT_NEAR(rows[5].x, 1.7837, kWorked);  // T1 on the peak circle
    EXPECT_NEAR(rows[5].y, 299.9576, kWorked);
    EXPECT_EQ(rows[0].x, 300);
    EXPECT_EQ(rows[0].y, 250);
}

TEST_F(ArchDeck, TallFullArchLeavesTheSeamVertically) {
    // r = 200 / 3, L = 259.375 about (-59.375, 150): the main arc starts at the
    // seam point itself, so the seam circle is unused.
    const std::vector<Point> rows = Rows(Section(400, 150, 200, 100, 0));
    ASSERT_EQ(rows.size(), 20u);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR(rows[i].x, 200, 1e-9) << i;
        EXPECT_NEAR(rows[i].y, 150, 1e-9) << i;
    }
    EXPECT_NEAR(rows[15].x, 20.5405, kWorked);  // TA
    EXPECT_NEAR(rows[15].y, 396.7568, kWorked);
    EXPECT_NEAR(rows[19].x, 0, 1e-9);
    EXPECT_NEAR(rows[19].y, 400, 1e-9);
    double cx, cy, r;
    Circle(rows[5], rows[10], rows[15], cx, cy, r);
    EXPECT_NEAR(cx, -59.375, 1e-6);
    EXPECT_NEAR(cy, 150, 1e-6);
    EXPECT_NEAR(r, 259.375, 1e-6);
}

TEST_F(ArchDeck, MainArcTouchesBothFairingCirclesAtEveryPeak) {
    // Internal tangency: the main centre lies R - r from both fairing centres.
    const double deckHt = 330, seamHt = 240, w = 280;
    for (int32_t peak : {0, 5, 10, 20, 29}) {
        const std::vector<Point> rows = Rows(Section(deckHt, seamHt, w, 40, peak));
        ASSERT_EQ(rows.size(), 20u);
        double cx, cy, R;
        Circle(rows[5], rows[10], rows[15], cx, cy, R);
        const double r = 40;  // neither a third of w nor three quarters of the rise is smaller
        EXPECT_NEAR(std::hypot(cx - 0, cy - (deckHt - r)), R - r, 1e-5) << peak;
        EXPECT_NEAR(std::hypot(cx - (w - r), cy - seamHt), R - r, 1e-5) << peak;
    }
}

TEST_F(ArchDeck, EvaluatorsMatchTheDrawnRows) {
    struct Case {
        double deckHt, seamHt, seamHalf;
        int32_t fair, peak;
    };
    const Case cases[] = {{300, 250, 300, 100, 0}, {300, 250, 300, 100, 10}, {300, 250, 300, 100, 30},
                          {400, 150, 200, 100, 0}, {400, 150, 200, 100, 20}, {400, 150, 200, 30, 30},
                          {330, 240, 280, 40, 25}, {300, 250, 150, 0, 0},    {300, 250, 150, 0, 30},
                          // Above the slider's range: drawn straight, and now evaluated so.
                          {300, 250, 300, 100, 31}, {400, 150, 200, 100, 45}};
    for (const Case& c : cases) {
        const CrossSection xs = Section(c.deckHt, c.seamHt, c.seamHalf, c.fair, c.peak);
        for (const Point& p : Rows(xs)) {
            if (std::fabs(p.x) < 0.001 || std::fabs(p.x - c.seamHalf) < 0.001) continue;  // end tests answer
            // Rows near the seam lie where a fairing circle is steep: rounding
            // of x is magnified there.
            EXPECT_NEAR(xs.rArchDeckY_X(p.x), p.y, 1e-7) << c.peak << " " << p.x;
        }
    }
}

TEST_F(ArchDeck, RoundTripAlongTheDeck) {
    struct Case {
        double deckHt, seamHt, seamHalf;
        int32_t fair, peak;
    };
    const Case cases[] = {{300, 250, 300, 100, 0}, {300, 250, 300, 100, 30}, {400, 150, 200, 100, 0},
                          {400, 150, 200, 100, 15}, {330, 240, 280, 40, 30}};
    for (const Case& c : cases) {
        const CrossSection xs = Section(c.deckHt, c.seamHt, c.seamHalf, c.fair, c.peak);
        for (double f = 0.02; f < 0.99; f += 0.03) {
            const double x = f * c.seamHalf;
            const double y = xs.rArchDeckY_X(x);
            if (std::fabs(y - c.deckHt) < 0.001 || std::fabs(y - c.seamHt) < 0.001) continue;
            // Closed-form inverses; where the deck is nearly flat, rounding in y
            // is magnified by dx/dy (below 1e3 here).
            EXPECT_NEAR(xs.rArchDeckX_Y(y), x, 1e-6) << c.peak << " " << x;
        }
    }
}

TEST_F(ArchDeck, EndTolerancesAndOrder) {
    const CrossSection xs = Section(300, 250, 300, 100, 0);
    EXPECT_EQ(xs.rArchDeckY_X(0.0009), 300);
    EXPECT_EQ(xs.rArchDeckY_X(-0.0009), 300);
    EXPECT_EQ(xs.rArchDeckY_X(300.0005), 250);
    EXPECT_EQ(xs.rArchDeckY_X(300.002), kNoPoint);
    EXPECT_EQ(xs.rArchDeckY_X(-0.002), kNoPoint);
    EXPECT_EQ(xs.rArchDeckX_Y(250.0009), 300);
    EXPECT_EQ(xs.rArchDeckX_Y(299.9995), 0);
    EXPECT_EQ(xs.rArchDeckX_Y(300.002), kNoPoint);
    EXPECT_EQ(xs.rArchDeckX_Y(249.99), kNoPoint);
    EXPECT_EQ(xs.rArchDeckX_Y(std::nan("")), kNoPoint);
    EXPECT_EQ(xs.rArchDeckY_X(std::nan("")), kNoPoint);
}

TEST_F(ArchDeck, EndStations) {
    struct Case {
        int32_t station;
        double seamHt;
    };
    for (const Case c : {Case{0, 330}, Case{5000, 180}}) {
        const CrossSection xs = Section(300, 250, 300, 100, 0, c.station);
        EXPECT_EQ(xs.rArchDeckY_X(0.0005), c.seamHt) << c.station;
        EXPECT_EQ(xs.rArchDeckY_X(0.002), kNoPoint) << c.station;
        EXPECT_EQ(xs.rArchDeckY_X(150), kNoPoint) << c.station;
        EXPECT_EQ(xs.rArchDeckX_Y(c.seamHt), 0) << c.station;
        EXPECT_EQ(xs.rArchDeckX_Y(c.seamHt + 0.5), kNoPoint) << c.station;
        EXPECT_EQ(xs.rArchDeckX_Y(275), kNoPoint) << c.station;
        TwoRealArray tra;
        tra.myRedim(3);
        xs.ProvideDeckArrayArch(tra);
        EXPECT_EQ(tra.uBound(), -1) << c.station;
    }
}

TEST_F(ArchDeck, DeckAtOrBelowTheSeamIsFlatAtSeamHeight) {
    // Fault: the construction divided by a rise of zero or less and took square
    // roots of negatives, and NaN reached the drawing and the hull polygons.
    for (double deckHt : {250.0, 240.0}) {
        for (int32_t peak : {0, 30}) {
            const CrossSection xs = Section(deckHt, 250, 300, 100, peak);
            for (double x : {0.0, 0.5, 50.0, 150.0, 299.0, 300.0}) EXPECT_EQ(xs.rArchDeckY_X(x), 250) << x;
            EXPECT_EQ(xs.rArchDeckX_Y(250), 300);
            for (double y : {240.0, 249.0, 251.0}) EXPECT_EQ(xs.rArchDeckX_Y(y), kNoPoint) << y;
            const std::vector<Point> rows = Rows(xs);
            ASSERT_EQ(rows.size(), peak >= 30 ? 10u : 20u);
            EXPECT_EQ(rows.front().x, 300);
            EXPECT_EQ(rows.back().x, 0);
            for (const Point& p : rows) EXPECT_EQ(p.y, 250);
        }
    }
}

TEST_F(ArchDeck, DeckWithoutBreadthStandsOnTheCentreline) {
    const CrossSection xs = Section(300, 250, 0, 100, 0);
    EXPECT_EQ(xs.rArchDeckY_X(0), 300);
    EXPECT_EQ(xs.rArchDeckY_X(10), kNoPoint);
    EXPECT_EQ(xs.rArchDeckX_Y(275), 0);
    const std::vector<Point> rows = Rows(xs);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front().y, 250);
    EXPECT_EQ(rows.back().y, 300);
    for (const Point& p : rows) EXPECT_EQ(p.x, 0);
}

TEST_F(ArchDeck, SettingsFromOutsideTheSliderStayFinite) {
    // A negative fairing radius or iPeak can only come from a file; the deck
    // stays inside its box and nothing is NaN.
    for (int32_t fair : {-50, 0, 100}) {
        for (int32_t peak : {-40, -10, 0, 60}) {
            const CrossSection xs = Section(330, 240, 280, fair, peak);
            for (double x = 1; x < 280; x += 7) {
                const double y = xs.rArchDeckY_X(x);
                EXPECT_TRUE(std::isfinite(y));
                EXPECT_GE(y, 240 - 1e-9) << fair << " " << peak << " " << x;
                EXPECT_LE(y, 330 + 1e-9) << fair << " " << peak << " " << x;
            }
            for (double y = 241; y < 330; y += 5) EXPECT_TRUE(std::isfinite(xs.rArchDeckX_Y(y)));
            for (const Point& p : Rows(xs)) {
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << fair << " " << peak;
            }
        }
    }
}

// The deck worked out again from the construction, in long double, by a
// second road: the main centre moved from its nominal place by
// peak * (L / 10) * (-dy, -dx) / D, and the touch points found as the points of
// the fairing circles on the lines from the main centre through their centres
// (the section goes through the angles K, phi1 and phi2). The peak angle is
// not rounded.
struct LowDeck {
    long double r, cx, cy, R, tax, tay, tbx, tby, top, seamHt, w;

    LowDeck(double deckHt, double seam, double seamHalf, double fair, int32_t peak)
        : top(deckHt), seamHt(seam), w(seamHalf) {
        const long double h = top - seamHt;
        r = fair;
        if (w < 3 * r) r = w / 3;
        if (3 * h / 4 < r) r = 3 * h / 4;
        const long double px = 0, py = top - r, qx = w - r, qy = seamHt;
        const long double dx = qx - px, dy = py - qy, D = std::hypot(dx, dy);
        const bool wide = h < w;
        const long double L = r + (D * D / 2) / (wide ? dy : dx);
        cx = (wide ? 0 : w - L) - peak * (L / 10) * dy / D;
        cy = (wide ? top - L : seamHt) - peak * (L / 10) * dx / D;
        const long double toP = std::hypot(px - cx, py - cy), toQ = std::hypot(qx - cx, qy - cy);
        R = r + toP;
        tax = px + r * (px - cx) / toP;
        tay = py + r * (py - cy) / toP;
        tbx = qx + r * (qx - cx) / toQ;
        tby = qy + r * (qy - cy) / toQ;
    }
    long double Y(long double x) const {
        if (x < tax) return (top - r) + std::sqrt(r * r - x * x);
        if (x > tbx) return seamHt + std::sqrt(r * r - (x - (w - r)) * (x - (w - r)));
        return cy + std::sqrt(R * R - (x - cx) * (x - cx));
    }
};

// Before: a deck a few millimetres above the seam, at every Peak but 0, had a
// peak angle below the rounding limit with its main centre far off the
// centreline. Rounded, the peak touch point sat on that centre, and the deck
// ran past the centreline to x = -283; mended by the straight line from the
// seam point to the deck top instead, it dropped from 251.874 at Peak 0 to
// 251.000 at Peak 1 (deck 252 over a seam of 250, 300 wide, at half-breadth
// 150) and sprang back at Peak 3. Each low deck is now the arch of its Peak.
TEST_F(ArchDeck, ALowDeckIsTheArchOfItsPeakAndStaysRightOfTheCentreline) {
    const double seamHt = 250, w = 300, fair = 100;
    // A rise of a tenth of a millimetre gives a main radius of some 2e6 mm: the
    // section's double rounding of the centre and radius leaves up to some
    // 2e-9 mm in a height.
    constexpr double kHeight = 1e-8;
    for (double deckHt : {250.1, 250.5, 251.0, 252.0, 256.0, 260.0, 270.0, 300.0}) {
        double above = 0;  // the height at half-breadth 150 at the Peak before
        for (int32_t peak : {0, 1, 2, 3, 10, 29}) {
            SCOPED_TRACE("deck " + std::to_string(deckHt) + ", peak " + std::to_string(peak));
            const CrossSection xs = Section(deckHt, seamHt, w, static_cast<int32_t>(fair), peak);
            const LowDeck want(deckHt, seamHt, w, fair, peak);
            // The peak touch point lies on the deck's side of the centreline.
            ASSERT_GE(want.tax, 0.0L);
            for (double x : {0.002, 0.004, 0.01, 1.0, 10.0, 75.0, 150.0, 225.0, 290.0, 299.0, 299.99}) {
                EXPECT_NEAR(xs.rArchDeckY_X(x), static_cast<double>(want.Y(x)), kHeight) << x;
            }
            // Flatter at each Peak, never below the straight line from the seam
            // point to the deck top.
            const double mid = xs.rArchDeckY_X(150);
            EXPECT_GT(mid, (seamHt + deckHt) / 2);
            if (peak > 0) {
                EXPECT_LT(mid, above);
            }
            above = mid;
            for (double f = 0.01; f < 1; f += 0.07) {
                const double y = seamHt + f * (deckHt - seamHt);
                const double x = xs.rArchDeckX_Y(y);
                EXPECT_GE(x, 0.0) << y;
                EXPECT_LE(x, w) << y;
                // Within 0.001 of the seam half-breadth the end test answers.
                if (w - x > 0.001) {
                    EXPECT_NEAR(xs.rArchDeckY_X(x), y, kHeight) << y;
                }
            }
            const std::vector<Point> rows = Rows(xs);
            ASSERT_EQ(rows.size(), 20u);
            // Row 15 ends the main arc at the peak touch point (for deck 260 at
            // Peak 1, about (0.006, 260.000)).
            EXPECT_NEAR(rows[15].x, static_cast<double>(want.tax), kHeight);
            EXPECT_NEAR(rows[15].y, static_cast<double>(want.tay), kHeight);
            for (const Point& p : rows) {
                // A row at the angle pi/2 lies radius * cos(1.570796326794897),
                // -3.8e-16 of it, left of the centreline: rounding, not a crossing.
                EXPECT_GE(p.x, -4e-16 * static_cast<double>(want.R)) << p.y;
                EXPECT_LE(p.x, w) << p.y;
                EXPECT_GE(p.y, seamHt) << p.x;
                EXPECT_LE(p.y, deckHt + 1e-9) << p.x;
                EXPECT_NEAR(p.y, static_cast<double>(want.Y(p.x)), kHeight) << p.x;
            }
        }
    }
}

// Before: a deck top a hair above the seam put the main centre so far below
// the deck (its nominal radius grows as w^2 / rise) that the deck's heights
// were lost in rounding: over this table the evaluators answered up to 12 mm
// above the deck top or far below the seam, and the rows ran to 25 m left of
// the centreline, at every Peak below 30. Below a rise of a micrometre the deck
// is the chord from the seam point to the deck top, which lies between the two
// heights exactly.
TEST_F(ArchDeck, ADeckAHairAboveTheSeamStaysBetweenSeamAndDeckTop) {
    for (double seamHt : {250.0, 20.0}) {
        for (double w : {300.0, 40.0}) {
            for (double rise = 1e-14; rise < 2e-5; rise *= 10) {
                // The rise the section sees: at a seam of 250 a Double step is 2.8e-14.
                const double deckHt = seamHt + rise;
                for (int32_t fair : {0, 5, 100}) {
                    for (int32_t peak : {0, 1, 3, 10, 29, 30}) {
                        SCOPED_TRACE(testing::Message() << "seam " << seamHt << ", w " << w << ", rise "
                                                        << deckHt - seamHt << ", fair " << fair << ", peak " << peak);
                        const CrossSection xs = Section(deckHt, seamHt, w, fair, peak);
                        for (double f = 0.0005; f < 1; f += 0.0499) {
                            const double y = xs.rArchDeckY_X(f * w);
                            EXPECT_GE(y, seamHt) << f * w;
                            EXPECT_LE(y, deckHt) << f * w;
                        }
                        for (double f = 0; f <= 1; f += 0.125) {
                            const double x = xs.rArchDeckX_Y(seamHt + f * (deckHt - seamHt));
                            EXPECT_GE(x, 0.0) << f;
                            EXPECT_LE(x, w) << f;
                        }
                        const std::vector<Point> rows = Rows(xs);
                        ASSERT_EQ(rows.size(), peak >= 30 ? 10u : 20u);
                        EXPECT_EQ(rows.front().x, w);
                        EXPECT_EQ(rows.front().y, seamHt);
                        EXPECT_EQ(rows.back().x, 0);
                        EXPECT_EQ(rows.back().y, deckHt);
                        for (const Point& p : rows) {
                            EXPECT_GE(p.x, 0.0) << p.y;
                            EXPECT_LE(p.x, w) << p.y;
                            EXPECT_GE(p.y, seamHt) << p.x;
                            EXPECT_LE(p.y, deckHt) << p.x;
                        }
                    }
                }
            }
        }
    }
}

// From a rise of a micrometre on the deck is the arch of its Peak again, still
// between the seam and the deck top, and bulging above the chord.
TEST_F(ArchDeck, AMicrometreAboveTheSeamTheDeckIsTheArch) {
    const double seamHt = 250, w = 300;
    for (double rise : {1.01e-3, 2e-3, 1e-2}) {
        const double deckHt = seamHt + rise;
        for (int32_t peak : {0, 1, 3, 10, 29}) {
            SCOPED_TRACE(testing::Message() << "rise " << rise << ", peak " << peak);
            const CrossSection xs = Section(deckHt, seamHt, w, 100, peak);
            const LowDeck want(deckHt, seamHt, w, 100, peak);
            const double chord = (seamHt + deckHt) / 2;
            // The arch lies above the chord by some 0.4 of the rise at Peak 0.
            ASSERT_GT(static_cast<double>(want.Y(w / 2)) - chord, 0.01 * rise);
            // A main radius of some 2e8 mm: its Double step, 3e-8 mm, shows in
            // the heights.
            EXPECT_NEAR(xs.rArchDeckY_X(w / 2), static_cast<double>(want.Y(w / 2)), 1e-6);
            for (const Point& p : Rows(xs)) {
                // The radius times the rounding of the angle pi/2.
                EXPECT_GE(p.x, -1e-6) << p.y;
                EXPECT_GE(p.y, seamHt - 1e-6) << p.x;
                EXPECT_LE(p.y, deckHt + 1e-6) << p.x;
            }
        }
    }
}

}  // namespace
