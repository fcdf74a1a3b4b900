// The equal-scale canvas: one scale fitted to the limiting extent, the centre of
// the extents on the centre pixel, every model point placed by one rounding rule,
// and the colour each operation leaves current (callers draw on in it).
#include "drawing/cnIsotropic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/PixelRule.h"
#include "model/arrays/TwoSingleArray.h"
#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

using platform::Color;
using platform::RecordingGraphics;

namespace {

const Color kRed = Color::RGB(255, 0, 0);
const Color kBlack = Color::RGB(0, 0, 0);
const Color kWhite = Color::RGB(255, 255, 255);

using Args = std::vector<int32_t>;

struct Frame {
    int32_t w, h, xMin, xMax, yMin, yMax;
};

void dimension(cnIsotropic& c, const Frame& f) {
    c.xMin = f.xMin;
    c.xMax = f.xMax;
    c.yMin = f.yMin;
    c.yMax = f.yMax;
    c.InitialDimension();
}

// A frame set by hand: the pixel rule alone, without InitialDimension.
void frame(cnIsotropic& c, double scale, int32_t zeroX, int32_t zeroY) {
    c.xToPixel = scale;
    c.yToPixel = -scale;
    c.xZeroPix = zeroX;
    c.yZeroPix = zeroY;
}

struct ScaleCase {
    const char* name;
    Frame f;
    double xToPixel;
    int32_t xZeroPix, yZeroPix;
};

// Worked by hand from the ratio test H / dy < W / dx and the centre (W - 1) div 2.
const ScaleCase kScaleCases[] = {
    // 101/100 is not below 201/200: the width limits, 200 px over 200 mm.
    {"width limits", {201, 101, -10, 190, -50, 50}, 1.0, 100 - 90, 50},
    // 101/50 < 401/100: the height limits, 100 px over 50 mm.
    {"height limits", {401, 101, 0, 100, 0, 50}, 2.0, 200 - 100, 50 + 50},
    // Equal ratios: the width sets the scale, 199 px over 100 mm; 199 div 2 = 99.
    {"equal ratios", {200, 100, -50, 50, -25, 25}, 1.99, 99, 49},
    // No x extent: its ratio is infinite, the height sets 1 px a mm.
    {"no x extent", {201, 101, 0, 0, -50, 50}, 1.0, 100, 50},
};

TEST(cnIsotropic, ScaleAndZeroPixelsFollowTheLimitingExtent) {
    for (const ScaleCase& k : kScaleCases) {
        RecordingGraphics g(k.f.w, k.f.h);
        cnIsotropic c(g);
        dimension(c, k.f);
        EXPECT_DOUBLE_EQ(c.xToPixel, k.xToPixel) << k.name;
        EXPECT_DOUBLE_EQ(c.yToPixel, -k.xToPixel) << k.name;
        EXPECT_EQ(c.xZeroPix, k.xZeroPix) << k.name;
        EXPECT_EQ(c.yZeroPix, k.yZeroPix) << k.name;
    }
}

TEST(cnIsotropic, ExtentsGivenWithTheDimensioningKeepThemAndFitTheSameFrame) {
    for (const ScaleCase& k : kScaleCases) {
        RecordingGraphics g(k.f.w, k.f.h);
        cnIsotropic c(g);
        c.InitialDimension(k.f.xMin, k.f.xMax, k.f.yMin, k.f.yMax);
        EXPECT_EQ(c.xMin, k.f.xMin) << k.name;
        EXPECT_EQ(c.xMax, k.f.xMax) << k.name;
        EXPECT_EQ(c.yMin, k.f.yMin) << k.name;
        EXPECT_EQ(c.yMax, k.f.yMax) << k.name;
        EXPECT_DOUBLE_EQ(c.xToPixel, k.xToPixel) << k.name;
        EXPECT_EQ(c.xZeroPix, k.xZeroPix) << k.name;
        EXPECT_EQ(c.yZeroPix, k.yZeroPix) << k.name;
    }
}

TEST(cnIsotropic, ModelPointsLandOnThePixelsOfTheWorkedFrames) {
    struct PointCase {
        Frame f;
        double x, y;
        int32_t px, py;
    };
    const PointCase cases[] = {
        {{201, 101, -10, 190, -50, 50}, 0, 0, 10, 50},
        {{201, 101, -10, 190, -50, 50}, 190, 50, 200, 0},
        {{201, 101, -10, 190, -50, 50}, -10, -50, 0, 100},
        {{401, 101, 0, 100, 0, 50}, 0, 0, 100, 100},
        {{401, 101, 0, 100, 0, 50}, 100, 50, 300, 0},
    };
    for (const PointCase& k : cases) {
        RecordingGraphics g(k.f.w, k.f.h);
        cnIsotropic c(g);
        dimension(c, k.f);
        c.DrawRealLine(k.x, k.y, k.x, k.y);
        ASSERT_EQ(g.Count("DrawLine"), 1u);
        EXPECT_EQ(g.CallsOf("DrawLine")[0].args, (Args{k.px, k.py, k.px, k.py})) << k.x << ", " << k.y;
    }
}

TEST(cnIsotropic, EachProductIsRoundedBeforeTheZeroPixelIsAdded) {
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 1.0, 10, 20);
    // 2.5 rounds away from zero to 3 and -2.5 to -3, so a point and its mirror
    // stay symmetric about the zero pixel.
    c.DrawRealLineYM(2.5, 2.5, 2.5, 2.5);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].args, (Args{13, 17, 13, 17}));
    EXPECT_EQ(lines[1].args, (Args{7, 17, 7, 17}));
}

