// The export model's settings, accessors and release; the slider's accuracies;
// the keel half-width out of the water; the layout of the sample stations.
#include <gtest/gtest.h>

#include <cmath>

#include "export/DXF.h"
#include "export/DXFExport.h"
#include "platform/RecordingServices.h"

namespace {

TEST(DXFModel, NewModelHoldsTheDefaultsAndEmptyArrays) {
    DXF m;
    EXPECT_EQ(m.GetTotBulk(), 0);
    EXPECT_EQ(m.GetTotUW(), 0);
    EXPECT_EQ(m.GetNumSD(), 0);
    EXPECT_EQ(m.GetNumUW(), 0);
    EXPECT_EQ(m.GetTotalVertexNum(), 200);
    EXPECT_EQ(m.GetAccuracyProfile(), 4);  // 4.4 with the fraction dropped
    EXPECT_EQ(m.AccuracyProfile, 4.4);     // an export before the slider moves uses 4.4 / 8.7
    EXPECT_DOUBLE_EQ(m.AccuracyXS, 8.7);
    EXPECT_FALSE(m.CheckPointToLine);
    EXPECT_FALSE(m.ShowMsgBoxes);
    EXPECT_FALSE(m.BothSides);
    EXPECT_EQ(m.Discrepancy, 0);
    EXPECT_EQ(m.LowIndex, 0);
    EXPECT_EQ(m.LastDateTimeStamp, "0000_0000");
    // The upper bound of an empty array is -1. The list is kept by hand: an array added to the
    // model is checked only once it is entered here and the 21 below is raised with it.
    const int32_t bounds[] = {m.BZ.UBound(),       m.SD.UBound(),      m.UW.UBound(),      m.DK.UBound(),
                              m.ActDkY.UBound(),   m.ActSmY.UBound(),  m.ActSmX.UBound(),  m.ActWaX.UBound(),
                              m.ActKlY.UBound(),   m.PreDkY.UBound(),  m.PreKlY.UBound(),  m.PreSmX.UBound(),
                              m.PreSmY.UBound(),   m.PreWaX.UBound(),  m.ActPreZmm.UBound(), m.VertexDK.UBound(),
                              m.VertexSD.UBound(), m.VertexUW.UBound(), m.XSActDK.UBound(), m.XSActSD.UBound(),
                              m.XSActUW.UBound()};
    EXPECT_EQ(std::size(bounds), 21u);
    for (int32_t b : bounds) EXPECT_EQ(b, -1);
}

TEST(DXFModel, AccuracyProfileIsTruncatedToAWholeNumber) {
    DXF m;
    m.SetAccuracyProfileXS(15.05, 30.1);
    EXPECT_EQ(m.AccuracyProfile, 15.05);
    EXPECT_EQ(m.AccuracyXS, 30.1);
    EXPECT_EQ(m.GetAccuracyProfile(), 15);
    m.SetAccuracyProfileXS(0.05, 0.1);
    // The fraction is dropped, not rounded, so the getter gives 0 while the field still holds
    // 0.05. The getter cannot stand in for the field as a threshold.
    EXPECT_EQ(m.GetAccuracyProfile(), 0);
}

TEST(DXFModel, ReleaseEmptiesTheArraysAndKeepsTheCounts) {
    platform::RecordingServices services;
    DXF m;
    // Each stage needs the one before: the bulkheads, the room for their section samples, the
    // samples, then the vertices chosen from them.
    m.TestFillAct();
    m.DimensionXS_Arrays();
    m.TestFillActXS();
    m.AddEnoughVertices();
    const int32_t counts[] = {m.TotBulk, m.NumDK, m.NumSD, m.NumUW, m.EnterNB, m.LeaveNB, m.TotUW, m.OffsetUW};
    m.FreeProfileMemory();
    EXPECT_EQ(m.BZ.UBound(), -1);
    EXPECT_EQ(m.ActDkY.UBound(), -1);
    EXPECT_EQ(m.DK.Count(), 6);  // the point lists stay until the section release
    m.FreeXSMemory();
    EXPECT_EQ(m.DK.UBound(), -1);
    EXPECT_EQ(m.XSActUW.UBound(), -1);
    EXPECT_EQ(m.VertexDK.UBound(), -1);
    // Same order as counts, since the loop pairs them by index. TotBulk still says 6 when BZ is
    // empty, so after a release the counts no longer bound the arrays.
    const int32_t after[] = {m.TotBulk, m.NumDK, m.NumSD, m.NumUW, m.EnterNB, m.LeaveNB, m.TotUW, m.OffsetUW};
    for (size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(after[i], counts[i]) << i;
    m.FreeProfileMemory();  // again on an empty model: nothing to do, no failure
    m.FreeXSMemory();
    EXPECT_TRUE(services.messages.empty());
}

// xs = (10 - sqrt(v)) * 3 + 0.1, worked by hand: sqrt(50) = 7.0710678118654755,
// sqrt(75) = 8.660254037844387. Tolerance: a few ulps of the hand values.
TEST(DXFModel, SliderPositionGivesTheAccuracies) {
    // Position 25 gives (10 - 5) * 3 + 0.1 = 15.1, and 100 still leaves 0.1, so the accuracy never
    // reaches zero. The profile accuracy is half the section's: 50 gives about 4.44 and 8.89, near
    // the defaults of a new model but not equal to them.
    struct Case {
        int32_t v;
        double xs;
    } cases[] = {{0, 30.1}, {25, 15.1}, {50, 8.886796564403573}, {75, 4.119237886466838}, {100, 0.1}};
    for (const Case& c : cases) {
        const DXFExport::Accuracies a = DXFExport::FromSlider(c.v);
        EXPECT_NEAR(a.section, c.xs, 1e-14) << c.v;
        EXPECT_NEAR(a.profile, c.xs / 2, 1e-14) << c.v;
    }
}

TEST(DXFModel, KeelHalfWidthRunsStraightFromTheWaterlineToTheTip) {
    DXF m;
    m.xEnterLeave = 20;
    m.xBow = 50;
    m.yBow = 300;
    m.xStern = 35;
    m.yStern = 250;
    // The expected widths follow xEnterLeave + (xBow - xEnterLeave) * y / yBow, here 20 + 30 * y /
    // 300. Nothing is clamped: heights above the tip or below the waterline extend the same line,
    // even to a negative width.
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(0), 20);
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(300), 50);
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(600), 80);   // 2 xBow - xEnterLeave
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(-300), -10); // 2 xEnterLeave - xBow
    EXPECT_EQ(m.rKeelWidthSternOutOfWater(250), 35);
    // Halfway up the stern: 20 + (35 - 20) * 125 / 250 = 27.5.
    EXPECT_EQ(m.rKeelWidthSternOutOfWater(125), 27.5);
    // A tip on the waterline: no rise to scale by, and never a division by 0.
    m.yBow = 0;
    m.yStern = 0;
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(0), 20);
    EXPECT_EQ(m.rKeelWidthBowOutOfWater(45), 20);
    EXPECT_EQ(m.rKeelWidthSternOutOfWater(-12), 20);
}

