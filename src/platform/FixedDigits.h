#pragma once
// The digits of WriteFixed, inline for writers that put many numbers of one
// decimal count straight into their buffer: with the count a template
// argument, the divisions are by constants and no branch asks for it.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// Two digits of a pair 0 to 99 at `at`, in one two-byte copy.
[[gnu::always_inline]] inline void writePair(char* at, uint32_t pair) { std::memcpy(at, kPairs + 2 * pair, 2); }

// The digits of n written forward from `at`; returns their end. Lengths in
// millimetres have at most four digits before the point, written here
// without counting them first, in 32-bit arithmetic (its divisions by
// constants are a multiply and a shift).
[[gnu::always_inline]] inline char* writeInteger(char* at, uint64_t n) {
    if (n < 10000) [[likely]] {
        const auto m = static_cast<uint32_t>(n);
        if (m < 10) {
            *at = static_cast<char>('0' + m);
            return at + 1;
        }
        if (m < 100) {
            writePair(at, m);
            return at + 2;
        }
        const uint32_t high = m / 100, low = m - high * 100;
        if (m < 1000) {
            *at = static_cast<char>('0' + high);
            writePair(at + 1, low);
            return at + 3;
        }
        writePair(at, high);
        writePair(at + 2, low);
        return at + 4;
    }
    char* const end = at + digitCount(n);
    writeDigitsBackwards(end, n);
    return end;
}

// The four integer digits of a value below 10000 (leading zeros kept), its
// point and decimals, as the bytes of one word in text order.
template <int32_t Decimals>
[[gnu::always_inline]] inline uint64_t shortWord(uint32_t integer, uint32_t fraction) {
    const uint32_t high = integer / 100, low = integer - high * 100;
    auto pair = [](uint32_t p) {
        uint16_t v;
        std::memcpy(&v, kPairs + 2 * p, 2);
        return static_cast<uint64_t>(v);
    };
    uint64_t word = pair(high) | pair(low) << 16;
    if constexpr (Decimals == 1) {
        word |= uint64_t{'.'} << 32 | uint64_t{'0' + fraction} << 40;
    } else if constexpr (Decimals == 2) {
        word |= uint64_t{'.'} << 32 | pair(fraction) << 40;
    } else if constexpr (Decimals == 3) {
        const uint32_t hundreds = fraction / 100;
        word |= uint64_t{'.'} << 32 | uint64_t{'0' + hundreds} << 40 | pair(fraction - hundreds * 100) << 48;
    }
    return word;
}

// The text of a value below 10000 whose integer part is `integer` and whose
// decimals are `fraction`, written at `at` in one eight-byte store (room the
// callers have: kFixedRoom): the four integer digits, the point and the
// decimals are put together in a register and the integer's leading zeros
// shifted out, so no branch asks how many digits the number has (none are
// kept for a value below 1 written without its leading zero).
template <int32_t Decimals>
[[gnu::always_inline]] inline char* writeShort(char* at, uint32_t integer, uint32_t fraction, bool leadingZero) {
    uint64_t word = shortWord<Decimals>(integer, fraction);
    const uint32_t digits = static_cast<uint32_t>(integer > 0 || leadingZero || Decimals == 0) +
                            static_cast<uint32_t>(integer >= 10) + static_cast<uint32_t>(integer >= 100) +
                            static_cast<uint32_t>(integer >= 1000);
    word >>= 8 * (4 - digits);
    std::memcpy(at, &word, 8);
    return at + digits + (Decimals > 0 ? 1 + Decimals : 0);
}

// The fixed text of a value already rounded to `n` units of the last place,
// written forward from `at`. The decimal count is a template argument so the
// divisions are by constants; below 2^32 units (every length of a hull) they
// are done in 32 bits, the remainder taken from the quotient.
template <int32_t Decimals>
[[gnu::always_inline]] inline char* writeUnits(char* at, uint64_t n, bool negative, bool leadingZero) {
    constexpr uint32_t unit = Decimals == 0 ? 1 : Decimals == 1 ? 10 : Decimals == 2 ? 100 : 1000;
    uint64_t integer;
    uint32_t fraction;
    // Below 1e7 with at most two decimals, n is at most 1e9 and always fits.
    if (Decimals <= 2 || n <= UINT32_MAX) [[likely]] {
        const auto m = static_cast<uint32_t>(n);
        const uint32_t q = m / unit;
        integer = q;
        fraction = m - q * unit;
    } else {
        integer = n / unit;
        fraction = static_cast<uint32_t>(n - integer * unit);
    }
    *at = '-';
    at += negative && n != 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (integer < 10000) [[likely]]
            return writeShort<Decimals>(at, static_cast<uint32_t>(integer), fraction, leadingZero);
    }
    // A value below 1 has no digit before the point unless the picture
    // asks for one; with no decimals it is the "0" Format writes.
    if (integer > 0 || leadingZero || Decimals == 0) at = writeInteger(at, integer);
    if constexpr (Decimals > 0) {
        *at++ = '.';
        if constexpr (Decimals == 3) {
            const uint32_t hundreds = fraction / 100;
            *at++ = static_cast<char>('0' + hundreds);
            fraction -= hundreds * 100;
        }
        if constexpr (Decimals == 1) {
            *at++ = static_cast<char>('0' + fraction);
        } else {
            writePair(at, fraction);
            at += 2;
        }
    }
    return at;
}

}  // namespace fixed_digits

