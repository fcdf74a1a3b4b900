#pragma once
// The key and modifiers of the key event being handled, recorded by an
// application-wide event filter before the event reaches any widget, so that a
// key filter can ask Svc().KeyDown(code) about the very event it is handling.
// The record lasts until control returns to the event loop. Outside a key event
// no key is down, and Shift and Control come from the keyboard's current state.
#include <QObject>
#include <QPointer>
#include <cstdint>

namespace platform::qt {

class KeyState : public QObject {
    Q_OBJECT

public:
    // The filter of the running application, installed on first use.
    static KeyState& Instance();

    bool KeyDown(int32_t keyCode) const;
    bool ShiftDown() const;
    bool ControlDown() const;
    bool InKeyEvent() const { return active_; }

    // The key table: whether a Qt key with these modifiers is the key of the
    // program's key code (platform::KeyCode). Keypad Enter is Qt's Enter key or
    // a Return that carries the keypad modifier; Return is the main Return key only.
    static bool Matches(int32_t keyCode, int qtKey, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyState(QObject* parent);
    Qt::KeyboardModifiers modifiers() const;

    bool active_ = false;
    int key_ = 0;
    Qt::KeyboardModifiers modifiers_;
    uint64_t generation_ = 0;
};

}  // namespace platform::qt
