// The point lists for drawing: the underwater hull by type (counts, order,
// fixed points, arc points), the hex points, the seam, and the whole outline
// joined from hull, side and deck.
#include <gtest/gtest.h>

#include <cmath>

#include "CrossSectionBottomProbe.h"
#include "app/App.h"
#include "support/FreshDesign.h"
#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/RecordingServices.h"

namespace {

using probe::kPi;
using probe::kRight;

// Draws underwater hull outlines and checks them row by row. Most tests set a section's dimensions
// and type by hand, ask it for a point list and compare that with worked coordinates; the area
// test and the two outline tests use sections the model has computed itself. In the lists x is the
// half width from the centreline and y the height above the waterline, so the keel lies at minus
// the draft.
class HullArrays : public FreshDesign {
protected:
    static Kayak& K() { return *App::Get().Oskra; }
    platform::RecordingServices svc;

    // Skips UpdateProperties, so the type and the three dimensions stay as set here. They give the
    // fixed points the tests expect: waterline (200, 0), keel corner (20, -100) and keel centre
    // (0, -100). A type that needs an arc or a corner point must have it filled in by the test.
    static CrossSection Section(int32_t type, int32_t station = 2500) {
        CrossSection xs(K(), station);
        xs.rWatHalfWth = 200;
        xs.rDraft = 100;
        xs.rMinHalfKeel = 20;
        xs.iTypeBottom = type;
        return xs;
    }
    // The default tolerance of 0 demands exact equality, so fixed points must arrive without
    // rounding. Only points computed through sine and cosine are given slack.
    static void ExpectRow(const TwoRealArray& tra, int32_t row, double x, double y, double tol = 0) {
        EXPECT_NEAR(tra.get1(row), x, tol) << "row " << row;
        EXPECT_NEAR(tra.get2(row), y, tol) << "row " << row;
    }
};

struct CountCase {
    int32_t type;
    int32_t rows;
};

TEST_F(HullArrays, RowCountByType) {
    // The arc types have 20 rows: 17 points for 16 steps, plus three fixed points. Type 6 needs
    // only its three fixed points, and types 12 and 13 add one corner to them.
    const CountCase cases[] = {{-1, 4}, {0, 0}, {1, 20}, {3, 20}, {5, 20}, {-2, 20}, {6, 3},
                               {7, 20}, {9, 20}, {11, 20}, {12, 4}, {13, 4}};
    for (const CountCase& c : cases) {
        CrossSection xs = Section(c.type);
        xs.rRadius = 50;
        TwoRealArray tra;
        tra.myRedim(30);  // replaced, not appended to
        xs.ProvideHullDrawArray(tra);
        // uBound is the last index, -1 for an empty list, so adding 1 gives the row count.
        EXPECT_EQ(tra.uBound() + 1, c.rows) << "type " << c.type;
    }
}

TEST_F(HullArrays, EndStationsAndZeroDraft) {
    TwoRealArray tra;
    // Type 13 gives four rows elsewhere, so the empty list here is due to the station alone.
    for (int32_t station : {0, K().iLen}) {
        CrossSection xs = Section(13, station);
        xs.ProvideHullDrawArray(tra);
        EXPECT_EQ(tra.uBound(), -1) << station;
    }
    // Zero draft overrides the type: type 9 would give 20 rows, but only the flat line from the
    // waterline point to the centreline remains.
    CrossSection flat = Section(9);
    flat.rDraft = 0;
    flat.rWatHalfWth = 150;
    flat.ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 1);
    ExpectRow(tra, 0, 150, 0);
    ExpectRow(tra, 1, 0, 0);
    CrossSection nothing = Section(0);
    nothing.rDraft = 0;
    nothing.rWatHalfWth = 0;
    // The array still holds the two rows of the flat section, so -1 also shows that it is emptied.
    nothing.ProvideHullDrawArray(tra);
    EXPECT_EQ(tra.uBound(), -1);
}

TEST_F(HullArrays, Type6AndCornerTypes) {
    TwoRealArray tra;
    Section(6).ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 2);
    ExpectRow(tra, 0, 200, 0);
    ExpectRow(tra, 1, 20, -100);
    ExpectRow(tra, 2, 0, -100);

    // Type 12 is listed from the keel up, while types 6 and 13 start at the waterline. The
    // direction belongs to the type, and code joining the lists must allow for it.
    CrossSection twelve = Section(12);
    twelve.xFirst = 170;
    twelve.yFirst = -70;
    twelve.ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 3);
    ExpectRow(tra, 0, 0, -100);
    ExpectRow(tra, 1, 20, -100);
    ExpectRow(tra, 2, 170, -70);
    ExpectRow(tra, 3, 200, 0);

    CrossSection thirteen = Section(13);
    thirteen.xFirst = 320;
    thirteen.yFirst = -100;
    thirteen.ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 3);
    ExpectRow(tra, 0, 200, 0);
    ExpectRow(tra, 1, 320, -100);
    ExpectRow(tra, 2, 20, -100);
    ExpectRow(tra, 3, 0, -100);
}

