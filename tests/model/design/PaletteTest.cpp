/*
 * The tests hold one table of expected colours against a Palette, first newly made and then after
 * SetDefaults has undone changes. Each row reaches its colour through a pointer to member, so a
 * single loop can check or overwrite them all. contourColor stands apart: it starts black, but
 * SetDefaults leaves it as it is.
 */
#include "model/design/Palette.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The name serves only the failure message, as a pointer to member cannot print the field it
// selects. A colour without a row here is not checked by the loops.
struct Default {
    const char* name;
    platform::Color Palette::*colour;
    uint8_t r, g, b;
};

// A sample from every group of the defaults, with colours that share a value.
const Default kDefaults[] = {
    {"colorOrig", &Palette::colorOrig, 0, 0, 192},
    {"colorLocMaxArea", &Palette::colorLocMaxArea, 0, 192, 0},
    {"colorCB", &Palette::colorCB, 255, 128, 192},
    {"colorLocation", &Palette::colorLocation, 223, 180, 0},
    {"colorFaintDeck", &Palette::colorFaintDeck, 255, 192, 192},
    {"colorBirdSeam", &Palette::colorBirdSeam, 0, 0, 0},
    {"colorBirdWater", &Palette::colorBirdWater, 0, 0, 255},
    {"colorMinKeel", &Palette::colorMinKeel, 255, 255, 0},
    {"colorSideDeck", &Palette::colorSideDeck, 255, 25, 255},
    {"colorWater", &Palette::colorWater, 192, 230, 255},
    {"colorCLA", &Palette::colorCLA, 0, 255, 64},
    {"colorBowDeckXS", &Palette::colorBowDeckXS, 192, 64, 64},
    {"colorSternHullXS", &Palette::colorSternHullXS, 0, 0, 0},
    {"colorAreaTooBig", &Palette::colorAreaTooBig, 255, 0, 0},
    {"colorAddAng", &Palette::colorAddAng, 128, 192, 128},
    {"colorZeroZero", &Palette::colorZeroZero, 255, 223, 255},
    {"colorProfile", &Palette::colorProfile, 223, 255, 223},
    {"colorGhostWhite", &Palette::colorGhostWhite, 245, 245, 245},
    {"colorPaleYellow", &Palette::colorPaleYellow, 255, 255, 240},
    {"colorPortDeck", &Palette::colorPortDeck, 70, 120, 0},
    {"colorSeamJunction", &Palette::colorSeamJunction, 0, 0, 0},
    {"colorStarHullFill", &Palette::colorStarHullFill, 220, 230, 220},
    {"colorGradStartFill", &Palette::colorGradStartFill, 0, 0, 0},
    {"colorGradStopFill", &Palette::colorGradStopFill, 200, 255, 200},
    {"colorGradStopSag", &Palette::colorGradStopSag, 255, 0, 255},
    {"cs01", &Palette::cs01, 0, 0, 128},
    {"cs09", &Palette::cs09, 255, 150, 0},
    {"cs12", &Palette::cs12, 128, 0, 0},
};

TEST(PaletteTest, NewPaletteHasTheDefaults) {
    const Palette p;
    // The parentheses around the Color are needed: without them the preprocessor would take the
    // commas inside the braces as separating macro arguments.
    for (const Default& d : kDefaults) EXPECT_EQ(p.*(d.colour), (platform::Color{d.r, d.g, d.b})) << d.name;
    EXPECT_EQ(p.XS_UniBi, 0);
    EXPECT_EQ(p.XS_DeckHull, 0);
    EXPECT_EQ(p.contourColor, (platform::Color{0, 0, 0}));
}

TEST(PaletteTest, ColoursWithTheSameDefaultChangeIndependently) {
    Palette p;
    p.colorBirdSeam = platform::Color{10, 20, 30};
    // These share black with colorBirdSeam by default, so a changed value here would mean that
    // they share storage and not just a value.
    EXPECT_EQ(p.colorSideSeam, (platform::Color{0, 0, 0}));
    EXPECT_EQ(p.colorSternHullXS, (platform::Color{0, 0, 0}));
    EXPECT_EQ(p.colorSeamJunction, (platform::Color{0, 0, 0}));
}

TEST(PaletteTest, DefaultsAgainRestoreEveryColourAndSettingButTheContourColour) {
    Palette p;
    // No row expects 1, 2, 3, so the second loop passes only if SetDefaults has restored every
    // colour listed.
    for (const Default& d : kDefaults) p.*(d.colour) = platform::Color{1, 2, 3};
    p.XS_UniBi = 2;
    p.XS_DeckHull = 1;
    // Differs from the initial black, so the last check can tell a value that was kept from one
    // that was reset.
    p.contourColor = platform::Color{9, 9, 9};
    p.SetDefaults();
    for (const Default& d : kDefaults) EXPECT_EQ(p.*(d.colour), (platform::Color{d.r, d.g, d.b})) << d.name;
    EXPECT_EQ(p.XS_UniBi, 0);
    EXPECT_EQ(p.XS_DeckHull, 0);
    EXPECT_EQ(p.contourColor, (platform::Color{9, 9, 9}));
}

}  // namespace
