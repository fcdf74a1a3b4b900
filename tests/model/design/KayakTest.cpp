/*
 * The tests edit a fresh Kayak, run RedundantUpdate, LocationConsistant, ApplyOrderRules or
 * Initialise on it, and check the values and flags that result. The edits are plain assignments
 * that tell nobody, so tests that change the length, entry or exit mostly call RedundantUpdate to
 * pass them on to the parts. What a call reports is seen by raising the UpToDateManager flags
 * beforehand and looking for those it cleared. Substitute locations come from whole-number
 * division by 20 and multiplication by 10, so they fall on multiples of 10 mm.
 */
#include "model/design/Kayak.h"

#include <gtest/gtest.h>

#include "model/design/DesignLimits.h"

#include "support/FreshDesign.h"

namespace {

class KayakTest : public FreshDesign {
protected:
    // Raises the flags by hand, so that one found false later was cleared by the call under test.
    // Nothing is computed here, so the results themselves may still be out of date. A flag missing
    // from this list could be cleared unnoticed.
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
    // One station every 10 mm plus the one at 0: 5000 div 10 + 1 = 501. The index is therefore the
    // distance from the bow in centimetres.
    EXPECT_EQ(k.XG->axXS.size(), 501u);
    EXPECT_EQ(k.XG->axXS[500].iPoint, 5000);
    // -1 stands for a rocker run not yet determined; DetermineStartEndAngleRocker replaces it.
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
    // The minimum half widths are edited in BV, from which XG takes its copy.
    k.BV->iMinKeelHalf = 9;
    k.BV->iMinSeamHalf = 4;
    // Gives the rocker runs real values first, so that the -1 expected below can only come from
    // RedundantUpdate.
    k.SV->DetermineStartEndAngleRocker();
    k.RedundantUpdate();
    EXPECT_EQ(k.XG->iLenCM, 499);
    // 499 cm would need 500 stations, so 501 proves that the sections were left alone. Between
    // this call and a resize, iLenCM and the size of axXS may disagree.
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
    // uBound is the last index, not the count, so 5 means that all six deck points are still
    // there.
    EXPECT_EQ(k.SV->aiDeckLocHt.uBound(), 5);
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, -1);
}

// Leaving a design window and the menu pass both run these; a rule left out of
// the one routine would show as a waterline outside the seam or a stale volume
// reported as current.
TEST_F(KayakTest, OrderRulesPutTheExitInOrderNarrowTheWaterlineAndMarkTheVolume) {
    Kayak& k = K();
    k.iLeave = 4995;
    // Wider than the generic seam, whose maximum is 580 mm, so the waterline has to be narrowed.
    // Assigning the field marks nothing, which is why the overlap is marked stale by hand on the
    // next line.
    k.BV->iMaxWL_Wth = 900;
    k.UM->MarkStale(DesignResult::seamWaterOverlap);
    k.UM->totalVolumeUp2D = true;
    k.ApplyOrderRules();
    EXPECT_EQ(k.iLeave, 5000 - DesignLimits::kExitBeforeStern);
    EXPECT_EQ(k.BV->iLeave, k.iLeave);
    EXPECT_LT(k.BV->iMaxWL_Wth, 900);
    // Checked at every station, because the two curves can cross away from their maxima even when
    // the maximum widths are in order.
    for (const CrossSection& xs : k.XG->axXS) EXPECT_LE(xs.rWatHalfWth, xs.rSeamHalfWth) << "station " << xs.iPoint;
    EXPECT_FALSE(k.UM->totalVolumeUp2D);
}

TEST_F(KayakTest, OrderRulesOnAnOrderedDesignOnlyMarkTheVolume) {
    Kayak& k = K();
    SetAllFlags(*k.UM);
    k.ApplyOrderRules();
    EXPECT_EQ(k.iLeave, 4950);
    EXPECT_EQ(k.iEnter, 200);
    EXPECT_EQ(k.BV->iMaxWL_Wth, 530);
    const UpToDateManager& um = *k.UM;
    EXPECT_TRUE(um.allXS_Up2D && um.CB_Up2D && um.seamWaterOverlapUp2D);
    // The volume flag falls although no value moved, so a call on an ordered design still leads to
    // a new volume.
    EXPECT_FALSE(um.totalVolumeUp2D);
}

