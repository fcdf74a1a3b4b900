// The output window's computations without a widget: section counts and
// positions (hand-counted), the strip's and the preview's extents, the slider
// and station snapping, the skin line (checked against the parallel of a
// straight outline, worked in closed form) and the print-scale texts.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "export/OutputChoice.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"

namespace oc = OutputChoice;

namespace {

// ---- Field limits ----

struct LimitCase {
    // The length is in millimetres and the three limits in whole centimetres, so 5000 gives an end
    // limit of 500.
    int32_t len, startMax, endMax, intervalMax;
};
class FieldLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(FieldLimits, FollowTheLength) {
    const LimitCase& c = GetParam();
    const oc::FieldLimits f = oc::Limits(c.len);
    EXPECT_EQ(f.startMin, 0);
    EXPECT_EQ(f.startMax, c.startMax);
    EXPECT_EQ(f.endMin, 1);
    EXPECT_EQ(f.endMax, c.endMax);
    EXPECT_EQ(f.intervalMin, 1);
    EXPECT_EQ(f.intervalMax, c.intervalMax);
}
// The expected rows fit len / 10 for the end, one less for the start, and len / 50 capped at 200
// for the interval. With 3049 the divisions drop the remainder: 304, 303 and 60. With 12000 the
// interval would be 240 and stops at 200.
INSTANTIATE_TEST_SUITE_P(Lengths, FieldLimits,
                         ::testing::Values(LimitCase{5000, 499, 500, 100}, LimitCase{12000, 1199, 1200, 200},
                                           LimitCase{3049, 303, 304, 60}, LimitCase{20000, 1999, 2000, 200}));

// ---- Count and positions, one rule ----

struct ChoiceCase {
    const char* name;
    // Length in millimetres; start, end and interval in centimetres. The positions below are in
    // millimetres again, hence the factor 10 in the checks.
    int32_t len, s, e, k;
    int32_t count;            // hand-counted
    int32_t firstMM, lastMM;  // first and last position
};
class Choice : public ::testing::TestWithParam<ChoiceCase> {};

// The count and the position list come from two separate functions that must agree, so each row is
// put through both. The size check is an ASSERT because front() and back() on an empty vector are
// undefined.
TEST_P(Choice, CountAndPositionsAgree) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(oc::HowManyXS(c.s, c.e, c.k, c.len), c.count) << c.name;
    const std::vector<int32_t> p = oc::LocatePositions(c.s, c.e, c.k, c.len);
    ASSERT_EQ(static_cast<int32_t>(p.size()), c.count) << c.name;
    EXPECT_EQ(p.front(), c.firstMM) << c.name;
    EXPECT_EQ(p.back(), c.lastMM) << c.name;
    for (size_t i = 0; i < p.size(); ++i) {
        // Whole centimetres strictly inside the hull, one interval apart.
        EXPECT_EQ(p[i] % 10, 0);
        EXPECT_GT(p[i], 0);
        EXPECT_LT(p[i], c.len);
        if (i > 0) {
            EXPECT_EQ(p[i] - p[i - 1], c.k * 10);
        }
    }
}
// A start of 0 puts the first section one interval in: short25 gives 10 and 20 cm, since 30 is
// past 25. With tipExcluded the sections are at 100, 200, 300 and 400 cm, as 500 is the stern tip.
// When the end is nearer than one interval, as in underOneInterval, a single section remains at 10
// mm. The row names become test names, which gtest wants unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Choices, Choice,
    ::testing::Values(ChoiceCase{"whole10", 5000, 0, 500, 10, 49, 100, 4900},
                      ChoiceCase{"short25", 5000, 0, 25, 10, 2, 100, 200},
                      ChoiceCase{"underOneInterval", 5000, 0, 7, 10, 1, 10, 10},
                      ChoiceCase{"oneInterval", 5000, 0, 10, 10, 1, 100, 100},
                      ChoiceCase{"tipExcluded", 5000, 100, 500, 100, 4, 1000, 4000},
                      ChoiceCase{"single", 5000, 120, 120, 7, 1, 1200, 1200},
                      ChoiceCase{"everyCm", 5000, 0, 500, 1, 499, 10, 4990},
                      ChoiceCase{"endNear", 5000, 490, 500, 20, 1, 4900, 4900},
                      // Lengths off the whole centimetre: nothing at the last whole centimetre past g.
                      ChoiceCase{"odd5005k10", 5005, 0, 500, 10, 49, 100, 4900},
                      ChoiceCase{"odd5005k2", 5005, 0, 500, 2, 249, 20, 4980},
                      ChoiceCase{"odd5182k10", 5182, 0, 518, 10, 51, 100, 5100},
                      ChoiceCase{"odd5182k2", 5182, 0, 518, 2, 258, 20, 5160}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChoiceZero, OpeningStatesKeepOneMark) {
    // End 0 (a location under 10 mm) and a start on the stern tip count nothing;
    // the strip still marks one position.
    EXPECT_EQ(oc::HowManyXS(0, 0, 5, 5000), 0);
    // Position 0 would be the bow tip, so the mark is held at 10 mm.
    EXPECT_EQ(oc::LocatePositions(0, 0, 5, 5000), std::vector<int32_t>{10});
    EXPECT_EQ(oc::HowManyXS(500, 500, 5, 5000), 0);
    // Here the mark stays on the tip itself, although the count is 0: the strip needs a mark even
    // where no section is counted.
    EXPECT_EQ(oc::LocatePositions(500, 500, 5, 5000), std::vector<int32_t>{5000});
    // One centimetre before the tip is a countable station; the next, 504, is past the end.
    EXPECT_EQ(oc::HowManyXS(499, 500, 5, 5000), 1);
}

