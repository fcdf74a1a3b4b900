/*
 * Checks how PriorStability moves a current righting-arm curve, with its height, name, weight and
 * time, into a store of at most eight priors. The helper addPrior feeds numbered curves through
 * the setters and ArchiveCurrent, and column picks the matching GZ column to read back. Because
 * each curve carries its number in its values, a shift after a ninth archive or a deletion shows
 * up as a wrong number. Curve columns and the lists of names, times, heights and weights must move
 * together, so the tests compare both.
 */
#include "model/group/PriorStability.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingServices.h"

namespace {

// A 91-value curve (0 to 90 degrees of heel) whose every value tells its curve
// and its row apart: tag + row / 100.
platform::SingleArray curve(float tag) {
    // The argument is the highest index, not a count, so the loop runs through 90 inclusive.
    platform::SingleArray c(90);
    for (int32_t r = 0; r <= 90; ++r) c[r] = tag + static_cast<float>(r) / 100.0f;
    return c;
}

// The curve must be set before ArchiveCurrent, which does nothing without one. For k = 3 the prior
// holds values 3.00 to 3.90, height 103, weight 53 and time 12:00:03. Keep k to one digit, or the
// seconds gain a third.
void addPrior(PriorStability& s, int32_t k) {
    s.SetCurrentStabilityFromArray(curve(static_cast<float>(k)));
    s.SetCurrentHtNmWtTime(100 + k, "Design " + std::to_string(k), 50 + k, "12:00:0" + std::to_string(k));
    s.ArchiveCurrent();
}

// Here k counts from 1, while GetNm, GetTm, GetHt and GetWt count from 0: prior k pairs column(s,
// k) with entry k - 1. A k outside 1 to 8 reads past the pointer list.
const platform::SingleArray& column(const PriorStability& s, int32_t k) {
    const platform::SingleArray* cols[] = {&s.GZ.ar1, &s.GZ.ar2, &s.GZ.ar3, &s.GZ.ar4,
                                           &s.GZ.ar5, &s.GZ.ar6, &s.GZ.ar7, &s.GZ.ar8};
    return *cols[k - 1];
}

TEST(PriorStabilityTest, NewStoreIsEmptyAndArchivesNothingWithoutACurve) {
    PriorStability s;
    EXPECT_EQ(s.NumPrior, 0);
    EXPECT_EQ(s.MaxPriors, 8);
    EXPECT_EQ(s.GZ.uBound(), -1);
    EXPECT_EQ(s.GetNm(0), "");
    EXPECT_EQ(s.GetHt(0), 0);
    s.SetCurrentHtNmWtTime(300, "Name", 80, "10:11:12");
    s.ArchiveCurrent();
    EXPECT_EQ(s.NumPrior, 0);
    EXPECT_EQ(s.GZ.uBound(), -1);
    EXPECT_EQ(s.CurrentName, "Name");  // the data wait for a curve
    EXPECT_EQ(s.CurrentHeightCG, 300);
}

TEST(PriorStabilityTest, FirstArchiveGivesEveryColumnTheCurvesRows) {
    PriorStability s;
    addPrior(s, 1);
    EXPECT_EQ(s.NumPrior, 1);
    ASSERT_EQ(s.GZ.uBound(), 90);
    EXPECT_FLOAT_EQ(column(s, 1)[90], 1.9f);
    // The first archive sizes all eight columns, so the unused ones hold zeros rather than being
    // empty.
    for (int32_t k = 2; k <= 8; ++k) {
        ASSERT_EQ(column(s, k).UBound(), 90) << k;
        EXPECT_EQ(column(s, k)[45], 0.0f) << k;
    }
    EXPECT_EQ(s.GetNm(0), "Design 1");
    EXPECT_EQ(s.GetTm(0), "12:00:01");
    EXPECT_EQ(s.GetHt(0), 101);
    EXPECT_EQ(s.GetWt(0), 51);
    // The current curve and its data are gone; archiving again changes nothing.
    EXPECT_EQ(s.CurrentStability.UBound(), -1);
    EXPECT_EQ(s.CurrentName, "");
    EXPECT_EQ(s.CurrentHeightCG, 0);
    EXPECT_EQ(s.CurrentWeight, 0);
    EXPECT_EQ(s.CurrentTime, "");
    s.ArchiveCurrent();
    EXPECT_EQ(s.NumPrior, 1);
}

TEST(PriorStabilityTest, MillimetreTableBecomesCentimetres) {
    FourSingleArray table(90);
    table.set4(30, 123.0f);
    table.set4(90, -7.0f);
    PriorStability s;
    s.SetCurrentStabilityFromFourSingleArray4MM(table);
    ASSERT_EQ(s.CurrentStability.UBound(), 90);
    // The product is formed in double and stored as a single: 12.3 to single precision.
    EXPECT_EQ(s.CurrentStability[30], static_cast<float>(123.0 * 0.1));
    EXPECT_EQ(s.CurrentStability[90], static_cast<float>(-7.0 * 0.1));
    EXPECT_EQ(s.CurrentStability[0], 0.0f);
}

TEST(PriorStabilityTest, NinthCurveDropsTheOldest) {
    PriorStability s;
    for (int32_t k = 1; k <= 9; ++k) addPrior(s, k);
    EXPECT_EQ(s.NumPrior, 8);
    for (int32_t k = 1; k <= 8; ++k) {
        // Former prior k + 1 is now prior k, with its own data.
        EXPECT_FLOAT_EQ(column(s, k)[10], static_cast<float>(k + 1) + 0.1f) << k;
        EXPECT_EQ(s.GetNm(k - 1), "Design " + std::to_string(k + 1)) << k;
        // Prior k + 1 was stored with height 100 + (k + 1); for k = 8 that is 109, from the ninth
        // curve.
        EXPECT_EQ(s.GetHt(k - 1), 101 + k) << k;
        EXPECT_EQ(s.GetWt(k - 1), 51 + k) << k;
        EXPECT_EQ(s.GetTm(k - 1), "12:00:0" + std::to_string(k + 1)) << k;
    }
}

TEST(PriorStabilityTest, DeletingAPriorClosesTheGap) {
    PriorStability s;
    for (int32_t k = 1; k <= 5; ++k) addPrior(s, k);
    // Deletion counts from 1, so this removes entry 2 of the lists, and Design 4 moves into it.
    s.DeleteSinglePrior(3);
    EXPECT_EQ(s.NumPrior, 4);
    EXPECT_EQ(s.GetNm(2), "Design 4");
    EXPECT_EQ(s.GetNm(3), "Design 5");
    EXPECT_FLOAT_EQ(column(s, 3)[0], 4.0f);
    EXPECT_FLOAT_EQ(column(s, 4)[0], 5.0f);
    EXPECT_EQ(s.GetNm(4), "");
    EXPECT_EQ(s.GetTm(4), "");
    EXPECT_EQ(s.GetHt(4), 0);
    EXPECT_EQ(s.GetWt(4), 0);
    // With four priors left, 0 and 5 lie just outside the valid range 1 to 4.
    for (int32_t bad : {0, 5, -1}) {
        s.DeleteSinglePrior(bad);
        EXPECT_EQ(s.NumPrior, 4) << bad;
    }
    EXPECT_EQ(s.GetNm(0), "Design 1");
}

TEST(PriorStabilityTest, DeletingTheEighthZeroesItsColumnAndTheOnlyOneKeepsTheRows) {
    PriorStability s;
    for (int32_t k = 1; k <= 8; ++k) addPrior(s, k);
    s.DeleteSinglePrior(8);
    EXPECT_EQ(s.NumPrior, 7);
    // No later column exists to shift into the eighth, so it has to be zeroed on its own.
    EXPECT_EQ(column(s, 8)[50], 0.0f);
    EXPECT_FLOAT_EQ(column(s, 7)[0], 7.0f);

    PriorStability one;
    addPrior(one, 1);
    one.DeleteSinglePrior(1);
    EXPECT_EQ(one.NumPrior, 0);
    // The rows stay at 90, unlike a new store, whose bound is -1.
    EXPECT_EQ(one.GZ.uBound(), 90);
    EXPECT_EQ(one.GetNm(0), "");
}

TEST(PriorStabilityTest, EntriesOutsideTheListsAnswerNothing) {
    PriorStability s;
    addPrior(s, 1);
    EXPECT_EQ(s.GetNm(8), "");
    EXPECT_EQ(s.GetTm(8), "");
    EXPECT_EQ(s.GetHt(8), 0);
    EXPECT_EQ(s.GetWt(-1), 0);
    EXPECT_EQ(s.GetNm(1), "");  // not full: entry NumPrior is empty
}

TEST(PriorStabilityTest, RenamingKeepsTheWholeNameAndRefusesNegativeEntries) {
    platform::RecordingServices services;
    PriorStability s;
    addPrior(s, 1);
    s.SetNm(0, "A name much longer than twelve");
    EXPECT_EQ(s.GetNm(0), "A name much longer than twelve");
    // An entry past the end is ignored silently, whereas a negative one leaves a message.
    s.SetNm(8, "x");
    EXPECT_TRUE(services.messages.empty());
    s.SetNm(-1, "y");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:PriorStability:SetNm");
    EXPECT_EQ(s.GetNm(0), "A name much longer than twelve");
    s.SetCurrentHtNmWtTime(1, "Another very long design name", 2, "t");
    EXPECT_EQ(s.CurrentName, "Another very long design name");
}

}  // namespace
