// The cross-section window's drawing without the window: the frames of its two
// canvases, the station orders of a range, the fog greys and contour bands
// (including the one-station range, whose fraction 0/0 must not reach an
// integer), the placement of an outline by the presentation, the part colours,
// the section at a station with the tip dot, the overlays and the ranges.
#include "drawing/CrossXDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/Palette.h"
#include "drawing/DrawTestSupport.h"
#include "drawing/cnIsotropic.h"
#include "model/group/XsecGroup.h"
#include "model/sections/CrossSection.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"

using platform::Color;
using platform::RecordingGraphics;
using namespace CrossXDraw;

namespace {

// ---- Frames ----

struct ExtentCase {
    int32_t key;
    int32_t seam, deck, draft, seamLow;
    Extents expected;
};

// Worked by hand from w = (seam + 2) div 2 and each key's margins.
const ExtentCase kExtentCases[] = {
    {0, 600, 350, 150, 120, {-302, 302, -151, 351}},  // w 301, 1 mm on all sides
    {1, 600, 350, 150, 120, {-302, 301, 119, 350}},
    {2, 600, 350, 150, 120, {-302, 301, -151, 0}},
    {10, 600, 350, 150, 120, {-302, 301, -151, 350}},
    {11, 600, 350, 150, 120, {-302, 301, 119, 350}},
    {12, 600, 350, 150, 120, {-302, 301, -151, 0}},
    {20, 601, 350, 150, 120, {0, 301, -150, 350}},  // 601 also gives w 301; no margin
    {21, 599, 350, 150, 120, {0, 300, 120, 350}},   // 599 gives 300
    {22, 600, 350, 150, 120, {0, 301, -150, 0}},
};

TEST(CrossXFrame, SectionExtentsByKey) {
    for (const ExtentCase& c : kExtentCases) {
        Extents e;
        ASSERT_TRUE(SectionExtents(c.key, c.seam, c.deck, c.draft, c.seamLow, e)) << c.key;
        EXPECT_EQ(e, c.expected) << "key " << c.key;
    }
}

TEST(CrossXFrame, AnUnknownKeyLeavesTheExtents) {
    const Extents before{1, 2, 3, 4};
    for (int32_t key : {3, 9, 13, 30, -1}) {
        Extents e = before;
        EXPECT_FALSE(SectionExtents(key, 600, 350, 150, 120, e)) << key;
        EXPECT_EQ(e, before);
    }
}

TEST(CrossXFrame, LocatorPlanAndProfile) {
    EXPECT_EQ(PlanExtents(5000, 600), (Extents{-10, 5010, -305, 305}));
    EXPECT_EQ(PlanExtents(5000, 601), (Extents{-10, 5010, -305, 305}));  // both halves truncate towards 0
    EXPECT_EQ(ProfileExtents(5000, 390, 140), (Extents{-10, 5010, -150, 400}));
}

TEST(CrossXFrame, LocatorClickToLocation) {
    struct Case {
        double mm;
        int32_t length, location;
    };
    for (const Case& c : {Case{1234.4, 5000, 1230}, {1235.0, 5000, 1240}, {1234.5, 5000, 1240}, {-3.0, 5000, 0},
                          {-80.0, 5000, 0}, {5008.0, 5005, 5005}, {5003.0, 5005, 5000}, {4996.0, 5005, 5000}})
        EXPECT_EQ(LocatorClick(c.mm, c.length), c.location) << c.mm;
}

// ---- Station orders, fog, contour ----

TEST(CrossXRange, UpAndDownOrders) {
    const std::vector<int32_t> up = StationsUp(1, 500, 5);
    ASSERT_EQ(up.size(), 100u);
    EXPECT_EQ(up.front(), 1);
    EXPECT_EQ(up[1], 6);
    EXPECT_EQ(up.back(), 496);  // 500 is not reached from 1
    const std::vector<int32_t> down = StationsDown(1, 500, 5);
    ASSERT_EQ(down.size(), 100u);
    EXPECT_EQ(down.front(), 500);
    EXPECT_EQ(down[1], 495);
    EXPECT_EQ(down.back(), 5);  // 1 is not reached from 500
    // The opening range of a 5000 mm hull: the same hundred stations both ways.
    EXPECT_EQ(StationsUp(5, 500, 5).size(), 100u);
    EXPECT_EQ(StationsDown(5, 500, 5).back(), 5);
}

TEST(CrossXRange, EdgesOfTheOrders) {
    EXPECT_EQ(StationsUp(200, 200, 5), std::vector<int32_t>{200});
    EXPECT_EQ(StationsDown(200, 200, 5), std::vector<int32_t>{200});
    EXPECT_TRUE(StationsUp(300, 200, 5).empty());
    EXPECT_TRUE(StationsDown(300, 200, 5).empty());
    EXPECT_EQ(StationsUp(10, 20, 50), std::vector<int32_t>{10});  // interval beyond the range
    EXPECT_EQ(StationsDown(10, 20, 50), std::vector<int32_t>{20});
    // An interval of 0 would never end; it gives nothing instead.
    EXPECT_TRUE(StationsUp(1, 500, 0).empty());
    EXPECT_TRUE(StationsDown(1, 500, -3).empty());
}

TEST(CrossXRange, FogGreys) {
    struct Case {
        int32_t style, station, grey;
    };
    // Bow 5..505: 250 × (s − 5) / 500.
    for (const Case& c : {Case{kFogBow, 505, 250}, {kFogBow, 255, 125}, {kFogBow, 105, 50}, {kFogBow, 5, 0},
                          Case{kFogStern, 505, 0}, {kFogStern, 5, 250}, {kFogStern, 405, 50}})
        EXPECT_EQ(FogGrey(c.style, c.station, 5, 505), c.grey) << c.style << " " << c.station;
    // One station: no fraction to take, so it is the nearest, black.
    EXPECT_EQ(FogGrey(kFogBow, 200, 200, 200), 0);
    EXPECT_EQ(FogGrey(kFogStern, 200, 200, 200), 0);
}

TEST(CrossXRange, ContourBands) {
    struct Case {
        int32_t start, stop, station, band;
    };
    const Case cases[] = {
        // Starts before the widest station 250: reversed.
        {5, 485, 485, 1}, {5, 485, 245, 7}, {5, 485, 65, 11}, {5, 485, 5, 12},
        // 12 f = 6 exactly: band 6, so reversed 7; 12 f = 1.5: band 2, reversed 11.
        {300, 500, 300, 1}, {300, 500, 400, 6}, {300, 500, 500, 12},
        // Start at the widest station: not reversed; one less: reversed.
        {250, 490, 250, 1}, {249, 489, 249, 12},
        // One station: band 1 before the reversal rule.
        {300, 300, 300, 1}, {100, 100, 100, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContourBand(c.station, c.start, c.stop, 250), c.band) << c.start << ".." << c.stop << " @" << c.station;
}

TEST(CrossXRange, ContourColoursFromThePalette) {
    Palette p;
    EXPECT_EQ(ContourColour(p, 1), p.cs01);
    EXPECT_EQ(ContourColour(p, 7), p.cs07);
    EXPECT_EQ(ContourColour(p, 12), p.cs12);
    EXPECT_EQ(ContourColour(p, 0), Color::RGB(0, 0, 0));
    EXPECT_EQ(ContourColour(p, 13), Color::RGB(0, 0, 0));
}

// ---- Painters on the generic design ----

const Color kLoc = Color::RGB(1, 1, 1), kMono = Color::RGB(2, 2, 2), kBowDeck = Color::RGB(3, 3, 3),
            kSternDeck = Color::RGB(4, 4, 4), kBowSide = Color::RGB(5, 5, 5), kSternSide = Color::RGB(6, 6, 6),
            kBowHull = Color::RGB(7, 7, 7), kSternHull = Color::RGB(8, 8, 8), kTooBig = Color::RGB(9, 9, 9),
            kHex = Color::RGB(10, 10, 10), kSeam = Color::RGB(11, 11, 11), kWater = Color::RGB(12, 12, 12);

class CrossXPainter : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        K().XG->UpdateAllXS();
        settings.length = K().iLen;
        settings.widestStation = 250;
        settings.sideType = K().XG->iSideType;
        settings.deckType = K().XG->iDeckType;
        settings.colours = {kLoc, kMono, kBowDeck, kSternDeck, kBowSide, kSternSide, kBowHull, kSternHull,
                            kTooBig, kHex, kSeam, kWater};
        drawtest::Frame(canvas, 1.0, 394, 300);
    }
    Painter P() { return Painter(canvas, *K().XG, settings); }

