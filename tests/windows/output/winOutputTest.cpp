// The output window on a fresh generic design (5000 mm): its frame and opening
// state, commits of the section fields and what they lay out, the slider, the
// options with their echoes and the warning, and the repaint rules that must
// not commit a half-typed value, beside the swatch's Shift-click that must.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "app/App.h"
#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "controls/ArrowLimited.h"
#include "controls/ArrowLimitedMod.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "export/OutputChoice.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "support/AppWindow.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/output/winOutput.h"
#include "windows/WindowFixture.h"

namespace {

// Test fixture that leaves the window in window_ so the helpers can drive it. A test makes the
// window with Made or OpenWindow, then types through Enter or Choose and reads the results through
// Positions, BandAt and PictureHas. Enter, Choose and Positions dereference window_, so they need
// one of the two makers called first.
class OutputWindow : public WindowFixture<winOutput> {
protected:
    // Makes the window without the further opening steps of OpenWindow, for tests of what the Open
    // handler alone sets. Storing the address in window_ is what lets Enter, Choose and Positions
    // work afterwards.
    winOutput& Made() {
        winOutput& w = AppWindow<winOutput>();
        window_ = &w;
        return w;
    }

    // Runs Made first, so that window_ already points at the window when the base class goes on
    // with opening it.
    winOutput& OpenWindow() {
        Made();
        return WindowFixture::OpenWindow();
    }

    // Typing alone leaves the text uncommitted in the field. Moving the focus to the window ends
    // the edit, and that is what commits the value and triggers the new count and layout.
    void Enter(QLineEdit* field, const std::string& typed) {
        Type(field, typed);
        window_->SetFocus();
    }

    // Takes start, end and interval in centimetres, with the start not beyond the end. An end
    // typed below the old start pulls the start down with it, but the start is entered last and so
    // finishes at the value asked for.
    void Choose(int s, int e, int k) {
        Enter(window_->efInterval, std::to_string(k));
        Enter(window_->efEnd, std::to_string(e));
        Enter(window_->efStart, std::to_string(s));
    }

    // Copies the window's stations, in millimetres, into a vector that EXPECT_EQ can compare with
    // a written list and print when they differ.
    std::vector<int32_t> Positions() const {
        auto p = window_->Positions();
        return {p.begin(), p.end()};
    }

    // Whether the chosen range's band lies at `mm` from the bow, in the strip's
    // top row, which no curve reaches.
    static bool BandAt(winOutput& w, int32_t mm) {
        int32_t px = 0, py = 0;
        // A position without a pixel counts as no band. False alone is therefore weak evidence,
        // and a test that expects it should first have seen true at the same position.
        if (!w.cnSection->Core().ToPixel(mm, 0, px, py)) return false;
        const QRgb want = qRgb(OutputChoice::kBandColour.red, OutputChoice::kBandColour.green,
                               OutputChoice::kBandColour.blue);
        // The mask drops the alpha byte. qRgb sets it to 255 while the picture's format may hold
        // something else, so just red, green and blue are compared.
        return (w.cnSection->Picture().pixel(px, 0) & 0xFFFFFF) == (want & 0xFFFFFF);
    }

