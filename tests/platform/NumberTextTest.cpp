// Number text is what the person reads and what the design and output files
// hold, so every picture the program uses is checked against hand-worked text.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

struct FormatCase {
    double value;
    const char* picture;
    const char* expected;
    const char* why;
};

const std::vector<FormatCase> kFormatCases = {
    // "-#": whole numbers in the column-array dumps.
    {0.0, "-#", "0", "zero under an all-optional picture is written as 0"},
    {3.4, "-#", "3", "fraction below the half drops"},
    {2.5, "-#", "3", "exact half rounds away from zero"},
    {-2.5, "-#", "-3", "negative exact half rounds away from zero"},
    {-17.0, "-#", "-17", "minus sign of a negative value"},
    {-0.4, "-#", "0", "a negative that rounds to zero shows no sign"},
    {1234567.0, "-#", "1234567", "no grouping without a comma in the picture"},
    // "-#.####" and "-#.###########": optional decimals.
    {3.14159, "-#.####", "3.1416", "four decimals, 3.14159 rounds up at the fifth"},
    {2.0, "-#.####", "2", "no decimal left: the point is not written"},
    {1.5, "-#.####", "1.5", "trailing optional zeros are dropped"},
    {0.00004, "-#.####", "0", "rounds to zero: no digits at all, so 0"},
    {-0.00006, "-#.####", "-.0001", "below 1 with no leading zero, sign kept"},
    {1.0 / 3.0, "-#.###########", ".33333333333", "eleven decimals of one third"},
    {-0.1, "-#.###########", "-.1", "0.1 is not padded out to 11 decimals"},
    {12.5, "-#.###########", "12.5", "exact value keeps its one decimal"},
    // "0": edit fields.
    {0.0, "0", "0", "zero"},
    {1239.0, "0", "1239", "whole number, no grouping"},
    {-15.0, "0", "-15", "sign of a negative whole number"},
    {2.5, "0", "3", "half away from zero"},
    {-2.5, "0", "-3", "negative half away from zero"},
    {-0.4, "0", "0", "negative rounding to zero shows no sign"},
    // "0.0", "#0.0", "-#0.0", "-###0.0": one decimal, at least one integer digit.
    {0.5, "0.0", "0.5", "leading zero from the 0"},
    {12.0, "0.0", "12.0", "decimal always shown"},
    {99.9, "0.0", "99.9", "one decimal kept"},
    {0.05, "0.0", "0.1", "decimal half rounds up"},
    {-0.05, "0.0", "-0.1", "negative decimal half rounds away from zero"},
    {-0.04, "0.0", "0.0", "negative rounding to zero shows no sign"},
    {12.35, "0.0", "12.4", "12.35 is a written half although its double lies below it"},
    {9.96, "0.0", "10.0", "carry into a new integer digit"},
    {-1.25, "#0.0", "-1.3", "sign shown without '-' in the picture; exact half away from zero"},
    {0.0, "#0.0", "0.0", "zero keeps the required digits"},
    {3.14, "#0.0", "3.1", "one decimal"},
    {-1.2, "-#0.0", "-1.2", "-12 mm in centimetres"},
    {0.0, "-#0.0", "0.0", "zero"},
    {-0.04, "-#0.0", "0.0", "negative rounding to zero shows no sign"},
    {1234.56, "-###0.0", "1234.6", "no grouping in the display picture"},
    {-0.25, "-###0.0", "-0.3", "exact negative half away from zero"},
    {0.0, "-###0.0", "0.0", "zero"},
    {123.45, "-###0.0", "123.5", "written half rounds up"},
    // Grouped pictures.
    {1234567.0, "###,##0", "1,234,567", "groups of three"},
    {999.5, "###,##0", "1,000", "rounding carries into a new group"},
    {0.0, "###,##0", "0", "zero"},
    {0.4, "###,##0", "0", "below the half of one"},
    {11.5, "###,##0", "12", "exact half of whole inches rounds up"},
    {1234.25, "###,##0.0", "1,234.3", "exact binary half at the first decimal"},
    {0.04, "###,##0.0", "0.0", "small value keeps the required zero"},
    {1234567.891, "###,##0.00", "1,234,567.89", "grouped with two decimals"},
    {0.125, "###,##0.00", "0.13", "exact binary half at the second decimal"},
    {-0.125, "###,##0.00", "-0.13", "negative exact half away from zero"},
    {1.005, "###,##0.00", "1.01", "written half whose double lies just below it"},
    {0.4593, "###,##0.000", "0.459", "value below 1 with a required integer digit"},
    {1000.0, "###,##0.000", "1,000.000", "required decimals padded"},
    {2.0005, "###,##0.000", "2.001", "written half at the fourth decimal"},
    {-1234.5, "-###,##0", "-1,235", "negative grouped half away from zero"},
    {-999.0, "-###,##0", "-999", "no group separator below 1000"},
    {-0.3, "-###,##0", "0", "negative rounding to zero shows no sign"},
    {123456789.0, "###,###,##0", "123,456,789", "three full groups"},
    {1234567890.0, "###,###,##0", "1,234,567,890", "more digits than the picture: all kept"},
    {1e15, "###,##0", "1,000,000,000,000,000", "large grouped value"},
    // "0#": two-digit date and time fields.
    {5.0, "0#", "05", "leading zero"},
    {0.0, "0#", "00", "zero as two digits"},
    {12.0, "0#", "12", "two digits"},
    {123.0, "0#", "123", "more digits than the picture are kept"},
    {9.5, "0#", "10", "half rounds up into two digits"},
    // Pictures with no integer '0': no leading zero below 1.
    {0.0, "-#.0", ".0", "zero keeps the required decimal only"},
    {0.25, "-#.0", ".3", "below 1: no leading zero"},
    {-0.25, "-#.0", "-.3", "negative below 1"},
    {3.0, "-#.0", "3.0", "required decimal"},
    {0.5, "-#.00", ".50", "0.5 as in the output files"},
    {-0.5, "-#.00", "-.50", "negative below 1"},
    {12.345, "-#.00", "12.35", "written half whose double lies just below it"},
    {0.5, ".000", ".500", "decimals only"},
    {1.25, ".000", "1.250", "integer digits appear when needed"},
    {0.0, ".000", ".000", "zero under a decimals-only picture"},
    {0.0005, ".000", ".001", "half of the last place rounds up"},
    {0.033, "#.###", ".033", "value below 1 without leading zero"},
    {0.0, "#.###", "0", "zero under an all-optional picture"},
    {1234567.25, "###,###.0", "1,234,567.3", "grouping with one decimal"},
    {0.5, "###,###.0", ".5", "no integer digit required"},
    {0.0, "###,###.0", ".0", "zero keeps its required decimal"},
    {-1234.5678, "-###,###.000", "-1,234.568", "negative grouped with three decimals"},
    {-0.0004, "-###,###.000", ".000", "negative rounding to zero shows no sign"},
    {1234.5, "#,##0.00", "1,234.50", "grouped, decimals padded"},
    {0.0, "#,##0.00", "0.00", "zero"},
    {-5.0, "#,##0.00", "-5.00", "negative without '-' in the picture"},
    // "0%": percentages.
    {0.5, "0%", "50%", "multiplied by 100"},
    {0.125, "0%", "13%", "12.5 % rounds away from zero"},
    {-0.25, "0%", "-25%", "negative percentage"},
    {1.0, "0%", "100%", "whole"},
    {0.285, "0%", "29%", "28.5 %: the product's binary error does not decide the half"},
    {0.0, "0%", "0%", "zero"},
};

