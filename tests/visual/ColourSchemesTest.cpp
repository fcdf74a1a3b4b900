// The colour schemes of the 3D view, case by case: the fog ramps, the rainbow,
// the gradient's hue path, the grey levels, the far side and the dimming, and
// a range of one station, which once divided zero by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/curves/GeneralMethods.h"
#include "model/design/Palette.h"
#include "support/ColourSlots.h"
#include "support/FreshDesign.h"
#include "visual/ColourSchemes.h"

namespace {

using namespace colourtest;
using namespace ColourSchemes;

class ColourSchemeTest : public FreshDesign {
protected:
    PolarKayak Model(int32_t stations = 400) { return PolarKayak(stations, 0, K()); }
    // Tests overwrite single colours here before calling Run; what they leave alone keeps the
    // palette's defaults.
    Palette pal;
};

// With saturation 0 the hue has no effect, so v from 0 to 1 is the grey level itself.
Color Grey(double v) { return Color::HSV(0, 0, v); }

// Polar stations count from the other end of the hull: 400 - 5 = 395 and 400 - 10 = 390, so the
// start of the range has the higher index.
TEST_F(ColourSchemeTest, RangeOfFiveToTenOnA400cmHullIsPolar390To395) {
    PolarKayak m = Model();
    Mark(m);
    pal.colorHullXS = Color::RGB(128, 128, 128);
    ColourSchemes::Run(clAssFogMono, m, pal, Inputs(400, 5, 10, 1));
    // 389 and 396 are the neighbours just outside, which shows that both ends are included and
    // nothing beyond them.
    EXPECT_TRUE(Marked(m, 389, 0));
    EXPECT_TRUE(Marked(m, 396, 0));
    for (int32_t i = 390; i <= 395; ++i) EXPECT_FALSE(Marked(m, i, 0)) << i;
    // BowStern 1: R 0 at the laStart station (395), 1 at the laStop station (390).
    const double v0 = 128.0 / 255 * 3 / 4;
    // 128 / 255 is 0.502, and three quarters of it 0.3765 at station 395. Four fifths of the
    // remaining 0.6235 brings station 390 to 0.8753.
    EXPECT_TRUE(Near(Slot(m, 395, 0, 0), Grey(v0)));
    EXPECT_TRUE(Near(Slot(m, 390, 0, 0), Grey(v0 + (1 - v0) * 4 / 5)));
}

TEST_F(ColourSchemeTest, MonochromeFogRampsOfGreys) {
    // Values at R 0 and R 1 worked out by hand from the ramp: grey start value
    // v x 3/4 (edges) or v x 4/5 (fills), rising four fifths of the way to white.
    struct Case {
        int32_t layer;
        int grey;
        double atR0, atR1;
    } cases[] = {
        {0, 128, 0.3765, 0.8753}, {1, 240, 0.7529, 0.9506}, {0, 255, 0.75, 0.95},
        {1, 255, 0.8, 0.96},      {0, 0, 0.0, 0.8},         {1, 0, 0.0, 0.8},
    };
    // Worked for fill grey 240: 240 / 255 x 4/5 = 0.7529 at R 0, then 0.7529 + 0.2471 x 4/5 =
    // 0.9506 at R 1. Black starts at 0 and still rises to 0.8.
    for (const Case& c : cases) {
        for (int32_t bowStern : {1, -1}) {
            PolarKayak m = Model();
            // Setting both colours lets one line serve either layer: the edge scheme takes
            // colorHullXS, the fill scheme colorMonocolorFill.
            pal.colorHullXS = pal.colorMonocolorFill = Color::RGB(c.grey, c.grey, c.grey);
            // Three stations: polar 298 (laStop 102) to 300 (laStart 100).
            ColourSchemes::Run(c.layer == 0 ? clAssFogMono : clAsFiFogMono, m, pal, Inputs(400, 100, 102, bowStern));
            // BowStern -1 turns the ramp round, so the same two values are expected at swapped
            // stations.
            const int32_t r0 = bowStern == 1 ? 300 : 298, r1 = bowStern == 1 ? 298 : 300;
            const std::string what = "layer " + std::to_string(c.layer) + " grey " + std::to_string(c.grey);
            for (int k = 0; k < 6; ++k) {
                EXPECT_TRUE(Near(Slot(m, r0, k, c.layer), Grey(c.atR0))) << what;
                EXPECT_TRUE(Near(Slot(m, r1, k, c.layer), Grey(c.atR1))) << what;
            }
            // The middle station has R 1/2 in both directions, and (0.3765 + 0.8753) / 2 = 0.6259
            // shows that the ramp is linear.
            if (c.grey == 128) {
                EXPECT_TRUE(Near(Slot(m, 299, 0, c.layer), Grey(0.6259))) << what;
            }
        }
    }
}

// Saturation is (max - min) / max: 25 / 250 = 0.1 for the first colour and 24 / 250 = 0.096 for
// the second. The grey ramp is therefore for saturations strictly below a tenth.
TEST_F(ColourSchemeTest, SaturationOfExactlyATenthTakesTheColouredRamp) {
    struct Case {
        Color mono;
        bool coloured;
    } cases[] = {{Color::RGB(250, 225, 225), true}, {Color::RGB(250, 226, 226), false}};
    for (const Case& c : cases) {
        PolarKayak m = Model();
        pal.colorHullXS = c.mono;
        ColourSchemes::Run(clAssFogMono, m, pal, Inputs(400, 100, 104, 1));
        const Color start = Slot(m, 300, 0, 0);
        if (c.coloured) {
            // The coloured ramp starts from the enriched colour, not from the chosen one, and ends
            // at the laStop station with the same hue, saturation 0.08 and full value.
            const Color e = GeneralMethods::EnrichColor(c.mono);
            EXPECT_TRUE(Near(start, Color::HSV(e.Hue(), e.Saturation(), e.Value())));
            EXPECT_TRUE(Near(Slot(m, 296, 0, 0), Color::HSV(e.Hue(), 0.08, 1)));
        } else {
            // Below the limit the faint tint is dropped altogether, leaving a grey of 250 / 255 x
            // 3/4, about 0.735.
            EXPECT_TRUE(Near(start, Grey(250.0 / 255 * 3 / 4)));
        }
    }
}

TEST_F(ColourSchemeTest, CustomFogRampsEachColourToAFaintTintOfItsHue) {
    // colorPortHull 0,0,150 enriches to saturation 1, value 113/255 (about 0.44).
    for (int32_t layer : {0, 1}) {
        PolarKayak m = Model();
        ColourSchemes::Run(layer == 0 ? clAssFogCustom : clAsFiFogCustom, m, pal, Inputs(400, 100, 102, 1));
        // Halfway, saturation is (1 + 0.08) / 2 = 0.54 and value (0.44 + 1) / 2 = 0.72. The
        // numbers hold for the edge layer alone, since fills are enriched by a different function.
        if (layer == 0) {
            EXPECT_TRUE(Near(Slot(m, 299, 0, 0), Color::HSV(2.0 / 3, 0.54, 0.72)));
        }
        // The first index is the layer; the second follows the slot order, hull, side and deck on
        // the left, then the same on the right.
        const Color custom[2][6] = {{pal.colorPortHull, pal.colorPortSide, pal.colorPortDeck, pal.colorStarHull,
                                     pal.colorStarSide, pal.colorStarDeck},
                                    {pal.colorPortHullFill, pal.colorPortSideFill, pal.colorPortDeckFill,
                                     pal.colorStarHullFill, pal.colorStarSideFill, pal.colorStarDeckFill}};
        for (int k = 0; k < 6; ++k) {
            const Color e = layer == 0 ? GeneralMethods::EnrichColor(custom[layer][k])
                                       : GeneralMethods::EnrichLessColor(custom[layer][k]);
            // The start has to be the enriched colour exactly, with no shift from the ramp's
            // arithmetic; the other end is compared through Near.
            EXPECT_EQ(Slot(m, 300, k, layer), e) << "R 0, slot " << k;
            EXPECT_TRUE(Near(Slot(m, 298, k, layer), Color::HSV(e.Hue(), 0.08, 1))) << "R 1, slot " << k;
        }
    }
}

TEST_F(ColourSchemeTest, RainbowHuesFromTheStopStationAndItsFog) {
    // Each hue is 0.205 + 0.94 x j / 4, less 1 when it passes 1: j = 3 gives 0.91, and j = 4 gives
    // 1.145, so 0.145.
    const double hues[] = {0.205, 0.44, 0.675, 0.91, 0.145};
    for (const SchemeRow* row : {&clAssRainbow, &clAsFiRainbow}) {
        PolarKayak m = Model();
        ColourSchemes::Run(*row, m, pal, Inputs(400, 100, 104, 1));  // polar 296 (laStop) .. 300 (laStart)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 6; ++k)
                EXPECT_TRUE(Near(Slot(m, 296 + j, k, row->layer), Color::HSV(hues[j], 1, 1))) << row->name << j;
    }
    // Span 3 with fog: 100, 67, 33, 0 from the laStop station when the bow is
    // nearer, the reverse otherwise; the hues stay.
    struct Fog {
        int32_t bowStern;
        int32_t percents[4];
    } fogs[] = {{1, {100, 67, 33, 0}}, {-1, {0, 33, 67, 100}}};
    for (const Fog& f : fogs) {
        PolarKayak m = Model();
        SchemeInputs in = Inputs(400, 100, 103, f.bowStern);
        // Fog on the rainbow is an input of the layer and not a scheme of its own, so the same row
        // runs with and without it.
        in.layer[0].fog = true;
        ColourSchemes::Run(clAssRainbow, m, pal, in);
        for (int j = 0; j < 4; ++j) {
            const double h = 0.94 * j / 3 + 0.205;
            const Color base = Color::HSV(h > 1 ? h - 1 : h, 1, 1);
            // The hue is worked out first and the whole-number fog percentage applied to the
            // finished colour, so BowStern reverses the fog without moving a hue.
            EXPECT_EQ(Slot(m, 297 + j, 0, 0), GeneralMethods::FadePercentColor(base, f.percents[j])) << j;
        }
    }
}

// The percentage is rounded to a whole number with halves going up, 12.5 to 13, while the fraction
// stays unrounded. A span of 0 must give 0 in both, because one-station ranges divide by it.
TEST_F(ColourSchemeTest, FogPercentagesAndFractions) {
    struct Case {
        int32_t offset, span, percent;
        double fraction;
    } cases[] = {{0, 3, 0, 0}, {1, 3, 33, 1.0 / 3}, {2, 3, 67, 2.0 / 3}, {3, 3, 100, 1},
                 {1, 8, 13, 0.125}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(FogPercent(c.offset, c.span), c.percent) << c.offset << "/" << c.span;
        EXPECT_DOUBLE_EQ(Fraction(c.offset, c.span), c.fraction) << c.offset << "/" << c.span;
    }
}

// Hue moves along the shorter arc and may cross 1 or 0: from 0.125 to 0.875 a quarter of the way
// is 0.125 - 0.25 / 4 = 0.0625. At exactly half a turn it takes the direct path without wrapping.
// Equal hues are spread by 0.01, from 0.49 to 0.5, or from 0.01 to 0.02 when the hue is 0.
TEST_F(ColourSchemeTest, GradientTakesTheShorterWayRound) {
    // Colours whose hues are exact in 8 bits: 252,189,0 is hue 0.125, 252,0,189
    // 0.875, 126,0,252 0.75, 126,252,0 0.25, 0,252,252 0.5.
    struct Case {
        const char* what;
        Color start, stop;
        double t, hue, saturation, value;
    } cases[] = {
        {"default red to green", Color::RGB(225, 0, 0), Color::RGB(0, 225, 0), 0.5, 1.0 / 6, 1, 225.0 / 255},
        {"0.875 up through 1", Color::RGB(252, 0, 189), Color::RGB(252, 189, 0), 0.5, 1, 1, 252.0 / 255},
        {"0.875 to 0.125 ends", Color::RGB(252, 0, 189), Color::RGB(252, 189, 0), 1, 0.125, 1, 252.0 / 255},
        {"0.125 down through 0", Color::RGB(252, 189, 0), Color::RGB(252, 0, 189), 0.5, 0, 1, 252.0 / 255},
        {"0.125 to 0.875 quarter", Color::RGB(252, 189, 0), Color::RGB(252, 0, 189), 0.25, 0.0625, 1, 252.0 / 255},
        {"half a turn: direct, down", Color::RGB(126, 0, 252), Color::RGB(126, 252, 0), 0.25, 0.625, 1, 252.0 / 255},
        {"half a turn: direct, up", Color::RGB(126, 252, 0), Color::RGB(126, 0, 252), 0.25, 0.375, 1, 252.0 / 255},
        {"half a turn: middle", Color::RGB(126, 0, 252), Color::RGB(126, 252, 0), 0.5, 0.5, 1, 252.0 / 255},
        {"equal hues 0.5 start", Color::RGB(0, 252, 252), Color::RGB(0, 126, 126), 0, 0.49, 1, 252.0 / 255},
        {"equal hues 0.5 stop", Color::RGB(0, 252, 252), Color::RGB(0, 126, 126), 1, 0.5, 1, 126.0 / 255},
        {"equal hues 0 start", Color::RGB(200, 0, 0), Color::RGB(100, 0, 0), 0, 0.01, 1, 200.0 / 255},
        {"equal hues 0 stop", Color::RGB(200, 0, 0), Color::RGB(100, 0, 0), 1, 0.02, 1, 100.0 / 255},
    };
    for (const Case& c : cases) {
        for (int32_t layer : {0, 1}) {
            PolarKayak m = Model();
            // With BowStern -1 the gradient begins at the laStart station, so gradStart belongs to
            // polar 300 and gradStop to 296.
            SchemeInputs in = Inputs(400, 100, 104, -1);  // t = (300 - i) / 4
            in.layer[layer].gradStart = c.start;
            in.layer[layer].gradStop = c.stop;
            ColourSchemes::Run(layer == 0 ? clAssGradient : clAsFiGradient, m, pal, in);
            // Turns the fraction back into a station: t 0.25 is 299 and t 1 is 296. With four
            // steps in the range, a t in the table has to be a multiple of a quarter to fall on a
            // station.
            const int32_t i = 300 - static_cast<int32_t>(std::lround(c.t * 4));
            for (int k = 0; k < 6; ++k)
                EXPECT_TRUE(Near(Slot(m, i, k, layer), Color::HSV(c.hue, c.saturation, c.value)))
                    << c.what << ", layer " << layer;
        }
    }
}

// Edges go from 10 at the start station to 255 at the stop in steps of 245 / 3, rounded: 10, 92,
// 173, 255. Fills go the other way, from 255 down to 0 in steps of 85. Both BowStern values must
// give the same levels, as the direction is tied to the range and not to the view.
TEST_F(ColourSchemeTest, GrayscaleLevelsRunFromTheStartStation) {
    struct Case {
        const SchemeRow* row;
        int levels[4];  // from the laStop station to the laStart station
    } cases[] = {{&clAssGrayscale, {255, 173, 92, 10}},
                 {&clAssGrayscaleFade, {255, 173, 92, 10}},
                 {&clAsFiGrayscale, {0, 85, 170, 255}}};
    for (const Case& c : cases) {
        for (int32_t bowStern : {1, -1}) {
            PolarKayak m = Model();
            ColourSchemes::Run(*c.row, m, pal, Inputs(400, 100, 103, bowStern));
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 6; ++k)
                    EXPECT_EQ(Slot(m, 297 + j, k, c.row->layer), Color::RGB(c.levels[j], c.levels[j], c.levels[j]))
                        << c.row->name << " station " << j;
        }
    }
}

