#pragma once
// The one way a real becomes a pixel coordinate, shared by the canvases and the
// curve draws. A value that is not a number (a 0/0 angle, a scale of a hull of
// no length) is refused, so the primitive that needed it is left out instead of
// drawn to an undefined place; a huge value is held at kLimit, far outside any
// canvas yet well inside the range the rasteriser's fixed-point arithmetic takes.
#include <cmath>
#include <cstdint>

namespace PixelRule {

inline constexpr int32_t kLimit = 1 << 24;

// Values at or beyond the limit, and values that are not numbers.
bool RoundFar(double value, int32_t& pixel);

// Nearest whole number, halves away from zero, held within ±kLimit. False, with
// `pixel` untouched, when the value is not finite. Inline, as every drawn point
// passes here twice.
inline bool Round(double value, int32_t& pixel) {
    if (!(std::fabs(value) < kLimit)) return RoundFar(value, pixel);
    // Below 2^24 the cast truncates exactly and the remainder is exact, so this
    // is std::round without its library call. The step is taken without a
    // branch: which side of the half a fraction falls on is a coin toss that a
    // 3D frame makes for some hundred thousand points.
    const auto whole = static_cast<int32_t>(value);
    const double rest = value - whole;
    pixel = whole + static_cast<int32_t>(rest >= 0.5) - static_cast<int32_t>(rest <= -0.5);
    return true;
}
// The same with the fraction dropped, for values that get no rounding step of their own.
bool Truncate(double value, int32_t& pixel);
// Whole pixels added (a rounded product plus a zero pixel), held within ±kLimit.
inline int32_t Add(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(sum < -kLimit ? -kLimit : sum > kLimit ? kLimit : sum);
}
// The canvases' rule: round(value × scale) + zero.
inline bool Scaled(double value, double scale, int32_t zero, int32_t& pixel) {
    int32_t rounded = 0;
    if (!Round(value * scale, rounded)) return false;
    pixel = Add(rounded, zero);
    return true;
}

}  // namespace PixelRule