TEST(ChoiceBrute, MatchesAnEnumerationOfEveryCentimetre) {
    // Second method: walk every centimetre and keep those the rule describes.
    for (int32_t len : {3049, 5000, 5005, 5182}) {
        const int32_t lcm = len / 10;
        // The last interval, len / 50, is the largest one the field accepts for these lengths, for
        // example 60 for 3049.
        for (int32_t k : {1, 2, 3, 7, 10, len / 50}) {
            for (int32_t s : {0, 1, 13, lcm / 2, lcm - 1}) {
                for (int32_t e : {s, s + 1, lcm / 2 + 3, lcm}) {
                    // Pairs with the end before the start are no valid choice. A start of 0 with
                    // an end under one interval follows its own rule, covered by the
                    // underOneInterval row and the opening-state test.
                    if (e < s || e > lcm || (s == 0 && e < k)) continue;
                    std::vector<int32_t> expect;
                    // Section 0 would lie on the bow tip, so the walk begins one interval in.
                    const int32_t from = s == 0 ? k : s;
                    // The test against lcm matters for lengths off the whole centimetre: with
                    // 5005, cm 500 gives 5000, which is below 5005, yet it counts as the tip and
                    // is left out.
                    for (int32_t cm = from; cm <= e && cm * 10 < len && cm < lcm; cm += k) expect.push_back(cm * 10);
                    if (s == e) expect = {s * 10};
                    if (expect.empty()) continue;
                    EXPECT_EQ(oc::LocatePositions(s, e, k, len), expect) << len << " " << s << " " << e << " " << k;
                    EXPECT_EQ(oc::HowManyXS(s, e, k, len), static_cast<int32_t>(expect.size()));
                }
            }
        }
    }
}

// ---- Strip and preview extents ----

