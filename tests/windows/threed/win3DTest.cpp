// The 3D view window on a fresh generic design, offscreen with the recording
// services: its titles, the outline build before any drawing, one drawing for a
// burst of requests, the title notes, the drawn range held to stations with
// outlines, the canvas drag (drawn as the same angles draw when set otherwise)
// and the dials, and every control's place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <atomic>
#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "controls/ArrowLimited.h"
#include "controls/ClickLabel.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "app/Palette.h"
#include "support/AppWindow.h"
#include "visual/PolarKayak.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"
#include "windows/WindowFixture.h"

namespace {

class ThreeDWindow : public WindowFixture<win3D> {
protected:
    void SetUp() override { Prepare(false); }

    win3D& OpenWindow(bool waitForOutlines = true) {
        win3D& w = AppWindow<win3D>();
        window_ = &w;
        w.show();
        testing_qt::SpinUntil([&] { return w.isVisible(); });
        if (waitForOutlines) testing_qt::FireUntil(w, [&] { return w.OutlinesBuilt; });
        return w;
    }
    // Lets every pending drawing happen.
    static void Settle(win3D& w) {
        testing_qt::FireUntil(w, [&] { return !w.tiDraw->IsPending(); });
    }
    static std::string Title(const win3D& w) { return w.windowTitle().toStdString(); }
};

TEST_F(ThreeDWindow, TitlesWhileBuildingAndAfter) {
    win3D& w = OpenWindow(false);
    EXPECT_EQ(Title(w), "Generic: Performing Initial 3D Calculations");
    EXPECT_FALSE(w.OutlinesBuilt);
    testing_qt::FireUntil(w, [&] { return w.OutlinesBuilt; });
    EXPECT_EQ(Title(w), "Generic: 3D");
    EXPECT_EQ(w.lengthCM, 500);
    EXPECT_FALSE(w.polarKest->axPolar[0].HasOutline());
    EXPECT_TRUE(w.polarKest->axPolar[499].HasOutline());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeDWindow, NothingIsDrawnBeforeTheOutlinesAreBuilt) {
    win3D& w = OpenWindow(false);
    w.CalcAndDraw();
    EXPECT_EQ(w.Drawings, 0);
    testing_qt::FireUntil(w, [&] { return w.OutlinesBuilt; });
    Settle(w);
    EXPECT_GE(w.Drawings, 1);
    EXPECT_GT(w.polarKest->StationsDrawn(), 0);
}

TEST_F(ThreeDWindow, TwoRequestsWithinTheirPeriodGiveOneDrawing) {
    win3D& w = OpenWindow();
    Settle(w);
    const int32_t before = w.Drawings;
    w.RedrawRequest();
    testing_qt::Elapse(w, 100);
    w.RedrawRequest();
    Settle(w);
    EXPECT_EQ(w.Drawings, before + 1);
}

TEST_F(ThreeDWindow, NotesReplaceTheTitleUntilTheirTimerFires) {
    win3D& w = OpenWindow();
    w.fillPanel.cbDeck->click();
    w.fillPanel.cbSide->click();
    w.fillPanel.cbHull->click();
    EXPECT_EQ(Title(w), "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    EXPECT_TRUE(w.tiTemporaryNote->IsPending());
    EXPECT_EQ(w.tiTemporaryNote->Period(), 8000);
    w.fillPanel.cbFadeFarSide->click();  // left-right angle 0: no far side; then the empty fill note again
    EXPECT_EQ(Title(w), "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    w.fillPanel.cbDeck->click();
    w.edge.cbFadeFarSide->click();
    EXPECT_EQ(Title(w), "Boat is facing straight on, so there is no far side.");
    w.tiTemporaryNote_Action();
    EXPECT_EQ(Title(w), "Generic: 3D");
}

TEST_F(ThreeDWindow, RangeButtonsAndOrderRulesStayOnStationsWithOutlines) {
    win3D& w = OpenWindow();
    EXPECT_EQ(w.laStart->Value, 5);
    EXPECT_EQ(w.laStop->Value, 499);
    w.pbBowOnly_Action();
    EXPECT_EQ(w.laStart->Value, 10);
    EXPECT_EQ(w.laStop->Value, 320);
    w.pbEntire_Action();
    EXPECT_EQ(w.polarKest->drStart, 500 - 490);
    EXPECT_EQ(w.polarKest->drEnd, 500 - 10);
    // Stepping the first station up to the last keeps the last on the hull.
    w.laStart->Value = 499;
    w.laStop->Value = 498;
    w.laStart_click();
    EXPECT_EQ(w.laStop->Value, 499);
    EXPECT_GE(w.polarKest->drStart, 1);
    // A split station within 10 mm of the bow.
    K().BV->iLocMaxSeamWth = 5;
    w.pbBowOnly_Action();
    EXPECT_EQ(w.laStop->Value, 1);
    EXPECT_GE(w.polarKest->drStart, 1);
    EXPECT_LE(w.polarKest->drEnd, 499);
    EXPECT_EQ(w.efStop->Value, w.laStop->Value);
}

TEST_F(ThreeDWindow, CanvasDragShowsThenCommitsTheAngles) {
    win3D& w = OpenWindow();
    w.laLongitude_X->Value = 10;
    w.cn3D_MouseDown(100, 100);
    w.cn3D_MouseDrag(300, 100);
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "39");
    EXPECT_EQ(w.laLongitude_X->Value, 10);
    EXPECT_EQ(Title(w).rfind("Right/Left: 39   delta: 29", 0), 0u);
    w.cn3D_MouseUp(300, 100);
    EXPECT_EQ(w.laLongitude_X->Value, 39);
    EXPECT_EQ(Title(w), "Generic: 3D");
    EXPECT_EQ(w.tiDraw->Period(), 10);
    Settle(w);
    EXPECT_EQ(w.tiDraw->Period(), 500);
    EXPECT_EQ(w.polarKest->kaLongitude, 39);
    // A click (release within 3 pixels) changes nothing.
    w.cn3D_MouseDown(50, 50);
    w.cn3D_MouseUp(53, 53);
    EXPECT_EQ(w.laLongitude_X->Value, 39);
    EXPECT_FALSE(w.tiDraw->IsPending());
}

// A press, moves and a release of the left button on the widget, as the mouse makes them.
void MouseDrag(QWidget* w, QPoint from, QPoint to) {
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step) send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Every projected point of the drawn stations lands on the canvas, and the
// hull spans it in the direction that limits the scale, less the 4 mm margin
// on each side and a pixel of rounding.
void ExpectFittedOnCanvas(win3D& w) {
    const cnIsotropic& c = w.cn3D->Core();
    const PolarKayak& k = *w.polarKest;
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    for (int32_t i = k.drStart; i <= k.LastStation(); i += k.drInterval) {
        const PolarShape& s = k.axPolar[static_cast<size_t>(i)];
        for (int32_t r = 0; r < s.ppXY.ar1.Count(); ++r) {
            int32_t px = 0, py = 0;
            ASSERT_TRUE(c.ToPixel(s.ppXY.ar1[r], s.ppXY.ar2[r], px, py));
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
    }
    const int32_t width = w.cn3D->width(), height = w.cn3D->height();
    EXPECT_GE(left, 0);
    EXPECT_LE(right, width - 1);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, height - 1);
    const int32_t margin = static_cast<int32_t>(std::ceil(5 * c.xToPixel)) + 1;
    EXPECT_TRUE(right - left >= width - 1 - 2 * margin || bottom - top >= height - 1 - 2 * margin)
        << left << ".." << right << " x " << top << ".." << bottom << " on " << width << " x " << height;
}

// A drag turns the view to angles that the steppers can reach too; the hull is
// then drawn as those angles draw it whichever control set them: fitted to the
// canvas, not left at the scale of the view before the drag.
TEST_F(ThreeDWindow, ADraggedViewIsDrawnAsTheSameAnglesSetByTheSteppers) {
    win3D& w = OpenWindow();
    Settle(w);
    struct Case {
        int32_t upPresses, heel;
        QPoint from, to;
        int32_t longitude, latitude;
    } cases[] = {
        {3, 0, {400, 400}, {550, 460}, 25, -8},   // right and down
        {3, 0, {400, 400}, {250, 460}, -19, -8},  // left: the bow turned to the left edge
        {0, 0, {400, 400}, {400, 100}, 0, 48},    // straight up
        {3, 20, {400, 400}, {700, 200}, 51, 29},  // heeled
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.longitude) + "/" + std::to_string(c.latitude);
        w.stLongitude_MouseDown();
        w.stLatitude_MouseDown();
        w.laTilt->Value = c.heel;
        w.laTilt_click();
        for (int i = 0; i < c.upPresses; ++i) w.laLongitude_X->Up();
        Settle(w);
        MouseDrag(w.cn3D, c.from, c.to);
        EXPECT_EQ(w.tiDraw->Period(), 10) << label;
        Settle(w);
        ASSERT_EQ(w.laLongitude_X->Value, c.longitude) << label;
        ASSERT_EQ(w.laLatitude_Y->Value, c.latitude) << label;
        ExpectFittedOnCanvas(w);
        const QImage dragged = w.cn3D->Picture().copy();

        // The same angles from the steppers, after a view from elsewhere.
        w.stLongitude_MouseDown();
        w.stLatitude_MouseDown();
        Settle(w);
        ASSERT_FALSE(w.cn3D->Picture() == dragged) << label;
        w.laLongitude_X->Value = c.longitude;
        w.laLongitude_X_click();
        w.laLatitude_Y->Value = c.latitude;
        w.laLatitude_Y_click();
        Settle(w);
        EXPECT_TRUE(w.cn3D->Picture() == dragged) << label;
    }
}

TEST_F(ThreeDWindow, DialDragWritesTheStepperAndMovesTheHandle) {
    win3D& w = OpenWindow();
    ASSERT_TRUE(w.cnAxis_MouseDown(33, 53));
    w.cnAxis_MouseDrag(43, 43);
    EXPECT_EQ(w.laLongitude_X->Value, 45);
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "45");
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{47, 47}));
    EXPECT_TRUE(w.tiDraw->IsPending());
    ASSERT_TRUE(w.cnAxis_MouseDown(33, 120));
    w.cnAxis_MouseDrag(23, 130);
    EXPECT_EQ(w.laTilt->Value, 45);
    EXPECT_FALSE(w.cnAxis_MouseDown(33, 33));
}

