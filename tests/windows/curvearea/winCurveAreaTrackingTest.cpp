#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
// Change tracking against the curve the window opened on; opening on designs
// whose location or stations do not fit; the slider's guard; the remembered size,
// the Space key and Control-R.
#include "drawing/LocationPanel.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "windows/save/winSave.h"

class CurveAreaTracking : public CurveAreaFixture {};

TEST_F(CurveAreaTracking, OpeningAndLeavingUnchangedMarksNothing) {
    // Both ways of driving the curve: the first calculation may set the maximum
    // area, which the snapshot then holds as calculated.
    for (int32_t mode : {0, 1}) {
        App::Get().Open();
        K().XG->UpdateAllXS();
        App::Get().Prefer->Disp_MaxArea = mode;
        winCurveArea& w = OpenWindow();
        w.EnableMenuItems();
        CloseWindow();
        EXPECT_FALSE(K().fDirty) << mode;
    }
}

TEST_F(CurveAreaTracking, AnEditMarksTheDesignChangedAtTheNextMenuPreparation) {
    winCurveArea& w = OpenWindow();
    Enter(w.efAs, "45");
    EXPECT_EQ(K().CA->iAs, 45);
    EXPECT_FALSE(K().fDirty);
    K().UM->totalVolumeUp2D = true;
    w.EnableMenuItems();
    EXPECT_TRUE(K().fDirty);
    EXPECT_TRUE(w.LocalChange);
    EXPECT_FALSE(K().UM->totalVolumeUp2D);
    // Edited back, the marks stay, and every later preparation runs the consistency steps.
    Enter(w.efAs, "38");
    K().UM->totalVolumeUp2D = true;
    w.EnableMenuItems();
    EXPECT_TRUE(K().fDirty);
    EXPECT_FALSE(K().UM->totalVolumeUp2D);
}

TEST_F(CurveAreaTracking, ChangedAndChangedBackBeforeAnyMenuLeavesTheDesignUnchanged) {
    winCurveArea& w = OpenWindow();
    w.laAb->Up();
    EXPECT_EQ(K().CA->iAb, 27);
    w.laAb->Down();
    EXPECT_EQ(K().CA->iAb, 26);
    CloseWindow();
    EXPECT_FALSE(K().fDirty);
}

TEST_F(CurveAreaTracking, ClosingAfterAnEditMarksTheDesignChanged) {
    winCurveArea& w = OpenWindow();
    Enter(w.efAmb, "120");
    CloseWindow();
    EXPECT_TRUE(K().fDirty);
}

TEST_F(CurveAreaTracking, MovingTheLocationIsNoChangeOfTheDesign) {
    winCurveArea& w = OpenWindow();
    w.slLocation->setValue(1237);
    EXPECT_EQ(K().iLocation, 1230);
    EXPECT_EQ(w.slLocation->value(), 1230);
    EXPECT_EQ(w.laLocation->Value, 1230);
    EXPECT_EQ(Text(w.efLocation), "123");
    w.EnableMenuItems();
    EXPECT_FALSE(K().fDirty);
    EXPECT_FALSE(w.LocalChange);
}

TEST_F(CurveAreaTracking, FirstSliderMoveCountsWhenTheLocationEqualsTheSlidersStart) {
    // The slider is made at 50 mm; a design at 50 mm sets it to the same value on opening.
    K().iLocation = 50;
    winCurveArea& w = OpenWindow();
    EXPECT_FALSE(w.DoNotRunSliderChangeCode);
    w.slLocation->setValue(800);
    EXPECT_EQ(K().iLocation, 800);
    EXPECT_EQ(Text(w.efLocation), "80");
}

