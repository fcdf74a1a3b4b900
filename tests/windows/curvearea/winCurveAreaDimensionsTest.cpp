// Length, entry, exit and location of the maximum area: the length field's
// messages, the order rules and the fields showing what the design holds.
#include "model/curves/GeneralMethods.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/CurveAreaFixture.h"
#include "windows/save/winSave.h"

namespace {
const char* const kTooShort =
    "If you want the kayak to be that short, you have to first make the location of the maximum area a smaller "
    "value.";
const char* const kTooLong = "Program does not accept kayaks that are that long";
}  // namespace

class CurveAreaDimensions : public CurveAreaFixture {};

TEST_F(CurveAreaDimensions, TooShortALengthIsAnsweredOnceAndHeldAtTheFieldsOwnLimit) {
    winCurveArea& w = OpenWindow();
    ASSERT_EQ(w.efLength->MinAllow, 3240);  // location of the maximum 3200 + 40
    Enter(w.efLength, "100");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], kTooShort);
    EXPECT_EQ(K().iLen, 3240);
    EXPECT_EQ(K().CA->iLen, 3240);
    EXPECT_EQ(Text(w.efLength), "324");
    // The exit lay beyond the new end: it moves to length - 10, and its field shows it.
    EXPECT_EQ(K().iLeave, 3230);
    EXPECT_EQ(Text(w.efLeave), "323");
    EXPECT_EQ(K().CA->iLocMaxArea, 3200);
    EXPECT_EQ(K().XG->axXS.size(), 325u);
    EXPECT_TRUE(K().UM->allXS_Up2D);
    // Leaving the field again without an edit says nothing more.
    Enter(w.efLength, "324");
    w.efLength->setFocus(Qt::MouseFocusReason);
    w.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(K().iLen, 3240);
}

TEST_F(CurveAreaDimensions, AnEmptiedLengthIsTooShort) {
    winCurveArea& w = OpenWindow();
    Enter(w.efLength, "");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], kTooShort);
    EXPECT_EQ(K().iLen, 3240);
}

TEST_F(CurveAreaDimensions, TooLongALengthIsAnsweredAndHeldAt9999) {
    winCurveArea& w = OpenWindow();
    Enter(w.efLength, "1000");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], kTooLong);
    EXPECT_EQ(K().iLen, 9999);
    EXPECT_EQ(Text(w.efLength), "999");
    EXPECT_EQ(K().XG->axXS.size(), 1000u);  // stations 0 .. 999
    EXPECT_EQ(w.slLocation->maximum(), 9999);
    EXPECT_EQ(w.efLocation->MaxAllow, 9999);
}

TEST_F(CurveAreaDimensions, TheSameLengthAgainRecomputesNothing) {
    winCurveArea& w = OpenWindow();
    K().UM->CB_Up2D = true;
    Enter(w.efLength, "500");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(K().UM->CB_Up2D);  // "iLen" would have cleared it
    EXPECT_EQ(K().iLen, 5000);
    EXPECT_EQ(Text(w.efLength), "500");
}

TEST_F(CurveAreaDimensions, ShorteningToTheLocationMovesItToHalfTheNewLength) {
    K().iLocation = 4500;
    winCurveArea& w = OpenWindow();
    Enter(w.efLength, "400");
    EXPECT_EQ(K().iLen, 4000);
    EXPECT_EQ(K().iLeave, 3990);
    EXPECT_EQ(K().iLocation, 2000);
    EXPECT_EQ(w.slLocation->maximum(), 4000);
    EXPECT_EQ(w.slLocation->value(), 2000);
    EXPECT_EQ(w.laLocation->Max, 4000);
    EXPECT_EQ(Text(w.efLocation), "200");
    // The exit may stay where the edit put it: merely leaving its field keeps it.
    EXPECT_EQ(w.efLeave->maxAllow, 3990);
    Enter(w.efLeave, "399");
    EXPECT_EQ(K().iLeave, 3990);
}

TEST_F(CurveAreaDimensions, AnEntryTheOrderRulesMoveShowsWhereItWent) {
    winCurveArea& w = OpenWindow();
    Enter(w.efLeave, "330");  // exit 3300 mm, within location + 10 .. length - 10
    ASSERT_EQ(K().iLeave, 3300);
    // Less than 200 mm before the exit: the design's rule puts the entry at 3100 mm.
    Enter(w.efEnter, "318");
    EXPECT_EQ(K().iEnter, 3100);
    EXPECT_EQ(K().CA->iEnter, 3100);
    EXPECT_EQ(Text(w.efEnter), "310");
    EXPECT_EQ(w.efEnter->lastValue, 3100);
    // The neighbours' limits come from the corrected entry, not the typed one.
    EXPECT_EQ(w.efLocMaxArea->minAllow, 3120);
    EXPECT_EQ(Text(w.stEnterImp), GeneralMethods::sFeetInch(3100));
}

