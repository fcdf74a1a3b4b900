#include "model/design/UpToDateManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "support/FreshDesign.h"

namespace {

// Flags in a fixed order, for tables: CB CF dimXG allXS CLA entry exit overlap deck specific volume.
struct Flags {
    bool f[11];
};

Flags read(const UpToDateManager& um) {
    return {{um.CB_Up2D, um.CF_Up2D, um.dimXG_Up2D, um.allXS_Up2D, um.CLA_Up2D, um.halfAngEntryUp2D,
             um.halfAngExitUp2D, um.seamWaterOverlapUp2D, um.highestDeckUp2D, um.specificXS_Up2D,
             um.totalVolumeUp2D}};
}

void setAll(UpToDateManager& um, bool v) {
    um.CB_Up2D = um.CF_Up2D = um.dimXG_Up2D = um.allXS_Up2D = um.CLA_Up2D = v;
    um.halfAngEntryUp2D = um.halfAngExitUp2D = um.seamWaterOverlapUp2D = v;
    um.highestDeckUp2D = um.specificXS_Up2D = um.totalVolumeUp2D = v;
}

const char* kFlagNames[11] = {"CB",       "CF",      "dimXG", "allXS",    "CLA",   "entry",
                              "exit",     "overlap", "deck",  "specific", "volume"};

TEST(UpToDateManagerTest, NewManagerHasOnlyTheOverlapCheckCurrent) {
    const Flags f = read(UpToDateManager());
    for (int i = 0; i < 11; ++i) EXPECT_EQ(f.f[i], i == 7) << kFlagNames[i];
}

struct Row {
    DesignItem item;
    std::string cleared;  // letters of the flags cleared, in the order of kFlagNames
    const char* name() const { return UpToDateManager::ChangeOf(item).name; }
};

// Letters: B CB, F CF, D dimXG, A allXS, L CLA, N entry, X exit, O overlap, H deck, S specific, V volume.
// Every change that makes the sections stale makes the polygon volume stale too.
using DI = DesignItem;
const Row kRows[] = {
    {DI::iLen, "BFDALNXOSV"},       {DI::iEnter, "BFALNXOSV"},  {DI::iLeave, "BFALNXOSV"},
    {DI::iLocMaxArea, "BASV"},      {DI::iMaxArea, "ASV"},      {DI::rDisplacement, "ASV"},
    {DI::iAb, "ASV"},               {DI::iAs, "ASV"},           {DI::iWb, "AFNOSV"},
    {DI::iWmb, "AFNOSV"},           {DI::iWms, "AFXOSV"},       {DI::iWs, "AFXOSV"},
    {DI::iPb, "AOSV"},              {DI::iPs, "AOSV"},          {DI::iMaxWL_Wth, "AFNXOV"},
    {DI::iLocMaxWL_Wth, "AFNXOSV"}, {DI::iMaxSeamWth, "AOSV"},  {DI::iLocMaxSeamWth, "AOSV"},
    {DI::iMinSeamHalf, "AV"},       {DI::iMinKeelHalf, "ASV"},  {DI::iDft, "ALSV"},
    {DI::iLocLowRk, "ALSV"},        {DI::iSb, "ASV"},           {DI::iSs, "ASV"},
    {DI::iRb, "ALSV"},              {DI::iRs, "ALSV"},          {DI::iLocSeamHtLow, "ASV"},
    {DI::iSeamHtLow, "ASV"},        {DI::iSeamHtBow, "AHSV"},   {DI::iSeamHtStern, "AHSV"},
    {DI::deck, "AHSV"},             {DI::rMaxWatAng, "ASV"},    {DI::rMaxKeelAng, "ASV"},
    // A section's side or deck shape changes the polygon hull, not the sections' values.
    {DI::SideDeckShape, "V"},
};

TEST(UpToDateManagerTest, ItemChangedClearsExactlyTheDependentFlags) {
    const std::string letters = "BFDALNXOHSV";
    for (const Row& r : kRows) {
        UpToDateManager um;
        setAll(um, true);
        um.ItemChanged(r.item);
        const Flags f = read(um);
        for (int i = 0; i < 11; ++i) {
            const bool cleared = r.cleared.find(letters[i]) != std::string::npos;
            EXPECT_EQ(f.f[i], !cleared) << r.name() << " " << kFlagNames[i];
        }
    }
}

TEST(UpToDateManagerTest, ItemChangedNeverSetsAFlag) {
    for (const Row& r : kRows) {
        UpToDateManager um;
        setAll(um, false);
        um.ItemChanged(r.item);
        const Flags f = read(um);
        for (int i = 0; i < 11; ++i) EXPECT_FALSE(f.f[i]) << r.name() << " " << kFlagNames[i];
    }
}

class UpdateIfNecessaryTest : public FreshDesign {};

TEST_F(UpdateIfNecessaryTest, RunsOnlyWhenTheFlagIsClear) {
    Kayak& k = K();
    UpToDateManager& um = *k.UM;
    um.CB_Up2D = true;
    um.UpdateIfNecessary(DesignResult::CB);
    EXPECT_EQ(k.CA->iCenterBuoy, 0);  // nothing ran
    um.MarkStale(DesignResult::CB);
    um.UpdateIfNecessary(DesignResult::CB);
    EXPECT_EQ(k.CA->iCenterBuoy, 2877);
    EXPECT_TRUE(um.CB_Up2D);

    um.UpdateIfNecessary(DesignResult::CF);
    EXPECT_EQ(k.BV->iLongCenterFloat, 2639);
    EXPECT_TRUE(um.CF_Up2D);

    um.UpdateIfNecessary(DesignResult::CLA);
    EXPECT_TRUE(um.CLA_Up2D);
    EXPECT_GT(k.SV->rLateralPlaneArea, 0.0);

    k.SV->iHighestDeck = 0;
    um.UpdateIfNecessary(DesignResult::deck);
    EXPECT_EQ(k.SV->iHighestDeck, 390);

    um.UpdateIfNecessary(DesignResult::allXS);
    EXPECT_TRUE(um.allXS_Up2D);
    EXPECT_EQ(k.XG->axXS[100].rWatHalfWth, k.BV->rWatWthHalfAtPoint(1000));

    k.SV->iHighestDeck = 0;
    um.UpdateIfNecessary(DesignResult::deck);  // current now: nothing runs
    EXPECT_EQ(k.SV->iHighestDeck, 0);
}

TEST_F(UpdateIfNecessaryTest, HalfAnglesRunWhenEitherIsStale) {
    Kayak& k = K();
    UpToDateManager& um = *k.UM;
    um.MarkStale(DesignResult::halfAngleEntry);
    um.halfAngExitUp2D = true;
    um.UpdateIfNecessary(DesignResult::halfAngleExit);
    EXPECT_EQ(k.BV->sHalfAngleEntry, "9.6");
    EXPECT_TRUE(um.halfAngEntryUp2D);
    k.BV->sHalfAngleEntry.clear();
    um.MarkStale(DesignResult::halfAngleExit);
    um.UpdateIfNecessary(DesignResult::halfAngleEntry);
    EXPECT_EQ(k.BV->sHalfAngleEntry, "9.6");
}

TEST_F(UpdateIfNecessaryTest, DimensionFollowsTheLength) {
    Kayak& k = K();
    k.iLen = 4000;
    k.RedundantUpdate();
    k.UM->ItemChanged(DesignItem::iLen);
    k.UM->UpdateIfNecessary(DesignResult::dimXG);
    EXPECT_EQ(k.XG->axXS.size(), 401u);
    EXPECT_TRUE(k.UM->dimXG_Up2D);
}

// A hull change must not leave the volume below each waterline in place: that
// table is rebuilt only when it is found empty.
class WaterlineTableTest : public FreshDesign {
protected:
    static void FillPolygonRecord(Kayak& k) {
        PolyKayak& p = *k.PolyOskra;
        p.PolyNum = 499;
        p.TotalVolumeCM3 = 130000;
        p.TotalDisplacementKG = 130.0;
        p.VolWaterlineCM3.myRedim(3);
        p.VolWaterlineCM3.set(1, -135, 1000);
    }
};

TEST_F(WaterlineTableTest, EveryListedValueEmptiesTheTable) {
    for (const Row& r : kRows) {
        if (r.cleared.empty()) continue;
        App::Get().Open();
        Kayak& k = K();
        setAll(*k.UM, true);
        FillPolygonRecord(k);
        k.UM->ItemChanged(r.item);
        const PolyKayak& p = *k.PolyOskra;
        EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1) << r.name();
        EXPECT_EQ(p.PolyNum, 499) << r.name() << ": the polygons stay";
        const bool volumeStale = r.cleared.find('V') != std::string::npos;
        // Where the total volume is marked stale its totals read "not computed";
        // elsewhere they stand with their flag.
        EXPECT_EQ(p.TotalVolumeCM3, volumeStale ? -1 : 130000) << r.name();
        EXPECT_EQ(p.TotalDisplacementKG, volumeStale ? -1.0 : 130.0) << r.name();
    }
}

