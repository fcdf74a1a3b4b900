// The side-view window on the generic design: its opening and menu entry, the
// profile canvas and its click, the location panel at the stern tip and after
// length changes, the draft, seam-height and exponent fields, the length, entry
// and exit fields, the readouts and their echoes, and the change tracking.
#include <functional>

#include "app/gui/AppGui.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/SideviewEditing.h"
#include "platform/NumberText.h"
#include "windows/sideview/SideviewFixture.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SideviewWindow : public SideviewFixture {};

TEST_F(SideviewWindow, OpensWithTitleCodeAndTheDesignsValues) {
    winSideview& w = OpenWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Sideview");
    EXPECT_EQ(App::Get().WM->currentWindow, 3);
    // The width matters to the click tests, which turn a pixel into a location by the ratio of
    // hull length to these 1016 pixels.
    EXPECT_EQ(w.cnMainSideIso->width(), 1016);
    EXPECT_EQ(w.cnMainSideIso->height(), 200);
    EXPECT_EQ(Text(w.efSb), "60");
    EXPECT_EQ(Text(w.efDraft), "14");
    EXPECT_EQ(Text(w.efLength), "500");
    EXPECT_EQ(Text(w.efLeave), "495");
    EXPECT_EQ(w.efSeamHtLow->maxAllow, 170);
    // Opening fills the fields and sliders, and none of that may pass for an edit.
    EXPECT_FALSE(w.LocalChange);
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(w.cnSideSeam->Showing && w.cnRocker->Showing && w.cnSideDeck->Showing);
}

TEST_F(SideviewWindow, TheAccessorIsTheDesignMenusSideview) {
    DesignWindow::OpenedBy<winSideview>("DesignSideview");
    EXPECT_TRUE(AppGui::Get().HasWindow("DesignSideview"));
}

TEST_F(SideviewWindow, ProfileExtentsFollowTheDesignAtEachRefresh) {
    winSideview& w = OpenWindow();
    K().SV->iDft = 150;
    K().SV->aiDeckLocHt.set2(0, 350);
    // The two values above are written straight into the design, past the window's own handlers.
    // The deck change has to be reported here, or the highest deck point could still be taken as
    // current at 390.
    K().UM->ItemChanged(DesignItem::deck);
    w.RefreshButtonClick();
    const cnIsotropic& c = w.Profile();
    // A margin of 10 mm surrounds the hull: 0 to 5000 gives -10 to 5010, the draft of 150 gives
    // -160, and the highest deck point, now 350, gives 360.
    EXPECT_EQ(c.xMin, -10);
    EXPECT_EQ(c.xMax, 5010);
    EXPECT_EQ(c.yMin, -160);
    EXPECT_EQ(c.yMax, 360);
}

TEST_F(SideviewWindow, ClickMovesTheLocationToTheNearestTenMillimetres) {
    K().fLocationLine = true;
    winSideview& w = OpenWindow();
    // A pixel stands for x * 5000 / 1016 mm. Pixel 203 gives 999.0 and 1015 gives 4995.1, which
    // round to 1000 and 5000. Pixel 1 gives 4.9, and the location becomes 10, not 0.
    const std::pair<int32_t, int32_t> clicks[] = {{1, 10}, {203, 1000}, {508, 2500}, {1015, 5000}};
    for (auto [x, location] : clicks) {
        w.cnMainSideIso_MouseDown(x, 100);
        EXPECT_EQ(K().iLocation, location) << x;
        EXPECT_EQ(w.efLocation->Value, location);
        EXPECT_EQ(w.slLocation->value(), location / 10);
    }
    services.shift = true;
    // Without shift this pixel would give 10, as in the table above, so an unchanged 5000 shows
    // that the click left the location alone. The same click is tried again with the location line
    // switched off.
    w.cnMainSideIso_MouseDown(1, 3);
    EXPECT_EQ(K().iLocation, 5000);
    services.shift = false;
    w.cbShowLocation->setChecked(false);
    w.cnMainSideIso_MouseDown(1, 3);
    EXPECT_EQ(K().iLocation, 5000);
}

