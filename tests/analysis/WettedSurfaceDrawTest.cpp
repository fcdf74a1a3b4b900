// The wetted-surface drawings, recorded: where the curves start and end, their
// colours and order, the difference graph's scale (never empty), the location
// line, the locator's views and the section over its half disc.
#include "analysis/WettedSurfaceDraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/WettedSurface.h"
#include "drawing/cnGraph.h"
#include "drawing/cnIsotropic.h"
#include "platform/RecordingGraphics.h"
#include "support/FreshDesign.h"

namespace {

using platform::Color;
using platform::RecordingGraphics;

const Color kRed = Color::RGB(255, 0, 0);
const Color kBlack = Color::RGB(0, 0, 0);
const Color kMagenta = Color::RGB(255, 0, 255);

std::vector<RecordingGraphics::Call> linesIn(const RecordingGraphics& g, Color colour) {
    std::vector<RecordingGraphics::Call> out;
    for (const auto& c : g.CallsOf("DrawLine"))
        if (c.colour == colour) out.push_back(c);
    return out;
}

class WettedSurfaceDrawTest : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        K().XG->UpdateAllXS();
    }
    // Column of station x on a graph of width W over 0 .. 500.
    static int32_t column(double station, int32_t width) {
        return static_cast<int32_t>(std::lround(station * (width - 1) / 500.0));
    }
    RecordingGraphics upperG{1001, 200};
    RecordingGraphics lowerG{1001, 110};
    cnGraph upper{upperG};
    cnGraph lower{lowerG};
};

TEST_F(WettedSurfaceDrawTest, CurvesRunFromTheStationBeforeTheEntryToTheExit) {
    WettedSurfaceDraw::DimensionGirthGraph(upper, K());
    EXPECT_DOUBLE_EQ(upper.yMax, WettedSurface::LargestGirth(K()) * 1.05);
    const double d = WettedSurfaceDraw::DrawGraphs(upper, lower, K());

    // Entry 200, exit 4950: stations 20 .. 495, each curve 476 segments from
    // station 19, starting and ending on the zero row (no area, no girth there).
    const auto red = linesIn(upperG, kRed);
    const auto black = linesIn(upperG, kBlack);
    ASSERT_EQ(red.size(), 476u);
    ASSERT_EQ(black.size(), 476u);
    EXPECT_EQ(red.front().args[0], column(19, 1001));
    EXPECT_EQ(red.front().args[1], 199);
    EXPECT_EQ(red.back().args[2], column(495, 1001));
    EXPECT_EQ(red.back().args[3], 199);
    EXPECT_EQ(black.front().args[1], 199);
    EXPECT_EQ(black.back().args[3], 199);
    // The upper graph is white first, the lower one pale yellow.
    ASSERT_FALSE(upperG.CallsOf("FillRect").empty());
    EXPECT_EQ(upperG.CallsOf("FillRect").front().colour, Color::RGB(255, 255, 255));
    EXPECT_EQ(lowerG.CallsOf("FillRect").front().colour, K().PAL->colorPaleYellow);
    // The difference graph reaches 1/1.05 of its height at the largest difference.
    const WettedSurface::Series s = WettedSurface::ComputeSeries(K());
    EXPECT_DOUBLE_EQ(d, s.maxDifference);
    EXPECT_DOUBLE_EQ(lower.yMax, d * 1.05);
    EXPECT_EQ(linesIn(lowerG, kMagenta).size(), 476u);
    int32_t topmost = 110;
    for (const auto& c : linesIn(lowerG, kMagenta)) topmost = std::min({topmost, c.args[1], c.args[3]});
    EXPECT_EQ(topmost, static_cast<int32_t>(std::lround(109 - 109 / 1.05)));
    EXPECT_EQ(upperG.CurrentColor(), kBlack);
    EXPECT_EQ(lowerG.CurrentColor(), kBlack);
}