    // Scans the canvas's picture and stops at the first exact match. A blended edge pixel does not
    // count, and the answer means something only for a colour that nothing else in the picture
    // uses.
    static bool PictureHas(IsotropicCanvas* c, platform::Color colour) {
        const QImage& img = c->Picture();
        const QRgb want = qRgb(colour.red, colour.green, colour.blue);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
        return false;
    }
};

TEST_F(OutputWindow, OpensWithItsFormAndDefaults) {
    // The name has to be set before the window is made, because the title checked below is built
    // from it during opening.
    K().sName = "Skiff";
    winOutput& w = Made();
    // The state the Open handler leaves, before the first activation.
    EXPECT_EQ(w.numLoc, 1);
    // The list holds one entry more than there are stations: two for one station here, fifty for
    // forty-nine in the commit test.
    EXPECT_EQ(w.aiLoc, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(w.DL, "\t");
    ASSERT_TRUE(w.TheDXF);
    EXPECT_TRUE(w.TheDXF->CheckPointToLine);
    EXPECT_TRUE(w.cbToLine->isChecked());
    // Each stepper starts at the value of its field. The two are separate controls holding the
    // same number, so later changes have to be copied across in both directions.
    EXPECT_EQ(w.laStart->Value, w.efStart->Value);
    EXPECT_EQ(w.laEnd->Value, w.efEnd->Value);
    EXPECT_EQ(w.laInterval->Value, w.efInterval->Value);
    EXPECT_EQ(w.efInterval->Value, 5);
    // The design keeps its location in millimetres and the field shows centimetres, hence the
    // division by ten.
    EXPECT_EQ(w.efStart->Value, K().iLocation / 10);
    EXPECT_EQ(w.windowTitle().toStdString(), "Skiff: Output");
    EXPECT_EQ(App::Get().WM->currentWindow, 14);
    EXPECT_TRUE(K().UM->allXS_Up2D);
    EXPECT_EQ(w.stNumXS->text().toStdString(), "Number  of Cross-sections");
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "1");
    // isHidden reads a widget's own hidden state. isVisible would also depend on whether the
    // window itself is on the screen, which this test does not arrange.
    for (QWidget* c : std::initializer_list<QWidget*>{w.stGridSkin, w.laGridSkin, w.stGridSkin_, w.stPaperSkin,
                                                     w.laPaperSkin, w.stPaperSkin_, w.stGridX_Imp, w.stGridSkinImp,
                                                     w.stPaperSkinImp, w.stProfileLengthImp, w.prbDXF, w.cbToLine})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_FALSE(w.pbLifesize->isEnabled());
    EXPECT_FALSE(w.pbPrintProfile->isEnabled());
    EXPECT_TRUE(w.rbBirdLoc->isChecked());
    EXPECT_TRUE(w.rbXY_Pair->isChecked());
    EXPECT_TRUE(w.rbTab->isChecked());
    // The first 14 characters are exactly "Length: 500 cm". What may follow depends on the
    // imperial preference, which this test leaves as it finds it.
    EXPECT_EQ(w.stScaleLength->text().toStdString().substr(0, 14), "Length: 500 cm");
    EXPECT_EQ(w.laProfileLength->Max, 99);
    EXPECT_EQ(w.laProfileLength->Value, 30);
    EXPECT_EQ(w.cnSkin->MyColor, K().PAL->colorSkin);
    EXPECT_EQ(w.cnProfile->MyColor, K().PAL->colorProfile);
    EXPECT_EQ(w.cnSideDeck->MyColor, K().PAL->colorSideDeck);
}

TEST_F(OutputWindow, FixedFrameWhateverTheWindowBefore) {
    winOutput& w = OpenWindow();
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
    testing_windows::ExpectAtTheLayoutsPlace(w);
    EXPECT_EQ(w.cnSection->size(), QSize(590, 101));
    EXPECT_EQ(w.cnOutXS->size(), QSize(222, 205));
    // The flag test gives zero when the hint is absent, so these two lines say that the frame has
    // neither a maximise button nor a close button.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(OutputWindow, FileOutputOpensItAndClosesTheWindowBehind) {
    // Both windows are tied to their menu items here, since Dispatch below opens them by item name
    // as the menu would.
    winCurveArea::BecomeHomeWindow();
    DesignWindow::OpenedBy<winOutput>("FileOutput");
    // An empty quit action keeps the closing of windows in this test from ending the application
    // that the other tests share.
    AppGui::Get().QuitAction = [] {};
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Menu::Get().Item("FileOutput")->isEnabled());
    AppGui::Get().Dispatch("FileOutput");
    // The list names a single window, so the curve-of-areas window has gone by the time Dispatch
    // returns.
    EXPECT_EQ(platform::qt::WindowList::Instance().ClassNames(), std::vector<std::string>{"winOutput"});
    EXPECT_EQ(App::Get().WM->currentWindow, 14);
    auto& list = platform::qt::WindowList::Instance();
    // Closing a window can be refused or can bring up another one. The guard gives up after 20
    // rounds, so such a case cannot hang the test run.
    for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
    testing_qt::ProcessDeferredDeletes();
    // AppGui is shared by the whole process. Clearing both accessors keeps later tests from
    // reaching windows that were closed here.
    AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
    AppGui::Get().SetWindowAccessor("FileOutput", nullptr);
}

