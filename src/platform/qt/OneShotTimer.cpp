#include "platform/qt/OneShotTimer.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"

namespace platform::qt {
OneShotTimer::OneShotTimer(QObject* owner, int32_t periodMs, const QString& name) : QObject(owner) {
    setObjectName(name);
    timer_.setSingleShot(true);
    // Precise, so a firing never comes early: callers rely on the full period.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &OneShotTimer::RunOut);
    SetPeriod(periodMs);
}

void OneShotTimer::SetPeriod(int32_t periodMs) { period_ = std::max<int32_t>(periodMs, 0); }

void OneShotTimer::Start() {
    static uint64_t starts = 0;
    ++generation_;
    held_ = false;
    due_ = platform::Clock::Milliseconds() + period_;
    startOrder_ = ++starts;
    counting_ = true;
    // With the clock held (the window tests), only RunOut ends the count.
    if (platform::Clock::CountsRealTime())
        timer_.start(period_);
    else
        timer_.stop();  // a count begun while real time counted ends as well
}

void OneShotTimer::RunOut() {
    if (!counting_) return;
    counting_ = false;
    timer_.stop();
    timedOut();
}

void OneShotTimer::Stop() {
    ++generation_;
    counting_ = false;
    held_ = false;
    timer_.stop();
}

void OneShotTimer::timedOut() {
    if (!ModalGuard::Active()) {
        fire();
        return;
    }
    held_ = true;
    const uint64_t generation = generation_;
    ModalGuard::WhenClear(this, [this, generation] { deliverHeld(generation); });
}

void OneShotTimer::deliverHeld(uint64_t generation) {
    if (!held_ || generation != generation_) return;  // restarted or stopped meanwhile
    if (ModalGuard::Active()) {
        ModalGuard::WhenClear(this, [this, generation] { deliverHeld(generation); });
        return;
    }
    held_ = false;
    fire();
}

void OneShotTimer::fire() {
    GuardedCall(this, "Action", [this] { emit Action(); });
}

}  // namespace platform::qt
