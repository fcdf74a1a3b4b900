// Profile seam and keel draws: the waterline row and scale shared by the profile
// lines, the seam's 1 mm start drop, the keel's straight runs joining the rocker
// at the start steps, end profiles that meet the evaluator's keel, and no
// undefined pixel when the lowest point sits at an end or the draft is zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawTestSupport.h"
#include "drawing/PixelRule.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/Sideview.h"
#include "platform/RecordingGraphics.h"

using drawtest::Args;
using platform::Color;
using platform::RecordingGraphics;

namespace {

const Color kKeel = Color::RGB(0, 0, 255);
const Color kSeam = Color::RGB(0, 160, 0);
const Color kDeck = Color::RGB(255, 0, 0);
const Color kBlack = Color::RGB(0, 0, 0);

Sideview generic() {
    Sideview v;
    v.iLen = 5000;
    v.iEnter = 200;
    v.iLeave = 4950;
    v.iHighestDeck = 400;
    return v;
}

Args start(const RecordingGraphics::Call& c) { return {c.args[0], c.args[1]}; }
Args end(const RecordingGraphics::Call& c) { return {c.args[2], c.args[3]}; }

size_t keelLines(const Sideview& v) {
    // Run plus steps kb+1 .. 100 plus the join to the lowest point, each end; two
    // profiles of 34 segments.
    return static_cast<size_t>(102 - v.iStartBowMultiplyDelta) + static_cast<size_t>(102 - v.iStartSternMultiplyDelta) +
           68;
}

TEST(SideviewDraw, WaterlineRowFollowsThePercentage) {
    struct Case {
        int32_t height, percent, row;
    };
    for (const Case& k : {Case{300, 50, 150}, Case{300, 30, 210}, Case{301, 50, 151}}) {
        Sideview v = generic();
        RecordingGraphics g(1001, k.height);
        SideviewDraw::DrawRocker(v, g, kKeel, k.percent);
        // The straight bow run starts at the entry, on the waterline.
        EXPECT_EQ(start(g.CallsOf("DrawLine").at(0)), (Args{40, k.row})) << k.height << " " << k.percent;
    }
}

TEST(SideviewDraw, KeelFitsByLengthAndReachesTheDraft) {
    // 540 x 1000 < 5000 x 300: s = 0.2; the lowest point (2700, -140) is 28 rows
    // below the waterline row round(301 / 2) = 151, at column 540.
    Sideview v = generic();
    RecordingGraphics g(1001, 301);
    g.SetColor(kDeck);
    SideviewDraw::DrawRocker(v, g, kKeel, 50);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), keelLines(v));
    const size_t bow = static_cast<size_t>(102 - v.iStartBowMultiplyDelta);
    EXPECT_EQ(end(lines[bow - 1]), (Args{540, 179}));
    EXPECT_EQ(start(lines[bow]), (Args{990, 151})) << "the stern run starts at the exit";
    EXPECT_EQ(end(lines[bow + 101 - static_cast<size_t>(v.iStartSternMultiplyDelta)]), (Args{540, 179}));
    // Stem profile: from the bow seam top 330 mm (66 rows up) to the entry.
    const size_t stem = lines.size() - 68;
    EXPECT_EQ(lines[stem].args, (Args{0, 85, 0, 85})) << "the first profile segment has no length";
    EXPECT_EQ(end(lines[stem + 33]), (Args{40, 151}));
    EXPECT_EQ(start(lines[stem + 34]), (Args{990, 151}));
    EXPECT_EQ(end(lines.back()), (Args{1000, 151 - 36}));
    for (const auto& l : lines) EXPECT_EQ(l.colour, kKeel);
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(SideviewDraw, StartStepsAreFoundOnceAndTheSecondDrawRepeatsTheFirst) {
    Sideview v = generic();
    ASSERT_EQ(v.iStartBowMultiplyDelta, -1);
    RecordingGraphics first(1001, 301), second(1001, 301);
    SideviewDraw::DrawRocker(v, first, kKeel, 50);
    const int32_t kb = v.iStartBowMultiplyDelta, ks = v.iStartSternMultiplyDelta, rb = v.iRb, rs = v.iRs;
    EXPECT_GE(kb, 1);
    EXPECT_LE(kb, 98);
    EXPECT_GE(ks, 1);
    EXPECT_LE(ks, 98);
    SideviewDraw::DrawRocker(v, second, kKeel, 50);
    EXPECT_EQ(v.iStartBowMultiplyDelta, kb);
    EXPECT_EQ(v.iStartSternMultiplyDelta, ks);
    EXPECT_EQ(v.iRb, rb);
    EXPECT_EQ(v.iRs, rs);
    ASSERT_EQ(first.Calls().size(), second.Calls().size());
    for (size_t i = 0; i < first.Calls().size(); ++i) EXPECT_EQ(first.Calls()[i].args, second.Calls()[i].args);
}

