#pragma once
// A design window on a fresh generic design, for any window class: recording
// services (no dialog can block), a private folder for the program's files and
// preferences, every section computed as the welcome window leaves them, the
// window shown offscreen, and the person's typing and clicks. Every window's
// fixture is this template, with the window's own additions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QMouseEvent>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/App.h"
#include "app/gui/ShellWindow.h"
#include "model/design/Kayak.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "support/AppWindow.h"
#include "support/TestFolders.h"
#include "windows/curvearea/winCurveArea.h"

namespace testing_windows {

// Sends a key press and its release to the widget, as the keyboard would.
inline void Press(QWidget* w, int key, const QString& text = QString(),
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// Focuses the field, selects its text and types over it, leaving the focus there.
inline void TypeInto(QLineEdit* field, const std::string& typed) {
    field->setFocus(Qt::MouseFocusReason);
    testing_qt::SpinUntil([&] { return field->hasFocus(); }, 1000);
    field->selectAll();
    if (typed.empty()) {
        Press(field, Qt::Key_Backspace, "\b");
    } else {
        for (char c : typed) Press(field, static_cast<unsigned char>(c), QString(QChar(c)));
    }
}

// A left click at a point of the control (its centre by default) as the window
// system delivers it: to the control's window at that point, so that whatever
// lies on top there takes the click (a frame made later over a swatch).
inline void ClickAt(QWidget* control, QPoint local) {
    QWidget* window = control->window();
    const QPointF at(control->mapTo(window, local));
    const QPointF global(window->mapToGlobal(at.toPoint()));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &release);
    QApplication::processEvents();
}
inline void ClickAt(QWidget* control) { ClickAt(control, control->rect().center()); }

// Shows the window in front and waits until it is on screen and what its
// showing posts has been delivered; the timers its opening arms fire or not as
// each test needs (testing_qt::FirePending).
inline void ShowInFront(QWidget& w) {
    w.show();
    w.activateWindow();
    testing_qt::SpinUntil([&] { return w.isVisible(); });
    testing_qt::ProcessPostedEvents();
}

// When the window manager's frame extents reach the program.
enum class FrameReport {
    BeforeExposure,  // with its placement of the frame, before the window is first exposed
    AfterExposure,   // late: after the first exposure (a loaded machine, a window manager starting with the program)
    AfterTheWait,    // later than the placement waits for one (a window manager started after the program)
    Never,           // a window manager that draws no frame
};

// Shows the window in front as the window system shows it before any frame
// has been reported round it, and waits until the window has looked at its
// first exposure.
inline void ShowUnframed(QWidget& w) {
    QPointer<QWidget> unframed(&w);
    ShellWindow::FrameUnreported = [unframed](const QWidget& x) { return &x == unframed.data(); };
    w.winId();
    ShowInFront(w);
    testing_qt::SpinUntil([&] { return w.windowHandle()->isExposed(); }, 1000);
    testing_qt::ProcessPostedEvents();
}

// The placement's wait for a frame runs out, and nothing else of the window's.
inline void RunOutTheFrameWait(QWidget& w) {
    auto* wait = w.findChild<platform::qt::OneShotTimer*>(QStringLiteral("tiFrameWait"));
    ASSERT_NE(wait, nullptr);
    ASSERT_TRUE(wait->IsPending()) << "the placement waits for a frame";
    testing_qt::FirePending(*wait->parent());  // the timer's owner holds no other
    testing_qt::ProcessPostedEvents();
}

// The window system changes the window's geometry as `change` asks (the
// window manager or the person), and the program has heard of it.
inline void WindowSystemMoves(QWidget& w, const std::function<void(QWindow&)>& change) {
    // Waited for as the window hears of it, not as the frame ends up: the
    // program may put the window back where it stood (to keep it whole), and
    // a wait for another frame would then run to its limit.
    struct Heard : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            const QEvent::Type type = event->type();
            if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) seen = true;
            return false;
        }
    } heard;
    QWindow* handle = w.windowHandle();
    handle->installEventFilter(&heard);
    const QRect before = w.frameGeometry();
    change(*handle);
    testing_qt::SpinUntil([&] { return heard.seen || w.frameGeometry() != before; }, 1000);
    handle->removeEventFilter(&heard);
    testing_qt::ProcessPostedEvents();
}

// The window manager's frame extents reach the program round a window shown
// unframed, with its placement of the frame's top-left corner at `framePlace`,
// as a move of the window.
inline void ReportFrame(QWidget& w, QPoint framePlace) {
    ShellWindow::FrameUnreported = nullptr;
    WindowSystemMoves(w, [framePlace](QWindow& handle) { handle.setFramePosition(framePlace); });
}

// The window manager's frame extents reach the program round a window shown
// unframed, the frame drawn round the client where it stands: the window
// manager reparents the window into its frame, and the window system maps it
// anew, which the window hears of as an exposure and no move.
inline void ReportFrameWhereItStands(QWidget& w) {
    ShellWindow::FrameUnreported = nullptr;
    QWindow* handle = w.windowHandle();
    QExposeEvent mappedAnew{QRegion(QRect(QPoint(), handle->size()))};
    QCoreApplication::sendEvent(handle, &mappedAnew);
    testing_qt::ProcessPostedEvents();
}

