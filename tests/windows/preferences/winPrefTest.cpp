// The preferences window: what it shows on opening, what the choices write, the
// two distance fields and their limits, and the file written on leaving.
#include "support/AppWindow.h"
#include "windows/preferences/winPref.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>

#include "app/Pref.h"
#include "app/gui/ShellFixture.h"
#include "controls/Ef_PosIntCmMm.h"
#include "windows/WindowFixture.h"
#include "platform/TextInput.h"

using platform::qt::SingleInstance;

// Fixture on the shell without the window already made, so that each test can set preferences and
// design first. The window reads them as it opens, and OpenWindow therefore comes after that
// preparation.
class winPrefTest : public ShellFixture {
protected:
    winPref& OpenWindow() {
        winPref& w = AppWindow<winPref>();
        w.show();
        return w;
    }
    // Types a text into a distance field and leaves it.
    static void TypeAndLeave(Ef_PosIntCmMm* field, const QString& text) {
        field->setText(text);
        // setText by itself commits nothing. The focus event is sent straight to the field, so it
        // goes through its leaving code at once, whether or not it really had the focus.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field, &out);
    }
    Birdview& BV() { return *K().BV; }
    Pref& P() { return *App::Get().Prefer; }
};

TEST_F(winPrefTest, OpeningShowsThePreferencesAndAnnouncesItself) {
    P().Imperial = 2;
    P().BowSternLeftRight = 1;
    P().Disp_MaxArea = 1;
    P().DualSideBezier = true;
    winPref& w = OpenWindow();
    EXPECT_EQ(w.windowTitle(), "Strakeon Preferences");
    EXPECT_TRUE(w.rbDecimalFeet->isChecked());
    EXPECT_FALSE(w.rbFeetInch->isChecked());
    EXPECT_TRUE(w.rbBowRt->isChecked());
    // The stored side is shown as chosen, but both buttons are disabled, so it cannot be changed
    // here.
    EXPECT_FALSE(w.rbBowLt->isEnabled());
    EXPECT_FALSE(w.rbBowRt->isEnabled());
    EXPECT_TRUE(w.rbMaxArea->isChecked());
    EXPECT_FALSE(w.cbFC_DeckBez->isChecked());
    EXPECT_TRUE(w.cbFC_SideBez->isChecked());
    EXPECT_EQ(App::Get().WM->currentWindow, 30);
    testing_windows::ExpectAtTheLayoutsPlace(w);
}

TEST_F(winPrefTest, WithAutomaticHalfAnglesTheDistancesAreHiddenAndFoundAnew) {
    BV().fAutoBowSternAngle = true;
    BV().iBowDistHalfAng = 1;  // not a distance the search would find
    // Marked stale so that opening has to search again. With the angle still current, the 1 set
    // above could simply stay.
    K().UM->MarkStale(DesignResult::halfAngleEntry);
    winPref& w = OpenWindow();
    EXPECT_TRUE(w.cbAutoCalcBowSternAng->isChecked());
    EXPECT_TRUE(w.efHalfAngBow->isHidden());
    EXPECT_TRUE(w.efHalfAngStern->isHidden());
    EXPECT_TRUE(w.stDistBowHalfPoint->isHidden());
    EXPECT_TRUE(w.stDistSternHalfPoint->isHidden());
    EXPECT_EQ(BV().iBowDistHalfAng % 100, 0);  // the search steps in 100 mm
    EXPECT_GE(BV().iBowDistHalfAng, 100);
    // Value holds millimetres, like the design, although the field's text is in centimetres.
    EXPECT_EQ(w.efHalfAngBow->Value, BV().iBowDistHalfAng);
    EXPECT_TRUE(K().UM->halfAngEntryUp2D);
    EXPECT_FALSE(BV().sHalfAngleEntry.empty());
}

TEST_F(winPrefTest, WithStoredDistancesTheFieldsShowWholeCentimetres) {
    BV().fAutoBowSternAngle = false;
    BV().iBowDistHalfAng = 2345;
    BV().iSternDistHalfAng = 1000;
    winPref& w = OpenWindow();
    EXPECT_FALSE(w.cbAutoCalcBowSternAng->isChecked());
    EXPECT_FALSE(w.efHalfAngBow->isHidden());
    // 2345 mm is 234.5 cm and the text says 234: the part below a centimetre is cut off, not
    // rounded.
    EXPECT_EQ(w.efHalfAngBow->text(), "234");
    EXPECT_EQ(w.efHalfAngStern->text(), "100");
    EXPECT_EQ(BV().iBowDistHalfAng, 2345);  // the stored distances are measured at, not replaced
}