TEST(NumberTextFormat, PicturesOfTheProgram) {
    for (const auto& c : kFormatCases)
        EXPECT_EQ(Format(c.value, c.picture), c.expected)
            << c.value << " under \"" << c.picture << "\": " << c.why;
}

TEST(NumberTextFormat, NonFiniteValues) {
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "-#0.0"), "NaN");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "-#0.0"), "INF");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), "0"), "-INF");
}

TEST(NumberTextFormat, HugeValuesAndLongPicturesAreWhole) {
    // A fixed-size buffer once gave garbage here: 1e300 needs 301 integer digits.
    const std::string zeros100(100, '0');
    EXPECT_EQ(Format(1e300, "0." + zeros100), "1" + std::string(300, '0') + "." + zeros100);
    EXPECT_EQ(Format(1e300, "0.0"), "1" + std::string(300, '0') + ".0");
    // Above 1e15 every integer digit of the double is kept (2^53 + 2 is exact).
    EXPECT_EQ(Format(9007199254740994.0, "0"), "9007199254740994");
    EXPECT_EQ(Format(-9007199254740994.0, "-###,##0"), "-9,007,199,254,740,994");
}

TEST(NumberTextVal, LeadingNumberOfText) {
    struct Case {
        const char* text;
        double expected;
        const char* why;
    };
    const double max = std::numeric_limits<double>::max();
    const std::vector<Case> cases = {
        {"2abc", 2.0, "trailing letters end the number"},
        {"", 0.0, "empty text"},
        {"  -3.5e2x", -350.0, "blanks, sign, fraction and exponent"},
        {".5", 0.5, "no integer digit"},
        {"-.5", -0.5, "sign and no integer digit"},
        {"abc", 0.0, "no number at the start"},
        {"1e999", max, "overflow saturates to the largest double"},
        {"-1e999", -max, "negative overflow saturates"},
        {"1e-999", 0.0, "underflow gives zero"},
        {"-", 0.0, "sign alone"},
        {".", 0.0, "point alone"},
        {"12.5.3", 12.5, "the second point ends the number"},
        {"+7", 7.0, "plus sign"},
        {"\t42", 42.0, "leading tab"},
        {"5.", 5.0, "point with no decimals"},
        {"1e", 1.0, "exponent letter without digits is not part of the number"},
        {"1e+", 1.0, "exponent sign without digits"},
        {"3,5", 3.0, "a comma is never a decimal point"},
        {"0x1A", 0.0, "no hexadecimal"},
        {"- 5", 0.0, "blank between sign and digits"},
        {"inf", 0.0, "no infinity"},
        {"nan", 0.0, "no NaN"},
        {"123456.789e-3", 123.456789, "negative exponent"},
        {"0.1", 0.1, "correctly rounded"},
    };
    for (const auto& c : cases) {
        const double v = Val(c.text);
        EXPECT_TRUE(std::isfinite(v)) << '"' << c.text << "\": " << c.why;
        EXPECT_EQ(v, c.expected) << '"' << c.text << "\": " << c.why;
    }
}

