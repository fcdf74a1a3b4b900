#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace platform::Clock {
namespace {
const auto started = std::chrono::steady_clock::now();
std::function<DateTime()> nowSource;
std::atomic<int64_t> steppedMicroseconds{0};

int64_t microseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - started;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() + steppedMicroseconds.load();
}
}  // namespace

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
