#include "windows/curvearea/CurveAreaText.h"

#include <algorithm>
#include <cmath>

#include "model/curves/GeneralMethods.h"
#include "platform/NumberText.h"

namespace CurveAreaText {

std::string Ratio(double num, double den, const char* picture) {
    if (den == 0.0) return std::string();
    const double q = num / den;
    if (!std::isfinite(q)) return std::string();
    return platform::Format(q, picture);
}

std::optional<std::string> LengthEcho(double mm, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1: return GeneralMethods::sFeetInch(mm);
        case 2: return GeneralMethods::sDecimalFeet(platform::ToInt32(mm));
        default: return std::nullopt;
    }
}

std::optional<std::string> AreaEcho(int32_t mm2, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1: return GeneralMethods::sDecimal_InchSquared(mm2);
        case 2: return GeneralMethods::sDecimalFootSquared(mm2);
        default: return std::nullopt;
    }
}

std::optional<std::string> WeightEcho(double cm3, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1:
        case 2: return GeneralMethods::sLbsFromCM_Cube(cm3);
        default: return std::nullopt;
    }
}

std::string WaterlineLength(int32_t lwlMm) {
    return platform::Format(lwlMm * 0.1, lwlMm % 10 == 0 ? "###,###,##0" : "###,###,##0.0");
}

int32_t ClickLocation(int32_t length, int32_t x, int32_t width) {
    if (width <= 0 || length <= 0) return 0;
    const int64_t product = static_cast<int64_t>(length) * x;  // whole numbers first
    const int32_t exact = platform::RoundToInt32(static_cast<double>(product) / width);
    const int32_t tens = static_cast<int32_t>((static_cast<int64_t>(exact) + 5) / 10 * 10);
    // Rounding up may pass the stern tip; no section lies beyond it.
    return std::clamp(tens, 0, length);
}

std::vector<int32_t> LimitStations(int32_t entry, int32_t exit, int32_t length) {
    std::vector<int32_t> stations;
    // Bounded: at most (exit + 50 - entry) / 50 stations, and it stops at the length.
    for (int64_t s = static_cast<int64_t>(entry) + 50; s <= static_cast<int64_t>(exit) + 50; s += 50) {
        if (s > length) {
            stations.push_back(length);
            break;
        }
        stations.push_back(static_cast<int32_t>(s));
    }
    return stations;
}

}  // namespace CurveAreaText
