#pragma once
// The digits of WriteFixed, inline for writers that put many numbers of one
// decimal count straight into their buffer: with the count a template
// argument, the divisions are by constants and no branch asks for it.
#include <cmath>
#include <cstdint>

namespace platform {

namespace fixed_digits {
// "00" to "99", so the digits go out two at a time.
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes `n` in decimal backwards, ending just before `end`; returns the first digit.
inline char* writeDigitsBackwards(char* end, uint64_t n) {
    while (n >= 100) {
        const uint64_t pair = n % 100;
        n /= 100;
        end -= 2;
        end[0] = kPairs[2 * pair];
        end[1] = kPairs[2 * pair + 1];
    }
    if (n >= 10) {
        end -= 2;
        end[0] = kPairs[2 * n];
        end[1] = kPairs[2 * n + 1];
    } else {
        *--end = static_cast<char>('0' + n);
    }
    return end;
}

// Decimal digits of n, at least one.
inline int32_t digitCount(uint64_t n) {
    int32_t d = 1;
    for (uint64_t limit = 10; d < 19 && n >= limit; limit *= 10) ++d;
    return d;
}

// The digits of n written forward from `at`; returns their end. Lengths in
// millimetres have at most four digits before the point, written here
// without counting them first.
inline char* writeInteger(char* at, uint64_t n) {
    if (n < 10) {
        *at = static_cast<char>('0' + n);
        return at + 1;
    }
    if (n < 100) {
        at[0] = kPairs[2 * n];
        at[1] = kPairs[2 * n + 1];
        return at + 2;
    }
    if (n < 1000) {
        const uint64_t low = n % 100;
        at[0] = static_cast<char>('0' + n / 100);
        at[1] = kPairs[2 * low];
        at[2] = kPairs[2 * low + 1];
        return at + 3;
    }
    if (n < 10000) {
        const uint64_t high = n / 100, low = n % 100;
        at[0] = kPairs[2 * high];
        at[1] = kPairs[2 * high + 1];
        at[2] = kPairs[2 * low];
        at[3] = kPairs[2 * low + 1];
        return at + 4;
    }
    char* const end = at + digitCount(n);
    writeDigitsBackwards(end, n);
    return end;
}

// The fixed text of a value already rounded to `n` units of the last place,
// written forward from `at`. The decimal count is a template argument so the
// divisions are by constants.
template <int32_t Decimals>
inline char* writeUnits(char* at, uint64_t n, bool negative, bool leadingZero) {
    constexpr uint64_t unit = Decimals == 0 ? 1 : Decimals == 1 ? 10 : Decimals == 2 ? 100 : 1000;
    const uint64_t integer = n / unit;
    if (negative && n != 0) *at++ = '-';
    // A value below 1 has no digit before the point unless the picture
    // asks for one; with no decimals it is the "0" Format writes.
    if (integer > 0 || leadingZero || Decimals == 0) at = writeInteger(at, integer);
    if constexpr (Decimals > 0) {
        uint64_t fraction = n % unit;
        *at++ = '.';
        if constexpr (Decimals == 3) {
            *at++ = static_cast<char>('0' + fraction / 100);
            fraction %= 100;
        }
        if constexpr (Decimals == 1) {
            *at++ = static_cast<char>('0' + fraction);
        } else {
            at[0] = kPairs[2 * fraction];
            at[1] = kPairs[2 * fraction + 1];
            at += 2;
        }
    }
    return at;
}

}  // namespace fixed_digits

// Out of line, as it is rare: the rounding of a value near a half.
uint64_t FixedUnitsNearHalf(double magnitude, int32_t decimals);

// WriteFixed for 0 to 3 decimals (see NumberText.h).
template <int32_t Decimals>
inline char* WriteFixedDigits(char* at, double value, bool leadingZero) {
    static_assert(Decimals >= 0 && Decimals <= 3);
    constexpr double scale = Decimals == 0 ? 1.0 : Decimals == 1 ? 10.0 : Decimals == 2 ? 100.0 : 1000.0;
    // Format rounds the value's 15-digit text. Below 1e7 that text lies within
    // 1e-5 of the value in the last kept place (the product's own rounding is
    // some 1e-6 there), so unless the value lies within 1e-4 of a half both
    // round to the same neighbour and the binary value's digits can be used.
    // The comparison is false for NaN and the infinities, which go to Format.
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1.0e7)) return nullptr;
    const double scaled = magnitude * scale;
    // Truncation is the floor here: the product is neither negative nor
    // beyond 1e10, so it converts exactly, in one signed conversion.
    const auto whole = static_cast<int64_t>(scaled);
    const double part = scaled - static_cast<double>(whole);
    uint64_t n = static_cast<uint64_t>(whole) + (part > 0.5 ? 1u : 0u);
    if (std::fabs(part - 0.5) < 1.0e-4) [[unlikely]]
        n = FixedUnitsNearHalf(magnitude, Decimals);
    return fixed_digits::writeUnits<Decimals>(at, n, value < 0, leadingZero);
}

}  // namespace platform