TEST_F(OutputWindow, FieldLimitsFollowTheLength) {
    winOutput& w = Made();
    // The limits are in centimetres for a hull of 500. The start stops at 499 and the end begins
    // at 1, which leaves room for a range of at least one centimetre at either end of the hull.
    EXPECT_EQ(w.efStart->MaxAllow, 499);
    EXPECT_EQ(w.efEnd->MinAllow, 1);
    EXPECT_EQ(w.efEnd->MaxAllow, 500);
    EXPECT_EQ(w.efInterval->MaxAllow, 100);
    EXPECT_EQ(w.laInterval->Max, 100);
    EXPECT_EQ(w.laStart->Max, 499);
}

TEST_F(OutputWindow, CommitsCountLayOutAndSetTheSlider) {
    winOutput& w = OpenWindow();
    // With an interval of 10 in the range 0 to 25 the stations fall at 10 and 20 cm, stored as 100
    // and 200 mm. The bow itself gets none, and 30 would lie beyond the end.
    Choose(0, 25, 10);
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "2");
    EXPECT_EQ(Positions(), (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(w.numLoc, 2);
    EXPECT_FALSE(w.slLocXS->isHidden());
    // The slider works in centimetres and runs from the first station to the last, not from the
    // typed start to the typed end: 10 to 20 here, although the range is 0 to 25.
    EXPECT_EQ(w.slLocXS->minimum(), 10);
    EXPECT_EQ(w.slLocXS->maximum(), 20);
    EXPECT_EQ(w.slLocXS->singleStep(), 10);
    // No multiple of 10 lies between 0 and 7 except the bow itself, yet one position of 10 mm
    // remains. With a single station there is nothing to choose, so the slider hides.
    Enter(w.efEnd, "7");
    EXPECT_EQ(Positions(), std::vector<int32_t>{10});
    EXPECT_TRUE(w.slLocXS->isHidden());
    // The whole hull with the interval still at 10 gives stations from 10 to 490, which makes 49.
    // Neither end of the hull carries one.
    w.pbEntire->click();
    EXPECT_EQ(w.efStart->Value, 0);
    EXPECT_EQ(w.efEnd->Value, 500);
    EXPECT_EQ(w.laEnd->Value, 500);
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "49");
    EXPECT_EQ(w.aiLoc.size(), 50u);
}

TEST_F(OutputWindow, StartBeyondEndPushesTheEndAndTheOtherWayRound) {
    winOutput& w = OpenWindow();
    Choose(300, 300, 5);
    // 350 lies beyond the end at 300, so the end follows. Its value, its last value, its text and
    // its stepper all have to move together, or the next edit would start from an old number.
    Enter(w.efStart, "350");
    EXPECT_EQ(w.efEnd->Value, 350);
    EXPECT_EQ(w.efEnd->LastValue, 350);
    EXPECT_EQ(w.laEnd->Value, 350);
    EXPECT_EQ(w.efEnd->text().toStdString(), "350");
    // The opposite case: an end of 100 lies before the start at 350 and pulls the start and its
    // stepper back to 100.
    Enter(w.efEnd, "100");
    EXPECT_EQ(w.efStart->Value, 100);
    EXPECT_EQ(w.laStart->Value, 100);
    // Typed values are clamped on commit: 600 becomes the upper limit 499, and an interval of 0
    // becomes 1, which keeps the spacing from being zero.
    Enter(w.efStart, "600");
    EXPECT_EQ(w.efStart->Value, 499);
    Enter(w.efInterval, "0");
    EXPECT_EQ(w.efInterval->Value, 1);
}

