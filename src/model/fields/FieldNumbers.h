#pragma once
// The numbers of the numeric edit fields: reading the typed text into the held
// unit, writing the held value back as text, and clamping to the limits. -1 is
// the blank value and shows as an empty text.
#include <cstdint>
#include <string>
#include <string_view>

namespace FieldNumbers {

constexpr int32_t kBlank = -1;

// Upper limit first, then the lower one, so the lower limit wins when they cross.
int32_t Clamp(int32_t value, int32_t minAllow, int32_t maxAllow);

struct Clamped {
    int32_t value;
    int32_t limitHit;  // +1 the upper limit, -1 the lower, 0 neither (the last one applied)
};
Clamped ClampNoting(int32_t value, int32_t minAllow, int32_t maxAllow);

// A product of a typed number and a power of ten as a whole number: the
// fraction is dropped, except that a product within a few rounding errors of
// a whole number is that whole number (12.3 × 10 must give 123, not 122 when
// the nearest double of 12.3 lies just below it). Saturates at the 32-bit bounds.
int32_t WholeOf(double product);

// Whole-number fields: the text's leading number (0 for none) and Value as
// pattern "0".
int32_t WholeFromText(std::string_view text);
std::string WholeText(int32_t value);

// Unit-converting fields: an empty text is blank, otherwise the number times
// `factor`; the text is Value div `divisor` (the remainder dropped).
int32_t ScaledFromText(std::string_view text, int32_t factor);
std::string ScaledText(int32_t value, int32_t divisor);

// One-decimal fields. The clean-up keeps the text before the first point, the
// point and the first digit after it once every further point is removed.
std::string CleanPoint(std::string_view text);
// Tenths: the number times 10; shown with one decimal always.
int32_t TenthsFromText(std::string_view text);
std::string TenthsText(int32_t tenths);
// Half width in millimetres from a full width in centimetres: times 5 plus 0.1,
// rounded, so an odd number of full millimetres rounds up; shown as the full
// width, without the decimal when it is whole.
int32_t HalfWidthFromText(std::string_view text);
std::string HalfWidthText(int32_t halfWidth);
// Millimetres from centimetres: times 10, rounded; shown in centimetres with
// the decimal only when it is not zero. An empty text is blank.
int32_t MillimetresFromText(std::string_view text);
std::string CentimetreText(int32_t millimetres);

// The real-number label's pattern for this many decimals (8 at most; the
// caller refuses a negative count).
std::string RealPattern(int32_t decimals);

}  // namespace FieldNumbers
