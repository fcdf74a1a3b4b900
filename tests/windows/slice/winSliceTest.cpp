// The slice window driven through its controls: the layout and its anchors,
// the opening (nothing drawn, no timer but the refresh), the refresh, the
// sliders with their timers, the scheme menus with the contour bars, the
// swatches with Shift-click, the water boxes, closing, and the Visualize menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/Palette.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/Menu.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "support/AppWindow.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/slice/winSlice.h"
#include "windows/WindowFixture.h"

namespace {

using platform::Color;

// The tests open the real window, work its controls or call its click handlers, and read the
// outcome in three places: the state of the controls, which timers are waiting, and the pixels of
// the canvases' pictures. The recording services stand in for the person, supplying the Shift key
// and the picked colours. A waiting refresh draws all three views, so tests about a single view
// first stop tiRefresh; otherwise they could not tell which control caused a drawing.
class Slice : public WindowFixture<winSlice> {
protected:
    // Returns once the window is visible, with the opening refresh still waiting, so each test
    // decides whether to let it fire, stop it or look at the window before it.
    winSlice& OpenWindow() {
        winSlice& w = AppWindow<winSlice>();
        w.show();
        testing_qt::SpinUntil([&] { return w.isVisible(); });
        window_ = &w;
        return w;
    }
    // Only exact matches count. A pixel blended at the edge of a line has another value and is
    // left out, which is why the tests ask for a lower bound such as 200 and not for an exact
    // number.
    static int Count(const QImage& image, Color c) {
        const QRgb wanted = qRgb(c.red, c.green, c.blue);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == wanted) ++n;
        return n;
    }
    static bool AllWhite(const QImage& image) { return Count(image, Color::RGB(255, 255, 255)) == image.width() * image.height(); }
};

TEST_F(Slice, TheLayoutMakesItsFortyFourControls) {
    winSlice& w = OpenWindow();
    ASSERT_EQ(w.Controls().size(), 44u);
    std::set<std::string> hidden;
    for (QObject* o : w.Controls()) {
        auto* widget = qobject_cast<QWidget*>(o);
        // isHidden() is the widget's own flag, so a control that is out of sight only because its
        // parent is hidden is not listed. Controls that are not widgets give null in the cast and
        // are passed over.
        if (widget && widget->isHidden()) hidden.insert(o->objectName().toStdString());
    }
    const std::set<std::string> expected = {"cnGradStopHull", "cnGradStartHull", "cnGradStartSag", "cnGradStopSag",
                                            "cnGradStartDeck", "cnGradStopDeck", "pbSaveHull", "seMenu",
                                            "Rectangle1", "pbRefresh"};
    // Comparing whole sets catches both a control that should have been hidden and one hidden by
    // mistake.
    EXPECT_EQ(hidden, expected);
    EXPECT_EQ(w.windowTitle().toStdString(), "Generic: Slice");
    EXPECT_EQ(App::Get().WM->currentWindow, winSlice::kWindowCode);
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
    EXPECT_EQ(w.cnDeck->geometry(), QRect(2, 20, 1010, 180));
    EXPECT_EQ(w.cnHull->geometry(), QRect(2, 254, 1010, 180));
    EXPECT_EQ(w.cnSag->geometry(), QRect(2, 491, 1010, 180));
    EXPECT_EQ(w.stDeckSlabThick->text().toStdString(), "10");
    EXPECT_EQ(w.stHullSlabThick->text().toStdString(), "20");
    EXPECT_EQ(w.stSagSlabThick->text().toStdString(), "20");
    EXPECT_EQ(w.puColorsDeck->count(), 5);
    EXPECT_EQ(w.puColorsSag->itemText(4).toStdString(), "Grayscale");
    // Building and opening draw nothing: only the refresh waits.
    EXPECT_TRUE(w.tiRefresh->IsPending());
    EXPECT_FALSE(w.tiDrawDeck->IsPending());
    EXPECT_FALSE(w.tiDrawHull->IsPending());
    EXPECT_FALSE(w.tiDrawSag->IsPending());
    // These are the periods before any slider has moved; the deck's is 1000 once a slider has made
    // it draw.
    EXPECT_EQ(w.tiDrawDeck->Period(), 10);
    EXPECT_EQ(w.tiDrawHull->Period(), 200);
    EXPECT_EQ(w.tiDrawSag->Period(), 300);
    EXPECT_TRUE(AllWhite(w.cnDeck->Picture()));
}