// Shows the window in front as a window manager would that frames and places a
// window as it maps it, before the window is first exposed: the window system
// reports the framed window with its frame's top-left corner at `framePlace`,
// after the program's showing has run (the offscreen platform draws a frame of
// its own round every window). Where the report comes after the exposure, the
// window system shows the window with no frame at first, then the extents come
// with the window manager's placement of the frame, as a move of the window;
// after the placement's wait, once that wait has run out. Without a frame, the
// window manager places the window itself there after the exposure, and the
// window system never reports a frame round it.
inline void ShowPlacedByTheWindowManager(QWidget& w, QPoint framePlace,
                                         FrameReport report = FrameReport::BeforeExposure) {
    ShellWindow::FrameUnreported = nullptr;
    if (report != FrameReport::BeforeExposure) {
        ShowUnframed(w);
        if (report == FrameReport::Never) {
            WindowSystemMoves(w, [framePlace](QWindow& handle) { handle.setPosition(framePlace); });
            return;
        }
        if (report == FrameReport::AfterTheWait) RunOutTheFrameWait(w);
        ReportFrame(w, framePlace);
        return;
    }
    // The window's QWindow hears of the showing once the window has run its
    // own, and before the window system maps it.
    struct Placer : QObject {
        QPoint place;
        explicit Placer(QPoint p) : place(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                static_cast<QWindow*>(watched)->setFramePosition(place);
                watched->removeEventFilter(this);
            }
            return false;
        }
    } placer(framePlace);
    w.winId();  // makes the QWindow
    w.windowHandle()->installEventFilter(&placer);
    ShowInFront(w);
}

// The window stands at the layouts' place, left 1, top 44, read as the place
// of its content area (menu bar and body) inside the frame round it, whatever
// the frame's margins: a window placed by its frame stood a title bar lower
// and a border to the right of one placed by its content. A left border wider
// than the one column left of the place would run off the screen: the
// offscreen platform moves such a window right by the border's width. Looked
// at once the window is on the screen and its placement has run.
inline void ExpectAtTheLayoutsPlace(const QWidget& w) {
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return w.windowHandle() && w.windowHandle()->isExposed(); }, 1000));
    testing_qt::ProcessPostedEvents();
    const QMargins m = w.windowHandle()->frameMargins();
    ASSERT_GT(m.left(), 0) << "a frame round the window (the offscreen platform draws one)";
    ASSERT_GT(m.top(), 0) << "a frame round the window (the offscreen platform draws one)";
    const QPoint content(m.left() > 1 ? 1 + m.left() : 1, 44);
    EXPECT_EQ(w.geometry().topLeft(), content) << "the content area";
    EXPECT_EQ(w.frameGeometry().topLeft(), content - QPoint(m.left(), m.top())) << "the frame round it";
}

// Closes every window of the program, front first, and lets them go.
inline void CloseAllWindows() {
    auto& list = platform::qt::WindowList::Instance();
    for (int guard = 0; guard < 20 && list.Count() > 0; ++guard) list.At(0)->close();
    testing_qt::ProcessDeferredDeletes();
}

}  // namespace testing_windows

template <class Window>
class WindowFixture : public ::testing::Test {
public:
    static void Press(QWidget* w, int key, const QString& text = QString(),
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing_windows::Press(w, key, text, modifiers);
    }

protected:
    void SetUp() override { Prepare(true); }

    // The fresh design and the private folder; with computeSections, every
    // section computed as the welcome window leaves them.
    void Prepare(bool computeSections) {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("strakeon_win_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
        testsupport::PointFoldersAt(folder_);
        App::Get().Open();
        if (computeSections) K().XG->UpdateAllXS();
        winCurveArea::EndProgram = [this] { ++programEnds; };
    }

    void TearDown() override {
        ShellWindow::FrameUnreported = nullptr;
        CloseWindow();
        testing_windows::CloseAllWindows();
        winCurveArea::EndProgram = nullptr;
        testsupport::RestoreRunFolders();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static Kayak& K() { return *App::Get().Oskra; }

    // Opens the window (made anew when none is open) and shows it; the timers
    // that the opening arms are left to fire or not as each test needs.
    Window& OpenWindow() {
        Window& w = AppWindow<Window>();
        testing_windows::ShowInFront(w);
        window_ = &w;
        return w;
    }

    void CloseWindow() {
        if (window_) window_->close();
        window_ = nullptr;
        testing_qt::ProcessDeferredDeletes();
    }

    Window& W() { return *window_; }
    Window* WindowIfOpen() const { return window_; }

    // Focuses the field, types its new text, but does not leave it.
    void Type(QLineEdit* field, const std::string& typed) { testing_windows::TypeInto(field, typed); }
    // Takes the focus from the field as a click elsewhere would: on the window's
    // Refresh button where it has one, then on the window itself.
    void Leave() {
        if constexpr (requires(Window& w) { w.pbRefresh; }) W().pbRefresh->setFocus(Qt::MouseFocusReason);
        window_->setFocus(Qt::MouseFocusReason);
    }
    // Types and leaves the field, as a person would.
    void Enter(QLineEdit* field, const std::string& typed) {
        Type(field, typed);
        Leave();
    }

    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QLineEdit* field) { return field->text().toStdString(); }

    const std::filesystem::path& Folder() const { return folder_; }

    platform::RecordingServices services;
    int programEnds = 0;
    std::filesystem::path folder_;
    Window* window_ = nullptr;
};