TEST(DXFModel, SampleStationsEveryCentimetreWithEntryAndExitInserted) {
    // The grid 10 to 4990 has 499 stations. Entry 200 and exit 4950 lie on it and add none; 1234
    // and 3456 lie off it and make 501. The water stations exclude entry and exit themselves: 210
    // to 4940 is 474 of them.
    struct Case {
        int32_t len, enter, leave;
        int32_t count, offset, waterCount, firstWater, lastWater;
    } cases[] = {
        {5000, 200, 4950, 499, 20, 474, 210, 4940},
        {5000, 1234, 3456, 501, 124, 222, 1240, 3450},
        {5005, 200, 4950, 499, 20, 474, 210, 4940},
    };
    for (const Case& c : cases) {
        DXF m;
        m.zStern = c.len;
        m.zEnter = c.enter;
        m.zLeave = c.leave;
        m.DimensionActPreArrays();
        ASSERT_EQ(m.ActPreZmm.Count(), c.count) << c.enter;
        EXPECT_EQ(m.ActPreZmm[0], 10);
        EXPECT_EQ(m.ActPreZmm[c.count - 1], 4990);
        // Strictly rising also means that an entry or exit already on the grid is not inserted a
        // second time.
        for (int32_t i = 1; i < c.count; ++i) ASSERT_LT(m.ActPreZmm[i - 1], m.ActPreZmm[i]);
        // The waterline arrays cover only the water stations, so their index i belongs to station
        // i + OffsetActPreWa.
        EXPECT_EQ(m.OffsetActPreWa, c.offset);
        EXPECT_EQ(m.ActPreZmm[c.offset], c.firstWater);
        EXPECT_EQ(m.ActWaX.Count(), c.waterCount);
        EXPECT_EQ(m.ActPreZmm[c.offset + c.waterCount - 1], c.lastWater);
        for (const platform::DoubleArray* a : {&m.ActDkY, &m.ActKlY, &m.PreSmX, &m.PreSmY})
            EXPECT_EQ(a->Count(), c.count);
        EXPECT_EQ(m.PreWaX.Count(), c.waterCount);
    }
    DXF odd;
    odd.zStern = 5000;
    odd.zEnter = 1234;
    odd.zLeave = 3456;
    odd.DimensionActPreArrays();
    // Each inserted station moves the later ones up by one: 1240 sits at 124 instead of 123, and
    // 3460 at 347 instead of 345. The index (z - 10) / 10 therefore holds throughout only when
    // entry and exit are on the grid.
    EXPECT_EQ(odd.ActPreZmm[122], 1230);
    EXPECT_EQ(odd.ActPreZmm[123], 1234);
    EXPECT_EQ(odd.ActPreZmm[124], 1240);
    EXPECT_EQ(odd.ActPreZmm[345], 3450);
    EXPECT_EQ(odd.ActPreZmm[346], 3456);
    EXPECT_EQ(odd.ActPreZmm[347], 3460);
}

}  // namespace