TEST(Extents, PlanProfileAndPreview) {
    // The plan has a 10 mm margin at either end and 5 mm beyond each half beam: 580 / 2 + 5 = 295.
    // The profile takes 10 mm below the draft and above the deck, the preview 1 mm around the
    // section.
    const oc::Extents plan = oc::PlanExtents(5000, 580);
    EXPECT_EQ(plan.xMin, -10);
    EXPECT_EQ(plan.xMax, 5010);
    EXPECT_EQ(plan.yMin, -295);
    EXPECT_EQ(plan.yMax, 295);
    const oc::Extents odd = oc::PlanExtents(5000, 575);
    EXPECT_EQ(odd.yMin, -292);  // truncated toward zero on both sides
    EXPECT_EQ(odd.yMax, 292);
    const oc::Extents side = oc::ProfileExtents(5000, 140, 350);
    EXPECT_EQ(side.yMin, -150);
    EXPECT_EQ(side.yMax, 360);
    const oc::Extents pre = oc::PreviewExtents(600, 150, 300);
    EXPECT_EQ(pre.xMin, -301);
    EXPECT_EQ(pre.xMax, 301);
    EXPECT_EQ(pre.yMin, -151);
    EXPECT_EQ(pre.yMax, 301);
}

// ---- Location strip drawing ----

class Strip : public FreshDesign {
protected:
    // The recorder must be declared before the canvas, since members are built in declaration
    // order and the canvas is constructed from it.
    platform::RecordingGraphics g{590, 101};
    cnIsotropic canvas{g};
    // The tests tell drawing steps apart by colour alone, so near twins such as {0, 0, 255} for
    // the plan waterline and {0, 0, 254} for the keel must stay different.
    oc::StripColours colours{{223, 180, 0}, oc::kBandColour, {223, 255, 223}, {0, 0, 0},
                             {0, 0, 255},   {0, 0, 254},     {1, 1, 1},       {255, 25, 255}};

    void SetUp() override {
        FreshDesign::SetUp();
        // The hull length has to match the extents applied next and the 5000 mm behind the
        // expected columns.
        K().iLen = 5000;
        oc::ApplyExtents(canvas, oc::PlanExtents(5000, 580));
    }
    // Scales and rounds first, then shifts by the zero column. Rounding after the shift could
    // differ by a pixel for halves left of zero.
    int32_t column(double x) const { return static_cast<int32_t>(std::lround(x * canvas.xToPixel)) + canvas.xZeroPix; }
    std::vector<int32_t> markColumns() const {
        std::vector<int32_t> out;
        for (const auto& c : g.CallsOf("DrawLine"))
            if (c.colour == colours.location) out.push_back(c.args[0]);
        return out;
    }
    // Returns the raw arguments of each fill in one colour; the tests read index 0 as the left
    // column and index 2 as the width.
    std::vector<std::vector<int32_t>> fills(platform::Color colour) const {
        std::vector<std::vector<int32_t>> out;
        for (const auto& c : g.CallsOf("FillRect"))
            if (c.colour == colour) out.push_back(c.args);
        return out;
    }
};

TEST_F(Strip, ShortRangeMarksTwoAndBandsToItsEnd) {
    const auto p = oc::DrawLocation(canvas, K(), {0, 25, 10}, colours);
    EXPECT_EQ(p, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(markColumns(), (std::vector<int32_t>{column(100), column(200)}));
    const auto band = fills(oc::kBandColour);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0][0], column(0));
    // The band runs to the chosen end, 25 cm or 250 mm, not to the last mark at 200. Its width is
    // truncated, whereas mark columns are rounded.
    EXPECT_EQ(band[0][2], static_cast<int32_t>(250 * canvas.xToPixel));
}

TEST_F(Strip, NoMarkOnTheSternTipAndNoBandForOnePosition) {
    oc::DrawLocation(canvas, K(), {100, 500, 100}, colours);
    EXPECT_EQ(markColumns(), (std::vector<int32_t>{column(1000), column(2000), column(3000), column(4000)}));
    EXPECT_EQ(fills(oc::kBandColour).size(), 1u);
    // Recorded calls pile up, so without clearing, the marks of the previous drawing would be
    // counted again.
    g.Clear();
    oc::DrawLocation(canvas, K(), {0, 7, 10}, colours);
    EXPECT_EQ(markColumns(), std::vector<int32_t>{column(10)});
    EXPECT_TRUE(fills(oc::kBandColour).empty());
    g.Clear();
    oc::DrawLocation(canvas, K(), {120, 120, 5}, colours);
    EXPECT_EQ(markColumns(), std::vector<int32_t>{column(1200)});
    EXPECT_TRUE(fills(oc::kBandColour).empty());
}

