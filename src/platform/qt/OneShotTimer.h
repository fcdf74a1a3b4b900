#pragma once
// A window's one-shot timer: each Start fires Action once, one period later;
// starting again while it waits restarts the count; Stop drops a pending firing.
// A timeout that falls while a modal dialog is open is held back and delivered
// once, after the dialog has closed, so no recompute runs underneath a question.
// A timer counts real time only while the program's clock does
// (platform::Clock::SetCountsRealTime): under the window tests neither does.
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace platform::qt {

class OneShotTimer : public QObject {
    Q_OBJECT

public:
    // Owned by `owner` (its window) as a QObject child; named like the timer
    // control ("tiDrawXS"), which is also the name an escaped exception reports.
    explicit OneShotTimer(QObject* owner, int32_t periodMs = 0, const QString& name = QString());

    void SetPeriod(int32_t periodMs);
    int32_t Period() const { return period_; }

    void Start();
    void Stop();
    // True from Start until the firing (counting, or held back by a dialog).
    bool IsPending() const { return counting_ || held_; }
    // True while the period is still running (not yet out, nor held back).
    bool IsCounting() const { return counting_; }
    // When the running period runs out, in platform::Clock milliseconds; starts
    // made at the same moment fall due in the order they were made.
    int64_t DueAt() const { return due_; }
    uint64_t StartOrder() const { return startOrder_; }
    // Ends the running period now, as if it had run out: the timer fires, or is
    // held back while a modal dialog is open. Tests use it (with the clock
    // stepped to DueAt) instead of waiting the period out.
    void RunOut();

signals:
    void Action();

private:
    void timedOut();
    void deliverHeld(uint64_t generation);
    void fire();

    QTimer timer_;
    int32_t period_ = 0;
    bool counting_ = false;
    bool held_ = false;
    uint64_t generation_ = 0;  // a held firing belongs to the Start that made it
    int64_t due_ = 0;
    uint64_t startOrder_ = 0;
};

}  // namespace platform::qt
