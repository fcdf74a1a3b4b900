// The plan view's location panel and plan canvas: the slider in centimetres, a
// click on the plan, the location held to the stations that exist, timers that
// never commit a half-typed value, and the section recomputed when stale.
#include <cmath>

#include "app/gui/AppGui.h"
#include "drawing/LocationPanel.h"
#include "drawing/cnIsotropic.h"
#include "platform/Graphics.h"
#include "windows/birdview/BirdviewFixture.h"

class BirdviewPanel : public BirdviewFixture {};

TEST_F(BirdviewPanel, PanelOpensOnTheDesignsLocationInCentimetres) {
    K().iLocation = 2500;
    K().fLocationLine = true;
    winBirdview& w = OpenWindow();
    EXPECT_EQ(w.slLocation->maximum(), 500);
    EXPECT_EQ(w.slLocation->value(), 250);
    EXPECT_FALSE(w.slLocation->respondToChange);  // until tiTurnOnLocation
    EXPECT_TRUE(w.tiTurnOnLocation->IsPending());
    EXPECT_EQ(Text(w.efLocation), "250");
    EXPECT_TRUE(w.cbShowLocation->isChecked());
    EXPECT_EQ(w.cnMainBirdIso->width(), 1016);
    EXPECT_EQ(w.cnMainBirdIso->height(), 229);
    EXPECT_EQ(w.cnBirdXS->width(), 340);
    EXPECT_FALSE(Text(w.stSeamWth_).empty());
    EXPECT_NE(Text(w.stSeamWth_), "SeamWth");
}

TEST_F(BirdviewPanel, SliderMovesTheLocationOnlyOnceTurnedOn) {
    K().fLocationLine = true;
    winBirdview& w = OpenWindow();
    const int32_t before = K().iLocation;
    w.slLocation->setValue(100);
    EXPECT_EQ(K().iLocation, before);
    w.tiTurnOnLocation_Action();
    w.slLocation->setValue(120);
    EXPECT_EQ(K().iLocation, 1200);
    EXPECT_EQ(w.efLocation->Value, 1200);
    EXPECT_EQ(w.laLocation->Value, 1200);
    EXPECT_TRUE(w.tiCleanUp->IsPending());  // the line was painted over
}

TEST_F(BirdviewPanel, ClickOnThePlanPicksAWholeCentimetreLocation) {
    K().fLocationLine = true;
    winBirdview& w = OpenWindow();
    w.cnMainBirdIso_MouseDown(508, 100);
    EXPECT_EQ(K().iLocation, 2500);
    EXPECT_EQ(w.slLocation->value(), 250);
    EXPECT_FALSE(w.slLocation->respondToChange);
    w.cnMainBirdIso_MouseDown(509, 100);
    EXPECT_EQ(K().iLocation, 2510);
    services.shift = true;
    w.cnMainBirdIso_MouseDown(100, 100);
    EXPECT_EQ(K().iLocation, 2510);
    services.shift = false;
    w.cbShowLocation->setChecked(false);
    w.cnMainBirdIso_MouseDown(100, 100);
    EXPECT_EQ(K().iLocation, 2510);
}

TEST_F(BirdviewPanel, ClickAtTheSternOfAHullOfNoWholeCentimetresNamesAStationThatExists) {
    K().iLen = 3009;
    K().RedundantUpdate();
    K().LocationConsistant();  // exit, maxima and deck points inside the shorter hull
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    K().XG->myRedim();
    K().XG->UpdateAllXS();
    K().fLocationLine = true;
    winBirdview& w = OpenWindow();
    w.cnMainBirdIso_MouseDown(1015, 100);
    EXPECT_LE(K().iLocation, 3009);
    EXPECT_EQ(LocationPanel::LocationStation(K()), 300);
    EXPECT_EQ(K().XG->axXS.size(), 301u);
    EXPECT_TRUE(services.messages.empty()) << (services.messages.empty() ? "" : services.messages[0]);
}

TEST_F(BirdviewPanel, ArrowStepPastTheSternIsHeldAtTheLength) {
    // 9999 mm: the plain 10 mm step from 9990 would name 10000, past the last station.
    K().iLen = 9999;
    K().iLeave = 9900;
    K().RedundantUpdate();
    K().UM->MarkStale(DesignResult::allXS);
    K().XG->myRedim();
    K().XG->UpdateAllXS();
    K().iLocation = 9990;
    winBirdview& w = OpenWindow();
    ASSERT_EQ(w.laLocation->Max, 9999);
    w.laLocation->Up();
    EXPECT_EQ(K().iLocation, 9999);
    EXPECT_EQ(w.laLocation->Value, 9999);
    EXPECT_EQ(LocationPanel::LocationStation(K()), 999);
    EXPECT_LT(static_cast<size_t>(LocationPanel::LocationStation(K())), K().XG->axXS.size());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BirdviewPanel, TimersNeverCommitAHalfTypedValue) {
    winBirdview& w = OpenWindow();
    const int32_t enter = K().iEnter;
    Type(w.efEnter, "45");
    ASSERT_TRUE(w.efEnter->hasFocus());
    w.tiCleanUp_Action();
    w.tiRefresh_Action();
    w.tiDrawXS_Action();
    EXPECT_TRUE(w.efEnter->hasFocus());
    EXPECT_EQ(K().iEnter, enter);
    // A click by the person does commit it.
    w.DrawElement(w.cnLocMaxSeamWth);
    EXPECT_FALSE(w.efEnter->hasFocus());
    EXPECT_EQ(K().iEnter, 450);
}