TEST_F(Strip, ProfileBlocksLieUnderMarksAndCurves) {
    oc::StripOptions o{0, 500, 10};
    o.bow = true;
    o.stern = true;
    oc::DrawLocation(canvas, K(), o, colours);
    const auto blocks = fills(colours.profile);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0][0], column(0));
    // The stern block begins 300 mm before the 5000 mm end.
    EXPECT_EQ(blocks[1][0], column(4700));
    // Order: band, blocks, then marks, then curves.
    const auto& calls = g.Calls();
    // The first-index values start at calls.size(), beyond any real index, so that std::min takes
    // the first match.
    size_t lastFill = 0, firstMark = calls.size(), lastMark = 0, firstCurve = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "FillRect") lastFill = i;
        if (calls[i].op == "DrawLine" && calls[i].colour == colours.location) {
            firstMark = std::min(firstMark, i);
            lastMark = i;
        }
        if (calls[i].op == "DrawLine" && calls[i].colour == colours.birdWater) firstCurve = std::min(firstCurve, i);
    }
    EXPECT_LT(lastFill, firstMark);
    EXPECT_LT(lastMark, firstCurve);
    // The same 49 positions as the whole10 row, 100 to 4900 mm.
    EXPECT_EQ(markColumns().size(), 49u);
}

TEST_F(Strip, ProfileViewDrawsKeelSeamAndDeck) {
    // SetUp applied plan extents, whose height is the beam; the side view needs draft to deck
    // instead.
    oc::ApplyExtents(canvas, oc::ProfileExtents(5000, K().SV->iDft, K().SV->iHighestDeck));
    oc::StripOptions o{0, 25, 10};
    o.profileView = true;
    oc::DrawLocation(canvas, K(), o, colours);
    // Colours are stored as arrays because std::set needs an ordering, which std::array supplies.
    std::set<std::array<uint8_t, 3>> seen;
    for (const auto& c : g.CallsOf("DrawLine")) seen.insert({c.colour.red, c.colour.green, c.colour.blue});
    EXPECT_TRUE(seen.count({0, 0, 254}));    // keel
    EXPECT_TRUE(seen.count({1, 1, 1}));      // seam
    EXPECT_TRUE(seen.count({255, 25, 255}));  // deck
    EXPECT_FALSE(seen.count({0, 0, 255}));   // no plan waterline
}

// ---- Snapping ----

TEST(Snap, SliderTakesTheNearerStationLaterAtHalf) {
    // Stations are in millimetres, while the slider and its interval are in centimetres. Between
    // 200 and 250 the midpoint is 22.5, so 22 goes back to 20 and 23 on to 25.
    const std::vector<int32_t> five{200, 250, 300};
    struct {
        int32_t v, t;
    } cases[] = {{22, 20}, {23, 25}, {30, 30}, {20, 20}, {27, 25}, {28, 30}};
    for (auto c : cases) EXPECT_EQ(oc::SnapSlider(c.v, five, 5), c.t) << c.v;
    const std::vector<int32_t> four{200, 240, 280};
    // 22 is exactly halfway between 20 and 24, and the tie goes to the later station.
    EXPECT_EQ(oc::SnapSlider(22, four, 4), 24);
    EXPECT_EQ(oc::SnapSlider(21, four, 4), 20);
    // With a single station there is nothing to snap between, so no value comes back.
    EXPECT_FALSE(oc::SnapSlider(22, std::vector<int32_t>{200}, 4).has_value());
}