// Each station's segments end where its values lie: the black curve on the
// section's wetted girth, the red one on the girth of the half circle of the
// station's area, sqrt(2 pi A) (pi r with r = sqrt(2 A / pi)), and the magenta
// one on their difference. A girth set by hand at one station shows there.
TEST_F(WettedSurfaceDrawTest, EachStationEndsOnItsGirthAndItsHalfCircleGirth) {
    K().XG->axXS[250].rWetSurOneSec = 0.9 * K().XG->axXS[250].rWetSurOneSec;
    WettedSurfaceDraw::DimensionGirthGraph(upper, K());
    WettedSurfaceDraw::DrawGraphs(upper, lower, K());
    const auto red = linesIn(upperG, kRed);
    const auto black = linesIn(upperG, kBlack);
    const auto magenta = linesIn(lowerG, kMagenta);
    constexpr int32_t kFirst = 20;  // the station after the entry at 200 mm
    ASSERT_EQ(red.size(), 476u);
    ASSERT_EQ(magenta.size(), 476u);
    const auto row = [](const cnGraph& g, double y) {
        return static_cast<int32_t>(std::lround(y * g.yToPixel)) + g.yZeroPix;
    };
    const auto column = [](const cnGraph& g, double x) {
        return static_cast<int32_t>(std::lround(x * g.xToPixel)) + g.xZeroPix;
    };
    for (const int32_t j : {60, 250, 251, 400}) {
        const size_t k = static_cast<size_t>(j - kFirst);
        const double girth = K().XG->axXS[static_cast<size_t>(j)].rWetSurOneSec;
        const double hemi = std::sqrt(2 * 3.141592653589793 * K().CA->rAreaAtPoint(10 * j));
        ASSERT_GT(hemi, 0) << j;
        EXPECT_EQ(black[k].args[2], column(upper, j)) << j;
        EXPECT_EQ(black[k].args[3], row(upper, girth)) << j;
        EXPECT_EQ(black[k + 1].args[1], row(upper, girth)) << j << ": the next segment starts there";
        // The two forms of the half-circle girth differ in their last bits,
        // which can move a value at a rounding edge by one row.
        EXPECT_NEAR(red[k].args[3], row(upper, hemi), 1) << j;
        EXPECT_NEAR(magenta[k].args[3], row(lower, girth - hemi), 1) << j;
    }
}

TEST_F(WettedSurfaceDrawTest, NoGirthAnywhereStillGivesBothGraphsAScale) {
    // Every section without wetted girth: G = 0 and D = 0, which would make the
    // vertical ranges empty and collapse the curves onto one row.
    for (CrossSection& xs : K().XG->axXS) xs.rWetSurOneSec = 0;
    WettedSurfaceDraw::DimensionGirthGraph(upper, K());
    const double d = WettedSurfaceDraw::DrawGraphs(upper, lower, K());
    EXPECT_EQ(d, 0.0);
    EXPECT_DOUBLE_EQ(upper.yMax, 1.0);
    EXPECT_DOUBLE_EQ(lower.yMax, 1.0);
    EXPECT_NE(upper.yToPixel, 0.0);
    EXPECT_NE(lower.yToPixel, 0.0);
    // The half-circle curve still rises off the bottom row.
    int32_t highest = 200;
    for (const auto& c : linesIn(upperG, kRed)) highest = std::min(highest, c.args[3]);
    EXPECT_LT(highest, 199);
}

TEST_F(WettedSurfaceDrawTest, LocationLineAtStation250IsInTheMiddleOfBothGraphs) {
    WettedSurfaceDraw::DimensionGirthGraph(upper, K());
    WettedSurfaceDraw::DrawGraphs(upper, lower, K());
    upperG.Clear();
    lowerG.Clear();
    const Color gold = Color::RGB(223, 180, 0);
    WettedSurfaceDraw::DrawLocationLine(upper, lower, 250, gold);
    for (RecordingGraphics* g : {&upperG, &lowerG}) {
        const auto lines = linesIn(*g, gold);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].args[0], 500);
        EXPECT_EQ(lines[0].args[2], 500);
        EXPECT_EQ(g->CurrentColor(), kBlack);
    }
}

TEST_F(WettedSurfaceDrawTest, LocatorDrawsTheChosenViewAndTheLocationLine) {
    RecordingGraphics g(633, 163);
    cnIsotropic locator(g);
    WettedSurfaceDraw::DimensionLocator(locator, K());
    EXPECT_EQ(locator.xMax, 5010);
    EXPECT_EQ(locator.yMin, -295);
    WettedSurfaceDraw::LocatorColours colours{Color::RGB(1, 0, 0), Color::RGB(2, 0, 0), Color::RGB(3, 0, 0),
                                              Color::RGB(4, 0, 0), Color::RGB(5, 0, 0), Color::RGB(6, 0, 0)};
    struct Case {
        bool plan, profile;
        bool seam, water, rocker, sideSeam, deck;
    };
    const Case cases[] = {{true, false, true, true, false, false, false},
                          {false, true, false, false, true, true, true},
                          {false, false, false, false, false, false, false}};
    for (const Case& c : cases) {
        g.Clear();
        WettedSurfaceDraw::DrawLocator(locator, K(), c.plan, c.profile, colours);
        EXPECT_EQ(g.Calls().front().op, "ClearRect");
        EXPECT_EQ(!linesIn(g, colours.birdSeam).empty(), c.seam);
        EXPECT_EQ(!linesIn(g, colours.birdWater).empty(), c.water);
        EXPECT_EQ(!linesIn(g, colours.rocker).empty(), c.rocker);
        EXPECT_EQ(!linesIn(g, colours.sideSeam).empty(), c.sideSeam);
        EXPECT_EQ(!linesIn(g, colours.sideDeck).empty(), c.deck);
        // The location line comes last, full height, at 2300 mm.
        const auto last = g.CallsOf("DrawLine").back();
        EXPECT_EQ(last.colour, colours.location);
        EXPECT_EQ(last.args[1], 0);
        EXPECT_EQ(last.args[3], 163);
        locator.PixelToXY(last.args[0], 80);
        EXPECT_NEAR(locator.PixelToX, 2300, 1 / locator.xToPixel);
    }
}

