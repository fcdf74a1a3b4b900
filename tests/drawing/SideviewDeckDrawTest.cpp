// Deck-line draws: which line each softness draws, how many lines, the control
// points of the softened chain, the pixel frame shared with the other profile
// lines, and black afterwards whatever was drawn.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawTestSupport.h"
#include "drawing/SideviewDeckDraw.h"
#include "model/curves/Sideview.h"
#include "platform/RecordingGraphics.h"
#include "platform/RecordingServices.h"

using drawtest::Args;
using platform::Color;
using platform::RecordingGraphics;

namespace {

const Color kDeck = Color::RGB(0, 0, 255);
const Color kStub = Color::RGB(200, 133, 133);
const Color kBlack = Color::RGB(0, 0, 0);

Sideview deckWith(std::initializer_list<std::pair<int32_t, int32_t>> points, int32_t softness) {
    Sideview v;
    v.iLen = 5000;
    v.iEnter = 200;
    v.iLeave = 4950;
    v.iSeamHtBow = 330;
    v.iSeamHtStern = 180;
    v.iHighestDeck = 340;
    v.iDft = 140;
    v.iDeckSoft = softness;
    v.aiDeckLocHt = TwoIntArray();
    for (const auto& [x, h] : points) v.aiDeckLocHt.append(x, h);
    return v;
}

enum class Draw { Pixels, Iso, OldIso };

// Lines drawn, on a canvas of 1001 x 301 or an equal-scale frame of 1 px a mm.
std::vector<RecordingGraphics::Call> draw(const Sideview& v, Draw form, RecordingGraphics& g) {
    g.SetColor(Color::RGB(9, 9, 9));
    if (form == Draw::Pixels) {
        SideviewDeckDraw::DrawDeck(v, g, kDeck, 50);
    } else {
        cnIsotropic c(g);
        drawtest::Frame(c, 1.0, 0, 500);
        if (form == Draw::Iso)
            SideviewDeckDraw::DrawDeckIso(v, c, kDeck);
        else
            SideviewDeckDraw::DrawDeckIso__(v, c, kDeck);
    }
    return g.CallsOf("DrawLine");
}

TEST(SideviewDeckDraw, LineCountsBySoftnessAndNumberOfDeckPoints) {
    struct Case {
        int32_t points, softness;
        size_t pixels, iso, oldIso;
    };
    // No points: the plain outline of three lines, whatever the softness.
    // Softness 10: n + 3 lines. 1 to 9: n + 2 curves of 21 lines, plus two stubs
    // in pixels or one final line on the equal-scale canvas. Any other: nothing.
    const Case cases[] = {{0, 10, 3, 3, 3},   {0, 5, 3, 3, 3},    {0, 0, 3, 3, 3},      {1, 10, 4, 4, 4},
                          {3, 10, 6, 6, 6},   {1, 5, 65, 64, 64}, {3, 1, 107, 106, 106}, {3, 9, 107, 106, 106},
                          {3, 0, 0, 0, 0},    {3, 11, 0, 0, 0}};
    for (const Case& k : cases) {
        Sideview v = deckWith({}, k.softness);
        for (int32_t i = 0; i < k.points; ++i) v.aiDeckLocHt.append(1000 + 1000 * i, 300 - 20 * i);
        for (Draw form : {Draw::Pixels, Draw::Iso, Draw::OldIso}) {
            RecordingGraphics g(1001, 301);
            const auto lines = draw(v, form, g);
            const size_t expected = form == Draw::Pixels ? k.pixels : (form == Draw::Iso ? k.iso : k.oldIso);
            EXPECT_EQ(lines.size(), expected) << k.points << " points, softness " << k.softness;
            EXPECT_EQ(g.CurrentColor(), kBlack);
            for (size_t i = 1; i < lines.size(); ++i)
                EXPECT_EQ((Args{lines[i].args[0], lines[i].args[1]}), (Args{lines[i - 1].args[2], lines[i - 1].args[3]}))
                    << "every line starts where the previous one ended";
        }
    }
}

TEST(SideviewDeckDraw, PlainOutlineOnAThousandByThreeHundredCanvas) {
    // 1000 x 300, length 5000, highest deck plus draft 480: 479,520 < 1,495,000,
    // s = 999 / 5000 = 0.1998; waterline row 150. Bow seam 330 mm: 65.9 -> row 84.
    Sideview v = deckWith({}, 5);
    RecordingGraphics g(1000, 300);
    SideviewDeckDraw::DrawDeck(v, g, kDeck, 50);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].args, (Args{0, 84, 0, 82}));
    EXPECT_EQ(lines[1].args, (Args{0, 82, 999, 112}));
    EXPECT_EQ(lines[2].args, (Args{999, 112, 999, 114}));
    for (const auto& l : lines) EXPECT_EQ(l.colour, kDeck) << "the plain outline's stern stub keeps the colour";
}