TEST_F(ThreeDWindow, SteppersAndLabelsMoveTheHandles) {
    win3D& w = OpenWindow();
    w.laTilt->Value = 90;
    w.laTilt_click();
    EXPECT_EQ(w.cnAxis->Center(3), (ViewGeometry::Point{13, 140}));
    EXPECT_EQ(w.stTilt_->text().toStdString(), "90");
    w.laLongitude_X->Value = -90;
    w.laLongitude_X_click();
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{13, 33}));
    EXPECT_EQ(w.stLongitude_->text().toStdString(), "-90");
    Settle(w);
    EXPECT_EQ(w.polarKest->kaLongitude, 270);
    services.shift = true;
    w.stLongitude_MouseDown();
    EXPECT_EQ(w.laLongitude_X->Value, 180);
    EXPECT_EQ(w.cnAxis->Center(1), (ViewGeometry::Point{33, 13}));
    w.stTilt_MouseDown();
    EXPECT_EQ(w.laTilt->Value, 0);
    EXPECT_EQ(w.cnAxis->Center(3), (ViewGeometry::Point{33, 120}));
}

TEST_F(ThreeDWindow, ADialControlWithoutAreaLeavesTheProgramRunning) {
    win3D& w = OpenWindow();
    w.cnAxis->resize(0, 0);
    w.cnAxis_Open();
    EXPECT_EQ(services.messages, std::vector<std::string>{"Out of memory: ThreeAxis:PrepareBuffer"});
    w.cnAxis->RedrawEntireBuffer();  // skipped, no second message
    EXPECT_EQ(services.messages.size(), 1u);
    w.cnAxis->resize(67, 173);
    EXPECT_TRUE(w.cnAxis->PrepareBuffer());
    EXPECT_EQ(w.cnAxis->Buffer().size(), QSize(67, 173));
}

