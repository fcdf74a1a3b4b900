// The numbers of the edit fields: the clamp (upper limit first, so the lower
// wins when they cross) and which limit it hit; reading typed text in the held
// unit; writing the held value back; the one-decimal rules. Values come from
// hand computation; the round trips are checked over whole ranges as a second
// method: every value a field writes must read back as itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/fields/FieldNumbers.h"
#include "platform/NumberText.h"

namespace {

// The ends of the held type, used both as clamp inputs and as the results expected when a number
// is too large to hold.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ClampCase {
    int32_t value, minAllow, maxAllow;
    // limitHit is +1 for the upper limit, -1 for the lower and 0 when the value was already
    // inside; a value equal to a limit has not hit it.
    int32_t clamped, limitHit;
};

// With crossed limits the last step decides: 100 in 50..30 is cut to 30, then raised to 50, and
// notes -1. In 0..0 the 12 is cut to 0, which is not below the lower limit, so +1 stands. A lower
// limit of -1 lets -1, the held form of an empty field, through unchanged.
const ClampCase kClamps[] = {
    {750, 1, 500, 500, +1}, {0, 1, 500, 1, -1},      {42, 1, 500, 42, 0},     {500, 1, 500, 500, 0},
    {1, 1, 500, 1, 0},      {9, 50, 30, 50, -1},     {100, 50, 30, 50, -1},   {-1, 10, 9999, 10, -1},
    {-1, -1, 9999, -1, 0},  {12, 0, 0, 0, +1},       {kMax, 0, 10, 10, +1},   {kMin, 0, 10, 0, -1},
};

TEST(FieldNumbers, ClampUpperFirstThenLower) {
    for (const ClampCase& c : kClamps) {
        const FieldNumbers::Clamped r = FieldNumbers::ClampNoting(c.value, c.minAllow, c.maxAllow);
        EXPECT_EQ(r.value, c.clamped) << c.value << " in " << c.minAllow << ".." << c.maxAllow;
        EXPECT_EQ(r.limitHit, c.limitHit) << c.value << " in " << c.minAllow << ".." << c.maxAllow;
        // The plain clamp must agree with the noting one, crossed limits included.
        EXPECT_EQ(FieldNumbers::Clamp(c.value, c.minAllow, c.maxAllow), c.clamped);
    }
}

// The tolerance has to be narrow: 114.99999999999999 counts as 115, yet 12.999 is still 12.
// Negative values are cut toward zero, not down.
TEST(FieldNumbers, WholeOfDropsFractionsButNotRoundingErrors) {
    EXPECT_EQ(FieldNumbers::WholeOf(1.15 * 100), 115) << "1.15 * 100 is 114.99999999999999 in doubles";
    EXPECT_EQ(FieldNumbers::WholeOf(2.3 * 10), 23);
    EXPECT_EQ(FieldNumbers::WholeOf(12.5), 12);
    EXPECT_EQ(FieldNumbers::WholeOf(12.999), 12);
    EXPECT_EQ(FieldNumbers::WholeOf(-12.5), -12);
    // Converting a double outside the range, an infinity or a NaN straight to an integer is
    // undefined in C++, so these must be caught first: too large goes to the nearer end, NaN to 0.
    EXPECT_EQ(FieldNumbers::WholeOf(1e300), kMax);
    EXPECT_EQ(FieldNumbers::WholeOf(-1e300), kMin);
    EXPECT_EQ(FieldNumbers::WholeOf(std::numeric_limits<double>::infinity()), kMax);
    EXPECT_EQ(FieldNumbers::WholeOf(std::nan("")), 0);
}

