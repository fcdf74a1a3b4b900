// The wetted-surface window offscreen with the recording services: its opening
// (title, announcement, totals of the design as corrected on leaving a shape
// window), its timers, the slider's gate, the location moves by slider, arrows
// and click, and the swatches.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "analysis/WettedSurface.h"
#include "app/App.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "controls/ArrowLimited.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/wetted/winWettedSurface.h"
#include "windows/WindowFixture.h"

namespace {

// Each test opens the window through the application's own command dispatch, as a menu choice
// would, then compares labels, pixels and timers with values worked out from the same design K().
class WettedWindow : public WindowFixture<winWettedSurface> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        DesignWindow::OpenedBy<winWettedSurface>("ToolWettedSurface");
    }
    // The accessors live in the application-wide AppGui, so they outlast a test unless cleared
    // here. DesignCurveOfAreas is cleared after every test, though only the last one dispatches
    // it.
    void TearDown() override {
        WindowFixture::TearDown();
        AppGui::Get().SetWindowAccessor("ToolWettedSurface", nullptr);
        AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
    }
    // Dispatch returns no window, so the instance is looked up afterwards. The event loop then
    // runs until the window is visible, because the tests read state that showing it sets up.
    // window_ hands the window to the base fixture.
    winWettedSurface& OpenWindow() {
        AppGui::Get().Dispatch("ToolWettedSurface");
        winWettedSurface* w = platform::qt::SingleInstance<winWettedSurface>::IfOpen();
        EXPECT_NE(w, nullptr);
        testing_qt::SpinUntil([&] { return w->isVisible(); });
        window_ = w;
        return *w;
    }
    // The colour of the locator's picture in the middle row at a model x.
    static QColor LocatorAt(winWettedSurface& w, int32_t x) {
        // Uses the canvas's own scale and origin, so a test can name a place in model units. With
        // a scale of 0.2 and an origin at pixel 10, x = 2530 gives 506 + 10 = 516. Rounding has to
        // match the drawing, as the locator line may be very thin.
        cnIsotropic& c = w.cnLocate->Core();
        const int px = static_cast<int>(std::lround(x * c.xToPixel)) + c.xZeroPix;
        return w.cnLocate->Picture().pixelColor(px, 20);
    }
    static QColor Of(platform::Color c) { return QColor(c.red, c.green, c.blue); }
};

TEST_F(WettedWindow, OpensAnnouncedWithTheTitleAndTheTotals) {
    winWettedSurface& w = OpenWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Wetted Surface");
    EXPECT_EQ(App::Get().WM->currentWindow, 14);
    // The enabled states are brought up to date explicitly before they are read: the window's own
    // command is off while it is open, others stay on.
    AppGui::Get().EnableMenuItems();
    EXPECT_FALSE(Menu::Get().Item("ToolWettedSurface")->isEnabled());
    EXPECT_TRUE(Menu::Get().Item("AppleAbout")->isEnabled());
    // The expected texts come from the same model and formatting function, so these checks cover
    // the wiring to the labels; the literal 113.4% further down pins the actual figure.
    const WettedSurface::TotalsTexts t = WettedSurface::Totals(
        K().XG->rTotalWettedSurface(), K().XG->rTotalWettedHemicircle(), App::Get().Prefer->Imperial);
    EXPECT_EQ(Text(w.stTotWetSurMet), t.total);
    EXPECT_EQ(Text(w.stTotWetSurMetHemi), t.hemi);
    EXPECT_EQ(Text(w.stPercMinValue), t.percent);
    EXPECT_EQ(Text(w.stTotWetSurImp), *t.totalImp);
    EXPECT_EQ(Text(w.stPercMinValue), "113.4%");
    // Fixed size, no close box: a close from the window manager is refused.
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.cnLocation->MyColor, K().PAL->colorLocation);
}

TEST_F(WettedWindow, AnEmptyNameLeavesTheViewAlone) {
    // Set before opening, since the title is composed from the name then; with nothing before the
    // colon the title starts with it.
    K().sName = "";
    winWettedSurface& w = OpenWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), ": Wetted Surface");
}

