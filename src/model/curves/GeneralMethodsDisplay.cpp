/*
 * Turns metric lengths, areas, volumes and weights into imperial text, millimetres into centimetre
 * text and radians into whole degrees. The imperial functions multiply by a rounded factor, choose
 * a number picture by size band so that small values keep more decimals, and append the unit. They
 * share only the constants below and do not call each other.
 */
#include <cmath>

#include "model/curves/GeneralMethods.h"
#include "platform/NumberText.h"

namespace GeneralMethods {
namespace {
constexpr double kInchPerMm = 0.03937008;
constexpr double kSqInchPerSqMm = 0.001550003;
constexpr double kSqFootPerSqMm = 0.0000107641;
constexpr double kLbsPerKg = 2.204623;
// One thousandth of kLbsPerKg: a cubic centimetre of water counts as one gram.
constexpr double kLbsPerCm3Water = 0.002204623;
constexpr double kDegPerRad = 57.29577951;
const std::string kInchMark = "\"";
const std::string kFootMark = "'";
}  // namespace

std::string sFeetInch(double mm) {
    if (mm == 0) return "";
    const double inches = mm * kInchPerMm;
    // Below 30 mm (and every negative length, and NaN, which must not reach the
    // whole-feet arithmetic) the inches alone with two decimals.
    if (mm < 30 || !std::isfinite(mm)) return platform::Format(inches, "-###,##0.00") + kInchMark;
    if (mm < 1000) return platform::Format(inches, "###,##0.0") + kInchMark;
    // Whole feet in 64 bits so that no displayable length wraps; beyond that the
    // inches alone are the honest text.
    if (inches >= 9.0e15) return platform::Format(inches, "###,##0") + kInchMark;
    // Truncating before the division gives whole feet, while rest keeps the fraction: 1200 mm is
    // 47.24 inches, so 3 feet and 11.24 inches.
    const int64_t feet = static_cast<int64_t>(inches) / 12;
    const double rest = inches - 12.0 * static_cast<double>(feet);
    if (rest < 0.5) return platform::Str(feet) + kFootMark + " ";
    if (rest < 11.5) return platform::Str(feet) + kFootMark + " " + platform::Format(rest, "###,##0") + kInchMark;
    // A rest of 11.5 or more would print as 12 inches, so it carries: 1210 mm is 3 feet 11.64
    // inches and shows as 4 feet.
    return platform::Str(feet + 1) + kFootMark + " ";
}

std::string sDecimalFeet(int32_t mm) {
    if (mm == 0) return "";
    const double feet = static_cast<double>(mm) * kInchPerMm / 12.0;
    // Bands test the millimetres; every negative length lands in the first, the only picture with
    // a sign.
    const char* picture = mm < 10 ? "-###,##0.000" : mm < 1000 ? "###,##0.00" : "###,##0.0";
    return platform::Format(feet, picture) + kFootMark;
}

std::string sDecimal_InchSquared(int32_t mm2) {
    if (mm2 == 0) return "";
    const double sqIn = static_cast<double>(mm2) * kSqInchPerSqMm;
    return platform::Format(sqIn, sqIn < 10 ? "###,##0.0" : "###,##0") + " in^2";
}

std::string sDecimalFootSquared(int32_t mm2) {
    if (mm2 == 0) return "";
    const double sqFt = static_cast<double>(mm2) * kSqFootPerSqMm;
    // Below 0.01 square feet the text changes unit, at 144 square inches to the foot: 500 mm2 is
    // 0.00538 ft^2 and shows as 0.775 in^2.
    if (sqFt < 0.01) return platform::Format(sqFt * 144.0, "###,##0.000") + " in^2";
    const char* picture = sqFt < 0.1 ? "###,##0.000" : sqFt < 10 ? "###,##0.00" : sqFt < 100 ? "###,##0.0" : "###,##0";
    return platform::Format(sqFt, picture) + " ft^2";
}

std::string sLbs(double kg) {
    if (kg == 0) return "0 lbs";
    // The band tests kilograms, so two decimals end at 20 kg, about 44 lbs.
    return platform::Format(kg * kLbsPerKg, kg < 20 ? "###,##0.00" : "###,##0") + " lbs";
}

std::string sLbsFromCM_Cube(double cm3) {
    if (cm3 == 0) return "0 lbs";
    // The bands test the volume, not the pounds.
    const char* picture = cm3 < 1     ? "###,##0.0000"
                          : cm3 < 2   ? "###,##0.000"
                          : cm3 < 10  ? "###,##0.00"
                          : cm3 < 100 ? "###,##0.0"
                                      : "###,##0";
    return platform::Format(cm3 * kLbsPerCm3Water, picture) + " lbs";
}

std::string sMm2Cm(double mm, int32_t decimals) {
    if (decimals >= 0 && decimals <= 3) {
        std::string text;
        platform::AppendFixed(text, mm / 10.0, decimals, false);
        return text;
    }
    static const char* const pictures[] = {"-#", "-#.0", "-#.00", "-#.000", "-#.0000", "-#.00000", "-#.000000"};
    // The bounds test keeps the index inside the table; a count below 0 or above 6 gets two
    // decimals.
    const char* picture = decimals >= 0 && decimals <= 6 ? pictures[decimals] : "-#.00";
    return platform::Format(mm / 10.0, picture);
}

int32_t Radian2IntegerDegree(double radians) {
    if (std::isnan(radians)) return 0;  // no NaN reaches an integer
    return platform::RoundToInt32(radians * kDegPerRad);
}

}  // namespace GeneralMethods