TEST(cnIsotropic, PixelToXYOfTheWorkedFrames) {
    RecordingGraphics g(201, 101);
    cnIsotropic c(g);
    dimension(c, {201, 101, -10, 190, -50, 50});
    c.PixelToXY(10, 50);
    EXPECT_DOUBLE_EQ(c.PixelToX, 0.0);
    EXPECT_DOUBLE_EQ(c.PixelToY, 0.0);

    // Equal ratios on an even size: PixelToXY rounds the centre to (100, 50)
    // where InitialDimension drops the half and puts model 0 on (99, 49).
    RecordingGraphics even(200, 100);
    cnIsotropic e(even);
    dimension(e, {200, 100, -50, 50, -25, 25});
    e.PixelToXY(99, 49);
    EXPECT_DOUBLE_EQ(e.PixelToX, -100.0 / 199.0);
    EXPECT_DOUBLE_EQ(e.PixelToY, 100.0 / 199.0);
}

TEST(cnIsotropic, PixelToXYUndoesThePixelRule) {
    // On odd sizes, with the extents' centre on a whole pixel, both centres agree:
    // a pixel taken to the model and back is the same pixel, and a model point
    // taken to its pixel and back moves by at most half a pixel's worth of mm.
    const Frame frames[] = {{201, 101, -10, 190, -50, 50}, {401, 101, 0, 100, 0, 50}, {301, 151, -400, 200, -100, 60}};
    for (const Frame& f : frames) {
        RecordingGraphics g(f.w, f.h);
        cnIsotropic c(g);
        dimension(c, f);
        for (int32_t px = 0; px < f.w; px += 7) {
            for (int32_t py = 0; py < f.h; py += 5) {
                c.PixelToXY(px, py);
                g.Clear();
                c.DrawRealLine(c.PixelToX, c.PixelToY, c.PixelToX, c.PixelToY);
                EXPECT_EQ(g.CallsOf("DrawLine").at(0).args, (Args{px, py, px, py})) << f.w << " " << px << " " << py;
            }
        }
        const double halfPixel = 0.5 / c.xToPixel + 1e-9;
        for (double x = f.xMin; x <= f.xMax; x += 13.7) {
            const double y = f.yMin + 0.37 * (x - f.xMin) * (f.yMax - f.yMin) / (f.xMax - f.xMin);
            g.Clear();
            c.DrawRealLine(x, y, x, y);
            const Args p = g.CallsOf("DrawLine").at(0).args;
            c.PixelToXY(p[0], p[1]);
            EXPECT_NEAR(c.PixelToX, x, halfPixel);
            EXPECT_NEAR(c.PixelToY, y, halfPixel);
        }
    }
}