// A control with area whose buffer cannot be allocated says so, once, and keeps
// the program running; a size that fits again brings the buffer back.
TEST_F(ThreeDWindow, ABufferThatCannotBeAllocatedIsReported) {
    win3D& w = OpenWindow();
    services.messages.clear();
    ThreeAxis axis;  // not shown: only its buffer is wanted
    axis.resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // beyond any address space at 4 bytes a pixel
    ASSERT_GT(axis.width(), 0);
    EXPECT_FALSE(axis.PrepareBuffer());
    EXPECT_TRUE(axis.Buffer().isNull());
    EXPECT_EQ(services.messages, std::vector<std::string>{"Out of memory: ThreeAxis:PrepareBuffer"});
    axis.RedrawEntireBuffer();  // skipped, no second message
    EXPECT_EQ(services.messages.size(), 1u);
    axis.resize(67, 173);
    EXPECT_TRUE(axis.PrepareBuffer());
    EXPECT_EQ(axis.Buffer().size(), QSize(67, 173));
    (void)w;
}

// The unused old name of the hit test answers as the test itself, and the
// dragged dial can be set.
TEST_F(ThreeDWindow, TheOldHitTestAndSetCurrentDrag) {
    win3D& w = OpenWindow();
    const struct {
        int32_t x, y, dial;
    } cases[] = {{33, 53, 1}, {53, 86, 2}, {33, 120, 3}, {29, 49, -1}, {33, 33, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(w.cnAxis->ClickedDragRL_(c.x, c.y), c.dial != -1) << c.x << "," << c.y;
        EXPECT_EQ(w.cnAxis->GetCurrentDrag(), c.dial);
    }
    w.cnAxis->SetCurrentDrag(2);
    EXPECT_EQ(w.cnAxis->GetCurrentDrag(), 2);
}

TEST_F(ThreeDWindow, ClosingRemembersTheSizeAndNextOpeningUsesIt) {
    win3D& w = OpenWindow();
    EXPECT_EQ(w.Body()->size(), QSize(1020, 722));
    w.Body()->resize(1100, 800);
    w.close();
    testing_qt::ProcessDeferredDeletes();
    // Remembered no larger than the screen's available area.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(App::Get().WM->ThreeD_Wth, std::min(1100, free.width()));
    EXPECT_EQ(App::Get().WM->ThreeD_Ht, std::min(800, free.height()));
    win3D& again = OpenWindow();
    EXPECT_EQ(again.Body()->width(), std::max(1020, App::Get().WM->ThreeD_Wth));
}

// ---- Layout ----

// Every control's place and size in window coordinates at the design size
// 1020 x 722. The tab pages' controls are given in window coordinates too; the
// fill page repeats the edge page's with "Fill" appended to each name.
struct Placement {
    const char* name;
    int left, top, width, height;
};
const Placement kWindowControls[] = {
    {"seMenu", -1, 0, 1020, 1},         {"cn3D", 1, 1, 797, 717},
    {"cnAxis", 802, 394, 67, 173},      {"tpEdgeFill", 802, 4, 210, 300},
    {"stDegree", 956, 393, 50, 20},     {"stLongitude", 871, 416, 65, 20},
    {"laLongitude_X", 943, 416, 13, 23}, {"stLongitude_", 965, 417, 34, 20},
    {"stLatitude", 871, 472, 65, 20},   {"laLatitude_Y", 943, 472, 13, 23},
    {"stLatitude_", 965, 473, 34, 20},  {"stTilt", 898, 526, 38, 20},
    {"laTilt", 943, 526, 13, 23},       {"stTilt_", 965, 527, 34, 20},
    {"pbBowOnly", 820, 579, 50, 17},    {"pbSternOnly", 883, 579, 50, 17},
    {"pbEntire", 953, 579, 50, 17},     {"stStart", 807, 601, 49, 20},
    {"stEnd", 877, 601, 49, 20},        {"stInterval", 950, 601, 49, 20},
    {"efStart", 810, 625, 46, 22},      {"laStart", 860, 625, 13, 23},
    {"efStop", 880, 625, 46, 22},       {"laStop", 930, 624, 13, 23},
    {"efInterval", 950, 625, 46, 22},   {"laInterval", 1000, 624, 13, 23},
    {"cnWater", 807, 318, 15, 15},      {"cbWater", 825, 316, 96, 20},
    {"cnSeam", 806, 341, 15, 15},       {"cbSeamLevel", 824, 339, 96, 21},
    {"cnSeamJunction", 806, 364, 15, 15}, {"cbSeamJunction", 824, 362, 75, 21},
    {"cbSizeConstant", 902, 362, 110, 20},
};
const Placement kPageControls[] = {
    {"cnGradStart", 826, 40, 15, 15},   {"cnMonocolor", 826, 50, 15, 15},
    {"cnGradStop", 826, 63, 15, 15},    {"puColors", 849, 48, 141, 20},
    {"stStarboard", 870, 80, 62, 20},   {"stPort", 939, 80, 26, 20},
    {"stDeck", 854, 105, 32, 20},       {"stSide", 854, 125, 32, 20},
    {"stHull", 854, 145, 32, 20},       {"cnStarDeck", 897, 106, 15, 15},
    {"cnStarSide", 897, 126, 15, 15},   {"cnStarHull", 897, 146, 15, 15},
    {"cnPortDeck", 943, 106, 15, 15},   {"cnPortSide", 943, 126, 15, 15},
    {"cnPortHull", 943, 146, 15, 15},   {"cbFadeFarSide", 808, 177, 103, 20},
    {"cbDeckFade", 922, 177, 85, 20},   {"cbFog", 808, 203, 43, 20},
    {"cbSideFade", 922, 203, 85, 20},   {"cbHullFade", 922, 230, 85, 20},
    {"cbDeck", 823, 275, 50, 20},       {"cbSide", 888, 275, 50, 20},
    {"cbHull", 948, 275, 50, 20},
};

// "left, top w x h" of a rectangle, so a misplaced control reads at a glance.
std::string Box(const QRect& r) {
    return std::to_string(r.left()) + ", " + std::to_string(r.top()) + " " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}
// Where the control lies in the window's content area, shown or not.
std::string InWindow(win3D& w, const std::string& name) {
    auto* c = w.findChild<QWidget*>(QString::fromStdString(name));
    if (!c) return "missing";
    return Box(QRect(c->mapTo(w.Body(), QPoint(0, 0)), c->size()));
}

// Checks every control against the table for a window dw wider and dh taller:
// the column keeps its distance from the right edge and its height, the top
// rule widens, the canvas grows both ways.
void ExpectLayout(win3D& w, int dw, int dh) {
    for (const Placement& p : kWindowControls) {
        const std::string name = p.name;
        const QRect want = name == "cn3D"     ? QRect(p.left, p.top, p.width + dw, p.height + dh)
                           : name == "seMenu" ? QRect(p.left, p.top, p.width + dw, p.height)
                                              : QRect(p.left + dw, p.top, p.width, p.height);
        EXPECT_EQ(InWindow(w, p.name), Box(want)) << p.name << " widened by " << dw;
    }
    for (int page : {0, 1}) {
        w.tpEdgeFill->setCurrentIndex(page);  // a page is laid out when its tab shows
        testing_qt::ProcessPostedEvents();
        for (const Placement& p : kPageControls) {
            const std::string name = std::string(p.name) + (page == 1 ? "Fill" : "");
            EXPECT_EQ(InWindow(w, name), Box(QRect(p.left + dw, p.top, p.width, p.height)))
                << name << " widened by " << dw;
        }
    }
    w.tpEdgeFill->setCurrentIndex(0);
}

TEST_F(ThreeDWindow, EveryControlLiesWhereTheLayoutPutsItAtEverySize) {
    win3D& w = OpenWindow(false);
    ASSERT_EQ(w.Body()->size(), QSize(1020, 722));
    ExpectLayout(w, 0, 0);
    w.Body()->resize(1120, 800);
    testing_qt::ProcessPostedEvents();
    ExpectLayout(w, 100, 78);
}

// ---- Tab order ----

// The controls that take the keyboard focus, in the layout's order of all its
// controls; the canvases, swatches, texts and steppers take none.
const char* const kTabOrder[] = {
    "tpEdgeFill",     "cbSizeConstant", "efStart",      "efStop",         "efInterval",     "cbDeck",
    "cbSide",         "cbHull",         "pbBowOnly",    "pbSternOnly",    "pbEntire",       "cbWater",
    "cbSeamLevel",    "cbFadeFarSide",  "cbSeamJunction", "cbFog",        "puColors",       "cbSideFade",
    "cbHullFade",     "cbDeckFade",     "cbDeckFill",   "cbSideFill",     "cbHullFill",     "cbFadeFarSideFill",
    "cbFogFill",      "puColorsFill",   "cbSideFadeFill", "cbHullFadeFill", "cbDeckFadeFill",
};

// The layout's control that a widget is or lies in (the panel's tab bar stands
// for the panel); "unnamed" and its class where it lies in none.
std::string ControlOf(const win3D& w, const QWidget* widget) {
    for (const QWidget* c = widget; c && c != &w; c = c->parentWidget()) {
        const std::string name = c->objectName().toStdString();
        const std::string base = name.ends_with("Fill") ? name.substr(0, name.size() - 4) : name;
        auto named = [&](const Placement& p) { return name == p.name; };
        auto onPage = [&](const Placement& p) { return base == p.name; };
        if (std::any_of(std::begin(kWindowControls), std::end(kWindowControls), named) ||
            std::any_of(std::begin(kPageControls), std::end(kPageControls), onPage))
            return name;
    }
    return std::string("unnamed ") + widget->metaObject()->className();
}

// The controls where Tab may stop, in the order of the window's whole focus
// chain (both pages): every widget that takes the focus itself, not through a
// proxy, as its control; the widgets of one control (the panel's tab bar and
// its scroll arrows) one after the other are one stop.
std::vector<std::string> FocusStops(const win3D& w) {
    std::vector<std::string> stops;
    for (const QWidget* c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || c->focusProxy()) continue;
        const std::string control = ControlOf(w, c);
        if (stops.empty() || stops.back() != control) stops.push_back(control);
    }
    return stops;
}

