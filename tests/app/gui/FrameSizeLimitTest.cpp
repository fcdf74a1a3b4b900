// The resizable frame's limits hold for the window itself, not only for its
// body. Fault guarded: the body stopped at 2040 x 1444 while the window took any
// size the window manager gave it, so a window dragged or zoomed larger showed
// the layout in its top-left corner with empty bands to the right and below.
// And at every size the window takes, no control lies over another and every
// canvas shows what a window opened at that size shows.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QImage>
#include <QMenuBar>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <algorithm>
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
#include "app/gui/ResizableWindows.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/EventLoop.h"
#include "windows/WindowFixture.h"

// Sizes in failure messages as width x height.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace {

using namespace every_window;

// The layouts' limits of a design window's body, in pixels.
const QSize kLeast(1020, 722);
const QSize kMost(2040, 1444);

// Where the windows' layouts put their canvases at the largest size, as their
// own descriptions give it (margins kept to the edges they are anchored to).
struct LargestPlace {
    const char* window;
    const char* control;
    QRect rect;
};
const LargestPlace kLargestPlaces[] = {
    {"Plan", "cnMainBirdIso", QRect(2, 23, 2036, 951)},
    {"Plan", "cnBirdXS", QRect(670, 1172, 1360, 250)},
    {"Side", "cnMainSideIso", QRect(2, 25, 2036, 922)},
    {"Side", "cnSideXS", QRect(670, 1172, 1360, 250)},
};

class FrameSizeLimits : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<SizeCase> {
protected:
    DesignWindow& Show() {
        DesignWindow* w = GetParam().make(nullptr);
        testing_windows::ShowInFront(*w);
        return *w;
    }
    static int BarHeight(const DesignWindow& w) { return w.Bar()->height(); }
    // Asks the window for a size and waits until it has taken the size it
    // should and its layout has given the body its share (or a moment has passed).
    static void ResizeTo(DesignWindow& w, QSize asked, QSize expected) {
        w.resize(asked);
        testing_qt::SpinUntil([&] {
            return w.size() == expected && w.Body()->size() == QSize(expected.width(), expected.height() - BarHeight(w));
        });
    }
    // Where each control on the body stands; the controls of group boxes and
    // tab pages follow their container.
    static std::map<std::string, QRect> Places(const DesignWindow& w) {
        std::map<std::string, QRect> places;
        for (QWidget* c : w.Body()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->objectName().isEmpty()) places[c->objectName().toStdString()] = c->geometry();
        return places;
    }
    static std::string Where(QRect r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }
    // The controls that do not stand where they should, with where they are.
    static std::string Moved(const std::map<std::string, QRect>& expected, const std::map<std::string, QRect>& now) {
        std::string out;
        for (const auto& [name, rect] : expected) {
            const auto it = now.find(name);
            if (it == now.end())
                out += name + " gone\n";
            else if (it->second != rect)
                out += name + " at " + Where(it->second) + ", not " + Where(rect) + "\n";
        }
        return out;
    }
    // The window's size and its body's, both within the limits, the body filling
    // the window below its menu bar.
    static void ExpectWithinTheLimits(const DesignWindow& w, const char* when) {
        SCOPED_TRACE(when);
        const int bar = BarHeight(w);
        EXPECT_EQ(w.Body()->size(), QSize(w.width(), w.height() - bar)) << "the body fills the window";
        EXPECT_GE(w.Body()->width(), kLeast.width());
        EXPECT_GE(w.Body()->height(), kLeast.height());
        EXPECT_LE(w.Body()->width(), kMost.width());
        EXPECT_LE(w.Body()->height(), kMost.height());
    }
};

TEST_P(FrameSizeLimits, TheWindowManagerIsGivenTheLayoutsLimitsWithTheMenuBar) {
    DesignWindow& w = Show();
    const int bar = BarHeight(w);
    ASSERT_GT(bar, 0);
    ASSERT_NE(w.windowHandle(), nullptr);
    // What the window system is told, and so what a drag or a zoom keeps to.
    EXPECT_EQ(w.windowHandle()->maximumSize(), QSize(2040, 1444 + bar));
    EXPECT_EQ(w.windowHandle()->minimumSize(), QSize(1020, 722 + bar));
    EXPECT_EQ(w.maximumSize(), QSize(2040, 1444 + bar));
    EXPECT_EQ(w.minimumSize(), QSize(1020, 722 + bar));
}

