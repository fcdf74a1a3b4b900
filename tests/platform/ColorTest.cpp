// Colours come from the palette, the picker and HSV arithmetic in the drawings;
// none of them may fail or wrap around, whatever the numbers.
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

// NaN compares false with every number, itself included, so a clamp made of plain comparisons can
// let it through; infinities compare in the usual way and land on an end of the range.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Hue, saturation and value are one or two integer divisions: only the
// rounding of the last bit separates them from the exact fractions.
constexpr double kFractionTolerance = 1e-12;

::testing::AssertionResult SameColor(Color a, Color b) {
    if (a == b) return ::testing::AssertionSuccess();
    // Streamed as it is, a byte-sized channel would print as a character; the casts make it a
    // readable number.
    return ::testing::AssertionFailure() << "(" << int(a.red) << "," << int(a.green) << "," << int(a.blue)
                                         << ") vs (" << int(b.red) << "," << int(b.green) << "," << int(b.blue)
                                         << ")";
}

// Each component is clamped by itself. Cutting to the low byte would turn -5 into 251, 300 into 44
// and 256 into 0, where 0, 255 and 255 are expected.
TEST(Color, RGBClampsComponents) {
    struct Case {
        int32_t r, g, b;
        Color expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {10, 20, 30, {10, 20, 30}, "in range"},
        {-5, 300, 128, {0, 255, 128}, "below 0 and above 255"},
        {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 256, {0, 255, 255},
         "extremes do not wrap as a byte would"},
        {0, 255, -1, {0, 255, 0}, "edges"},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameColor(Color::RGB(c.r, c.g, c.b), c.expected)) << c.why;
}

// Hue is a fraction of a full turn, split into sixths. For 0.25, 0.25 * 6 = 1.5 lies halfway from
// yellow to green, so red has fallen to 0.5, or 127.5 of 255.
TEST(Color, HSVOfKnownColours) {
    struct Case {
        double h, s, v;
        Color expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0.0, 1.0, 1.0, {255, 0, 0}, "red"},
        {1.0 / 6.0, 1.0, 1.0, {255, 255, 0}, "yellow"},
        {1.0 / 3.0, 1.0, 1.0, {0, 255, 0}, "green"},
        {0.5, 1.0, 1.0, {0, 255, 255}, "cyan"},
        {2.0 / 3.0, 1.0, 1.0, {0, 0, 255}, "blue"},
        {5.0 / 6.0, 1.0, 1.0, {255, 0, 255}, "magenta"},
        {1.0, 1.0, 1.0, {255, 0, 0}, "hue 1 is the same turn as 0: red"},
        {0.25, 1.0, 1.0, {128, 255, 0}, "between yellow and green: 127.5 rounds up"},
        {0.7, 0.0, 0.5, {128, 128, 128}, "no saturation: grey of the value, hue ignored"},
        {0.3, 1.0, 0.0, {0, 0, 0}, "no value: black"},
        {0.0, 0.5, 1.0, {255, 128, 128}, "half-saturated red (127.5 rounds up)"},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameColor(Color::HSV(c.h, c.s, c.v), c.expected)) << c.why;
}

// Hue is clamped here, not wrapped: 1.5 taken as a turn and a half would be 0.5, cyan, while the
// clamp gives 1, red.
TEST(Color, HSVClampsFractionsAndTakesNaNAsZero) {
    struct Case {
        double h, s, v;
        Color expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1.5, 2.0, 3.0, {255, 0, 0}, "all above 1: hue 1 (red), full saturation and value"},
        {-0.2, -1.0, 0.5, {128, 128, 128}, "below 0: hue 0, no saturation"},
        {kNaN, 1.0, 1.0, {255, 0, 0}, "NaN hue is 0: red"},
        {0.5, kNaN, 1.0, {255, 255, 255}, "NaN saturation is 0: white"},
        {0.5, 1.0, kNaN, {0, 0, 0}, "NaN value is 0: black"},
        {kInf, 1.0, 1.0, {255, 0, 0}, "infinite hue clamps to 1: red"},
        {-kInf, kInf, -kInf, {0, 0, 0}, "infinities clamp"},
    };
    for (const auto& c : cases) EXPECT_TRUE(SameColor(Color::HSV(c.h, c.s, c.v), c.expected)) << c.why;
}

TEST(Color, ReadsHueSaturationValueAsFractions) {
    struct Case {
        Color colour;
        double h, s, v;
        const char* why;
    };
    // For (100, 150, 200) the span is 100: hue (4 - 0.5) / 6, saturation 100 / 200. For (255, 0,
    // 1) the red formula gives -1/255 of a sixth, so a full turn is added: 1 - 1/1530. In the cyan
    // tie the green formula, 2 + 1, and the blue one, 4 - 1, both give 3 sixths, so either branch
    // will do.
    const std::vector<Case> cases = {
        {{255, 0, 0}, 0.0, 1.0, 1.0, "red"},
        {{0, 0, 255}, 2.0 / 3.0, 1.0, 1.0, "blue"},
        {{128, 128, 128}, 0.0, 0.0, 128.0 / 255.0, "grey: hue 0, saturation 0"},
        {{0, 0, 0}, 0.0, 0.0, 0.0, "black: no division by a zero maximum"},
        {{255, 255, 255}, 0.0, 0.0, 1.0, "white"},
        {{255, 128, 0}, 128.0 / 255.0 / 6.0, 1.0, 1.0, "orange: hue (g-b)/(max-min) sixths"},
        {{100, 150, 200}, 3.5 / 6.0, 0.5, 200.0 / 255.0, "blue maximum: (4 + (r-g)/span)/6"},
        {{0, 128, 128}, 0.5, 1.0, 128.0 / 255.0, "green and blue tie: cyan"},
        {{255, 0, 1}, 1.0 - 1.0 / 1530.0, 1.0, 1.0, "just short of a full turn stays below 1"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.colour.Hue(), c.h, kFractionTolerance) << c.why;
        EXPECT_NEAR(c.colour.Saturation(), c.s, kFractionTolerance) << c.why;
        EXPECT_NEAR(c.colour.Value(), c.v, kFractionTolerance) << c.why;
    }
}

TEST(Color, RGBThroughHSVComesBackExactly) {
    // A palette colour taken through hue arithmetic and back must not drift.
    // Every third level of each channel, 0 and 255 included (636,056 colours),
    // keeps the test fast; the failures are counted and the first one shown.
    int64_t failures = 0;
    Color firstBad{}, firstBack{};
    for (int32_t r = 0; r < 256; r += 3)
        for (int32_t g = 0; g < 256; g += 3)
            for (int32_t b = 0; b < 256; b += 3) {
                const Color c = Color::RGB(r, g, b);
                const double h = c.Hue();
                const Color back = Color::HSV(h, c.Saturation(), c.Value());
                // The hue needs its own check: HSV takes 1 as red and NaN as 0, so a colour could
                // come back equal from a hue outside the range. Written as a negated range, the
                // test also catches NaN, which fails both comparisons.
                if (!(back == c) || !(h >= 0.0 && h < 1.0)) {
                    // The comma joins both assignments under the one if, so the pair shown belongs
                    // to the same colour.
                    if (failures == 0) firstBad = c, firstBack = back;
                    ++failures;
                }
            }
    // The message names the first pair that differs; it is empty when that failure was in the hue
    // alone, and then only the count tells.
    EXPECT_EQ(failures, 0) << SameColor(firstBad, firstBack).message();
}

}  // namespace
}  // namespace platform