// Out of line, as it is rare: the rounding of a value near a half.
uint64_t FixedUnitsNearHalf(double magnitude, int32_t decimals);

namespace fixed_digits {

// The text of a value of `n` units of the last place, below 10000 (n below
// 10^(4 + Decimals)), after a minus sign if `signShown`, written at `at` in
// one eight-byte store (room the callers have: kFixedRoom). The four integer digits, the point and the
// decimals are put together in a register; the integer's leading zeros are
// the first bytes that equal '0', found in one bit scan of the word's xor
// with "0000" (a bit at the fourth byte keeps the last digit, except for a
// value below 1 written without its leading zero, where the point stops the
// scan), and are shifted out.
template <int32_t Decimals>
[[gnu::always_inline]] inline char* writeShortUnits(char* at, uint32_t n, bool signShown, bool leadingZero) {
    if constexpr (std::endian::native != std::endian::little) return writeUnits<Decimals>(at, n, signShown, leadingZero);
    constexpr uint32_t unit = Decimals == 0 ? 1 : Decimals == 1 ? 10 : Decimals == 2 ? 100 : 1000;
    const uint32_t integer = n / unit, fraction = n - integer * unit;
    uint64_t word = shortWord<Decimals>(integer, fraction);
    const uint64_t lastDigit = leadingZero || Decimals == 0 ? uint64_t{1} << 24 : 0;
    // Never zero: the point, or the bit at the last digit, is set.
    const auto zeroBits = static_cast<uint32_t>(__builtin_ctzll((word ^ 0x30303030u) | lastDigit)) & 56u;
    word >>= zeroBits;
    *at = '-';
    at += signShown;
    std::memcpy(at, &word, 8);
    return at + (4 - zeroBits / 8) + (Decimals > 0 ? 1 + Decimals : 0);
}

// Every value WriteFixedDigits does not write inline: from 9999 on, near a
// half of the last place, NaN and the infinities.
template <int32_t Decimals>
[[gnu::noinline]] char* writeFixedOther(char* at, double value, bool leadingZero) {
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
    if (std::fabs(part - 0.5) < 1.0e-4) n = FixedUnitsNearHalf(magnitude, Decimals);
    return writeUnits<Decimals>(at, n, value < 0, leadingZero);
}

}  // namespace fixed_digits

// WriteFixed for 0 to 3 decimals (see NumberText.h).
template <int32_t Decimals>
[[gnu::always_inline]] inline char* WriteFixedDigits(char* at, double value, bool leadingZero) {
    static_assert(Decimals >= 0 && Decimals <= 3);
    constexpr double scale = Decimals == 0 ? 1.0 : Decimals == 1 ? 10.0 : Decimals == 2 ? 100.0 : 1000.0;
    // Below 9999 the rounded value has at most four digits before the point
    // and the units of the last place fit 32 bits. Adding 2^52 (where the
    // spacing of doubles is 1) rounds the scaled value to the nearest whole
    // number, and taking 2^52 off again is exact, so `rest` is the scaled
    // value's exact distance from it. Unless that is within 1e-4 of a half
    // (where the tie, rounded to even here, also lies), the whole number is
    // the one the 15-digit text rounds to, as writeFixedOther explains; the
    // comparisons are false for NaN. So too a negative value shows its sign
    // unless it rounds to zero, that is unless it lies within half a unit of
    // the last place of zero.
    const double magnitude = std::fabs(value);
    if (magnitude < 9999.0) [[likely]] {
        const double scaled = magnitude * scale;
        const double rounded = (scaled + 0x1p52) - 0x1p52;
        const double rest = scaled - rounded;
        if (std::fabs(rest) < 0.5 - 1.0e-4) [[likely]]
            return fixed_digits::writeShortUnits<Decimals>(at, static_cast<uint32_t>(static_cast<int32_t>(rounded)),
                                                           value < -0.5 / scale, leadingZero);
    }
    return fixed_digits::writeFixedOther<Decimals>(at, value, leadingZero);
}

}  // namespace platform
