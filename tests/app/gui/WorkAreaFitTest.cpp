// Every window fits the work area a desktop panel leaves, whatever the window
// manager's frame, from one table of every window of the program. Fault
// guarded: on a 768-row laptop with a panel no window fitted. A design window's
// least body (1020 x 722) with its menu bar and the frame ran past the work
// area and under the panel, its bottom controls off the screen, and neither a
// resize nor a zoom brought it in; the particulars, drag, output and
// preferences windows, 1020 x 722 and of fixed size, the same. Where the work
// area holds the layouts' sizes, nothing changes.
#include <gtest/gtest.h>

#include <QMargins>
#include <QMenuBar>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QResizeEvent>
#include <QWindow>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/BodyControls.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/EveryWindow.h"
#include "app/gui/ShellWindow.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "windows/about/winAbout.h"
#include "windows/preferences/winPref.h"
#include "windows/welcome/winWelcome.h"

static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

std::string Where(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

using platform::qt::SingleInstance;
using testing_windows::FrameReport;

// Every window of the program that is not a question, with its layout's size:
// the least body of a resizable one, the body of one of fixed size.
struct FitCase {
    const char* name;
    std::function<ShellWindow*()> make;
    QSize body;
    bool resizable;
    // Where a resizable window keeps its size from one closing to the next opening.
    int32_t windowManager::*width = nullptr;
    int32_t windowManager::*height = nullptr;
    // Whether the window has no place of its own: the window manager places
    // it as a new window.
    bool platformPlaces = false;
};

template <class W>
ShellWindow* design() {
    return every_window::make<W>();
}

const QSize kLayouts(1020, 722);

const std::vector<FitCase>& EveryWindow() {
    static const std::vector<FitCase> cases = {
        {"CurveOfAreas", design<winCurveArea>, kLayouts, true, &windowManager::CurveWth, &windowManager::CurveHt},
        {"Plan", design<winBirdview>, kLayouts, true, &windowManager::BirdWth, &windowManager::BirdHt},
        {"Side", design<winSideview>, kLayouts, true, &windowManager::SideWth, &windowManager::SideHt},
        {"CrossSection", design<winCrossX>, kLayouts, true, &windowManager::CrossX_Wth, &windowManager::CrossX_Ht},
        {"Constraints",
         [] {
             App::Get().WindowCompletelyOpen = false;  // as the menu command leaves it
             return design<winConstraint>();
         },
         kLayouts, true, &windowManager::ConstraintWth, &windowManager::ConstraintHt},
        {"Stability", design<winStable>, kLayouts, true, &windowManager::StableWth, &windowManager::StableHt},
        {"ThreeD", design<win3D>, kLayouts, true, &windowManager::ThreeD_Wth, &windowManager::ThreeD_Ht},
        {"Slice", design<winSlice>, kLayouts, true, &windowManager::SliceWth, &windowManager::SliceHt},
        {"WettedSurface", design<winWettedSurface>, kLayouts, false, nullptr, nullptr, true},
        {"Output", design<winOutput>, kLayouts, false},
        {"Particulars", design<winParticular>, kLayouts, false},
        {"DragSpreadsheet", design<winDragSpreadsheet>, kLayouts, false},
        {"Preferences", [] { return static_cast<ShellWindow*>(&AppWindow<winPref>()); }, kLayouts, false},
        {"Welcome", [] { return static_cast<ShellWindow*>(&SingleInstance<winWelcome>::Get()); }, {800, 575}, false},
        {"About", [] { return static_cast<ShellWindow*>(&SingleInstance<winAbout>::Get()); }, {800, 500}, false,
         nullptr, nullptr, true},
    };
    return cases;
}

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// A work area as a desktop panel leaves it, and the window manager's frame.
struct Desk {
    const char* what;
    QRect area;
    QMargins frame;
    // Whether the area holds the layouts' sizes of every window, frame and menu bar included.
    bool holds;
    FrameReport report = FrameReport::BeforeExposure;
};

// Title bar and borders of 25 rows, as openbox draws them, and of 37, as a window
// manager with a taller title bar does. (Two columns a side: the offscreen
// platform moves a client that stands less than its own two-pixel frame from
// the screen's edge.)
const QMargins kOpenbox(2, 20, 2, 5);
const QMargins kTall(2, 33, 2, 4);

const Desk kDesks[] = {
    {"1366x768, a 30-row panel at the bottom, openbox", {0, 0, 1366, 738}, kOpenbox, false},
    {"1366x768, a 30-row panel at the bottom, tall title", {0, 0, 1366, 738}, kTall, false},
    {"1024x768, a 48-row panel at the top, openbox", {0, 48, 1024, 720}, kOpenbox, false},
    {"1024x768, a 48-row panel at the top, tall title, framed late", {0, 48, 1024, 720}, kTall, false,
     FrameReport::AfterExposure},
    {"1024x768, a 48-row panel at the top, tall title, framed after the wait", {0, 48, 1024, 720}, kTall, false,
     FrameReport::AfterTheWait},
    {"1024x768, a 64-column dock at the left, openbox", {64, 0, 960, 768}, kOpenbox, false},
    {"1024x768, a 64-column dock at the left, tall title, framed late", {64, 0, 960, 768}, kTall, false,
     FrameReport::AfterExposure},
    {"1600x1000, no panel, openbox", {0, 0, 1600, 1000}, kOpenbox, true},
    {"1600x1000, a 40-row panel at the top, tall title, framed late", {0, 40, 1600, 960}, kTall, true,
     FrameReport::AfterExposure},
};

class WorkAreaFit : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<FitCase> {
protected:
    void TearDown() override {
        ShellWindow::WorkAreaPlayed = nullptr;
        ShellWindow::FramePlayed = nullptr;
        WindowFixture<winCurveArea>::TearDown();
    }

    // The desk's panel and frame played round every window from now on.
    static void Play(const Desk& desk) {
        const QRect area = desk.area;
        const QMargins frame = desk.frame;
        ShellWindow::WorkAreaPlayed = [area](const QScreen&) { return area; };
        ShellWindow::FramePlayed = [frame](const QWidget&) { return frame; };
    }

    // The window made and shown, the window manager placing its frame near the
    // area's bottom right corner and reporting it as the desk says.
    static ShellWindow& ShowOn(const Desk& desk) {
        ShellWindow* w = GetParam().make();
        const QPoint placed = desk.area.topLeft() + QPoint(desk.area.width() / 3, desk.area.height() / 3);
        testing_windows::ShowPlacedByTheWindowManager(*w, placed, desk.report);
        testing_qt::ProcessPostedEvents();
        testing_qt::SpinUntil([&] { return desk.area.contains(Frame(*w, desk)); }, 1000);
        testing_qt::ProcessPostedEvents();
        return *w;
    }
    static void Close(ShellWindow& w) {
        w.close();
        testing_qt::ProcessDeferredDeletes();
    }

    static int Bar(const ShellWindow& w) { return w.Bar()->sizeHint().height(); }
    // The frame as the desk's window manager draws it round the window.
    static QRect Frame(const ShellWindow& w, const Desk& desk) { return w.geometry().marginsAdded(desk.frame); }
    // What the work area leaves for the body: the area less the frame and the menu bar.
    static QSize Room(const ShellWindow& w, const Desk& desk) {
        return QSize(desk.area.width() - desk.frame.left() - desk.frame.right(),
                     desk.area.height() - desk.frame.top() - desk.frame.bottom() - Bar(w));
    }
    static bool Scrolls(const ShellWindow& w) {
        return w.View()->horizontalScrollBar()->isVisible() || w.View()->verticalScrollBar()->isVisible();
    }

    // The layout's own overlaps, and its controls that reach past the body (a
    // rule one pixel wider than the body), from a window opened where
    // everything fits.
    struct Layout {
        std::set<std::pair<std::string, std::string>> overlaps;
        std::string off;
    };
    static Layout LayoutsOwn() {
        ShellWindow* w = GetParam().make();
        testing_windows::ShowInFront(*w);
        const Layout layout{body_controls::Overlaps(*w->Body()), body_controls::OffTheBody(*w->Body())};
        Close(*w);
        return layout;
    }

    // Every control of the body can be scrolled into the view and stands
    // whole in it there, but for those the layout has reaching past the body;
    // the named ones that do not, one a line.
    static std::string OutOfReach(ShellWindow& w, const Layout& layout) {
        std::string out;
        QScrollArea* view = w.View();
        const QRect seen = view->viewport()->rect();
        for (QWidget* c : body_controls::Shown(*w.Body())) {
            if (layout.off.find(c->objectName().toStdString() + " at ") != std::string::npos) continue;
            view->ensureWidgetVisible(c, 0, 0);
            const QRect at(c->mapTo(view->viewport(), QPoint(0, 0)), c->size());
            const bool fitsTheView = c->width() <= seen.width() && c->height() <= seen.height();
            if (fitsTheView ? !seen.contains(at) : !at.intersects(seen)) out += c->objectName().toStdString() + "\n";
        }
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        return out;
    }
};

TEST_P(WorkAreaFit, TheFrameLiesInsideTheWorkAreaWithEveryControlOnTheBodyAndNoneOverAnother) {
    const FitCase& c = GetParam();
    const Layout layout = LayoutsOwn();
    for (const Desk& desk : kDesks) {
        SCOPED_TRACE(desk.what);
        Play(desk);
        ShellWindow& w = ShowOn(desk);
        const QSize room = Room(w, desk);
        const int bar = Bar(w);
        EXPECT_TRUE(desk.area.contains(Frame(w, desk))) << Where(Frame(w, desk));
        const QSize seen = w.View()->viewport()->size();
        if (c.resizable) {
            // The least size yields to the room where the room cannot hold it,
            // and the window manager is told so.
            const QSize least = desk.holds ? c.body : c.body.boundedTo(room);
            EXPECT_EQ(w.minimumSize(), QSize(least.width(), least.height() + bar));
            EXPECT_EQ(w.windowHandle()->minimumSize(), QSize(least.width(), least.height() + bar));
            EXPECT_EQ(w.View()->size(), least) << "opened at the layouts' size where it fits, else the room";
            EXPECT_EQ(w.View()->size(), QSize(w.width(), w.height() - bar));
            EXPECT_TRUE(w.Body()->width() >= seen.width() && w.Body()->height() >= seen.height())
                << "the body fills the view";
            // Where only rows are lacking, the layout gives them up without scrolling.
            if (room.width() >= c.body.width()) {
                EXPECT_EQ(w.Body()->size(), w.View()->size());
                EXPECT_FALSE(Scrolls(w));
            }
        } else {
            // The body keeps its size; the window shows it whole where it
            // fits, and scrolling where it does not.
            EXPECT_EQ(w.Body()->size(), c.body);
            if (desk.holds) {
                EXPECT_EQ(w.size(), QSize(c.body.width(), c.body.height() + bar));
                EXPECT_FALSE(Scrolls(w));
            } else {
                // The room it lacks one way, the window takes whole.
                if (c.body.width() > room.width()) {
                    EXPECT_EQ(w.width(), room.width());
                }
                if (c.body.height() > room.height()) {
                    EXPECT_EQ(w.height(), room.height() + bar);
                }
                EXPECT_EQ(Scrolls(w), c.body.width() > room.width() || c.body.height() > room.height());
            }
        }
        EXPECT_EQ(OutOfReach(w, layout), "");
        EXPECT_EQ(body_controls::OffTheBodyBeyond(*w.Body(), layout.off), "");
        EXPECT_EQ(body_controls::Added(layout.overlaps, body_controls::Overlaps(*w.Body())), "");
        Close(w);
    }
}

TEST_P(WorkAreaFit, APanelThatComesUnderAShownWindowLeavesItInsideTheWorkAreaAndOneThatGoesGivesBackItsSize) {
    // A desktop panel started after the program: the window stood under it.
    const FitCase& c = GetParam();
    const Desk& none = kDesks[7];   // no panel
    const Desk& panel = kDesks[2];  // a panel at the top
    Play(none);
    ShellWindow& w = ShowOn(none);
    const QSize opened = w.size();
    QScreen* screen = w.screen();
    ASSERT_NE(screen, nullptr);
    Play(panel);
    emit screen->availableGeometryChanged(panel.area);
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return panel.area.contains(Frame(w, panel)); }, 1000))
        << Where(Frame(w, panel));
    const QSize room = Room(w, panel);
    if (c.resizable) {
        EXPECT_EQ(w.minimumSize(), c.body.boundedTo(room) + QSize(0, Bar(w)));
    }
    Play(none);
    emit screen->availableGeometryChanged(none.area);
    testing_qt::SpinUntil([&] { return w.size() == opened && !Scrolls(w); }, 1000);
    EXPECT_EQ(w.size(), opened);
    EXPECT_TRUE(none.area.contains(Frame(w, none))) << Where(Frame(w, none));
    EXPECT_FALSE(Scrolls(w)) << "seen " << testing::PrintToString(w.View()->viewport()->size()) << " of "
                             << testing::PrintToString(w.Body()->size());
    Close(w);
}