TEST_F(OutputWindow, SteppersMirrorTheirFields) {
    winOutput& w = OpenWindow();
    w.pbEntire->click();
    w.laEnd->Up();  // at the limit: nothing changes, but it recounts
    EXPECT_EQ(w.efEnd->Value, 500);
    // The interval is still the opening 5, so the stations run from 5 to 495 and number 99.
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "99");
    w.laInterval->Up();  // 5 -> 6
    EXPECT_EQ(w.efInterval->Value, 6);
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "83");  // 6 .. 498
    // Stepping copies the new number into the field's value and also into its visible text.
    w.laStart->Up();
    EXPECT_EQ(w.efStart->Value, 1);
    EXPECT_EQ(w.efStart->text().toStdString(), "1");
}

TEST_F(OutputWindow, SliderSnapsOntoTheNearerStation) {
    winOutput& w = OpenWindow();
    // Here the typed start and end carry stations themselves, 20, 25 and 30 cm. It is the ends of
    // the hull that are left out, not the ends of the range.
    Choose(20, 30, 5);
    ASSERT_EQ(Positions(), (std::vector<int32_t>{200, 250, 300}));
    // setValue raises the change signal at once, so the flag has to be on before the slider moves
    // for the handler to act.
    w.slLocXS->respondToChange = true;
    // 22 is two away from 20 and three from 25, so the location becomes 200 mm. 23 further down is
    // nearer to 25 and gives 250 mm.
    w.slLocXS->setValue(22);
    EXPECT_EQ(w.locationXS, 200);
    EXPECT_EQ(w.stLocXS->text().toStdString(), "20");
    w.slLocXS->respondToChange = true;
    w.slLocXS->setValue(23);
    EXPECT_EQ(w.locationXS, 250);
    EXPECT_EQ(w.oldLocationXS, 250);
    // Guarded: a change right after TurnOffScrollXS does nothing.
    w.TurnOffScrollXS();
    w.slLocXS->setValue(30);
    EXPECT_EQ(w.locationXS, 250);
}

TEST_F(OutputWindow, ADismissedMessageLeavesTheSliderOverTheChosenStations) {
    winOutput& w = OpenWindow();
    Choose(100, 400, 10);
    // Ticking the box raises the warning at once. The recording services store its text instead of
    // showing a box, so the test goes straight on.
    w.cbGridSkin->setChecked(true);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], OutputChoice::GridSkinWarning());
    // Activation sets the slider up again from the stations. Range, step and value must come out
    // as chosen, with the slider on the first station: 100 cm, which is 1000 mm as a location.
    w.Activate();  // as after the box closes
    EXPECT_EQ(w.slLocXS->minimum(), 100);
    EXPECT_EQ(w.slLocXS->maximum(), 400);
    EXPECT_EQ(w.slLocXS->singleStep(), 10);
    EXPECT_EQ(w.slLocXS->value(), 100);
    EXPECT_EQ(w.locationXS, 1000);
    EXPECT_EQ(w.polySkin.uBound(), -1);
}

TEST_F(OutputWindow, GridSkinHidesXYZAndTheDelimiterFollowsTheButtons) {
    winOutput& w = OpenWindow();
    w.rbXYZ->setChecked(true);
    // The grid skin does not go with XYZ output, so ticking the box moves the choice to XY pairs
    // and hides the XYZ button. Unticking brings the button back but leaves the choice on pairs.
    w.cbGridSkin->setChecked(true);
    EXPECT_TRUE(w.rbXY_Pair->isChecked());
    EXPECT_TRUE(w.rbXYZ->isHidden());
    EXPECT_FALSE(w.laGridSkin->isHidden());
    w.cbGridSkin->setChecked(false);
    EXPECT_FALSE(w.rbXYZ->isHidden());
    EXPECT_TRUE(w.rbXY_Pair->isChecked());
    EXPECT_TRUE(w.laGridSkin->isHidden());
    EXPECT_EQ(services.messages.size(), 1u);  // none when unchecked
    w.rbComma->setChecked(true);
    EXPECT_EQ(w.DL, ",");
    w.rbTab->setChecked(true);
    EXPECT_EQ(w.DL, "\t");
}