TEST_F(winPrefTest, TypedDistancesAreClampedToTheirOwnLimitsAndWrittenToTheDesign) {
    // Before: the stern field used the bow field's limit and neither distance
    // reached the design.
    BV().fAutoBowSternAngle = false;
    // Each limit is the distance from the widest point to its own end of the waterline, 2800 mm
    // towards the bow and 1950 mm towards the stern.
    const int32_t bowLimit = BV().iLocMaxWL_Wth - BV().iEnter;    // 3000 - 200
    const int32_t sternLimit = BV().iLeave - BV().iLocMaxWL_Wth;  // 4950 - 3000
    // With equal limits the test could not tell whether a field uses its own or the other one's.
    ASSERT_NE(bowLimit, sternLimit);
    winPref& w = OpenWindow();
    EXPECT_EQ(w.efHalfAngBow->MaxAllow, bowLimit);
    EXPECT_EQ(w.efHalfAngStern->MaxAllow, sternLimit);
    struct Case {
        const char* typed;
        int32_t bow;    // mm after leaving the bow field
        int32_t stern;  // mm after leaving the stern field
    };
    // Typed centimetres and the millimetres they should become. 999 would be 9990 mm and is cut to
    // each limit, while 0 and an empty text both end at the minimum of 1 cm, or 10 mm.
    const Case cases[] = {
        {"50", 500, 500},
        {"250", 2500, sternLimit},  // 2500 fits the bow limit only
        {"999", bowLimit, sternLimit},
        {"0", 10, 10},
        {"", 10, 10},
    };
    for (const Case& c : cases) {
        // Every case starts with both half angles current, whatever the case before has left
        // behind.
        K().UM->halfAngEntryUp2D = true;
        K().UM->halfAngExitUp2D = true;
        TypeAndLeave(w.efHalfAngBow, c.typed);
        TypeAndLeave(w.efHalfAngStern, c.typed);
        EXPECT_EQ(BV().iBowDistHalfAng, c.bow) << c.typed;
        EXPECT_EQ(BV().iSternDistHalfAng, c.stern) << c.typed;
        EXPECT_EQ(w.efHalfAngBow->text().toInt(), c.bow / 10) << c.typed;
        EXPECT_EQ(w.efHalfAngStern->text().toInt(), c.stern / 10) << c.typed;
    }
    // A new distance puts the half angle out of date; it is measured there next.
    TypeAndLeave(w.efHalfAngBow, "120");
    EXPECT_FALSE(K().UM->halfAngEntryUp2D);
    // With automatic search off the update measures at the stored distance and must leave the 1200
    // mm as typed.
    K().UM->UpdateIfNecessary(DesignResult::halfAngleEntry);
    EXPECT_EQ(BV().iBowDistHalfAng, 1200);
}

TEST_F(winPrefTest, TickingAndUntickingAutocalculateShowsTheFoundDistances) {
    BV().fAutoBowSternAngle = false;
    // A value that the search cannot return, so a changed distance after ticking shows that the
    // search has run.
    BV().iBowDistHalfAng = 1;
    winPref& w = OpenWindow();
    w.cbAutoCalcBowSternAng->setChecked(true);
    EXPECT_TRUE(BV().fAutoBowSternAngle);
    EXPECT_TRUE(w.efHalfAngBow->isHidden());
    const int32_t found = BV().iBowDistHalfAng;
    EXPECT_NE(found, 1);
    // Unticking keeps the distance just found and shows it in the field; the 1 from before does
    // not come back.
    w.cbAutoCalcBowSternAng->setChecked(false);
    EXPECT_FALSE(BV().fAutoBowSternAngle);
    EXPECT_FALSE(w.efHalfAngBow->isHidden());
    EXPECT_EQ(w.efHalfAngBow->Value, found);
}

TEST_F(winPrefTest, ChoicesAreWrittenAsTheyAreMadeAndTheFileOnLeaving) {
    winPref& w = OpenWindow();
    w.rbDecimalFeet->setChecked(true);
    w.rbMaxArea->setChecked(true);
    w.cbFC_DeckBez->setChecked(true);
    EXPECT_EQ(P().Imperial, 2);
    EXPECT_EQ(P().Disp_MaxArea, 1);
    EXPECT_TRUE(P().DualDeckBezier);
    // Going to none and back shows that each choice is written when it is made. The file must then
    // hold the last one, 2.
    w.rbNone->setChecked(true);
    EXPECT_EQ(P().Imperial, 0);
    w.rbDecimalFeet->setChecked(true);
    // Closing the window writes the file, so it can be read only after this.
    w.close();
    platform::TextInput in(Folder() / "StrakeonPreference");
    EXPECT_EQ(in.ReadLine(), "2");
    EXPECT_EQ(in.ReadLine(), "1");
    EXPECT_EQ(in.ReadLine(), "0");
    EXPECT_EQ(in.ReadLine(), "");  // the Bezier switches are not in the file
}

TEST_F(winPrefTest, TheWindowHasNoCloseBoxAndAFixedSize) {
    winPref& w = OpenWindow();
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The minimise button is the one that stays, so the window can still be put aside while it is
    // open.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
}

TEST_F(winPrefTest, TheDistanceLabelsFitBeforeTheirFields) {
    winPref& w = OpenWindow();
    for (QLabel* label : {w.stDistBowHalfPoint, w.stDistSternHalfPoint}) {
        // Measures the text in the label's own font, so a longer wording or a wider font that
        // would be cut off fails here.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LE(label->geometry().right(), w.efHalfAngBow->geometry().left());
    }
}
