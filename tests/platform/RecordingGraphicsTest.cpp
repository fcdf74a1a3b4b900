// Drawing code is tested by its recorded calls; the recorder must keep the
// colour of each call and a pixel store that ClearRect leaves white.
#include "platform/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingGraphics, RecordsCallsWithTheCurrentColour) {
    RecordingGraphics g(200, 100);
    EXPECT_EQ(g.Width(), 200);
    EXPECT_EQ(g.Height(), 100);
    g.SetColor(Color::RGB(255, 0, 0));
    g.DrawLine(1, 2, 3, 4);
    g.SetColor(Color::RGB(0, 0, 255));
    g.FillPolygon({0, 10, 10, 20, 10, 20, 20});
    ASSERT_EQ(g.Count("DrawLine"), 1u);
    EXPECT_EQ(g.CallsOf("DrawLine")[0].args, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(g.CallsOf("DrawLine")[0].colour, Color::RGB(255, 0, 0));
    EXPECT_EQ(g.CallsOf("FillPolygon")[0].colour, Color::RGB(0, 0, 255));
    EXPECT_EQ(g.CallsOf("SetColor")[1].args, (std::vector<int32_t>{0, 0, 255}));
}

// A run of pieces is recorded as the DrawLine calls it stands for, in order, so
// that tests read a run as they read single lines.
TEST(RecordingGraphics, RunsOfPiecesAreRecordedAsTheirLines) {
    RecordingGraphics g;
    g.SetColor(Color::RGB(1, 2, 3));
    const int32_t xy[] = {1, 2, 3, 4, 5, 6, 7, 8, -9, 10, 11, -12};
    g.DrawLines(xy, 3);
    g.DrawLines(xy, 0);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].args, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(lines[1].args, (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(lines[2].args, (std::vector<int32_t>{-9, 10, 11, -12}));
    EXPECT_EQ(lines[2].colour, Color::RGB(1, 2, 3));
    EXPECT_EQ(g.Calls().size(), 4u);  // the colour and the three lines, nothing else
}

// A coloured run is recorded as the colour and the line of every segment, so a
// drawing that hands its segments over in one run records as before.
TEST(RecordingGraphics, ColouredRunsAreRecordedAsColourAndLineForEachSegment) {
    RecordingGraphics g;
    const Color c = Color::RGB(9, 8, 7);
    const int32_t xy[] = {1, 2, 3, 4, -5, 6};
    g.DrawColouredRun(c, xy, 1);  // a single point joins nothing
    EXPECT_TRUE(g.Calls().empty());
    g.DrawColouredRun(c, xy, 3);
    const auto& calls = g.Calls();
    ASSERT_EQ(calls.size(), 4u);
    for (size_t i : {0u, 2u}) {
        EXPECT_EQ(calls[i].op, "SetColor");
        EXPECT_EQ(calls[i].args, (std::vector<int32_t>{9, 8, 7}));
    }
    EXPECT_EQ(calls[1].op, "DrawLine");
    EXPECT_EQ(calls[1].args, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(calls[3].args, (std::vector<int32_t>{3, 4, -5, 6}));
    EXPECT_EQ(g.CurrentColor(), c);
}

TEST(RecordingGraphics, ClearRectLeavesWhitePixels) {
    RecordingGraphics g;
    const Color black = Color::RGB(0, 0, 0);
    g.SetPixel(5, 5, black);
    g.SetPixel(20, 5, black);
    EXPECT_EQ(g.Pixel(5, 5), black);
    EXPECT_EQ(g.Pixel(6, 5), Color::RGB(255, 255, 255));  // never set: background
    g.ClearRect(0, 0, 10, 10);
    EXPECT_EQ(g.Pixel(5, 5), Color::RGB(255, 255, 255));
    EXPECT_EQ(g.Pixel(20, 5), black);  // outside the rectangle
}

TEST(RecordingGraphics, FixedTextMetrics) {
    RecordingGraphics g;
    g.SetTextSize(10);
    EXPECT_EQ(g.TextHeight(), 13);
    EXPECT_EQ(g.TextWidth("abcd"), 24);
    g.SetTextSize(1);
    EXPECT_EQ(g.TextWidth("abcd"), 4);  // at least a pixel a character
    g.DrawString("Hello", 3, 4, 50, true);
    const auto call = g.CallsOf("DrawString").at(0);
    EXPECT_EQ(call.text, "Hello");
    EXPECT_EQ(call.args, (std::vector<int32_t>{3, 4, 50, 1}));
}

}  // namespace
}  // namespace platform
