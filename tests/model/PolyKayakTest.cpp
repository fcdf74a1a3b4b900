/*
 * Checks that clearing a displacement record sets its totals to -1 and empties its table but keeps
 * its number.
 */
#include "model/PolyKayak.h"

#include <gtest/gtest.h>

namespace {

TEST(PolyKayakTest, NewRecordNilValuesAndANewTable) {
    PolyKayak p;
    EXPECT_EQ(p.PolyNum, 0);
    EXPECT_EQ(p.TotalVolumeCM3, 0);
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
    p.PolyNum = 12;
    p.VolWaterlineCM3.myRedim(4);
    p.NilDisplacementValues();
    EXPECT_EQ(p.PolyNum, 12);
    EXPECT_EQ(p.TotalVolumeCM3, -1);
    EXPECT_EQ(p.TotalDisplacementKG, -1.0);
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
    // Sized again, so CreateVolWaterline has a table to empty.
    p.VolWaterlineCM3.myRedim(4);
    p.CreateVolWaterline();
    EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1);
}

}  // namespace
