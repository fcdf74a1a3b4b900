#pragma once
// The colours of the drawings, one palette per design, with the cross-section
// window's two presentation settings. Never stored: every run and every new
// design starts from the defaults set by the constructor.
#include <cstdint>

#include "platform/Color.h"

class Palette {
public:
    // Sets every colour but contourColor to its default and both settings to 0.
    // Restore Default Colors runs it again on the same palette.
    Palette();
    void SetDefaults();

    platform::Color colorCB;
    platform::Color colorLocMaxArea;
    platform::Color colorOrig;
    platform::Color colorLocation;
    platform::Color colorMaxWatWth;
    platform::Color colorMaxSeamWth;
    platform::Color colorSeamHtLow;
    platform::Color colorHalfAngBow;
    platform::Color colorHalfAngStern;
    platform::Color colorStraightLine;
    platform::Color colorFaintBirdSeam;
    platform::Color colorFaintBirdWaterline;
    platform::Color colorFaintSideSeam;
    platform::Color colorFaintRocker;
    platform::Color colorFaintDeck;
    platform::Color colorLimit;
    platform::Color colorSideDeck;
    platform::Color colorSideSeam;
    platform::Color colorRocker;
    platform::Color colorWater;
    platform::Color colorBirdSeam;
    platform::Color colorBirdWater;
    platform::Color colorMinSeam;
    platform::Color colorMinKeel;
    platform::Color colorSternDeckXS;
    platform::Color colorHullXS;
    platform::Color colorBowDeckXS;
    platform::Color colorSternHullXS;
    platform::Color colorBowHullXS;
    platform::Color colorHex;
    platform::Color colorLocMaxSeamWth;
    platform::Color colorLocMaxWatWth;
    platform::Color colorLocMaxDft;
    platform::Color colorLocLowSeam;
    int32_t XS_UniBi = 0;  // 0 "Bilateral", 1 "Bow Lt, Stern Rt", 2 "Unilateral"
    int32_t XS_DeckHull = 0;  // 0 "Deck & Hull", 1 "Deck Only", 2 "Underwater Only"
    platform::Color colorBowSideXS;
    platform::Color colorSternSideXS;
    platform::Color colorCF;
    platform::Color colorCLA;
    platform::Color colorGhostWhite;
    // The contour scale, in scale order.
    platform::Color cs01;
    platform::Color cs02;
    platform::Color cs03;
    platform::Color cs04;
    platform::Color cs05;
    platform::Color cs06;
    platform::Color cs07;
    platform::Color cs08;
    platform::Color cs09;
    platform::Color cs10;
    platform::Color cs11;
    platform::Color cs12;
    // Working colour: GeneralMethods::colorContour writes it just before a contour
    // drawing, which then reads it. Black in a new palette.
    platform::Color contourColor;
    platform::Color colorMonoDeck;
    platform::Color colorMonoHull;
    platform::Color colorMonoSag;
    platform::Color colorPaleWater;
    platform::Color colorAreaTooBig;
    platform::Color colorWatAng;
    platform::Color colorKeelAng;
    platform::Color colorAddAng;
    platform::Color colorGhostGray;
    platform::Color colorSkin;
    platform::Color colorSeam;
    platform::Color colorProfile;
    platform::Color colorDesignWt;
    platform::Color colorTestWt;
    platform::Color colorVectorGravity;
    platform::Color colorVectorBuoy;
    platform::Color colorPaleYellow;
    platform::Color colorPaleRed;
    platform::Color colorPaleGreen;
    platform::Color colorZeroZero;
    platform::Color colorPurple;
    platform::Color colorStarSide;
    platform::Color colorStarHull;
    platform::Color colorStarDeck;
    platform::Color colorPortSide;
    platform::Color colorPortDeck;
    platform::Color colorPortHull;
    platform::Color colorSeam3D;
    platform::Color colorSeamJunction;
    platform::Color colorGradStart;
    platform::Color colorGradStop;
    platform::Color colorMonocolorFill;
    platform::Color colorStarHullFill;
    platform::Color colorStarSideFill;
    platform::Color colorStarDeckFill;
    platform::Color colorPortHullFill;
    platform::Color colorPortSideFill;
    platform::Color colorPortDeckFill;
    platform::Color colorGradStartFill;
    platform::Color colorGradStopFill;
    platform::Color colorGradStartDeck;
    platform::Color colorGradStartHull;
    platform::Color colorGradStartSag;
    platform::Color colorGradStopDeck;
    platform::Color colorGradStopHull;
    platform::Color colorGradStopSag;
};