TEST(NumberTextStr, Integers) {
    EXPECT_EQ(Str(int32_t{0}), "0");
    EXPECT_EQ(Str(int32_t{-17}), "-17");
    EXPECT_EQ(Str(int32_t{1234567}), "1234567");  // no grouping
    EXPECT_EQ(Str(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(Str(int64_t{9007199254740993}), "9007199254740993");
}

TEST(NumberTextStr, Reals) {
    struct Case {
        double value;
        const char* expected;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0.5, "0.5", "leading zero, no trailing zeros"},
        {-12.25, "-12.25", "negative"},
        {3.0, "3", "whole real without point"},
        {0.1, "0.1", "shortest form within 15 digits"},
        {0.1 + 0.2, "0.3", "binary noise beyond 15 digits is not shown"},
        {-0.0, "0", "negative zero"},
        {2.0 / 3.0, "0.666666666666667", "15 significant digits, rounded"},
        {123456789.123456789, "123456789.123457", "15 significant digits"},
        {999999999999999.0, "999999999999999", "largest 15-digit whole number"},
        {1e15, "1e+15", "exponent form from 1e15 on"},
        {1e20, "1e+20", "exponent form"},
        {1e-4, "0.0001", "plain down to 1e-4"},
        {1e-5, "1e-05", "exponent form below 1e-4"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.expected) << c.why;
}

TEST(NumberTextStr, ReadsBackAsTheSameNumber) {
    for (double v : {0.1, -12.25, 1234.5678, 1e-7, 6.02214076e23, 0.333333333333333})
        EXPECT_EQ(Val(Str(v)), v) << Str(v);
}

TEST(NumberTextToInt32, DropsFractionAndSaturates) {
    struct Case {
        double value;
        int32_t expected;
        const char* why;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {2.9, 2, "towards zero"},
        {-2.9, -2, "negative towards zero, not floor"},
        {0.999, 0, "below one"},
        {-0.5, 0, "negative below one"},
        {2147483647.0, max, "largest"},
        {2147483646.9, 2147483646, "just below the largest"},
        {3e9, max, "above the range saturates"},
        {inf, max, "infinity saturates"},
        {-2147483648.0, min, "smallest"},
        {-2147483647.9, -2147483647, "just above the smallest"},
        {-3e9, min, "below the range saturates"},
        {-inf, min, "negative infinity saturates"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToInt32(c.value), c.expected) << c.value << ": " << c.why;
}

TEST(NumberTextRoundToInt32, HalvesAwayFromZeroAndSaturates) {
    struct Case {
        double value;
        int32_t expected;
        const char* why;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    const std::vector<Case> cases = {
        {2.5, 3, "half away from zero"},
        {-2.5, -3, "negative half away from zero"},
        {0.5, 1, "half of one"},
        {2.4999, 2, "below the half"},
        {-0.4, 0, "small negative"},
        {2147483646.5, max, "rounds up to the largest"},
        {2147483647.4, max, "rounds to the largest"},
        {1e10, max, "above the range"},
        {-2147483648.4, min, "rounds to the smallest"},
        {-1e10, min, "below the range"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt32(c.value), c.expected) << c.value << ": " << c.why;
}

TEST(NumberTextToInt32, NaNIsAnError) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(ToInt32(nan), NumericError);
    EXPECT_THROW(RoundToInt32(nan), NumericError);
    // The caller can catch it as any standard exception.
    bool caught = false;
    try {
        ToInt32(nan);
    } catch (const std::exception&) {
        caught = true;
    }
    EXPECT_TRUE(caught);
}

// A numpunct that writes "1.234,5", as many European locales do.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class ProcessLocale : public ::testing::Test {
protected:
    void SetUp() override {
        savedC_ = std::setlocale(LC_ALL, nullptr);
        savedCpp_ = std::locale();
        // A real comma-decimal C locale when one is installed; the C++ global
        // locale in any case.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
            if (std::setlocale(LC_ALL, name)) {
                cLocale_ = name;
                break;
            }
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    }
    void TearDown() override {
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    std::string savedC_;
    std::locale savedCpp_;
    std::string cLocale_;
};

TEST_F(ProcessLocale, NumberTextKeepsPointAndComma) {
    // First make sure the environment really writes commas; otherwise the test
    // below would prove nothing.
    std::ostringstream probe;
    probe << 2.5;
    ASSERT_EQ(probe.str(), "2,5");
    if (!cLocale_.empty()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 2.5);
        ASSERT_STREQ(buf, "2,5") << cLocale_;
    }

    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(-0.25, "-###0.0"), "-0.3");
    EXPECT_EQ(Format(0.5, "-#.00"), ".50");
    EXPECT_EQ(Str(0.5), "0.5");
    EXPECT_EQ(Str(-12.25), "-12.25");
    EXPECT_EQ(Str(int32_t{1234567}), "1234567");
    EXPECT_EQ(Val("2.5"), 2.5);
    EXPECT_EQ(Val("2,5"), 2.0);
    EXPECT_EQ(ShortestText(-1234.5), "-1234.5");
}

// Coordinates in files other programs read: the shortest text that reads back
// exactly, never "-0", never NaN or infinity.
TEST(NumberTextShortestText, ReadsBackExactlyAndRefusesNonFinite) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.0, "0"}, {-0.0, "0"}, {250, "250"}, {-99.107, "-99.107"}, {0.1, "0.1"},
                 {1.0 / 3, "0.3333333333333333"}, {1e-7, "1e-07"}, {1e20, "1e+20"}, {123456789012345680.0, "123456789012345680"}};
    for (const Case& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.text;
    for (double v : {0.1 + 0.2, 349.91266, -1e300, 5e-324, 2.0 / 3}) {
        const std::string text = ShortestText(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()})
        EXPECT_THROW(ShortestText(bad), NumericError);
}