TEST_F(WettedWindow, TheGraphsAndTheSectionComeFromTheTimers) {
    winWettedSurface& w = OpenWindow();
    EXPECT_EQ(Text(w.stMaxDifference), "Maximum Difference:");
    // A readout, drawn at the layout's 13 points whatever it holds: it was
    // fitted to the placeholder and showed its value at 9 px.
    EXPECT_EQ(QFontInfo(w.stMaxDifference->font()).pixelSize(), 13);
    // Opening only schedules the two drawings. Until the first timer fires, the difference label
    // holds its caption without a value.
    EXPECT_TRUE(w.tiLocatorGraphic->IsPending());
    EXPECT_TRUE(w.tiInitiallyDrawXS->IsPending());
    EXPECT_EQ(w.tiLocatorGraphic->Period(), 200);
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiLocatorGraphic->IsPending(); }));
    const WettedSurface::Series s = WettedSurface::ComputeSeries(K());
    EXPECT_EQ(Text(w.stMaxDifference), WettedSurface::MaxDifferenceText(s.maxDifference));
    EXPECT_EQ(QFontInfo(w.stMaxDifference->font()).pixelSize(), 13);
    // The first drawing comes after the short period of 200; from then on the timer has the long
    // period, which later moves rely on.
    EXPECT_EQ(w.tiLocatorGraphic->Period(), 3000);
    EXPECT_EQ(LocatorAt(w, K().iLocation), Of(w.cnLocation->MyColor));
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiInitiallyDrawXS->IsPending(); }));
    // The section canvas shows water below the waterline now.
    const QImage& xs = w.cnWetXS->Picture();
    EXPECT_EQ(xs.pixelColor(2, xs.height() - 2), Of(K().PAL->colorWater));
}

TEST_F(WettedWindow, TheSliderAnswersOnlyOnceTheWindowHasOpened) {
    winWettedSurface& w = OpenWindow();
    const int32_t before = K().iLocation;
    w.slLocation->respondToChange = false;  // as during the controls' opening
    w.slLocation->setValue(1234);
    EXPECT_EQ(K().iLocation, before);
    w.slLocation->respondToChange = true;
    w.slLocation->setValue(2537);
    // The value is cut down to a multiple of ten, not rounded: 2537 gives 2530, where rounding
    // would give 2540. The slider itself is set back to the result, so slider, arrows and model
    // agree.
    EXPECT_EQ(K().iLocation, 2530);
    EXPECT_EQ(w.slLocation->value(), 2530);
    EXPECT_EQ(Text(w.stLocation), "253");
    EXPECT_EQ(w.laLocation->Value, 2530);
    EXPECT_EQ(Text(w.stWetSur_), K().LOC->sWetSur);
    const double h = WettedSurface::rHemisphereCircumference(K().CA->rAreaAtPoint(2530));
    // Sections lie ten model units apart, so location 2530 is section 253, the same number the
    // location label shows.
    EXPECT_EQ(Text(w.stPercent1Hemi), WettedSurface::PercentText(K().XG->axXS[253].rWetSurOneSec, h));
    EXPECT_EQ(Text(w.stWetSurf1Hemi), WettedSurface::HemiText(h));
}

TEST_F(WettedWindow, AMoveCoversTheOldLineAtOnceAndLeavesTheRedrawToTheTimer) {
    winWettedSurface& w = OpenWindow();
    // The first drawing must be finished, otherwise there is no old line to cover and the period
    // is still 200.
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiLocatorGraphic->IsPending(); }));
    const int32_t old = K().iLocation;
    w.slLocation->setValue(1500);
    // Both pixels are read without running the timer, so the move itself must have painted them.
    // This needs the old location to lie on another pixel than 1500.
    EXPECT_EQ(LocatorAt(w, old), Of(K().PAL->colorGhostWhite));
    EXPECT_EQ(LocatorAt(w, 1500), Of(w.cnLocation->MyColor));
    EXPECT_TRUE(w.tiLocatorGraphic->IsPending());
    EXPECT_EQ(w.tiLocatorGraphic->Period(), 3000);
}

TEST_F(WettedWindow, ArrowsStepWithinTheLength) {
    winWettedSurface& w = OpenWindow();
    struct Case {
        int32_t from;
        bool shift, control;
        int32_t to;
    };
    // With both modifiers, 4700 and 4800 each end at 4900, short of the end at 5000. With none the
    // step is 10, so 4900 gives 4910, while 5000 going up and 0 going down stay put.
    const Case cases[] = {{4700, true, true, 4900}, {4800, true, true, 4900}, {4900, false, false, 4910},
                          {5000, false, false, 5000}, {0, false, false, 0}};
    for (const Case& c : cases) {
        K().iLocation = -1;  // shows that the handler ran, also at a limit
        w.laLocation->Value = c.from;
        services.shift = c.shift;
        services.control = c.control;
        if (c.from == 0) w.laLocation->Down(); else w.laLocation->Up();
        EXPECT_EQ(K().iLocation, c.to) << c.from;
        EXPECT_EQ(w.slLocation->value(), c.to) << c.from;
    }
    services.shift = services.control = false;
}