// Reading takes the leading digits and stops at the first other character, so "12.7" gives 12 and
// "abc" gives 0.
TEST(FieldNumbers, WholeNumberText) {
    EXPECT_EQ(FieldNumbers::WholeFromText("750"), 750);
    EXPECT_EQ(FieldNumbers::WholeFromText(""), 0) << "empty reads as 0, never blank";
    EXPECT_EQ(FieldNumbers::WholeFromText("abc"), 0);
    EXPECT_EQ(FieldNumbers::WholeFromText("12abc"), 12);
    EXPECT_EQ(FieldNumbers::WholeFromText("12.7"), 12);
    EXPECT_EQ(FieldNumbers::WholeFromText("99999999999"), kMax) << "ten or more digits saturate";
    // Just -1 is written as blank; -15 keeps its digits. The way back differs, since blank reads
    // as 0 here and not as -1.
    EXPECT_EQ(FieldNumbers::WholeText(-1), "");
    EXPECT_EQ(FieldNumbers::WholeText(0), "0");
    EXPECT_EQ(FieldNumbers::WholeText(1234567), "1234567") << "no grouping";
    EXPECT_EQ(FieldNumbers::WholeText(-15), "-15");
}

// Serves both directions: the read table goes from text to value, the write table from value to
// text. The factor is how many held units make one typed unit, so "52" with 10 is 520.
struct ScaledCase {
    const char* text;
    int32_t factor;
    int32_t value;
};

// Empty text gives -1 but text without a number gives 0. The fraction is applied before the cut:
// 2.55033 x 1000 = 2550.33, held as 2550. 999999999 x 10 is beyond 2147483647 and saturates
// instead of wrapping.
const ScaledCase kScaledReads[] = {
    {"52", 10, 520},        {"52", 100, 5200},    {"52", 1000, 52000},   {"", 10, -1},
    {"", 1000, -1},         {"12abc", 10, 120},   {"abc", 10, 0},        {"1.15", 100, 115},
    {"0.7", 10, 7},         {"2.55033", 1000, 2550}, {"999999999", 10, kMax}, {"99999999", 100, kMax},
    {"9999999", 1000, kMax},
};

TEST(FieldNumbers, ScaledRead) {
    for (const ScaledCase& c : kScaledReads)
        EXPECT_EQ(FieldNumbers::ScaledFromText(c.text, c.factor), c.value) << c.text << " x " << c.factor;
}

// Writing can lose digits: 1239 / 10 shows "123", which would read back as 1230. -15 shows "-1" by
// the cut toward zero, while a held -1 shows blank.
const ScaledCase kScaledTexts[] = {
    {"123", 10, 1239}, {"9999", 100, 999999}, {"2550", 1000, 2550330}, {"-1", 10, -15}, {"", 10, -1},
    {"518", 10, 5187}, {"1", 100, 150},       {"1200", 10, 12000},     {"0", 1000, 999}, {"5", 1000, 5000},
};

TEST(FieldNumbers, ScaledTextCutsTowardZero) {
    for (const ScaledCase& c : kScaledTexts)
        EXPECT_EQ(FieldNumbers::ScaledText(c.value, c.factor), c.text) << c.value << " / " << c.factor;
}

// The first point and at most one digit after it are kept: "..5" loses its second point and
// becomes ".5". A trailing point stays, and no zero is put before a leading one.
TEST(FieldNumbers, PointCleanUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.34", "12.3"}, {"1.2.3", "1.2"}, {"..5", ".5"}, {"12.", "12."},
        {".5", ".5"},      {"125", "125"},   {"", ""},      {"1..", "1."},
    };
    for (const auto& [text, cleaned] : cases) EXPECT_EQ(FieldNumbers::CleanPoint(text), cleaned) << text;
}

TEST(FieldNumbers, Tenths) {
    EXPECT_EQ(FieldNumbers::TenthsFromText("12.3"), 123);
    EXPECT_EQ(FieldNumbers::TenthsFromText("12."), 120);
    EXPECT_EQ(FieldNumbers::TenthsFromText(".5"), 5);
    EXPECT_EQ(FieldNumbers::TenthsFromText("150"), 1500);
    EXPECT_EQ(FieldNumbers::TenthsFromText(""), -1);
    EXPECT_EQ(FieldNumbers::TenthsText(5), "0.5");
    EXPECT_EQ(FieldNumbers::TenthsText(120), "12.0");
    EXPECT_EQ(FieldNumbers::TenthsText(999), "99.9");
    // Blank and -1 stand for each other in both directions here, unlike in the whole-number field.
    EXPECT_EQ(FieldNumbers::TenthsText(-1), "");
    // Every one-decimal text reads back as the tenths it was written from.
    for (int32_t t = 0; t <= 20000; ++t) ASSERT_EQ(FieldNumbers::TenthsFromText(FieldNumbers::TenthsText(t)), t) << t;
}

