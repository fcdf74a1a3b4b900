/*
 * Lets tests drive a Qt program: deliver events, make timers run out, answer modal dialogs and
 * press keys. FirePending, FireUntil and Elapse share one loop, which picks the earliest due
 * timer, steps the program's clock to it, runs it out and delivers the posted events before
 * looking again. Spin, SpinUntil and the modal polling wait in real time instead. OnNextModal has
 * to be called before a dialog that blocks in its own event loop is opened, since its polling runs
 * inside that loop.
 */
#include "EventLoop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/qt/OneShotTimer.h"

namespace testing_qt {
namespace {

constexpr int kPollMs = 10;
constexpr int kAppearTimeoutMs = 5000;
constexpr int kCloseWatchdogMs = 1000;

void closeModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Posts itself again every 10 ms until a modal widget is active. The clock is shared by all
// rounds, so the 5000 ms limit counts from the OnNextModal call.
void poll(std::shared_ptr<QElapsedTimer> clock, std::function<void(QWidget*)> act, int delayMs) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        if (clock->elapsed() < kAppearTimeoutMs)
            QTimer::singleShot(kPollMs, qApp, [clock, act, delayMs] { poll(clock, act, delayMs); });
        else
            ADD_FAILURE() << "no modal dialog appeared";
        return;
    }
    QPointer<QWidget> target(modal);
    QTimer::singleShot(delayMs, qApp, [target, act] {
        // The dialog may be destroyed during the delay, which turns the QPointer null.
        if (!target) return;
        act(target.data());
        // This starts only once act has returned. Closing a dialog left open ends its nested loop,
        // so the test fails instead of hanging.
        QTimer::singleShot(kCloseWatchdogMs, qApp, [target] {
            if (target && target->isVisible()) {
                ADD_FAILURE() << "a modal dialog was left open";
                closeModal(target.data());
            }
        });
    });
}

// More firings than any window's chain of timers makes: past it, timers are
// restarting one another for ever.
constexpr int kMaxFirings = 2000;
constexpr int64_t kNoHorizon = std::numeric_limits<int64_t>::max();

// The list is built afresh for each pick because a handler may create or delete timers. A dialog
// with a parent is both a top-level widget and inside its parent's tree, so a timer can be listed
// twice, which is harmless when only the earliest is taken.
std::vector<platform::qt::OneShotTimer*> timersOf(QObject* scope) {
    std::vector<platform::qt::OneShotTimer*> timers;
    if (!scope) {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (auto* t : w->findChildren<platform::qt::OneShotTimer*>()) timers.push_back(t);
        return timers;
    }
    // findChildren does not return the object it is called on.
    if (auto* own = qobject_cast<platform::qt::OneShotTimer*>(scope)) timers.push_back(own);
    for (auto* t : scope->findChildren<platform::qt::OneShotTimer*>()) timers.push_back(t);
    return timers;
}

// The counting timer due first, when it falls due by `horizon`.
platform::qt::OneShotTimer* nextDue(QObject* scope, int64_t horizon) {
    platform::qt::OneShotTimer* next = nullptr;
    for (auto* t : timersOf(scope)) {
        if (!t->IsCounting() || t->DueAt() > horizon) continue;
        // Timers due at the same moment fire in the order they were started.
        if (!next || t->DueAt() < next->DueAt() ||
            (t->DueAt() == next->DueAt() && t->StartOrder() < next->StartOrder()))
            next = t;
    }
    return next;
}

// Fires what falls due by `horizon` until `done` holds; `scope` null means every window.
int fireUntil(QObject* scopeOrAll, int64_t horizon, const std::function<bool()>& done = {}) {
    const bool all = scopeOrAll == nullptr;
    QPointer<QObject> scope(scopeOrAll);
    ProcessPostedEvents();
    int firings = 0;
    // A handler may delete the scope. Without this check the null pointer would reach nextDue,
    // where it means every window.
    while ((all || scope) && !(done && done())) {
        platform::qt::OneShotTimer* t = nextDue(scope.data(), horizon);
        if (!t) break;
        if (++firings > kMaxFirings) {
            ADD_FAILURE() << "timers kept restarting: " << t->objectName().toStdString() << " among them";
            break;
        }
        platform::Clock::Step(t->DueAt() - platform::Clock::Milliseconds());
        t->RunOut();
        ProcessPostedEvents();
    }
    return std::min(firings, kMaxFirings);
}

}  // namespace

void ProcessPostedEvents() {
    // A few rounds: an event handled in one round may post the next (a show
    // posts a layout request, which posts a resize).
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int FirePending(QObject& scope) { return fireUntil(&scope, kNoHorizon); }

int FirePending() { return fireUntil(nullptr, kNoHorizon); }

bool FireUntil(QObject& scope, const std::function<bool()>& done) {
    fireUntil(&scope, kNoHorizon, done);
    return done();
}

// With ms 50 and timers due in 30 and 80, the first fires at 30, then the clock steps the last 20
// and the second stays pending. A negative ms counts as 0.
int Elapse(QObject& scope, int ms) {
    const int64_t horizon = platform::Clock::Milliseconds() + std::max(ms, 0);
    const int firings = fireUntil(&scope, horizon);
    platform::Clock::Step(horizon - platform::Clock::Milliseconds());
    return firings;
}

void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool SpinUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        Spin(5);
    }
    return true;
}

RealPeriods::RealPeriods() : before_(platform::Clock::CountsRealTime()) { platform::Clock::SetCountsRealTime(true); }

RealPeriods::~RealPeriods() { platform::Clock::SetCountsRealTime(before_); }

// A plain processEvents call leaves deleteLater objects alive, so their events are sent
// explicitly.
void ProcessDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void OnNextModal(std::function<void(QWidget*)> act, int delayMs) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QTimer::singleShot(kPollMs, qApp, [clock, act = std::move(act), delayMs] { poll(clock, act, delayMs); });
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    // The press may have destroyed its receiver, for example by closing the window.
    if (!target) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

void SendWindowKey(QWidget* window, QEvent::Type type, int key, uint64_t time, bool autoRepeat) {
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr) << "the window has not been shown";
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(handle, &event);
}

}  // namespace testing_qt
