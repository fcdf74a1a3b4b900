#pragma once
// Helpers that run the event loop for GUI tests without ever blocking on a
// dialog: every modal dialog a test opens is acted on, and closed, from a timer.
#include <QPointer>
#include <QEvent>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace testing_qt {

// Runs the event loop for about `ms` milliseconds.
void Spin(int ms);
// Runs the event loop until `done` holds or `timeoutMs` has passed; whether it held.
bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Delivers the events posted so far and those they post in turn (layout,
// focus, show and queued calls), without waiting for any timer.
void ProcessPostedEvents();

// Fires the one-shot timers of `scope` (its own and its children's) that are
// counting, each as its period runs out: the one due first, with the program's
// clock stepped to that moment, then the events its firing posted, and so on
// until none is counting, so the timers a firing starts fire as well. A timer
// held back by an open modal dialog stays held. The number of firings; timers
// that keep restarting one another without end are reported as a failure.
int FirePending(QObject& scope);
// The same over every window of the program.
int FirePending();
// Fires as FirePending does until `done` holds (checked before each firing);
// whether it held. The wait for a state that a timer brings about.
bool FireUntil(QObject& scope, const std::function<bool()>& done);
// Steps the program's clock `ms` forward, firing on the way what falls due, as
// FirePending does: for a test where a period matters (a note that shows for
// eight seconds), instead of waiting the period out.
int Elapse(QObject& scope, int ms);

// While alive, the program's clock counts real time and the timers started
// run out by themselves, as in the program (the window tests otherwise hold
// the clock and fire the timers only by stepping it): for a test of a timer's
// own period, which waits it out.
class RealPeriods {
public:
    RealPeriods();
    ~RealPeriods();
    RealPeriods(const RealPeriods&) = delete;
    RealPeriods& operator=(const RealPeriods&) = delete;

private:
    bool before_;
};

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

// Sends a key event to the window of `window` as the window system delivers it
// (the window passes it to the widget with the focus), stamped with the window
// system's `time` in milliseconds; `autoRepeat` as the toolkit marks the repeat
// of a held key.
void SendWindowKey(QWidget* window, QEvent::Type type, int key, uint64_t time, bool autoRepeat = false);

}  // namespace testing_qt