// When the window manager's frame reaches the program, in the orders the
// window system gives it, and what the window system may do after the fit.
enum class Order {
    BeforeExposure,        // with its placement of the frame, before the first exposure
    AfterExposure,         // after the first exposure
    AfterOpeningTimers,    // after the timers of the window's own opening have run
    SizeGivenBack,         // framed, then given back the size it had before its frame was known
};

struct OrderCase {
    const char* what;
    Order order;
};

const OrderCase kOrders[] = {
    {"framed before the first exposure", Order::BeforeExposure},
    {"framed after the first exposure", Order::AfterExposure},
    {"framed after the window's opening timers", Order::AfterOpeningTimers},
    {"given back its frameless size after the fit", Order::SizeGivenBack},
};

// The size of the window at its first exposure: what the person first sees.
struct FirstLook : QObject {
    QSize size;
    QRect place;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && size.isEmpty() && handle->isExposed()) {
            size = handle->size();
            place = handle->geometry();
        }
        return false;
    }
};

// Whether the window took a size the window system gave it.
struct SizeTaken : QObject {
    SizeTaken(QWidget& window, QSize size) : window_(window), size_(size) { window.installEventFilter(this); }
    ~SizeTaken() override { window_.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && static_cast<QResizeEvent*>(event)->size() == size_) seen = true;
        return false;
    }
    bool seen = false;