TEST_F(OutputWindow, HalfTypedPositionSurvivesRedrawsAndRepaints) {
    winOutput& w = OpenWindow();
    Choose(0, 500, 10);
    // Type without Enter leaves the edit open: the field has the focus and shows 123, while its
    // committed value is still 0.
    Type(w.efStart, "123");
    // The strip is drawn in three ways: by the timer's action, by a widget repaint followed by the
    // posted events, and by a direct call of the paint handler. None of them may end the edit.
    w.tiRedrawSection_Action();
    w.cnSection->repaint();
    testing_qt::ProcessPostedEvents();
    w.cnSection_Paint();
    EXPECT_TRUE(w.efStart->hasFocus());
    EXPECT_EQ(w.efStart->text().toStdString(), "123");
    // The value 0 and the 49 stations still belong to the committed range of 0 to 500. A commit
    // during a redraw would have put 123 into Value.
    EXPECT_EQ(w.efStart->Value, 0);
    EXPECT_EQ(w.numLoc, 49);
}

// A Shift-click on a swatch ends the edit of a position before the strip is
// drawn again, whether or not the click itself took the focus: the strip shows
// the range typed, not the one before.
TEST_F(OutputWindow, ShiftClickOnASwatchCommitsAPositionBeingTyped) {
    winOutput& w = OpenWindow();
    Choose(0, 500, 10);
    // 3550 mm lies inside the old range of 0 to 500 cm and outside the new one, which ends at 250.
    // It is halfway between two stations, as 1250 mm is below.
    ASSERT_TRUE(BandAt(w, 3550));
    Type(w.efEnd, "250");
    services.shift = true;
    // The handler is called directly, so no real click takes the focus from the field. The commit
    // must come from the handler itself.
    w.stripSwatch_MouseDown(w.cnSideSeam);
    EXPECT_FALSE(w.efEnd->hasFocus());
    EXPECT_EQ(w.efEnd->Value, 250);
    EXPECT_EQ(w.efEnd->LastValue, 250);
    EXPECT_EQ(w.laEnd->Value, 250);
    EXPECT_EQ(w.stNumXS_->text().toStdString(), "25");
    std::vector<int32_t> expected;
    // Ten centimetres apart up to the new end of 250 makes 25 stations, from 100 to 2500 mm.
    for (int32_t p = 100; p <= 2500; p += 100) expected.push_back(p);
    EXPECT_EQ(Positions(), expected);
    EXPECT_EQ(w.slLocXS->maximum(), 250);
    EXPECT_TRUE(BandAt(w, 1250));
    EXPECT_FALSE(BandAt(w, 3550));
}

TEST_F(OutputWindow, ShiftClickThenCancelKeepsTheColourAndRedraws) {
    winOutput& w = OpenWindow();
    Choose(0, 500, 10);
    const platform::Color before = K().PAL->colorSideSeam;
    // A new mark colour shows only if the strip is drawn again.
    K().PAL->colorLocation = platform::Color{12, 200, 34};
    services.shift = true;
    // The picker returns without a new colour, so swatch and palette keep the old one. The strip
    // is redrawn all the same.
    w.stripSwatch_MouseDown(w.cnSideSeam);
    EXPECT_EQ(w.cnSideSeam->MyColor, before);
    EXPECT_EQ(K().PAL->colorSideSeam, before);
    EXPECT_TRUE(PictureHas(w.cnSection, platform::Color{12, 200, 34}));
    // A plain click does nothing.
    services.shift = false;
    // A second colour is needed because the first is already in the picture and could not show
    // whether this click caused another drawing.
    K().PAL->colorLocation = platform::Color{90, 10, 10};
    w.stripSwatch_MouseDown(w.cnSideSeam);
    EXPECT_FALSE(PictureHas(w.cnSection, platform::Color{90, 10, 10}));
}