// The fixed-decimal fast path must write exactly Format's text: a half judged
// on the binary value instead of the 15-digit text, a lost minus sign on a
// value that rounds to zero, or a leading zero where the picture has none
// would change the files that use it. The values are those whose text is
// hardest: written halves (1.005, 0.125) and the doubles next to them, values
// a hair either side of a whole hundredth, huge and tiny ones, and a spread of
// ordinary ones.
TEST(NumberTextAppendFixed, SameTextAsTheFormatPictures) {
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.004, -0.004, 0.005, -0.005, 1.005, 2.675, 1234.5,
                                  -99999.0, -9999.9, 99999.5, 9999999.995, 9999999.0, 1.0e7, -1.0e7, 1.5e7, 1e300,
                                  5e-324, 0.125, -0.125, 0.0625, 330.0, -14.66, 412.0,
                                  std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    // Written halves at every place the pictures keep, and their neighbours.
    for (int32_t places = 0; places <= 4; ++places)
        for (int64_t k : {0, 1, 7, 12, 99, 1234, 99999, 123456})
            for (double sign : {1.0, -1.0}) {
                const double half = sign * (static_cast<double>(k) + 0.5) / std::pow(10.0, places);
                values.push_back(half);
                values.push_back(std::nextafter(half, 0.0));
                values.push_back(std::nextafter(half, 2 * half));
                const double whole = sign * static_cast<double>(k) / std::pow(10.0, places);
                values.push_back(std::nextafter(whole, 0.0));
                values.push_back(std::nextafter(whole, 2 * whole + sign));
            }
    // A spread of magnitudes from 1e-6 to 1e8 (a fixed sequence, so a failure repeats).
    uint64_t state = 12345;
    for (int32_t i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        const double magnitude = std::pow(10.0, -6.0 + 14.0 * unit);
        values.push_back((state & 1) ? -magnitude : magnitude);
    }
    const char* const optional[] = {"-#", "-#.0", "-#.00", "-#.000"};
    const char* const shown[] = {"-0", "-0.0", "-0.00", "-0.000"};
    for (double v : values)
        for (int32_t d = 0; d <= 3; ++d)
            for (bool leadingZero : {false, true}) {
                std::string text = "x";  // appended, not replaced
                AppendFixed(text, v, d, leadingZero);
                ASSERT_EQ(text, "x" + Format(v, leadingZero ? shown[d] : optional[d]))
                    << std::setprecision(17) << v << " with " << d << " decimals";
            }
    std::string text;
    EXPECT_THROW(AppendFixed(text, 1.0, 4, false), std::invalid_argument);
    EXPECT_THROW(AppendFixed(text, 1.0, -1, false), std::invalid_argument);
}