TEST(cnIsotropic, DegenerateExtentsAndSizesGiveFiniteFrames) {
    // Left to us: no extent at all, a maximum below its minimum, canvases of one
    // pixel or none. None may leave a scale that turns points into NaN.
    const Frame frames[] = {{201, 101, 0, 0, 0, 0},   {201, 101, 100, -100, -50, 50}, {201, 101, 10, 10, 60, -60},
                            {1, 1, -10, 10, -10, 10}, {0, 0, -10, 10, -10, 10}};
    for (const Frame& f : frames) {
        RecordingGraphics g(f.w, f.h);
        cnIsotropic c(g);
        dimension(c, f);
        EXPECT_TRUE(std::isfinite(c.xToPixel)) << f.w << " " << f.xMin << " " << f.xMax;
        EXPECT_GE(c.xToPixel, 0.0);
        c.PixelToXY(3, 4);
        EXPECT_TRUE(std::isfinite(c.PixelToX));
        EXPECT_TRUE(std::isfinite(c.PixelToY));
    }
    RecordingGraphics g(201, 101);
    cnIsotropic c(g);
    dimension(c, {201, 101, 0, 0, 0, 0});  // nothing to fit: one pixel a millimetre about the centre
    EXPECT_EQ(c.xToPixel, 1.0);
    EXPECT_EQ(c.xZeroPix, 100);
    EXPECT_EQ(c.yZeroPix, 50);
}

TEST(cnIsotropic, CircleOutlineAndFillBoxes) {
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 2.0, 100, 100);
    // Outline: corner P(10 - 3, 5 + 3) = (114, 84), side round(6 x 2) = 12.
    c.DrawCircleCenterRadius(10, 5, 3);
    // Fill: the corner one millimetre further left and higher, P(6, 9) = (112, 82).
    c.DrawFillCircleCenterRadius(10, 5, 3);
    c.DrawCircleCenterRadiusYM(10, 5, 3);  // and its mirror about x = 0: P(-13, 8) = (74, 84)
    c.DrawSquareCenterSide(10, 5, 3);      // P(8.5, 6.5) = (117, 87), side 6
    EXPECT_EQ(g.CallsOf("DrawOval").at(0).args, (Args{114, 84, 12, 12}));
    EXPECT_EQ(g.CallsOf("FillOval").at(0).args, (Args{112, 82, 12, 12}));
    EXPECT_EQ(g.CallsOf("DrawOval").at(1).args, (Args{114, 84, 12, 12}));
    EXPECT_EQ(g.CallsOf("DrawOval").at(2).args, (Args{74, 84, 12, 12}));
    EXPECT_EQ(g.CallsOf("DrawRect").at(0).args, (Args{117, 87, 6, 6}));
    EXPECT_TRUE(g.CallsOf("SetColor").empty()) << "outlines and discs draw in the current colour";
}

TEST(cnIsotropic, FillCircleCenterPixelKeepsItsPixelRadius) {
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 3.0, 50, 60);
    c.DrawFillCircleCenterPixel(10, 10, 4);  // pixel (80, 30)
    EXPECT_EQ(g.CallsOf("FillOval").at(0).args, (Args{76, 26, 8, 8}));
}

TEST(cnIsotropic, PolylinesDrawOneSegmentLessThanTheyHavePoints) {
    struct Family {
        const char* name;
        void (cnIsotropic::*draw)();
        size_t linesPerSegment;
    };
    const Family families[] = {{"DrawTRA", &cnIsotropic::DrawTRA, 1},
                               {"DrawTRA_OnlyMirror", &cnIsotropic::DrawTRA_OnlyMirror, 1},
                               {"DrawTRA_AndMirror", &cnIsotropic::DrawTRA_AndMirror, 2},
                               {"DrawTRA_AndReflection", &cnIsotropic::DrawTRA_AndReflection, 2}};
    for (const Family& fam : families) {
        for (int32_t points : {0, 1, 3}) {
            RecordingGraphics g;
            cnIsotropic c(g);
            frame(c, 1.0, 100, 100);
            for (int32_t i = 0; i < points; ++i) c.TRA.append(10.0 * (i + 1), 5.0 * i);
            (c.*fam.draw)();
            const size_t segments = points > 1 ? static_cast<size_t>(points - 1) : 0;
            EXPECT_EQ(g.Count("DrawLine"), segments * fam.linesPerSegment) << fam.name << " " << points;
        }
    }
    // Which half each draws: (10, 0)-(20, 5) and its mirrors in x = 0 and y = 0.
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 1.0, 100, 100);
    c.TRA.append(10, 0);
    c.TRA.append(20, 5);
    c.DrawTRA_OnlyMirror();
    c.DrawTRA_AndMirror();
    c.DrawTRA_AndReflection();
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].args, (Args{90, 100, 80, 95}));
    EXPECT_EQ(lines[1].args, (Args{110, 100, 120, 95}));
    EXPECT_EQ(lines[2].args, (Args{90, 100, 80, 95}));
    EXPECT_EQ(lines[3].args, (Args{110, 100, 120, 95}));
    EXPECT_EQ(lines[4].args, (Args{110, 100, 120, 105}));
}

