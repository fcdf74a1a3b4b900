#include "app/gui/ShellWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/Menu.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/WindowList.h"

// Notes the control of its window that a mouse button went down on; the press
// reaches the control, not the window, so the watcher listens to the application.
class PressWatcher : public QObject {
public:
    explicit PressWatcher(ShellWindow* window) : QObject(window), window_(window) {
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget != window_ && window_->isAncestorOf(widget)) window_->pressedSinceDeactivation_ = widget;
        }
        return false;
    }

private:
    ShellWindow* window_;
};

// The two frames' margins, side by side at their largest.
static QMargins widest(const QMargins& a, const QMargins& b) {
    return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                    std::max(a.bottom(), b.bottom()));
}

// Places the frame that the window manager draws round a window the program has
// just shown, by the window's placement. The frame's size is known only once
// the window manager has framed the window, after the show; the frame can grow
// round a client that stays where it was, which only the window's QWindow hears
// of. A window manager frames and places a window before it maps it, so the
// frame at the first exposure is the window manager's, while the places
// reported on the way can be passing ones (a frame of one pixel while the
// window is reparented). Where the frame's extents reach the program after the
// first exposure (a loaded machine, a window manager starting with the
// program), the frame is placed once they come, which the window hears of as a
// move of its client inside the frame, or, where the window manager frames the
// client where it stands, as the exposure of the window mapped anew. A window
// manager that draws no frame reports none: the wait ends after a while with
// the window placed as it stands. A frame that first comes after that (a window
// manager started after the program, or restarted after a crash) is still
// placed, once, unless the person has moved or resized the window in the
// meantime. Moves and resizes after the placement are the person's, and stand.
class PlacementWatcher : public QObject {
public:
    // Long enough for a window manager started with the program on a loaded
    // machine; until it runs out, a move without a frame is the window
    // manager's own placement of the window, after it the person's.
    static constexpr int32_t kFrameWaitMs = 3000;

    explicit PlacementWatcher(ShellWindow* window)
        : QObject(window),
          window_(window),
          frameWait_(new platform::qt::OneShotTimer(this, kFrameWaitMs, QStringLiteral("tiFrameWait"))) {
        connect(frameWait_, &platform::qt::OneShotTimer::Action, this, [this] { waitOver(); });
    }

    // A showing by the program: the window manager frames and places the window anew.
    void Shown() {
        QWindow* handle = window_->windowHandle();
        if (!handle) return;
        handle->installEventFilter(this);  // installing it again only moves it to the front
        frameWait_->Stop();
        stage_ = Stage::Exposure;
        waitedInVain_ = false;
    }

    // Whether the window, shown by the program, waits for the window
    // manager's frame and placement still.
    bool Waiting() const { return stage_ == Stage::Exposure || stage_ == Stage::Frame; }

    // The wait for the frame ran out with none: the window stands as one
    // with no frame, whatever frame the program's other windows have.
    bool WaitedInVain() const { return waitedInVain_; }

    // The margins of every frame seen round the window, side by side at their largest.
    QMargins FullestMargins() const { return fullest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) {
            const QMargins m = static_cast<QWindow*>(watched)->frameMargins();
            fullest_ = widest(fullest_, m);
            // The window's limits go by the frame's margins: fitted anew
            // before a frame that has come is placed.
            if (window_->FitIsStale())
                QMetaObject::invokeMethod(window_, [w = window_] { w->FitToWorkArea(); }, Qt::QueuedConnection);
        }
        // Looked at once the window has taken the event, after this filter.
        const bool exposed = type == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed();
        const bool moved = type == QEvent::Move || type == QEvent::Resize;
        // A window manager that comes after the window was shown reparents it
        // where it stands, which maps it anew: the frame can come with that
        // exposure and no move at all.
        const bool waiting = stage_ == Stage::Frame || stage_ == Stage::Late;
        if ((stage_ == Stage::Exposure && exposed) || (waiting && (moved || exposed)))
            QMetaObject::invokeMethod(this, [this] { look(); }, Qt::QueuedConnection);
        return false;
    }

