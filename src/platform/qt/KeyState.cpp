/*
 * Remembers the latest key press seen by an application-wide event filter and answers key queries
 * from it. The filter writes the key, its modifiers and an active flag, then queues a reset of
 * that flag. Queries read this shared record, and modifier queries fall back to the live keyboard
 * when it is inactive.
 */
#include "platform/qt/KeyState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/Services.h"

namespace platform::qt {

KeyState& KeyState::Instance() {
    // The QPointer turns null when the application deletes its child, which is what lets the next
    // call build a new one.
    static QPointer<KeyState> instance;
    if (!instance) {
        // A child of the application, so a later application gets a filter of its own.
        instance = new KeyState(QCoreApplication::instance());
        if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(instance);
    }
    return *instance;
}

KeyState::KeyState(QObject* parent) : QObject(parent) {}

bool KeyState::Matches(int32_t keyCode, int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (keyCode) {
        case KeyCode::Return: return qtKey == Qt::Key_Return && !keypad;
        case KeyCode::KeypadEnter: return qtKey == Qt::Key_Enter || (qtKey == Qt::Key_Return && keypad);
        case KeyCode::Tab: return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab;  // Shift+Tab is Backtab
        case KeyCode::Space: return qtKey == Qt::Key_Space;
        case KeyCode::Backspace: return qtKey == Qt::Key_Backspace;
        case KeyCode::LeftArrow: return qtKey == Qt::Key_Left;
        case KeyCode::RightArrow: return qtKey == Qt::Key_Right;
        case KeyCode::DownArrow: return qtKey == Qt::Key_Down;
        case KeyCode::UpArrow: return qtKey == Qt::Key_Up;
        default: return false;
    }
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        active_ = true;
        key_ = key->key();
        modifiers_ = key->modifiers();
        // The queued reset runs once the event has been handled and control is
        // back in the event loop; a later key event makes its own record.
        const uint64_t generation = ++generation_;
        // With two key events in a row, the first queues generation 1 and the second raises
        // generation_ to 2, so the first reset finds 1 != 2 and leaves the newer record active.
        QMetaObject::invokeMethod(
            this, [this, generation] {
                if (generation == generation_) active_ = false;
            },
            Qt::QueuedConnection);
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

// key_ keeps its old value after the reset, so active_ has to be tested too.
bool KeyState::KeyDown(int32_t keyCode) const { return active_ && Matches(keyCode, key_, modifiers_); }

Qt::KeyboardModifiers KeyState::modifiers() const {
    if (active_) return modifiers_;
    // Querying the keyboard needs a GUI application; with a plain core application or none, no
    // modifier is reported.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::queryKeyboardModifiers();
    return Qt::NoModifier;
}

bool KeyState::ShiftDown() const { return modifiers().testFlag(Qt::ShiftModifier); }

bool KeyState::ControlDown() const { return modifiers().testFlag(Qt::ControlModifier); }

}  // namespace platform::qt