TEST(cnIsotropic, OpaqueOutlinesFillEveryFanBeforeTheFirstLineAndEndBlack) {
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 1.0, 100, 100);
    for (double y : {0.0, 10.0, 20.0, 30.0}) c.TRA.append(40.0 - y, y);
    g.SetColor(kRed);
    c.DrawTRA_AndMirrorOpaque(0, 30);
    const auto& calls = g.Calls();
    size_t lastFill = 0, firstLine = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == "FillPolygon") lastFill = i;
        if (calls[i].op == "DrawLine" && firstLine == calls.size()) firstLine = i;
    }
    EXPECT_EQ(g.Count("FillPolygon"), 6u);  // three triangles a side
    EXPECT_EQ(g.Count("DrawLine"), 6u);
    EXPECT_LT(lastFill, firstLine);
    for (const auto& fan : g.CallsOf("FillPolygon")) EXPECT_EQ(fan.colour, kWhite);
    for (const auto& l : g.CallsOf("DrawLine")) EXPECT_EQ(l.colour, kBlack);
    // The mirror fan keeps the centre as passed: (0, 30) is pixel (100, 70).
    EXPECT_EQ(g.CallsOf("FillPolygon")[3].args, (Args{0, 100, 70, 60, 100, 70, 90}));

    // With no segment nothing is drawn, yet black is current afterwards.
    for (auto draw : {&cnIsotropic::DrawTRA_Opaque, &cnIsotropic::DrawTRA_AndMirrorOpaque,
                      &cnIsotropic::DrawTRA_OnlyMirrorOpaque}) {
        RecordingGraphics empty;
        cnIsotropic e(empty);
        e.TRA.append(1, 1);
        empty.SetColor(kRed);
        (e.*draw)(0, 0);
        EXPECT_EQ(empty.Count("FillPolygon") + empty.Count("DrawLine"), 0u);
        EXPECT_EQ(empty.CurrentColor(), kBlack);
    }
}

TEST(cnIsotropic, FillPolygonVertexCases) {
    RecordingGraphics g(201, 101);
    cnIsotropic c(g);
    dimension(c, {201, 101, -10, 190, -50, 50});  // model (0, 0) on pixel (10, 50)

    TwoSingleArray none;
    c.DrawFillPoly(none, kRed);  // upper bound -1: a polygon array with upper bound 0
    TwoSingleArray three;
    three.append(0.0f, 0.0f);
    three.append(20.5f, 10.0f);
    three.append(-10.0f, -50.0f);
    c.DrawFillPoly(three, kRed);
    platform::DoubleArray flat(6);  // element 0 unused
    const double v[] = {0, 1, 2, 3, -4, 5, 6};
    for (int32_t i = 0; i <= 6; ++i) flat[i] = v[i];
    c.DrawFillPolyOneArray(flat, kRed);
    c.DrawFillTriangle(0, 0, 10, 0, 0, 10, kRed);
    c.DrawFill4VertexPoly(0, 0, 10, 0, 10, 10, 0, 10, kRed);
    // From the left edge to x = 25 and from the waterline to the bottom edge.
    c.DrawFill4VertexPolyEdge("L", "0", "25", "0", "25", "B", "L", "B", kRed);
    // The letters are tested in the order L, R, T, B whatever the position.
    c.DrawFill4VertexPolyEdge("T", "R", "B", "L", "0", "T", "-10", "-50", kRed);

    const auto fills = g.CallsOf("FillPolygon");
    ASSERT_EQ(fills.size(), 7u);
    EXPECT_EQ(fills[0].args, (Args{0}));
    // 20.5 rounds to 21: (31, 40); (-10, -50) is (0, 100).
    EXPECT_EQ(fills[1].args, (Args{0, 10, 50, 31, 40, 0, 100}));
    EXPECT_EQ(fills[2].args, (Args{0, 11, 48, 13, 54, 15, 44}));
    EXPECT_EQ(fills[3].args, (Args{0, 10, 50, 20, 50, 10, 40}));
    EXPECT_EQ(fills[4].args, (Args{0, 10, 50, 20, 50, 20, 40, 10, 40}));
    EXPECT_EQ(fills[5].args, (Args{0, 0, 50, 35, 50, 35, 101, 0, 101}));
    EXPECT_EQ(fills[6].args, (Args{0, 0, 201, 101, 0, 10, 0, 0, 100}));
    EXPECT_EQ(g.CurrentColor(), kRed) << "filled polygons leave their colour current";
}

