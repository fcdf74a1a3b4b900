/*
 * Turns real coordinates into whole pixels held within kLimit, refusing NaN and infinity with
 * pixel left untouched.
 */
#include "drawing/PixelRule.h"

#include <algorithm>
#include <cmath>

namespace PixelRule {
namespace {

int32_t clampToLimit(double value) {
    // Clamped before the cast, which is undefined for values outside int32_t.
    return static_cast<int32_t>(std::clamp(value, -static_cast<double>(kLimit), static_cast<double>(kLimit)));
}

}  // namespace

bool RoundFar(double value, int32_t& pixel) {
    if (!std::isfinite(value)) return false;
    pixel = clampToLimit(std::round(value));
    return true;
}

bool Truncate(double value, int32_t& pixel) {
    if (!std::isfinite(value)) return false;
    pixel = clampToLimit(std::trunc(value));
    return true;
}


}  // namespace PixelRule
