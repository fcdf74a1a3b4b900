/*
 * Keeps one microsecond count, steady-clock time since start plus an offset, and derives both
 * ticks and milliseconds from it. Changing the system's date does not move this count; Now reads
 * the calendar instead, or the replacement source when one is set.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform::Clock {
namespace {
const auto started = std::chrono::steady_clock::now();
std::function<DateTime()> nowSource;
std::atomic<int64_t> steppedMicroseconds{0};
std::atomic<bool> countsRealTime{true};
std::atomic<int64_t> heldMicroseconds{0};  // the real time counted when it stopped counting

int64_t realMicroseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - started;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

int64_t microseconds() {
    return (countsRealTime.load() ? realMicroseconds() : heldMicroseconds.load()) + steppedMicroseconds.load();
}
}  // namespace

// Held at 5 s and released once 8 s of real time have passed, the offset changes by -3 s and the
// count resumes at 5 s.
void SetCountsRealTime(bool on) {
    if (on == countsRealTime.load()) return;
    if (on) {
        // The real time that passed while held is not counted: the count goes on
        // from where it stood, never back.
        steppedMicroseconds += heldMicroseconds.load() - realMicroseconds();
    } else {
        // Stored before the flag clears, so a reader that finds the count held also finds its
        // value.
        heldMicroseconds = realMicroseconds();
    }
    countsRealTime = on;
}

bool CountsRealTime() { return countsRealTime.load(); }

// Multiplying first keeps part seconds: 50,000 microseconds give 3 ticks, where whole seconds
// would give 0.
int64_t Ticks() { return microseconds() * 60 / 1000000; }

int64_t Milliseconds() { return microseconds() / 1000; }

void Step(int64_t ms) {
    if (ms > 0) steppedMicroseconds += ms * 1000;
}

DateTime Now() {
    if (nowSource) return nowSource();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec};
}

void SetNowSource(std::function<DateTime()> source) { nowSource = std::move(source); }

}  // namespace platform::Clock
