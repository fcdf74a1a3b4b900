/*
 * Keeps the open windows in order of use, most recent first, by watching their own events.
 * Registration tags a window and installs the filter; from then on showing or activating it moves
 * it to the front, and a hide by the program marks it closed and takes it off the list. The mark
 * stays on the window itself, so SingleInstance can tell a closed window before Qt deletes it.
 * Queries on the order first drop entries whose window is gone.
 */
#include "platform/qt/WindowList.h"

#include <QEvent>
#include <algorithm>

namespace platform::qt {
namespace {

constexpr const char* kClassProperty = "strakeonWindowClass";
constexpr const char* kClosedProperty = "strakeonWindowClosed";

}  // namespace

WindowList& WindowList::Instance() {
    // Never destroyed: windows may still report to it while the program ends.
    static WindowList* list = new WindowList;
    return *list;
}

void WindowList::Register(QWidget* window, const std::string& className) {
    if (!window) return;
    window->setProperty(kClassProperty, QString::fromStdString(className));
    window->setProperty(kClosedProperty, false);
    if (window->objectName().isEmpty()) window->setObjectName(QString::fromStdString(className));
    window->removeEventFilter(this);
    window->installEventFilter(this);
    // UniqueConnection keeps a window registered twice from reporting its end twice.
    connect(window, &QObject::destroyed, this, &WindowList::windowDestroyed, Qt::UniqueConnection);
    if (window->isVisible()) toFront(window);
}

bool WindowList::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow()) {
        switch (event->type()) {
            case QEvent::Show:
                window->setProperty(kClosedProperty, false);
                toFront(window);
                break;
            case QEvent::WindowActivate:
                // A hidden window must not return to the list through a late activation.
                if (window->isVisible()) toFront(window);
                break;
            case QEvent::Hide:
                // A spontaneous hide is the window system minimising or unmapping it.
                if (!event->spontaneous()) {
                    // The next Show clears the mark, so a window hidden and shown again counts as
                    // open.
                    window->setProperty(kClosedProperty, true);
                    remove(window);
                }
                break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowList::toFront(QWidget* window) {
    // Removing first keeps each window listed once: with A, B, C, activating C gives C, A, B.
    remove(window);
    order_.insert(order_.begin(), QPointer<QWidget>(window));
}

void WindowList::remove(const QObject* window) {
    order_.erase(std::remove_if(order_.begin(), order_.end(),
                                [window](const QPointer<QWidget>& w) { return w.isNull() || w.data() == window; }),
                 order_.end());
}

void WindowList::prune() const {
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](const QPointer<QWidget>& w) { return w.isNull(); }),
                 order_.end());
}

QWidget* WindowList::Front() const { return At(0); }

QWidget* WindowList::At(int32_t index) const {
    prune();
    // An empty list lands here too, so Front gives null.
    if (index < 0 || index >= Count()) return nullptr;
    return order_[static_cast<size_t>(index)].data();
}

int32_t WindowList::Count() const {
    prune();
    return static_cast<int32_t>(order_.size());
}

std::vector<std::string> WindowList::ClassNames() const {
    prune();
    std::vector<std::string> names;
    for (const auto& w : order_) names.push_back(ClassName(w.data()));
    return names;
}

std::string WindowList::ClassName(const QWidget* window) {
    return window ? window->property(kClassProperty).toString().toStdString() : std::string();
}

// Null and a window never registered both give false, since an unset property reads as false.
bool WindowList::IsClosed(const QWidget* window) { return window && window->property(kClosedProperty).toBool(); }

}  // namespace platform::qt