TEST_F(SideviewWindow, LengthChangesKeepThePanelOnStationsThatExist) {
    K().fLocationLine = true;
    winSideview& w = OpenWindow();
    Enter(w.efLength, "600");
    EXPECT_EQ(K().iLen, 6000);
    // One section stands at each 10 mm from 0 to the length, both ends included: 6000 / 10 + 1 =
    // 601.
    EXPECT_EQ(K().XG->axXS.size(), 601u);
    // The slider counts centimetres, while the location field and stepper hold millimetres. The
    // deck location, also in centimetres, stops one short of the stern.
    EXPECT_EQ(w.slLocation->maximum(), 600);
    EXPECT_EQ(w.efLocation->MaxAllow, 6000);
    EXPECT_EQ(w.laLocation->Max, 6000);
    EXPECT_EQ(w.efDeckLoc->MaxAllow, 599);
    w.cnMainSideIso_MouseDown(w.cnMainSideIso->width() - 1, 50);
    EXPECT_EQ(K().iLocation, 5990);  // 6000 x 1015 / 1016 = 5994.1
    EXPECT_EQ(w.LocationStation(), 599);
    // The click could reach only 5990, so the last step to the tip is made with the stepper, which
    // moves 10 mm at a time.
    w.laLocation->Value = 5990;
    w.laLocation->Up();
    EXPECT_EQ(K().iLocation, 6000);
    EXPECT_EQ(w.LocationStation(), 600);
    EXPECT_FALSE(Text(w.stWetSur_).empty());
    // Shorter than the location: it comes back inside the hull.
    const int32_t exit = w.efLeave->Value;
    // The shortest length the exit allows is 10 mm beyond it: an exit at 4950 gives 496 cm. The
    // location is still at 6000, so this length leaves it outside the hull until it is pulled
    // back.
    Enter(w.efLength, std::to_string((exit + 10) / 10));
    EXPECT_EQ(K().iLen, exit + 10);
    EXPECT_EQ(K().XG->axXS.size(), static_cast<size_t>((exit + 10) / 10 + 1));
    EXPECT_LE(K().iLocation, K().iLen);
    // The station is used as an index into the sections, so it has to stay below their count. An
    // old location kept on a shorter hull would read past the end.
    EXPECT_LT(static_cast<size_t>(w.LocationStation()), K().XG->axXS.size());
    EXPECT_EQ(w.slLocation->maximum(), (exit + 10) / 10);
    EXPECT_EQ(w.laLocation->Max, exit + 10);
    EXPECT_EQ(w.efLocation->Value, K().iLocation);
    EXPECT_TRUE(services.messages.empty());
}