TEST(SideviewDeckDraw, PolylineRunsThroughTheDeckPointsInOrder) {
    Sideview v = deckWith({{1000, 300}, {3000, 250}}, 10);
    RecordingGraphics g(5001, 1001);
    cnIsotropic c(g);
    drawtest::Frame(c, 1.0, 0, 500);
    SideviewDeckDraw::DrawDeckIso(v, c, kDeck);
    const auto s = drawtest::ModelSegments(g, c);
    ASSERT_EQ(s.size(), 5u);
    const double expected[6][2] = {{0, 330}, {0, 340}, {1000, 300}, {3000, 250}, {5000, 190}, {5000, 180}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s[i].x1, expected[i][0]);
        EXPECT_EQ(s[i].y1, expected[i][1]);
        EXPECT_EQ(s[i].x2, expected[i + 1][0]);
        EXPECT_EQ(s[i].y2, expected[i + 1][1]);
    }
}

struct Curve {
    double p[4][2];
};

// The line ends of `curves`, 20 steps each and the end point, in model mm.
std::vector<std::pair<double, double>> expectedEnds(const std::vector<Curve>& curves) {
    std::vector<std::pair<double, double>> out;
    for (const Curve& k : curves) {
        for (int j = 0; j < 20; ++j) {
            const double t = j / 20.0;
            out.emplace_back(drawtest::Bernstein(k.p[0][0], k.p[1][0], k.p[2][0], k.p[3][0], t),
                             drawtest::Bernstein(k.p[0][1], k.p[1][1], k.p[2][1], k.p[3][1], t));
        }
        out.emplace_back(k.p[3][0], k.p[3][1]);
    }
    return out;
}

// The control points worked out by hand for softness 5 (f = 0.59), seam heights
// 330 and 180, one deck point (2500, 300): bow top (0, 340), stern top
// (5000, 190), M(0) = (1250, 320), M(1) = (3750, 245).
const Curve kMiddle{{{1250, 320}, {1987.5, 308.2}, {3012.5, 277.45}, {3750, 245}}};

TEST(SideviewDeckDraw, SoftenedChainOnThePlainCanvasFollowsItsControlPoints) {
    // s = 10 px a mm (50001 wide), waterline row round(10001 / 2) = 5001, so one
    // pixel is 0.1 mm: any error in a control point of 0.1 mm or more shows.
    Sideview v = deckWith({{2500, 300}}, 5);
    RecordingGraphics g(50001, 10001);
    SideviewDeckDraw::DrawDeck(v, g, kDeck, 50);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 2u + 3u * 21u);
    const auto ends = expectedEnds({{{{0, 340}, {0, 357.7}, {512.5, 331.8}, {1250, 320}}},
                                    kMiddle,
                                    {{{3750, 245}, {4487.5, 212.55}, {5000, 207.7}, {5000, 190}}}});
    EXPECT_EQ(lines[0].args, (Args{0, 5001 - 3300, 0, 5001 - 3400})) << "bow stub";
    for (size_t i = 0; i < ends.size(); ++i) {
        const auto& a = lines[i + 1].args;
        EXPECT_NEAR(a[2] / 10.0, ends[i].first, 0.1 + 1e-9) << i;
        EXPECT_NEAR((5001 - a[3]) / 10.0, ends[i].second, 0.1 + 1e-9) << i;
        EXPECT_EQ(lines[i + 1].colour, kDeck);
    }
    // The chain passes exactly through each midpoint.
    EXPECT_EQ((Args{lines[21].args[2], lines[21].args[3]}), (Args{12500, 5001 - 3200}));
    EXPECT_EQ((Args{lines[42].args[2], lines[42].args[3]}), (Args{37500, 5001 - 2450}));
    EXPECT_EQ(lines.back().args, (Args{50000, 5001 - 1900, 50000, 5001 - 1800}));
    EXPECT_EQ(lines.back().colour, kStub) << "the softened stern stub has its own colour";
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(SideviewDeckDraw, SoftenedChainOnTheEqualScaleCanvasEndsOnTheSeams) {
    Sideview v = deckWith({{2500, 300}}, 5);
    RecordingGraphics g;
    cnIsotropic c(g);
    drawtest::Frame(c, 10.0, 0, 5000);
    SideviewDeckDraw::DrawDeckIso(v, c, kDeck);
    const auto s = drawtest::ModelSegments(g, c);
    ASSERT_EQ(s.size(), 3u * 21u + 1u);
    // The first curve leaves the bow seam with P1 = (0, 330 + 10 f); the last ends
    // on the stern seam with P2 = (5000, 180 + 10 f).
    const auto ends = expectedEnds({{{{0, 330}, {0, 335.9}, {512.5, 331.8}, {1250, 320}}},
                                    kMiddle,
                                    {{{3750, 245}, {4487.5, 212.55}, {5000, 185.9}, {5000, 180}}}});
    EXPECT_EQ((std::vector<double>{s[0].x1, s[0].y1}), (std::vector<double>{0, 330}));
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(s[i].x2, ends[i].first, 0.1 + 1e-9) << i;
        EXPECT_NEAR(s[i].y2, ends[i].second, 0.1 + 1e-9) << i;
    }
    EXPECT_EQ((std::vector<double>{s.back().x1, s.back().y1, s.back().x2, s.back().y2}),
              (std::vector<double>{5000, 180, 5000, 180}))
        << "a last line of no length at the stern seam";
}

