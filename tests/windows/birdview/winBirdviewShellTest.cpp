// The plan view as a window: its title, menu registration, change tracking
// against the plan it opened on, the consistency passes on leaving, the
// Shift+Control quit through the replaceable hook, and remembered size.
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "platform/qt/WindowList.h"
#include "support/AppWindow.h"
#include "windows/birdview/BirdviewFixture.h"

// Checks the plan view as one window among the application's others, through the state it shares
// with the design, the window manager and the menu. The edit tests follow one path: opening takes
// a snapshot of the plan, Enter commits a typed value to the design, and EnableMenuItems runs the
// pass that settles whether the design counts as changed. Because the snapshot belongs to an
// opening, whatever a test puts into the design beforehand is part of the starting state. The
// remaining tests cover quitting, resizing, closing and replacing the window in front.
class BirdviewShell : public BirdviewFixture {};

TEST_F(BirdviewShell, TitleIsTheDesignsNameAndBirdview) {
    winBirdview& w = OpenWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), K().sName + ": Birdview");
    EXPECT_EQ(App::Get().WM->currentWindow, winBirdview::kWindowCode);
}

TEST_F(BirdviewShell, RegisteringMakesTheDesignMenuItemAvailable) {
    // Cleared first, so that a registration left from elsewhere cannot satisfy the check after
    // OpenedBy.
    AppGui::Get().SetWindowAccessor("DesignBirdview", nullptr);
    EXPECT_FALSE(AppGui::Get().HasWindow("DesignBirdview"));
    DesignWindow::OpenedBy<winBirdview>("DesignBirdview");
    EXPECT_TRUE(AppGui::Get().HasWindow("DesignBirdview"));
}

TEST_F(BirdviewShell, AnEditMarksTheDesignOnlyWhenItStillDiffersAtTheMenu) {
    struct Case {
        bool undo;
        bool dirty;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        // The first case leaves the design marked, so each case clears the mark and opens a window
        // with its own snapshot.
        K().fDirty = false;
        winBirdview& w = OpenWindow();
        const int32_t start = K().BV->iPb;
        Enter(w.efPb, std::to_string(start + 70));
        if (c.undo) Enter(w.efPb, std::to_string(start));
        w.EnableMenuItems();
        EXPECT_EQ(K().fDirty, c.dirty) << c.undo;
        EXPECT_EQ(w.LocalChange, c.dirty) << c.undo;
        CloseWindow();
    }
}

TEST_F(BirdviewShell, ACorrectionAtOpeningIsNotAChange) {
    // Leaving the curve of areas runs the order rules: the waterline's maximum
    // beyond the exit is moved, before the snapshot is taken.
    testing_windows::ShowInFront(AppWindow<winCurveArea>());
    ASSERT_EQ(App::Get().WM->currentWindow, 1);
    K().BV->iLocMaxWL_Wth = 4990;
    // Cleared after the direct write, so a mark found at the end can only come from opening or
    // from the menu pass.
    K().fDirty = false;
    winBirdview& w = OpenWindow();
    EXPECT_NE(K().BV->iLocMaxWL_Wth, 4990);
    EXPECT_EQ(w.efLocMaxWL_Wth->Value, K().BV->iLocMaxWL_Wth);  // the field shows the corrected value
    w.EnableMenuItems();
    EXPECT_FALSE(K().fDirty);
}

TEST_F(BirdviewShell, TheMenuPassNarrowsAnOverlappingWaterlineAndTheFieldsFollow) {
    winBirdview& w = OpenWindow();
    // A waterline nearly as wide as the seam, moved far from the seam's widest point.
    Enter(w.efLocMaxSeamWth, "100");
    // Fields take centimetres: 57 becomes 570 mm.
    Enter(w.efMaxWL_Wth, "57");
    ASSERT_EQ(K().BV->iMaxWL_Wth, 570);
    w.EnableMenuItems();
    ASSERT_TRUE(w.LocalChange);
    EXPECT_EQ(w.efMaxWL_Wth->value, K().BV->iMaxWL_Wth);
    EXPECT_EQ(w.laMaxWL_Wth->Value, K().BV->iMaxWL_Wth);
    EXPECT_FALSE(K().UM->totalVolumeUp2D);
}

