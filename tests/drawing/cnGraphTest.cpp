// The graph canvas: each range stretched edge to edge with its own scale, the dot
// one row lower than centred, curves from arrays of values that never read past
// their array or loop without end, and black after every coloured operation.
#include "drawing/cnGraph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

using platform::Color;
using platform::RecordingGraphics;

namespace {

const Color kRed = Color::RGB(255, 0, 0);
const Color kGreen = Color::RGB(0, 128, 0);
const Color kBlack = Color::RGB(0, 0, 0);

using Args = std::vector<int32_t>;

Args pixelOf(cnGraph& c, RecordingGraphics& g, double x, double y) {
    g.Clear();
    c.DrawRealLine(x, y, x, y);
    const Args a = g.CallsOf("DrawLine").at(0).args;
    return {a[0], a[1]};
}

// The stability window's frame: heel -2 to 90 degrees over 461 pixels, 0 to 10 over 201.
struct GraphFixture : ::testing::Test {
    RecordingGraphics g{461, 201};
    cnGraph c{g};
    void SetUp() override { c.InitialDimension(-2, 90, 0, 10); }
};

TEST_F(GraphFixture, InitialDimensionStretchesEachRangeEdgeToEdge) {
    // 460 px over 92 degrees and -200 px over 10 units.
    EXPECT_DOUBLE_EQ(c.xToPixel, 5.0);
    EXPECT_EQ(c.xZeroPix, 10);
    EXPECT_DOUBLE_EQ(c.yToPixel, -20.0);
    EXPECT_EQ(c.yZeroPix, 200);
    EXPECT_EQ(c.xMin, -2.0);
    EXPECT_EQ(c.yMax, 10.0);
    EXPECT_EQ(pixelOf(c, g, -2, 0), (Args{0, 200}));
    EXPECT_EQ(pixelOf(c, g, 90, 10), (Args{460, 0}));
    EXPECT_EQ(pixelOf(c, g, 45, 5), (Args{235, 100}));
}

TEST_F(GraphFixture, TheOlderDimensionTruncatesWidthsAndZeroPixels) {
    c.xMin = -2.5;
    c.xMax = 90.7;
    c.yMin = 0.2;
    c.yMax = 10.9;
    c.InitialDimension__();
    // Widths 93.2 and 10.7 become 93 and 10; -xMin x scale = 12.37 becomes 12,
    // and 200 - 0.2 x -20 = 204 stays 204.
    EXPECT_DOUBLE_EQ(c.xToPixel, 460.0 / 93.0);
    EXPECT_DOUBLE_EQ(c.yToPixel, -20.0);
    EXPECT_EQ(c.xZeroPix, 12);
    EXPECT_EQ(c.yZeroPix, 204);
}

TEST_F(GraphFixture, ARangeOfNoWidthPlacesNothingAtAnUndefinedPixel) {
    c.InitialDimension(5, 5, 3, 3);
    EXPECT_TRUE(std::isfinite(c.xToPixel));
    EXPECT_TRUE(std::isfinite(c.yToPixel));
    const Args p = pixelOf(c, g, 7, 1);
    EXPECT_EQ(p, (Args{c.xZeroPix, c.yZeroPix}));
}

TEST_F(GraphFixture, DotSitsOneRowLowerThanCentredAndEndsBlack) {
    g.SetColor(kRed);
    c.DrawColorDot(0, 0, 3, kGreen);  // pixel (10, 200)
    const auto dot = g.CallsOf("FillOval").at(0);
    EXPECT_EQ(dot.args, (Args{7, 198, 6, 6}));
    EXPECT_EQ(dot.colour, kGreen);
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST_F(GraphFixture, AxesSpanTheWholeCanvasAndEndBlack) {
    g.SetColor(kRed);
    c.DrawColorVertical(0, Color::RGB(128, 128, 128));
    EXPECT_EQ(g.CurrentColor(), kBlack);
    c.DrawColorHorizontal(0, Color::RGB(128, 128, 128));
    EXPECT_EQ(g.CurrentColor(), kBlack);
    const auto lines = g.CallsOf("DrawLine");
    EXPECT_EQ(lines[0].args, (Args{10, 0, 10, 201}));
    EXPECT_EQ(lines[1].args, (Args{0, 200, 461, 200}));
    EXPECT_EQ(lines[0].colour, Color::RGB(128, 128, 128));
}

TEST_F(GraphFixture, PlainLinesAndThePointListKeepTheCurrentColour) {
    g.SetColor(kRed);
    c.DrawRealLine(0, 0, 10, 5);
    EXPECT_EQ(g.CurrentColor(), kRed);
    c.DrawTRA();
    EXPECT_EQ(g.Count("DrawLine"), 1u) << "an empty point list draws nothing";
    for (double x : {0.0, 10.0, 20.0}) c.TRA.append(x, x / 4);
    c.DrawTRA();
    EXPECT_EQ(g.Count("DrawLine"), 3u);
    EXPECT_EQ(g.CurrentColor(), kRed);
    c.Open();
    EXPECT_EQ(c.TRA.uBound(), -1) << "opening renews the point list";
}

TEST_F(GraphFixture, BackgroundsFillTheCanvasAndEndBlack) {
    struct Case {
        void (cnGraph::*fill)();
        Color colour;
    };
    for (const Case& k : {Case{&cnGraph::WhiteBackground, Color::RGB(255, 255, 255)},
                          Case{&cnGraph::LightGrayBackground, Color::RGB(250, 250, 250)}}) {
        g.SetColor(kRed);
        (c.*k.fill)();
        EXPECT_EQ(g.CallsOf("FillRect").back().args, (Args{0, 0, 461, 201}));
        EXPECT_EQ(g.CallsOf("FillRect").back().colour, k.colour);
        EXPECT_EQ(g.CurrentColor(), kBlack);
    }
    c.colorBackground(kRed);
    EXPECT_EQ(g.CallsOf("FillRect").back().colour, kRed);
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

platform::SingleArray values(int32_t count) {
    platform::SingleArray v(count - 1);
    for (int32_t k = 0; k < count; ++k) v[k] = static_cast<float>(k % 10) * 0.5f;
    return v;
}

TEST_F(GraphFixture, CurveFromValuesRunsOverTheRangeInEitherDirection) {
    const platform::SingleArray v = values(91);
    c.DrawY_X_RangeColor(v, 0, 90, 1, kRed);
    auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 90u);
    // (0, v0) to (1, v1) first, (89, v89) to (90, v90) last: v = (k mod 10) / 2.
    EXPECT_EQ(lines.front().args, (Args{10, 200, 15, 190}));
    EXPECT_EQ(lines.back().args, (Args{455, 110, 460, 200}));
    EXPECT_EQ(lines.front().colour, kRed);
    EXPECT_EQ(g.CurrentColor(), kBlack);

    g.Clear();
    c.DrawY_X_RangeColor(v, 90, 0, -1, kRed);  // values(0) at x = 90
    lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 90u);
    EXPECT_EQ(lines.front().args, (Args{460, 200, 455, 190}));
    EXPECT_EQ(lines.back().args, (Args{15, 110, 10, 200}));
}

TEST_F(GraphFixture, CurveFromValuesNeverLoopsOrReadsPastItsArray) {
    struct Case {
        int32_t count, start, stop, step;
        size_t segments;
    };
    const Case cases[] = {
        {91, 0, 5, 10, 0},   // the first step passes the stop: nothing, yet values(0) is read
        {91, 0, 90, 0, 0},   // a step of 0 would never reach the stop
        {10, 0, 90, 1, 9},   // an array too short for the range ends the curve with its values
        {1, 0, 90, 1, 0},    // only values(0)
        {0, 0, 90, 1, 0},    // no values at all
        {91, 0, 90, 30, 3},  // x = 30, 60, 90 from values(1), (2), (3)
    };
    for (const Case& k : cases) {
        g.Clear();
        g.SetColor(kRed);
        const platform::SingleArray v = k.count > 0 ? values(k.count) : platform::SingleArray();
        c.DrawY_X_RangeColor(v, k.start, k.stop, k.step, kGreen);
        EXPECT_EQ(g.Count("DrawLine"), k.segments) << k.count << " " << k.step;
        EXPECT_EQ(g.CurrentColor(), kBlack);
    }
}

TEST(cnGraph, CornerTextNeedsRoomForItsMargins) {
    platform::RecordingServices services;
    // Recording text height is size + 3: 13 gives 16, so the lower corner needs
    // 16 + 24 < height, at least 41, and the upper one 16 + 10 < height.
    struct Case {
        bool lower;
        int32_t w, h;
        bool drawn;
        Args at;
    };
    const Case cases[] = {{true, 300, 41, true, {12, 41 - 16 - 12, 280, 0}},
                          {true, 300, 40, false, {}},
                          {true, 100, 400, false, {}},
                          {false, 300, 27, true, {5, 21, 280, 0}},
                          {false, 300, 26, false, {}}};
    for (const Case& k : cases) {
        RecordingGraphics g(k.w, k.h);
        cnGraph c(g);
        services.messages.clear();
        g.SetColor(kRed);
        if (k.lower)
            c.DrawTextLeftLowerCorner("System", 13, kGreen, "Angle: 12 GZ: 3");
        else
            c.DrawTextLeftUpperCorner("System", 13, kGreen, "Angle: 12 GZ: 3");
        if (k.drawn) {
            ASSERT_EQ(g.Count("DrawString"), 1u);
            EXPECT_EQ(g.CallsOf("DrawString")[0].args, k.at);
            EXPECT_EQ(g.CallsOf("DrawString")[0].colour, kGreen);
            EXPECT_EQ(g.CurrentColor(), kBlack);
        } else {
            EXPECT_EQ(g.Count("DrawString"), 0u);
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0], "Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner");
            EXPECT_EQ(g.CurrentColor(), kRed);
        }
        EXPECT_EQ(g.CallsOf("SetTextFont").at(0).text, "System");
    }
}

}  // namespace
