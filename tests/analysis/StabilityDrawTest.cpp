// The stability window's pictures, recorded: the graph's scale on the
// layout's canvas, the curve, dot, readout and the chosen priors; the heel
// picture's water (none for a waterline not found) and its stations; the
// weight picture's parts and the seat's colour.
#include "analysis/StabilityDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/StabilityFixtures.h"
#include "analysis/UprightWaterline.h"
#include "analysis/StabilitySweep.h"
#include "drawing/cnGraph.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/FourSingleArray.h"
#include "model/group/PriorStability.h"
#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

namespace {

using platform::Color;
using platform::RecordingGraphics;

const Color kYellow = Color::RGB(255, 255, 240);

FourSingleArray Curve() {
    FourSingleArray c(90);
    for (int32_t t = 1; t <= 90; ++t) c.set(t, 0, 0, 0, static_cast<float>(t));  // GZ t mm
    return c;
}

TEST(StabilityDrawTest, LayoutCanvasPutsHeelZeroOnColumnNineAndGZZeroOnRow246) {
    RecordingGraphics rg(420, 411);
    cnGraph g(rg);
    const FourSingleArray curve = Curve();
    StabilityDraw::GraphState s;
    s.known = true;
    s.curve = &curve;
    s.paleYellow = kYellow;
    StabilityDraw::RedrawGraph(g, s);
    EXPECT_EQ(g.xZeroPix, 9);
    EXPECT_EQ(g.yZeroPix, 246);
    const auto lines = rg.CallsOf("DrawLine");
    ASSERT_GE(lines.size(), 92u);  // two axes, 90 segments
    EXPECT_EQ(lines[0].args, (std::vector<int32_t>{9, 0, 9, 411}));
    EXPECT_EQ(lines[1].args, (std::vector<int32_t>{0, 246, 420, 246}));
    EXPECT_EQ(lines[0].colour, Color::RGB(128, 128, 128));
    // The curve starts at the origin; heel 90 (GZ 9 cm) sits on the last column.
    EXPECT_EQ(lines[2].args[0], 9);
    EXPECT_EQ(lines[2].args[1], 246);
    EXPECT_EQ(lines[91].args[2], 419);
    EXPECT_EQ(lines[91].args[3], 246 - static_cast<int32_t>(std::lround(9 * 82.0)));
    EXPECT_EQ(rg.Count("FillOval"), 0u);  // heel 0: no dot
}

TEST(StabilityDrawTest, HeelDotReadoutAndTickedPriorsOnly) {
    platform::RecordingServices services;
    RecordingGraphics rg(420, 411);
    cnGraph g(rg);
    const FourSingleArray curve = Curve();
    PriorStability store;
    for (int32_t k = 0; k < 3; ++k) {
        store.SetCurrentStabilityFromFourSingleArray4MM(curve);
        store.SetCurrentHtNmWtTime(250, "p", 100, "t");
        store.ArchiveCurrent();
    }
    StabilityDraw::GraphState s;
    s.known = true;
    s.curve = &curve;
    s.heel = 30;
    s.readout = "Angle: 30 GZ: 0.30";
    s.showPriors = true;
    s.priors = &store;
    s.ticked = {true, false, true};
    s.colours = {Color::RGB(1, 0, 0), Color::RGB(2, 0, 0), Color::RGB(3, 0, 0), Color::RGB(4, 0, 0),
                 Color::RGB(5, 0, 0), Color::RGB(6, 0, 0), Color::RGB(7, 0, 0), Color::RGB(8, 0, 0)};
    StabilityDraw::RedrawGraph(g, s);
    const auto dots = rg.CallsOf("FillOval");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].colour, Color::RGB(0, 128, 0));
    const auto texts = rg.CallsOf("DrawString");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Angle: 30 GZ: 0.30");
    size_t first = 0, second = 0, third = 0;
    for (const auto& c : rg.CallsOf("DrawLine")) {
        first += c.colour == Color::RGB(1, 0, 0);
        second += c.colour == Color::RGB(2, 0, 0);
        third += c.colour == Color::RGB(3, 0, 0);
    }
    EXPECT_EQ(first, 90u);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(third, 90u);
    // Rows past the eight swatches are never drawn.
    s.ticked.assign(9, true);
    EXPECT_NO_THROW(StabilityDraw::RedrawGraph(g, s));
    EXPECT_TRUE(services.messages.empty());
}

TEST(StabilityDrawTest, WaterOnlyForAFoundWaterlineAndStationsWithinThePolygons) {
    RecordingGraphics rg(439, 355);
    cnIsotropic c(rg);
    StabilityDraw::Refresh_cnTiltDimensions(c, 600, 120, 330);
    EXPECT_EQ(c.xMin, -331);
    EXPECT_EQ(c.xMax, 302);
    EXPECT_EQ(c.yMin, -302);
    EXPECT_EQ(c.yMax, 331);
    const PolyKayak hull = stabtest::Hull(stabtest::Box(300, 100, 200), 10);
    const Color water = Color::RGB(192, 230, 255);
    StabilityDraw::DrawAllLevelPolys(c, hull, {2, 4, 12}, -20.0, water);
    size_t fills = 0;
    for (const auto& f : rg.CallsOf("FillRect")) fills += f.colour == water;
    EXPECT_EQ(fills, 1u);
    // Box outline: 2 × (rows - 1) segments per station, stations 2 and 4 only.
    const size_t rows = stabtest::Box(300, 100, 200).size();
    EXPECT_EQ(rg.Count("DrawLine"), 2 * 2 * (rows - 1));

    rg.Clear();
    StabilityDraw::DrawAllLevelPolys(c, hull, {2}, StabilitySweep::kNoWaterline, water);
    fills = 0;
    for (const auto& f : rg.CallsOf("FillRect")) fills += f.colour == water;
    EXPECT_EQ(fills, 0u);
}