// A length of no whole number of centimetres (a file may keep millimetres):
// the field and the stepper reach the stern tip itself, the slider its last
// whole centimetre, and the section and readouts at the tip are the last
// station's, read from no station past it.
TEST_F(SideviewWindow, TheLocationReachesTheHullsLength) {
    enum class Move { Typed600, StepperAtTheTop, SliderAtItsMaximum };
    // One way of moving the location on one hull length, with the result expected in the design
    // and in the field.
    struct Case {
        int32_t length;
        Move move;
        int32_t location;  // mm, after the move
        const char* shown;  // the field, whole cm
    };
    // 600 cm is past both hulls and is held to the length. On 4995 mm the field still shows 499,
    // since the half centimetre is cut off, and the slider ends at 499 whole centimetres, which is
    // 4990 mm.
    const Case cases[] = {
        {5000, Move::Typed600, 5000, "500"},           {4995, Move::Typed600, 4995, "499"},
        {5000, Move::StepperAtTheTop, 5000, "500"},    {4995, Move::StepperAtTheTop, 4995, "499"},
        {5000, Move::SliderAtItsMaximum, 5000, "500"}, {4995, Move::SliderAtItsMaximum, 4990, "499"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " mm, move " << static_cast<int>(c.move));
        // The window takes its limits from the design as it opens, so it is closed before the
        // length changes and opened again afterwards.
        CloseWindow();
        K().iLen = c.length;
        K().RedundantUpdate();
        // The list of sections has to match the new length before the sections are worked out.
        K().XG->myRedim();
        K().XG->UpdateAllXS();
        // Starts well away from the tip, so each move has to change the location to pass.
        K().iLocation = 2500;
        winSideview& w = OpenWindow();
        testing_qt::FirePending(w);  // the slider hears the person again
        EXPECT_EQ(w.efLocation->MaxAllow, c.length);
        EXPECT_EQ(w.laLocation->Max, c.length);
        EXPECT_EQ(w.slLocation->maximum(), c.length / 10);
        switch (c.move) {
        case Move::Typed600:
            Enter(w.efLocation, "600");
            break;
        case Move::StepperAtTheTop:
            // From 4990 a step of 10 gives 5000, which is the tip of the longer hull and is held
            // to 4995 on the shorter. The second step has no room left on either.
            w.laLocation->Value = 4990;
            w.laLocation->Up();
            w.laLocation->Up();  // at the limit: it stays
            break;
        case Move::SliderAtItsMaximum:
            w.slLocation->setValue(w.slLocation->maximum());
            break;
        }
        EXPECT_EQ(K().iLocation, c.location);
        EXPECT_EQ(w.efLocation->Value, c.location);
        EXPECT_EQ(w.laLocation->Value, c.location);
        EXPECT_EQ(Text(w.efLocation), c.shown);
        EXPECT_EQ(w.slLocation->value(), c.location / 10);
        EXPECT_EQ(w.LocationStation(), c.location / 10);
        // For 4995 mm this is 499 + 1 = 500 sections, the last with index 499, the very station
        // checked above.
        ASSERT_EQ(K().XG->axXS.size(), static_cast<size_t>(c.length / 10 + 1));
        EXPECT_EQ(K().LOC->iLocation, c.location);
        EXPECT_EQ(Text(w.stDeckHt_), K().LOC->sDeckHt);
        EXPECT_FALSE(Text(w.stWetSur_).empty());
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST_F(SideviewWindow, LengthBelowTheExitIsRaisedWithATitleNote) {
    winSideview& w = OpenWindow();
    Enter(w.efLength, "400");
    // 400 cm is short of the exit at 4950, so the length becomes the exit plus 10 mm. The exit
    // stays and the typed length gives way.
    EXPECT_EQ(K().iLen, 4960);
    EXPECT_EQ(Text(w.efLength), "496");
    EXPECT_EQ(w.windowTitle().toStdString(), "Length has to be more than the leave location");
    EXPECT_EQ(w.tiTitleMessage->Period(), 8000);
    // The note stands its eight seconds, then the window's own title comes back.
    testing_qt::Elapse(w, 7999);
    EXPECT_EQ(w.windowTitle().toStdString(), "Length has to be more than the leave location");
    testing_qt::Elapse(w, 1);
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Sideview");
}

TEST_F(SideviewWindow, LengthEqualToTheExitMovesTheExitAndItsFieldShowsIt) {
    winSideview& w = OpenWindow();
    Enter(w.efLength, "495");
    EXPECT_EQ(K().iLen, 4950);
    // A length equal to the exit is treated the other way round from a shorter one: the length
    // stands and the exit moves 10 mm inside it, with no note in the title.
    EXPECT_EQ(K().iLeave, 4940);
    EXPECT_EQ(Text(w.efLeave), "494");
    EXPECT_EQ(w.efLeave->MaxAllow, 4940);
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Sideview");
}

TEST_F(SideviewWindow, EntryAndExitAreHeldOutsideTheMaxima) {
    winSideview& w = OpenWindow();
    K().SV->iLocLowRk = 2400;
    Enter(w.efEnter, "250");
    // 2500 would lie behind the deepest point at 2400, so the entry stops 10 mm before it. The
    // limits of the other fields follow the corrected 2390, not the typed value: 2390 + 200 for
    // the exit and 2390 + 100 for the deepest point.
    EXPECT_EQ(K().iEnter, 2390);
    EXPECT_EQ(Text(w.efEnter), "239");
    EXPECT_EQ(w.efLeave->MinAllow, 2590);
    EXPECT_EQ(w.efLocLowRk->MinAllow, 2490);  // renewed with the entry
}

TEST_F(SideviewWindow, DraftTypedAndStepped) {
    winSideview& w = OpenWindow();
    struct Case {
        const char* typed;
        int32_t mm;
        const char* shown;
    };
    // 14.57 cm is 145.7 mm and is cut to 145, not rounded. 0.5 is raised to the least draft of 10
    // mm and 75 is lowered to the greatest, 500. Whole centimetres are shown without a decimal.
    const Case cases[] = {{"14.57", 145, "14.5"}, {"14.0", 140, "14"}, {"0.5", 10, "1"}, {"75", 500, "50"}};
    for (const Case& c : cases) {
        Enter(w.efDraft, c.typed);
        EXPECT_EQ(K().SV->iDft, c.mm) << c.typed;
        EXPECT_EQ(Text(w.efDraft), c.shown) << c.typed;
        EXPECT_EQ(w.laDraft->Value, c.mm);
    }
    Enter(w.efDraft, "14");
    w.laDraft->Up();
    EXPECT_EQ(K().SV->iDft, 141);
    services.shift = true;
    w.laDraft->Up();
    EXPECT_EQ(K().SV->iDft, 151);
    // Shift is still held from the step before. Alone it makes a step of 10, and with control a
    // step of 20, so 151 becomes 171.
    services.control = true;
    w.laDraft->Up();
    EXPECT_EQ(K().SV->iDft, 171);
    EXPECT_EQ(Text(w.efDraft), "17.1");
    // The section is not redrawn within each step but left to this timer.
    EXPECT_TRUE(w.tiDrawXS->IsPending());
}

TEST_F(SideviewWindow, SeamHeightsKeepTheLowestBelowTheEnds) {
    winSideview& w = OpenWindow();
    Enter(w.efSeamHtLow, "20");
    // The lowest seam has to stay at least 10 mm under the lower of the two ends. 200 is too high
    // and becomes 170; when the stern end drops to 150, the lowest follows to 140.
    EXPECT_EQ(K().SV->iSeamHtLow, 170);
    Enter(w.efSeamHtStern, "15");
    EXPECT_EQ(K().SV->iSeamHtStern, 150);
    EXPECT_EQ(K().SV->iSeamHtLow, 140);
    EXPECT_EQ(Text(w.efSeamHtLow), "14");
    Enter(w.efSeamHtBow, "1");
    EXPECT_EQ(K().SV->iSeamHtBow, 20);  // the least end height
    EXPECT_EQ(K().SV->iSeamHtLow, 10);
    EXPECT_EQ(w.efSeamHtLow->maxAllow, 10);
    // With the bow end at its least, 20, the lowest can only be 10. The field's range must not
    // turn inside out there.
    EXPECT_GE(w.efSeamHtLow->maxAllow, w.efSeamHtLow->minAllow);
}

TEST_F(SideviewWindow, AnEmptyLowestFieldStillHasTheLowestSeamFollowTheEnds) {
    winSideview& w = OpenWindow();
    Enter(w.efSeamHtLow, "");
    // An empty field is not read as zero: the design keeps its 150. When the stern end comes down
    // to 140, the lowest moves to 130 and the field is filled in again.
    EXPECT_EQ(K().SV->iSeamHtLow, 150);
    Enter(w.efSeamHtStern, "14");
    EXPECT_EQ(K().SV->iSeamHtLow, 130);
    EXPECT_EQ(Text(w.efSeamHtLow), "13");
}

TEST_F(SideviewWindow, BowExponentAboveTheFieldsLimitSurvivesAVisit) {
    K().SV->iSb = 350;
    winSideview& w = OpenWindow();
    EXPECT_EQ(Text(w.efSb), "350");
    // Leaving the field runs its checks even when nothing was typed. A value the design already
    // held above 200 must not be cut down by that.
    Visit(w.efSb);
    EXPECT_EQ(K().SV->iSb, 350);
    EXPECT_EQ(Text(w.efSb), "350");
    // From the arrows too: 200 up to 201, then a visit keeps it.
    Enter(w.efSb, "200");
    EXPECT_EQ(K().SV->iSb, 200);
    w.laSb->Up();
    Visit(w.efSb);
    EXPECT_EQ(K().SV->iSb, 201);
    // What is typed is held to 200.
    Enter(w.efSb, "350");
    EXPECT_EQ(K().SV->iSb, 200);
    EXPECT_EQ(w.laSb->Value, 200);
}

TEST_F(SideviewWindow, ExponentsTypedAndStepped) {
    winSideview& w = OpenWindow();
    // Set to true by hand before each edit, so that the flag tells whether the edit reported a
    // change. "070" counts as 70, and typing 70 again afterwards is no change.
    K().UM->allXS_Up2D = true;
    Enter(w.efSmb, "070");
    EXPECT_EQ(K().SV->iSmb, 70);
    EXPECT_FALSE(K().UM->allXS_Up2D);
    K().UM->allXS_Up2D = true;
    Enter(w.efSmb, "70");
    EXPECT_TRUE(K().UM->allXS_Up2D);  // unchanged: nothing reported
    K().UM->CLA_Up2D = true;
    w.laRs->Up();
    EXPECT_EQ(K().SV->iRs, 131);
    EXPECT_EQ(Text(w.efRs), "131");
    EXPECT_TRUE(K().UM->CLA_Up2D);  // recomputed at once by the readouts
    Enter(w.efRms, "750");
    // 750 is above this field's limit and is held to 500.
    EXPECT_EQ(K().SV->iRms, 500);
}

TEST_F(SideviewWindow, ASteepRockerIsLoweredOnceNotAtEveryMenuUse) {
    Kayak& k = K();
    // These values together make a bow steep enough for the search to lower the rocker exponent,
    // here from 50 to 40.
    k.iEnter = 600;
    k.SV->iLocLowRk = 1000;
    k.SV->iDft = 200;
    k.SV->iSeamHtBow = 300;
    k.SV->iRb = 50;
    k.RedundantUpdate();
    winSideview& w = OpenWindow();
    k.SV->rDraftAtPoint(800);
    EXPECT_EQ(k.SV->iRb, 40);  // the window's first look searched once
    // One edit of a value the search reads: the menu use after it settles the
    // runs as opening the saved design finds them, and keeps them through
    // every later menu use.
    Enter(w.efRmb, "141");
    w.EnableMenuItems();
    k.SV->rDraftAtPoint(800);
    const int32_t settled = k.SV->iRb;
    const int32_t step = k.SV->iStartBowMultiplyDelta;
    // Each round pairs a menu use with a reading of the draft. If the search began again from its
    // own lowered result, the exponent or the step would drift within these rounds.
    for (int i = 0; i < 10; ++i) {
        w.EnableMenuItems();
        k.SV->rDraftAtPoint(800);
    }
    EXPECT_EQ(k.SV->iRb, settled);
    EXPECT_EQ(k.SV->iStartBowMultiplyDelta, step);
    // The field and its arrows show the exponent the design now holds.
    EXPECT_EQ(Text(w.efRb), std::to_string(settled));
    EXPECT_EQ(w.laRb->Value, settled);
    // Searching again on a copy, with the earlier runs forgotten, stands for opening the saved
    // design. Both ways have to end in the same exponent and step, or a design would change shape
    // by being reopened.
    Sideview fresh = *k.SV;
    fresh.ForgetRockerRuns();
    fresh.DetermineStartEndAngleRocker();
    EXPECT_EQ(fresh.iRb, settled);
    EXPECT_EQ(fresh.iStartBowMultiplyDelta, step);
    EXPECT_TRUE(w.LocalChange);
}

TEST_F(SideviewWindow, DirtyMarksOnlyARealDifference) {
    winSideview& w = OpenWindow();
    // Away from the opening value and back to it. What counts is the difference that remains, not
    // the number of edits, so the design ends unmarked.
    Enter(w.efSs, "70");
    Enter(w.efSs, "50");
    w.Dirty();
    EXPECT_FALSE(K().fDirty);
    EXPECT_FALSE(w.LocalChange);
    struct Case {
        const char* what;
        int32_t Sideview::*value;
    };
    // Pointers to members let one loop change each value in turn. A value added to the comparison
    // in Dirty() needs a row here, or nothing tests it.
    const Case cases[] = {{"iRb", &Sideview::iRb},         {"iRmb", &Sideview::iRmb},
                          {"iRms", &Sideview::iRms},       {"iRs", &Sideview::iRs},
                          {"iSb", &Sideview::iSb},         {"iSmb", &Sideview::iSmb},
                          {"iSms", &Sideview::iSms},       {"iSs", &Sideview::iSs},
                          {"iLen", &Sideview::iLen},       {"iEnter", &Sideview::iEnter},
                          {"iLeave", &Sideview::iLeave},   {"iDft", &Sideview::iDft},
                          {"iLocLowRk", &Sideview::iLocLowRk},       {"iSeamHtLow", &Sideview::iSeamHtLow},
                          {"iLocSeamHtLow", &Sideview::iLocSeamHtLow}, {"iSeamHtBow", &Sideview::iSeamHtBow},
                          {"iSeamHtStern", &Sideview::iSeamHtStern}};
    Sideview& sv = *K().SV;
    for (const Case& c : cases) {
        // Both marks are cleared first, so that one left by the row before cannot make this row
        // pass.
        K().fDirty = false;
        w.LocalChange = false;
        sv.*c.value += 1;
        w.Dirty();
        EXPECT_TRUE(K().fDirty) << c.what;
        EXPECT_TRUE(w.LocalChange) << c.what;
        // With the value put back, another comparison must find nothing. This also leaves the
        // design unchanged for the next row.
        sv.*c.value -= 1;
        K().fDirty = false;
        w.LocalChange = false;
        w.Dirty();
        EXPECT_FALSE(K().fDirty) << c.what;
    }
}

TEST_F(SideviewWindow, ReadoutsOfTheCentresAndTheirEchoes) {
    winSideview& w = OpenWindow();
    K().CA->iCenterBuoy = 2600;
    K().UM->CB_Up2D = true;  // held as current: shown as it stands
    // A marker text: if the refresh wrote the label at all, it would be lost. The other readout is
    // marked stale and emptied, so it has to be worked out and written.
    w.stCB_->setText("kept");
    K().UM->MarkStale(DesignResult::CLA);
    w.stCLA_->setText("");
    w.RefreshAfterChange();
    EXPECT_EQ(Text(w.stCB_), "kept");
    EXPECT_TRUE(K().UM->CLA_Up2D);
    EXPECT_EQ(Text(w.stCLA_), platform::Format(K().SV->iCenterLateralArea * 0.1, "###,###,##0"));
    w.stCB__Open();
    EXPECT_EQ(Text(w.stCB_), "260");
    // 2600 mm is 8.53 feet. Setting 2 shows it as decimal feet, 8.5', setting 1 as feet and
    // inches, 8' 6", and setting 0 empties the echo.
    App::Get().Prefer->Imperial = 2;
    w.ImperialParticular("CB");
    EXPECT_EQ(Text(w.stCB_Imp), "8.5'");
    App::Get().Prefer->Imperial = 1;
    w.ImperialParticular("CB");
    EXPECT_EQ(Text(w.stCB_Imp), "8' 6\"");
    App::Get().Prefer->Imperial = 0;
    w.ImperialParticular("CB");
    EXPECT_EQ(Text(w.stCB_Imp), "");
}

TEST_F(SideviewWindow, LocationEchoesDoubleTheHalfWidths) {
    winSideview& w = OpenWindow();
    K().LOC->rSeamWth = 300;
    App::Get().Prefer->Imperial = 2;
    w.ImperialLocation();
    // The section holds half the width: 300 mm doubled is 600 mm, or 1.97 feet.
    EXPECT_EQ(Text(w.stSeamWthImp), "1.97'");
    // With this setting the echo is left as it stands, unlike 0, which empties it.
    App::Get().Prefer->Imperial = 3;
    w.stSeamWthImp->setText("kept");
    w.ImperialLocation();
    EXPECT_EQ(Text(w.stSeamWthImp), "kept");
}

TEST_F(SideviewWindow, TimerRedrawsNeverMoveTheFocusNorRewriteAFieldBeingTyped) {
    winSideview& w = OpenWindow();
    w.efRb->setFocus(Qt::MouseFocusReason);
    testing_qt::SpinUntil([&] { return w.efRb->hasFocus(); }, 1000);
    w.efRb->selectAll();
    // One key replaces the selected text, and the field is not left. The typed 7 is therefore not
    // yet in the design, which keeps 50, and a redraw that refilled the field would wipe it out.
    Press(w.efRb, '7', "7");
    w.tiRefresh_Action();
    w.tiCleanUp_Action();
    EXPECT_TRUE(w.efRb->hasFocus());
    EXPECT_EQ(Text(w.efRb), "7");
    EXPECT_EQ(K().SV->iRb, 50);
}

TEST_F(SideviewWindow, ShiftControlRefreshEndsTheProgram) {
    winSideview& w = OpenWindow();
    services.shift = true;
    services.control = true;
    w.pbRefresh->click();
    EXPECT_EQ(programEnds, 1);
    services.shift = false;
    // Control is still held, so this press shows that one of the two keys is not enough: the count
    // stays at 1.
    w.pbRefresh->click();
    EXPECT_EQ(programEnds, 1);
}

TEST_F(SideviewWindow, KeepOrderSensibleShowsTheCorrectedValues) {
    winSideview& w = OpenWindow();
    Sideview& sv = *K().SV;
    // The order of the points is broken on purpose, crowding all of them against the stern. The
    // correction works back from there in steps of 50 mm: exit 3950, deepest point 3900, entry
    // 3850.
    sv.iLen = 4000;
    sv.iLeave = 4000;
    sv.iLocLowRk = 3990;
    sv.iEnter = 3980;
    App::Get().Prefer->Imperial = 0;
    w.stEnterImp->setText("kept");
    w.KeepOrderSensible();
    EXPECT_EQ(Text(w.efLeave), "395");
    EXPECT_EQ(Text(w.efLocLowRk), "390");
    EXPECT_EQ(Text(w.efEnter), "385");
    EXPECT_EQ(w.efLocLowRk->MinAllow, 3880);
    // With the imperial echo switched off, the correction does not write to this label.
    EXPECT_EQ(Text(w.stEnterImp), "kept");
}

TEST_F(SideviewWindow, TheSectionTimerShowsTheWettedGirth) {
    winSideview& w = OpenWindow();
    // Emptied first, so that the text checked below must come from the timer's action, which is
    // called directly here without waiting for the timer.
    w.stWetSur_->setText("");
    w.tiDrawXS_Action();
    EXPECT_EQ(Text(w.stWetSur_), K().LOC->sWetSur);
    EXPECT_FALSE(Text(w.stWetSur_).empty());
}

}  // namespace

namespace {

TEST_F(SideviewWindow, AtTheLargestSizeTheProfileAndSectionStretch) {
    winSideview& w = OpenWindow();
    w.Body()->resize(2040, 1444);
    // Geometry changes may still be waiting in the event queue after the resize, so it is emptied
    // before positions are read.
    testing_qt::ProcessPostedEvents();
    EXPECT_EQ(w.cnMainSideIso->geometry(), QRect(2, 25, 2036, 922));
    EXPECT_EQ(w.cnSideXS->geometry(), QRect(670, 1172, 1360, 250));
    EXPECT_EQ(w.stRight->x(), 1992);
    EXPECT_EQ(w.stLeft->geometry().topLeft(), QPoint(6, 5));
    EXPECT_EQ(w.efLength->y(), 1307);
    EXPECT_EQ(w.pbRefresh->x(), 947);  // anchored to the bottom edge only
    EXPECT_TRUE(w.tiRefresh->IsPending());
}

}  // namespace

TEST_F(SideviewWindow, TheCentreOfLateralAreaFollowsEveryKeelEdit) {
    // Fault guarded: after a deepest-point or draft edit the readout kept the
    // centre of the keel before the edit, while the same design reopened showed
    // the keel's own. A draft alone scales the keel's depths nearly alike, so
    // its centre need not move; the deepest point's must.
    struct Edit {
        const char* what;
        std::function<void(winSideview&)> apply;
        // Whether the edit has to shift the centre from where it stood at opening.
        bool moves;
    };
    const Edit edits[] = {
        {"deepest point typed", [this](winSideview& w) { Enter(w.efLocLowRk, "150"); }, true},
        {"deepest point typed, then draft typed",
         [this](winSideview& w) {
             Enter(w.efLocLowRk, "350");
             Enter(w.efDraft, "30");
         },
         true},
        {"a steep bow, its rocker lowered by the next menu use",
         [this](winSideview& w) {
             // The order matters: entry and deepest point come close together first, then the
             // draft goes down to 2 and up to 20, and the menu use comes last, because that is
             // where the rocker is lowered.
             Enter(w.efEnter, "60");
             Enter(w.efLocLowRk, "100");
             Enter(w.efSeamHtBow, "30");
             Enter(w.efDraft, "2");
             Enter(w.efDraft, "20");
             w.EnableMenuItems();
         },
         true},
        {"draft stepped",
         [](winSideview& w) {
             // Sets the stepper 50 mm above the field and calls its handler, which makes one large
             // step in place of many small ones.
             w.laDraft->Value = w.efDraft->value + 50;
             w.laDraft_click();
         },
         false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        CloseWindow();
        // Each edit starts from a newly opened design, so that no edit builds on the one before.
        App::Get().Open();
        K().XG->UpdateAllXS();
        winSideview& w = OpenWindow();
        const std::string before = Text(w.stCLA_);
        e.apply(w);
        // The centre worked out again from a clean slate.
        Kayak& k = K();
        // Without this mark the result could count as current and be handed back unchanged, and
        // the comparison below would only set the readout against itself.
        k.UM->MarkStale(DesignResult::CLA);
        k.UM->UpdateIfNecessary(DesignResult::CLA);
        const std::string fresh = platform::Format(k.SV->iCenterLateralArea * 0.1, "###,###,##0");
        if (e.moves) {
            // Guards against an edit that does nothing: if the centre had not moved, a readout
            // left over from before the edit would pass as well.
            EXPECT_NE(fresh, before);
        }
        // The label was last written during the edit, before the centre was worked out anew, so
        // agreement shows that the edit itself had brought it up to date.
        EXPECT_EQ(Text(w.stCLA_), fresh);
    }
}