TEST(SideviewDraw, StraightRunReachesTheStartStep) {
    // Start step 1: the run reaches only the first step; 98: it covers nearly the
    // whole quadrant and leaves 2 steps of curve before the join to the lowest point.
    for (int32_t step : {1, 50, 98}) {
        Sideview v = generic();
        v.iStartBowMultiplyDelta = step;
        v.iStartSternMultiplyDelta = 98;
        RecordingGraphics g(5001, 1001);
        cnIsotropic c(g);
        drawtest::Frame(c, 1.0, 0, 500);
        SideviewDraw::DrawRockerIso(v, c, kKeel);
        const auto s = drawtest::ModelSegments(g, c);
        ASSERT_EQ(s.size(), keelLines(v)) << step;
        // The run's end: station 2700 - 2500 cos^(100/140)(step pi/200), depth 140 sin^2.
        const double t = step * 0.01570796326794897;
        EXPECT_EQ(s[0].x1, 200.0);
        EXPECT_EQ(s[0].y1, 0.0);
        EXPECT_EQ(s[0].x2, std::round(2700.0 - 2500.0 * std::pow(std::cos(t), 100.0 / 140.0)));
        EXPECT_EQ(s[0].y2, std::round(-140.0 * std::pow(std::sin(t), 2.0)));
        const size_t bow = static_cast<size_t>(102 - step);
        EXPECT_EQ(s[bow - 1].x2, 2700.0);
        EXPECT_EQ(s[bow - 1].y2, -140.0);
    }
}

