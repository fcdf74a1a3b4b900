// Plan-view curve draws: the seam line's scale for both curves, the centreline on
// the middle row, end lines before the curve, both sides of every step, and
// points on the curves the plan-view evaluators give.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawTestSupport.h"
#include "drawing/BirdviewDraw.h"
#include "model/curves/Birdview.h"
#include "platform/RecordingGraphics.h"

using drawtest::Args;
using platform::Color;
using platform::RecordingGraphics;

namespace {

const Color kSeam = Color::RGB(0, 0, 255);
const Color kWater = Color::RGB(0, 160, 0);
const Color kSeamEnd = Color::RGB(255, 0, 0);
const Color kWaterEnd = Color::RGB(255, 128, 0);
const Color kBlack = Color::RGB(0, 0, 0);

Birdview generic() {
    Birdview b;
    b.iLen = 5000;
    b.iEnter = 200;
    b.iLeave = 4950;
    return b;
}

Args end(const RecordingGraphics::Call& c) { return {c.args[2], c.args[3]}; }
Args start(const RecordingGraphics::Call& c) { return {c.args[0], c.args[1]}; }

TEST(BirdviewDraw, SeamLineFitsByLengthOnAWideCanvas) {
    // 580 x 1000 = 580,000 < 5000 x 200: s = 0.2, centre row 100, the 290 mm
    // half width on rows 100 -+ 58 at column 0.2 x 3200 = 640.
    const Birdview b = generic();
    RecordingGraphics g(1001, 201);
    BirdviewDraw::DrawBirdSeamline(b, g, kSeam, kSeamEnd);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 400u);  // two quadrants, 100 steps, two sides
    EXPECT_EQ(start(lines[0]), (Args{0, 100}));
    EXPECT_EQ(start(lines[1]), (Args{0, 100}));
    EXPECT_EQ(end(lines[198]), (Args{640, 158}));
    EXPECT_EQ(end(lines[199]), (Args{640, 42}));
    EXPECT_EQ(start(lines[200]), (Args{1000, 100}));
    EXPECT_EQ(end(lines[398]), (Args{640, 158})) << "the quadrants meet at the maximum";
    EXPECT_EQ(end(lines[399]), (Args{640, 42}));
    for (const auto& l : lines) EXPECT_EQ(l.colour, kSeam);
    EXPECT_EQ(g.Count("SetColor"), 2u) << "no end line without an end half width";
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(BirdviewDraw, SeamLineFitsByHeightOnANarrowCanvasAndTheWaterlineFollows) {
    // 580,000 is not below 5000 x 100: s = 100 / 580, the width spans rows 0 to
    // 100 and the stern lies at column 862, short of the right edge.
    const Birdview b = generic();
    RecordingGraphics g(1001, 101);
    BirdviewDraw::DrawBirdview(b, g, kSeam, kWater, kSeamEnd, kWaterEnd);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 800u);
    EXPECT_EQ(end(lines[198]), (Args{552, 100}));  // 3200 x 100 / 580 = 551.7
    EXPECT_EQ(end(lines[199]), (Args{552, 0}));
    EXPECT_EQ(start(lines[200]), (Args{862, 50}));
    // The waterline at the seam line's scale: entry 200 at 34.5 -> 34, exit 4950
    // at 853.4, its 265 mm half width at 45.7 -> 46 rows from the centre.
    EXPECT_EQ(start(lines[400]), (Args{34, 50}));
    EXPECT_EQ(end(lines[598]), (Args{517, 96}));
    EXPECT_EQ(start(lines[600]), (Args{853, 50}));
    EXPECT_EQ(lines[399].colour, kSeam);
    EXPECT_EQ(lines[400].colour, kWater) << "seam line first, then the waterline";
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(BirdviewDraw, EndLinesComeFirstInTheirOwnColour) {
    Birdview b = generic();
    b.iMinSeamHalf = 20;  // 4 pixels at s = 0.2
    b.iMinKeelHalf = 15;  // 3 pixels
    RecordingGraphics g(1001, 201);
    BirdviewDraw::DrawBirdSeamline(b, g, kSeam, kSeamEnd);
    BirdviewDraw::DrawBirdWaterline(b, g, kWater, kWaterEnd);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 804u);
    EXPECT_EQ(lines[0].args, (Args{0, 104, 0, 96}));
    EXPECT_EQ(lines[1].args, (Args{1000, 104, 1000, 96}));
    EXPECT_EQ(lines[0].colour, kSeamEnd);
    EXPECT_EQ(lines[1].colour, kSeamEnd);
    // The first segment starts on the end line's outer pixel.
    EXPECT_EQ(start(lines[2]), (Args{0, 104}));
    EXPECT_EQ(start(lines[3]), (Args{0, 96}));
    EXPECT_EQ(lines[2].colour, kSeam);
    EXPECT_EQ(lines[402].args, (Args{40, 103, 40, 97}));
    EXPECT_EQ(lines[403].args, (Args{990, 103, 990, 97}));
    EXPECT_EQ(lines[403].colour, kWaterEnd);
    EXPECT_EQ(start(lines[404]), (Args{40, 103}));
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(BirdviewDraw, EqualScaleEndLinesAndCurvesInTheirColours) {
    Birdview b = generic();
    b.iMinSeamHalf = 20;
    b.iMinKeelHalf = 0;
    RecordingGraphics g(2000, 1000);
    cnIsotropic c(g);
    drawtest::Frame(c, 1.0, 0, 500);
    BirdviewDraw::DrawBirdSeamIso(b, c, kSeam, kSeamEnd);
    BirdviewDraw::DrawBirdWaterIso(b, c, kWater, kWaterEnd);
    const auto s = drawtest::ModelSegments(g, c);
    ASSERT_EQ(s.size(), 4u + 400u + 400u);
    // DrawRealLineXM(0, 20, 0, 0) and (5000, 20, 5000, 0): out to the half width on both sides.
    EXPECT_EQ((std::vector<double>{s[0].x1, s[0].y1, s[0].x2, s[0].y2}), (std::vector<double>{0, 20, 0, 0}));
    EXPECT_EQ((std::vector<double>{s[1].x1, s[1].y1, s[1].x2, s[1].y2}), (std::vector<double>{0, -20, 0, 0}));
    EXPECT_EQ(s[2].x1, 5000.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[static_cast<size_t>(i)].colour, kSeamEnd);
    EXPECT_EQ(s[4].colour, kSeam);
    EXPECT_EQ(s[404].colour, kWater) << "no end line for a waterline closed on the centreline";
    EXPECT_EQ((std::vector<double>{s[404].x1, s[404].y1}), (std::vector<double>{200, 0}));
    // Each step's second line is the first mirrored about the centreline.
    for (size_t i = 4; i < s.size(); i += 2) {
        EXPECT_EQ(s[i].x2, s[i + 1].x2);
        EXPECT_EQ(s[i].y2, -s[i + 1].y2);
    }
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

// The end points of the upper side's segments, model mm, on a frame of 1 px a mm.
std::vector<drawtest::Segment> upperSide(void (*draw)(const Birdview&, cnIsotropic&, Color, Color), const Birdview& b,
                                         RecordingGraphics& g, cnIsotropic& c) {
    drawtest::Frame(c, 1.0, 0, 500);
    draw(b, c, kSeam, kSeamEnd);
    std::vector<drawtest::Segment> out;
    const auto all = drawtest::ModelSegments(g, c);
    // The curve's own segments in pairs, this side first; end lines left out.
    size_t i = 0;
    while (i < all.size() && all[i].colour != kSeam) ++i;
    for (; i < all.size(); i += 2) out.push_back(all[i]);
    return out;
}

TEST(BirdviewDraw, QuarterEllipsesAtExponent100) {
    // Exponents of 100 make each quadrant a quarter ellipse about (loc, half):
    // ((x - loc) / run)^2 + ((y - end half) / amplitude)^2 = 1. Each coordinate is
    // rounded to a whole mm, which moves that sum by at most 1/run + 1/amplitude.
    Birdview b = generic();
    b.iPb = b.iPmb = b.iPms = b.iPs = 100;
    b.iWb = b.iWmb = b.iWms = b.iWs = 100;
    b.iMinSeamHalf = 30;
    RecordingGraphics g(6000, 1000);
    cnIsotropic c(g);
    const auto seam = upperSide(&BirdviewDraw::DrawBirdSeamIso, b, g, c);
    ASSERT_EQ(seam.size(), 200u);
    for (size_t i = 0; i < seam.size(); ++i) {
        const double run = i < 100 ? 3200.0 : 1800.0;
        const double u = (seam[i].x2 - 3200.0) / run, v = (seam[i].y2 - 30.0) / 260.0;
        EXPECT_NEAR(u * u + v * v, 1.0, 1.0 / run + 1.0 / 260.0) << i;
    }
}

TEST(BirdviewDraw, DrawnPointsLieOnTheEvaluatorsCurves) {
    // A second path to the same curves: the evaluators find the half width at a
    // station by bisection. Where a segment is no steeper than 1, the drawn point
    // (x and y each rounded to a whole mm) is within 0.5 + 0.5 mm of the curve.
    Birdview b = generic();
    b.iMinSeamHalf = 12;
    b.iMinKeelHalf = 8;
    struct Case {
        void (*draw)(const Birdview&, cnIsotropic&, Color, Color);
        double (Birdview::*halfWidth)(int32_t) const;
        const char* name;
    };
    for (const Case& k : {Case{&BirdviewDraw::DrawBirdSeamIso, &Birdview::rSeamWidthHalfAtPoint, "seam"},
                          Case{&BirdviewDraw::DrawBirdWaterIso, &Birdview::rWatWthHalfAtPoint, "waterline"}}) {
        RecordingGraphics g(6000, 1000);
        cnIsotropic c(g);
        int checked = 0;
        for (const auto& s : upperSide(k.draw, b, g, c)) {
            if (std::abs(s.y2 - s.y1) > std::abs(s.x2 - s.x1) || s.x2 <= b.iEnter || s.x2 >= b.iLeave) continue;
            EXPECT_NEAR(s.y2, (b.*k.halfWidth)(static_cast<int32_t>(s.x2)), 1.05) << k.name << " at " << s.x2;
            ++checked;
        }
        EXPECT_GT(checked, 100) << k.name;
    }
}

}  // namespace
