#pragma once
// The one way a real becomes a pixel coordinate, shared by the canvases and the
// curve draws. A value that is not a number (a 0/0 angle, a scale of a hull of
// no length) is refused, so the primitive that needed it is left out instead of
// drawn to an undefined place; a huge value is held at kLimit, far outside any
// canvas yet well inside the range the rasteriser's fixed-point arithmetic takes.
#include <cstdint>

namespace PixelRule {

inline constexpr int32_t kLimit = 1 << 24;

// Nearest whole number, halves away from zero, held within ±kLimit. False, with
// `pixel` untouched, when the value is not finite.
bool Round(double value, int32_t& pixel);
// The same with the fraction dropped, for values that get no rounding step of their own.
bool Truncate(double value, int32_t& pixel);
// Whole pixels added (a rounded product plus a zero pixel), held within ±kLimit.
int32_t Add(int32_t a, int32_t b);
// The canvases' rule: round(value × scale) + zero.
bool Scaled(double value, double scale, int32_t zero, int32_t& pixel);

}  // namespace PixelRule