TEST_F(CurveAreaDimensions, LocationOfTheMaximumMovesTheNeighboursLimits) {
    winCurveArea& w = OpenWindow();
    Enter(w.efLocMaxArea, "280.5");
    EXPECT_EQ(K().CA->iLocMaxArea, 2805);
    EXPECT_EQ(w.efEnter->maxAllow, 2785);
    EXPECT_EQ(w.efLeave->minAllow, 2825);
    EXPECT_EQ(w.efLength->MinAllow, 2845);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_TRUE(w.tiXS->IsPending());
    // Typed outside entry + 20 .. exit - 20 it is clamped silently.
    Enter(w.efLocMaxArea, "10");
    EXPECT_EQ(K().CA->iLocMaxArea, 220);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CurveAreaDimensions, SectionTimerRecomputesEverySectionOnce) {
    winCurveArea& w = OpenWindow();
    Enter(w.efEnter, "25");
    EXPECT_FALSE(K().UM->allXS_Up2D);
    EXPECT_EQ(w.tiXS->Period(), 4000);
    w.tiXS_Action();
    EXPECT_TRUE(K().UM->allXS_Up2D);
}

TEST_F(CurveAreaDimensions, TheQuitChordAsksAboutUnsavedChangesFirst) {
    // Ctrl+Shift+Space toggles input methods on many desktops, so the chord is
    // pressed by accident: it ended the program and lost every edit.
    using Answer = platform::Services::SaveAnswer;
    struct Case {
        bool edited;
        bool bySpace;    // Space held with Shift and Control, else a click on Refresh
        Answer answer;
        int saveDialog;  // 0 none, 1 saves, 2 cancelled
        bool ends;
    };
    const Case cases[] = {
        {false, false, Answer::Cancel, 0, true},   {false, true, Answer::Cancel, 0, true},
        {true, false, Answer::Cancel, 0, false},   {true, true, Answer::Cancel, 0, false},
        {true, false, Answer::DontSave, 0, true},  {true, true, Answer::Save, 1, true},
        {true, false, Answer::Save, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edited ? "edited" : "unchanged") + (c.bySpace ? " Space" : " click") + " answer " +
                     std::to_string(static_cast<int>(c.answer)) + " dialog " + std::to_string(c.saveDialog));
        App::Get().Open();
        K().XG->UpdateAllXS();
        winCurveArea& w = OpenWindow();
        // The edit is known to the window alone until the menus are next prepared.
        if (c.edited) Enter(w.efLength, "480");
        ASSERT_FALSE(K().fDirty);
        programEnds = 0;
        services.questions.clear();
        services.saveAnswers = {c.answer};
        services.shift = true;
        services.control = true;
        bool dialogSeen = false;
        if (c.saveDialog != 0)
            testing_qt::OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<winSave*>(modal);
                dialogSeen = dialog != nullptr;
                if (!dialog) return;
                dialog->efName->setText(QStringLiteral("Keeper"));
                (c.saveDialog == 1 ? dialog->pbSave : dialog->pbCancel)->click();
            });
        if (c.bySpace) {
            services.keysDown = {platform::KeyCode::Space};
            Press(&w, Qt::Key_Space, " ", Qt::ShiftModifier | Qt::ControlModifier);
            services.keysDown.clear();
        } else {
            w.pbRefresh->click();
        }
        services.shift = false;
        services.control = false;
        EXPECT_EQ(dialogSeen, c.saveDialog != 0);
        EXPECT_EQ(services.questions.size(), c.edited ? 1u : 0u);
        EXPECT_EQ(programEnds, c.ends ? 1 : 0);
        EXPECT_EQ(K().fDirty, c.edited && c.saveDialog != 1);
        if (c.saveDialog == 1) {
            EXPECT_TRUE(std::filesystem::exists(winSave::DesignsFolder() / "Keeper"));
        }
        CloseWindow();
    }
}

TEST_F(CurveAreaDimensions, RefreshWithShiftAndControlEndsTheProgram) {
    winCurveArea& w = OpenWindow();
    services.shift = true;
    services.control = true;
    w.pbRefresh->click();
    EXPECT_EQ(programEnds, 1);
    services.control = false;
    w.pbRefresh->click();
    EXPECT_EQ(programEnds, 1);
}