TEST(FieldNumbers, HalfWidth) {
    const std::pair<const char*, int32_t> reads[] = {{"2.5", 13}, {"2.4", 12}, {"0.1", 1}, {"4", 20},
                                                      {"4.0", 20}, {"5", 25},   {"", -1}};
    for (const auto& [text, value] : reads) EXPECT_EQ(FieldNumbers::HalfWidthFromText(text), value) << text;
    // Writing divides by five and leaves out a zero decimal, so 20 shows "4". A typed "2.5", held
    // as 13, therefore comes back as "2.6".
    const std::pair<int32_t, const char*> texts[] = {{20, "4"}, {0, "0"}, {13, "2.6"}, {1, "0.2"}, {25, "5"}, {-1, ""}};
    for (const auto& [value, text] : texts) EXPECT_EQ(FieldNumbers::HalfWidthText(value), text) << value;
    // This direction is exact because each held step is 0.2 in the text, which one decimal can
    // express.
    for (int32_t v = 0; v <= 20000; ++v)
        ASSERT_EQ(FieldNumbers::HalfWidthFromText(FieldNumbers::HalfWidthText(v)), v) << v;
}

// Ten held units to one typed, rounded and not cut: "0.05" gives 0.5 and is held as 1.
TEST(FieldNumbers, Centimetres) {
    const std::pair<const char*, int32_t> reads[] = {{"12.3", 123}, {"45", 450}, {"45.0", 450},
                                                      {"5", 50},     {"", -1},   {"0.05", 1}};
    for (const auto& [text, value] : reads) EXPECT_EQ(FieldNumbers::MillimetresFromText(text), value) << text;
    // A zero decimal is left out, so 120 shows "12" where TenthsText shows "12.0"; zeros of the
    // whole part stay, as in 9900 and "990".
    const std::pair<int32_t, const char*> texts[] = {{123, "12.3"}, {120, "12"}, {0, "0"},
                                                      {9900, "990"}, {100, "10"}, {-1, ""}};
    for (const auto& [value, text] : texts) EXPECT_EQ(FieldNumbers::CentimetreText(value), text) << value;
    for (int32_t v = 0; v <= 20000; ++v)
        ASSERT_EQ(FieldNumbers::MillimetresFromText(FieldNumbers::CentimetreText(v)), v) << v;
}

TEST(FieldNumbers, RealLabelPatterns) {
    EXPECT_EQ(FieldNumbers::RealPattern(0), "-###,###0");
    EXPECT_EQ(FieldNumbers::RealPattern(1), "-###,###0.0");
    EXPECT_EQ(FieldNumbers::RealPattern(3), "-###,###0.000");
    EXPECT_EQ(FieldNumbers::RealPattern(8), "-###,###0.00000000");
    // Eight decimals are the most a pattern holds; larger requests get the same eight, so the
    // pattern cannot grow without bound.
    EXPECT_EQ(FieldNumbers::RealPattern(9), "-###,###0.00000000");
    EXPECT_EQ(FieldNumbers::RealPattern(100), "-###,###0.00000000");
}

struct RealCase {
    double value;
    int32_t decimals;
    const char* shown;
};

// Pattern and formatter are tested together, since the label depends on both. Rounding may carry
// into a new group, as 999.95 does, and a negative value that rounds to zero loses its minus sign.
TEST(FieldNumbers, RealLabelFormats) {
    const RealCase cases[] = {
        {12.7, 0, "13"},          {1234.567, 2, "1,234.57"}, {-3.14159, 3, "-3.142"},
        {1234567.0, 0, "1,234,567"}, {0.5, 9, "0.50000000"}, {-0.0001, 2, "0.00"},
        {0.0, 1, "0.0"},          {999.95, 1, "1,000.0"},
    };
    for (const RealCase& c : cases)
        EXPECT_EQ(platform::Format(c.value, FieldNumbers::RealPattern(c.decimals)), c.shown)
            << c.value << " with " << c.decimals;
}

}  // namespace