TEST_P(FrameSizeLimits, ResizedPastTheLimitsTheWindowStopsAtThemWithItsControlsWhereTheLimitPutsThem) {
    DesignWindow& w = Show();
    const int bar = BarHeight(w);
    const std::map<std::string, QRect> opened = Places(w);
    ASSERT_FALSE(opened.empty());

    ResizeTo(w, QSize(2040, 1444 + bar), QSize(2040, 1444 + bar));
    ASSERT_EQ(w.Body()->size(), QSize(2040, 1444));
    const std::map<std::string, QRect> largest = Places(w);
    ASSERT_NE(largest, opened) << "some control follows the window";

    struct Case {
        const char* what;
        QSize asked;
        QSize window;
        const std::map<std::string, QRect>* places;
    };
    const Case cases[] = {
        {"wider and taller", {3000, 2000}, {2040, 1444 + bar}, &largest},
        {"wider only", {3000, 1444 + bar}, {2040, 1444 + bar}, &largest},
        {"taller only", {2040, 2000}, {2040, 1444 + bar}, &largest},
        {"one pixel past", {2041, 1445 + bar}, {2040, 1444 + bar}, &largest},
        {"below both", {500, 300}, {1020, 722 + bar}, &opened},
        {"one pixel below", {1019, 721 + bar}, {1020, 722 + bar}, &opened},
        {"back past both", {3000, 2000}, {2040, 1444 + bar}, &largest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResizeTo(w, c.asked, c.window);
        EXPECT_EQ(w.size(), c.window);
        ExpectWithinTheLimits(w, c.what);
        EXPECT_EQ(Moved(*c.places, Places(w)), "");
        if (c.places != &largest) continue;
        for (const LargestPlace& p : kLargestPlaces) {
            if (GetParam().name != std::string(p.window)) continue;
            auto* control = w.Body()->findChild<QWidget*>(QString::fromLatin1(p.control));
            ASSERT_NE(control, nullptr) << p.control;
            EXPECT_EQ(Where(control->geometry()), Where(p.rect)) << p.control;
        }
    }
}

TEST_P(FrameSizeLimits, ZoomedOnAScreenSmallerThanTheLimitsTheWindowTakesTheAvailableArea) {
    // The tests' screen (1600 x 1000) is smaller than the largest window: the
    // zoomed window fills the screen's available area and its body the window.
    DesignWindow& w = Show();
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    ASSERT_LT(area.width(), 2040);
    w.showMaximized();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isMaximized() && w.frameGeometry().size() == area.size(); }))
        << "zoomed to " << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    testing_qt::SpinUntil([&] { return w.Body()->height() == w.height() - BarHeight(w); });
    ExpectWithinTheLimits(w, "zoomed");
    w.showNormal();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return !w.isMaximized(); }));
    testing_qt::SpinUntil([&] { return w.Body()->height() == w.height() - BarHeight(w); });
    ExpectWithinTheLimits(w, "back from the zoom");
}

TEST_P(FrameSizeLimits, AWindowKeptLargerThanTheScreenOpensFillingTheAvailableArea) {
    // Opened at a size kept on a larger screen, the window was larger than the
    // tests' screen both ways, its frame's right and bottom parts off the
    // screen; the window manager places it lower and to the right.
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    App::Get().WM->*GetParam().width = kMost.width();
    App::Get().WM->*GetParam().height = kMost.height();
    DesignWindow* w = GetParam().make(nullptr);
    testing_windows::ShowPlacedByTheWindowManager(*w, area.topLeft() + QPoint(120, 80));
    testing_qt::SpinUntil([&] { return w->frameGeometry().size() == area.size(); });
    EXPECT_EQ(w->frameGeometry(), area);
    EXPECT_EQ(w->Body()->size(), QSize(w->width(), w->height() - BarHeight(*w))) << "the body fills the window";
}

