#pragma once
// The colour schemes of the 3D view as data: each scheme is one row saying
// which layer it paints, where its colours come from, how they run along the
// hull, which fades it uses and which boxes it reads. One routine, Run, paints
// any row into the hull model's colour slots. The window gathers the values of
// its controls into SchemeInputs; the palette is passed beside them.
#include <cstdint>

#include "platform/Color.h"

class Palette;
class PolarKayak;

namespace ColourSchemes {

using Fade = platform::Color (*)(platform::Color);

// Where a row's colours come from.
enum class Source {
    None,      // made by the ramp alone (rainbow, grey)
    Mono,      // the layer's monochrome palette colour
    Custom,    // the layer's six custom palette colours, port to the left slots
    Swatches,  // the layer's two gradient swatches
};

// How the colours run along the hull.
enum class Ramp {
    None,      // every station alike, over every station with an outline
    Fog,       // washed out towards saturation 0.08 and full value by the range fraction
    Rainbow,   // hue by position from the stop station to the start station
    Gradient,  // start swatch to stop swatch in hue, saturation and value
    Grey,      // grey level by position from the start station
};

// Whether a row fades the far side.
enum class Far {
    None,    // never: left and right alike
    Always,  // by FarLeft, without reading the far-side box
    Box,     // by FarLeft while the layer's far-side box is on
};

struct SchemeRow {
    const char* name;
    int32_t layer;  // 0 edge, 1 fill
    Source source;
    Ramp ramp;
    Far far;
    Fade farFade;       // the far side's colour
    Fade dim;           // a dimmed part, far-side box off
    Fade dimBoxOn;      // a dimmed part, far-side box on
    Fade enrich;        // fog ramp: the start colour made from the source colour
    double greyStart;   // fog ramp of a grey monochrome colour: start value = value x this
    int32_t greyFrom;   // grey ramp: level at the start station
    int32_t greyTo;     // grey ramp: level at the stop station
    bool percentFog;    // the layer's fog box washes the finished colours out by percentage
};

// One layer's controls, as the window reads them at the moment of use.
struct LayerInputs {
    int32_t row = -1;  // the scheme pop-up's selected row; -1 none
    bool fog = false;
    bool fadeFarSide = false;
    bool deckFade = false;
    bool sideFade = false;
    bool hullFade = false;
    platform::Color gradStart;  // the gradient swatches' colours
    platform::Color gradStop;
};

struct SchemeInputs {
    LayerInputs layer[2];  // 0 edge, 1 fill
    int32_t laStart = 0;   // station range, whole centimetres from the bow
    int32_t laStop = 0;
    int32_t lengthCM = 0;
    int32_t lastPointCM = 0;
    int32_t FarLeft = 0;
    int32_t BowStern = 0;
};

// The 21 schemes, named as the window's methods were.
extern const SchemeRow clAssFogMono, clAssFogFadeMono, clAssNoFogMono;
extern const SchemeRow clAssFogCustom, clAssFogFadeCustom, clAssNoFogCustom;
extern const SchemeRow clAssRainbow, clAssRainbowFade, clAssGradient, clAssGradientFade;
extern const SchemeRow clAssGrayscale, clAssGrayscaleFade;
extern const SchemeRow clAsFiFogMono, clAsFiFogFadeMono, clAsFiNoFogMono;
extern const SchemeRow clAsFiFogCustom, clAsFiFogFadeCustom, clAsFiNoFogCustom;
extern const SchemeRow clAsFiRainbow, clAsFiGradient, clAsFiGrayscale;

// Paints the row's layer at every station it visits: the station range
// (laStop's polar index up to laStart's), or polar indices 1..lastPointCM for
// the rows without a ramp. A station outside the model throws the model's
// out-of-bounds exception; the stations stored before it keep their colours.
void Run(const SchemeRow& row, PolarKayak& model, const Palette& palette, const SchemeInputs& in);

// offset / span as reals; a range of one station (span 0) gives 0, so that
// station takes the colour of the range's start.
double Fraction(int32_t offset, int32_t span);
// 100 times offset / span, rounded; 0 for a one-station range.
int32_t FogPercent(int32_t offset, int32_t span);

}  // namespace ColourSchemes