TEST_F(BirdviewPanel, SectionTimerRecomputesTheShownSectionWhenStale) {
    K().iLocation = 2500;
    winBirdview& w = OpenWindow();
    CrossSection& shown = K().XG->axXS[250];
    CrossSection& other = K().XG->axXS[100];
    shown.rWetSurOneSec = 12345;
    other.rWetSurOneSec = 12345;
    K().UM->allXS_Up2D = true;
    w.UpdateOnlyShowingXS_Values();
    EXPECT_EQ(shown.rWetSurOneSec, 12345);  // up to date: nothing recomputed
    K().UM->MarkStale(DesignResult::allXS);
    w.tiDrawXS_Action();
    EXPECT_NE(shown.rWetSurOneSec, 12345);
    EXPECT_EQ(other.rWetSurOneSec, 12345);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_EQ(Text(w.stWetSur_), K().LOC->sWetSur);
}

TEST_F(BirdviewPanel, HalfAngleAndCentreSwatchesDrawOverThePlan) {
    winBirdview& w = OpenWindow();
    w.RefreshButtonClick();
    w.cnMainBirdIso->Core();
    EXPECT_FALSE(w.cnCB->Showing);
    w.cnCB_MouseDown();
    EXPECT_TRUE(w.cnCB->Showing);
    w.pbSideview_Action();
    EXPECT_TRUE(w.cnFaintRocker->Showing);
    EXPECT_TRUE(w.cnFaintSideSeam->Showing);
    EXPECT_TRUE(w.cnFaintDeck->Showing);
    // A zero run draws no half-angle mark and reports nothing.
    K().BV->iBowDistHalfAng = 0;
    w.cnHalfAngBow_MouseDown();
    EXPECT_TRUE(services.messages.empty());
}

namespace {
// Whether any pixel of the plan's column at `mm` along the hull has the colour.
bool ColumnHas(winBirdview& w, double mm, platform::Color colour) {
    platform::Graphics& g = w.cnMainBirdIso->Graphics();
    const cnIsotropic& c = w.cnMainBirdIso->Core();
    const int32_t x = static_cast<int32_t>(std::lround(mm * c.xToPixel)) + c.xZeroPix;
    for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t y = 0; y < g.Height(); ++y)
            if (g.Pixel(x + dx, y) == colour) return true;
    return false;
}
}  // namespace

// Restore Default Colors changes nothing in an open plan view: the palette
// takes its defaults, the picked swatch and the plan drawn in it stay, and the
// next opening shows the default colour.
TEST_F(BirdviewPanel, RestoreDefaultColorsLeavesTheOpenPlanAsItIs) {
    winBirdview& w = OpenWindow();
    const platform::Color picked = platform::Color::RGB(10, 200, 30);
    const platform::Color seam = K().PAL->colorBirdSeam;
    services.shift = true;
    services.pickedColors.push_back(picked);
    w.cnBirdSeam_MouseDown();
    services.shift = false;
    ASSERT_EQ(w.cnBirdSeam->MyColor, picked);
    ASSERT_EQ(K().PAL->colorBirdSeam, picked);
    ASSERT_TRUE(ColumnHas(w, 3200, picked));
    AppGui::Get()._ToolDefaultColor_Action();
    EXPECT_EQ(K().PAL->colorBirdSeam, seam);
    EXPECT_EQ(w.cnBirdSeam->MyColor, picked);
    EXPECT_TRUE(ColumnHas(w, 3200, picked));
    CloseWindow();
    winBirdview& again = OpenWindow();
    EXPECT_EQ(again.cnBirdSeam->MyColor, seam);
}

TEST_F(BirdviewPanel, ShiftRefreshLeavesThePlanBlank) {
    winBirdview& w = OpenWindow();
    w.RefreshButtonClick();
    ASSERT_TRUE(ColumnHas(w, 3200, w.cnBirdSeam->MyColor));
    w.tiCleanUp->Start();
    services.shift = true;
    w.RefreshButtonClick();
    EXPECT_FALSE(ColumnHas(w, 3200, w.cnBirdSeam->MyColor));
    EXPECT_FALSE(w.tiCleanUp->IsPending());
}
