/*
 * Converts between byte components and hue, saturation and value fractions. HSV clamps its inputs,
 * finds which sixth of the colour circle the hue falls in and picks the components from four
 * levels worked out there. The getters work back from the stored bytes, so rounding can shift the
 * fractions slightly on a round trip.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Clamped before the narrowing cast, which would otherwise wrap 300 to 44.
uint8_t component(int32_t c) { return static_cast<uint8_t>(std::clamp<int32_t>(c, 0, 255)); }

// NaN fails every comparison, so it is caught first; clamping then keeps the rest in range.
double fraction(double f) { return std::isnan(f) ? 0.0 : std::clamp(f, 0.0, 1.0); }

uint8_t toComponent(double f) { return static_cast<uint8_t>(std::lround(fraction(f) * 255.0)); }

}  // namespace

Color Color::RGB(int32_t r, int32_t g, int32_t b) { return Color{component(r), component(g), component(b)}; }

Color Color::HSV(double hue, double saturation, double value) {
    const double h = fraction(hue);
    const double s = fraction(saturation);
    const double v = fraction(value);
    // Hue is a turn: 1 is the same red as 0.
    const double h6 = h * 6.0;
    // Hue 0.25 at full saturation and value gives h6 1.5: sector 1, f 0.5 and q 0.5, so the colour
    // is 128, 255, 0.
    const double sector = std::floor(h6);
    const double f = h6 - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    // The remainder sends hue 1, whose sector is 6, back to case 0.
    switch (static_cast<int>(sector) % 6) {
        case 0: return Color{toComponent(v), toComponent(t), toComponent(p)};
        case 1: return Color{toComponent(q), toComponent(v), toComponent(p)};
        case 2: return Color{toComponent(p), toComponent(v), toComponent(t)};
        case 3: return Color{toComponent(p), toComponent(q), toComponent(v)};
        case 4: return Color{toComponent(t), toComponent(p), toComponent(v)};
        default: return Color{toComponent(v), toComponent(p), toComponent(q)};
    }
}

double Color::Hue() const {
    const int32_t r = red, g = green, b = blue;
    const int32_t hi = std::max({r, g, b});
    const int32_t lo = std::min({r, g, b});
    const int32_t span = hi - lo;
    if (span == 0) return 0.0;  // a grey has no hue
    double sixths;
    if (hi == r)
        sixths = static_cast<double>(g - b) / span;  // -1..1 around red
    else if (hi == g)
        sixths = 2.0 + static_cast<double>(b - r) / span;
    else
        sixths = 4.0 + static_cast<double>(r - g) / span;
    // Magenta arrives here as -1 and becomes 5, a hue of 5/6.
    if (sixths < 0.0) sixths += 6.0;
    return sixths / 6.0;
}

double Color::Saturation() const {
    const int32_t hi = std::max({red, green, blue});
    const int32_t lo = std::min({red, green, blue});
    // Black would divide by zero, so its saturation is set to 0.
    return hi == 0 ? 0.0 : static_cast<double>(hi - lo) / hi;
}

double Color::Value() const { return std::max({red, green, blue}) / 255.0; }

}  // namespace platform
