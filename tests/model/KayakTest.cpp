/*
 * Checks how a design keeps its length and waterline ends in step with the copies held by its
 * curves and its section group, and how locations that no longer fit the hull are moved. The tests
 * change the design's own fields, call RedundantUpdate to pass them on, set the up-to-date flags
 * and then call LocationConsistant. A flag found false afterwards was therefore cleared by that
 * last call, which is how a correction is told from a value left alone.
 */
#include "model/Kayak.h"

#include <gtest/gtest.h>

#include "support/FreshDesign.h"

namespace {

class KayakTest : public FreshDesign {
protected:
    // Has to come after the edits and right before LocationConsistant, or a flag that was already
    // false would pass for one it cleared.
    static void SetAllFlags(UpToDateManager& um) {
        um.CB_Up2D = um.CF_Up2D = um.dimXG_Up2D = um.allXS_Up2D = um.CLA_Up2D = true;
        um.halfAngEntryUp2D = um.halfAngExitUp2D = um.seamWaterOverlapUp2D = true;
        um.highestDeckUp2D = um.specificXS_Up2D = um.totalVolumeUp2D = true;
    }
};

TEST_F(KayakTest, NewDesignIsTheGenericOneWithItsCopiesInLine) {
    const Kayak& k = K();
    EXPECT_EQ(k.sName, "Generic");
    EXPECT_EQ(k.iLen, 5000);
    EXPECT_EQ(k.iEnter, 200);
    EXPECT_EQ(k.iLeave, 4950);
    for (int32_t v : {k.CA->iLen, k.BV->iLen, k.SV->iLen}) EXPECT_EQ(v, 5000);
    for (int32_t v : {k.CA->iEnter, k.BV->iEnter, k.SV->iEnter}) EXPECT_EQ(v, 200);
    for (int32_t v : {k.CA->iLeave, k.BV->iLeave, k.SV->iLeave}) EXPECT_EQ(v, 4950);
    EXPECT_EQ(k.XG->iLenCM, 500);
    // One station per centimetre with both ends: 500 cm give 501, the last at 5000 mm.
    EXPECT_EQ(k.XG->axXS.size(), 501u);
    EXPECT_EQ(k.XG->axXS[500].iPoint, 5000);
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, -1);
    EXPECT_TRUE(k.UM->seamWaterOverlapUp2D);
    EXPECT_TRUE(k.UM->dimXG_Up2D);  // set by the application right after the design
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_FALSE(k.UM->CB_Up2D);
}

TEST_F(KayakTest, RedundantUpdateCopiesWithoutResizing) {
    Kayak& k = K();
    k.iLen = 4999;
    k.iEnter = 150;
    k.iLeave = 4800;
    k.BV->iMinKeelHalf = 9;
    k.BV->iMinSeamHalf = 4;
    k.SV->DetermineStartEndAngleRocker();
    k.RedundantUpdate();
    // The length in centimetres is cut, not rounded: 4999 / 10 gives 499. The stations stay at
    // 501, since this call copies the number without rebuilding them.
    EXPECT_EQ(k.XG->iLenCM, 499);
    EXPECT_EQ(k.XG->axXS.size(), 501u);
    EXPECT_EQ(k.SV->iLen, 4999);
    EXPECT_EQ(k.BV->iEnter, 150);
    EXPECT_EQ(k.CA->iLeave, 4800);
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, -1);
    EXPECT_EQ(k.SV->iStartSternMultiplyDelta, -1);
    EXPECT_EQ(k.XG->iMinKeelHalf, 9);
    EXPECT_EQ(k.XG->iMinSeamHalf, 4);
}

TEST_F(KayakTest, GenericDesignIsAlreadyConsistent) {
    Kayak& k = K();
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    const UpToDateManager& um = *k.UM;
    EXPECT_TRUE(um.allXS_Up2D && um.CB_Up2D && um.CF_Up2D && um.CLA_Up2D && um.seamWaterOverlapUp2D);
    EXPECT_EQ(k.iLeave, 4950);
    EXPECT_EQ(k.iEnter, 200);
    EXPECT_EQ(k.SV->aiDeckLocHt.uBound(), 5);
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, -1);
}