TEST(SideviewDeckDraw, OlderFormStartsAtTheBowTopAndEndsWithTheSternStub) {
    Sideview v = deckWith({{2500, 300}}, 5);
    RecordingGraphics g;
    cnIsotropic c(g);
    drawtest::Frame(c, 10.0, 0, 5000);
    SideviewDeckDraw::DrawDeckIso__(v, c, kDeck);
    const auto s = drawtest::ModelSegments(g, c);
    ASSERT_EQ(s.size(), 3u * 21u + 1u);
    // Midpoints from the seams, not the tops: M(0) = (1250, 315), M(1) = (3750, 240).
    const auto ends = expectedEnds({{{{0, 330}, {0, 341.8}, {512.5, 329.75}, {1250, 315}}},
                                    {{{1250, 315}, {1987.5, 306.15}, {3012.5, 275.4}, {3750, 240}}},
                                    {{{3750, 240}, {4487.5, 210.5}, {5000, 207.7}, {5000, 190}}}});
    EXPECT_EQ((std::vector<double>{s[0].x1, s[0].y1, s[0].x2, s[0].y2}), (std::vector<double>{0, 340, 0, 330}))
        << "the first step draws the 10 mm line down to the bow seam";
    for (size_t i = 0; i < ends.size(); ++i) {
        EXPECT_NEAR(s[i].x2, ends[i].first, 0.1 + 1e-9) << i;
        EXPECT_NEAR(s[i].y2, ends[i].second, 0.1 + 1e-9) << i;
    }
    EXPECT_EQ((std::vector<double>{s.back().x1, s.back().y1, s.back().x2, s.back().y2}),
              (std::vector<double>{5000, 190, 5000, 180}));
}

TEST(SideviewDeckDraw, DrawsTheDeckPointsTheDeckHeightsUse) {
    // Deck points out of order or past the stern: the deck heights of the
    // sections are evaluated through the points sorted, once each, within the
    // hull (with one message); the drawn line is that same line, not a zigzag
    // the sections do not have.
    platform::RecordingServices services;
    Sideview v = deckWith({{3000, 250}, {1000, 300}, {6000, 100}}, 10);
    RecordingGraphics g(5001, 1001);
    cnIsotropic c(g);
    drawtest::Frame(c, 1.0, 0, 500);
    SideviewDeckDraw::DrawDeckIso(v, c, kDeck);
    const auto s = drawtest::ModelSegments(g, c);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ((std::vector<double>{s[2].x1, s[2].y1, s[2].x2, s[2].y2}), (std::vector<double>{1000, 300, 3000, 250}));
    EXPECT_DOUBLE_EQ(v.rDeckHeightAtPoint(2000), 275.0);
    EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