TEST_F(OutputWindow, SkinLineDrawnInItsColourWhileTheBoxIsChecked) {
    winOutput& w = OpenWindow();
    Choose(200, 300, 10);
    w.cbPaperSkin->setChecked(true);
    // Ticking the box just starts the timer. The test calls the timer's action itself instead of
    // waiting for it to fire.
    EXPECT_TRUE(w.tiSkinDraw->IsPending());
    EXPECT_FALSE(w.laPaperSkin->isHidden());
    w.laPaperSkin->Value = 35;
    w.tiSkinDraw_Action();
    EXPECT_TRUE(PictureHas(w.cnOutXS, w.cnSkin->MyColor));
    w.cbPaperSkin->setChecked(false);
    w.tiSkinDraw_Action();
    EXPECT_FALSE(PictureHas(w.cnOutXS, w.cnSkin->MyColor));
    EXPECT_TRUE(w.laPaperSkin->isHidden());
}

TEST_F(OutputWindow, ScaleStepsNameTheScaleAndItsLength) {
    // With the imperial preference off the length text ends after the centimetres, so the whole
    // text can be compared.
    App::Get().Prefer->Imperial = 0;
    winOutput& w = OpenWindow();
    // Five steps down lead to one fifth of full size, and 500 cm divided by five gives the 100 cm
    // named beside it. The lifesize button is enabled only while there is a scale to go back from.
    for (int i = 0; i < 5; ++i) w.laScale->Down();
    EXPECT_EQ(w.stScale->text().toStdString(), "1/5 Size");
    EXPECT_EQ(w.stScaleLength->text().toStdString(), "Length: 100 cm");
    EXPECT_TRUE(w.pbLifesize->isEnabled());
    w.pbLifesize->click();
    EXPECT_EQ(w.laScale->Value, 10);
    EXPECT_EQ(w.stScale->text().toStdString(), "Lifesize");
    EXPECT_EQ(w.stScaleLength->text().toStdString(), "Length: 500 cm");
    EXPECT_FALSE(w.pbLifesize->isEnabled());
}

TEST_F(OutputWindow, ImperialEchoesFollowThePreference) {
    App::Get().Prefer->Imperial = 2;
    winOutput& w = OpenWindow();
    w.laGridX->Up();
    EXPECT_EQ(w.stGridX_->text().toStdString(), "11 mm");
    EXPECT_FALSE(w.stGridX_Imp->isHidden());
    EXPECT_EQ(w.stGridX_Imp->text().toStdString(), GeneralMethods::sDecimalFeet(11));
    // The preference changes while the window is open. The next step of a control must use the new
    // setting, feet and inches, without the window being opened again.
    App::Get().Prefer->Imperial = 1;
    w.laProfileLength->Up();
    EXPECT_EQ(w.stProfileLength_->text().toStdString(), "31 cm");
    // The control counts in centimetres and the conversion takes millimetres, so 31 is passed as
    // 310.
    EXPECT_EQ(w.stProfileLengthImp->text().toStdString(), GeneralMethods::sFeetInch(310.0));
    EXPECT_TRUE(w.tiRedrawSection->IsPending());
    // With neither echo wanted any longer, the timer's action hides both of them.
    w.tiImpVisible_Action();
    EXPECT_TRUE(w.stGridX_Imp->isHidden());
    EXPECT_TRUE(w.stProfileLengthImp->isHidden());
}