TEST(cnIsotropic, ColouredLinesAndBandsLeaveTheirColourBackgroundsLeaveBlack) {
    RecordingGraphics g(201, 101);
    cnIsotropic c(g);
    dimension(c, {201, 101, -10, 190, -50, 50});
    c.DrawVerticalLine(25, kRed);
    EXPECT_EQ(g.CallsOf("DrawLine").back().args, (Args{35, 0, 35, 101}));
    c.DrawRealLine(0, 0, 1, 1);
    EXPECT_EQ(g.CallsOf("DrawLine").back().colour, kRed) << "a following line draws in it";
    c.DrawHorizontalLine(0, kRed);
    EXPECT_EQ(g.CallsOf("DrawLine").back().args, (Args{0, 50, 201, 50}));
    EXPECT_EQ(g.CurrentColor(), kRed);
    c.DrawWaterRect(Color::RGB(0, 0, 200));
    EXPECT_EQ(g.CallsOf("FillRect").back().args, (Args{0, 50, 201, 101}));
    EXPECT_EQ(g.CurrentColor(), Color::RGB(0, 0, 200));

    frame(c, 1.99, 10, 50);
    c.DrawStartStopVerticalBlock(0, 10, kRed);  // width 19.9 loses its fraction
    EXPECT_EQ(g.CallsOf("FillRect").back().args, (Args{10, 0, 19, 101}));
    EXPECT_EQ(g.CurrentColor(), kRed);

    c.ColorBackground(kRed);
    EXPECT_EQ(g.CallsOf("FillRect").back().colour, kRed);
    EXPECT_EQ(g.CurrentColor(), kBlack);
    g.SetColor(kRed);
    c.WhiteBackground();
    EXPECT_EQ(g.CallsOf("FillRect").back().colour, kWhite);
    EXPECT_EQ(g.CallsOf("FillRect").back().args, (Args{0, 0, 201, 101}));
    EXPECT_EQ(g.CurrentColor(), kBlack);
    g.SetColor(kRed);
    c.LightGrayBackground();
    EXPECT_EQ(g.CallsOf("FillRect").back().colour, Color::RGB(250, 250, 250));
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(cnIsotropic, TextAtAPointAndInTheCorner) {
    platform::RecordingServices services;
    RecordingGraphics g(201, 101);
    cnIsotropic c(g);
    dimension(c, {201, 101, -10, 190, -50, 50});
    g.SetColor(kRed);
    c.DrawText("Helvetica", 10, Color::RGB(0, 0, 255), 25, 0, "Bow");
    const auto text = g.CallsOf("DrawString").at(0);
    EXPECT_EQ(text.args, (Args{35, 50, 200, 0}));
    EXPECT_EQ(text.colour, Color::RGB(0, 0, 255));
    EXPECT_EQ(g.CurrentColor(), kBlack);

    // The recording text height is size + 3: size 9 gives 12, which needs a
    // canvas at least 23 high, and a width above 100.
    struct CornerCase {
        int32_t w, h;
        bool drawn;
    };
    for (const CornerCase& k : {CornerCase{101, 23, true}, CornerCase{101, 22, false}, CornerCase{100, 300, false}}) {
        RecordingGraphics small(k.w, k.h);
        cnIsotropic s(small);
        services.messages.clear();
        small.SetColor(kRed);
        s.DrawTextLeftUpperCorner("System", 9, Color::RGB(0, 0, 255), "Note");
        EXPECT_EQ(small.Count("DrawString"), k.drawn ? 1u : 0u) << k.w << "x" << k.h;
        if (k.drawn) {
            EXPECT_EQ(small.CallsOf("DrawString")[0].args, (Args{5, 17, k.w - 20, 0}));
            EXPECT_EQ(small.CurrentColor(), kBlack);
            EXPECT_TRUE(services.messages.empty());
        } else {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0], "Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner");
            EXPECT_EQ(small.CurrentColor(), kRed) << "the colour is left as it was";
        }
    }
}