TEST(Snap, StationMovesOntoAChosenOne) {
    const std::vector<int32_t> p{2300, 2500, 2700};
    EXPECT_EQ(oc::SnapStation(2420, p, 20), 2500);  // 2 × 80 = 160 is not over 200
    EXPECT_EQ(oc::SnapStation(2390, p, 20), 2300);  // 2 × 110 = 220 is
    EXPECT_EQ(oc::SnapStation(2400, p, 20), 2500);  // the tie goes to the later one
    EXPECT_EQ(oc::SnapStation(2500, p, 20), 2500);
    // Values outside the chosen range go to the nearest end of the list.
    EXPECT_EQ(oc::SnapStation(150, p, 20), 2300);
    EXPECT_EQ(oc::SnapStation(9000, p, 20), 2700);
}

// ---- Skin line ----

// A straight-sided outline: hull y = -draft + hullSlope·x up to the seam, deck
// y = deckHt - deckSlope·x down to it, optional flat keel.
oc::Outline Straight(double draft, double keel, double hullSlope, double deckHt, double deckSlope, double w,
                     double h, std::vector<double>* hullXs = nullptr) {
    oc::Outline o;
    o.draft = draft;
    o.deckHt = deckHt;
    o.seamHt = h;
    o.seamHalfWth = w;
    o.minHalfKeel = keel;
    // The lambda copies the pointer, not the vector, so a vector passed for recording must outlive
    // the outline. The recorded values show where the skin pass samples the hull.
    o.hullY_X = [=](double x) {
        if (hullXs) hullXs->push_back(x);
        return x <= keel ? -draft : -draft + hullSlope * (x - keel);
    };
    // Inverse of the sloped part. A slope of 0 gives infinity or NaN, as this is a floating-point
    // division.
    o.hullX_Y = [=](double y) { return keel + (y + draft) / hullSlope; };
    o.deckY_X = [=](double x) { return deckHt - deckSlope * x; };
    o.deckX_Y = [=](double y) { return (deckHt - y) / deckSlope; };
    return o;
}

TEST(Skin, FlatKeelFirstRowsAndNextSample) {
    std::vector<double> xs;
    // The sides need not meet at the seam (300, 100) here, because only the first points are
    // checked.
    const oc::Outline o = Straight(150, 40, 0.5, 200, 0.5, 300, 100, &xs);
    const oc::Skin skin = oc::SkinLine(o, 5);
    ASSERT_GE(skin.hull.size(), 3u);
    EXPECT_DOUBLE_EQ(skin.hull[0].x, 0);
    EXPECT_DOUBLE_EQ(skin.hull[0].y, -145);
    // Halfway along the flat keel, 40 / 2, and 5 mm above the bottom at -150.
    EXPECT_NEAR(skin.hull[1].x, 20, 1e-9);
    EXPECT_NEAR(skin.hull[1].y, -145, 1e-9);
    ASSERT_FALSE(xs.empty());
    // Sampling of the hull curve starts 1 mm outside the keel's half width of 40.
    EXPECT_DOUBLE_EQ(xs[0], 41);
}

// Moving a line of slope m sideways by s shifts it vertically by s·√(1 + m²). For the hull that is
// 5·√5, about 11.18 up; for the deck 5·√1.25, about 5.59 down.
TEST(Skin, InnerPointsLieOnTheParallelOfAStraightSide) {
    // Hull y = -100 + 2x and deck y = 200 - x/2 meet at the seam (120, 140).
    const double s = 5;
    const oc::Outline o = Straight(100, 0, 2, 200, 0.5, 120, 140);
    const oc::Skin skin = oc::SkinLine(o, s);
    // The hull's inner parallel: y = 2x - 100 + s√5; the deck's: y = 200 - x/2 - s√1.25.
    int checked = 0;
    for (size_t i = 1; i + 1 < skin.hull.size(); ++i) {
        const oc::Point p = skin.hull[i];
        if (p.x <= 0 || p.y >= 140) continue;  // held on the centre line or at the seam
        EXPECT_NEAR(p.y - (2 * p.x - 100 + s * std::sqrt(5.0)), 0, 1e-9) << i;
        ++checked;
    }
    // Guards against a loop that skips its points and so passes without comparing anything.
    EXPECT_GT(checked, 10);
    checked = 0;
    for (size_t i = 1; i + 1 < skin.deck.size(); ++i) {
        const oc::Point p = skin.deck[i];
        if (p.x <= 0 || p.y <= 140) continue;
        EXPECT_NEAR(p.y - (200 - 0.5 * p.x - s * std::sqrt(1.25)), 0, 1e-9) << i;
        ++checked;
    }
    EXPECT_GT(checked, 5);
    // Both end at the seam less the thickness.
    EXPECT_DOUBLE_EQ(skin.hull.back().x, 115);
    EXPECT_DOUBLE_EQ(skin.hull.back().y, 140);
    EXPECT_DOUBLE_EQ(skin.deck.back().x, 115);
}