TEST_F(OutputWindow, ProfileBoxesAllowThePrintAndMarkTheStrip) {
    winOutput& w = OpenWindow();
    w.cbBow->setChecked(true);
    EXPECT_TRUE(w.ProfilePrintAllowed());
    EXPECT_TRUE(w.pbPrintProfile->isEnabled());
    EXPECT_FALSE(w.stProfileLengthImp->isHidden());
    EXPECT_TRUE(w.tiRedrawSection->IsPending());
    // Ticking the box asks for a redraw through the timer, so the profile colour appears in the
    // strip once this action has run. Unticking needs the same step before the colour is gone.
    w.tiRedrawSection_Action();
    EXPECT_TRUE(PictureHas(w.cnSection, w.cnProfile->MyColor));
    w.cbBow->setChecked(false);
    EXPECT_FALSE(w.ProfilePrintAllowed());
    EXPECT_FALSE(w.pbPrintProfile->isEnabled());
    w.tiRedrawSection_Action();
    EXPECT_FALSE(PictureHas(w.cnSection, w.cnProfile->MyColor));
}

TEST_F(OutputWindow, DxfControlsSetTheModel) {
    winOutput& w = OpenWindow();
    w.cbBothSide->setChecked(true);
    EXPECT_TRUE(w.TheDXF->BothSides);
    w.tiTurnOnScrollXS_Action();
    // The slider runs against the figure it sets: 100 gives the finest value, 0.1 for the sections
    // and 0.05 for the profiles, and 0 gives 30.1 for the sections.
    w.slDXF_Accurate->setValue(100);
    EXPECT_NEAR(w.TheDXF->AccuracyXS, 0.1, 1e-12);
    EXPECT_NEAR(w.TheDXF->AccuracyProfile, 0.05, 1e-12);
    w.slDXF_Accurate->setValue(0);
    EXPECT_NEAR(w.TheDXF->AccuracyXS, 30.1, 1e-12);
    EXPECT_TRUE(w.pbDXF_File->isEnabled());
}

TEST_F(OutputWindow, TitleNoteEndsOnTheWindowsOwnTitle) {
    winOutput& w = OpenWindow();
    w.TitleMessage("Grid written", 3);
    EXPECT_EQ(w.windowTitle().toStdString(), "Grid written");
    EXPECT_TRUE(w.tiTitleMessage->IsPending());
    // Calling the action stands for the timer running out. The title is then built again from the
    // design's name.
    w.tiTitleMessage_Action();
    EXPECT_EQ(w.windowTitle().toStdString(), K().sName + ": Output");
}

// Each file button hands the chosen sections to its writer, which names the
// file it wrote in the per-user folder of its kind.
TEST_F(OutputWindow, FileButtonsWriteTheirFilesAndSayWhere) {
    winOutput& w = OpenWindow();
    const struct {
        QPushButton* button;
        const char* folder;
    } cases[] = {{w.pbGridFile, "StrakeonGrids"}, {w.pbPrintFile, "StrakeonPrint"}, {w.pbDXF_File, "StrakeonDXF"}};
    for (const auto& c : cases) {
        // Counting from here shows that one click brings exactly one message, whatever the earlier
        // buttons have recorded.
        const size_t before = services.messages.size();
        ASSERT_TRUE(c.button->isEnabled()) << c.folder;
        c.button->click();
        ASSERT_EQ(services.messages.size(), before + 1) << c.folder;
        EXPECT_NE(services.messages.back().find(c.folder), std::string::npos) << services.messages.back();
        EXPECT_TRUE(std::filesystem::exists(folder_ / c.folder)) << c.folder;
        EXPECT_FALSE(std::filesystem::is_empty(folder_ / c.folder)) << c.folder;
    }
    // The profile button is disabled until bow or stern is ticked, so the box comes first.
    // Printing clears the box again, which disables the button.
    w.cbStern->setChecked(true);
    w.pbPrintProfile->click();
    EXPECT_NE(services.messages.back().find("StrakeonPrint"), std::string::npos) << services.messages.back();
    EXPECT_FALSE(w.cbStern->isChecked());
    EXPECT_FALSE(w.pbPrintProfile->isEnabled());
}

