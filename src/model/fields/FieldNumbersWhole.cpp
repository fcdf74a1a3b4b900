#include <cmath>

#include "model/fields/FieldNumbers.h"
#include "platform/NumberText.h"

namespace FieldNumbers {

int32_t Clamp(int32_t value, int32_t minAllow, int32_t maxAllow) { return ClampNoting(value, minAllow, maxAllow).value; }

Clamped ClampNoting(int32_t value, int32_t minAllow, int32_t maxAllow) {
    Clamped c{value, 0};
    if (maxAllow < c.value) c = {maxAllow, +1};
    if (c.value < minAllow) c = {minAllow, -1};
    return c;
}

int32_t WholeOf(double product) {
    if (std::isnan(product)) return 0;  // Val never gives one; kept so nothing can throw here
    const double nearest = std::round(product);
    // A decimal text of a few digits times 10, 100 or 1000 lands within a few
    // ulps (relative 1e-16 each) of the whole number it means; 1e-12 relative
    // is far above that and far below any fraction a person types.
    if (std::fabs(product - nearest) <= 1e-12 * std::fmax(1.0, std::fabs(nearest)))
        return platform::ToInt32(nearest);
    return platform::ToInt32(product);
}

int32_t WholeFromText(std::string_view text) { return WholeOf(platform::Val(text)); }

std::string WholeText(int32_t value) { return value == kBlank ? std::string() : platform::Format(value, "0"); }

int32_t ScaledFromText(std::string_view text, int32_t factor) {
    if (text.empty()) return kBlank;
    return WholeOf(platform::Val(text) * factor);
}

std::string ScaledText(int32_t value, int32_t divisor) {
    if (value == kBlank) return std::string();
    if (divisor == 0) return platform::Format(value, "0");
    return platform::Format(value / divisor, "0");  // integer division: cut toward zero
}

std::string RealPattern(int32_t decimals) {
    std::string pattern = "-###,###0";
    if (decimals > 8) decimals = 8;
    if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
    return pattern;
}

}  // namespace FieldNumbers
