// The particulars window offscreen: opened from another window (volume at
// once) and from the curve-of-areas window (title note, volume from the timer,
// saving held back meanwhile), the texts as the core computes them, the note
// field and saving.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "analysis/ParticularsFile.h"
#include "analysis/ParticularsTexts.h"
#include "app/App.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/Ef_NoCommaNoReturn.h"
#include "model/design/Kayak.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/particulars/winParticular.h"
#include "windows/WindowFixture.h"

namespace {

// Fixture that opens the window through its menu item with the clock held still. What was open
// before decides how the volume is handled, so a test prepares the design and the window behind
// first and then calls OpenParticulars.
class ParticularsWindow : public WindowFixture<winParticular> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Ties the window to its menu item, which OpenParticulars needs for its dispatch to find
        // anything to open.
        DesignWindow::OpenedBy<winParticular>("ToolParticular");
        // A fixed time makes the saved file's name predictable, and two saves in one test fall in
        // the same second.
        platform::Clock::SetNowSource([] { return platform::DateTime{2007, 5, 12, 14, 30, 15}; });
    }
    void TearDown() override {
        WindowFixture::TearDown();
        // Clears both items after each test, including the curve-of-areas item that just one test
        // sets. The accessors sit in the shared AppGui and would otherwise outlast the windows.
        for (const char* item : {"ToolParticular", "DesignCurveOfAreas"})
            AppGui::Get().SetWindowAccessor(item, nullptr);
        platform::Clock::SetNowSource({});
    }
    // Opening by dispatch takes the same way as the menu, so the window behind gets its chance to
    // finish and correct the design before this one reads it.
    winParticular& OpenParticulars() {
        AppGui::Get().Dispatch("ToolParticular");
        winParticular* w = platform::qt::SingleInstance<winParticular>::IfOpen();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(ParticularsWindow, WithTheVolumeCurrentEverythingShowsAtOnce) {
    // Computed before opening, so the window finds the volume up to date, starts no timer and
    // allows saving from the beginning.
    K().PolyOskra->CalcTotalVolume();
    ASSERT_TRUE(K().UM->totalVolumeUp2D);
    winParticular& w = OpenParticulars();
    EXPECT_EQ(App::Get().WM->currentWindow, 12);
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Particulars");
    EXPECT_FALSE(w.tiVolume->IsPending());
    EXPECT_TRUE(w.pbSaveToFile->isEnabled());
    testing_windows::ExpectAtTheLayoutsPlace(w);
    // The expected texts come from the same core function and the same preference. The test thus
    // checks that each text reaches its label, while the fixed "500.0" below pins one real figure.
    const ParticularsTexts::Texts expected = ParticularsTexts::FromResults(K(), App::Get().Prefer->Imperial);
    for (const auto& [name, text] : expected) EXPECT_EQ(w.Text(name), text) << name;
    EXPECT_EQ(w.Text("stLenMet"), "500.0");
    const auto volume = ParticularsTexts::Volume(K().PolyOskra->TotalDisplacementKG, App::Get().Prefer->Imperial);
    for (const auto& [name, text] : volume) EXPECT_EQ(w.Text(name), text) << name;
    // The generic design has no note: the field hides, its label greys.
    EXPECT_FALSE(w.efNote->isVisibleTo(&w));
    EXPECT_FALSE(w.stNote->isEnabled());
    // One line break means that the tooltip has exactly two lines.
    EXPECT_EQ(w.Label("stFatnessRatio")->toolTip().count(QLatin1Char('\n')), 1);
}

TEST_F(ParticularsWindow, FromTheCurveOfAreasTheVolumeFollowsFromTheTimer) {
    K().PolyOskra->CalcTotalVolume();
    winCurveArea::BecomeHomeWindow();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    // An exit too near the stern, which leaving the window corrects.
    K().iLeave = 5000;
    // The design and its curve of areas each hold the exit, so both are set before the update.
    K().CA->iLeave = 5000;
    K().RedundantUpdate();
    winParticular& w = OpenParticulars();
    // The exit at 5000 lies on the very end of the hull and is moved forward by 10 mm. With the
    // entry at 200 mm the waterline is then 4790 mm, shown as 479.0; the uncorrected exit would
    // give 480.0.
    EXPECT_EQ(K().iLeave, 4990);
    EXPECT_EQ(w.Text("stWaterlineLenMet"), "479.0");  // the corrected design's
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Calculating the Total Volume\u2026");
    EXPECT_FALSE(w.Label("stTotalVolume")->isVisibleTo(&w));
    // Until the timer has delivered the volume its label stays hidden and the save button
    // disabled, so no file can be written without that figure.
    EXPECT_FALSE(w.pbSaveToFile->isEnabled());
    ASSERT_TRUE(w.tiVolume->IsPending());
    // Runs events until the timer is no longer pending. Without the assertion, a timer that never
    // fired would show up as confusing failures further down.
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiVolume->IsPending(); }));
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Particulars");
    EXPECT_TRUE(w.Label("stTotalVolume_")->isVisibleTo(&w));
    EXPECT_TRUE(w.pbSaveToFile->isEnabled());
    EXPECT_TRUE(K().UM->totalVolumeUp2D);
    EXPECT_EQ(w.Text("stTotalVolume_"),
              ParticularsTexts::Volume(K().PolyOskra->TotalDisplacementKG, 1).at("stTotalVolume_"));
}