// "Create File" brings stale sections up to date before the grid is written: a
// deck shape changed after the window opened shows in the file, which then
// equals the file written from sections recomputed by hand.
TEST_F(OutputWindow, CreateFileWritesFromSectionsBroughtUpToDate) {
    winOutput& w = OpenWindow();
    const std::filesystem::path grids = folder_ / "StrakeonGrids";
    // Paths read so far. Each click must create a file of a new name, and this set is how the
    // helper tells it from the earlier ones.
    std::set<std::filesystem::path> seen;
    // The lines of the file the click writes, from the deck block on (the
    // header names the file and the minute).
    auto written = [&] {
        w.pbGridFile->click();
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(grids)) {
            if (!seen.insert(entry.path()).second) continue;
            std::ifstream in(entry.path());
            bool body = false;
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // Once a line begins with "DECK VALUES", body stays true and the remaining lines
                // are kept.
                body = body || line.rfind("DECK VALUES", 0) == 0;
                if (body) lines.push_back(line);
            }
        }
        return lines;
    };
    ASSERT_TRUE(w.rbXY_Pair->isChecked());
    const std::vector<std::string> before = written();
    // Shows that the deck block was found, so that the comparison with the changed file further
    // down is not made against an empty list.
    ASSERT_GT(before.size(), 10u);
    K().XG->iDeckType = 1;  // an arched deck instead of the semi-ellipse
    // The deck type is set directly on the group, so the sections have to be marked stale by hand
    // for the click to recompute them.
    K().UM->MarkStale(DesignResult::allXS);
    const std::vector<std::string> afterChange = written();
    EXPECT_TRUE(K().UM->allXS_Up2D);
    K().XG->UpdateAllXS();
    const std::vector<std::string> recomputed = written();
    EXPECT_NE(afterChange, before) << "the file shows the new deck";
    EXPECT_EQ(afterChange, recomputed);
}

// The DXF progress bar stands at 90 while the saved message shows and is
// hidden once the export has ended, keeping 90 until the next export sets 10.
TEST_F(OutputWindow, TheDxfBarIsHiddenAtTheEndOfAnExport) {
    winOutput& w = OpenWindow();
    // Notes the bar's state at the moment the message is raised, when the export is still under
    // way, and then passes the text on so that it is recorded as usual.
    struct Watching : platform::RecordingServices {
        QProgressBar* bar = nullptr;
        std::vector<std::pair<bool, int>> atMessage;  // visible, value
        void MessageBox(const std::string& text) override {
            atMessage.emplace_back(bar->isVisible(), bar->value());
            RecordingServices::MessageBox(text);
        }
    };
    {
        Watching watching;
        watching.bar = w.prbDXF;
        // The second run starts with the bar hidden and standing at 90, and so checks that an
        // export shows it again.
        for (int run = 0; run < 2; ++run) {
            w.pbDXF_File->click();
            ASSERT_EQ(watching.atMessage.size(), static_cast<size_t>(run + 1));
            EXPECT_NE(watching.messages.back().find("StrakeonDXF"), std::string::npos) << watching.messages.back();
            EXPECT_EQ(watching.atMessage.back(), std::make_pair(true, 90)) << "shown at 90 under the saved message";
            EXPECT_FALSE(w.prbDXF->isVisibleTo(&w)) << "hidden after run " << run;
            EXPECT_EQ(w.prbDXF->value(), 90);
        }
    }
    // The watching services have been destroyed at the end of the block. The fixture's own are put
    // back so that later calls do not reach a dead object.
    platform::InstallServices(&services);
}

TEST_F(OutputWindow, ShortHullCannotPrintAProfile) {
    // The hull and its curve of areas each keep a length. Both are shortened to 190 mm before the
    // window is made, since the limits are taken from the design on opening.
    K().iLen = 190;
    K().CA->iLen = 190;
    winOutput& w = Made();
    EXPECT_FALSE(w.cbBow->isEnabled());
    EXPECT_FALSE(w.cbStern->isEnabled());
    // Max is in centimetres, so the largest profile allowed here is 19.
    EXPECT_LE(w.laProfileLength->Max * 10, 190);
}

}  // namespace