// The writer into a caller's buffer is what the print file uses for every
// number: it must write AppendFixed's characters and nothing past kFixedRoom,
// and must refuse (writing nothing) what only the general formatter can write,
// or a huge coordinate would overrun the room made for a row.
TEST(NumberTextWriteFixed, SameTextAsAppendFixedWithinItsRoom) {
    struct Case {
        double value;
        int32_t decimals;
        bool leadingZero;
        const char* expected;  // nullptr: refused
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, 2, true, "0.00"},
        {-0.0, 2, true, "0.00"},
        {-0.004, 2, true, "0.00"},  // rounds to zero: no sign
        {0.004, 2, false, ".00"},
        {-0.005, 2, true, "-0.01"},
        {1.005, 2, true, "1.01"},  // the written half, not the binary value below it
        {-412.0, 2, true, "-412.00"},
        {12.25, 1, true, "12.3"},
        {0.0625, 3, false, ".063"},
        {99999.5, 0, false, "100000"},
        {-9999999.9995, 3, true, "-10000000.000"},  // the longest text below 1e7
        {9999999.995, 2, true, "10000000.00"},
        {1.0e7, 2, true, nullptr},
        {-1.5e7, 0, false, nullptr},
        {1e300, 3, true, nullptr},
        {nan, 2, true, nullptr},
        {inf, 2, true, nullptr},
        {-inf, 1, false, nullptr},
    };
    for (const Case& c : cases) {
        char buf[kFixedRoom + 8];
        std::fill(std::begin(buf), std::end(buf), '~');
        const char* end = WriteFixed(buf, c.value, c.decimals, c.leadingZero);
        for (size_t i = kFixedRoom; i < sizeof buf; ++i) ASSERT_EQ(buf[i], '~') << "wrote past its room: " << c.value;
        if (!c.expected) {
            EXPECT_EQ(end, nullptr) << c.value;
            EXPECT_EQ(buf[0], '~') << "a refused value wrote text: " << c.value;
            continue;
        }
        ASSERT_NE(end, nullptr) << c.value;
        EXPECT_EQ(std::string(buf, static_cast<size_t>(end - buf)), c.expected) << std::setprecision(17) << c.value;
        std::string appended;
        AppendFixed(appended, c.value, c.decimals, c.leadingZero);
        EXPECT_EQ(appended, c.expected) << std::setprecision(17) << c.value;
    }
    char buf[kFixedRoom];
    EXPECT_THROW(WriteFixed(buf, 1.0, 4, true), std::invalid_argument);
}

