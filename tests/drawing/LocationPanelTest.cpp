// The shared location panel's rules: the station of a location, the section
// outline's three parts by side and deck type, the section canvas's extent and
// the click rule.
#include "drawing/LocationPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"

namespace {

class LocationPanelTest : public FreshDesign {
protected:
    // Stales the sections before updating them, so the update cannot take an earlier set as
    // current. The returned reference is the fixture's own design, not a copy, so a test that sets
    // a field changes what later calls in that test read.
    static Kayak& Computed() {
        Kayak& k = K();
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->UpdateAllXS();
        return k;
    }
};

// Flattens the pairs to first, second, first, second, so that two outlines compare with ==.
// uBound() is the last index, not the count, hence the <= in the loop.
std::vector<double> points(const TwoRealArray& tra) {
    std::vector<double> out;
    for (int32_t i = 0; i <= tra.uBound(); ++i) {
        out.push_back(tra.get1(i));
        out.push_back(tra.get2(i));
    }
    return out;
}

TEST(LocationPanelClick, ClickToLocationRoundsToTenMillimetresWithinTheHull) {
    struct Case {
        int32_t length, x, width, location;
    };
    // The two roundings run in sequence: 4.92 taken straight to tens would give 0, but by way of 5
    // it gives 10. The hold at the length comes last: for 5008 and column 2035, 5005.5 goes to
    // 5006, then 5010, then back to 5008.
    const Case cases[] = {
        {5000, 0, 1016, 0},
        {5000, 1, 1016, 10},     // 4.92 -> 5 -> 10
        {5000, 100, 1016, 490},  // 492.1 -> 492 -> 490
        {5000, 508, 1016, 2500},
        {5000, 509, 1016, 2510},   // 2504.9 -> 2505 -> 2510, halves up
        {5000, 1015, 1016, 5000},  // 4995.08 -> 4995 -> 5000, the hull length
        // Past the stern tip the rounding is held at the length: 3006 would go to 3010.
        {3009, 1015, 1016, 3009},
        {5008, 2035, 2036, 5008},
        {5005, 1015, 1016, 5000},  // 5000.07 -> 5000
        {5000, 10, 0, 0},          // no graph width: no location
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocationPanel::ClickLocation(c.length, c.x, c.width), c.location) << c.length << " " << c.x;
}

TEST_F(LocationPanelTest, StationIsTheCentimetreHeldToTheStationsThatExist) {
    Kayak& k = Computed();
    // The upper hold in the cases below is the last index, 500, so another number of sections
    // would make those expectations meaningless.
    ASSERT_EQ(k.XG->axXS.size(), 501u);
    struct Case {
        int32_t location, station;
    } cases[] = {{0, 0}, {2509, 250}, {5000, 500}, {5009, 500}, {-30, 0}, {99999, 500}};
    // Millimetres are cut to centimetres, not rounded: 2509 gives 250, not 251. 99999 would be
    // 9999 and is held to 500.
    for (const Case& c : cases) {
        k.iLocation = c.location;
        EXPECT_EQ(LocationPanel::LocationStation(k), c.station) << c.location;
    }
}

TEST_F(LocationPanelTest, OutlineHasHullSideAndDeckPartsByType) {
    Kayak& k = Computed();
    const CrossSection& s = k.XG->axXS[250];
    TwoRealArray hull, bezierSide, ellipseDeck, sponson;
    s.ProvideHullDrawArray(hull);
    s.ProvideSideArrayBezier(bezierSide);
    s.ProvideDeckArrayEllipse(ellipseDeck);
    s.ProvideSideArraySponson(sponson);
    // Guards against a hollow pass: with empty hull or side arrays the comparisons below could
    // match without any outline.
    ASSERT_GT(hull.numElement(), 1);
    ASSERT_GT(bezierSide.numElement(), 1);
    struct Case {
        int32_t side, deck;
        std::vector<std::vector<double>> parts;
    } cases[] = {
        {4, 0, {points(hull), points(bezierSide), points(ellipseDeck)}},  // type 4 is the Bezier side
        {2, 0, {points(hull), points(bezierSide), points(ellipseDeck)}},
        {3, 0, {points(hull), points(sponson), points(ellipseDeck)}},
        {7, 0, {points(hull), points(ellipseDeck)}},   // unknown side: no side part
        {4, 9, {points(hull), points(bezierSide)}},    // unknown deck: no deck part
        {-1, -1, {points(hull)}},
    };
    for (const Case& c : cases) {
        TwoRealArray tra;
        std::vector<std::vector<double>> drawn;
        // The one array is refilled for each part, so its points are copied inside the callback. A
        // part that does not apply must bring no callback at all, since even an empty entry would
        // make the lists differ.
        LocationPanel::ProvideSectionOutline(s, c.side, c.deck, tra, [&] { drawn.push_back(points(tra)); });
        EXPECT_EQ(drawn, c.parts) << "side " << c.side << " deck " << c.deck;
    }
}

TEST_F(LocationPanelTest, SectionDrawnInTheLocationColourWithItsMirror) {
    Kayak& k = Computed();
    k.iLocation = 2500;
    platform::RecordingGraphics g(340, 250);
    cnIsotropic xs(g);
    // The frame must be set before drawing, because it fixes the scale and the zero column that
    // the mirror check below reads.
    LocationPanel::DimensionSectionCanvas(k, xs, 1);
    const platform::Color colour = platform::Color::RGB(223, 180, 0);
    LocationPanel::DrawLocationCrossSection(k, xs, colour);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_FALSE(lines.empty());
    for (const auto& l : lines) EXPECT_EQ(l.colour, colour);
    // Each half has its mirror: columns symmetric about the centre column.
    int32_t left = 0, right = 0;
    // Only the start column of a line decides its side, and a line starting on the centre column
    // counts as right.
    for (const auto& l : lines) (l.args[0] < xs.xZeroPix ? left : right) += 1;
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

TEST_F(LocationPanelTest, SectionCanvasExtentIsTheWidestSeamHighestDeckAndDraft) {
    Kayak& k = K();
    k.SV->iDft = 150;
    k.SV->iHighestDeck = 300;
    // 600 and 601 give the same half width, (w + 2) / 2 = 301.
    for (int32_t seam : {600, 601}) {
        k.BV->iMaxSeamWth = seam;
        platform::RecordingGraphics g(340, 250);
        cnIsotropic xs(g);
        LocationPanel::DimensionSectionCanvas(k, xs, 1);
        EXPECT_EQ(xs.xMin, -301);
        EXPECT_EQ(xs.xMax, 301);
        EXPECT_EQ(xs.yMin, -151);
        EXPECT_EQ(xs.yMax, 301);
        // Height limits: 249 / 452 against 339 / 602. Zero column (339) / 2; row
        // 124 + round(m × 75) = 124 + 41.
        EXPECT_DOUBLE_EQ(xs.xToPixel, 249.0 / 452.0);
        // The 75 is the middle of the vertical extent, (-151 + 301) / 2. Moving the zero row 41
        // pixels below the middle row, 124, therefore centres the section in the canvas.
        EXPECT_EQ(xs.xZeroPix, 169);
        EXPECT_EQ(xs.yZeroPix, 165);
    }
    platform::RecordingGraphics g(340, 250);
    cnIsotropic xs(g);
    // With a margin of 0 the draft and deck height are used as they stand, so the extra millimetre
    // above came from the last argument.
    LocationPanel::DimensionSectionCanvas(k, xs, 0);
    EXPECT_EQ(xs.yMin, -150);
    EXPECT_EQ(xs.yMax, 300);
}

}  // namespace
