/*
 * Gives a new palette its twelve default colours, running from dark blue through cyan, green,
 * yellow and orange to dark red.
 */
#include "app/Palette.h"

namespace {
// Plain channel values: a default needs no clamping.
constexpr platform::Color rgb(uint8_t r, uint8_t g, uint8_t b) { return platform::Color{r, g, b}; }
}  // namespace

Palette::Palette() {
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
}
