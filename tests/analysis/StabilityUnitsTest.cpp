// The graph's units: the range labels and the heel readout in each unit. The
// moments belong to the hull floating at the test weight; with 100 kg they
// reproduce the worked labels, and at 120 kg they follow the weight.
#include "analysis/StabilityUnits.h"

#include <gtest/gtest.h>

namespace {

using StabilityUnits::ConvertGZ_Unit;
using StabilityUnits::HeelReadout;
using StabilityUnits::UnitReadout;

TEST(StabilityUnitsTest, RangeLabelsInEachUnitAtOneHundredKilograms) {
    const struct {
        int32_t row;
        const char* high;
        const char* low;
    } cases[] = {{0, "3", "-2"}, {1, "1.2", "-0.8"}, {2, "3.0", "-2.0"}, {3, "22", "-14"}, {4, "", ""}, {-1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertGZ_Unit(c.row, 3, 100.0), c.high) << c.row;
        EXPECT_EQ(ConvertGZ_Unit(c.row, -2, 100.0), c.low) << c.row;
    }
}

TEST(StabilityUnitsTest, MomentsFollowTheTestWeight) {
    EXPECT_EQ(UnitReadout(2, 2.5, 100.0), " RM: 2.50");
    EXPECT_EQ(UnitReadout(2, 2.5, 120.0), " RM: 3.00");
    // 120 × 2.204623 × 2.5 × 0.0328084 = 21.70, rounded before the mask.
    EXPECT_EQ(UnitReadout(3, 2.5, 120.0), " RM: 22.0");
    EXPECT_EQ(UnitReadout(3, 2.5, 100.0), " RM: 18.0");
    EXPECT_EQ(ConvertGZ_Unit(2, 3, 120.0), "3.6");
}

TEST(StabilityUnitsTest, HeelReadouts) {
    EXPECT_EQ(HeelReadout(0, 30, 2.5, 100.0, true, -40.0), "Angle: 30 GZ: 2.50");
    EXPECT_EQ(HeelReadout(1, 30, 2.54, 100.0, true, -40.0), "Angle: 30 GZ: 1.00");
    // Upright: the centre of buoyancy whatever the unit; without a curve nothing.
    EXPECT_EQ(HeelReadout(3, 0, 0.0, 100.0, true, -43.21), "Angle: 0 GZ: 0 yCB(cm): -4.32");
    EXPECT_EQ(HeelReadout(3, 0, 0.0, 100.0, false, -43.21), "");
    EXPECT_EQ(HeelReadout(7, 30, 2.5, 100.0, true, -40.0), "");
}

}  // namespace
