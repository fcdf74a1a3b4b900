// The window manager's state: codes and the menu item of each code. (The rules
// of leaving a window are the window's own, tested with the windows.)
#include "app/WindowManager.h"

#include <gtest/gtest.h>

#include "app/FileTypes.h"
#include "model/group/PriorStability.h"
#include "support/FreshDesign.h"

#include <fstream>

// The tests reach the manager in three ways: as a bare object with its defaults, through App,
// which owns the one the program uses, and through static lookups that turn a window code into a
// menu item, window class or title ending. The FreshDesign fixture supplies the folder and design
// that opening and restoring work on. The file type test at the end needs no design, so it stands
// outside the fixture.
class WindowManagerTest : public FreshDesign {
protected:
    // Looks the manager up through App on each call, so a test that restores the design midway
    // reads the manager App holds at that moment.
    windowManager& WM() { return *App::Get().WM; }
};

TEST_F(WindowManagerTest, ANewManagerHasNoWindowAndDefaultSizes) {
    const windowManager wm;
    EXPECT_EQ(wm.currentWindow, 100);
    EXPECT_EQ(wm.lastWindow, 0);
    EXPECT_EQ(wm.CurveWth, 1020);
    EXPECT_EQ(wm.CurveHt, 722);
    EXPECT_EQ(wm.StableWth, 1020);
    EXPECT_EQ(wm.StablePlusX, 3);
    EXPECT_EQ(wm.StableMinusX, -2);
    EXPECT_EQ(windowManager::MenuItemOf(wm.currentWindow), "");
}

TEST_F(WindowManagerTest, AnnouncingRecordsTheCodeAndTheOneBefore) {
    // Two announcements are needed to see the shift: the second moves 2 into lastWindow and leaves
    // 50 current.
    WM().NewWindowIs(2);
    WM().NewWindowIs(50);
    EXPECT_EQ(WM().currentWindow, 50);
    EXPECT_EQ(WM().lastWindow, 2);
}

TEST_F(WindowManagerTest, EachCodeGreysTheItemOfItsWindow) {
    const std::pair<int32_t, const char*> table[] = {
        {1, "DesignCurveOfAreas"}, {2, "DesignBirdview"},  {3, "DesignSideview"},
        {4, "DesignCrossX"},       {10, "ToolConstrainCrossSection"}, {11, "ToolDragSpreadsheet"},
        {12, "ToolParticular"},    {13, "VisualizeSlice"}, {14, "ToolWettedSurface"},
        {15, "AppleAbout"},        {30, "FilePref"},       {50, "VisualizeThreeD"},
        {51, "VisualizeStable"},   {100, ""},              {0, ""},
    };
    // A mismatch does not stop the loop, and the streamed code tells which row failed.
    for (const auto& [code, item] : table) EXPECT_EQ(windowManager::MenuItemOf(code), item) << code;
}

TEST_F(WindowManagerTest, TheFourDesignWindowsCarryTheNameInTheirTitles) {
    EXPECT_EQ(windowManager::TitledWindowClass(3), "winSideview");
    EXPECT_EQ(windowManager::TitleEnding(3), ": Sideview");
    // The ending follows the design's name: a design called Excalibur gives "Excalibur: Curve of
    // Areas".
    EXPECT_EQ(windowManager::TitleEnding(1), ": Curve of Areas");
    EXPECT_EQ(windowManager::TitleEnding(4), ": Cross-Section");
    EXPECT_EQ(windowManager::TitledWindowClass(12), "");
}

TEST_F(WindowManagerTest, OpenMakesPreferencesBeforeTheDesign) {
    // The curve of areas copies its driver from the preferences while the design
    // is built: a preferences file saying "maximum area" must reach it.
    {
        // The inner block destroys the stream at its end, which flushes and closes the file before
        // Open reads it.
        std::ofstream out(Folder() / "StrakeonPreference");
        out << "1\n1\n0\n";
    }
    App::Get().Open();
    EXPECT_EQ(App::Get().Prefer->Disp_MaxArea, 1);
    EXPECT_EQ(K().CA->iDispOrMaxArea, 1);
    EXPECT_EQ(WM().currentWindow, 100);
    ASSERT_NE(App::Get().OldStable, nullptr);
    EXPECT_EQ(App::Get().OldStable->NumPrior, 0);
    EXPECT_FALSE(K().fDirty);
    const UpToDateManager& um = *K().UM;
    EXPECT_TRUE(um.dimXG_Up2D);
    EXPECT_TRUE(um.seamWaterOverlapUp2D);
    // One flag that is true fails the whole expression, without telling which.
    EXPECT_FALSE(um.allXS_Up2D || um.CB_Up2D || um.CF_Up2D || um.CLA_Up2D || um.halfAngEntryUp2D ||
                 um.halfAngExitUp2D || um.highestDeckUp2D || um.specificXS_Up2D || um.totalVolumeUp2D);
}

TEST_F(WindowManagerTest, RestoringTheGenericDesignRenewsTheManager) {
    // Each value set here differs from its default, so a reset that missed one would show.
    WM().NewWindowIs(15);
    WM().BirdWth = 1600;
    K().sName = "Excalibur";
    App::Get().RestoreGenericDesign();
    EXPECT_EQ(WM().currentWindow, 100);
    EXPECT_EQ(WM().BirdWth, 1020);
    EXPECT_EQ(K().sName, "Generic");
    EXPECT_TRUE(K().UM->dimXG_Up2D);
}

TEST(FileTypesTest, TypesAreFoundByNameWhateverTheLetterCase) {
    ASSERT_TRUE(FileTypes::ByName("kayakPC").has_value());
    EXPECT_EQ(FileTypes::ByName("kayakPC")->name, FileTypes::KayakPC().name);
    EXPECT_EQ(FileTypes::ByName("KAYAKMAC")->name, FileTypes::KayakMac().name);
    EXPECT_EQ(FileTypes::ByName("anyfile")->name, FileTypes::AnyFile().name);
    // "Kayak" begins both kayak type names yet finds nothing: the whole name must match.
    EXPECT_FALSE(FileTypes::ByName("Kayak").has_value());
}