TEST(cnIsotropic, HalfCirclesRunFromTheLeftThroughTheLowestPointToTheRight) {
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 1.0, 200, 50);
    c.DrawDownHemiCircleCenterRadius(0, 0, 100);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines.front().args, (Args{100, 50, 100, 50}));  // S to P(0)
    EXPECT_EQ(lines[10].args[2], 200);                        // P(10), the lowest point
    EXPECT_EQ(lines[10].args[3], 150);
    EXPECT_EQ(lines.back().args, (Args{300, 50, 300, 50}));  // P(20) to E
    // Every arc point lies on the circle to within the rounding of each coordinate.
    for (const auto& l : lines) {
        const double dx = l.args[2] - 200, dy = l.args[3] - 50;
        EXPECT_NEAR(std::hypot(dx, dy), 100.0, std::sqrt(0.5));
        EXPECT_GE(dy, 0.0) << "the lower half only";
    }

    c.DrawFillDownHemiCircleCenterRadius(0, 0, 100);
    const Args poly = g.CallsOf("FillPolygon").at(0).args;
    ASSERT_EQ(poly.size(), 45u);  // 22 vertices, element 0 unused
    EXPECT_EQ((Args{poly[1], poly[2]}), (Args{100, 50}));
    EXPECT_EQ((Args{poly[43], poly[44]}), (Args{300, 50}));

    // Radius 0: lines of no length and a polygon whose vertices coincide.
    g.Clear();
    c.DrawDownHemiCircleCenterRadius(0, 0, 0);
    c.DrawFillDownHemiCircleCenterRadius(0, 0, 0);
    for (const auto& l : g.CallsOf("DrawLine")) EXPECT_EQ(l.args, (Args{200, 50, 200, 50}));
    const Args dot = g.CallsOf("FillPolygon").at(0).args;
    for (size_t i = 1; i + 1 < dot.size(); i += 2) EXPECT_EQ((Args{dot[i], dot[i + 1]}), (Args{200, 50}));
}

TEST(cnIsotropic, NoNonFiniteValueBecomesAPixel) {
    // A NaN or infinite coordinate leaves its primitive out; a finite one far off
    // the canvas is held at the limit instead of overflowing the integer.
    RecordingGraphics g;
    cnIsotropic c(g);
    frame(c, 1.0, 100, 100);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    c.DrawRealLine(nan, 0, 10, 10);
    c.DrawRealLineXM(0, inf, 10, 10);
    c.DrawCircleCenterRadius(0, 0, nan);
    c.DrawFillTriangle(0, 0, nan, 1, 2, 2, kRed);
    c.DrawVerticalLine(-inf, kRed);
    c.DrawDownHemiCircleCenterRadius(0, 0, inf);
    c.TRA.append(0, 0);
    c.TRA.append(nan, nan);
    c.DrawTRA();
    EXPECT_EQ(g.Count("DrawLine") + g.Count("DrawOval") + g.Count("FillPolygon"), 0u);

    c.DrawRealLine(1e300, -1e300, 0, 0);
    ASSERT_EQ(g.Count("DrawLine"), 1u);
    EXPECT_EQ(g.CallsOf("DrawLine")[0].args, (Args{PixelRule::kLimit, PixelRule::kLimit, 100, 100}));

    // A frame made from a scale that is not a number places nothing either.
    c.xToPixel = nan;
    c.DrawRealLine(1, 1, 2, 2);
    EXPECT_EQ(g.Count("DrawLine"), 1u);
}