// Far side and dimming: each slot is the plain colour (no far side, no box)
// passed through the fades named, in order: F FadeColor, L FadeLessColor.
TEST_F(ColourSchemeTest, FarSideAndDimmingFadeTheRightSlots) {
    // The three flags stand in the order deck, side, hull, but the chains in the order hull, side,
    // deck. Strength depends on the scheme and the box: clAsFiNoFogMono dims the hull with L while
    // the far-side box is off and with F while it is on, and its far side then takes L.
    // clAssRainbowFade fades the far side even with the box off.
    struct Case {
        const SchemeRow* row;
        bool farBox;
        int32_t farLeft;
        bool deck, side, hull;
        const char* chains[6];  // hull, side, deck left; hull, side, deck right
    } cases[] = {
        {&clAssGradientFade, true, 1, true, false, false, {"F", "F", "FF", "", "", "F"}},
        {&clAsFiGradient, true, -1, true, false, false, {"", "", "F", "L", "L", "LF"}},
        {&clAssFogFadeMono, true, -1, false, false, true, {"F", "", "", "FF", "F", "F"}},
        {&clAssFogFadeMono, true, 0, false, false, true, {"F", "", "", "F", "", ""}},
        {&clAssFogMono, true, 1, false, false, true, {"F", "", "", "F", "", ""}},
        {&clAsFiFogMono, false, 0, false, false, true, {"L", "", "", "L", "", ""}},
        {&clAsFiFogFadeMono, true, 0, false, false, true, {"F", "", "", "F", "", ""}},
        {&clAssNoFogMono, true, -1, false, false, true, {"F", "", "", "FF", "F", "F"}},
        {&clAssNoFogMono, false, -1, true, true, true, {"F", "F", "F", "F", "F", "F"}},
        {&clAsFiNoFogMono, false, 1, false, false, true, {"L", "", "", "L", "", ""}},
        {&clAsFiNoFogMono, true, 0, false, false, true, {"F", "", "", "F", "", ""}},
        {&clAsFiNoFogMono, true, 1, false, false, false, {"L", "L", "L", "", "", ""}},
        {&clAssNoFogCustom, true, 1, false, false, true, {"FF", "F", "F", "F", "", ""}},
        {&clAsFiNoFogCustom, true, 1, false, false, false, {"L", "L", "L", "", "", ""}},
        {&clAsFiNoFogCustom, false, -1, true, false, false, {"", "", "L", "", "", "L"}},
        {&clAssFogFadeCustom, true, -1, false, false, true, {"F", "", "", "FF", "F", "F"}},
        {&clAsFiFogCustom, false, 1, false, false, true, {"L", "", "", "L", "", ""}},
        {&clAsFiFogFadeCustom, true, 1, false, false, true, {"FF", "F", "F", "F", "", ""}},
        {&clAssRainbowFade, false, -1, false, false, true, {"F", "", "", "FF", "F", "F"}},
        {&clAssRainbow, true, 1, false, false, false, {"", "", "", "", "", ""}},
        {&clAsFiRainbow, true, 1, false, false, false, {"F", "F", "F", "", "", ""}},
        {&clAsFiGrayscale, true, 1, false, false, true, {"LF", "L", "L", "F", "", ""}},
        {&clAssGrayscale, true, -1, false, false, false, {"", "", "", "", "", ""}},
        {&clAssGrayscaleFade, true, -1, false, false, false, {"", "", "", "F", "F", "F"}},
    };
    // Mid-toned colours, so that every fade shows.
    pal.colorHullXS = Color::RGB(40, 90, 160);
    pal.colorMonocolorFill = Color::RGB(150, 100, 60);
    for (const Case& c : cases) {
        PolarKayak plain = Model(), m = Model();
        SchemeInputs in = Inputs(400, 100, 104, 1);
        // The plain run has to come first, because the same inputs are then changed for the second
        // model.
        ColourSchemes::Run(*c.row, plain, pal, in);
        LayerInputs& L = in.layer[c.row->layer];
        L.fadeFarSide = c.farBox;
        L.deckFade = c.deck;
        L.sideFade = c.side;
        L.hullFade = c.hull;
        in.FarLeft = c.farLeft;
        ColourSchemes::Run(*c.row, m, pal, in);
        // 297 and 300 lie inside the range, polar 296..300. Station 1 lies outside it and is
        // checked for the schemes without a ramp, which colour it too.
        for (int32_t i : {1, 297, 300}) {
            if (c.row->ramp != Ramp::None && i == 1) continue;
            for (int k = 0; k < 6; ++k) {
                // The expected colour is built from the plain one by applying the letters from
                // left to right, so LF means dimmed first and then faded as the far side.
                Color want = Slot(plain, i, k, c.row->layer);
                for (const char* f = c.chains[k]; *f; ++f)
                    want = *f == 'F' ? GeneralMethods::FadeColor(want) : GeneralMethods::FadeLessColor(want);
                EXPECT_EQ(Slot(m, i, k, c.row->layer), want) << c.row->name << " station " << i << " slot " << k;
            }
        }
    }
}