TEST_F(KayakTest, LocationCorrections) {
    // Rows traced: the exit goes to 5000 - 10 = 4990; the entry goes to 4950 - 200 = 4750, which
    // leaves the maximum 3200 before it, so that moves to ((4750 + 4950) div 20) x 10 = 4850. In
    // the fourth row (205 + 4950) div 20 = 257, giving 2570.
    struct Case {
        const char* what;
        int32_t len, enter, leave, locMaxArea;
        int32_t wantEnter, wantLeave, wantLocMaxArea;
        // False only where nothing moves: a maximum exactly at the exit is still within bounds.
        bool cbCleared;
    } cases[] = {
        {"exit too near the stern", 5000, 200, 4995, 3200, 200, 4990, 3200, true},
        {"entry too near the exit", 5000, 4800, 4950, 3200, 4750, 4950, 4850, true},
        {"short hull: entry at 10 mm", 150, 200, 4950, 3200, 10, 140, 70, true},
        {"maximum before the entry", 5000, 205, 4950, 100, 205, 4950, 2570, true},
        {"maximum at the exit stays", 5000, 200, 4950, 4950, 200, 4950, 4950, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly opened design, so corrections made for one cannot help or
        // spoil the next. K() is asked again afterwards to get the design now open.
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
        // No RedundantUpdate follows the corrections, so LocationConsistant itself must have
        // passed the corrected entry and exit to the parts.
        EXPECT_EQ(k.CA->iEnter, k.iEnter) << c.what;
        EXPECT_EQ(k.SV->iLeave, k.iLeave) << c.what;
    }
}

TEST_F(KayakTest, ShorterHullDropsDeckPointsPastTheSternAndMovesTheSeamMaximum) {
    Kayak& k = K();
    TwoIntArray deck;
    for (int32_t x : {1000, 3985, 3990, 4500}) deck.append(x, 250);
    k.SV->aiDeckLocHt = deck;
    k.iLen = 4000;
    k.iLeave = 3900;
    // Exactly at the stern, which is already out of bounds for the seam maximum. Its substitute is
    // half the length, (4000 div 20) x 10 = 2000; the middle of the waterline would have been
    // 2050.
    k.BV->iLocMaxSeamWth = 4000;
    k.RedundantUpdate();
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    ASSERT_EQ(k.SV->aiDeckLocHt.uBound(), 2);
    // The point at 3990, 10 mm before the stern, survives and is now the last; only 4500 was
    // dropped.
    EXPECT_EQ(k.SV->aiDeckLocHt.get1(2), 3990);
    EXPECT_EQ(k.BV->iLocMaxSeamWth, 2000);
    EXPECT_TRUE(k.UM->seamWaterOverlapUp2D);  // moved without a report
}

TEST_F(KayakTest, DeepestKeelPointAndWaterlineMaximumOffTheWaterlineMoveToItsMiddle) {
    Kayak& k = K();
    // 100 and 4990 both lie on the hull but outside the waterline, which runs from 200 to 4950.
    // These two locations are held to the waterline and fall back to its middle, ((200 + 4950) div
    // 20) x 10 = 2570.
    k.SV->iLocLowRk = 100;
    k.BV->iLocMaxWL_Wth = 4990;
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    EXPECT_EQ(k.SV->iLocLowRk, 2570);
    EXPECT_EQ(k.BV->iLocMaxWL_Wth, 2570);
    EXPECT_FALSE(k.UM->CLA_Up2D);
    EXPECT_FALSE(k.UM->CF_Up2D);
}

TEST_F(KayakTest, NewDesignHoldsItsOwnValuesAndFreshParts) {
    const Kayak& k = K();
    // d = 4950 - 200 = 4750; (4750 div 200) x 100 = 2300, not offset by the entry.
    EXPECT_EQ(k.iLocation, 2300);
    EXPECT_EQ(k.LOC->iLocation, 2300);
    EXPECT_TRUE(k.LOC->sDraft.empty());
    EXPECT_EQ(k.LOC->rUW_Area, 0.0);
    EXPECT_FALSE(k.fLocationLine);
    EXPECT_FALSE(k.fDirty);
    EXPECT_TRUE(k.sNote.empty());
    EXPECT_EQ(k.iAlpStartBow, -1);
    EXPECT_EQ(k.iAlpStartStern, -1);
    EXPECT_EQ(k.PolyOskra->PolyNum, 0);
    EXPECT_EQ(k.PolyOskra->TotalVolumeCM3, 0);
    EXPECT_EQ(k.PolyOskra->TotalDisplacementKG, 0.0);
    // An upper bound of -1 means an array with no elements.
    EXPECT_EQ(k.PolyOskra->VolWaterlineCM3.uBound(), -1);
    EXPECT_EQ(k.PAL->colorOrig, (platform::Color{0, 0, 192}));
}

TEST_F(KayakTest, ReinitialisingKeepsTheNoteAndRenewsEveryPart) {
    Kayak& k = K();
    k.sNote = "two~ lines\\second";
    // Everything checked below is first moved off its default, so finding the default again proves
    // a reset.
    k.sName = "Mine";
    k.iLen = 4100;
    k.iLocation = 800;
    k.fDirty = true;
    k.fLocationLine = true;
    k.PAL->colorOrig = platform::Color{1, 2, 3};
    k.CA->iAb = 77;
    k.PolyOskra->TotalVolumeCM3 = 123;
    k.UM->allXS_Up2D = true;
    // Only the palette is shown to keep its address. Nothing here promises that for the other
    // parts, so they are reached through k again after Initialise.
    const Palette* oldPalette = k.PAL.get();
    k.Initialise();
    EXPECT_EQ(k.sNote, "two~ lines\\second");
    EXPECT_EQ(k.sName, "Generic");
    EXPECT_EQ(k.iLen, 5000);
    EXPECT_EQ(k.iLocation, 2300);
    EXPECT_EQ(k.LOC->iLocation, 2300);
    EXPECT_FALSE(k.fDirty);
    EXPECT_FALSE(k.fLocationLine);
    EXPECT_EQ(k.PAL.get(), oldPalette) << "reset in place: open windows' swatches point into it";
    EXPECT_EQ(k.PAL->colorOrig, (platform::Color{0, 0, 192}));
    EXPECT_EQ(k.CA->iAb, 26);
    EXPECT_EQ(k.PolyOskra->TotalVolumeCM3, 0);
    EXPECT_FALSE(k.UM->allXS_Up2D);
    EXPECT_EQ(k.XG->axXS.size(), 501u);
}

TEST_F(KayakTest, RedundantUpdateForgetsTheRockerRunsEvenWithoutAChange) {
    Kayak& k = K();
    k.SV->DetermineStartEndAngleRocker();
    // Asserted, not just expected: if the runs were still -1 here, the checks after
    // RedundantUpdate would prove nothing.
    ASSERT_NE(k.SV->iStartBowMultiplyDelta, -1);
    ASSERT_NE(k.SV->iStartSternMultiplyDelta, -1);
    k.RedundantUpdate();
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, -1);
    EXPECT_EQ(k.SV->iStartSternMultiplyDelta, -1);
    k.iLen = 5009;
    k.RedundantUpdate();
    // 5009 div 10 = 500: the odd millimetres are dropped, so the last 9 mm of the hull lie past
    // the last station.
    EXPECT_EQ(k.XG->iLenCM, 500);
}