// The short numbers are put together whole and their leading zeros shifted
// out, so a digit count one off would drop a digit or keep a stray zero: the
// values whose integer part gains a digit (or the last short one, 9999, goes
// on to the long writer) on rounding, either sign, each against Format.
TEST(NumberTextWriteFixed, DigitCountBoundariesAsFormatWritesThem) {
    const char* const optional[] = {"-#", "-#.0", "-#.00", "-#.000"};
    const char* const shown[] = {"-0", "-0.0", "-0.00", "-0.000"};
    for (double magnitude : {0.0, 0.0004, 0.9996, 1.0, 9.0, 9.9996, 10.0, 99.0, 99.9996, 100.0, 999.0, 999.9996,
                             1000.0, 9999.0, 9999.4, 9999.9996, 10000.0, 99999.9996, 123456.7})
        for (double sign : {1.0, -1.0})
            for (int32_t d = 0; d <= 3; ++d)
                for (bool leadingZero : {false, true}) {
                    const double v = sign * magnitude;
                    char buf[kFixedRoom + 8];
                    std::fill(std::begin(buf), std::end(buf), '~');
                    const char* end = WriteFixed(buf, v, d, leadingZero);
                    ASSERT_NE(end, nullptr) << v;
                    for (size_t i = kFixedRoom; i < sizeof buf; ++i) ASSERT_EQ(buf[i], '~') << "past its room: " << v;
                    EXPECT_EQ(std::string(buf, static_cast<size_t>(end - buf)),
                              Format(v, leadingZero ? shown[d] : optional[d]))
                        << std::setprecision(17) << v << " with " << d << " decimals";
                }
}

// Below 9999 the writer rounds by adding 2^52, judges the half on the exact
// rest and finds the digit count by scanning for leading '0' bytes, so every
// short text comes from that path: a rest just inside or outside the window
// around a half that goes to the general path, a tie the addition rounds to
// even, a negative value on either side of rounding to zero, a fraction
// whose digits start with zeros, an integer on either side of a new digit
// and the magnitudes either side of 9999 must all give Format's text.
TEST(NumberTextWriteFixed, ShortValuesEveryFractionAndHalfAsFormatWritesThem) {
    const char* const optional[] = {"-#", "-#.0", "-#.00", "-#.000"};
    const char* const shown[] = {"-0", "-0.0", "-0.00", "-0.000"};
    auto check = [&](double v, int32_t d, bool leadingZero) {
        char buf[kFixedRoom + 8];
        std::fill(std::begin(buf), std::end(buf), '~');
        const char* end = WriteFixed(buf, v, d, leadingZero);
        ASSERT_NE(end, nullptr) << v;
        for (size_t i = kFixedRoom; i < sizeof buf; ++i) ASSERT_EQ(buf[i], '~') << "past its room: " << v;
        ASSERT_EQ(std::string(buf, static_cast<size_t>(end - buf)), Format(v, leadingZero ? shown[d] : optional[d]))
            << std::setprecision(17) << v << " with " << d << " decimals";
    };
    for (int32_t d = 0; d <= 3; ++d) {
        const double scale = std::pow(10.0, d);
        const int64_t units = static_cast<int64_t>(scale);
        // Offsets in units of the last place, either side of the window's edge
        // (0.4999) and of the half itself.
        const double offsets[] = {0.0, 0.25, -0.25, 0.4998, -0.4998, 0.49995, -0.49995, 0.5, -0.5, 0.7};
        for (int64_t whole : {0, 1, 9, 10, 99, 100, 999, 1000, 9998})
            for (int64_t fraction = 0; fraction < units; ++fraction)
                for (double offset : offsets)
                    for (double sign : {1.0, -1.0})
                        for (bool leadingZero : {false, true})
                            check(sign * (static_cast<double>(whole * units + fraction) + offset) / scale, d,
                                  leadingZero);
        for (double magnitude : {std::nextafter(9999.0, 0.0), 9999.0, std::nextafter(9999.0, 1e4), 9998.9999,
                                 std::nextafter(0.5 / scale, 0.0), 0.5 / scale, std::nextafter(0.5 / scale, 1.0)})
            for (double sign : {1.0, -1.0})
                for (bool leadingZero : {false, true}) check(sign * magnitude, d, leadingZero);
    }
}

