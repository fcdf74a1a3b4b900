// The cross-section window driven through its controls: the layout, the shape
// controls (each change reported at once, so no stale polygon volume is left),
// the location controls (held to the hull), the range fields and buttons, the
// drawing of the section canvas, Refresh and the Design menu.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <set>

#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "platform/qt/WindowList.h"
#include "windows/crossx/CrossXFixture.h"

namespace {

using platform::Color;

// The tests put values into the design, the palette or the preferences through K() and App::Get(),
// open the window, work a control or call its handler, and compare the control, its text and the
// stored value. What opening is meant to read has to be set before OpenWindow(), because opening
// fills the controls and aligns some design fields. Drawing is judged by counting the pixels of
// one exact colour, and keys, messages and picked colours go through the scripted services. Timer
// work is run by hand, fired early or only checked as pending.
class CrossX : public CrossXFixture {};

// ---- Layout ----

TEST_F(CrossX, TheLayoutMakesItsControlsWithEighteenHidden) {
    winCrossX& w = OpenWindow();
    ASSERT_EQ(w.Controls().size(), 120u);
    // The shape controls are shown or hidden by the design's types; the others
    // hidden are the legend per part, QuackFile, the speed label, the rectangle
    // and the separator (hidden by its own opening).
    const std::set<std::string> shape = {
        "sbPeak", "stPeak", "stArch", "stFlat", "slArchFairCircle", "stArchFairCircle", "stArchSharp",
        "stArchRound", "sbDeckPeakCp", "stDeckPeakCp", "stDeckShallow", "stDeckFull", "sbDeckSeamCp",
        "stDeckSeamCp", "sbFairRadius", "stFairRadius", "stFairAngular", "stFairSmooth", "sbSideSeamCp",
        "stSideSeamCp", "stSideShallow", "stSideFull", "sbSideWatCp", "stSideWatCp"};
    std::set<std::string> hidden;
    for (QObject* o : w.Controls()) {
        // A control that is not a widget casts to null and is skipped, so it counts towards the
        // 120 but cannot appear in the hidden set. isHidden() gives the widget's own state, where
        // isVisible() would also depend on its parents.
        auto* widget = qobject_cast<QWidget*>(o);
        if (widget && widget->isHidden() && !shape.count(o->objectName().toStdString()))
            hidden.insert(o->objectName().toStdString());
    }
    const std::set<std::string> expected = {
        "gbHull", "stBowHull", "stSternHull", "cnSternDeckXS", "cnSternHullXS", "gbDeck", "stBowDeck",
        "stSternDeck", "cnBowDeckXS", "cnBowHullXS", "PushButton6", "gbSide", "cnBowSideXS", "cnSternSideXS",
        "stBowSide", "stSternSide", "stSpeed", "Rectangle1", "seMenu"};
    // Comparing whole sets fails both ways: for a control hidden that should show, and for a
    // listed one that shows.
    EXPECT_EQ(hidden, expected);
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Cross-Section");
    EXPECT_EQ(App::Get().WM->currentWindow, 4);
    EXPECT_EQ(w.cnMainXS->geometry(), QRect(2, 3, 788, 422));
    EXPECT_EQ(w.cnLocateXS->geometry(), QRect(2, 448, 788, 127));
}

TEST_F(CrossX, EnlargingGrowsOnlyTheCanvases) {
    winCrossX& w = OpenWindow();
    const QRect refresh = w.pbRefresh->geometry();
    const QRect start = w.efStart->geometry();
    // The menu bar's height is added because the checks are on the body below it. The event loop
    // then has to run before the body reaches 1220 by 822.
    w.resize(1220, 822 + w.Bar()->sizeHint().height());
    testing_qt::SpinUntil([&] { return w.Body()->size() == QSize(1220, 822); }, 1000);
    // Against the opening layout the body is 200 wider and 100 higher: the section canvas goes
    // from 788 by 422 to 988 by 522. The locator takes the width only, keeping its height of 127
    // and moving down from 448 to 548.
    EXPECT_EQ(w.cnMainXS->geometry(), QRect(2, 3, 988, 522));
    EXPECT_EQ(w.cnLocateXS->geometry(), QRect(2, 548, 988, 127));
    EXPECT_EQ(w.pbRefresh->geometry(), refresh.translated(200, 100));
    EXPECT_EQ(w.efStart->geometry(), start.translated(200, 100));
    EXPECT_EQ(w.pbRefresh->size(), refresh.size());
    // A resize redraws from the refresh timer, half a second later.
    EXPECT_TRUE(w.tiRefresh->IsPending());
}

// ---- Deck shapes ----

TEST_F(CrossX, ArchFairnessInStepsOfFive) {
    // 37 is deliberately no multiple of five. The slider shows 37 / 5 = 7, and writing that back
    // would store 35, so finding 37 after opening proves that filling the slider changes nothing.
    // Moves by the user do store: 1 gives 5 and 20 gives 100.
    K().XG->iFairArchDeck = 37;
    K().XG->iDeckType = 1;
    winCrossX& w = OpenWindow();
    EXPECT_EQ(w.slArchFairCircle->value(), 7);
    EXPECT_EQ(Text(w.stArchFairCircle), "7");
    EXPECT_EQ(K().XG->iFairArchDeck, 37);
    EXPECT_FALSE(K().fDirty);
    w.slArchFairCircle->setValue(1);
    EXPECT_EQ(K().XG->iFairArchDeck, 5);
    w.slArchFairCircle->setValue(20);
    EXPECT_EQ(K().XG->iFairArchDeck, 100);
    EXPECT_EQ(Text(w.stArchFairCircle), "20");
    EXPECT_TRUE(K().fDirty);
    EXPECT_TRUE(w.LocalChange);
}

TEST_F(CrossX, OneBezierDeckControlMakesTheSeamFollowThePeak) {
    App::Get().Prefer->DualDeckBezier = false;
    K().XG->iDeckType = 2;
    K().XG->iDeckPeakCp = 3;
    // The seam starts at 6 against a peak of 3, so opening has something to align. It must bring
    // the seam to 3 without marking the design as changed, since nobody has touched a control yet.
    K().XG->iDeckSeamCp = 6;
    winCrossX& w = OpenWindow();
    EXPECT_EQ(K().XG->iDeckSeamCp, 3);
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(w.sbDeckPeakCp->isVisible());
    EXPECT_FALSE(w.sbDeckSeamCp->isVisible());
    w.sbDeckPeakCp->setValue(7);
    EXPECT_EQ(K().XG->iDeckPeakCp, 7);
    EXPECT_EQ(K().XG->iDeckSeamCp, 7);
    // The seam slider is hidden in this mode but must still carry the shared value, and so must
    // its text, or it would disagree with the design.
    EXPECT_EQ(w.sbDeckSeamCp->value(), 7);
    EXPECT_EQ(Text(w.stDeckPeakCp), "7");
    EXPECT_EQ(Text(w.stDeckSeamCp), "7");
    EXPECT_TRUE(K().fDirty);
}

TEST_F(CrossX, TwoBezierDeckControlsAreIndependent) {
    App::Get().Prefer->DualDeckBezier = true;
    K().XG->iDeckType = 2;
    K().XG->iDeckPeakCp = 3;
    K().XG->iDeckSeamCp = 6;
    winCrossX& w = OpenWindow();
    EXPECT_EQ(K().XG->iDeckSeamCp, 6);
    EXPECT_TRUE(w.sbDeckSeamCp->isVisible());
    // Moving the peak would drag the seam to 8 if the single-control rule were applied here; 6
    // shows that the preference switches it off.
    w.sbDeckPeakCp->setValue(8);
    EXPECT_EQ(K().XG->iDeckSeamCp, 6);
    EXPECT_EQ(Text(w.stDeckSeamCp), "6");
}

TEST_F(CrossX, DeckTypesShowTheirSliders) {
    App::Get().Prefer->DualDeckBezier = false;
    winCrossX& w = OpenWindow();
    struct Case {
        int row;
        bool arch, bezier;
    };
    // The row number is stored directly as the deck type: 1 shows the arch sliders, 2 the Bezier
    // one and 0 neither. The seam slider stays hidden in all three rows because the second Bezier
    // control is switched off above.
    for (const Case& c : {Case{1, true, false}, {0, false, false}, {2, false, true}}) {
        w.puDeck->setCurrentIndex(c.row);
        EXPECT_EQ(K().XG->iDeckType, c.row);
        EXPECT_EQ(w.sbPeak->isVisible(), c.arch) << c.row;
        EXPECT_EQ(w.slArchFairCircle->isVisible(), c.arch) << c.row;
        EXPECT_EQ(w.sbDeckPeakCp->isVisible(), c.bezier) << c.row;
        EXPECT_FALSE(w.sbDeckSeamCp->isVisible()) << c.row;
    }
}

// A shape change used to be reported to nobody: the polygon volume and its
// waterline table stayed "current" until a menu happened to be enabled.
TEST_F(CrossX, AShapeChangeForgetsThePolygonVolumeAtOnce) {
    winCrossX& w = OpenWindow();
    struct Change {
        const char* what;
        std::function<void()> act;
    };
    // A Qt slider sends no change signal when set to the value it holds, so three entries choose
    // between two values to be sure of a real move. The peak entry adds one instead, which relies
    // on the slider not standing at its maximum.
    const Change changes[] = {
        {"deck type", [&] { w.puDeck->setCurrentIndex(1); }},
        {"side type", [&] { w.puSide->setCurrentIndex(1); }},
        {"fairing", [&] { w.sbFairRadius->setValue(w.sbFairRadius->value() == 3 ? 4 : 3); }},
        {"peak", [&] { w.sbPeak->setValue(w.sbPeak->value() + 1); }},
        {"arch", [&] { w.slArchFairCircle->setValue(w.slArchFairCircle->value() == 4 ? 5 : 4); }},
        {"side seam", [&] { w.sbSideSeamCp->setValue(w.sbSideSeamCp->value() == 2 ? 3 : 2); }},
    };
    for (const Change& c : changes) {
        // The volume, displacement and waterline table are filled again for every change, so a
        // pass cannot be left over from the change before. Afterwards -1 means no volume is known,
        // and an upper bound of -1 means the table is empty.
        K().UM->totalVolumeUp2D = true;
        PolyKayak& p = *K().PolyOskra;
        p.TotalVolumeCM3 = 130000;
        p.TotalDisplacementKG = 130.0;
        p.VolWaterlineCM3.myRedim(3);
        c.act();
        EXPECT_FALSE(K().UM->totalVolumeUp2D) << c.what;
        EXPECT_EQ(p.TotalVolumeCM3, -1) << c.what;
        EXPECT_EQ(p.VolWaterlineCM3.uBound(), -1) << c.what;
        // The sections' own values do not depend on the shapes.
        EXPECT_TRUE(K().UM->allXS_Up2D) << c.what;
    }
    // Positive case of the guard: moving a slider to the value it holds reports nothing.
    K().UM->totalVolumeUp2D = true;
    K().PolyOskra->TotalVolumeCM3 = 130000;
    // The handler is called directly, because setting the slider to its present value would not
    // reach it.
    w.sbPeak_ValueChanged();
    EXPECT_TRUE(K().UM->totalVolumeUp2D);
    EXPECT_EQ(K().PolyOskra->TotalVolumeCM3, 130000);
}

TEST_F(CrossX, LocalChangeKeepsTheVolumeOutOfDateAtMenuTime) {
    winCrossX& w = OpenWindow();
    K().UM->totalVolumeUp2D = true;
    w.EnableMenuItems();
    EXPECT_TRUE(K().UM->totalVolumeUp2D);
    // LocalChange is the only thing altered between the two calls, so the second one dropping the
    // flag is due to it alone.
    w.LocalChange = true;
    w.EnableMenuItems();
    EXPECT_FALSE(K().UM->totalVolumeUp2D);
}

// ---- Side shapes ----

TEST_F(CrossX, FairingInStepsOfTenAndOneBezierSideControl) {
    App::Get().Prefer->DualSideBezier = false;
    // 55 shows as 55 / 10 = 5, and 10 on the slider stores 100. The waterline point starts at 8
    // and has to take the seam's 4 on opening, again without marking the design as changed.
    K().XG->iFairStraightSide = 55;
    K().XG->iSideType = 1;
    K().XG->iSideSeamCp = 4;
    K().XG->iSideWatCp = 8;
    winCrossX& w = OpenWindow();
    EXPECT_EQ(w.sbFairRadius->value(), 5);
    EXPECT_EQ(Text(w.stFairRadius), "5");
    EXPECT_EQ(K().XG->iSideWatCp, 4);
    EXPECT_FALSE(K().fDirty);
    w.sbFairRadius->setValue(10);
    EXPECT_EQ(K().XG->iFairStraightSide, 100);
    w.puSide->setCurrentIndex(2);
    EXPECT_TRUE(w.sbSideSeamCp->isVisible());
    EXPECT_FALSE(w.sbSideWatCp->isVisible());
    EXPECT_FALSE(w.sbFairRadius->isVisible());
    w.sbSideSeamCp->setValue(6);
    EXPECT_EQ(K().XG->iSideSeamCp, 6);
    EXPECT_EQ(K().XG->iSideWatCp, 6);
    EXPECT_EQ(w.sbSideWatCp->value(), 6);
    EXPECT_EQ(Text(w.stSideWatCp), "6");
    // Row 3 has no slider of its own, so the Bezier and the fairing sliders must all be gone.
    w.puSide->setCurrentIndex(3);
    for (QWidget* s : {static_cast<QWidget*>(w.sbSideSeamCp), static_cast<QWidget*>(w.sbSideWatCp),
                       static_cast<QWidget*>(w.sbFairRadius)})
        EXPECT_FALSE(s->isVisible());
}

// ---- Location ----

TEST_F(CrossX, TheUpArrowStaysOnTheHull) {
    // A length of 5005 is no whole number of 10 mm steps, so a plain step up from 5000 would give
    // 5010, past the end. The new length goes in first, then the section array is resized to it,
    // and only then are the sections computed.
    K().iLen = 5005;
    K().RedundantUpdate();
    K().XG->myRedim();
    K().XG->UpdateAllXS();
    K().iLocation = 5000;
    winCrossX& w = OpenWindow();
    w.laLocation->Up();
    EXPECT_LE(K().iLocation, 5005);
    EXPECT_EQ(w.laLocation->Value, K().iLocation);
    // Both 5000 and 5005 give station 500 in whole centimetres; the next check proves that this is
    // a valid index into the sections.
    EXPECT_EQ(w.LocationStation(), 500);
    EXPECT_LT(static_cast<size_t>(w.LocationStation()), K().XG->axXS.size());
    // Positive case: away from the end a plain step is 10 mm.
    K().iLocation = 2000;
    // The location was written straight into the design, so the controls are synchronised before
    // the step; otherwise the arrow could start from its earlier value.
    w.LocationSync();
    w.laLocation->Up();
    EXPECT_EQ(K().iLocation, 2010);
}

TEST_F(CrossX, TheSliderKeepsWholeCentimetres) {
    winCrossX& w = OpenWindow();
    // The value is cut, not rounded: 1237 becomes 1230. The slider is itself moved back to 1230,
    // and respondToChange must be on afterwards or the next move would be ignored. Values are in
    // millimetres, while the field's text is in centimetres.
    w.slLocation->setValue(1237);
    EXPECT_EQ(K().iLocation, 1230);
    EXPECT_EQ(w.slLocation->value(), 1230);
    EXPECT_EQ(w.efLocation->Value, 1230);
    EXPECT_EQ(Text(w.efLocation), "123");
    EXPECT_TRUE(w.slLocation->respondToChange);
    EXPECT_TRUE(w.tiLocatorGraphic->IsPending());
}

TEST_F(CrossX, AClickOnTheLocatorSetsTheLocation) {
    winCrossX& w = OpenWindow();
    cnIsotropic& loc = w.cnLocateXS->Core();
    // The pixel of 1500 mm in the plan frame, then of points off either end.
    const int32_t y = loc.yZeroPix;
    // The pixel is the drawing's own scaling: millimetres times xToPixel, plus the pixel of zero.
    // One pixel covers several millimetres, about 5020 mm on 788 pixels, and the result is held to
    // whole centimetres, hence the tolerance of 10.
    w.cnLocateXS_MouseDown(static_cast<int32_t>(std::lround(1500 * loc.xToPixel)) + loc.xZeroPix, y);
    EXPECT_NEAR(K().iLocation, 1500, 10);
    EXPECT_EQ(K().iLocation % 10, 0);
    // The plan frame begins 10 mm before the bow and ends 10 mm past the stern, so both edge
    // pixels lie off the hull and must be held to 0 and to the full length.
    w.cnLocateXS_MouseDown(0, y);
    EXPECT_EQ(K().iLocation, 0);
    w.cnLocateXS_MouseDown(w.cnLocateXS->width() - 1, y);
    EXPECT_EQ(K().iLocation, K().iLen);
    // With Shift the locator is cleared and the location stays.
    services.shift = true;
    w.cnLocateXS_MouseDown(300, y);
    services.shift = false;
    EXPECT_EQ(K().iLocation, K().iLen);
    EXPECT_TRUE(AllWhite(w.cnLocateXS));
}

TEST_F(CrossX, TypingALocationCommitsAndTicksTheSection) {
    winCrossX& w = OpenWindow();
    // The box is cleared first so that the commit can be seen to tick it. The typed numbers are
    // centimetres: 123 stores 1230 mm, and 9999 is held to the length and shown as 500.
    w.cbShowLocation->setChecked(false);
    Enter(w.efLocation, "123");
    EXPECT_EQ(K().iLocation, 1230);
    EXPECT_TRUE(w.cbShowLocation->isChecked());
    Enter(w.efLocation, "9999");
    EXPECT_EQ(K().iLocation, K().iLen);
    EXPECT_EQ(Text(w.efLocation), "500");
}

TEST_F(CrossX, ReadoutsAndEchoesAtTheLocation) {
    App::Get().Prefer->Imperial = 0;
    K().iLocation = 0;
    winCrossX& w = OpenWindow();
    for (QLabel* echo : {w.stLocationImp, w.stDeckHtImp, w.stSeamHtImp, w.stSeamWthImp, w.stWatWthImp, w.stDraftImp,
                         w.stUnderwaterAreaImp, w.stWetSurImp})
        EXPECT_EQ(Text(echo), "") << echo->objectName().toStdString();
    EXPECT_EQ(Text(w.stSeamHt_), K().LOC->sSeamHt);
    // Feet and inches: the bow tip's station echo stays empty, a station inside is shown.
    App::Get().Prefer->Imperial = 1;
    // The preference was changed with the window open, so the echoes have to be worked out again
    // by hand.
    w.ImperialLocation();
    EXPECT_EQ(Text(w.stLocationImp), "");
    w.slLocation->setValue(2300);
    EXPECT_NE(Text(w.stLocationImp), "");
    EXPECT_EQ(Text(w.stDeckHt_), K().LOC->sDeckHt);
    // Another preference leaves the echoes as they were.
    const std::string before = Text(w.stLocationImp);
    // 7 is neither of the two settings used above. The location moves on to 3000, yet the echo
    // must keep the text made for 2300.
    App::Get().Prefer->Imperial = 7;
    w.slLocation->setValue(3000);
    EXPECT_EQ(Text(w.stLocationImp), before);
}

// The locator timer used to take the focus: a half-typed value was committed
// under the person's fingers a second after any location change.
TEST_F(CrossX, TheTimersDrawWithoutTakingTheFocus) {
    winCrossX& w = OpenWindow();
    w.efStart->setFocus(Qt::MouseFocusReason);
    testing_qt::SpinUntil([&] { return w.efStart->hasFocus(); }, 1000);
    // Setting the text does not commit it: Value stays at 5 until the field is left or Enter is
    // pressed. The timer actions are called directly, so the test need not wait for them.
    w.efStart->setText("77");
    w.tiLocatorGraphic_Action();
    w.tiRefresh_Action();
    EXPECT_TRUE(w.efStart->hasFocus());
    EXPECT_EQ(w.efStart->Value, 5);
    // Positive case: the Refresh button does commit it.
    w.pbRefresh->click();
    EXPECT_EQ(w.efStart->Value, 77);
}

// ---- Range fields ----

TEST_F(CrossX, RangeLimitsFollowTheLength) {
    struct Case {
        int32_t len;
        int32_t startMax, stopMax, intervalMax;
    };
    // The stop limit is the length in whole centimetres and the start limit is one less: 5005
    // gives 500 and 499. The interval limits fit half the stop limit, capped at 100: 1500 mm gives
    // 150 / 2 = 75, while 5000 mm would give 250 and gets 100.
    for (const Case& c : {Case{5000, 499, 500, 100}, {5005, 499, 500, 100}, {1500, 149, 150, 75}}) {
        // The limits are set on opening, so the window is closed before each new length is put in.
        CloseWindow();
        K().CA->iLen = c.len;
        winCrossX& w = OpenWindow();
        EXPECT_EQ(w.efStart->MaxAllow, c.startMax) << c.len;
        EXPECT_EQ(w.laStart->Max, c.startMax) << c.len;
        EXPECT_EQ(w.efStart->MinAllow, 1);
        EXPECT_EQ(w.efStart->Value, 5);
        EXPECT_EQ(w.efStop->MaxAllow, c.stopMax) << c.len;
        EXPECT_EQ(w.efStop->MinAllow, 2);
        EXPECT_EQ(w.efStop->Value, c.stopMax);
        EXPECT_EQ(w.laStop->Value, c.stopMax);
        EXPECT_EQ(w.efInterval->MaxAllow, c.intervalMax) << c.len;
        EXPECT_EQ(w.laInterval->Max, c.intervalMax) << c.len;
        EXPECT_EQ(w.efInterval->Value, 5);
    }
}

TEST_F(CrossX, StartAndStopKeptInOrder) {
    winCrossX& w = OpenWindow();
    // Each number is held twice, in the field and in its arrow, so both are set together. Writing
    // Value directly runs no ordering rule, which allows any starting pair.
    auto set = [&](int32_t start, int32_t stop) {
        w.efStart->Value = w.laStart->Value = start;
        w.efStop->Value = w.laStop->Value = stop;
        w.efStart->Value2Text();
        w.efStop->Value2Text();
    };
    set(100, 200);
    Enter(w.efStart, "300");
    EXPECT_EQ(w.efStart->Value, 300);
    EXPECT_EQ(w.efStop->Value, 300);
    EXPECT_EQ(w.laStop->Value, 300);
    set(5, 500);
    // The two fields correct each other differently. A typed start of 300 pulls the stop up to the
    // same 300, while a typed stop of 3 pushes the start down to one less, 2.
    Enter(w.efStop, "3");
    EXPECT_EQ(w.efStart->Value, 2);
    EXPECT_EQ(w.laStart->Value, 2);
    EXPECT_EQ(w.efStop->Value, 3);
    set(200, 200);
    // With the arrows it is the other way round: start up from 200 gives 201 and a stop one
    // higher, 202, while stop down gives 199 and an equal start.
    w.laStart->Up();
    EXPECT_EQ(w.efStart->Value, 201);
    EXPECT_EQ(w.efStop->Value, 202);
    set(200, 200);
    w.laStop->Down();
    EXPECT_EQ(w.efStop->Value, 199);
    EXPECT_EQ(w.efStart->Value, 199);
    EXPECT_EQ(Text(w.efStart), "199");
    // Equal start and stop are never corrected.
    set(200, 200);
    Enter(w.efStart, "200");
    EXPECT_EQ(w.efStop->Value, 200);
}

TEST_F(CrossX, BowSternAndEntireButtons) {
    // 2345 mm is cut to 234 cm, which serves as the stop of the bow half and the start of the
    // stern half.
    K().BV->iLocMaxSeamWth = 2345;
    winCrossX& w = OpenWindow();
    testing_qt::FirePending(w);  // the first refresh has drawn
    // An interval other than the opening 5 shows that the buttons take the start from the
    // interval: bow and entire both begin at 10.
    w.efInterval->Value = w.laInterval->Value = 10;
    // copy() makes a separate picture, so later drawing cannot alter it. These buttons only fill
    // in the range and must leave the canvas as it is.
    const QImage before = w.cnMainXS->Picture().copy();
    struct Case {
        QPushButton* button;
        int32_t start, stop;
    };
    for (const Case& c : {Case{w.pbBowOnly, 10, 234}, {w.pbSternOnly, 234, 500}, {w.pbEntire, 10, 500}}) {
        c.button->click();
        EXPECT_EQ(w.efStart->Value, c.start);
        EXPECT_EQ(w.efStop->Value, c.stop);
        EXPECT_EQ(w.laStart->Value, c.start);
        EXPECT_EQ(w.laStop->Value, c.stop);
        EXPECT_EQ(w.efInterval->Value, 10);
    }
    EXPECT_EQ(w.cnMainXS->Picture(), before);
}

// ---- Section canvas ----

TEST_F(CrossX, RefreshDrawsTheSectionAndShiftRefreshLeavesItWhite) {
    winCrossX& w = OpenWindow();
    w.pbRefresh->click();
    EXPECT_GT(Count(w.cnMainXS, w.cnLocation->MyColor), 50);
    EXPECT_GT(Count(w.cnMainXS, w.cnWater->MyColor), 1000);
    services.shift = true;
    w.pbRefresh->click();
    services.shift = false;
    EXPECT_TRUE(AllWhite(w.cnMainXS));
    // Shift alone must not end the program; that takes Control as well.
    EXPECT_EQ(programEnds, 0);
    // The locator is drawn in both cases.
    EXPECT_GT(Count(w.cnLocateXS, w.cnLocation->MyColor), 50);
}

TEST_F(CrossX, ShiftControlRefreshEndsTheProgramThroughTheHook) {
    winCrossX& w = OpenWindow();
    services.shift = true;
    services.control = true;
    // The ending is only counted by the hook, so the test process goes on running.
    w.pbRefresh->click();
    services.shift = services.control = false;
    EXPECT_EQ(programEnds, 1);
}

TEST_F(CrossX, AnUnknownPresentationIsRefusedWithAMessage) {
    winCrossX& w = OpenWindow();
    cnIsotropic& c = w.cnMainXS->Core();
    const int32_t xMax = c.xMax, yMin = c.yMin;
    K().PAL->XS_UniBi = 0;
    K().PAL->XS_DeckHull = 3;
    w.RedimensionCanvas();
    // The count is asserted first because reading element 0 of an empty list would be undefined.
    // After the refusal the old frame must still stand, so that the canvas keeps a usable scale.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Cannot decide size of canvas");
    EXPECT_EQ(c.xMax, xMax);
    EXPECT_EQ(c.yMin, yMin);
}

TEST_F(CrossX, PresentationChoicesFrameTheCanvas) {
    winCrossX& w = OpenWindow();
    // The row is stored as the palette's number. Here 2 starts the frame at x = 0, and 2 in the
    // other list ends it at y = 0.
    w.puBiUniLat->setCurrentIndex(2);
    EXPECT_EQ(K().PAL->XS_UniBi, 2);
    EXPECT_EQ(w.cnMainXS->Core().xMin, 0);
    w.puDeckHull->setCurrentIndex(2);
    EXPECT_EQ(K().PAL->XS_DeckHull, 2);
    EXPECT_EQ(w.cnMainXS->Core().yMax, 0);
}

TEST_F(CrossX, RangeStylesDrawOnTheCanvas) {
    winCrossX& w = OpenWindow();
    // Only the range on the canvas: no water, no section at the location.
    w.cbWater->setChecked(false);
    w.cbShowLocation->setChecked(false);
    w.pbEntire->click();
    for (int style = 0; style <= 5; ++style) {
        w.puTransparent->setCurrentIndex(style);
        // The per-part boxes show only for the transparent style.
        EXPECT_EQ(w.cbDeck->isVisible(), style == 0) << style;
        // The canvas is cleared before each drawing, so the pixels of one style cannot satisfy the
        // check for the next.
        w.pbClearDraw->click();
        EXPECT_FALSE(AllWhite(w.cnMainXS)) << style;
    }
    // With every part box cleared, Draw is disabled; Clear/Draw is not.
    w.puTransparent->setCurrentIndex(0);
    w.cbDeck->setChecked(false);
    w.cbSide->setChecked(false);
    w.cbHull->setChecked(false);
    EXPECT_FALSE(w.pbDrawRange->isEnabled());
    EXPECT_TRUE(w.pbClearDraw->isEnabled());
    // One ticked part is enough to enable Draw again.
    w.cbHull->setChecked(true);
    EXPECT_TRUE(w.pbDrawRange->isEnabled());
}

TEST_F(CrossX, HexAndSeamOverlays) {
    winCrossX& w = OpenWindow();
    w.cnHex->MyColor = Color::RGB(1, 2, 3);  // colours no other drawing uses
    w.cnSeam->MyColor = Color::RGB(3, 2, 1);
    w.pbRefresh->click();
    EXPECT_EQ(Count(w.cnMainXS, w.cnHex->MyColor), 0);
    w.cbHex->setChecked(true);
    EXPECT_GT(Count(w.cnMainXS, w.cnHex->MyColor), 10);
    w.cbSeam->setChecked(true);
    EXPECT_GT(Count(w.cnMainXS, w.cnSeam->MyColor), 10);
    // Ticking and clearing a box redraws at once, without Refresh. The hex line can only vanish by
    // drawing the canvas anew, so the seam line has to be drawn again with it.
    w.cbHex->setChecked(false);
    EXPECT_EQ(Count(w.cnMainXS, w.cnHex->MyColor), 0);
    EXPECT_GT(Count(w.cnMainXS, w.cnSeam->MyColor), 10);
}

TEST_F(CrossX, TheSpaceKeyPushesRefreshWhateverItsText) {
    winCrossX& w = OpenWindow();
    services.shift = true;  // a Shift refresh leaves the canvas white: the push is visible
    services.keysDown = {platform::KeyCode::Space};
    w.setFocus(Qt::OtherFocusReason);
    // The event carries the letter A while the scripted keyboard reports Space as held, so a white
    // canvas proves that the window goes by the keyboard state and not by the event.
    Press(&w, Qt::Key_A, "a");
    EXPECT_TRUE(AllWhite(w.cnMainXS));
    services.keysDown.clear();
    services.shift = false;
    w.pbRefresh->click();
    EXPECT_FALSE(AllWhite(w.cnMainXS));
    Press(&w, Qt::Key_A, "a");  // without the key code held, nothing is pushed
    EXPECT_FALSE(AllWhite(w.cnMainXS));
}

TEST_F(CrossX, SwatchClicks) {
    winCrossX& w = OpenWindow();
    w.pbRefresh->click();
    // A Shift-click picks a colour for the swatch and the palette; a cancelled
    // picker keeps the colour the swatch had.
    const Color red = Color::RGB(250, 10, 10);
    services.shift = true;
    services.pickedColors.push_back(red);
    w.cnLocation_MouseDown();
    EXPECT_EQ(w.cnLocation->MyColor, red);
    EXPECT_EQ(K().PAL->colorLocation, red);
    EXPECT_GT(Count(w.cnMainXS, red), 50);  // the section drawn again in it
    const Color before = w.cnHullXS->MyColor;
    // The one scripted colour has been used up, so the picker now returns as if cancelled.
    w.cnHullXS_MouseDown();  // nothing scripted: cancelled
    EXPECT_EQ(w.cnHullXS->MyColor, before);
    services.shift = false;
    // A plain click on the area swatch changes nothing; on the hex swatch it draws
    // the hex polyline whatever its box says.
    const QImage picture = w.cnMainXS->Picture().copy();
    w.cnAreaTooBig_MouseDown();
    EXPECT_EQ(w.cnMainXS->Picture(), picture);
    w.cnHex->MyColor = Color::RGB(1, 2, 3);
    EXPECT_FALSE(w.cbHex->isChecked());
    w.cnHex_MouseDown();
    EXPECT_GT(Count(w.cnMainXS, w.cnHex->MyColor), 10);
}

TEST_F(CrossX, MonocolorAndStylesShowTheLegend) {
    winCrossX& w = OpenWindow();
    EXPECT_FALSE(w.gbDeck->isVisible());
    w.cbSameColor->setChecked(false);
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (QWidget* legend : {static_cast<QWidget*>(w.gbDeck), static_cast<QWidget*>(w.cnSternDeckXS),
                            static_cast<QWidget*>(w.cnBowSideXS), static_cast<QWidget*>(w.stSternHull)})
        EXPECT_TRUE(legend->isVisible()) << legend->objectName().toStdString();
    // The legend belongs to the transparent style. Any part of it left showing under the fog style
    // would offer colours that do not apply there.
    w.puTransparent->setCurrentIndex(CrossXDraw::kFogBow);
    EXPECT_FALSE(w.gbDeck->isVisible());
    EXPECT_FALSE(w.cbSameColor->isVisible());
    EXPECT_FALSE(w.cnHullXS->isVisible());
    w.puTransparent->setCurrentIndex(CrossXDraw::kTransparent);
    EXPECT_TRUE(w.gbDeck->isVisible());
    EXPECT_TRUE(w.cbSameColor->isVisible());
    // With Monocolor ticked again, the return shows the one swatch only.
    w.cbSameColor->setChecked(true);
    // Leaving the style and coming back must bring back what the Monocolor box says, not simply
    // show everything.
    w.puTransparent->setCurrentIndex(CrossXDraw::kContour);
    w.puTransparent->setCurrentIndex(CrossXDraw::kTransparent);
    EXPECT_FALSE(w.gbDeck->isVisible());
    EXPECT_TRUE(w.cnHullXS->isVisible());
}

TEST_F(CrossX, TheLocatorInPlanAndInProfile) {
    winCrossX& w = OpenWindow();
    cnIsotropic& loc = w.cnLocateXS->Core();
    // The frame leaves 10 mm beyond each end. Across, it reaches half of the greatest seam width
    // plus 10: a width of 560 would give 285. loc is a reference, so the later checks read the new
    // frame after each change of view.
    EXPECT_EQ(loc.xMin, -10);
    EXPECT_EQ(loc.xMax, K().BV->iLen + 10);
    EXPECT_EQ(loc.yMax, (K().BV->iMaxSeamWth + 10) / 2);
    w.ArbSideLoc->setChecked(true);
    EXPECT_EQ(loc.xMax, K().SV->iLen + 10);
    // Depth below the waterline is negative here, so the draft with its margin of 10 becomes the
    // lower limit.
    EXPECT_EQ(loc.yMin, -(K().SV->iDft + 10));
    EXPECT_EQ(loc.yMax, K().SV->iHighestDeck + 10);
    EXPECT_TRUE(w.cnRocker->Showing);
    EXPECT_GT(Count(w.cnLocateXS, w.cnSideDeck->MyColor), 20);
    w.ArbBirdLoc->setChecked(true);
    EXPECT_EQ(loc.yMax, (K().BV->iMaxSeamWth + 10) / 2);
}

// ---- In the shell ----

TEST_F(CrossX, TheDesignMenuOpensIt) {
    winCurveArea::BecomeHomeWindow();
    DesignWindow::OpenedBy<winCrossX>("DesignCrossX");
    // The quit action is emptied so that closing the windows below cannot end the test program.
    AppGui::Get().QuitAction = [] {};
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Menu::Get().Item("DesignCrossX")->isEnabled());
    AppGui::Get().Dispatch("DesignCrossX");
    // Opening the second design window replaces the first: only one may be left in the list.
    EXPECT_EQ(platform::qt::WindowList::Instance().ClassNames(), std::vector<std::string>{"winCrossX"});
    EXPECT_EQ(App::Get().WM->currentWindow, 4);
    AppGui::Get().EnableMenuItems();
    EXPECT_FALSE(Menu::Get().Item("DesignCrossX")->isEnabled());  // greyed while in front
    EXPECT_TRUE(Menu::Get().Item("DesignCurveOfAreas")->isEnabled());
    auto& list = platform::qt::WindowList::Instance();
    // Each close shortens the list, so the first entry is taken every time; the guard stops the
    // loop if a window refuses to close.
    for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
    testing_qt::ProcessDeferredDeletes();
    // AppGui is shared by the whole test program, so the accessors set up here are removed before
    // the next test.
    AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
    AppGui::Get().SetWindowAccessor("DesignCrossX", nullptr);
}

TEST_F(CrossX, ClosingRemembersTheSize) {
    winCrossX& w = OpenWindow();
    w.resize(1100, 760 + w.Bar()->sizeHint().height());
    testing_qt::SpinUntil([&] { return w.Body()->size() == QSize(1100, 760); }, 1000);
    CloseWindow();
    // Never more than the screen offers (the offscreen screen is narrow).
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The kept size is the smaller of the window and the free screen area, each way: on a screen
    // with 800 free across, 1100 is remembered as 800.
    const QSize kept(std::min(1100, free.width()), std::min(760, free.height()));
    EXPECT_EQ(App::Get().WM->CrossX_Wth, kept.width());
    EXPECT_EQ(App::Get().WM->CrossX_Ht, kept.height());
    // The next opening takes the size first, then its limits.
    winCrossX& again = OpenWindow();
    // The lower limits win on reopening: a kept width of 800 opens at 1020, while a height of 760
    // stays, being above 722.
    EXPECT_EQ(again.Body()->size(), kept.expandedTo(QSize(1020, 722)));
}

}  // namespace