// Fillet centre (70, -50), radius 50 from pi/2 to pi in 16 steps of pi/32.
TEST_F(HullArrays, ConcaveArcFromTheWaterlineDown) {
    // The arc starts at (70, 0) and ends at (20, -50), filling rows 1 to 17. The fixed points in
    // rows 0, 18 and 19 join it to the waterline and the keel.
    CrossSection xs = Section(1);
    xs.xCenter = 70;
    xs.yCenter = -50;
    xs.rRadius = 50;
    xs.angStart = kPi / 2;
    xs.angEnd = kPi;
    TwoRealArray tra;
    xs.ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 19);
    ExpectRow(tra, 0, 200, 0);
    ExpectRow(tra, 1, 70, 0, 1e-12);
    ExpectRow(tra, 2, 70 + 50 * std::cos(kPi / 2 + kPi / 32), -50 + 50 * std::sin(kPi / 2 + kPi / 32), 1e-12);
    EXPECT_NEAR(tra.get1(2), 65.10, 0.005);
    EXPECT_NEAR(tra.get2(2), -0.24, 0.005);
    ExpectRow(tra, 17, 20, -50, 1e-12);
    ExpectRow(tra, 18, 20, -100);
    ExpectRow(tra, 19, 0, -100);
}

// Convex arc centre (20, 112), radius 212, from the keel corner to the
// waterline point; the fixed points are written even where the arc's ends
// coincide with them.
TEST_F(HullArrays, ConvexArcFromTheKeelUp) {
    CrossSection xs = Section(7);
    xs.xCenter = 20;
    xs.yCenter = 112;
    xs.rRadius = 212;
    xs.angStart = 3 * kPi / 2;
    // The waterline point lies 180 across and 112 below the centre, and the root of 180² + 112² is
    // 212, so the arc ends exactly on (200, 0).
    xs.angEnd = 2 * kPi - std::atan(112.0 / 180.0);
    TwoRealArray tra;
    xs.ProvideHullDrawArray(tra);
    ASSERT_EQ(tra.uBound(), 19);
    ExpectRow(tra, 0, 0, -100);
    ExpectRow(tra, 1, 20, -100);
    ExpectRow(tra, 2, 20, -100, 1e-9);
    const double a1 = 3 * kPi / 2 + (xs.angEnd - xs.angStart) / 16;
    ExpectRow(tra, 3, 20 + 212 * std::cos(a1), 112 + 212 * std::sin(a1), 1e-9);
    EXPECT_NEAR(tra.get1(3), 33.43, 0.005);
    EXPECT_NEAR(tra.get2(3), -99.57, 0.005);
    ExpectRow(tra, 18, 200, 0, 1e-9);
    ExpectRow(tra, 19, 200, 0);
    // Twice gives the same list.
    TwoRealArray again;
    xs.ProvideHullDrawArray(again);
    xs.ProvideHullDrawArray(again);
    for (int32_t i = 0; i <= 19; ++i) ExpectRow(again, i, tra.get1(i), tra.get2(i));
}

// Drawn built sections hold their area too: the polygon of the draw list (arc
// sampled in 16 chords) against half the area, once the chords' segments are
// added back (convex arcs: the chords cut them off) or taken away (concave:
// the chords add them).
TEST_F(HullArrays, DrawnBuiltSectionsHoldTheirArea) {
    for (const probe::Geometry& g : probe::Geometries()) {
        const double w = g.w - g.k, d = g.d;
        for (int32_t i = 1; i <= 13; ++i) {
            // Steps the area outside the keel strip from 0.1 to 1.3 times the rectangle w by d. At
            // i = 5 it is half the rectangle, as under a straight line; above i = 10 the section
            // must bulge past its waterline width.
            const double beyond = w * d * 1.3 * i / 13.0;
            const CrossSection xs = probe::Build({g.w, g.d, g.k, g.keel, g.water, 2 * (beyond + d * g.k)}, 2500);
            TwoRealArray tra;
            xs.ProvideHullDrawArray(tra);
            std::vector<probe::Pt> pts;
            for (int32_t r = 0; r <= tra.uBound(); ++r) pts.push_back({tra.get1(r), tra.get2(r)});
            double shortfall = 0;
            if (xs.rRadius > 0 && xs.iTypeBottom != 6 && xs.iTypeBottom < 12) {
                const double step = std::fabs(xs.angEnd - xs.angStart) / 16;
                // Each chord misses a segment of r²(step - sin step)/2. For a quarter circle of
                // radius 50, the 16 segments come to about 3.15.
                shortfall = 16 * xs.rRadius * xs.rRadius * (step - std::sin(step)) / 2;
                if (xs.iTypeBottom < 6) shortfall = -shortfall;
            }
            const double tol = std::fmax(xs.rArea * 0.0001, 0.0001);
            EXPECT_NEAR(probe::EnclosedArea(pts) + shortfall, xs.rArea / 2, 1.01 * tol + 0.0011 * beyond)
                << "type " << xs.iTypeBottom;
        }
    }
}

