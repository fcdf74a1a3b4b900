// Plan editing: end widths and their order, maximum widths and their order,
// length, entry and exit with their order rules, and the limits and controls
// that follow each commit.
#include "windows/birdview/BirdviewFixture.h"

class BirdviewEdit : public BirdviewFixture {};

TEST_F(BirdviewEdit, EndWidthsAreHalfWidthsOfTheTypedFullWidth) {
    // value = typed × 5 + 0.1, rounded; one decimal kept; 0 .. 20 mm.
    struct Case {
        const char* typed;
        int32_t half;
        const char* shown;
    } cases[] = {{"1.5", 8, "1.6"}, {"1.25", 6, "1.2"}, {"0.1", 1, "0.2"}, {"7", 20, "4"}, {"", 0, "0"}};
    winBirdview& w = OpenWindow();
    for (const Case& c : cases) {
        Enter(w.efMinSeamWth, c.typed);
        EXPECT_EQ(K().BV->iMinSeamHalf, c.half) << c.typed;
        EXPECT_EQ(Text(w.efMinSeamWth), c.shown) << c.typed;
    }
}

TEST_F(BirdviewEdit, KeelAboveSeamRaisesTheSeamAndReportsBoth) {
    winBirdview& w = OpenWindow();
    Enter(w.efMinSeamWth, "2");  // 10 mm
    ASSERT_EQ(K().BV->iMinSeamHalf, 10);
    K().UM->allXS_Up2D = true;
    Enter(w.efMinKeelWth, "3");
    EXPECT_EQ(K().BV->iMinKeelHalf, 15);
    EXPECT_EQ(K().BV->iMinSeamHalf, 15);
    EXPECT_EQ(Text(w.efMinSeamWth), "3");
    EXPECT_FALSE(K().UM->allXS_Up2D);
}

TEST_F(BirdviewEdit, SeamBelowKeelLowersTheKeelAndMarksTheExtraSectionStale) {
    // The keel's own name clears the extra section's flag; the seam's does not.
    winBirdview& w = OpenWindow();
    Enter(w.efMinKeelWth, "3");  // both 15
    K().UM->specificXS_Up2D = true;
    Enter(w.efMinSeamWth, "4");  // 20, the keel stays
    EXPECT_EQ(K().BV->iMinKeelHalf, 15);
    EXPECT_TRUE(K().UM->specificXS_Up2D);
    Enter(w.efMinSeamWth, "1");  // 5: the keel follows down
    EXPECT_EQ(K().BV->iMinSeamHalf, 5);
    EXPECT_EQ(K().BV->iMinKeelHalf, 5);
    EXPECT_EQ(Text(w.efMinKeelWth), "1");
    EXPECT_FALSE(K().UM->specificXS_Up2D);
}

TEST_F(BirdviewEdit, MaximumWidthsKeepTheSeamWiderThanTheWaterline) {
    winBirdview& w = OpenWindow();
    ASSERT_EQ(K().BV->iMaxSeamWth, 580);
    ASSERT_EQ(K().BV->iMaxWL_Wth, 530);
    Enter(w.efMaxSeamWth, "53");
    EXPECT_EQ(K().BV->iMaxSeamWth, 530);
    EXPECT_EQ(K().BV->iMaxWL_Wth, 520);
    EXPECT_EQ(Text(w.efMaxWL_Wth), "52");
    EXPECT_EQ(w.laMaxWL_Wth->Value, 520);
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(w.windowTitle().toStdString(), "The waterline width adjusted so as to be less than the seam width");
    EXPECT_EQ(w.tiTitleMessage->Period(), 5000);

    Enter(w.efMaxWL_Wth, "58");
    EXPECT_EQ(K().BV->iMaxWL_Wth, 580);
    EXPECT_EQ(K().BV->iMaxSeamWth, 590);
    EXPECT_EQ(services.beeps, 2);

    Enter(w.efMaxSeamWth, "58.57");  // digits after the first decimal are dropped
    EXPECT_EQ(K().BV->iMaxSeamWth, 585);
    EXPECT_EQ(Text(w.efMaxSeamWth), "58.5");
    EXPECT_EQ(services.beeps, 2);  // 585 is wider than the 580 mm waterline: no correction
}

TEST_F(BirdviewEdit, LengthNotBeyondTheExitBecomesExitPlusTen) {
    K().iLeave = 4500;
    K().RedundantUpdate();
    winBirdview& w = OpenWindow();
    Enter(w.efLength, "450");
    EXPECT_EQ(K().iLen, 4510);
    EXPECT_EQ(Text(w.efLength), "451");
    EXPECT_EQ(w.windowTitle().toStdString(), "Length has to be more than the leave location");
    EXPECT_EQ(w.tiTitleMessage->Period(), 8000);
    EXPECT_EQ(K().XG->axXS.size(), 452u);
}

TEST_F(BirdviewEdit, LengthBeyondTheLongestIsHeldAt9999) {
    winBirdview& w = OpenWindow();
    Enter(w.efLength, "1200");
    EXPECT_EQ(K().iLen, 9999);
    EXPECT_EQ(Text(w.efLength), "999");
    EXPECT_TRUE(services.messages.empty());
    // The panel's limits follow the length.
    EXPECT_EQ(w.slLocation->maximum(), 999);
    EXPECT_EQ(w.efLocation->MaxAllow, 9999);
    EXPECT_EQ(w.laLocation->Max, 9999);
}