TEST(SideviewDraw, KeelDrawingCoincidesWithTheDraftEvaluator) {
    // Every drawn point (each coordinate rounded to a whole mm, so within 0.71 mm
    // of the true point) lies within 1 mm of the evaluator's keel sampled every
    // millimetre: runs, rocker and both end profiles, steep parts included.
    Sideview v = generic();
    RecordingGraphics g(5001, 1001);
    cnIsotropic c(g);
    drawtest::Frame(c, 1.0, 0, 500);
    SideviewDraw::DrawRockerIso(v, c, kKeel);
    std::vector<double> keel;
    for (int32_t x = 0; x <= v.iLen; ++x) keel.push_back(-v.rDraftAtPoint(x));
    auto distance = [&](double px, double py) {
        double best = 1e9;
        const int32_t from = std::max(0, static_cast<int32_t>(px) - 2), to = std::min(v.iLen - 1, static_cast<int32_t>(px) + 2);
        for (int32_t x = from; x <= to; ++x) {
            // Distance from (px, py) to the sample chord (x, keel[x]) - (x + 1, keel[x + 1]).
            const double dx = 1.0, dy = keel[static_cast<size_t>(x) + 1] - keel[static_cast<size_t>(x)];
            const double t = std::clamp(((px - x) * dx + (py - keel[static_cast<size_t>(x)]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(px - (x + t * dx), py - (keel[static_cast<size_t>(x)] + t * dy)));
        }
        return best;
    };
    const auto segments = drawtest::ModelSegments(g, c);
    ASSERT_EQ(segments.size(), keelLines(v));
    for (size_t i = 0; i < segments.size(); ++i)
        EXPECT_LE(distance(segments[i].x2, segments[i].y2), 1.0) << i << " at " << segments[i].x2 << ", " << segments[i].y2;
}

TEST(SideviewDraw, LowestPointAtAnEndOrZeroDraftDrawsEveryLineOnTheCanvas) {
    // Fault guarded: the run angle was arctan(depth / run length); with the lowest
    // point at the entry or exit and no draft that is 0/0, the end profile's
    // control points became NaN and NaN pixel coordinates are undefined. The angle
    // now follows the evaluator's rule (no run: vertical; no drop: level), and no
    // non-finite value ever reaches a pixel.
    struct Case {
        const char* name;
        int32_t lowAt, draft;
    };
    const Case cases[] = {{"lowest at the entry, no draft", 200, 0},
                          {"lowest at the exit, no draft", 4950, 0},
                          {"lowest at the entry", 200, 140},
                          {"lowest at the exit", 4950, 140},
                          {"no draft", 2700, 0},
                          {"ordinary", 2700, 140}};
    for (const Case& k : cases) {
        Sideview v = generic();
        v.iLocLowRk = k.lowAt;
        v.iDft = k.draft;
        RecordingGraphics g(1001, 301);
        SideviewDraw::DrawRocker(v, g, kKeel, 50);
        const auto lines = g.CallsOf("DrawLine");
        EXPECT_EQ(lines.size(), keelLines(v)) << k.name << ": no segment refused";
        for (const auto& l : lines)
            for (int32_t a : l.args) {
                EXPECT_GE(a, -1) << k.name;
                EXPECT_LE(a, 1001) << k.name;
            }
        // The stem profile still runs from the bow seam top down to the entry.
        const size_t stem = lines.size() - 68;
        EXPECT_EQ(start(lines[stem]), (Args{0, 151 - 66})) << k.name;
        EXPECT_EQ(end(lines[stem + 33]), (Args{40, 151})) << k.name;
        EXPECT_EQ(end(lines.back()), (Args{1000, 151 - 36})) << k.name;
    }
}

TEST(SideviewDraw, SeamLineStartsOneMillimetreBelowEachEndsSeamHeight) {
    // At s = 0.2 the 1 mm drop rounds to no pixel: the bow starts on row
    // 151 - 66. At s = 0.5 it is round(0.5) = 1 pixel: 501 - 165 + 1.
    struct Case {
        int32_t w, h;
        Args bowStart, sternStart;
    };
    for (const Case& k : {Case{1001, 301, {0, 85}, {1000, 151 - 36}}, Case{2501, 1001, {0, 337}, {2500, 501 - 90 + 1}}}) {
        Sideview v = generic();
        RecordingGraphics g(k.w, k.h);
        SideviewDraw::DrawSideSeamline(v, g, kSeam, 50);
        const auto lines = g.CallsOf("DrawLine");
        ASSERT_EQ(lines.size(), 200u);
        EXPECT_EQ(start(lines[0]), k.bowStart) << k.w;
        EXPECT_EQ(start(lines[100]), k.sternStart) << k.w;
        EXPECT_EQ(end(lines[99]), end(lines[199])) << "both quadrants end at the lowest seam point";
        EXPECT_EQ(g.CurrentColor(), kBlack);
    }
    // On the equal-scale canvas the start is 1 mm below, the rest on the evaluator's seam.
    Sideview v = generic();
    RecordingGraphics g(5001, 1001);
    cnIsotropic c(g);
    drawtest::Frame(c, 1.0, 0, 500);
    SideviewDraw::DrawSideSeamIso(v, c, kSeam);
    const auto s = drawtest::ModelSegments(g, c);
    EXPECT_EQ((std::vector<double>{s[0].x1, s[0].y1}), (std::vector<double>{0, 329}));
    EXPECT_EQ((std::vector<double>{s[100].x1, s[100].y1}), (std::vector<double>{5000, 179}));
    EXPECT_EQ((std::vector<double>{s[99].x2, s[99].y2}), (std::vector<double>{2900, 150}));
    for (const auto& seg : s) {
        if (std::abs(seg.y2 - seg.y1) > std::abs(seg.x2 - seg.x1) || seg.x2 <= 0 || seg.x2 >= v.iLen) continue;
        EXPECT_NEAR(seg.y2, v.rSeamHeightAtPoint(static_cast<int32_t>(seg.x2)), 1.02) << seg.x2;
    }
}

TEST(SideviewDraw, SlowKeelSamplesEveryTenMillimetresUpToTheLastMultiple) {
    Sideview v = generic();
    v.iLen = 4995;  // not a multiple of 10: the last sample is at 4990
    RecordingGraphics g(4996, 401);  // s = 1, waterline on row 200
    SideviewDraw::SlowDrawRocker(v, g, kKeel);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines[0].args, (Args{0, 200 - 330, 0, 200 - 330}));
    EXPECT_EQ(end(lines[20]), (Args{200, 200})) << "the entry on the waterline";
    EXPECT_EQ(end(lines[270]), (Args{2700, 340})) << "the draft at the lowest point";
    EXPECT_EQ(end(lines.back())[0], 4990);
    EXPECT_EQ(g.CurrentColor(), kBlack);
}

TEST(SideviewDraw, WholeProfileDrawsDeckSeamAndKeelInThatOrderAtThirtyPercent) {
    Sideview v = generic();
    RecordingGraphics g(1001, 301);
    SideviewDraw::DrawSideview(v, g, kDeck, kSeam, kKeel);
    const auto lines = g.CallsOf("DrawLine");
    ASSERT_FALSE(lines.empty());
    size_t i = 0;
    while (i < lines.size() && lines[i].colour == kDeck) ++i;
    EXPECT_GT(i, 0u);
    EXPECT_EQ(lines[i].colour, kSeam);
    // The seam at 30 percent: waterline row round(301 x 0.7) = 211, bow seam 66 up.
    EXPECT_EQ(start(lines[i]), (Args{0, 211 - 66}));
    while (i < lines.size() && lines[i].colour == kSeam) ++i;
    EXPECT_EQ(lines.size() - i, keelLines(v));
    EXPECT_EQ(start(lines[i]), (Args{40, 211}));
    EXPECT_EQ(g.CurrentColor(), kBlack);

    RecordingGraphics iso(5001, 1001);
    cnIsotropic c(iso);
    drawtest::Frame(c, 1.0, 0, 500);
    SideviewDraw::DrawSideIso(v, c, kDeck, kSeam, kKeel);
    const auto s = drawtest::ModelSegments(iso, c);
    EXPECT_EQ(s.front().colour, kDeck);
    EXPECT_EQ(s.back().colour, kKeel);
    EXPECT_EQ(iso.CurrentColor(), kBlack);
}

}  // namespace