TEST_F(HullArrays, HexPoints) {
    CrossSection xs = Section(6);
    xs.rSeamHalfWth = 260;
    xs.rSeamHt = 180;
    xs.rDeckHt = 320;
    TwoRealArray tra;
    xs.ProvideHexArray(tra);
    ASSERT_EQ(tra.uBound(), 4);
    ExpectRow(tra, 0, 0, -100);
    ExpectRow(tra, 1, 20, -100);
    ExpectRow(tra, 2, 200, 0);
    ExpectRow(tra, 3, 260, 180);
    ExpectRow(tra, 4, 0, 320);

    xs.rDraft = -30;  // keel above the waterline: the keel corner again
    xs.ProvideHexArray(tra);
    // A draft of -30 puts the keel at y = 30, and row 2 repeats that corner instead of giving
    // (200, 0).
    ExpectRow(tra, 2, 20, 30);
}

TEST_F(HullArrays, SeamLine) {
    CrossSection xs = Section(6);
    xs.rSeamHalfWth = 260;
    xs.rSeamHt = 180;
    TwoRealArray tra;
    xs.ProvideSeamArray(tra);
    ASSERT_EQ(tra.uBound(), 1);
    ExpectRow(tra, 0, 0, 180);
    ExpectRow(tra, 1, 260, 180);
}

// The joined outline is the hull (from the keel), the side and the deck, each
// list as its own operation gives it.
TEST_F(HullArrays, TotalOutlineJoinsHullSideAndDeck) {
    CrossSection xs(K(), 2500);
    xs.UpdateProperties();
    // Type 0 has no hull rows, and the check below that the outline starts on the centreline
    // relies on having some.
    ASSERT_GT(xs.iTypeBottom, 0);
    // Side 4 is drawn as Bezier like side 2; side 9 and deck -1 match no shape and must add no
    // rows.
    for (int32_t side : {0, 1, 2, 3, 4, 9}) {
        for (int32_t deck : {0, 1, 2, -1}) {
            SCOPED_TRACE(testing::Message() << "side " << side << " deck " << deck);
            TwoRealArray hull, sideRows, deckRows, total;
            xs.ProvideHullDrawArray(hull);
            // Lists that begin at the waterline are turned round, so that the outline runs on from
            // keel to side.
            if (hull.uBound() >= 0 && hull.get1(0) != 0) hull.reverse();
            if (side == 0) xs.ProvideSideArrayHollow(sideRows);
            if (side == 1) xs.ProvideSideArrayStraight(sideRows);
            if (side == 2 || side == 4) xs.ProvideSideArrayBezier(sideRows);
            if (side == 3) xs.ProvideSideArraySponson(sideRows);
            if (deck == 0) xs.ProvideDeckArrayEllipse(deckRows);
            if (deck == 1) xs.ProvideDeckArrayArch(deckRows);
            if (deck == 2) xs.ProvideDeckArrayBezier(deckRows);
            xs.ProvideTotalArray(side, deck, total);
            const int32_t nh = hull.uBound() + 1, ns = sideRows.uBound() + 1, nd = deckRows.uBound() + 1;
            // The counts simply add up, so a point shared by two neighbouring parts appears twice.
            ASSERT_EQ(total.uBound() + 1, nh + ns + nd);
            EXPECT_EQ(total.get1(0), 0);  // from the keel on the centreline
            for (int32_t i = 0; i < nh; ++i) ExpectRow(total, i, hull.get1(i), hull.get2(i));
            for (int32_t i = 0; i < ns; ++i) ExpectRow(total, nh + i, sideRows.get1(i), sideRows.get2(i));
            for (int32_t i = 0; i < nd; ++i) ExpectRow(total, nh + ns + i, deckRows.get1(i), deckRows.get2(i));
        }
    }
}

// Station 0 has no hull rows, so the side comes first; only the row count is compared here.
TEST_F(HullArrays, TotalOutlineOfAnEndStationIsSideAndDeckOnly) {
    CrossSection xs(K(), 0);
    xs.UpdateProperties();
    TwoRealArray sideRows, deckRows, total;
    xs.ProvideSideArrayBezier(sideRows);
    xs.ProvideDeckArrayEllipse(deckRows);
    xs.ProvideTotalArray(2, 0, total);
    EXPECT_EQ(total.uBound() + 1, sideRows.uBound() + 1 + deckRows.uBound() + 1);
}

}  // namespace