private:
    QWidget& window_;
    QSize size_;
};

TEST_P(WorkAreaFit, TheFitHoldsWhateverOrderTheFrameComesInAndAtEveryReopening) {
    // Beside a panel a window first showed at the size of a fit made before its
    // frame was known, the whole work area tall or wide, and was cut to its
    // room once the frame came; where the window manager then applied the
    // size asked first, the window stayed past the work area, under the panel.
    // Reopened, a window showed at that size again, and stood with its title
    // bar off the screen until its frame came.
    for (const Desk* desk : {&kDesks[0], &kDesks[5], &kDesks[3]}) {
        SCOPED_TRACE(desk->what);
        for (const OrderCase& o : kOrders) {
            SCOPED_TRACE(o.what);
            ShellWindow::ForgetFramesDrawn();  // a window manager anew
            Play(*desk);
            for (const char* opening : {"first opening", "reopened after a close"}) {
                SCOPED_TRACE(opening);
                const bool reopened = opening[0] == 'r';
                ShellWindow* w = GetParam().make();
                FirstLook look;
                w->winId();
                w->windowHandle()->installEventFilter(&look);
                const QPoint placed = desk->area.topLeft() + QPoint(desk->area.width() / 3, desk->area.height() / 3);
                if (o.order == Order::BeforeExposure || o.order == Order::SizeGivenBack) {
                    testing_windows::ShowPlacedByTheWindowManager(*w, placed);
                } else {
                    testing_windows::ShowUnframed(*w);
                    if (o.order == Order::AfterOpeningTimers) testing_qt::Elapse(*w, 2000);
                    // The extents come with the window manager's placement of the frame.
                    ShellWindow::FrameUnreported = nullptr;
                    w->windowHandle()->setFramePosition(placed);
                }
                testing_qt::ProcessPostedEvents();
                const QSize room = Room(*w, *desk) + QSize(0, Bar(*w));
                if (o.order == Order::SizeGivenBack) {
                    // As large as a fit with no frame made it: the frame's rows
                    // and columns more where the room cut it.
                    const QMargins m = desk->frame;
                    QSize frameless = w->size();
                    if (w->width() == room.width()) frameless.rwidth() += m.left() + m.right();
                    if (w->height() == room.height()) frameless.rheight() += m.top() + m.bottom();
                    // A window the room does not cut has no other size to be given.
                    if (frameless != w->size()) {
                        SizeTaken taken(*w, frameless);
                        w->windowHandle()->resize(frameless);
                        testing_qt::ProcessPostedEvents();
                        EXPECT_TRUE(taken.seen) << "given " << testing::PrintToString(frameless);
                    }
                }
                testing_qt::SpinUntil([&] { return desk->area.contains(Frame(*w, *desk)); }, 1000);
                testing_qt::ProcessPostedEvents();
                EXPECT_TRUE(desk->area.contains(Frame(*w, *desk))) << Where(Frame(*w, *desk));
                EXPECT_TRUE(w->width() <= room.width() && w->height() <= room.height())
                    << testing::PrintToString(w->size()) << " in a room of " << testing::PrintToString(room);
                // A frame known before the show (the one drawn at the first
                // opening): the first look already fits, and where the window
                // manager leaves the placement to the program, stands whole
                // (a window left to the platform is the window manager's to place).
                if (reopened) {
                    EXPECT_TRUE(look.size.width() <= room.width() && look.size.height() <= room.height())
                        << "first seen at " << testing::PrintToString(look.size);
                    const bool late = o.order == Order::AfterExposure || o.order == Order::AfterOpeningTimers;
                    if (late && !GetParam().platformPlaces) {
                        EXPECT_TRUE(desk->area.contains(look.place.marginsAdded(desk->frame)))
                            << "first seen at " << Where(look.place.marginsAdded(desk->frame));
                    }
                }
                w->windowHandle()->removeEventFilter(&look);
                Close(*w);
            }
        }
    }
}

