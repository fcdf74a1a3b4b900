/*
 * Turns figures already computed into the strings the window shows, and lists the stations used
 * for the limit area. The functions keep no state and do not call one another, so they can be used
 * in any order; number pictures go through platform::Format and pounds through GeneralMethods.
 */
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

std::optional<std::string> WeightEcho(double cm3, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1:
        case 2: return GeneralMethods::sLbsFromCM_Cube(cm3);
        default: return std::nullopt;
    }
}

std::string ShortfallNote(const std::vector<int32_t>& stations, double volumeCm3, int32_t imperial) {
    // A lack that rounds to 0.0 kg is none the note could show.
    if (stations.empty() || !(volumeCm3 >= kLeastShownLackCm3)) return std::string();
    std::string runs;
    // Joins neighbours that differ by exactly 1 into one run, so the list has to be ascending:
    // 120, 121, 122, 130 becomes "120-122, 130".
    for (size_t i = 0; i < stations.size();) {
        size_t j = i;
        while (j + 1 < stations.size() && stations[j + 1] == stations[j] + 1) ++j;
        if (!runs.empty()) runs += ", ";
        runs += std::to_string(stations[i]);
        if (j > i) runs += "-" + std::to_string(stations[j]);
        i = j + 1;
    }
    std::string lacks = platform::Format(volumeCm3 * 0.001, "###,##0.0") + " kg";
    if (imperial == 1 || imperial == 2) lacks += " (" + GeneralMethods::sLbsFromCM_Cube(volumeCm3) + ")";
    return (stations.size() == 1 ? "The section at " : "The sections at ") + runs +
           " cm cannot hold the area of the curve: the hull lacks " + lacks + " of the displacement shown.";
}

std::string SectionsPendingNote() { return "The sections are being worked out for the changed design."; }

std::string WaterlineLength(int32_t lwlMm) {
    // 4500 mm is shown as 450, 4507 mm as 450.7.
    return platform::Format(lwlMm * 0.1, lwlMm % 10 == 0 ? "###,###,##0" : "###,###,##0.0");
}

std::vector<int32_t> LimitStations(int32_t entry, int32_t exit, int32_t length) {
    // Counted in 64 bits so that adding 50 cannot overflow. Entry 30, exit 120 and length 125 give
    // 80, then 125 in place of 130.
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