TEST_F(BirdviewShell, ShiftControlRefreshQuitsThroughTheHook) {
    winBirdview& w = OpenWindow();
    services.shift = true;
    services.control = true;
    w.pbRefresh->click();
    // The hook counts the request instead of ending the process, so the same window can be clicked
    // again.
    EXPECT_EQ(programEnds, 1);
    services.control = false;
    w.pbRefresh->click();  // Shift alone: the plan is only cleared
    EXPECT_EQ(programEnds, 1);
}

TEST_F(BirdviewShell, GrownWindowKeepsItsAnchors) {
    winBirdview& w = OpenWindow();
    w.Body()->resize(2040, 1444);
    // The new geometry arrives through posted events, so they are run before anything is measured.
    testing_qt::ProcessPostedEvents();
    // The body grows by 1020 by 722, and the plan takes both: 1016 + 1020 = 2036 wide, 229 + 722 =
    // 951 high.
    EXPECT_EQ(w.cnMainBirdIso->width(), 2036);
    EXPECT_EQ(w.cnMainBirdIso->height(), 951);
    EXPECT_EQ(w.cnBirdXS->width(), 1360);
    EXPECT_EQ(w.cnBirdXS->height(), 250);
    EXPECT_EQ(w.cnBirdXS->y(), 1172);
    EXPECT_EQ(w.efLength->y(), 613 + 722);
    EXPECT_EQ(w.pbRefresh->x(), 949 + 1020);
    EXPECT_EQ(w.stLeft->x(), 6);
}

TEST_F(BirdviewShell, ClosingKeepsTheMinimumWidthsInTheSectionGroup) {
    winBirdview& w = OpenWindow();
    Enter(w.efMinKeelWth, "2");
    CloseWindow();
    // 2 cm typed is 20 mm across, stored as a half width of 10 mm.
    EXPECT_EQ(K().XG->iMinKeelHalf, 10);
    EXPECT_EQ(K().XG->iMinSeamHalf, 10);
}

TEST_F(BirdviewShell, DesignMenuOpensItInPlaceOfTheWindowInFrontAndGreysItsItem) {
    winCurveArea::BecomeHomeWindow();
    DesignWindow::OpenedBy<winBirdview>("DesignBirdview");
    winCurveArea& home = AppWindow<winCurveArea>();
    home.show();
    testing_qt::SpinUntil([&] { return home.isVisible(); });
    AppGui::Get().EnableMenuItems();
    ASSERT_TRUE(Menu::Get().Item("DesignBirdview")->isEnabled());
    AppGui::Get().Dispatch("DesignBirdview");
    testing_qt::ProcessPostedEvents();
    // The replaced window is destroyed by a deferred delete; until that runs, the list could still
    // name it beside the new one.
    testing_qt::ProcessDeferredDeletes();
    EXPECT_EQ(platform::qt::WindowList::Instance().ClassNames(), std::vector<std::string>{"winBirdview"});
    EXPECT_EQ(App::Get().WM->currentWindow, winBirdview::kWindowCode);
    EXPECT_FALSE(Menu::Get().Item("DesignBirdview")->isEnabled());
    EXPECT_TRUE(Menu::Get().Item("DesignCurveOfAreas")->isEnabled());
    AppWindow<winBirdview>().close();
    testing_qt::ProcessDeferredDeletes();
    // AppGui outlives the test, so both accessors are withdrawn to keep later tests from finding
    // these windows registered.
    AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
    AppGui::Get().SetWindowAccessor("DesignBirdview", nullptr);
}