TEST_P(WorkAreaFit, AWindowLeftToThePlatformAsksForNoPositionAndIsKeptWholeOncePlaced) {
    // Once a frame had been drawn round a window, About and Wetted Surface
    // were given a position of the program's at their showing (the default
    // one, brought inside the work area for the frame expected), and the
    // window manager left them there instead of placing them. Every other
    // window has a place of its own, which the program asks for.
    const FitCase& c = GetParam();
    const Desk& desk = kDesks[2];  // a panel at the top: a frame at the default place stands in it
    ShellWindow::ForgetFramesDrawn();
    Play(desk);
    Close(ShowOn(desk));  // a frame drawn round a window of its kind
    struct Placed {
        const char* what;
        QPoint frame;  // where the window manager puts the frame's top-left corner
        bool whole;    // whether the frame lies whole on the work area there
    };
    // The windows take the area's whole height there: only its top row holds them whole.
    const Placed placings[] = {{"at the work area's top left corner", desk.area.topLeft(), true},
                               {"past its bottom right corner", desk.area.bottomRight() - QPoint(200, 100), false}};
    for (const Placed& p : placings) {
        SCOPED_TRACE(p.what);
        QWidget plain(nullptr, Qt::Window);  // where the platform shows a new window
        plain.resize(100, 100);
        testing_windows::ShowInFront(plain);
        const QPoint platforms = plain.windowHandle()->position();
        plain.hide();
        ShellWindow* w = c.make();
        testing_windows::ShowUnframed(*w);
        if (!c.platformPlaces) {
            EXPECT_TRUE(w->testAttribute(Qt::WA_Moved)) << "placed by the program";
            Close(*w);
            continue;
        }
        EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "a position of the program's";
        EXPECT_EQ(w->windowHandle()->position(), platforms) << "where a new window stands before it is placed";
        testing_windows::ReportFrame(*w, p.frame);
        testing_qt::ProcessPostedEvents();
        EXPECT_TRUE(desk.area.contains(Frame(*w, desk))) << Where(Frame(*w, desk));
        if (p.whole) {
            EXPECT_EQ(Frame(*w, desk).topLeft(), p.frame) << "moved from where the window manager put it";
        }
        Close(*w);
    }
}

