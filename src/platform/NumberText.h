#pragma once
// Number text: picture formatting, the leading-number value of a text, plain
// decimal text and safe real-to-integer conversion. Always "." and "," whatever
// the process locale.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class NumericError : public std::domain_error {
public:
    explicit NumericError(const std::string& what) : std::domain_error(what) {}
};

// Picture formatting: '#' a digit shown only when significant, '0' a digit always
// shown, '.' the decimal point (as many decimals as picture characters after it,
// the value rounded half away from zero to them; the half is judged on the value's
// 15-significant-digit text, as Str shows it, so 1.005 gives "1.01" under "0.00"
// whichever side of the half the nearest double lies), ',' groups thousands, a leading
// '-' shows the minus sign of negative values, a trailing '%' multiplies by 100.
// Without a leading '-' the sign is still shown for negative values; a value that
// rounds to zero shows none. A point with no decimal digit left is not written,
// and a picture with no '0' writes zero as "0". Values below 1 under a picture
// with no '0' before the point have no leading zero (".033"). NaN gives "NaN",
// infinities "INF"/"-INF".
std::string Format(double value, std::string_view picture);

// Format's text under the pictures "-#", "-#.0", "-#.00" and "-#.000" (no
// digit before the point of a value below 1) or, with `leadingZero`, "-0",
// "-0.0", "-0.00" and "-0.000", for 0 to 3 decimals, appended to `text`: the
// same characters, without parsing a picture or building the digits as text.
// Other decimal counts throw std::invalid_argument.
void AppendFixed(std::string& text, double value, int32_t decimals, bool leadingZero);

// Room WriteFixed needs at `at`: a sign, eight digits (a value just below 1e7
// may round up to 10000000), the point and three decimals, and to spare.
inline constexpr size_t kFixedRoom = 16;
// AppendFixed's text written at `at` (which has kFixedRoom characters of room),
// for files that write many numbers straight into their buffer; returns the end
// of the text. A magnitude from 1e7 on, NaN or an infinity writes nothing and
// returns nullptr: AppendFixed writes those. Other decimal counts throw
// std::invalid_argument.
char* WriteFixed(char* at, double value, int32_t decimals, bool leadingZero);

// Value of the number at the start of the text (after leading blanks): optional
// sign, digits, optional fraction and exponent. 0 when there is none.
double Val(std::string_view text);

// Plain decimal text: integers as digits with a leading '-' when negative; reals
// with up to 15 significant digits, no trailing zeros, no exponent for ordinary
// magnitudes ("0.5", "-12.25", "3"); exponent form ("1e+20") below 1e-4 and
// from 1e15 on.
std::string Str(int64_t value);
std::string Str(int32_t value);
std::string Str(double value);

// The shortest text that reads back as the same double, for files that other
// programs read: "." whatever the locale, -0 as "0". NaN and infinities throw
// NumericError, so such a file is never written with one.
std::string ShortestText(double value);
// ShortestText's text appended to `text`; throws as ShortestText does.
void AppendShortest(std::string& text, double value);
// Room WriteShortest needs at `at`: the longest such text has 24 characters.
inline constexpr size_t kShortestRoom = 32;
// ShortestText's text written at `at` (which has kShortestRoom characters of
// room), for files that write many numbers straight into their buffer; returns
// the end of the text. Throws as ShortestText does.
char* WriteShortest(char* at, double value);

// Real to 32-bit integer dropping the fraction (towards zero); values beyond the
// range saturate; NaN throws NumericError.
int32_t ToInt32(double value);
// Nearest whole number, halves away from zero; saturates; NaN throws NumericError.
int32_t RoundToInt32(double value);

}  // namespace platform
