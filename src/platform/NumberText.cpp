#include "platform/NumberText.h"

#include "platform/FixedDigits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

// Digits of round(magnitude * 10^decimals), rounded half away from zero, as one
// string without a point. The rounding works on the value's decimal text of 15
// significant digits (what Str shows) rather than on the exact binary value:
// otherwise 1.005 would give "1.00" but 2.675 "2.68", depending on whether the
// nearest double lies just below or just above the written half. From 1e15 on,
// where 15 digits would drop integer digits, the shortest text that reads back
// as the same double is used instead.
std::string scaledDigits(double magnitude, int decimals) {
    if (magnitude == 0.0) return "0";
    char buf[64];
    const auto r = magnitude < 1e15
                       ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14)
                       : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string text(buf, r.ptr);  // d.dddde±xx, or de±xx for one digit
    const size_t ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int exponent = std::stoi(text.substr(ePos + 1));
    // mantissa[k] stands for 10^(exponent - k); keep the places down to 10^-decimals.
    const long keep = static_cast<long>(exponent) + decimals + 1;
    if (keep < 0) return "0";
    if (keep >= static_cast<long>(mantissa.size()))
        return mantissa + std::string(static_cast<size_t>(keep) - mantissa.size(), '0');
    const bool up = mantissa[static_cast<size_t>(keep)] >= '5';
    std::string kept = mantissa.substr(0, static_cast<size_t>(keep));
    if (up) {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    return kept.empty() ? "0" : kept;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string Format(double value, std::string_view picture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

    // Literal text before the first and after the last placeholder is kept.
    const size_t first = picture.find_first_of("#0.,");
    const size_t last = picture.find_last_of("#0.,");
    std::string prefix, suffix;
    std::string_view body = picture;
    if (first != std::string_view::npos) {
        prefix = std::string(picture.substr(0, first));
        suffix = std::string(picture.substr(last + 1));
        body = picture.substr(first, last - first + 1);
    }
    // The sign is placed by us; a '-' in the picture only says where it goes.
    std::string cleanPrefix;
    for (char c : prefix)
        if (c != '-') cleanPrefix += c;
    bool percent = false;
    std::string cleanSuffix;
    for (char c : suffix) {
        if (c == '%') percent = true;
        cleanSuffix += c;
    }
    if (percent) value *= 100.0;

    const size_t point = body.find('.');
    const std::string_view intPic = body.substr(0, point);
    const std::string_view fracPic = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);

    int minInt = 0;  // digits from the leftmost '0' to the point
    bool grouping = false;
    {
        int count = 0;
        for (size_t i = intPic.size(); i-- > 0;) {
            if (intPic[i] == ',') grouping = true;
            if (!isPlaceholder(intPic[i])) continue;
            ++count;
            if (intPic[i] == '0') minInt = count;
        }
    }
    int maxFrac = 0, minFrac = 0;
    for (char c : fracPic) {
        if (!isPlaceholder(c)) continue;
        ++maxFrac;
        if (c == '0') minFrac = maxFrac;
    }

    std::string digits = scaledDigits(std::fabs(value), maxFrac);
    if (static_cast<int>(digits.size()) <= maxFrac)
        digits.insert(digits.begin(), static_cast<size_t>(maxFrac) + 1 - digits.size(), '0');
    std::string intDigits = digits.substr(0, digits.size() - static_cast<size_t>(maxFrac));
    std::string fracDigits = digits.substr(digits.size() - static_cast<size_t>(maxFrac));
    intDigits.erase(0, std::min(intDigits.find_first_not_of('0'), intDigits.size() - 1));
    const bool allZero = intDigits.find_first_not_of('0') == std::string::npos &&
                         fracDigits.find_first_not_of('0') == std::string::npos;

    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0') fracDigits.pop_back();
    if (intDigits == "0") intDigits.clear();
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
    if (grouping) intDigits = groupThousands(intDigits);

    std::string number = intDigits;
    if (!fracDigits.empty()) number += "." + fracDigits;
    if (number.empty()) number = "0";  // a zero under an all-optional picture

    // A negative value that rounds to zero shows no sign.
    const bool negative = value < 0 && !allZero;
    return cleanPrefix + (negative ? "-" : "") + number + cleanSuffix;
}