std::vector<FitCase> Resizable() {
    std::vector<FitCase> rows;
    for (const FitCase& c : EveryWindow())
        if (c.resizable) rows.push_back(c);
    return rows;
}

class ResizableInTheWorkArea : public WorkAreaFit {};

TEST_P(ResizableInTheWorkArea, AZoomCanTakeTheWorkAreaAndARestoreGivesBackTheSizeBeforeIt) {
    // The least frame was taller than the work area: a zoomed window still ran
    // into the panel's rows.
    const Desk& desk = kDesks[2];  // a panel at the top, openbox
    Play(desk);
    ShellWindow& w = ShowOn(desk);
    const QSize before = w.size();
    w.showMaximized();
    // The offscreen platform zooms to its own screen; a window manager to the
    // work area, as far as the window's limits let it.
    const QSize zoomed(desk.area.width() - desk.frame.left() - desk.frame.right(),
                       desk.area.height() - desk.frame.top() - desk.frame.bottom());
    EXPECT_TRUE(w.minimumSize().width() <= zoomed.width() && w.minimumSize().height() <= zoomed.height())
        << "least " << testing::PrintToString(w.minimumSize());
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isMaximized(); }));
    w.showNormal();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return !w.isMaximized() && w.size() == before; }));
    EXPECT_EQ(w.View()->size(), QSize(w.width(), w.height() - Bar(w)));
    EXPECT_TRUE(desk.area.contains(Frame(w, desk))) << Where(Frame(w, desk));
    Close(w);
}

