#pragma once
// An RGB colour that never fails: components are clamped to 0..255 and HSV
// fractions to 0..1; NaN counts as 0; hue is a turn, so 1 is red like 0. A grey
// has hue 0 and saturation 0.
#include <cstdint>

namespace platform {

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    static Color RGB(int32_t r, int32_t g, int32_t b);
    static Color HSV(double hue, double saturation, double value);

    double Hue() const;         // 0..1
    double Saturation() const;  // 0..1
    double Value() const;       // 0..1

    bool operator==(const Color&) const = default;
};

}  // namespace platform