TEST(Skin, LevelStretchesOffsetByTheThickness) {
    // Flat bottom at -100 and flat deck at 200: every inner point lies 5 mm inside.
    const oc::Outline o = Straight(100, 0, 0, 200, 0, 200, 150);
    const oc::Skin skin = oc::SkinLine(o, 5);
    // The last point is left out, since it closes the line at the seam height and not at the
    // offset level.
    for (size_t i = 0; i + 1 < skin.hull.size(); ++i) EXPECT_DOUBLE_EQ(skin.hull[i].y, -95) << i;
    for (size_t i = 0; i + 1 < skin.deck.size(); ++i) EXPECT_DOUBLE_EQ(skin.deck[i].y, 195) << i;
    // The second sample is 9 mm out: the midpoint of 0 and 9.
    EXPECT_DOUBLE_EQ(skin.hull[2].x, 4.5);
}

TEST(Skin, ThickSkinClosesOnTheCentreLine) {
    // Half width 20 less 40 would be -20, so x is held at 0. The bottom would rise to -10 + 40 =
    // 30 and the deck sink to 30 - 40 = -10; both are held at the seam height 20.
    const oc::Outline o = Straight(10, 0, 1, 30, 1, 20, 20);
    const oc::Skin skin = oc::SkinLine(o, 40);
    EXPECT_DOUBLE_EQ(skin.hull.back().x, 0);
    EXPECT_DOUBLE_EQ(skin.hull.back().y, 20);
    EXPECT_DOUBLE_EQ(skin.deck.back().x, 0);
    // draft + H below s: the first hull point is held at the seam height; the
    // deck's first is held there too.
    EXPECT_DOUBLE_EQ(skin.hull.front().y, 20);
    EXPECT_DOUBLE_EQ(skin.deck.front().y, 20);
}

TEST(Skin, MissingOutlinePointEndsThePass) {
    oc::Outline o = Straight(100, 0, 0, 200, 0, 300, 150);
    // -99999 stands for an outline point that does not exist. From x = 50 on, the pass must stop
    // and go straight to the closing point at 300 - 5 = 295.
    o.hullY_X = [](double x) { return x < 50 ? -100.0 : -99999.0; };
    const oc::Skin skin = oc::SkinLine(o, 5);
    for (const oc::Point& p : skin.hull) EXPECT_GT(p.y, -1000) << "a spike off the canvas";
    EXPECT_DOUBLE_EQ(skin.hull.back().x, 295);
    EXPECT_DOUBLE_EQ(skin.hull.back().y, 150);
}

TEST(Skin, DrawnWithMirrorInItsColourThenBlack) {
    platform::RecordingGraphics g{222, 205};
    cnIsotropic canvas{g};
    oc::ApplyExtents(canvas, oc::PreviewExtents(400, 100, 200));
    const oc::Skin skin = oc::SkinLine(Straight(100, 0, 0, 200, 0, 200, 150), 5);
    const platform::Color pink{255, 128, 128};
    oc::DrawSkin(canvas, skin, pink);
    size_t pinkLines = 0;
    for (const auto& c : g.CallsOf("DrawLine")) pinkLines += c.colour == pink;
    // A line of n points has n - 1 segments, each drawn once per side.
    EXPECT_EQ(pinkLines, 2 * (skin.hull.size() - 1) + 2 * (skin.deck.size() - 1));
    EXPECT_EQ(g.CurrentColor(), (platform::Color{0, 0, 0}));
}