TEST_F(BirdviewEdit, ShorterHullMovesTheLocationAndRenewsEveryLimit) {
    // Exit, maxima and the inner locations below the new length first.
    Kayak& k = K();
    k.iLeave = 2900;
    k.iEnter = 200;
    k.BV->iLocMaxSeamWth = 1500;
    k.RedundantUpdate();
    k.iLocation = 4000;
    winBirdview& w = OpenWindow();
    ASSERT_EQ(k.iLeave, 2900);
    Enter(w.efLength, "305");
    EXPECT_EQ(k.iLen, 3050);
    EXPECT_EQ(k.iLocation, 1520);
    EXPECT_EQ(w.efLocation->Value, 1520);
    EXPECT_EQ(w.slLocation->maximum(), 305);
    EXPECT_EQ(w.slLocation->value(), 152);
    EXPECT_EQ(w.efLocMaxSeamWth->MaxAllow, 3050 - 100);
    EXPECT_EQ(w.efLocMaxWL_Wth->MaxAllow, k.BV->iLeave - 100);
    EXPECT_EQ(w.efLeave->MaxAllow, 3040);
    // A maximum beyond the new stern is refused by its field.
    Enter(w.efLocMaxSeamWth, "400");
    EXPECT_EQ(k.BV->iLocMaxSeamWth, 2950);
}

TEST_F(BirdviewEdit, EntryAndExitStayOutsideTheInnerLocations) {
    Kayak& k = K();
    k.SV->iLocLowRk = 2300;
    k.BV->iLocMaxWL_Wth = 2500;
    k.CA->iLocMaxArea = 2400;
    winBirdview& w = OpenWindow();
    Enter(w.efEnter, "240");
    EXPECT_EQ(k.iEnter, 2290);
    EXPECT_EQ(Text(w.efEnter), "229");
    EXPECT_EQ(w.efLeave->MinAllow, 2490);
    EXPECT_EQ(w.efLocMaxWL_Wth->MinAllow, 2390);  // renewed from the new entry
    Enter(w.efEnter, "20");
    Enter(w.efLeave, "240");
    EXPECT_EQ(k.iLeave, 2510);
    EXPECT_EQ(Text(w.efLeave), "251");
    EXPECT_EQ(w.efLocMaxWL_Wth->MaxAllow, 2410);
}

TEST_F(BirdviewEdit, EntryLoweredByTheOrderRuleShowsTheDesignsValue) {
    Kayak& k = K();
    k.SV->iLocLowRk = 2500;
    k.BV->iLocMaxWL_Wth = 2500;
    k.CA->iLocMaxArea = 2500;
    winBirdview& w = OpenWindow();
    Enter(w.efLeave, "260");
    ASSERT_EQ(k.iLeave, 2600);
    Enter(w.efEnter, "245");
    EXPECT_EQ(k.iEnter, 2400);
    EXPECT_EQ(Text(w.efEnter), "240");
    EXPECT_EQ(w.efEnter->LastValue, 2400);
}

TEST_F(BirdviewEdit, ExitCommitThatLowersTheEntryReloadsTheEntryField) {
    Kayak& k = K();
    k.iEnter = 1000;
    k.SV->iLocLowRk = 1100;
    k.BV->iLocMaxWL_Wth = 1100;
    k.CA->iLocMaxArea = 1100;
    k.RedundantUpdate();
    winBirdview& w = OpenWindow();
    ASSERT_EQ(k.iEnter, 1000);
    w.efLeave->MinAllow = 200;  // let the field take an exit close to the entry
    Enter(w.efLeave, "115");
    EXPECT_EQ(k.iLeave, 1150);
    EXPECT_EQ(k.iEnter, 950);  // exit - 200
    EXPECT_EQ(w.efEnter->Value, 950);
    EXPECT_EQ(Text(w.efEnter), "95");
}

TEST_F(BirdviewEdit, ShapeExponentCommitReportsItsName) {
    winBirdview& w = OpenWindow();
    K().UM->CF_Up2D = true;
    K().UM->allXS_Up2D = true;
    Enter(w.efPb, "120");
    EXPECT_EQ(K().BV->iPb, 120);
    EXPECT_EQ(w.laPb->Value, 120);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_TRUE(K().UM->CF_Up2D);  // a seam exponent leaves the flotation
    K().UM->allXS_Up2D = true;
    Enter(w.efWb, "40");
    EXPECT_EQ(K().BV->iWb, 40);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_TRUE(K().UM->CF_Up2D);  // brought up to date again by the refresh
    EXPECT_TRUE(w.tiDrawXS->IsPending());
}

TEST_F(BirdviewEdit, EachCommitMarksWhatDependsOnItsValueOutOfDate) {
    struct Case {
        const char* field;
        const char* typed;
        bool specific;  // whether the extra section's flag is cleared too
    } cases[] = {
        {"efPms", "120", true}, {"efWms", "120", true}, {"efLocMaxSeamWth", "300", true},
        {"efLocMaxWL_Wth", "310", true}, {"efMaxWL_Wth", "52", false},
    };
    winBirdview& w = OpenWindow();
    for (const Case& c : cases) {
        UpToDateManager& um = *K().UM;
        um.allXS_Up2D = um.specificXS_Up2D = um.seamWaterOverlapUp2D = true;
        auto* field = w.findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        Enter(field, c.typed);
        EXPECT_FALSE(um.allXS_Up2D) << c.field;
        EXPECT_FALSE(um.seamWaterOverlapUp2D) << c.field;
        EXPECT_EQ(um.specificXS_Up2D, !c.specific) << c.field;
    }
}
