/*
 * Makes paler, richer or fogged versions of a colour, and picks a palette's contour colour by step
 * number. Each tint function reads saturation and value once, moves them by a fixed or given
 * fraction, and builds a new colour with the same hue, so the argument stays unchanged. Only the
 * contour function writes to shared state, the palette it is given.
 */
#include <algorithm>

#include "model/design/Palette.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"

namespace GeneralMethods {

// The new saturation and value are computed in the order the brackets give;
// nothing is clamped here, the colour constructor keeps them inside 0..1.

platform::Color FadeColor(platform::Color colour) {
    const double s = colour.Saturation(), v = colour.Value();
    // Value moves three quarters of the way to 1: saturation 0.8 and value 0.6 become 0.2 and 0.9.
    return platform::Color::HSV(colour.Hue(), s / 4, v + ((1 - v) * 3) / 4);
}

platform::Color FadeLessColor(platform::Color colour) {
    const double s = colour.Saturation(), v = colour.Value();
    return platform::Color::HSV(colour.Hue(), s / 2, v + ((1 - v) * 1) / 2);
}

platform::Color EnrichColor(platform::Color colour) {
    const double s = colour.Saturation(), v = colour.Value();
    // A grey gains colour here: saturation 0 becomes 0.75.
    return platform::Color::HSV(colour.Hue(), s + ((1 - s) * 3) / 4, (v * 3) / 4);
}

platform::Color EnrichLessColor(platform::Color colour) {
    const double s = colour.Saturation(), v = colour.Value();
    return platform::Color::HSV(colour.Hue(), s + ((1 - s) * 1) / 4, (v * 4) / 5);
}

platform::Color FadePercentColor(platform::Color colour, int32_t percent) {
    const double s = colour.Saturation(), v = colour.Value();
    // A colour already paler than 0.15 keeps its saturation, since s - m is then 0.
    const double m = std::min(0.15, s);
    const double f = static_cast<double>(percent) / 100;
    return platform::Color::HSV(colour.Hue(), s - (s - m) * f, v + (1 - v) * f);
}

void colorContour(Palette& pal, int32_t n) {
    platform::Color c{0, 0, 0};
    switch (n) {
        case 1: c = pal.cs01; break;
        case 2: c = pal.cs02; break;
        case 3: c = pal.cs03; break;
        case 4: c = pal.cs04; break;
        case 5: c = pal.cs05; break;
        case 6: c = pal.cs06; break;
        case 7: c = pal.cs07; break;
        case 8: c = pal.cs08; break;
        case 9: c = pal.cs09; break;
        case 10: c = pal.cs10; break;
        case 11: c = pal.cs11; break;
        case 12: c = pal.cs12; break;
        default: break;  // black
    }
    // Assigned for every n, so a step outside 1 to 12 replaces the previous contour colour.
    pal.contourColor = c;
}

}  // namespace GeneralMethods
