#pragma once
// Helpers that run the event loop for GUI tests without ever blocking on a
// dialog: every modal dialog a test opens is acted on, and closed, from a timer.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace testing_qt {

// Runs the event loop for about `ms` milliseconds.
void Spin(int ms);
// Runs the event loop until `done` holds or `timeoutMs` has passed; whether it held.
bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Deletes the objects whose deletion was deferred (closed windows with
// WA_DeleteOnClose). Spinning a nested loop does not: a deletion posted while an
// event was being handled waits for control to return below that level, which
// in a test body, outside any event loop, never happens by itself.
void ProcessDeferredDeletes();

// Once a modal widget is open (looked for every 10 ms, for up to 5 s) and has been
// open for `delayMs`, runs `act` on it from a timer. `act` is expected to close it;
// a dialog still open a second later is recorded as a failure and rejected, so a
// faulty test fails instead of hanging.
void OnNextModal(std::function<void(QWidget* modal)> act, int delayMs = 0);

// Sends a key press and release to the widget with the keyboard focus in `window`
// (the window itself when nothing in it has the focus).
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace testing_qt