TEST_P(ResizableInTheWorkArea, AWindowReopensAtTheSizeItClosedAtWithItsFrameInsideTheWorkArea) {
    const FitCase& c = GetParam();
    windowManager& wm = *App::Get().WM;
    for (const Desk& desk : kDesks) {
        SCOPED_TRACE(desk.what);
        Play(desk);
        struct Kept {
            const char* what;
            QSize kept;  // the size kept when the window opens
        };
        const Kept kepts[] = {{"the layouts' size", c.body}, {"a size kept on a larger screen", {2040, 1444}},
                              {"smaller than the layouts'", {900, 600}}};
        for (const Kept& k : kepts) {
            SCOPED_TRACE(k.what);
            wm.*c.width = k.kept.width();
            wm.*c.height = k.kept.height();
            ShellWindow& w = ShowOn(desk);
            const QSize room = Room(w, desk);
            const QSize least = c.body.boundedTo(room);
            const QSize opened = k.kept.expandedTo(least).boundedTo(room);
            EXPECT_EQ(w.View()->size(), opened);
            EXPECT_TRUE(desk.area.contains(Frame(w, desk))) << Where(Frame(w, desk));
            Close(w);
            EXPECT_EQ(QSize(wm.*c.width, wm.*c.height), opened) << "remembered";
            ShellWindow& again = ShowOn(desk);
            EXPECT_EQ(again.View()->size(), opened) << "reopened";
            EXPECT_TRUE(desk.area.contains(Frame(again, desk))) << Where(Frame(again, desk));
            Close(again);
        }
    }
}

auto RowName = [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Desk, WorkAreaFit, ::testing::ValuesIn(EveryWindow()), RowName);
INSTANTIATE_TEST_SUITE_P(Desk, ResizableInTheWorkArea, ::testing::ValuesIn(Resizable()), RowName);

}  // namespace
