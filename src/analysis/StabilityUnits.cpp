/*
 * Turns a righting arm in centimetres into texts for one of four units, chosen by a row number
 * that indexes both label tables and selects the case in the switches. The heel readout builds on
 * the unit readout, and both moment rows share the two helpers below. Nothing is stored between
 * calls, and a row outside the tables gives an empty label or conversion instead of an error.
 */
#include "analysis/StabilityUnits.h"

#include <cmath>

#include "platform/NumberText.h"

namespace StabilityUnits {
namespace {

constexpr const char* kItems[kRows] = {"GZ (cm)", "GZ (in)", "RM (m kg)", "RM (ft lbs)"};
constexpr const char* kCaptions[kRows] = {"Righting Arm (centimeters)", "Righting Arm (inches)",
                                          "Righting Moment (meter kilograms)", "Righting Moment (foot pounds)"};

double meterKilograms(double T, double v) { return T * v * 0.01; }
// With T = 100 and v = 10 the product is 72.33, rounded here to 72, so the decimal place in
// UnitReadout's format carries no fraction.
double footPounds(double T, double v) { return std::round(T * 2.204623 * v * 0.0328084); }

}  // namespace

const char* Item(int32_t row) { return row >= 0 && row < kRows ? kItems[row] : ""; }
const char* Caption(int32_t row) { return row >= 0 && row < kRows ? kCaptions[row] : ""; }

std::string ConvertGZ_Unit(int32_t row, int32_t v, double T) {
    switch (row) {
        case 0: return platform::Format(v, "-###,##0");
        case 1: return platform::Format(v / 2.54, "-###,##0.0");
        case 2: return platform::Format(meterKilograms(T, v), "-###,##0.0");
        case 3: return platform::Format(footPounds(T, v), "-###,##0");
        default: return {};
    }
}

std::string UnitReadout(int32_t row, double gz, double T) {
    switch (row) {
        case 0: return " GZ: " + platform::Format(gz, "-###,###.00");
        case 1: return " GZ: " + platform::Format(gz / 2.54, "-###,###.00");
        case 2: return " RM: " + platform::Format(meterKilograms(T, gz), "-###,###.00");
        case 3: return " RM: " + platform::Format(footPounds(T, gz), "-###,###.0");
        default: return {};
    }
}

std::string HeelReadout(int32_t row, int32_t heel, double gz, double T, bool known, double flatCentroidY) {
    if (heel != 0) {
        const std::string unit = UnitReadout(row, gz, T);
        return unit.empty() ? std::string() : "Angle: " + platform::Str(heel) + unit;
    }
    // The row plays no part at heel 0, so this text is the same in all units.
    if (!known) return {};
    return "Angle: 0 GZ: 0 yCB(cm): " + platform::Format(flatCentroidY * 0.1, "-###,###.00");
}

}  // namespace StabilityUnits
