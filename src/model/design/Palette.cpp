/*
 * Gives a palette its starting colours and its two section settings from fixed values. The
 * constructor and a later restore run the same assignments, so both end with the same defaults.
 * Nothing is read from the old state, so the function can run at any time and repeatedly.
 */
#include "model/design/Palette.h"

namespace {
// Plain channel values: a default needs no clamping.
constexpr platform::Color rgb(uint8_t r, uint8_t g, uint8_t b) { return platform::Color{r, g, b}; }
}  // namespace

Palette::Palette() { SetDefaults(); }

// contourColor is not assigned, so a restore leaves the last working colour in it. A colour added
// to the class needs a line here, or a restore will not reset it.
void Palette::SetDefaults() {
    colorCB = rgb(255, 128, 192);
    colorLocMaxArea = rgb(0, 192, 0);
    colorOrig = rgb(0, 0, 192);
    colorLocation = rgb(223, 180, 0);
    colorMaxWatWth = rgb(0, 64, 128);
    colorMaxSeamWth = rgb(128, 0, 128);
    colorSeamHtLow = rgb(64, 0, 64);
    colorHalfAngBow = rgb(192, 192, 0);
    colorHalfAngStern = rgb(128, 128, 0);
    colorStraightLine = rgb(192, 128, 192);
    // The faint seams, waterline and rocker are the full colours with each 0 channel raised to
    // 192: blue (0, 0, 255) becomes (192, 192, 255), black becomes light grey.
    colorFaintBirdSeam = rgb(192, 192, 192);
    colorFaintBirdWaterline = rgb(192, 192, 255);
    colorFaintSideSeam = rgb(192, 192, 192);
    colorFaintRocker = rgb(192, 192, 255);
    colorFaintDeck = rgb(255, 192, 192);
    colorLimit = rgb(255, 220, 220);
    colorSideDeck = rgb(255, 25, 255);
    colorSideSeam = rgb(0, 0, 0);
    colorRocker = rgb(0, 0, 255);
    colorWater = rgb(192, 230, 255);
    colorBirdSeam = rgb(0, 0, 0);
    colorBirdWater = rgb(0, 0, 255);
    colorMinSeam = rgb(255, 0, 255);
    colorMinKeel = rgb(255, 255, 0);
    colorSternDeckXS = rgb(128, 0, 0);
    colorHullXS = rgb(128, 128, 128);
    colorBowDeckXS = rgb(192, 64, 64);
    colorSternHullXS = rgb(0, 0, 0);
    colorBowHullXS = rgb(128, 128, 128);
    colorHex = rgb(223, 223, 0);
    colorLocMaxSeamWth = rgb(192, 128, 128);
    colorLocMaxWatWth = rgb(128, 128, 192);
    colorLocMaxDft = rgb(128, 192, 255);
    colorLocLowSeam = rgb(64, 128, 128);
    // Restoring the colours therefore also puts the section window back to both sides, deck and
    // hull.
    XS_UniBi = 0;
    XS_DeckHull = 0;
    colorBowSideXS = rgb(128, 255, 128);
    colorSternSideXS = rgb(0, 192, 0);
    colorCF = rgb(64, 255, 64);
    colorCLA = rgb(0, 255, 64);
    colorGhostWhite = rgb(245, 245, 245);
    // The scale runs from dark blue through cyan, green and yellow to dark red; both ends drop to
    // 128 so that they differ from cs02 and cs11.
    cs01 = rgb(0, 0, 128);
    cs02 = rgb(0, 0, 255);
    cs03 = rgb(64, 64, 255);
    cs04 = rgb(64, 192, 223);
    cs05 = rgb(0, 255, 255);
    cs06 = rgb(0, 192, 96);
    cs07 = rgb(192, 255, 0);
    cs08 = rgb(255, 223, 0);
    cs09 = rgb(255, 150, 0);
    cs10 = rgb(255, 96, 0);
    cs11 = rgb(255, 0, 0);
    cs12 = rgb(128, 0, 0);
    colorMonoDeck = rgb(255, 0, 0);
    colorMonoHull = rgb(0, 255, 0);
    colorMonoSag = rgb(0, 0, 255);
    colorPaleWater = rgb(223, 255, 255);
    colorAreaTooBig = rgb(255, 0, 0);
    colorWatAng = rgb(255, 192, 255);
    colorKeelAng = rgb(192, 192, 255);
    colorAddAng = rgb(128, 192, 128);
    colorGhostGray = rgb(223, 223, 223);
    colorSkin = rgb(255, 128, 128);
    colorSeam = rgb(0, 223, 0);
    colorProfile = rgb(223, 255, 223);
    colorDesignWt = rgb(223, 223, 0);
    colorTestWt = rgb(0, 223, 128);
    colorVectorGravity = rgb(0, 0, 255);
    colorVectorBuoy = rgb(255, 0, 0);
    colorPaleYellow = rgb(255, 255, 240);
    colorPaleRed = rgb(255, 240, 240);
    colorPaleGreen = rgb(240, 255, 240);
    colorZeroZero = rgb(255, 223, 255);
    colorPurple = rgb(255, 0, 255);
    colorStarSide = rgb(180, 0, 180);
    colorStarHull = rgb(0, 0, 255);
    colorStarDeck = rgb(60, 200, 60);
    colorPortSide = rgb(100, 0, 100);
    colorPortDeck = rgb(70, 120, 0);
    colorPortHull = rgb(0, 0, 150);
    colorSeam3D = rgb(150, 255, 150);
    colorSeamJunction = rgb(0, 0, 0);
    colorGradStart = rgb(225, 0, 0);
    colorGradStop = rgb(0, 225, 0);
    colorMonocolorFill = rgb(240, 240, 240);
    // Star fills have green 10 above the other channels, Port fills red; hull, side and deck get
    // lighter by 10 each.
    colorStarHullFill = rgb(220, 230, 220);
    colorStarSideFill = rgb(230, 240, 230);
    colorStarDeckFill = rgb(240, 250, 240);
    colorPortHullFill = rgb(230, 220, 220);
    colorPortSideFill = rgb(240, 230, 230);
    colorPortDeckFill = rgb(250, 240, 240);
    colorGradStartFill = rgb(0, 0, 0);
    colorGradStopFill = rgb(200, 255, 200);
    // The ranges join up: the deck stops at the green where the hull starts, and the hull stops at
    // the blue where the sag starts.
    colorGradStartDeck = rgb(255, 0, 0);
    colorGradStartHull = rgb(0, 255, 0);
    colorGradStartSag = rgb(0, 0, 255);
    colorGradStopDeck = rgb(0, 255, 0);
    colorGradStopHull = rgb(0, 0, 255);
    colorGradStopSag = rgb(255, 0, 255);
}