// Coordinates are written straight into the DXF writer's buffer, whole
// numbers below 100000 by the integer conversion: the text must be the
// library's shortest conversion of the double whichever way it is made, with
// no digit too many, no dropped leading zero or sign, and no exponent form
// where the fixed one is as short. Checked on hand-picked edges and on random
// bit patterns of the whole coordinate range (more of them at powers of two,
// and with short mantissas, whose texts are short and often whole).
TEST(NumberTextShortestText, CoordinateRangeMatchesTheLibraryConversion) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.001, "0.001"},          {0.0015, "0.0015"},       {0.0078125, "0.0078125"},
                 {99999.5, "99999.5"},      {12.25, "12.25"},         {0.30000000000000004, "0.30000000000000004"},
                 {2.0 / 3, "0.6666666666666666"}, {-0.5, "-0.5"},     {65536.00000000001, "65536.00000000001"}};
    for (const Case& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.text;

    auto library = [](double v) {
        char buf[64];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    int32_t mismatches = 0;
    auto check = [&](double v) {
        char buf[kShortestRoom];
        const std::string written(buf, WriteShortest(buf, v));
        const std::string expected = library(v);
        if (written == expected && ShortestText(v) == expected) return;
        if (++mismatches <= 10) ADD_FAILURE() << std::setprecision(17) << v << ": " << written << " not " << expected;
    };
    for (double edge : {1e-3, 1e5, 0.0078125, 1.0, 8.0, 65536.0, 0.1, 99999.99999999999}) {
        check(edge);
        check(std::nextafter(edge, 0.0));
        check(std::nextafter(edge, 1e9));
    }
    std::mt19937_64 random(20261217);
    for (int32_t i = 0; i < 300000; ++i) {
        const uint64_t exponent = 1023 - 11 + random() % 30;  // 2^-11 up to 2^18, past both ends
        uint64_t fraction = random() & ((uint64_t{1} << 52) - 1);
        if (i % 3 == 1) fraction >>= random() % 53;  // short mantissas, and powers of two
        if (i % 3 == 2) fraction &= ~((uint64_t{1} << (random() % 52)) - 1);
        const uint64_t bits = (exponent << 52) | fraction;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        check(v);
        check(-v);
    }
    // Decimal values as a design holds them, and the doubles beside them.
    for (int32_t i = 0; i < 100000; ++i) {
        const double v = static_cast<double>(random() % 100000000) / std::pow(10.0, static_cast<int>(random() % 11));
        check(v);
        check(std::nextafter(v, 0.0));
        check(std::nextafter(v, 1e9));
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(NumberTextShortestText, AppendedTextIsTheSame) {
    for (double v : {0.0, -0.0, 250.0, -99.107, 1.0 / 3, 1e-7, 1e20, 99999.0, 100000.0, -3.0, 0.1 + 0.2}) {
        std::string text = "x";
        AppendShortest(text, v);
        EXPECT_EQ(text, "x" + ShortestText(v));
    }
    std::string text = "x";
    EXPECT_THROW(AppendShortest(text, std::numeric_limits<double>::quiet_NaN()), NumericError);
}

}  // namespace
}  // namespace platform