// A shape change makes the polygon volume stale even while the sections are
// out of date, so no stale total survives until then.
TEST_F(WaterlineTableTest, AShapeChangeForgetsThePolygonVolumeWhateverTheSections) {
    Kayak& k = K();
    setAll(*k.UM, true);
    k.UM->MarkStale(DesignResult::allXS);
    FillPolygonRecord(k);
    k.UM->ItemChanged(DesignItem::SideDeckShape);
    EXPECT_FALSE(k.UM->totalVolumeUp2D);
    EXPECT_TRUE(k.UM->specificXS_Up2D);
    EXPECT_EQ(k.PolyOskra->TotalVolumeCM3, -1);
    EXPECT_EQ(k.PolyOskra->TotalDisplacementKG, -1.0);
    EXPECT_EQ(k.PolyOskra->VolWaterlineCM3.uBound(), -1);
}

TEST_F(WaterlineTableTest, AManagerOfAnotherDesignLeavesTheCurrentOneAlone) {
    Kayak& k = K();
    FillPolygonRecord(k);
    UpToDateManager other;
    other.ItemChanged(DesignItem::iLeave);
    EXPECT_EQ(k.PolyOskra->VolWaterlineCM3.uBound(), 3);
    EXPECT_EQ(k.PolyOskra->TotalVolumeCM3, 130000);
}