TEST_F(ThreeDWindow, TheFocusChainFollowsTheLayoutsOrder) {
    win3D& w = OpenWindow(false);
    EXPECT_EQ(FocusStops(w), std::vector<std::string>(std::begin(kTabOrder), std::end(kTabOrder)));
}

// What a person meets: from the window, Tab goes to the panel first, and back
// from the window Shift+Tab comes to the last control of the page shown.
TEST_F(ThreeDWindow, TabFromTheWindowStartsAtThePanelAndEndsOnTheShownPage) {
    win3D& w = OpenWindow(false);
    testing_windows::ShowInFront(w);
    auto focused = [] { return QApplication::focusWidget(); };
    const struct {
        int page;
        std::vector<std::string> forward;
        std::string last;
    } cases[] = {
        {0, {"tpEdgeFill", "cbSizeConstant", "efStart"}, "cbDeckFade"},
        {1, {"tpEdgeFill", "cbSizeConstant", "efStart"}, "cbDeckFadeFill"},
    };
    for (const auto& c : cases) {
        w.tpEdgeFill->setCurrentIndex(c.page);
        testing_qt::ProcessPostedEvents();
        std::vector<std::string> met;
        w.setFocus();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return focused() == &w; })) << c.page;
        for (size_t i = 0; i < c.forward.size(); ++i) {
            Press(focused(), Qt::Key_Tab, QStringLiteral("\t"));
            met.push_back(focused() ? ControlOf(w, focused()) : "none");
        }
        EXPECT_EQ(met, c.forward) << "page " << c.page;
        w.setFocus();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return focused() == &w; })) << c.page;
        Press(&w, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        EXPECT_EQ(focused() ? ControlOf(w, focused()) : "none", c.last) << "page " << c.page;
    }
}

