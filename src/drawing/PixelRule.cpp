#include "drawing/PixelRule.h"

#include <algorithm>
#include <cmath>

namespace PixelRule {
namespace {

int32_t clampToLimit(double value) {
    return static_cast<int32_t>(std::clamp(value, -static_cast<double>(kLimit), static_cast<double>(kLimit)));
}

}  // namespace

bool Round(double value, int32_t& pixel) {
    if (!std::isfinite(value)) return false;
    pixel = clampToLimit(std::round(value));
    return true;
}

bool Truncate(double value, int32_t& pixel) {
    if (!std::isfinite(value)) return false;
    pixel = clampToLimit(std::trunc(value));
    return true;
}

int32_t Add(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, -kLimit, kLimit));
}

bool Scaled(double value, double scale, int32_t zero, int32_t& pixel) {
    int32_t rounded = 0;
    if (!Round(value * scale, rounded)) return false;
    pixel = Add(rounded, zero);
    return true;
}

}  // namespace PixelRule