TEST_F(WettedSurfaceDrawTest, SectionOverItsHalfDisc) {
    RecordingGraphics g(355, 332);
    cnIsotropic xs(g);
    WettedSurfaceDraw::DimensionSection(xs, K());
    EXPECT_EQ(xs.yMin, -181);
    const Color outline = Color::RGB(223, 180, 0);
    WettedSurfaceDraw::DrawSection(xs, K(), 2500, outline);
    // White, then water from the waterline row, then the half disc, then its
    // red outline, then the section.
    std::vector<std::string> fills;
    for (const auto& c : g.Calls())
        if (c.op == "FillRect" || c.op == "FillPolygon") fills.push_back(c.op);
    ASSERT_GE(fills.size(), 3u);
    const auto rects = g.CallsOf("FillRect");
    EXPECT_EQ(rects[1].colour, K().PAL->colorWater);
    EXPECT_EQ(rects[1].args[1], xs.yZeroPix);
    ASSERT_EQ(g.CallsOf("FillPolygon").size(), 1u);
    EXPECT_EQ(g.CallsOf("FillPolygon")[0].colour, K().PAL->colorPaleRed);
    // The half disc of the curve's area at 2500 mm reaches r below the waterline.
    const double r = std::sqrt(2 * K().CA->rAreaAtPoint(2500) / 3.141592653589793);
    int32_t lowest = 0;
    const std::vector<int32_t> poly = g.CallsOf("FillPolygon")[0].args;
    for (size_t i = 2; i < poly.size(); i += 2) lowest = std::max(lowest, poly[i]);
    EXPECT_NEAR(lowest, xs.yZeroPix + r * xs.xToPixel, 1.5);
    EXPECT_FALSE(linesIn(g, kRed).empty());
    const auto drawn = linesIn(g, outline);
    EXPECT_GT(drawn.size(), 10u);
    EXPECT_EQ(g.Calls().back().colour, outline);
}

TEST_F(WettedSurfaceDrawTest, SideTypeFourDrawsAsBezierAndUnknownTypesDrawNoSide) {
    RecordingGraphics g(355, 332);
    cnIsotropic xs(g);
    WettedSurfaceDraw::DimensionSection(xs, K());
    const Color outline = Color::RGB(223, 180, 0);
    auto outlineLines = [&](int32_t side, int32_t deck) {
        K().XG->iSideType = side;
        K().XG->iDeckType = deck;
        g.Clear();
        WettedSurfaceDraw::DrawSection(xs, K(), 2500, outline);
        std::vector<std::vector<int32_t>> lines;
        for (const auto& c : linesIn(g, outline)) lines.push_back(c.args);
        return lines;
    };
    const auto bezier = outlineLines(2, 0);
    EXPECT_EQ(outlineLines(4, 0), bezier);
    EXPECT_LT(outlineLines(9, 0).size(), bezier.size());
    EXPECT_LT(outlineLines(2, 7).size(), bezier.size());
}

TEST_F(WettedSurfaceDrawTest, OutsideTheWaterNoHalfDiscIsFilled) {
    RecordingGraphics g(355, 332);
    cnIsotropic xs(g);
    WettedSurfaceDraw::DimensionSection(xs, K());
    WettedSurfaceDraw::DrawSection(xs, K(), 100, Color::RGB(223, 180, 0));
    for (const auto& p : g.CallsOf("FillPolygon")) {
        // A radius of 0 shrinks the disc to its centre pixel at most.
        int32_t top = 1 << 30, bottom = -(1 << 30);
        for (size_t i = 2; i < p.args.size(); i += 2) {
            top = std::min(top, p.args[i]);
            bottom = std::max(bottom, p.args[i]);
        }
        EXPECT_LE(bottom - top, 1);
    }
    // A location past the stern draws the last section, never beyond the group.
    g.Clear();
    WettedSurfaceDraw::DrawSection(xs, K(), 5009, Color::RGB(223, 180, 0));
    EXPECT_FALSE(g.Calls().empty());
}

}  // namespace