TEST_F(Slice, AnEmptyNameGivesTheBareTitle) {
    // The name has to be set before the opening, because the title is checked straight afterwards.
    K().sName = "";
    winSlice& w = OpenWindow();
    EXPECT_EQ(w.windowTitle().toStdString(), ": Slice");
}

TEST_F(Slice, ResizingFollowsTheAnchors) {
    winSlice& w = OpenWindow();
    // The opening's refresh done, so only the resize can start the next.
    testing_qt::FireUntil(w, [&] { return !w.tiRefresh->IsPending(); });
    ASSERT_FALSE(w.tiRefresh->IsPending());
    // The sizes below are those of the body, so the height of the menu bar is added for the window
    // as a whole.
    w.resize(1220, 822 + w.Bar()->sizeHint().height());
    testing_qt::SpinUntil([&] { return w.Body()->size() == QSize(1220, 822); }, 1000);
    // The wait is limited, so the size is asserted again: if it was never reached, the test stops
    // here and not in a row of misleading geometry failures.
    ASSERT_EQ(w.Body()->size(), QSize(1220, 822));
    // The body grew from 1020 × 722 to 1220 × 822. Each view takes the 200 extra pixels in width
    // (1010 to 1210), but only the lowest one takes the 100 in height (180 to 280), so the tops of
    // all three stay where they were.
    EXPECT_EQ(w.cnDeck->geometry(), QRect(2, 20, 1210, 180));
    EXPECT_EQ(w.cnHull->geometry(), QRect(2, 254, 1210, 180));
    EXPECT_EQ(w.cnSag->geometry(), QRect(2, 491, 1210, 280));
    EXPECT_EQ(w.stRight->geometry(), QRect(1172, -1, 38, 20));
    EXPECT_EQ(w.stSide->geometry(), QRect(1077, 776, 55, 20));
    // This slider has to clear the grown view above it, which now ends at 491 + 280 = 771. The
    // hull slider lies between two views whose tops do not move.
    EXPECT_EQ(w.slSlabSagThick->geometry(), QRect(544, 799, 193, 30));
    EXPECT_EQ(w.slSlabHullThick->geometry(), QRect(544, 462, 193, 25));
    EXPECT_TRUE(w.tiRefresh->IsPending());
}