namespace {
const char* fixedPicture(int32_t decimals, bool leadingZero) {
    static const char* const optional[] = {"-#", "-#.0", "-#.00", "-#.000"};
    static const char* const shown[] = {"-0", "-0.0", "-0.00", "-0.000"};
    return leadingZero ? shown[decimals] : optional[decimals];
}
}  // namespace

// Units of the last place of a value within 1e-4 of a half there: the
// 15-digit text decides, rounded as scaledDigits rounds it:
// d.dddddddddddddde±x, 15 digits. Below 1e7 the exponent is at most 6, so the
// kept places never reach past the 15 digits.
uint64_t FixedUnitsNearHalf(double magnitude, int32_t decimals) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    const char* e = std::find(buf, r.ptr, 'e');
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), r.ptr, exponent);
    const int keep = exponent + decimals + 1;
    uint64_t n = 0;
    if (keep >= 0) {
        // Digit k of the mantissa (skipping the point) stands for 10^(exponent - k).
        auto digit = [&](int k) { return buf[k == 0 ? 0 : k + 1] - '0'; };
        for (int k = 0; k < keep; ++k) n = n * 10 + static_cast<uint64_t>(digit(k));
        if (digit(keep) >= 5) ++n;
    }
    return n;
}

char* WriteFixed(char* at, double value, int32_t decimals, bool leadingZero) {
    switch (decimals) {
        case 0: return WriteFixedDigits<0>(at, value, leadingZero);
        case 1: return WriteFixedDigits<1>(at, value, leadingZero);
        case 2: return WriteFixedDigits<2>(at, value, leadingZero);
        case 3: return WriteFixedDigits<3>(at, value, leadingZero);
        default: throw std::invalid_argument("AppendFixed: 0 to 3 decimals");
    }
}

void AppendFixed(std::string& text, double value, int32_t decimals, bool leadingZero) {
    char buf[kFixedRoom];
    if (const char* end = WriteFixed(buf, value, decimals, leadingZero)) {
        text.append(buf, static_cast<size_t>(end - buf));
        return;
    }
    text += Format(value, fixedPicture(decimals, leadingZero));
}

double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t numStart = i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++intDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++fracDigits;
    }
    if (intDigits + fracDigits == 0) return 0.0;
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
        if (expDigits > 0) end = j;
    }
    std::string number(text.substr(numStart, end - numStart));
    if (number.front() == '.') number.insert(number.begin(), '0');
    double v = 0.0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Huge exponents saturate, tiny ones underflow to zero.
        const size_t e = number.find_first_of("eE");
        const bool tiny = e != std::string::npos && number[e + 1] == '-';
        v = tiny ? 0.0 : std::numeric_limits<double>::max();
    } else if (r.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -v : v;
}

std::string Str(int64_t value) { return std::to_string(value); }
std::string Str(int32_t value) { return std::to_string(value); }

std::string Str(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0.0) return "0";  // also -0
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

char* WriteShortest(char* at, double value) {
    if (!std::isfinite(value)) throw NumericError("A coordinate is not a finite number");
    if (value == 0.0) {  // also -0
        *at = '0';
        return at + 1;
    }
    // A whole number of at most five digits, whose shortest text as a double
    // is its digits (from 100000 on, the exponent form can be shorter): the
    // integer conversion gives the same text, faster.
    if (std::fabs(value) < 1e5) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) return std::to_chars(at, at + kShortestRoom, whole).ptr;
    }
    return std::to_chars(at, at + kShortestRoom, value).ptr;
}

void AppendShortest(std::string& text, double value) {
    char buf[kShortestRoom];
    const char* end = WriteShortest(buf, value);
    text.append(buf, static_cast<size_t>(end - buf));
}

std::string ShortestText(double value) {
    std::string text;
    AppendShortest(text, value);
    return text;
}

int32_t ToInt32(double value) {
    if (std::isnan(value)) throw NumericError("NaN cannot become a whole number");
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int32_t RoundToInt32(double value) {
    if (std::isnan(value)) throw NumericError("NaN cannot become a whole number");
    return ToInt32(std::round(value));
}

}  // namespace platform