// ---- Colour schemes ----

platform::Color EdgeHullLeft(const win3D& w, int32_t i) { return w.polarKest->axPolar[static_cast<size_t>(i)].cHullLeft; }
platform::Color FillHullLeft(const win3D& w, int32_t i) {
    return w.polarKest->axPolar[static_cast<size_t>(i)].cHullFillLeft;
}

TEST_F(ThreeDWindow, OpeningPaintsTheGradientEdgesAndMonochromeFills) {
    win3D& w = OpenWindow();
    EXPECT_EQ(w.edge.puColors->currentIndex(), 3);
    EXPECT_EQ(w.fillPanel.puColors->currentIndex(), 0);
    EXPECT_EQ(w.FarLeft, 0);
    EXPECT_EQ(w.BowStern, 0);
    // laStart 5 (polar 495) red, laStop 499 (polar 1) green; fills everywhere 240 grey.
    EXPECT_EQ(EdgeHullLeft(w, 495), platform::Color::RGB(225, 0, 0));
    EXPECT_EQ(EdgeHullLeft(w, 1), platform::Color::RGB(0, 225, 0));
    EXPECT_EQ(EdgeHullLeft(w, 496), platform::Color::RGB(0, 0, 0));  // outside the range: the model's own
    EXPECT_EQ(FillHullLeft(w, 1), platform::Color::RGB(240, 240, 240));
    EXPECT_EQ(FillHullLeft(w, 499), platform::Color::RGB(240, 240, 240));
    EXPECT_EQ(FillHullLeft(w, 0), platform::Color::RGB(245, 245, 245));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeDWindow, FarSideAndNearerEndChangeAtMostOnce) {
    win3D& w = OpenWindow();
    struct Case {
        int32_t angle, farLeft, bowStern;
    } cases[] = {{1, 1, 1}, {-1, -1, 1}, {0, 0, 1}, {180, 0, -1}, {-180, 0, -1}, {91, 1, -1}, {90, 1, 1}};
    for (const Case& c : cases) {
        const int32_t farBefore = w.FarLeft, endBefore = w.BowStern;
        w.laLongitude_X->Value = c.angle;
        EXPECT_EQ(w.FarSideChange(), farBefore != c.farLeft) << c.angle;
        EXPECT_FALSE(w.FarSideChange()) << c.angle;
        EXPECT_EQ(w.FarLeft, c.farLeft) << c.angle;
        EXPECT_EQ(w.BowSternChange(), endBefore != c.bowStern) << c.angle;
        EXPECT_FALSE(w.BowSternChange()) << c.angle;
        EXPECT_EQ(w.BowStern, c.bowStern) << c.angle;
    }
}