// Over every row of the table: a change that makes the sections stale also
// makes the polygon volume stale and empties the owner's polygon totals and its
// waterline table, while the polygons themselves stay.
TEST_F(WaterlineTableTest, EveryChangeOfTheSectionsForgetsThePolygonVolume) {
    ASSERT_FALSE(UpToDateManager::Changes().empty());
    for (const UpToDateManager::Change& change : UpToDateManager::Changes()) {
        Kayak& k = K();
        setAll(*k.UM, true);
        FillPolygonRecord(k);
        k.UM->ItemChanged(change.item);
        if (k.UM->allXS_Up2D) continue;  // a change that leaves the sections alone
        EXPECT_FALSE(k.UM->totalVolumeUp2D) << change.name;
        const PolyKayak& p = *k.PolyOskra;
        EXPECT_EQ(p.TotalVolumeCM3, -1) << change.name;
        EXPECT_EQ(p.TotalDisplacementKG, -1.0) << change.name;
        EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1) << change.name;
        EXPECT_EQ(p.PolyNum, 499) << change.name << ": the polygons stay";
    }
}

TEST(UpToDateManagerTable, EveryRowHasOneNameAndItsOwnItem) {
    std::set<std::string> seen;
    for (const UpToDateManager::Change& c : UpToDateManager::Changes()) {
        std::string lowerName = c.name;
        for (char& ch : lowerName) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(seen.insert(lowerName).second) << c.name << " has two rows";
        EXPECT_NE(c.clears, 0u) << c.name << " clears nothing";
        EXPECT_EQ(&UpToDateManager::ChangeOf(c.item), &c) << c.name;
    }
}

}  // namespace