TEST_F(CurveAreaTracking, OpeningAShorterDesignWithTheLocationBeyondItsEnd) {
    // Read as a file leaves it: a 3 m design with its stations made and computed,
    // and the shared location left at 4.8 m from the design before.
    Kayak& k = K();
    k.iLen = 3000;
    k.iLeave = 2950;
    k.CA->iLocMaxArea = 1800;
    k.BV->iLocMaxWL_Wth = 1800;
    k.BV->iLocMaxSeamWth = 1800;
    k.SV->iLocLowRk = 1800;
    k.RedundantUpdate();
    k.LocationConsistant();  // the deck points of the longer hull go
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.XG->UpdateAllXS();
    ASSERT_EQ(k.XG->axXS.size(), 301u);
    k.iLocation = 4800;
    winCurveArea& w = OpenWindow();
    for (auto& m : services.messages) ADD_FAILURE() << m;
    EXPECT_LE(k.iLocation, 3000);
    EXPECT_EQ(k.LOC->iLocation, k.iLocation);
    EXPECT_EQ(w.slLocation->maximum(), 3000);
    EXPECT_EQ(w.slLocation->value(), k.iLocation);
    EXPECT_LE(LocationPanel::LocationStation(K()), 300);
    EXPECT_EQ(Text(w.efLocation), std::to_string(k.iLocation / 10));
}

TEST_F(CurveAreaTracking, StationsLeftFromAnotherLengthAreMadeAnewBeforeUse) {
    // A longer design whose stations were not rebuilt: 6 m on the 5 m stations.
    Kayak& k = K();
    k.iLen = 6000;
    k.RedundantUpdate();
    k.iLocation = 5800;
    OpenWindow();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(k.XG->axXS.size(), 601u);
    EXPECT_EQ(LocationPanel::LocationStation(K()), 580);
    EXPECT_EQ(k.XG->axXS[580].iPoint, 5800);
}

TEST_F(CurveAreaTracking, ClosingRemembersTheSizeForTheNextOpening) {
    winCurveArea& w = OpenWindow();
    const int frame = w.height() - w.Body()->height();
    w.resize(1300, 900 + frame);
    testing_qt::ProcessPostedEvents();
    ASSERT_EQ(w.Body()->size(), QSize(1300, 900));
    CloseWindow();
    // Stored no larger than the screen's available area, opened within the limits.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = std::clamp(std::min(1300, free.width()), 1020, 2040);
    const int height = std::clamp(std::min(900, free.height()), 722, 1444);
    winCurveArea& again = OpenWindow();
    EXPECT_EQ(again.Body()->size(), QSize(width, height));
    testing_windows::ExpectAtTheLayoutsPlace(again);
}

TEST_F(CurveAreaTracking, SpaceHeldPushesRefresh) {
    winCurveArea& w = OpenWindow();
    w.cnCB_MouseDown();
    EXPECT_TRUE(w.cnCB->Showing);
    services.keysDown = {platform::KeyCode::Space};
    EXPECT_FALSE(w.KeyDown());
    // Refresh clears the graph to its base drawing: the element is no longer shown.
    EXPECT_FALSE(w.cnCB->Showing);
}

TEST_F(CurveAreaTracking, LocationSwatchShowsTheLineAndStoresTheSwitch) {
    winCurveArea& w = OpenWindow();
    ASSERT_FALSE(w.cbShowLocation->isChecked());
    w.cnLocation_MouseDown();
    EXPECT_TRUE(w.cbShowLocation->isChecked());
    EXPECT_TRUE(K().fLocationLine);
    // A Shift-click whose picker is cancelled keeps the colour in the palette.
    services.shift = true;
    const platform::Color before = K().PAL->colorLocation;
    w.cnLocation_MouseDown();
    EXPECT_EQ(K().PAL->colorLocation, before);
    services.pickedColors.push_back(platform::Color::RGB(10, 20, 30));
    w.cnLocation_MouseDown();
    EXPECT_EQ(K().PAL->colorLocation, platform::Color::RGB(10, 20, 30));
    EXPECT_EQ(w.cnLocation->MyColor, platform::Color::RGB(10, 20, 30));
}

TEST_F(CurveAreaTracking, ReadoutsAreTheStationsStoredValuesNotTheCurves) {
    winCurveArea& w = OpenWindow();
    K().UM->allXS_Up2D = true;  // nothing is recomputed: the stored values show
    CrossSection& section = K().XG->axXS[static_cast<size_t>(K().iLocation / 10)];
    section.rSeamHalfWth = 300;
    section.rDraft = 150;
    section.rArea = 150000;
    w.ShowNewLocationValues();
    EXPECT_EQ(Text(w.stSeamWth_), "60.0");
    EXPECT_EQ(Text(w.stDraft_), "15.0");
    EXPECT_EQ(Text(w.stUnderwaterArea_), "1500.0");
}

