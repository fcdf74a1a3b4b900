// One-shot timers drive every delayed redraw and recompute. Each start must fire
// exactly once, a second start must restart the count (not add a firing), and a
// timeout must never run underneath a modal question: it waits for the dialog to
// close and then fires once.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include "EventLoop.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"

using platform::qt::ModalGuard;
using platform::qt::OneShotTimer;
using platform::qt::QtServices;
using testing_qt::OnNextModal;
using testing_qt::Spin;
using testing_qt::SpinUntil;

namespace {

// Precise Qt timers are due on whole milliseconds of a monotonic clock, so a
// firing may be measured up to a millisecond short of its period.
constexpr qint64 kClockSlackMs = 1;

struct Fired {
    int count = 0;
    qint64 lastAt = -1;  // ms on `clock`
    QElapsedTimer clock;
    Fired() { clock.start(); }
    void connect(OneShotTimer& timer) {
        QObject::connect(&timer, &OneShotTimer::Action, [this] {
            ++count;
            lastAt = clock.elapsed();
        });
    }
};

TEST(OneShotTimer, FiresExactlyOncePerStart) {
    QObject window;
    OneShotTimer timer(&window, 30, "tiTest");
    Fired fired;
    fired.connect(timer);

    EXPECT_FALSE(timer.IsPending());
    Spin(80);
    EXPECT_EQ(fired.count, 0) << "off until started";

    const qint64 startedAt = fired.clock.elapsed();
    timer.Start();
    EXPECT_TRUE(timer.IsPending());
    ASSERT_TRUE(SpinUntil([&] { return fired.count == 1; }));
    EXPECT_GE(fired.lastAt - startedAt, 30 - kClockSlackMs);
    EXPECT_FALSE(timer.IsPending());
    Spin(120);
    EXPECT_EQ(fired.count, 1) << "a one-shot timer does not repeat";

    timer.Start();
    ASSERT_TRUE(SpinUntil([&] { return fired.count == 2; }));
    Spin(120);
    EXPECT_EQ(fired.count, 2);
}

TEST(OneShotTimer, SecondStartRestartsTheCount) {
    QObject window;
    OneShotTimer timer(&window, 200, "tiTest");
    Fired fired;
    fired.connect(timer);

    timer.Start();
    Spin(100);
    ASSERT_EQ(fired.count, 0);
    const qint64 restartedAt = fired.clock.elapsed();
    timer.Start();
    ASSERT_TRUE(SpinUntil([&] { return fired.count == 1; }));
    // Had the first start still counted, it would have fired ~100 ms after the restart.
    EXPECT_GE(fired.lastAt - restartedAt, 200 - kClockSlackMs);
    Spin(300);
    EXPECT_EQ(fired.count, 1) << "two starts, one firing";
}

TEST(OneShotTimer, StopDropsThePendingFiring) {
    QObject window;
    OneShotTimer timer(&window, 30, "tiTest");
    Fired fired;
    fired.connect(timer);
    timer.Start();
    timer.Stop();
    EXPECT_FALSE(timer.IsPending());
    Spin(120);
    EXPECT_EQ(fired.count, 0);
}

TEST(OneShotTimer, TimeoutDuringAQuestionWaitsForItsEnd) {
    QtServices services;
    QObject window;
    OneShotTimer timer(&window, 30, "tiTest");
    Fired fired;
    fired.connect(timer);

    int firedWhileOpen = -1;
    int guardsWhileOpen = -1;
    qint64 closedAt = -1;
    // The dialog stays open well past the 30 ms period.
    OnNextModal(
        [&](QWidget* modal) {
            firedWhileOpen = fired.count;
            guardsWhileOpen = ModalGuard::Count();
            closedAt = fired.clock.elapsed();
            modal->close();
        },
        150);
    timer.Start();
    const bool answer = services.AskYesNo("Recompute?", 1, "Question");
    EXPECT_FALSE(answer);
    EXPECT_EQ(firedWhileOpen, 0) << "the timeout fell while the question was open";
    EXPECT_EQ(guardsWhileOpen, 1);
    EXPECT_TRUE(timer.IsPending()) << "held back, not lost";
    EXPECT_EQ(fired.count, 0) << "not even before the caller has its answer";

    ASSERT_TRUE(SpinUntil([&] { return fired.count == 1; }));
    EXPECT_GE(fired.lastAt, closedAt);
    Spin(120);
    EXPECT_EQ(fired.count, 1) << "delivered once";
    EXPECT_EQ(ModalGuard::Count(), 0);
}

TEST(OneShotTimer, StopDuringTheDialogDropsTheHeldFiring) {
    QtServices services;
    QObject window;
    OneShotTimer timer(&window, 20, "tiTest");
    Fired fired;
    fired.connect(timer);
    OnNextModal(
        [&](QWidget* modal) {
            timer.Stop();
            modal->close();
        },
        100);
    timer.Start();
    services.MessageBox("Wait");
    Spin(150);
    EXPECT_EQ(fired.count, 0);
}

TEST(OneShotTimer, UnguardedModalDialogAlsoHoldsTheTimeout) {
    // A window shown modally without a guard must not let timers through either.
    QObject window;
    OneShotTimer timer(&window, 20, "tiTest");
    Fired fired;
    fired.connect(timer);
    int firedWhileOpen = -1;
    OnNextModal(
        [&](QWidget* modal) {
            firedWhileOpen = fired.count;
            static_cast<QDialog*>(modal)->reject();
        },
        120);
    timer.Start();
    QDialog dialog;
    dialog.exec();
    EXPECT_EQ(firedWhileOpen, 0);
    ASSERT_TRUE(SpinUntil([&] { return fired.count == 1; }));
    Spin(100);
    EXPECT_EQ(fired.count, 1);
}

TEST(OneShotTimer, TimerDestroyedWhileHeldNeverFires) {
    QtServices services;
    auto* window = new QObject;
    auto* timer = new OneShotTimer(window, 20, "tiTest");
    int count = 0;
    QObject::connect(timer, &OneShotTimer::Action, [&] { ++count; });
    OnNextModal(
        [&](QWidget* modal) {
            delete window;  // the window closes while the dialog is up
            modal->close();
        },
        100);
    timer->Start();
    services.MessageBox("Closing");
    Spin(150);
    EXPECT_EQ(count, 0);
}

}  // namespace
