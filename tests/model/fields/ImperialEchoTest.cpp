// The imperial echoes of lengths and areas by the unit preference.
#include "model/fields/ImperialEcho.h"

#include <gtest/gtest.h>

namespace {

TEST(ImperialEcho, LengthAndAreaEchoesByTheUnitPreference) {
    // 2500 mm = 98.43 in = 8 ft 2.4 in, 8.2 ft; 150000 mm² = 232.5 in² = 1.615 ft².
    EXPECT_EQ(ImperialEcho::LengthEcho(2500, 1), std::optional<std::string>("8' 2\""));
    EXPECT_EQ(ImperialEcho::LengthEcho(2500, 2), std::optional<std::string>("8.2'"));
    EXPECT_EQ(ImperialEcho::LengthEcho(2500, 0), std::optional<std::string>(""));
    EXPECT_EQ(ImperialEcho::AreaEcho(150000, 1), std::optional<std::string>("233 in^2"));
    EXPECT_EQ(ImperialEcho::AreaEcho(150000, 2), std::optional<std::string>("1.61 ft^2"));
    // Zero is empty in both imperial units; an unknown preference leaves the echo.
    for (int32_t unit : {1, 2}) {
        EXPECT_EQ(ImperialEcho::LengthEcho(0, unit), std::optional<std::string>("")) << unit;
        EXPECT_EQ(ImperialEcho::AreaEcho(0, unit), std::optional<std::string>("")) << unit;
    }
    EXPECT_FALSE(ImperialEcho::LengthEcho(2500, 3).has_value());
    EXPECT_FALSE(ImperialEcho::AreaEcho(150000, -1).has_value());
}

}  // namespace