TEST_F(CurveAreaTracking, RecalcRecomputesOnlyTheSectionOnShow) {
    winCurveArea& w = OpenWindow();
    const size_t at = static_cast<size_t>(K().iLocation / 10);
    K().XG->axXS[at].rWetSurOneSec = -5;
    K().XG->axXS[at + 1].rWetSurOneSec = -5;
    K().UM->allXS_Up2D = true;
    w.CrossSectionGraphicRecalc();
    EXPECT_EQ(K().XG->axXS[at].rWetSurOneSec, -5);  // up to date: nothing recomputed
    K().UM->MarkStale(DesignResult::allXS);
    w.CrossSectionGraphicRecalc();
    EXPECT_GT(K().XG->axXS[at].rWetSurOneSec, 0);
    EXPECT_EQ(K().XG->axXS[at + 1].rWetSurOneSec, -5);
    EXPECT_FALSE(K().UM->allXS_Up2D);
}

TEST_F(CurveAreaTracking, ASaveCountsTheEditsSoFarAsSaved) {
    // After a save the window still differed from the curve it opened on and
    // marked the design changed again, so quitting asked to save what was saved.
    winCurveArea& w = OpenWindow();
    Enter(w.efLength, "480");
    w.EnableMenuItems();
    ASSERT_TRUE(K().fDirty);
    winSave dialog(*App::Get().Oskra);
    dialog.efName->setText(QStringLiteral("Keeper"));
    dialog.pbSave_Action();
    ASSERT_FALSE(K().fDirty);
    w.EnableMenuItems();
    EXPECT_FALSE(K().fDirty) << "saved edits are not unsaved again";
    EXPECT_TRUE(w.LocalChange) << "the window still differs from the curve it opened on";
    Enter(w.efLength, "470");
    w.EnableMenuItems();
    EXPECT_TRUE(K().fDirty) << "an edit after the save is unsaved";
}


TEST_F(CurveAreaTracking, ControlRPushesRefreshAndNothingElseDoes) {
    // Refresh draws the graph and the section at the location anew, so a mark
    // over both shows whether it ran; with Shift and Control held it ends the
    // program instead (a clean design asks nothing first).
    struct Case {
        const char* what;
        const char* key;
        bool control;
        bool shift;
        bool answer;
        bool redrawn;
        int ends;
    };
    const Case cases[] = {
        {"Control and r", "r", true, false, true, true, 0},
        {"r alone", "r", false, false, false, false, 0},
        {"Shift and r", "r", false, true, false, false, 0},
        {"Control and .", ".", true, false, false, false, 0},
        {"Control and nothing", "", true, false, false, false, 0},
        // Upper case is not the command: with Shift and Control held a push of
        // Refresh would end the program.
        {"Control, Shift and R", "R", true, true, false, false, 0},
        {"Control, Shift and r", "r", true, true, true, false, 1},
    };
    winCurveArea& w = OpenWindow();
    w.pbRefresh->click();
    const QImage graph = w.cnMainCurveArea->Picture().copy();
    const QImage section = w.cnCA_XS->Picture().copy();
    const platform::Color mark = platform::Color::RGB(255, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (platform::qt::Canvas* canvas : {w.cnMainCurveArea, static_cast<platform::qt::Canvas*>(w.cnCA_XS)}) {
            canvas->Graphics().SetColor(mark);
            canvas->Graphics().FillRect(0, 0, 12, 12);
        }
        ASSERT_NE(w.cnMainCurveArea->Picture(), graph);
        ASSERT_NE(w.cnCA_XS->Picture(), section);
        programEnds = 0;
        services.questions.clear();
        services.control = c.control;
        services.shift = c.shift;
        const bool answer = w.RefreshCloverleafR(c.key);
        services.control = false;
        services.shift = false;
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(w.cnMainCurveArea->Picture() == graph, c.redrawn) << "the graph";
        EXPECT_EQ(w.cnCA_XS->Picture() == section, c.redrawn) << "the section";
        EXPECT_EQ(programEnds, c.ends);
        EXPECT_TRUE(services.questions.empty());
        EXPECT_FALSE(K().fDirty) << "a refresh is no edit";
    }
}