TEST_F(ThreeDWindow, TurningTo180KeepsOneJunctionSideFaded) {
    win3D& w = OpenWindow();
    w.laLongitude_X->Value = 179;
    w.laLongitude_X_click();
    w.cbSeamJunction->setChecked(true);
    w.edge.cbFadeFarSide->setChecked(true);
    w.laLongitude_X->Value = 180;
    w.laLongitude_X_click();
    EXPECT_EQ(w.FarLeft, 0);
    const platform::Color c = w.cnSeamJunction->MyColor;
    EXPECT_EQ(w.polarKest->cSeamJunctionLeft, GeneralMethods::FadeColor(c));
    EXPECT_EQ(w.polarKest->cSeamJunctionRight, c);
}

TEST_F(ThreeDWindow, TurnedWithFarSideFadingTheFarHalfIsPaler) {
    win3D& w = OpenWindow();
    w.edge.cbFadeFarSide->click();  // straight on: a note, no far side yet
    EXPECT_EQ(Title(w), "Boat is facing straight on, so there is no far side.");
    EXPECT_EQ(w.polarKest->axPolar[300].cHullLeft, w.polarKest->axPolar[300].cHullRight);
    w.laLongitude_X->Value = 120;
    w.laLongitude_X_click();
    EXPECT_EQ(w.FarLeft, 1);
    EXPECT_EQ(w.BowStern, -1);
    const PolarShape& s = w.polarKest->axPolar[300];
    EXPECT_EQ(s.cHullLeft, GeneralMethods::FadeColor(s.cHullRight));
    EXPECT_EQ(s.cDeckLeft, GeneralMethods::FadeColor(s.cDeckRight));
}

