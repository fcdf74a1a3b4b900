// The window's size fitted to the work area: the part of ShellWindow that
// keeps its frame inside the area a desktop panel leaves.
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "app/gui/ShellWindow.h"

namespace {

// The view that shows a window's body. It takes no focus and no keys: a click
// on the body's empty parts and the keys no control takes go to the window as
// they did before the body had a view, and Tab still scrolls the field it
// comes to into sight. A resizable body fills the view, down to its least
// size, below which it scrolls. The view resizes the body when the view itself
// is resized, not when its scroll bars come and go, so that a body resized by
// code keeps that size until the window's next resize.
class BodyView : public QScrollArea {
public:
    explicit BodyView(QWidget* parent) : QScrollArea(parent) {
        setObjectName(QStringLiteral("view"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }

    int BarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()); }

    // The body at the size that fills what the view shows of it.
    void Follow() {
        QWidget* body = widget();
        if (!body) return;
        const QSize least = body->minimumSize();
        const QSize most = body->maximumSize();
        QSize fills = size().expandedTo(least).boundedTo(most);
        // A scroll bar one way takes its rows or columns from the other.
        if (fills.height() > height()) fills.setWidth(std::clamp(width() - BarExtent(), least.width(), most.width()));
        if (fills.width() > width()) fills.setHeight(std::clamp(height() - BarExtent(), least.height(), most.height()));
        if (body->size() != fills) body->resize(fills);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
    // The view's own resizes, and its viewport's as scroll bars come and go.
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (event->size() == size()) Follow();
    }
};

// The view of a body of fixed size within the room: the whole body where the
// room holds it; where it does not, the room, with the scroll bars the body
// then needs and the room the bars themselves take where there is room for it.
QSize FixedView(QSize body, QSize room, int bar) {
    bool across = body.width() > room.width();
    bool down = body.height() + (across ? bar : 0) > room.height();
    across = across || body.width() + (down ? bar : 0) > room.width();
    down = down || body.height() + (across ? bar : 0) > room.height();
    const QSize whole(body.width() + (down ? bar : 0), body.height() + (across ? bar : 0));
    return whole.boundedTo(room);
}

}  // namespace

QScrollArea* ShellWindow::NewView(QWidget* body) {
    auto* view = new BodyView(this);
    view->setWidget(body);
    // The view's own filling shows round the body as the window's did.
    body->setAutoFillBackground(false);
    return view;
}

QRect ShellWindow::WorkArea(const QScreen* screen) {
    if (!screen) return QRect();
    return WorkAreaPlayed ? WorkAreaPlayed(*screen) : screen->availableGeometry();
}

static QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

QSize ShellWindow::BodyRoom() const {
    const QRect area = WorkArea(screenOf(*this));
    if (!area.isValid()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = FullFrameMargins();
    return QSize(std::max(0, area.width() - frame.left() - frame.right()),
                 std::max(0, area.height() - frame.top() - frame.bottom() - BarHeight()));
}

int ShellWindow::BarHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }

QSize ShellWindow::windowRoom() const { return BodyRoom() + QSize(0, BarHeight()); }

bool ShellWindow::RoomHoldsLeast() const {
    const QSize room = BodyRoom();
    return room.width() >= bodyLeast_.width() && room.height() >= bodyLeast_.height();
}

QSize ShellWindow::ContentSize() const {
    const QSize body = body_->size();
    const QSize floor = body_->minimumSize();
    const QSize seen = view_->viewport()->size();
    const bool scrolls = (body.width() == floor.width() && body.width() > seen.width()) ||
                         (body.height() == floor.height() && body.height() > seen.height());
    return scrolls ? view_->size() : body;
}

bool ShellWindow::FitIsStale() const {
    return FullFrameMargins() != fittedMargins_ || screenOf(*this) != fittedScreen_;
}

bool ShellWindow::LargerThanItFits() const {
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    // A fixed window's size lies within the room: it is the one its layout fixed.
    if (bodyLeast_.isEmpty()) return width() > minimumWidth() || height() > minimumHeight();
    const QSize room = windowRoom();
    return width() > room.width() || height() > room.height();
}

void ShellWindow::FitToWorkArea() {
    QScreen* screen = screenOf(*this);
    if (screen != fittedScreen_) {
        disconnect(workAreaWatch_);
        // A panel that comes or goes under a shown window (one started after
        // the program): the window fits the new area and is kept on it.
        if (screen)
            workAreaWatch_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] {
                FitToWorkArea();
                if (isVisible()) Place();
            });
        fittedScreen_ = screen;
    }
    fittedMargins_ = FullFrameMargins();
    const QSize room = BodyRoom();
    auto* view = static_cast<BodyView*>(view_);
    if (bodyLeast_.isEmpty()) {
        view->setFixedSize(FixedView(body_->minimumSize(), room, view->BarExtent()));
    } else {
        body_->setMinimumSize(RoomHoldsLeast() ? bodyLeast_ : LeastLayoutHolds().boundedTo(bodyLeast_));
        view->setMinimumSize(bodyLeast_.boundedTo(room));
        // A view not shown yet has no size of its own: its first one comes with the showing.
        if (view->isVisible()) view->Follow();
    }
    layout()->activate();
    // A window larger than the room comes back into it; a zoomed one is the
    // window manager's to size. A fixed one takes the size its layout fixed,
    // which the window system may have overridden.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    if (bodyLeast_.isEmpty()) {
        if (size() != minimumSize()) resize(minimumSize());
        return;
    }
    const QSize fits = size().boundedTo(windowRoom()).expandedTo(minimumSize());
    if (fits != size()) resize(fits);
}

void ShellWindow::fitIfLarger() {
    if (!LargerThanItFits()) {
        oversizedFits_ = 0;
    } else if (oversizedFits_ < kRefitsInARow) {
        ++oversizedFits_;
        FitToWorkArea();
    }
}

bool ShellWindow::event(QEvent* event) {
    // Fitted before the showing places the window, so that the placement goes
    // by the size the window then has.
    if (event->type() == QEvent::Show && !event->spontaneous()) FitToWorkArea();
    // A size the window system gives (a window manager applying one the program
    // asked before the frame was known, or a person's drag) is looked at once
    // the window has taken it; a size set by code stands.
    const bool given = event->type() == QEvent::Resize && event->spontaneous();
    const bool handled = QWidget::event(event);
    if (given) QMetaObject::invokeMethod(this, [this] { fitIfLarger(); }, Qt::QueuedConnection);
    return handled;
}