// The reported names, in order, through a manager whose flags are all set: each
// name clears its own flags, so the cleared set tells which names came.
TEST_F(KayakTest, ShortHullReportsTheExitOnceAndTheEntryTwice) {
    Kayak& k = K();
    k.iLen = 150;
    k.RedundantUpdate();
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    EXPECT_EQ(k.iLeave, 140);
    EXPECT_EQ(k.iEnter, 10);  // first 140 - 200 = -60, then 10
    // Both substitutes: half = (150 div 20) x 10 = 70, middle = ((10 + 140) div 20) x 10 = 70.
    EXPECT_EQ(k.CA->iLocMaxArea, 70);
    // On this hull half the length and the middle of the waterline are both 70, so these checks
    // cannot tell which substitute was used.
    EXPECT_EQ(k.BV->iLocMaxSeamWth, 70);
    EXPECT_EQ(k.SV->iLocSeamHtLow, 70);
    EXPECT_EQ(k.iLocation, 70);
    EXPECT_EQ(k.LOC->iLocation, 70);
    EXPECT_FALSE(k.UM->totalVolumeUp2D);  // only "iLeave" and "iLocMaxArea" clear it
}

TEST_F(KayakTest, CurrentLocationRules) {
    // The two locations have different lower bounds: the design's own may be 0 or 5, while the
    // readout's must be at least 10. Both must be less than the length, and either one falls back
    // to half the length without affecting the other.
    struct Case {
        const char* what;
        int32_t len, location, locLocation;
        int32_t wantLocation, wantLocLocation;
    } cases[] = {
        // (4995 div 20) x 10 = 2490.
        {"location at the stern tip", 4995, 4995, 2300, 2490, 2300},
        {"location of 5 mm stays", 4995, 5, 2300, 5, 2300},
        {"readout station 0 moves, location 0 stays", 5000, 0, 0, 0, 2500},
        {"readout station 9 moves", 5000, 2300, 9, 2300, 2500},
        {"readout station 10 stays", 5000, 2300, 10, 2300, 10},
        {"readout station at the stern moves", 5000, 2300, 5000, 2300, 2500},
        {"location just inside stays", 5000, 4999, 4999, 4999, 4999},
    };
    for (const Case& c : cases) {
        App::Get().Open();
        Kayak& k = K();
        k.iLen = c.len;
        // Well inside both lengths used, so no exit correction can clear a flag and confuse the
        // last check.
        k.iLeave = 4900;
        k.RedundantUpdate();
        k.iLocation = c.location;
        k.LOC->iLocation = c.locLocation;
        SetAllFlags(*k.UM);
        k.LocationConsistant();
        EXPECT_EQ(k.iLocation, c.wantLocation) << c.what;
        EXPECT_EQ(k.LOC->iLocation, c.wantLocLocation) << c.what;
        EXPECT_TRUE(k.UM->allXS_Up2D) << c.what << ": a moved location is not reported";
    }
}

TEST_F(KayakTest, EntryPushedBeforeTheExitIsReportedOnce) {
    Kayak& k = K();
    k.iEnter = 4800;
    k.RedundantUpdate();
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    EXPECT_EQ(k.iEnter, 4750);
    EXPECT_FALSE(k.UM->CB_Up2D);            // "iEnter" (and "iLocMaxArea": 3200 < 4750)
    EXPECT_FALSE(k.UM->totalVolumeUp2D);    // "iLocMaxArea" moved the maximum to the middle
    EXPECT_EQ(k.CA->iLocMaxArea, ((4750 + 4950) / 20) * 10);
}

TEST_F(KayakTest, SeamLowPointOffTheHullMovesToHalfTheLengthUnreported) {
    Kayak& k = K();
    k.SV->iLocSeamHtLow = 5;
    SetAllFlags(*k.UM);
    k.LocationConsistant();
    // Half the length, 2500, and not the middle of the waterline, 2570: the seam runs the whole
    // hull, so its low point is held to the hull's ends.
    EXPECT_EQ(k.SV->iLocSeamHtLow, 2500);
    EXPECT_TRUE(k.UM->allXS_Up2D);
}

}  // namespace