private:
    enum class Stage { Placed, Exposure, Frame, Late };

    void look() {
        if (stage_ == Stage::Placed || !window_->isVisible()) return;
        if (!window_->FrameMargins().isNull()) {
            place();
        } else if (stage_ == Stage::Exposure) {
            stage_ = Stage::Frame;
            frameWait_->Start();
        } else if (stage_ == Stage::Late && !answered_) {
            answered_ = answerCame();
        } else if (stage_ == Stage::Late && movedByThePerson()) {
            stage_ = Stage::Placed;  // where the person put it stands, framed later or not
        }
    }

    // No frame has come in time: the window is placed as it stands, and
    // watched for a frame that comes later.
    void waitOver() {
        if (stage_ != Stage::Frame) return;
        QWindow* handle = window_->windowHandle();
        if (!handle || !window_->isVisible()) {
            stage_ = Stage::Placed;
            return;
        }
        stage_ = Stage::Late;
        waitedInVain_ = true;
        standing_ = handle->geometry();
        asked_ = window_->Place();
        answered_ = asked_ == standing_;
    }

    // The first place the window stands at after the program asked for
    // another is the window system's answer, not the person's move, even
    // where the window system kept it a little off the place asked (a
    // platform that keeps a client its own frame's width from the edge).
    bool answerCame() {
        const QRect now = window_->windowHandle() ? window_->windowHandle()->geometry() : standing_;
        if (now == standing_) return false;
        asked_ = now;
        return true;
    }

    // Where the window stands is neither where the wait left it nor where the
    // program then asked for. A passing frame that does not surround the client
    // (one pixel while the window manager reparents the window) is the window
    // manager's doing.
    bool movedByThePerson() const {
        const QWindow* handle = window_->windowHandle();
        if (!handle) return false;
        const QMargins m = handle->frameMargins();
        if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return false;
        const QRect now = handle->geometry();
        return now != standing_ && now != asked_;
    }

    void place() {
        stage_ = Stage::Placed;
        frameWait_->Stop();
        window_->NoteFrame();
        window_->Place();
    }

    ShellWindow* window_;
    platform::qt::OneShotTimer* frameWait_;
    Stage stage_ = Stage::Placed;
    bool waitedInVain_ = false;
    QMargins fullest_;
    // The client's geometry when the wait ran out, and the one the placement
    // then asked for, as the window system answered it once it has.
    QRect standing_;
    QRect asked_;
    bool answered_ = true;
};

windowManager* ShellWindow::Manager() { return App::Get().WM; }

Kayak* ShellWindow::DesignShownBy(QWidget* window) {
    auto* shell = dynamic_cast<ShellWindow*>(window);
    Kayak* shown = shell ? shell->ShownDesign() : nullptr;
    return shown ? shown : App::Get().Oskra;
}

void ShellWindow::NewWindowIs(int32_t code) {
    windowManager* wm = Manager();
    if (!wm) return;
    // A window closed but not yet deleted (the design read after closing it)
    // is still left by the next window's announcement.
    if (announced_ && announcedCode_ == wm->currentWindow) announced_->Leaving();
    wm->NewWindowIs(code);
    announced_ = this;
    announcedCode_ = code;
}

ShellWindow::ShellWindow(const std::string& className, QWidget* parent) : QWidget(parent, Qt::Window) {
    new PressWatcher(this);
    placement_ = new PlacementWatcher(this);
    // Title and minimise button only: no close box, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    platform::qt::WindowList::Instance().Register(this, className);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = Menu::Get().NewBarFor(this);
    layout->setMenuBar(bar_);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    view_ = NewView(body_);
    layout->addWidget(view_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShellWindow::SetBodySize(int width, int height) {
    body_->setFixedSize(width, height);
    FitToWorkArea();
}

void ShellWindow::SetUpResizableFrame(const QString& title, QSize bodySize, QSize bodyMaximum) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    bodyLeast_ = bodySize;
    // The body fills the view, and the window's limits are the view's with the menu bar.
    body_->setMaximumSize(bodyMaximum);
    view_->setMaximumSize(bodyMaximum);
    body_->resize(bodySize);
    FitToWorkArea();
    body_->installEventFilter(this);
}

QLabel* ShellWindow::StillText(QWidget* parent, const char* name, const QString& text, QRect rect, int points,
                               bool bold, const QColor& colour, Qt::Alignment align, bool wrap) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(LayoutFont(points, bold));
    label->setAlignment(align);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QFont ShellWindow::LayoutFont(int points, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

void ShellWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        focusAtDeactivation_ = focusWidget();
        pressedSinceDeactivation_ = nullptr;
    }
}

void ShellWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A showing by the window system (a restore) leaves the window where the
    // person put it, partly off the screen or not.
    if (event->spontaneous()) return;
    // A window left to the platform and given no place by code is not placed
    // now: the window manager places it.
    if (placementMode_ != Placement::ByThePlatform || testAttribute(Qt::WA_Moved)) Place();
    placement_->Shown();
}

QMargins ShellWindow::FrameMargins() const {
    // The window's QWindow hears of the frame's extents as they come; the
    // widget's own frame geometry can still hold an earlier, passing frame.
    const QWindow* handle = windowHandle();
    if (!handle || (FrameUnreported && FrameUnreported(*this))) return QMargins();
    if (FramePlayed) return FramePlayed(*this);
    const QMargins m = handle->frameMargins();
    // A frame that does not surround the client (one pixel while the window
    // manager reparents the window) is none yet.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0) return QMargins();
    return m;
}

QMargins ShellWindow::framedBefore() const {
    // A window manager draws a resizable window's frame with handles that a
    // fixed one lacks: a window of the same kind first.
    const QMargins alike = framedBefore_[Resizable() ? 1 : 0];
    return alike.isNull() ? framedBefore_[Resizable() ? 0 : 1] : alike;
}

void ShellWindow::NoteFrame() {
    // Once its own frame has come, the fullest frame is that frame's alone.
    if (!FrameMargins().isNull()) framedBefore_[Resizable() ? 1 : 0] = FullFrameMargins();
}

QMargins ShellWindow::ExpectedFrameMargins() const {
    const QMargins own = FrameMargins();
    if (!own.isNull() || placement_->WaitedInVain()) return own;
    return framedBefore();
}

QMargins ShellWindow::FullFrameMargins() const {
    return widest(ExpectedFrameMargins(), placement_->FullestMargins());
}

QRect ShellWindow::Place() {
    const bool centred = placementMode_ == Placement::Centred;
    QWindow* handle = windowHandle();
    // The size is the widget's: while the program shows the window, its
    // QWindow still holds the size it was made at until the window system maps it.
    const QRect client(handle ? handle->position() : pos(), size());
    // A centred window is centred on the main screen; a window kept on the
    // screen stays on the one it is on.
    QScreen* screen = centred || !this->screen() ? QGuiApplication::primaryScreen() : this->screen();
    if (!screen || isMaximized() || isFullScreen()) return client;
    // Where the window manager has yet to place a window left to it, it stands
    // nowhere of its own yet: a position asked now would be the program's.
    if (placementMode_ == Placement::ByThePlatform && placement_->Waiting() && !testAttribute(Qt::WA_Moved))
        return client;
    const QRect area = WorkArea(screen);
    const QRect frame = client.marginsAdded(ExpectedFrameMargins());
    QPoint place = frame.topLeft();
    if (centred)
        place = area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frame.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height())));
    if (place == frame.topLeft()) return client;
    // The client moves by the distance the frame must go: the widget's own
    // record of its frame, which a move of the widget goes by, can be a stale
    // one. The widget's geometry is set, not only its QWindow's: showing a
    // window puts the QWindow where the widget stands, so a QWindow moved
    // alone in the show went back before the window system mapped it.
    const QRect asked = client.translated(place - frame.topLeft());
    setGeometry(asked);
    return asked;
}

void ShellWindow::MoveToTheLayoutsPlace() { setGeometry(QRect(QPoint(1, 44), size())); }

bool ShellWindow::FocusChosenSinceDeactivation() const {
    QWidget* focused = focusWidget();
    if (!focused || focused == this) return false;
    // Another control than the one left with the focus, or a click on that very one.
    return focused != focusAtDeactivation_ || focused == pressedSinceDeactivation_;
}

int ShellWindow::ExtraHeightFor(const QLabel* label) {
    const QMargins margins = label->contentsMargins();
    const int width = label->width() - margins.left() - margins.right();
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20),
                                                           int(label->alignment()) | Qt::TextWordWrap, label->text());
    const int available = label->height() - margins.top() - margins.bottom();
    return std::max(0, needed.height() - available);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    platform::qt::GuardedCall(this, "Close", [this] { Closing(); });
    event->accept();
}