TEST_P(FrameSizeLimits, ClosedZoomedOrLargerThanTheScreenTheWindowReopensWithItsWholeFrameOnTheScreen) {
    // Closed zoomed, a window kept its zoomed body's size, bounded by the
    // available area but not by its menu bar and frame: it reopened with its
    // frame's right and bottom borders, and its resize handle, off the screen.
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    DesignWindow& first = Show();
    const int bar = BarHeight(first);
    const QSize frame = first.frameGeometry().size() - first.geometry().size();
    ASSERT_FALSE(frame.isEmpty()) << "the offscreen platform frames every window";
    first.close();
    testing_qt::ProcessDeferredDeletes();
    // The largest body whose window fits, frame and menu bar included.
    const QSize fits(area.width() - frame.width(), area.height() - frame.height() - bar);
    ASSERT_GE(fits.width(), kLeast.width());
    ASSERT_GE(fits.height(), kLeast.height());

    struct Case {
        const char* what;
        QSize body;  // as the person left it before the zoom, if any
        bool zoomed;
        QSize reopened;
    };
    const Case cases[] = {
        {"zoomed from the layouts' size", kLeast, true, kLeast},
        {"zoomed from a size of the person's", {1200, 800}, true, {1200, 800}},
        {"resized larger than the screen", kMost, false, fits},
        {"resized larger than the screen, then zoomed", kMost, true, fits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignWindow& w = Show();
        const QSize window(c.body.width(), c.body.height() + bar);
        ResizeTo(w, window, window);
        ASSERT_EQ(w.Body()->size(), c.body);
        if (c.zoomed) {
            w.showMaximized();
            ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isMaximized() && w.frameGeometry().size() == area.size(); }));
            testing_qt::SpinUntil([&] { return w.Body()->height() == w.height() - bar; });
        }
        w.close();
        testing_qt::ProcessDeferredDeletes();
        DesignWindow& again = Show();
        EXPECT_EQ(again.Body()->size(), c.reopened);
        EXPECT_FALSE(again.isMaximized());
        EXPECT_TRUE(area.contains(again.frameGeometry()))
            << "frame " << again.frameGeometry().x() << "," << again.frameGeometry().y() << " "
            << again.frameGeometry().width() << "x" << again.frameGeometry().height();
        again.close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_P(FrameSizeLimits, AtEverySizeNoControlLiesOverAnotherThatTheLayoutKeepsApart) {
    // The layouts' own overlaps (a caption over its swatch, a check box in a
    // group's frame) are theirs; a resize adds none. The constraints window's
    // strip stayed at its first top while the preview grew beneath it.
    DesignWindow& w = Show();
    const int bar = BarHeight(w);
    const auto layouts = body_controls::Overlaps(*w.Body());
    for (const QSize body : {QSize(2040, 1444), QSize(2040, 722), QSize(1020, 1444), QSize(1500, 1000)}) {
        SCOPED_TRACE(testing::PrintToString(body));
        ResizeTo(w, QSize(body.width(), body.height() + bar), QSize(body.width(), body.height() + bar));
        ASSERT_EQ(w.Body()->size(), body);
        EXPECT_EQ(body_controls::Added(layouts, body_controls::Overlaps(*w.Body())), "");
    }
}

// Every shown canvas's picture by name, after the redraws that are due.
std::map<std::string, QImage> Pictures(DesignWindow& w) {
    testing_qt::FirePending(w);
    std::map<std::string, QImage> pictures;
    for (platform::qt::Canvas* c : w.findChildren<platform::qt::Canvas*>())
        if (c->isVisible()) pictures[c->objectName().toStdString()] = c->Picture().copy();
    return pictures;
}

// The canvases whose pictures differ, or that one of the two lacks.
std::string Differing(const std::map<std::string, QImage>& a, const std::map<std::string, QImage>& b) {
    std::string out;
    for (const auto& [name, picture] : a) {
        const auto it = b.find(name);
        if (it == b.end() || it->second != picture) out += name + "\n";
    }
    for (const auto& [name, picture] : b)
        if (!a.count(name)) out += name + "\n";
    return out;
}

TEST_P(FrameSizeLimits, ResizedOrZoomedEveryCanvasShowsWhatAWindowOpenedAtThatSizeShows) {
    // A resize draws the window's pictures anew, fitted to their new sizes;
    // the constraints window showed white and water only, its strip at the old
    // scale, and a section drawn small in a corner after the next move.
    windowManager& wm = *App::Get().WM;
    auto openAt = [&](QSize body) -> DesignWindow& {
        wm.*GetParam().width = body.width();
        wm.*GetParam().height = body.height();
        return Show();
    };
    auto closeWindow = [](DesignWindow& w) {
        w.close();
        testing_qt::ProcessDeferredDeletes();
    };

    DesignWindow& large = openAt(kMost);
    const QSize largest = large.Body()->size();  // within the screen, where it is smaller
    ASSERT_GT(largest.width(), kLeast.width());
    const std::map<std::string, QImage> openedLarge = Pictures(large);
    ASSERT_FALSE(openedLarge.empty());
    closeWindow(large);

    DesignWindow& w = openAt(kLeast);
    const std::map<std::string, QImage> opened = Pictures(w);
    const int bar = BarHeight(w);
    ResizeTo(w, QSize(largest.width(), largest.height() + bar), QSize(largest.width(), largest.height() + bar));
    EXPECT_EQ(Differing(Pictures(w), openedLarge), "") << "resized larger";
    ResizeTo(w, QSize(kLeast.width(), kLeast.height() + bar), QSize(kLeast.width(), kLeast.height() + bar));
    EXPECT_EQ(Differing(Pictures(w), opened), "") << "back at the opening size";

    w.showMaximized();
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.isMaximized() && w.Body()->width() > kLeast.width(); }));
    testing_qt::SpinUntil([&] { return w.Body()->height() == w.height() - BarHeight(w); });
    const QSize zoomed = w.Body()->size();
    const std::map<std::string, QImage> zoomedPictures = Pictures(w);
    closeWindow(w);
    DesignWindow& fresh = openAt(zoomed);
    ASSERT_EQ(fresh.Body()->size(), zoomed);
    EXPECT_EQ(Differing(zoomedPictures, Pictures(fresh)), "") << "zoomed";
    closeWindow(fresh);
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameSizeLimits, ::testing::ValuesIn(ResizableWindows()),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

}  // namespace
