/*
 * Converts between typed text and the held integers of the one-decimal fields. An empty text and
 * kBlank stand for each other in both directions. Tenths go through WholeOf, which drops a real
 * fraction, while the two millimetre readers round.
 */
#include <cstdint>

#include "model/fields/FieldNumbers.h"
#include "platform/NumberText.h"

namespace FieldNumbers {

std::string CleanPoint(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return std::string(text);
    // Later points are skipped rather than ending the scan: "1..5" becomes "1.5", and "12." stays
    // as it is.
    std::string after;
    for (char c : text.substr(point + 1))
        if (c != '.') after += c;
    std::string cleaned(text.substr(0, point));
    cleaned += '.';
    if (!after.empty()) cleaned += after[0];
    return cleaned;
}

int32_t TenthsFromText(std::string_view text) {
    if (text.empty()) return kBlank;
    return WholeOf(platform::Val(text) * 10);
}

std::string TenthsText(int32_t tenths) {
    if (tenths == kBlank) return std::string();
    return platform::Format(tenths / 10.0, "0.0");
}

int32_t HalfWidthFromText(std::string_view text) {
    if (text.empty()) return kBlank;
    // A width of 12.3 cm is 61.5 mm a side; the added 0.1 makes it 61.6, which rounds to 62.
    return platform::RoundToInt32(platform::Val(text) * 5 + 0.1);
}

std::string HalfWidthText(int32_t halfWidth) {
    if (halfWidth == kBlank) return std::string();
    // Twice the half width is the full width in millimetres, so 60 shows as 12 and 62 as 12.4; 64
    // bits keep the doubling from overflowing.
    const bool wholeCentimetres = (2 * static_cast<int64_t>(halfWidth)) % 10 == 0;
    return platform::Format(halfWidth / 5.0, wholeCentimetres ? "0" : "0.0");
}

int32_t MillimetresFromText(std::string_view text) {
    if (text.empty()) return kBlank;
    return platform::RoundToInt32(platform::Val(text) * 10);
}

std::string CentimetreText(int32_t millimetres) {
    if (millimetres == kBlank) return std::string();
    // The decimal is judged on the formatted text: 120 gives "12.0" and is written again as "12",
    // while 123 stays "12.3".
    const std::string oneDecimal = platform::Format(millimetres / 10.0, "0.0");
    if (!oneDecimal.empty() && oneDecimal.back() == '0') return platform::Format(millimetres / 10.0, "0");
    return oneDecimal;
}

}  // namespace FieldNumbers