TEST_F(Slice, TheRefreshDrawsAllThreeViewsAndChangesNothing) {
    winSlice& w = OpenWindow();
    testing_qt::FireUntil(w, [&] { return !w.tiRefresh->IsPending(); });
    ASSERT_FALSE(w.tiRefresh->IsPending());
    const Palette& p = *K().PAL;
    EXPECT_GT(Count(w.cnDeck->Picture(), p.colorMonoDeck), 200);
    EXPECT_GT(Count(w.cnHull->Picture(), p.colorMonoHull), 200);
    EXPECT_GT(Count(w.cnSag->Picture(), p.colorMonoSag), 200);
    EXPECT_FALSE(K().fDirty);
    // Drawing leaves an extra section set in the group, yet the design must not count as changed.
    EXPECT_NE(K().XG->iPointXS, XsecGroup::kNoExtraSection);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(Slice, ASliderShowsItsValueAndRedrawsItsViewOnly) {
    winSlice& w = OpenWindow();
    // Left waiting, the refresh would draw the hull as well, and the check that its canvas is
    // still white would fail.
    w.tiRefresh->Stop();
    w.slSlabDeckThick->setValue(1);
    EXPECT_EQ(w.stDeckSlabThick->text().toStdString(), "1");
    EXPECT_TRUE(w.tiDrawDeck->IsPending());
    EXPECT_FALSE(w.tiDrawHull->IsPending());
    testing_qt::FireUntil(w, [&] { return !w.tiDrawDeck->IsPending(); });
    EXPECT_EQ(w.tiDrawDeck->Period(), 1000);
    EXPECT_FALSE(AllWhite(w.cnDeck->Picture()));
    EXPECT_TRUE(AllWhite(w.cnHull->Picture()));
    w.slSlabSagThick->setValue(50);
    EXPECT_EQ(w.stSagSlabThick->text().toStdString(), "50");
    EXPECT_TRUE(w.tiDrawSag->IsPending());
}

TEST_F(Slice, SchemeMenusShowTheirSwatchesAndContourBar) {
    winSlice& w = OpenWindow();
    w.tiRefresh->Stop();
    const Palette& p = *K().PAL;
    struct Case {
        int row;
        bool mono, grad, bar;
    };
    // Row 1 comes twice, the second time after the gradient, to show that the contour bar returns
    // once another scheme has removed it. Row 2 shows neither swatches nor bar, and row 0 comes
    // last so that the single swatch has to reappear.
    for (const Case& c : {Case{1, false, false, true}, Case{3, false, true, false}, Case{1, false, false, true},
                          Case{2, false, false, false}, Case{0, true, false, false}}) {
        w.puColorsHull->setCurrentIndex(c.row);
        EXPECT_EQ(w.whichHullColor, c.row);
        EXPECT_EQ(w.cnMonoHull->isVisible(), c.mono) << c.row;
        EXPECT_EQ(w.cnGradStartHull->isVisible(), c.grad) << c.row;
        EXPECT_EQ(w.cnGradStopHull->isVisible(), c.grad) << c.row;
        const QImage& bar = w.cnContourHull->Picture();
        // Comparing the match with c.bar tests both ways: the first and last contour colours must
        // be at the two ends of the bar when it is shown, and must be gone when it is not.
        EXPECT_EQ(bar.pixel(7, 7) == qRgb(p.cs01.red, p.cs01.green, p.cs01.blue), c.bar) << c.row;
        EXPECT_EQ(bar.pixel(170, 7) == qRgb(p.cs12.red, p.cs12.green, p.cs12.blue), c.bar) << c.row;
        EXPECT_TRUE(w.tiDrawHull->IsPending());
    }
    EXPECT_FALSE(w.tiDrawDeck->IsPending());
}

TEST_F(Slice, ShiftClickPicksASwatchColourForThePalette) {
    winSlice& w = OpenWindow();
    w.tiRefresh->Stop();
    const Color before = w.cnMonoDeck->MyColor;
    const Color picked = Color::RGB(10, 20, 30);
    services.pickedColors.push_back(picked);
    // Without Shift the picker is not asked, so the queued colour is still there for the next
    // click.
    EXPECT_FALSE(w.swatch_MouseDown(w.cnMonoDeck, w.tiDrawDeck));  // no Shift: nothing
    EXPECT_EQ(w.cnMonoDeck->MyColor, before);
    EXPECT_FALSE(w.tiDrawDeck->IsPending());

    services.shift = true;
    EXPECT_FALSE(w.swatch_MouseDown(w.cnMonoDeck, w.tiDrawDeck));
    EXPECT_EQ(w.cnMonoDeck->MyColor, picked);
    EXPECT_EQ(K().PAL->colorMonoDeck, picked);
    EXPECT_TRUE(w.tiDrawDeck->IsPending());

    // A cancel keeps the starting colour.
    EXPECT_FALSE(w.swatch_MouseDown(w.cnMonoDeck, w.tiDrawDeck));
    // The one queued colour has been used, and the recording services answer an empty queue as a
    // cancel.
    EXPECT_EQ(w.cnMonoDeck->MyColor, picked);

    // The two water swatches share their colour and start no redraw.
    w.tiDrawHull->Stop();
    const Color water = Color::RGB(100, 200, 250);
    services.pickedColors.push_back(water);
    // Shift is still held from above. The click is on the side view's swatch, but both swatches
    // and the palette must take the colour.
    EXPECT_FALSE(w.water_MouseDown(w.cnPaleWaterSide, w.cnPaleWater));
    EXPECT_EQ(w.cnPaleWater->MyColor, water);
    EXPECT_EQ(w.cnPaleWaterSide->MyColor, water);
    EXPECT_EQ(K().PAL->colorPaleWater, water);
    EXPECT_FALSE(w.tiDrawHull->IsPending());
    EXPECT_FALSE(w.tiDrawSag->IsPending());
}

TEST_F(Slice, TheWaterBoxesRedrawAtOnce) {
    winSlice& w = OpenWindow();
    w.tiRefresh->Stop();
    // Draws the views directly, without waiting for the timer, to give a picture without water to
    // compare with.
    w.RefreshClick();
    const Color water = w.cnPaleWater->MyColor;
    EXPECT_EQ(Count(w.cnHull->Picture(), water), 0);
    w.cbWater->setChecked(true);
    // No timer is run between the tick and this check: the view has to be redrawn before
    // setChecked returns.
    EXPECT_GT(Count(w.cnHull->Picture(), water), 500);
    // Each box governs its own view, so the side view stays dry until its own box is ticked.
    EXPECT_EQ(Count(w.cnSag->Picture(), water), 0);
    w.cbWaterSide->setChecked(true);
    EXPECT_GT(Count(w.cnSag->Picture(), water), 500);
    w.cbWater->setChecked(false);
    EXPECT_EQ(Count(w.cnHull->Picture(), water), 0);
}

TEST_F(Slice, ClosingRemembersTheSize) {
    winSlice& w = OpenWindow();
    w.resize(1100, 760 + w.Bar()->sizeHint().height());
    testing_qt::SpinUntil([&] { return w.Body()->size() == QSize(1100, 760); }, 1000);
    CloseWindow();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The remembered size is limited to the free area of the screen: with 800 free pixels across,
    // 800 is expected and not 1100.
    EXPECT_EQ(App::Get().WM->SliceWth, std::min(1100, free.width()));
    EXPECT_EQ(App::Get().WM->SliceHt, std::min(760, free.height()));
    EXPECT_FALSE(K().fDirty);
}

TEST_F(Slice, TheVisualizeMenuOpensIt) {
    winCurveArea::BecomeHomeWindow();
    DesignWindow::OpenedBy<winSlice>("VisualizeSlice");
    // A quit asked for while windows close must not end the run of tests.
    AppGui::Get().QuitAction = [] {};
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Menu::Get().Item("VisualizeSlice")->isEnabled());
    AppGui::Get().Dispatch("VisualizeSlice");
    // The list holds this window alone, so the curve-of-areas window has made way for it.
    EXPECT_EQ(platform::qt::WindowList::Instance().ClassNames(), std::vector<std::string>{"winSlice"});
    EXPECT_EQ(App::Get().WM->currentWindow, winSlice::kWindowCode);
    AppGui::Get().EnableMenuItems();
    // A window's own command is disabled while that window is the current one.
    EXPECT_FALSE(Menu::Get().Item("VisualizeSlice")->isEnabled());
    auto& list = platform::qt::WindowList::Instance();
    // Closing shortens the list, so the first entry is taken each time; the guard ends the loop if
    // a window refuses to close.
    for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
    testing_qt::ProcessDeferredDeletes();
    // AppGui is shared by the whole run, so the accessors are cleared to keep later tests from
    // finding the ones set up here.
    AppGui::Get().SetWindowAccessor("DesignCurveOfAreas", nullptr);
    AppGui::Get().SetWindowAccessor("VisualizeSlice", nullptr);
}

}  // namespace