TEST_F(WettedWindow, AClickChoosesTheNearestCentimetreWithinTheHull) {
    // A length that is no multiple of ten tells the two rules apart: a click past the stern gives
    // exactly 5005, one inside the hull gives a multiple of ten.
    K().iLen = 5005;
    K().iLeave = 4955;
    K().RedundantUpdate();
    // The fields were written directly, so the results derived from them are marked out of date by
    // hand; otherwise the window could show sections of the former length.
    K().UM->MarkStale(DesignResult::dimXG);
    K().UM->MarkStale(DesignResult::allXS);
    winWettedSurface& w = OpenWindow();
    cnIsotropic& c = w.cnLocate->Core();
    auto pixelOf = [&](double x) { return static_cast<int32_t>(std::lround(x * c.xToPixel)) + c.xZeroPix; };
    w.cnLocate_MouseDown(w.cnLocate->width() - 1, 30);  // right of the stern
    EXPECT_EQ(K().iLocation, 5005);
    EXPECT_EQ(Text(w.stLocation), "500.5");
    w.cnLocate_MouseDown(0, 30);  // left of the bow
    EXPECT_EQ(K().iLocation, 0);
    w.cnLocate_MouseDown(pixelOf(2500), 30);
    EXPECT_EQ(K().iLocation % 10, 0);
    // The tolerance is 10 for the rounding to tens plus the model width of one pixel: at 0.2
    // pixels per unit that is 10 + 5 = 15.
    EXPECT_NEAR(K().iLocation, 2500, 10 + 1 / c.xToPixel);
    // Shift-click blanks the locator and moves nothing.
    const int32_t at = K().iLocation;
    services.shift = true;
    w.cnLocate_MouseDown(pixelOf(1000), 30);
    services.shift = false;
    EXPECT_EQ(K().iLocation, at);
    EXPECT_EQ(LocatorAt(w, at), QColor(255, 255, 255));
}

TEST_F(WettedWindow, ShiftClickOnASwatchPicksAColourForThePalette) {
    winWettedSurface& w = OpenWindow();
    const platform::Color red = platform::Color::RGB(255, 0, 0);
    services.shift = true;
    // One answer is queued for the colour picker. The first shift-click uses it up, so the second
    // finds none and counts as cancelled.
    services.pickedColors.push_back(red);
    w.cnBirdWater_MouseDown();
    services.shift = false;
    EXPECT_EQ(w.cnBirdWater->MyColor, red);
    EXPECT_EQ(K().PAL->colorBirdWater, red);
    // Cancelled, the location swatch keeps its colour; nothing is redrawn.
    const platform::Color before = w.cnLocation->MyColor;
    services.shift = true;
    w.cnLocation_MouseDown();
    services.shift = false;
    EXPECT_EQ(w.cnLocation->MyColor, before);
    EXPECT_EQ(K().PAL->colorLocation, before);
}

TEST_F(WettedWindow, TheProfileViewDrawsInThePlanViewsFrame) {
    winWettedSurface& w = OpenWindow();
    ASSERT_TRUE(testing_qt::FireUntil(w, [&] { return !w.tiLocatorGraphic->IsPending(); }));
    // Taken after the plan view has drawn. The side view must keep this range, or the same
    // location would fall on another pixel and LocatorAt would look in the wrong column.
    const int32_t xMax = w.cnLocate->Core().xMax;
    w.ArbSideLoc->setChecked(true);
    EXPECT_TRUE(w.cnRocker->Showing);
    EXPECT_EQ(w.cnLocate->Core().xMax, xMax);
    EXPECT_EQ(LocatorAt(w, K().iLocation), Of(w.cnLocation->MyColor));
}

TEST_F(WettedWindow, OpeningFromTheCurveOfAreasShowsTheCorrectedDesign) {
    winCurveArea::BecomeHomeWindow();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    ASSERT_EQ(App::Get().WM->currentWindow, 1);
    // An exit too near the stern, which leaving the window corrects.
    K().iLeave = 5000;
    // The curve of areas holds its own copy of the exit, so both are set to keep them in step.
    K().CA->iLeave = 5000;
    K().RedundantUpdate();
    K().UM->ItemChanged(DesignItem::iLeave);
    K().XG->UpdateAllXS();
    // Guards the later check: section 499, at 4990, must have area now, or finding zero there
    // after the correction would prove nothing.
    ASSERT_GT(K().XG->axXS[499].rArea, 0);  // the sections of the uncorrected design
    // Opening this window leaves the curve of areas, and that moves the exit from 5000 to 4990
    // before the totals are shown.
    winWettedSurface& w = OpenWindow();
    EXPECT_EQ(K().iLeave, 4990);
    EXPECT_TRUE(K().UM->allXS_Up2D);
    // At the corrected exit the hull leaves the water: no area there any more.
    EXPECT_EQ(K().XG->axXS[499].rArea, 0);
    // Computed only after opening, so the expected totals belong to the corrected design; labels
    // filled before the correction would differ.
    const WettedSurface::TotalsTexts t =
        WettedSurface::Totals(K().XG->rTotalWettedSurface(), K().XG->rTotalWettedHemicircle(), 1);
    EXPECT_EQ(Text(w.stTotWetSurMet), t.total);
    EXPECT_EQ(Text(w.stPercMinValue), t.percent);
    EXPECT_EQ(platform::qt::WindowList::Instance().ClassNames(), std::vector<std::string>{"winWettedSurface"});
}

}  // namespace
