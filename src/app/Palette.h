#pragma once
// The colours of the drawings, one palette per design. Never stored: every run
// and every new design starts from the defaults set by the constructor.
#include "platform/Color.h"

class Palette {
public:
    // Sets every colour to its default; leaves contourColor alone.
    Palette();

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
};
