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
#include <QShowEvent>
#include <QWindow>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/Menu.h"
#include "platform/qt/GuardedCall.h"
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

// Keeps on the screen the frame that the window manager draws round a window
// the program has just shown. The frame's size is known only once the window
// manager has framed the window, after the show; the frame can grow round a
// client that stays where it was, which only the window's QWindow hears of.
// A window manager frames and places a window before it maps it, so the frame
// at the first exposure is the window manager's, while the places reported on
// the way can be passing ones (a frame of one pixel while the window is
// reparented). Moves and resizes after that are the person's, and stand.
class PlacementWatcher : public QObject {
public:
    explicit PlacementWatcher(ShellWindow* window) : QObject(window), window_(window) {}

    // A showing by the program: the window manager frames and places the window anew.
    void Shown() {
        QWindow* handle = window_->windowHandle();
        if (!handle) return;
        handle->installEventFilter(this);  // installing it again only moves it to the front
        placing_ = true;
    }

    // The margins of every frame seen round the window, side by side at their largest.
    QMargins FullestMargins() const { return fullest_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Expose) {
            const QMargins m = static_cast<QWindow*>(watched)->frameMargins();
            fullest_ = QMargins(std::max(fullest_.left(), m.left()), std::max(fullest_.top(), m.top()),
                                std::max(fullest_.right(), m.right()), std::max(fullest_.bottom(), m.bottom()));
        }
        // Looked at once the window has taken the exposure, after this filter.
        if (placing_ && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, [this] { mapped(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void mapped() {
        if (!placing_ || !window_->isVisible()) return;
        placing_ = false;
        window_->KeepOnScreen();
    }

    ShellWindow* window_;
    bool placing_ = false;
    QMargins fullest_;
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
    layout->addWidget(body_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShellWindow::SetBodySize(int width, int height) { body_->setFixedSize(width, height); }

void ShellWindow::SetUpResizableFrame(const QString& title, QSize bodySize, QSize bodyMaximum) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    body_->setMinimumSize(bodySize);
    body_->setMaximumSize(bodyMaximum);
    body_->resize(bodySize);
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
    KeepOnScreen();
    placement_->Shown();
}

QMargins ShellWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QMargins ShellWindow::FullFrameMargins() const {
    const QMargins now = FrameMargins();
    const QMargins seen = placement_->FullestMargins();
    return QMargins(std::max(now.left(), seen.left()), std::max(now.top(), seen.top()),
                    std::max(now.right(), seen.right()), std::max(now.bottom(), seen.bottom()));
}

void ShellWindow::KeepOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || isMaximized() || isFullScreen()) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = geometry().marginsAdded(FrameMargins());
    QPoint place = frame.topLeft();
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - frame.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - frame.height())));
    if (place != frame.topLeft()) move(place);
}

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