    RecordingGraphics g{788, 422};
    cnIsotropic canvas{g};
    Settings settings;
};

// Which halves a placement drew: x of the recorded segments left and right of the centre pixel.
struct Halves {
    bool left = false, right = false;
};
Halves HalvesOf(const RecordingGraphics& g, int32_t zero) {
    Halves h;
    for (const auto& call : g.CallsOf("DrawLine")) {
        const int32_t x = call.args[0];
        if (x < zero) h.left = true;
        if (x > zero) h.right = true;
    }
    return h;
}

TEST_F(CrossXPainter, PresentationPlacesTheOutline) {
    struct Case {
        int32_t key, station;
        bool left, right;
    };
    const Case cases[] = {
        {0, 100, true, true},   {1, 400, true, true},  {2, 100, true, true},
        {10, 250, true, false},  // the widest station is a bow station: mirrored, left
        {11, 251, false, true}, {12, 100, true, false},
        {20, 100, false, true}, {21, 400, false, true}, {22, 100, false, true},
        {3, 100, false, false},  {30, 100, false, false},
    };
    for (const Case& c : cases) {
        settings.key = c.key;
        Painter p = P();
        canvas.TRA.myRedim(-1);
        canvas.TRA.append(10, 0);
        canvas.TRA.append(40, 20);
        canvas.TRA.append(60, 60);
        g.Clear();
        p.DrawPerPresentation(c.station);
        const Halves h = HalvesOf(g, canvas.xZeroPix);
        EXPECT_EQ(h.left, c.left) << "key " << c.key << " station " << c.station;
        EXPECT_EQ(h.right, c.right) << "key " << c.key << " station " << c.station;
    }
}