TEST(cnIsotropic, OpeningRenewsThePointList) {
    RecordingGraphics g;
    cnIsotropic c(g);
    EXPECT_EQ(c.TRA.uBound(), -1);
    EXPECT_EQ(c.arX.UBound(), 1);
    c.TRA.append(1, 2);
    c.Open();
    EXPECT_EQ(c.TRA.uBound(), -1);
    // Before the first InitialDimension every point lands on pixel (0, 0).
    c.DrawRealLine(123, 45, -67, 8);
    EXPECT_EQ(g.CallsOf("DrawLine").at(0).args, (Args{0, 0, 0, 0}));
}

}  // namespace

namespace {

// Placing a station's points all at once must give each point the pixel, and
// the placed flag, that ToPixel gives it alone: random points under random
// scales and zero pixels, points whose product lands on a half either way,
// next to and past the limit, not numbers and infinities, zero pixels past the
// limit, every count from 0 to a few hundred (odd and even).
TEST(cnIsotropic, PlacingAllPointsAtOnceIsPlacingEachAlone) {
    RecordingGraphics g(1020, 722);
    cnIsotropic c(g);
    uint32_t seed = 3;
    auto unit = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / 16777216.0;
    };
    const double limit = PixelRule::kLimit;
    const float specials[] = {0.0f,
                              -0.0f,
                              0.5f,
                              -0.5f,
                              1.5f,
                              -2.5f,
                              std::nextafter(0.5f, 0.0f),
                              static_cast<float>(limit - 1),
                              static_cast<float>(limit),
                              static_cast<float>(-limit),
                              3e9f,
                              -3e9f,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    const int32_t zeros[] = {0, 509, -360, PixelRule::kLimit, -PixelRule::kLimit, PixelRule::kLimit + 1, 2147483647};
    const double scales[] = {1.0, 0.5, 0.137, 2.25, 1e-9};
    for (int trial = 0; trial < 600; ++trial) {
        const size_t count = static_cast<size_t>(unit() * 300);
        const double scale = trial % 3 == 0 ? scales[trial % 5] : 0.01 + unit() * 3;
        c.xToPixel = scale;
        c.yToPixel = -scale;
        c.xZeroPix = trial % 4 == 0 ? zeros[trial % 7] : static_cast<int32_t>(unit() * 1020);
        c.yZeroPix = trial % 5 == 0 ? zeros[(trial / 5) % 7] : static_cast<int32_t>(unit() * 722);
        std::vector<float> xs(count), ys(count);
        for (size_t i = 0; i < count; ++i) {
            auto value = [&] {
                const double pick = unit();
                if (pick < 0.1) return specials[static_cast<size_t>(unit() * 15) % 15];
                // A product on a half: a whole number and a half over the scale.
                if (pick < 0.3) return static_cast<float>((std::floor(unit() * 2000) - 1000 + 0.5) / scale);
                return static_cast<float>((unit() * 2 - 1) * std::pow(10.0, unit() * 5));
            };
            xs[i] = value();
            ys[i] = value();
        }
        std::vector<int32_t> xy(2 * count, 77);
        std::vector<char> placed(count, 9);
        const bool all = c.ToPixels(xs.data(), ys.data(), count, xy.data(), placed.data());
        bool wantAll = true;
        for (size_t i = 0; i < count; ++i) {
            int32_t px = 0, py = 0;
            const bool want = c.ToPixel(xs[i], ys[i], px, py);
            wantAll = wantAll && want;
            ASSERT_EQ(placed[i] != 0, want) << "trial " << trial << " point " << i << ": " << xs[i] << ", " << ys[i];
            ASSERT_EQ(xy[2 * i], px) << "trial " << trial << " point " << i << ": " << xs[i] << " x " << scale;
            ASSERT_EQ(xy[2 * i + 1], py) << "trial " << trial << " point " << i << ": " << ys[i] << " x " << -scale;
        }
        EXPECT_EQ(all, wantAll) << "trial " << trial;
    }
}

}  // namespace