TEST_F(ThreeDWindow, SchemePopUpsRecolourTheirOwnLayer) {
    win3D& w = OpenWindow();
    const platform::Color fillBefore = FillHullLeft(w, 300);
    w.edge.puColors->setCurrentIndex(4);  // Grayscale: 10 at laStart, 255 at laStop
    EXPECT_EQ(EdgeHullLeft(w, 495), platform::Color::RGB(10, 10, 10));
    EXPECT_EQ(EdgeHullLeft(w, 1), platform::Color::RGB(255, 255, 255));
    EXPECT_EQ(FillHullLeft(w, 300), fillBefore);
    w.fillPanel.puColors->setCurrentIndex(1);  // Custom Colors: the palette's on every station
    for (int32_t i : {1, 250, 499}) {
        EXPECT_EQ(FillHullLeft(w, i), K().PAL->colorPortHullFill) << i;
        EXPECT_EQ(w.polarKest->axPolar[static_cast<size_t>(i)].cDeckFillRight, K().PAL->colorStarDeckFill) << i;
    }
    EXPECT_TRUE(w.fillPanel.cnPortHull->isVisibleTo(w.fillPanel.puColors->parentWidget()));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeDWindow, APickedGradientColourIsPaintedAndCancelKeepsIt) {
    win3D& w = OpenWindow();
    services.shift = true;
    services.pickedColors.push_back(platform::Color::RGB(0, 0, 200));
    w.SwatchPick(w.edge.cnGradStart, 1000, 0);
    EXPECT_EQ(EdgeHullLeft(w, 495), platform::Color::RGB(0, 0, 200));
    EXPECT_EQ(K().PAL->colorGradStart, platform::Color::RGB(0, 0, 200));
    EXPECT_EQ(w.tiDraw->Period(), 1000);
    w.SwatchPick(w.edge.cnGradStart, 1000, 0);  // cancelled: the starting colour comes back
    EXPECT_EQ(EdgeHullLeft(w, 495), platform::Color::RGB(0, 0, 200));
    services.shift = false;
    services.pickedColors.push_back(platform::Color::RGB(9, 9, 9));
    w.SwatchPick(w.edge.cnGradStart, 1000, 0);  // no Shift: no picker
    EXPECT_EQ(services.pickedColors.size(), 1u);
}

