// Fading, enriching and fogging move saturation and value by fixed fractions and
// keep the hue; the contour scale copies one palette colour into contourColor.
//
// Colours are 8-bit per channel, so a colour made from (h, s, v) and read back
// differs from the fractions by the rounding of its channels: at most half a step
// (1/510) in the value and about 1/(255 v) in saturation and hue. The input and
// the result are each rounded once, so the tolerance below is 0.02 for colours
// whose value is at least 0.4; the faults these tests look for (a wrong constant
// or bracket) move a component by 0.1 or more.
#include <gtest/gtest.h>

#include <vector>

#include "app/App.h"
#include "model/design/Palette.h"
#include "support/FreshDesign.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"

namespace {

using platform::Color;

constexpr double kTol = 0.02;

struct HsvCase {
    const char* name;
    Color (*fn)(Color);
    Color in;
    double wantS, wantV;
};

// The contour tests read the current design's palette.
class GeneralMethodsContour : public FreshDesign {};

Color red() { return Color{255, 0, 0}; }
Color black() { return Color{0, 0, 0}; }
Color white() { return Color{255, 255, 255}; }

TEST(GeneralMethodsColors, FadeAndEnrichMoveSaturationAndValue) {
    const std::vector<HsvCase> cases = {
        // s / 4, v + (1 - v) x 3 / 4
        {"FadeColor red", GeneralMethods::FadeColor, red(), 0.25, 1.0},
        {"FadeColor black", GeneralMethods::FadeColor, black(), 0.0, 0.75},
        {"FadeColor s0.8 v0.4", GeneralMethods::FadeColor, Color::HSV(0.6, 0.8, 0.4), 0.2, 0.85},
        // s / 2, v + (1 - v) / 2
        {"FadeLessColor s0.8 v0.4", GeneralMethods::FadeLessColor, Color::HSV(0.3, 0.8, 0.4), 0.4, 0.7},
        {"FadeLessColor red", GeneralMethods::FadeLessColor, red(), 0.5, 1.0},
        // s + (1 - s) x 3 / 4, v x 3 / 4
        {"EnrichColor white", GeneralMethods::EnrichColor, white(), 0.75, 0.75},
        {"EnrichColor s0.2 v0.8", GeneralMethods::EnrichColor, Color::HSV(0.1, 0.2, 0.8), 0.8, 0.6},
        // s + (1 - s) / 4, v x 4 / 5
        {"EnrichLessColor white", GeneralMethods::EnrichLessColor, white(), 0.25, 0.8},
        {"EnrichLessColor s0.6 v1", GeneralMethods::EnrichLessColor, Color::HSV(0.5, 0.6, 1.0), 0.7, 0.8},
    };
    for (const auto& c : cases) {
        const Color out = c.fn(c.in);
        EXPECT_NEAR(out.Saturation(), c.wantS, kTol) << c.name;
        EXPECT_NEAR(out.Value(), c.wantV, kTol) << c.name;
    }
}

TEST(GeneralMethodsColors, FadeOfBlackIsALightGrey) {
    const Color out = GeneralMethods::FadeColor(black());
    EXPECT_EQ(out.red, out.green);
    EXPECT_EQ(out.green, out.blue);
    EXPECT_NEAR(out.red, 191.25, 1.0);  // 0.75 x 255
}

TEST(GeneralMethodsColors, HueIsKept) {
    // Hues of colours far from grey, so that the 8-bit hue is well defined.
    const std::vector<Color> colours = {Color{64, 192, 223}, Color{255, 150, 0}, Color{180, 0, 180},
                                        Color{0, 192, 96}, Color{60, 200, 60}};
    for (const Color& c : colours) {
        const double h = c.Hue();
        EXPECT_NEAR(GeneralMethods::FadeLessColor(c).Hue(), h, kTol);
        EXPECT_NEAR(GeneralMethods::EnrichColor(c).Hue(), h, kTol);
        EXPECT_NEAR(GeneralMethods::EnrichLessColor(c).Hue(), h, kTol);
        EXPECT_NEAR(GeneralMethods::FadePercentColor(c, 40).Hue(), h, kTol);
    }
    // Pure red stays pure red in hue and channel order.
    const Color faded = GeneralMethods::FadeColor(red());
    EXPECT_EQ(faded.red, 255);
    EXPECT_EQ(faded.green, faded.blue);
    EXPECT_LT(faded.green, 255);
}

TEST(GeneralMethodsColors, FadePercent) {
    const Color c = Color::HSV(0.6, 0.55, 0.4);
    struct P {
        int32_t percent;
        double wantS, wantV;
    };
    // m = min(0.15, 0.55) = 0.15: s - 0.4 f, v + 0.6 f.
    const std::vector<P> cases = {{0, 0.55, 0.4}, {50, 0.35, 0.7}, {100, 0.15, 1.0}, {25, 0.45, 0.55}};
    for (const auto& p : cases) {
        const Color out = GeneralMethods::FadePercentColor(c, p.percent);
        EXPECT_NEAR(out.Saturation(), p.wantS, kTol) << p.percent;
        EXPECT_NEAR(out.Value(), p.wantV, kTol) << p.percent;
    }
    // At 0 % the colour comes back unchanged, channel for channel (within one step).
    const Color same = GeneralMethods::FadePercentColor(c, 0);
    EXPECT_NEAR(same.red, c.red, 1);
    EXPECT_NEAR(same.green, c.green, 1);
    EXPECT_NEAR(same.blue, c.blue, 1);
}

TEST(GeneralMethodsColors, FadePercentKeepsALowSaturation) {
    // With s <= 0.15, m = s and the saturation never moves.
    const Color c = Color::HSV(0.3, 0.1, 0.8);
    const double s = c.Saturation();
    for (int32_t percent : {0, 10, 50, 90, 100}) {
        const Color out = GeneralMethods::FadePercentColor(c, percent);
        // The value rises towards 1, so the saturation reads back more exactly.
        EXPECT_NEAR(out.Saturation(), s, kTol) << percent;
        EXPECT_NEAR(out.Value(), c.Value() + (1 - c.Value()) * percent / 100.0, kTol) << percent;
    }
}

TEST_F(GeneralMethodsContour, ContourScaleCopiesThePaletteDefaults) {
    const std::vector<Color> defaults = {
        {0, 0, 128},    {0, 0, 255},   {64, 64, 255}, {64, 192, 223}, {0, 255, 255}, {0, 192, 96},
        {192, 255, 0},  {255, 223, 0}, {255, 150, 0}, {255, 96, 0},   {255, 0, 0},   {128, 0, 0},
    };
    Palette& pal = *App::Get().Oskra->PAL;
    EXPECT_EQ(pal.contourColor, black());  // a new palette leaves it black
    for (int32_t n = 1; n <= 12; ++n) {
        GeneralMethods::colorContour(pal, n);
        EXPECT_EQ(pal.contourColor, defaults[static_cast<size_t>(n - 1)]) << n;
    }
}

TEST_F(GeneralMethodsContour, ContourOutsideTheScaleIsBlack) {
    Palette& pal = *App::Get().Oskra->PAL;
    for (int32_t n : {0, 13, -1, 100}) {
        GeneralMethods::colorContour(pal, 5);  // something not black first
        ASSERT_NE(pal.contourColor, black());
        GeneralMethods::colorContour(pal, n);
        EXPECT_EQ(pal.contourColor, black()) << n;
    }
}

TEST_F(GeneralMethodsContour, ContourReadsThePaletteItIsGiven) {
    // A colour changed through a swatch is the one the contour drawing gets, and
    // each design's palette gives its own colour.
    App::Get().Oskra->PAL->cs12 = Color{1, 2, 3};
    GeneralMethods::colorContour(*App::Get().Oskra->PAL, 12);
    EXPECT_EQ(App::Get().Oskra->PAL->contourColor, (Color{1, 2, 3}));
    App::Get().Open();
    GeneralMethods::colorContour(*App::Get().Oskra->PAL, 12);
    EXPECT_EQ(App::Get().Oskra->PAL->contourColor, (Color{128, 0, 0}));
    Palette other;
    other.cs12 = Color{4, 5, 6};
    GeneralMethods::colorContour(other, 12);
    EXPECT_EQ(other.contourColor, (Color{4, 5, 6}));
    EXPECT_EQ(App::Get().Oskra->PAL->contourColor, (Color{128, 0, 0}));
}

}  // namespace
