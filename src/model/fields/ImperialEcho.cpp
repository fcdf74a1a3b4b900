/*
 * Picks the imperial text for a metric length or area by the unit preference and leaves the
 * formatting to GeneralMethods.
 */
#include "model/fields/ImperialEcho.h"

#include "model/curves/GeneralMethods.h"
#include "platform/NumberText.h"

namespace ImperialEcho {

std::optional<std::string> LengthEcho(double mm, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1: return GeneralMethods::sFeetInch(mm);
        // Decimal feet start from a 32-bit whole number of millimetres, while feet and inches get
        // the double as it stands.
        case 2: return GeneralMethods::sDecimalFeet(platform::ToInt32(mm));
        default: return std::nullopt;
    }
}

std::optional<std::string> AreaEcho(int32_t mm2, int32_t imperial) {
    switch (imperial) {
        case 0: return std::string();
        case 1: return GeneralMethods::sDecimal_InchSquared(mm2);
        case 2: return GeneralMethods::sDecimalFootSquared(mm2);
        default: return std::nullopt;
    }
}

}  // namespace ImperialEcho
