#include "platform/qt/HeldKeyGate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform::qt {
namespace {

// A key as the keyboard knows it where the event says (the key's scan code),
// with the key it means.
uint64_t keyOf(const QKeyEvent& event) {
    return (uint64_t(event.nativeScanCode()) << 32) | uint32_t(event.key());
}

}  // namespace

HeldKeyGate::HeldKeyGate(QWidget& dialog) : dialog_(&dialog) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

HeldKeyGate::~HeldKeyGate() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldKeyGate::repeatsHeldKey(const QKeyEvent& press, uint64_t key) const {
    if (press.isAutoRepeat()) return true;
    // The toolkit marks a repeat only when the press had come in with its
    // release; a press at the very moment of the key's last release repeats it
    // all the same. A time of 0 is no moment: events made by hand carry it.
    const auto release = lastRelease_.find(key);
    return press.timestamp() != 0 && release != lastRelease_.end() && release->second == press.timestamp();
}

bool HeldKeyGate::eventFilter(QObject* watched, QEvent* event) {
    // The window system's key events reach a window before any widget in it,
    // so each is looked at here once, wherever it goes.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) return false;
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const uint64_t key = keyOf(keyEvent);
    if (type == QEvent::KeyRelease) {
        lastRelease_[key] = keyEvent.timestamp();
        return false;
    }
    if (!dialog_ || watched != dialog_->windowHandle() || pressedHere_.count(key)) return false;
    if (repeatsHeldKey(keyEvent, key)) return true;
    pressedHere_.insert(key);
    return false;
}

}  // namespace platform::qt