// The exit is kept 10 mm off the stern (4995 becomes 4990) and the entry 200 mm before the exit
// (4950 - 200 = 4750), but not below 10. A maximum outside the waterline goes to its middle, cut
// to whole centimetres: (205 + 4950) / 2 = 2577 gives 2570, and (10 + 140) / 2 = 75 gives 70. A
// maximum exactly on the exit is still inside.
TEST_F(KayakTest, LocationCorrections) {
    struct Case {
        const char* what;
        int32_t len, enter, leave, locMaxArea;
        int32_t wantEnter, wantLeave, wantLocMaxArea;
        bool cbCleared;
    } cases[] = {
        {"exit too near the stern", 5000, 200, 4995, 3200, 200, 4990, 3200, true},
        {"entry too near the exit", 5000, 4800, 4950, 3200, 4750, 4950, 4850, true},
        {"short hull: entry at 10 mm", 150, 200, 4950, 3200, 10, 140, 70, true},
        {"maximum before the entry", 5000, 205, 4950, 100, 205, 4950, 2570, true},
        {"maximum at the exit stays", 5000, 200, 4950, 4950, 200, 4950, 4950, false},
    };
    for (const Case& c : cases) {
        // Opens a new design for each case, so no correction carries over; K() is asked again
        // afterwards.
        App::Get().Open();
        Kayak& k = K();
        k.iLen = c.len;
        k.iEnter = c.enter;
        k.iLeave = c.leave;
        k.RedundantUpdate();
        k.CA->iLocMaxArea = c.locMaxArea;
        SetAllFlags(*k.UM);
        k.LocationConsistant();
        EXPECT_EQ(k.iEnter, c.wantEnter) << c.what;
        EXPECT_EQ(k.iLeave, c.wantLeave) << c.what;
        EXPECT_EQ(k.CA->iLocMaxArea, c.wantLocMaxArea) << c.what;
        EXPECT_EQ(k.UM->CB_Up2D, !c.cbCleared) << c.what;
        EXPECT_EQ(k.CA->iEnter, k.iEnter) << c.what;
        EXPECT_EQ(k.SV->iLeave, k.iLeave) << c.what;
    }
}

TEST_F(KayakTest, ShorterHullDropsDeckPointsPastTheSternAndMovesTheSeamMaximum) {
    Kayak& k = K();
    TwoIntArray deck;
    // With a length of 4000 the limit is 3990: the point exactly there stays, 4500 goes, and three
    // points leave an upper bound of 2.
    for (int32_t x : {1000, 3985, 3990, 4500}) deck.append(x, 250);
    k.SV->aiDeckLocHt = deck;
    k.iLen = 4000;
    k.iLeave = 3900;
    k.BV->iLocMaxSeamWth = 4000;
    k.RedundantUpdate();
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    ASSERT_EQ(k.SV->aiDeckLocHt.uBound(), 2);
    EXPECT_EQ(k.SV->aiDeckLocHt.get1(2), 3990);
    // Half the hull length, not the middle of the waterline, which would be (200 + 3900) / 2 =
    // 2050.
    EXPECT_EQ(k.BV->iLocMaxSeamWth, 2000);
    EXPECT_TRUE(k.UM->seamWaterOverlapUp2D);  // moved without a report
}

TEST_F(KayakTest, DeepestKeelPointAndWaterlineMaximumOffTheWaterlineMoveToItsMiddle) {
    Kayak& k = K();
    // One lies before the entry at 200, the other past the exit at 4950; both go to (200 + 4950) /
    // 2 = 2575, cut to 2570.
    k.SV->iLocLowRk = 100;
    k.BV->iLocMaxWL_Wth = 4990;
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    EXPECT_EQ(k.SV->iLocLowRk, 2570);
    EXPECT_EQ(k.BV->iLocMaxWL_Wth, 2570);
    EXPECT_FALSE(k.UM->CLA_Up2D);
    EXPECT_FALSE(k.UM->CF_Up2D);
}

}  // namespace