TEST_F(CrossXPainter, PartColours) {
    K().XG->axXS[300].iTypeBottom = 13;  // a station whose area is too big
    struct Case {
        bool mono;
        int32_t station, part;
        Color expected;
    };
    const Case cases[] = {
        {true, 100, kLocation, kLoc},   {false, 300, kLocation, kTooBig}, {true, 100, kDeck, kMono},
        {true, 300, kDeck, kTooBig},    {true, 300, kSide, kTooBig},      {true, 300, kHull, kTooBig},
        {false, 250, kDeck, kBowDeck},  {false, 251, kDeck, kSternDeck},  {false, 250, kSide, kBowSide},
        {false, 251, kSide, kSternSide}, {false, 250, kHull, kBowHull},   {false, 251, kHull, kSternHull},
        // Without Monocolor only the hull of a too-big section is marked.
        {false, 300, kDeck, kSternDeck}, {false, 300, kSide, kSternSide}, {false, 300, kHull, kTooBig},
    };
    for (const Case& c : cases) {
        settings.sameColour = c.mono;
        Painter p = P();
        g.SetColor(Color::RGB(200, 100, 50));
        p.WhatColor(c.station, c.part);
        EXPECT_EQ(g.CurrentColor(), c.expected) << c.mono << " " << c.station << " " << c.part;
    }
    // Another part code leaves the pen alone.
    Painter p = P();
    g.SetColor(Color::RGB(200, 100, 50));
    p.WhatColor(100, 7);
    EXPECT_EQ(g.CurrentColor(), Color::RGB(200, 100, 50));
}

TEST_F(CrossXPainter, TipsGetADotAndNoOutline) {
    drawtest::Frame(canvas, 2.0, 394, 300);
    for (int32_t station : {0, K().iLen / 10}) {
        Painter p = P();
        g.Clear();
        p.DrawLocationX(canvas, station);
        EXPECT_EQ(g.Count("DrawLine"), 0u) << station;
        const auto ovals = g.CallsOf("FillOval");
        ASSERT_EQ(ovals.size(), 1u) << station;
        // Radius 4 mm at scale 2: 16 pixels across; its top 1 mm above the circle's.
        const double seam = K().XG->axXS[static_cast<size_t>(station)].rSeamHt;
        EXPECT_EQ(ovals[0].args[2], 16);
        EXPECT_EQ(ovals[0].args[3], 16);
        EXPECT_EQ(ovals[0].args[1], 300 - static_cast<int32_t>(std::lround((seam + 5) * 2.0)));
        EXPECT_EQ(ovals[0].args[0], 394 - 10);
    }
    // Positive case: a station inside the hull draws hull, side and deck.
    Painter p = P();
    g.Clear();
    p.DrawLocationX(canvas, 230);
    EXPECT_EQ(g.Count("FillOval"), 0u);
    EXPECT_GT(g.Count("DrawLine"), 20u);
}

TEST_F(CrossXPainter, ALengthOfNoWholeCentimetreHasNoTipStationAtTheStern) {
    settings.length = 5005;
    Painter p = P();
    EXPECT_TRUE(p.IsEndStation(0));
    EXPECT_FALSE(p.IsEndStation(500));
    settings.length = 5000;
    EXPECT_TRUE(P().IsEndStation(500));
    EXPECT_FALSE(P().IsEndStation(499));
}