TEST_F(ParticularsWindow, PreferenceNoneLeavesTheImperialColumnEmpty) {
    // Set before opening, because the texts are filled in while the window opens.
    App::Get().Prefer->Imperial = 0;
    K().PolyOskra->CalcTotalVolume();
    winParticular& w = OpenParticulars();
    for (const std::string& name : ParticularsTexts::ImperialNames()) EXPECT_EQ(w.Text(name), "") << name;
    EXPECT_EQ(w.Text("stTotalVolumeLbs"), "");
    // The column's heading stays even when there is nothing below it.
    EXPECT_EQ(w.Text("stImperial"), "IMPERIAL");
}

TEST_F(ParticularsWindow, ANoteShowsWithItsCommasAndLineBreaks) {
    // The stored note uses a tilde for a comma and a single backslash, doubled here as C++
    // requires, for a line break. The field shows them as "," and a carriage return.
    K().sNote = "Light~ fast\\Day trips";
    K().PolyOskra->CalcTotalVolume();
    winParticular& w = OpenParticulars();
    EXPECT_TRUE(w.efNote->isVisibleTo(&w));
    EXPECT_TRUE(w.stNote->isEnabled());
    EXPECT_EQ(w.efNote->text().toStdString(), "Light, fast\rDay trips");
}

// The note is shown read-only and its field never gets a length limit: typing
// into it once brought up "Edit field restricted to 0 or fewer characters."
TEST_F(ParticularsWindow, TypingIntoTheNoteChangesNothingAndSaysNothing) {
    K().sNote = "Light~ fast";
    K().PolyOskra->CalcTotalVolume();
    winParticular& w = OpenParticulars();
    ASSERT_TRUE(w.efNote->isVisibleTo(&w));
    ASSERT_TRUE(w.efNote->isReadOnly());
    w.efNote->setFocus(Qt::MouseFocusReason);
    // As if the last refusal was long ago, so that any refusal would speak.
    w.efNote->lastShowedMessage = static_cast<int32_t>(platform::Clock::Ticks()) - 1000;
    // A letter, a digit, a comma and a bar are tried first, then Return and Backspace, so the
    // field is tested with insertion as well as deletion.
    for (const char c : std::string("x9,|")) Press(w.efNote, static_cast<unsigned char>(c), QString(QChar(c)));
    Press(w.efNote, Qt::Key_Return, "\r");
    Press(w.efNote, Qt::Key_Backspace, "\b");
    EXPECT_EQ(w.efNote->text().toStdString(), "Light, fast");
    EXPECT_EQ(services.beeps, 0);
    // Turns each recorded message into a failure that quotes its text, which tells more than a
    // count would.
    for (const std::string& m : services.messages) ADD_FAILURE() << m;
}

TEST_F(ParticularsWindow, SaveWritesTheShownTextsAndConfirmsWithThePath) {
    K().PolyOskra->CalcTotalVolume();
    winParticular& w = OpenParticulars();
    w.pbSaveToFile->click();
    // The name begins with the date as year, month and day, then hour and minute: 12 May 2007 at
    // 14:30 gives 070512_1430. The design's name comes last.
    const std::filesystem::path file = Folder() / "StrakeonParticulars" / "070512_1430p_Generic";
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], std::string(ParticularsFile::kSaved) + file.string());
    EXPECT_EQ(w.LastDateTimeStamp, "070512_1430");
    // The clock has not moved, so the first name is already taken. The second file adds the
    // seconds, 143015, and the first one is kept.
    w.pbSaveToFile->click();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "StrakeonParticulars" / "070512_143015p_Generic"));
}

}  // namespace
