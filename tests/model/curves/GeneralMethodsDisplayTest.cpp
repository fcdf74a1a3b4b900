// Imperial echoes and centimetre texts. Every expected text is worked by hand from
// the conversion factor and the band's picture (shown in the comment), so a wrong
// factor, band edge or picture shows up as a different text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/curves/GeneralMethods.h"

namespace {

using GeneralMethods::sDecimal_InchSquared;
using GeneralMethods::sDecimalFeet;
using GeneralMethods::sDecimalFootSquared;
using GeneralMethods::sFeetInch;
using GeneralMethods::sLbs;
using GeneralMethods::sLbsFromCM_Cube;
using GeneralMethods::sMm2Cm;

template <class In>
struct Case {
    In in;
    const char* want;
};

TEST(GeneralMethodsDisplay, FeetInchBandsAndRounding) {
    const std::vector<Case<double>> cases = {
        {0, ""},
        {10, "0.39\""},        // 0.3937 in, first band, two decimals
        {-10, "-0.39\""},      // negatives keep their sign in the first band
        {-2000, "-78.74\""},   // every negative length takes the first band
        {29.9, "1.18\""},      // 1.17717 in, just below the 30 mm edge
        {30, "1.2\""},         // 1.1811 in, one decimal from 30 mm on
        {999, "39.3\""},       // 39.3307 in
        {1000, "3' 3\""},      // 39.37 in: 3 ft, 3.37 in rounds to 3
        {1207, "4' "},         // 47.52 in: remainder 11.52 carries into the 4th foot
        {1230, "4' "},         // 48.43 in: remainder 0.43 shows no inches
        {1232, "4' 1\""},      // 48.504 in: remainder 0.504 rounds up to 1
        {5000, "16' 5\""},     // 196.85 in: 16 ft, 4.85 in
        {305000, "1000' 8\""}, // 12007.87 in: feet without a thousands separator
    };
    for (const auto& c : cases) EXPECT_EQ(sFeetInch(c.in), c.want) << "mm = " << c.in;
}

TEST(GeneralMethodsDisplay, FeetInchSaysNonFiniteLengthsPlainly) {
    // NaN fails every band test; it must not reach the whole-feet integer (a
    // NaN converted to an integer is undefined, it need not throw), so the text
    // is checked, not only the absence of an exception.
    EXPECT_EQ(sFeetInch(std::numeric_limits<double>::quiet_NaN()), "NaN\"");
    EXPECT_EQ(sFeetInch(std::numeric_limits<double>::infinity()), "INF\"");
    EXPECT_EQ(sFeetInch(-std::numeric_limits<double>::infinity()), "-INF\"");
    // 1e300 mm = 3.937007874...e298 in: past the whole-feet range, the inches
    // alone, 299 digits in groups of three (99 separators) and the inch mark.
    const std::string huge = sFeetInch(1e300);
    EXPECT_EQ(huge.rfind("39,370,0", 0), 0u) << huge;
    EXPECT_EQ(huge.size(), 299u + 99u + 1u);
    EXPECT_EQ(huge.back(), '"');
    EXPECT_EQ(huge.find('\''), std::string::npos);
}

TEST(GeneralMethodsDisplay, DecimalFeetBands) {
    const std::vector<Case<int32_t>> cases = {
        {0, ""},
        {5, "0.016'"},         // 0.016404 ft, three decimals below 10 mm
        {-5, "-0.016'"},
        {9, "0.030'"},         // 0.029528: the picture keeps the trailing zero
        {10, "0.03'"},         // 0.032808, two decimals from 10 mm on
        {999, "3.28'"},        // 3.27756
        {1000, "3.3'"},        // 3.28084, one decimal from 1000 mm on
        {400000, "1,312.3'"},  // 1312.336, grouped thousands
    };
    for (const auto& c : cases) EXPECT_EQ(sDecimalFeet(c.in), c.want) << "mm = " << c.in;
}

TEST(GeneralMethodsDisplay, SquareInchBands) {
    const std::vector<Case<int32_t>> cases = {
        {0, ""},
        {1000, "1.6 in^2"},   // 1.550003
        {6451, "10.0 in^2"},  // 9.99907: still the one-decimal band, rounds to 10.0
        {6452, "10 in^2"},    // 10.00062: whole square inches
        {51000, "79 in^2"},   // 79.05
    };
    for (const auto& c : cases) EXPECT_EQ(sDecimal_InchSquared(c.in), c.want) << "mm2 = " << c.in;
}

TEST(GeneralMethodsDisplay, SquareFootBands) {
    const std::vector<Case<int32_t>> cases = {
        {0, ""},
        {500, "0.775 in^2"},      // 0.005382 ft^2 below 0.01: 0.775015 in^2
        {929, "1.440 in^2"},      // 0.0099998 ft^2: 1.43997 in^2
        {930, "0.010 ft^2"},      // 0.0100106
        {9290, "0.100 ft^2"},     // 0.0999985: three decimals below 0.1
        {9291, "0.10 ft^2"},      // 0.1000093: two decimals
        {51000, "0.55 ft^2"},     // 0.548969
        {1000000, "10.8 ft^2"},   // 10.7641
        {10000000, "108 ft^2"},   // 107.641
    };
    for (const auto& c : cases) EXPECT_EQ(sDecimalFootSquared(c.in), c.want) << "mm2 = " << c.in;
}

TEST(GeneralMethodsDisplay, PoundsFromKilograms) {
    const std::vector<Case<double>> cases = {
        {0, "0 lbs"},
        {1.5, "3.31 lbs"},     // 3.3069
        {19.9, "43.87 lbs"},   // 43.872
        {20, "44 lbs"},        // 44.092, whole pounds from 20 kg on
        {1000, "2,205 lbs"},   // 2204.623
    };
    for (const auto& c : cases) EXPECT_EQ(sLbs(c.in), c.want) << "kg = " << c.in;
}

TEST(GeneralMethodsDisplay, PoundsFromCubicCentimetresBandOnVolume) {
    const std::vector<Case<double>> cases = {
        {0, "0 lbs"},
        {0.5, "0.0011 lbs"},   // 0.0011023
        {1.5, "0.003 lbs"},    // 0.0033069
        {5, "0.01 lbs"},       // 0.011023
        {50, "0.1 lbs"},       // 0.110231
        {100, "0 lbs"},        // 0.2205: the whole-pound band is chosen by the volume
        {150000, "331 lbs"},   // 330.69
    };
    for (const auto& c : cases) EXPECT_EQ(sLbsFromCM_Cube(c.in), c.want) << "cm3 = " << c.in;
}

TEST(GeneralMethodsDisplay, CentimetresByDecimals) {
    struct C {
        double mm;
        int32_t decimals;
        const char* want;
    };
    const std::vector<C> cases = {
        {123.45, 1, "12.3"},      // 12.345 to one decimal
        {-56, 0, "-6"},           // -5.6 rounds away from zero
        {1234.5, 9, "123.45"},    // unknown counts use two decimals
        {1234.5, -1, "123.45"},
        {1234.5, 2, "123.45"},
        {1234.5, 3, "123.450"},
        {12345678.9, 6, "1234567.890000"},  // no grouping of thousands
        {10000, 4, "1000.0000"},
        {7, 5, ".70000"},            // no "0" before the point: no leading zero
        {0, 0, "0"},               // no special answer for zero
    };
    for (const auto& c : cases) EXPECT_EQ(sMm2Cm(c.mm, c.decimals), c.want) << c.mm << " mm, " << c.decimals;
}

TEST(GeneralMethodsDisplay, RadiansToWholeDegrees) {
    // 0.5 rad = 28.648 deg; 1.5707963 rad = 89.999998 deg.
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(0.5), 29);
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(-0.5), -29);
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(1.5707963), 90);
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(0.0), 0);
    // 0.0087 rad = 0.4985 deg stays 0; 0.0088 rad = 0.5042 deg rounds to 1.
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(0.0087), 0);
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(0.0088), 1);
}

TEST(GeneralMethodsDisplay, RadiansToDegreesRefusesNaNWithoutThrowing) {
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(GeneralMethods::Radian2IntegerDegree(1e300), std::numeric_limits<int32_t>::max());
}

}  // namespace