TEST_F(CrossXPainter, HexAndSeamOverlaysInTheirColours) {
    Painter p = P();
    g.Clear();
    p.HexSeam(230, true, true);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_FALSE(lines.empty());
    // Hex first (four segments each side), then the seam line on top (one each side).
    std::vector<Color> order;
    for (const auto& l : lines)
        if (order.empty() || !(order.back() == l.colour)) order.push_back(l.colour);
    EXPECT_EQ(order, (std::vector<Color>{kHex, kSeam}));
    size_t hex = 0, seam = 0;
    for (const auto& l : lines) (l.colour == kHex ? hex : seam)++;
    EXPECT_EQ(hex, 8u);
    EXPECT_EQ(seam, 2u);
    // The seam line is level at the seam height, across the full seam width.
    const CrossSection& s = K().XG->axXS[230];
    const auto segs = drawtest::ModelSegments(g, canvas);
    const auto& last = segs.back();
    EXPECT_NEAR(last.y1, s.rSeamHt, 0.5 + 1e-9);  // one pixel per mm: rounding to the pixel
    EXPECT_NEAR(last.y2, s.rSeamHt, 0.5 + 1e-9);
    EXPECT_NEAR(std::fabs(last.x1 - last.x2), s.rSeamHalfWth, 0.5 + 1e-9);
}

TEST_F(CrossXPainter, CornerSquaresEndInWhite) {
    Painter p = P();
    g.Clear();
    p.DrawLittleRedCornerSquares();
    const auto rects = g.CallsOf("FillRect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (std::vector<int32_t>{0, 0, 15, 15}));
    EXPECT_EQ(rects[1].args, (std::vector<int32_t>{788 - 15, 0, 15, 15}));
    EXPECT_EQ(rects[0].colour, kTooBig);
    EXPECT_EQ(g.CurrentColor(), Color::RGB(255, 255, 255));
}

TEST_F(CrossXPainter, RefreshClearsAndDrawsTheLocationSection) {
    Painter p = P();
    g.Clear();
    p.RefreshLocationDraw(230, true);
    // White background, water from the waterline row, then the section in the location colour.
    const auto rects = g.CallsOf("FillRect");
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].colour, Color::RGB(255, 255, 255));
    EXPECT_EQ(rects[1].colour, kWater);
    EXPECT_EQ(rects[1].args[1], canvas.yZeroPix);
    for (const auto& l : g.CallsOf("DrawLine")) EXPECT_EQ(l.colour, kLoc);
    EXPECT_GT(g.Count("DrawLine"), 0u);
    // Without the location section and without water: only the white background.
    settings.water = false;
    Painter q = P();
    g.Clear();
    q.RefreshLocationDraw(230, false);
    EXPECT_EQ(g.Count("DrawLine"), 0u);
    EXPECT_EQ(g.Count("FillRect"), 1u);
}

TEST_F(CrossXPainter, TransparentDrawsDecksThenSidesThenHulls) {
    settings.sameColour = false;
    Painter p = P();
    g.Clear();
    std::array<int64_t, 4> ticks{};
    // 30..490 by 5: 93 stations in the water, none with an area too big.
    const int32_t outlines = p.DrawSpecifiedSection({30, 490, 5}, true, true, true, &ticks);
    EXPECT_EQ(outlines, 93 * 3);
    EXPECT_LE(ticks[0], ticks[1]);
    EXPECT_LE(ticks[2], ticks[3]);
    // Colour runs in drawing order: bow then stern decks, sides, hulls.
    std::vector<Color> runs;
    for (const auto& l : g.CallsOf("DrawLine"))
        if (runs.empty() || !(runs.back() == l.colour)) runs.push_back(l.colour);
    EXPECT_EQ(runs, (std::vector<Color>{kBowDeck, kSternDeck, kBowSide, kSternSide, kBowHull, kSternHull}));
    // Only the ticked parts.
    g.Clear();
    EXPECT_EQ(P().DrawSpecifiedSection({30, 490, 5}, false, true, false), 93);
    g.Clear();
    EXPECT_EQ(P().DrawSpecifiedSection({30, 490, 5}, false, false, false), 0);
    EXPECT_EQ(g.Count("DrawLine"), 0u);
}