// Dimming comes before fog: the expected hull colour is faded first and then washed out by the
// station's percentage, 100 at polar 297 down to 0 at polar 300. Swapping the two steps in the
// scheme would break the exact comparison.
TEST_F(ColourSchemeTest, FogWashesOutTheDimmedColour) {
    PolarKayak plain = Model(), m = Model();
    SchemeInputs in = Inputs(400, 100, 103, 1);
    ColourSchemes::Run(clAssGradient, plain, pal, in);
    in.layer[0].fog = true;
    in.layer[0].hullFade = true;
    ColourSchemes::Run(clAssGradient, m, pal, in);
    const int32_t percents[] = {100, 67, 33, 0};
    for (int j = 0; j < 4; ++j) {
        const Color hull = GeneralMethods::FadeColor(Slot(plain, 297 + j, 0, 0));
        EXPECT_EQ(Slot(m, 297 + j, 0, 0), GeneralMethods::FadePercentColor(hull, percents[j])) << j;
    }
}

// A range of one station once divided zero by zero: the grey level's rounding
// failed and the other schemes painted whatever NaN turned into. Now the
// station takes the colour of the range's start (range fraction 0, fog 0 %).
TEST_F(ColourSchemeTest, OneStationRangeGetsTheStartColour) {
    // The 17 schemes with a ramp; the four without fog do not divide by the length of a range.
    const SchemeRow* rows[] = {&clAssFogMono,   &clAssFogFadeMono,  &clAssFogCustom,  &clAssFogFadeCustom,
                               &clAssRainbow,   &clAssRainbowFade,  &clAssGradient,   &clAssGradientFade,
                               &clAssGrayscale, &clAssGrayscaleFade, &clAsFiFogMono,   &clAsFiFogFadeMono,
                               &clAsFiFogCustom, &clAsFiFogFadeCustom, &clAsFiRainbow, &clAsFiGradient,
                               &clAsFiGrayscale};
    for (const SchemeRow* row : rows) {
        for (bool fog : {false, true}) {
            // The second model, with a range of five stations, supplies the expected colour: its
            // station 300 is the start of a range that has a real span.
            PolarKayak one = Model(), five = Model();
            Mark(one);
            SchemeInputs in = Inputs(400, 100, 100, 1);
            in.layer[row->layer].fog = fog;
            // Stops the test on an exception, since the comparisons below would then look at a
            // station that may not have been coloured.
            ASSERT_NO_THROW(ColourSchemes::Run(*row, one, pal, in)) << row->name;
            // The marks on both neighbours show that equal ends mean exactly one station, neither
            // none nor two.
            EXPECT_TRUE(Marked(one, 299, row->layer) && Marked(one, 301, row->layer)) << row->name;
            in.laStop = 104;
            ColourSchemes::Run(*row, five, pal, in);
            // The rainbow needs its own expected colour: in the five-station run polar 300 is the
            // last step, hue 0.145, while in a range of one it is also the laStop station, hue
            // 0.205. The fog setting must make no difference, as the start has fog 0.
            for (int k = 0; k < 6; ++k) {
                // The rainbow's hue counts from the laStop end, its fog from the laStart end.
                const Color want =
                    row->ramp == Ramp::Rainbow ? Color::HSV(0.205, 1, 1) : Slot(five, 300, k, row->layer);
                EXPECT_TRUE(Near(Slot(one, 300, k, row->layer), want)) << row->name << (fog ? " fog" : "") << " slot " << k;
            }
        }
    }
}

}  // namespace