// The colour each row of the canvas ends with, from the fills that span its
// whole width, in the order they were made; a row no fill reaches stays clear.
std::vector<Color> RowColours(const RecordingGraphics& rg) {
    std::vector<Color> rows(static_cast<size_t>(rg.Height()), Color::RGB(255, 255, 255));
    for (const auto& f : rg.Calls()) {
        if (f.op != "FillRect" || f.args[0] > 0 || f.args[0] + f.args[2] < rg.Width()) continue;
        const int64_t top = std::max<int64_t>(f.args[1], 0);
        const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(f.args[1]) + f.args[3], rg.Height());
        for (int64_t y = top; y < bottom; ++y) rows[static_cast<size_t>(y)] = f.colour;
    }
    return rows;
}

// The water fills from the waterline's row to the bottom edge; a waterline
// above the top edge, however far, makes every row water. The fill once began
// on the waterline's row even above the canvas, so the bottom rows stayed white
// and a waterline more than a canvas height up showed no water at all.
TEST(StabilityDrawTest, AWaterlineAboveTheTopEdgeMakesTheWholeCanvasWater) {
    RecordingGraphics rg(400, 300);
    cnIsotropic c(rg);
    StabilityDraw::Refresh_cnTiltDimensions(c, 600, 120, 330);
    const Color water = Color::RGB(192, 230, 255);
    const Color white = Color::RGB(255, 255, 255);
    // The height the canvas maps onto a row, so each case names its row.
    const auto heightOfRow = [&](int32_t row) { return (row - c.yZeroPix) / c.yToPixel; };
    const struct {
        const char* name;
        double h;
        int32_t firstWaterRow;
    } cases[] = {
        {"just above the top edge", heightOfRow(-1), 0},
        {"49 rows above", heightOfRow(-49), 0},
        {"more than a canvas height above", heightOfRow(-360), 0},
        {"far above, held at the pixel limit", 1e12, 0},
        {"on the top row", heightOfRow(0), 0},
        {"mid-canvas", heightOfRow(150), 150},
        {"on the bottom row", heightOfRow(299), 299},
        {"below the bottom edge", heightOfRow(300), 300},
    };
    for (const auto& k : cases) {
        rg.Clear();
        StabilityDraw::EraseTiltThenWater(c, k.h, water);
        const std::vector<Color> rows = RowColours(rg);
        int32_t wrong = 0, firstWrong = -1;
        for (int32_t y = 0; y < rg.Height(); ++y) {
            if (rows[static_cast<size_t>(y)] == (y >= k.firstWaterRow ? water : white)) continue;
            if (wrong++ == 0) firstWrong = y;
        }
        EXPECT_EQ(wrong, 0) << k.name << ": " << wrong << " rows wrong, the first " << firstWrong;
        EXPECT_EQ(rg.CurrentColor(), Color::RGB(0, 0, 0)) << k.name << ": drawing goes on in black";
    }
}

TEST(StabilityDrawTest, WeightPictureDrawsSeatInPurpleAndTheDiscsSmallerOnTop) {
    RecordingGraphics rg(274, 190);
    cnIsotropic c(rg);
    StabilityDraw::cnCG_Dimensions(c, 600, 120, 350);
    EXPECT_EQ(c.xMin, -631);
    EXPECT_EQ(c.xMax, 301);
    EXPECT_EQ(c.yMin, -301);
    EXPECT_EQ(c.yMax, 631);
    const auto flat = stabtest::Flat(stabtest::Box(300, 120, 200));
    StabilityDraw::CgPicture p;
    p.heel = 0;
    p.testWt = 240;
    p.designWt = 120;
    p.d = 130;
    p.draft = 120;
    p.seatOverDraft = 30;
    p.waterline = -5;
    p.section = flat.get();
    p.designColour = Color::RGB(223, 223, 0);
    p.testColour = Color::RGB(0, 223, 128);
    StabilityDraw::DrawCG(c, p);
    const auto ovals = rg.CallsOf("FillOval");
    ASSERT_EQ(ovals.size(), 2u);  // heel 0: no centre of buoyancy
    EXPECT_EQ(ovals[0].colour, p.testColour);  // twice the design weight: the larger, first
    EXPECT_EQ(ovals[1].colour, p.designColour);
    EXPECT_GT(ovals[0].args[2], ovals[1].args[2]);
    bool seat = false;
    for (const auto& l : rg.CallsOf("DrawLine")) seat = seat || l.colour == StabilityDraw::kSeatColour;
    EXPECT_TRUE(seat);
    EXPECT_EQ(StabilityDraw::kSeatColour, Color::RGB(255, 0, 255));
}

}  // namespace