TEST_F(CrossXPainter, TheEndsOfTheGenericHull) {
    settings.sameColour = false;
    // Station 10 lies out of the water (its keel above the waterline): side and
    // deck but no hull outline. The stern tip has none at all.
    EXPECT_EQ(P().DrawSpecifiedSection({10, 10, 5}, false, false, true), 0);
    EXPECT_EQ(P().DrawSpecifiedSection({10, 10, 5}, true, true, false), 2);
    EXPECT_EQ(P().DrawSpecifiedSection({500, 500, 5}, true, true, true), 0);
    // Station 22 holds more area than its bottom can: its hull is marked, its
    // deck keeps the bow colour.
    ASSERT_EQ(K().XG->axXS[22].iTypeBottom, 13);
    g.Clear();
    P().DrawSpecifiedSection({22, 22, 5}, true, false, true);
    std::set<std::vector<uint8_t>> colours;
    for (const auto& l : g.CallsOf("DrawLine")) colours.insert({l.colour.red});
    EXPECT_EQ(colours, (std::set<std::vector<uint8_t>>{{kBowDeck.red}, {kTooBig.red}}));
}

TEST_F(CrossXPainter, OpaqueFogAndContourStyles) {
    Palette& pal = *K().PAL;
    const Range r{30, 490, 10};  // 47 stations, all in the water
    struct Case {
        int32_t style;
        int32_t outlines;
    };
    for (const Case& c : {Case{kOpaqueBow, 47}, {kOpaqueStern, 47}, {kFogBow, 47}, {kFogStern, 47},
                          {kContour, 47}, {kTransparent, 141}, {6, 0}}) {
        g.Clear();
        EXPECT_EQ(P().DrawRange(c.style, r, pal), c.outlines) << c.style;
    }
    // Opaque: white fans, black outlines; the pen ends black.
    g.Clear();
    P().DrawOpaqueSection(kOpaqueBow, r);
    ASSERT_GT(g.Count("FillPolygon"), 0u);
    for (const auto& f : g.CallsOf("FillPolygon")) EXPECT_EQ(f.colour, Color::RGB(255, 255, 255));
    for (const auto& l : g.CallsOf("DrawLine")) EXPECT_EQ(l.colour, Color::RGB(0, 0, 0));
    // Fog: Bow draws from the stop (grey 250) down to the start (black), pen back to black.
    g.Clear();
    P().DrawFogSection(kFogBow, r);
    const auto fog = g.CallsOf("DrawLine");
    ASSERT_FALSE(fog.empty());
    EXPECT_EQ(fog.front().colour, Color::RGB(250, 250, 250));
    EXPECT_EQ(fog.back().colour, Color::RGB(0, 0, 0));
    EXPECT_EQ(g.CurrentColor(), Color::RGB(0, 0, 0));
    // A style the drawer does not know draws nothing.
    g.Clear();
    EXPECT_EQ(P().DrawFogSection(kOpaqueBow, r), 0);
    EXPECT_EQ(P().DrawOpaqueSection(kFogBow, r), 0);
    EXPECT_EQ(g.Count("DrawLine"), 0u);
    // Contour: the range starts before the widest station, so the start takes cs12,
    // and the working colour keeps the last one drawn.
    g.Clear();
    P().DrawContourSection(r, pal);
    EXPECT_EQ(pal.contourColor, pal.cs12);
    const auto contour = g.CallsOf("DrawLine");
    ASSERT_FALSE(contour.empty());
    EXPECT_EQ(contour.front().colour, pal.cs01);
    EXPECT_EQ(contour.back().colour, pal.cs12);
}

TEST_F(CrossXPainter, OneStationRangeInFogAndContour) {
    Palette& pal = *K().PAL;
    g.Clear();
    EXPECT_EQ(P().DrawFogSection(kFogStern, {300, 300, 5}), 1);
    std::set<int32_t> greys;
    for (const auto& l : g.CallsOf("DrawLine")) greys.insert(l.colour.red);
    EXPECT_EQ(greys, std::set<int32_t>{0});
    g.Clear();
    EXPECT_EQ(P().DrawContourSection({300, 300, 5}, pal), 1);
    EXPECT_EQ(pal.contourColor, pal.cs01);
}

TEST_F(CrossXPainter, RangeHexPolylines) {
    settings.key = 10;
    g.Clear();
    EXPECT_EQ(P().DrawRangeHex({240, 260, 10}), 3);
    for (const auto& l : g.CallsOf("DrawLine")) EXPECT_EQ(l.colour, kHex);
    EXPECT_EQ(P().DrawRangeHex({300, 200, 10}), 0);
}

}  // namespace