// ---- Print scale and profile ----

TEST(Scale, LengthTextsOfAFiveMetreDesign) {
    // Millimetres are rounded before the conversion: 5000 / 16 = 312.5 becomes 313, shown as 31.3.
    // Whole centimetres carry no decimal.
    const char* texts[] = {"31.3", "50", "62.5", "83.3", "100", "125", "250", "333.3", "375", "500"};
    for (int32_t v = 1; v <= 10; ++v)
        EXPECT_EQ(oc::ScaleLengthText(v, 5000, 0), std::string("Length: ") + texts[v - 1] + " cm") << v;
    EXPECT_EQ(oc::ScaleLengthText(7, 4999, 0), "Length: 250 cm");  // 2499.5 rounds up
    EXPECT_EQ(oc::ScaleLengthText(10, 4999, 0), "Length: 499.9 cm");
    EXPECT_EQ(oc::ScaleName(1), "1/16 Size");
    EXPECT_EQ(oc::ScaleName(8), "2/3 Size");
    EXPECT_EQ(oc::ScaleName(10), "Lifesize");
    EXPECT_EQ(oc::RoundedMM(312.5), 313);
    EXPECT_EQ(oc::RoundedMM(312.49), 312);
}

TEST(Scale, ImperialSuffixFollowsThePreference) {
    EXPECT_EQ(oc::ImperialSuffix(312.5, 0), "");
    // Decimal feet take the whole millimetres, the fraction dropped.
    EXPECT_EQ(oc::ImperialSuffix(312.5, 2), "      " + GeneralMethods::sDecimalFeet(312));
    EXPECT_EQ(oc::ImperialSuffix(312.5, 1), "      " + GeneralMethods::sFeetInch(312.5));
    // The two parts round differently on purpose of the rule above: 312.5 mm shows as 31.3 cm, but
    // its feet are taken from 312.
    EXPECT_EQ(oc::ScaleLengthText(1, 5000, 2), "Length: 31.3 cm      " + GeneralMethods::sDecimalFeet(312));
}

struct ProfileCase {
    // Length in millimetres, limit and preset in centimetres.
    int32_t len, max, value;
    bool printable;
};
class Profile : public ::testing::TestWithParam<ProfileCase> {};
TEST_P(Profile, NeverLongerThanTheHull) {
    const ProfileCase& c = GetParam();
    const oc::ProfileStepper p = oc::ProfileLimits(c.len);
    EXPECT_EQ(p.max, c.max) << c.len;
    EXPECT_EQ(p.min, 15);
    EXPECT_EQ(p.value, c.value) << c.len;
    EXPECT_EQ(p.printable, c.printable) << c.len;
    EXPECT_LE(p.max * 10, c.len);
}
// From 900 mm up the limit is the length in centimetres, at most 99; the shorter rows drop to full
// tens, so 899 gives 80. At 190 the limit 10 falls below the minimum 15, and the profile is not
// printable.
INSTANTIATE_TEST_SUITE_P(Lengths, Profile,
                         ::testing::Values(ProfileCase{5000, 99, 30, true}, ProfileCase{899, 80, 30, true},
                                           ProfileCase{900, 90, 30, true}, ProfileCase{950, 95, 30, true},
                                           ProfileCase{990, 99, 30, true}, ProfileCase{350, 30, 15, true},
                                           ProfileCase{190, 10, 15, false}));

TEST(GridSkin, WarningTextExactly) {
    // Compared character for character, including the \r breaks and the double space before "a
    // skin".
    EXPECT_EQ(oc::GridSkinWarning(),
              "WARNING\r\rFor most purposes, you do not want the grid output to be adjusted for a skin.\r\r"
              "One exception might be if you were planning to manually draw the cross-sections for a kayak using "
              "this data and wanted to have the cross-sections to be smaller to accommodate  a skin.");
}

}  // namespace