TEST_F(ThreeDWindow, AStationOutsideTheModelShowsOneMessage) {
    win3D& w = OpenWindow();
    const platform::Color fill = FillHullLeft(w, 480);
    w.fillPanel.puColors->respondToChange = false;
    w.fillPanel.puColors->setCurrentIndex(4);
    w.laStart->Value = 0;  // polar 500, one past the model
    w.ColorAssignHullSideDeck();
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:win3D:ColorAssignHullSideDeck"});
    EXPECT_EQ(FillHullLeft(w, 480), fill);  // the fill scheme did not run
    w.laStart->Value = 20;
    w.ColorAssignHullSideDeck();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(FillHullLeft(w, 480), platform::Color::RGB(255, 255, 255));
}

TEST_F(ThreeDWindow, AOneStationRangeTakesTheStartColour) {
    win3D& w = OpenWindow();
    w.edge.cbFog->click();  // with fog the range change recolours
    w.laStart->Value = 200;
    w.laStop->Value = 200;
    w.laStop_click();
    ASSERT_EQ(w.laStart->Value, w.laStop->Value);
    EXPECT_EQ(EdgeHullLeft(w, 300), platform::Color::RGB(225, 0, 0));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeDWindow, EdgeNoteOnlyWhenAColourOptionChanges) {
    win3D& w = OpenWindow();
    w.edge.cbDeck->click();
    w.edge.cbSide->click();
    w.edge.cbHull->click();
    EXPECT_EQ(Title(w), "Generic: 3D");
    w.edge.cbHullFade->click();
    EXPECT_EQ(Title(w), "One of the Deck, Side or Hull checkboxes has to be checked to have any effect.");
    EXPECT_TRUE(w.tiTemporaryNote->IsPending());
}

}  // namespace
