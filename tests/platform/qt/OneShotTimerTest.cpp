// One-shot timers drive every delayed redraw and recompute. Each start must fire
// exactly once, a second start must restart the count (not add a firing), and a
// timeout must never run underneath a modal question: it waits for the dialog to
// close and then fires once. The first tests are of the timer's own period, so
// they ask for real time and wait it out; window tests fire the timers instead
// (testing_qt::FirePending), which the last tests here hold to the same rules,
// and there no timer runs out by itself.
#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "platform/Clock.h"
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

// The timer as the program runs it: each start counts its period in real time.
class OneShotTimerInRealTime : public ::testing::Test {
    // These tests wait the period out, so it must run out by itself.
    testing_qt::RealPeriods realPeriods_;
};

TEST_F(OneShotTimerInRealTime, FiresExactlyOncePerStart) {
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

TEST_F(OneShotTimerInRealTime, SecondStartRestartsTheCount) {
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

TEST_F(OneShotTimerInRealTime, StopDropsThePendingFiring) {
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

TEST_F(OneShotTimerInRealTime, TimeoutDuringAQuestionWaitsForItsEnd) {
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

TEST_F(OneShotTimerInRealTime, StopDuringTheDialogDropsTheHeldFiring) {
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

TEST_F(OneShotTimerInRealTime, UnguardedModalDialogAlsoHoldsTheTimeout) {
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

TEST_F(OneShotTimerInRealTime, TimerDestroyedWhileHeldNeverFires) {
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

// What a window's chain of timers does, in the order the periods give it: a
// 5 s recompute that starts a 3 s redraw, beside a 6 s one. Periods of seconds,
// so that the real time a loaded machine lets pass between two statements
// cannot bring a timer within an Elapse span the test did not mean.
struct Chain {
    QWidget window;
    OneShotTimer recompute{&window, 5000, "tiRecompute"};
    OneShotTimer redraw{&window, 3000, "tiRedraw"};
    OneShotTimer note{&window, 6000, "tiNote"};
    std::vector<std::string> order;
    std::vector<int64_t> at;  // the program's clock at each firing, from the start
    int64_t startedAt = platform::Clock::Milliseconds();
    Chain() {
        auto record = [this](const char* what) {
            order.push_back(what);
            at.push_back(platform::Clock::Milliseconds() - startedAt);
        };
        QObject::connect(&recompute, &OneShotTimer::Action, [this, record] {
            record("recompute");
            redraw.Start();
        });
        QObject::connect(&redraw, &OneShotTimer::Action, [record] { record("redraw"); });
        QObject::connect(&note, &OneShotTimer::Action, [record] { record("note"); });
    }
};

TEST(OneShotTimer, FirePendingFiresInDueOrderWithTheClockSteppedToEachFiring) {
    Chain c;
    c.recompute.Start();
    c.note.Start();
    QElapsedTimer real;
    real.start();
    EXPECT_EQ(testing_qt::FirePending(c.window), 3);
    // The redraw started at 5000 falls due at 8000, after the note at 6000.
    EXPECT_EQ(c.order, (std::vector<std::string>{"recompute", "note", "redraw"}));
    ASSERT_EQ(c.at.size(), 3u);
    EXPECT_GE(c.at[0], 5000);
    EXPECT_GE(c.at[1], 6000);
    EXPECT_GE(c.at[2], 8000);
    EXPECT_LT(real.elapsed(), 400) << "fired, not waited for";
    EXPECT_FALSE(c.recompute.IsPending() || c.redraw.IsPending() || c.note.IsPending());
    EXPECT_EQ(testing_qt::FirePending(c.window), 0) << "nothing left";
}

TEST(OneShotTimer, ARestartBeforeTheFiringMovesItsTurn) {
    Chain c;
    c.recompute.Start();
    c.note.Start();
    testing_qt::Elapse(c.window, 4000);
    EXPECT_TRUE(c.order.empty()) << "neither is due yet";
    c.recompute.Start();  // due again 5000 from now, after the note
    testing_qt::FirePending(c.window);
    EXPECT_EQ(c.order, (std::vector<std::string>{"note", "recompute", "redraw"}));
}

TEST(OneShotTimer, ElapseFiresOnlyWhatFallsDueWithinItsSpan) {
    Chain c;
    c.recompute.Start();
    c.note.Start();
    EXPECT_EQ(testing_qt::Elapse(c.window, 5500), 1);
    EXPECT_EQ(c.order, (std::vector<std::string>{"recompute"}));
    EXPECT_TRUE(c.note.IsPending());
    EXPECT_TRUE(c.redraw.IsPending());
    EXPECT_EQ(testing_qt::Elapse(c.window, 3000), 2);  // to 8500: the note at 6000, the redraw at 8000
    EXPECT_EQ(c.order, (std::vector<std::string>{"recompute", "note", "redraw"}));
}

TEST(OneShotTimer, FireUntilStopsOnceTheStateHolds) {
    Chain c;
    c.recompute.Start();
    c.note.Start();
    EXPECT_TRUE(testing_qt::FireUntil(c.window, [&] { return !c.order.empty(); }));
    EXPECT_EQ(c.order, (std::vector<std::string>{"recompute"}));
    EXPECT_TRUE(c.note.IsPending()) << "left to count";
    EXPECT_FALSE(testing_qt::FireUntil(c.window, [] { return false; })) << "a state no timer brings";
    EXPECT_EQ(c.order.size(), 3u);
}

TEST(OneShotTimer, FirePendingLeavesAStoppedTimerAndOnesOutsideTheWindow) {
    Chain c;
    QWidget elsewhere;
    OneShotTimer other(&elsewhere, 10, "tiOther");
    Fired fired;
    fired.connect(other);
    c.recompute.Start();
    c.recompute.Stop();
    other.Start();
    EXPECT_EQ(testing_qt::FirePending(c.window), 0);
    EXPECT_TRUE(c.order.empty());
    EXPECT_TRUE(other.IsPending()) << "another window's timer is not this window's";
    EXPECT_GE(testing_qt::FirePending(), 1) << "every window's";
    EXPECT_EQ(fired.count, 1);
    EXPECT_TRUE(c.order.empty()) << "a stopped timer stays stopped";
}

TEST(OneShotTimer, UnderTheWindowTestsOnlySteppingTheClockFiresIt) {
    QWidget window;
    OneShotTimer timer(&window, 20, "tiTest");
    Fired fired;
    fired.connect(timer);
    {
        testing_qt::RealPeriods real;
        timer.Start();
    }
    timer.Start();  // a restart ends the count begun in real time
    Spin(120);
    EXPECT_EQ(fired.count, 0) << "ran out by wall time";
    EXPECT_TRUE(timer.IsCounting());
    const int64_t due = timer.DueAt();
    EXPECT_GT(due, platform::Clock::Milliseconds()) << "the program's clock moves only when a test steps it";
    EXPECT_EQ(testing_qt::FirePending(window), 1);
    EXPECT_EQ(fired.count, 1);
    EXPECT_EQ(platform::Clock::Milliseconds(), due) << "fired with the clock stepped to its due time";
    EXPECT_FALSE(timer.IsPending());

    timer.Start();
    timer.Stop();
    EXPECT_EQ(testing_qt::FirePending(window), 0) << "a stopped timer is not due";
    EXPECT_EQ(fired.count, 1);
}

TEST(OneShotTimer, FirePendingUnderAQuestionHoldsTheFiringUntilItsEnd) {
    QtServices services;
    Chain c;
    int firedWhileOpen = -1;
    bool pendingWhileOpen = false;
    OnNextModal([&](QWidget* modal) {
        testing_qt::FirePending(c.window);
        firedWhileOpen = static_cast<int>(c.order.size());
        pendingWhileOpen = c.recompute.IsPending();
        modal->close();
    });
    c.recompute.Start();
    services.MessageBox("Wait");
    EXPECT_EQ(firedWhileOpen, 0) << "no firing underneath the question";
    EXPECT_TRUE(pendingWhileOpen) << "held back, not lost";
    testing_qt::FirePending(c.window);
    EXPECT_EQ(c.order, (std::vector<std::string>{"recompute", "redraw"})) << "delivered once the question closed";
}

}  // namespace
