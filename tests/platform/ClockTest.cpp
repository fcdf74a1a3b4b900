#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace platform {
namespace {

TEST(Clock, TicksRunAtSixtyASecond) {
    // The ticks counted over a sleep must lie between the steady-clock time
    // measured inside and outside the two readings, times 60, give or take the
    // one tick of truncation at each end.
    using steady = std::chrono::steady_clock;
    const auto outerStart = steady::now();
    const int64_t t0 = Clock::Ticks();
    const auto innerStart = steady::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto innerEnd = steady::now();
    const int64_t t1 = Clock::Ticks();
    const auto outerEnd = steady::now();
    const double inner = std::chrono::duration<double>(innerEnd - innerStart).count();
    const double outer = std::chrono::duration<double>(outerEnd - outerStart).count();
    EXPECT_GE(t1 - t0, static_cast<int64_t>(std::floor(inner * 60.0)) - 1);
    EXPECT_LE(t1 - t0, static_cast<int64_t>(std::ceil(outer * 60.0)) + 1);
    EXPECT_GE(t1 - t0, 17);  // 0.3 s at least, so well above zero: the counter moves
}

TEST(Clock, TicksNeverGoBack) {
    int64_t last = Clock::Ticks();
    EXPECT_GE(last, 0);
    for (int32_t i = 0; i < 100000; ++i) {
        const int64_t now = Clock::Ticks();
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(Clock, AStepMovesTicksAndMillisecondsTogether) {
    // A test steps the clock where a period matters: the ticks must see the
    // step as passed time, 60 a second, and a negative step must not turn them back.
    const int64_t ms0 = Clock::Milliseconds();
    const int64_t t0 = Clock::Ticks();
    Clock::Step(10000);
    const int64_t ms1 = Clock::Milliseconds();
    const int64_t t1 = Clock::Ticks();
    EXPECT_GE(ms1 - ms0, 10000);
    EXPECT_LT(ms1 - ms0, 10000 + 1000) << "no more than the step and the real time between readings";
    EXPECT_GE(t1 - t0, 600 - 1);
    EXPECT_LT(t1 - t0, 600 + 60);
    Clock::Step(-5000);
    EXPECT_GE(Clock::Milliseconds(), ms1);
    EXPECT_GE(Clock::Ticks(), t1);
}

// The window tests hold the count so that only their steps move it: a machine
// slow between two statements must not bring a timer due by itself.
TEST(Clock, HeldTheCountMovesOnlyByStepsAndGoesOnFromWhereItStood) {
    Clock::SetCountsRealTime(false);
    const int64_t ms0 = Clock::Milliseconds();
    const int64_t t0 = Clock::Ticks();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Clock::Milliseconds(), ms0) << "real time passed, the count stood";
    EXPECT_EQ(Clock::Ticks(), t0);
    Clock::Step(1500);
    EXPECT_EQ(Clock::Milliseconds(), ms0 + 1500);
    EXPECT_EQ(Clock::Ticks(), t0 + 90) << "the ticks on the same count";
    Clock::SetCountsRealTime(true);
    const int64_t resumed = Clock::Milliseconds();
    EXPECT_GE(resumed, ms0 + 1500) << "never back";
    EXPECT_LT(resumed, ms0 + 1500 + 1000) << "the held time is not counted afterwards";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(Clock::Milliseconds(), resumed + 50) << "real time counts again";
}

TEST(Clock, NowSourceGivesFixedStampsAndEmptyRestoresTheClock) {
    const DateTime fixed{2024, 2, 29, 23, 59, 58};
    Clock::SetNowSource([&] { return fixed; });
    for (int32_t i = 0; i < 2; ++i) {
        const DateTime d = Clock::Now();
        EXPECT_EQ(d.year, 2024);
        EXPECT_EQ(d.month, 2);
        EXPECT_EQ(d.day, 29);
        EXPECT_EQ(d.hour, 23);
        EXPECT_EQ(d.minute, 59);
        EXPECT_EQ(d.second, 58);
    }
    Clock::SetNowSource({});
    // The real clock: the local time read independently just before and after.
    const auto local = [] {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    };
    const std::tm before = local();
    const DateTime d = Clock::Now();
    const std::tm after = local();
    const auto matches = [&](const std::tm& tm) {
        return d.year == tm.tm_year + 1900 && d.month == tm.tm_mon + 1 && d.day == tm.tm_mday &&
               d.hour == tm.tm_hour && d.minute == tm.tm_min;
    };
    EXPECT_TRUE(matches(before) || matches(after));
    EXPECT_GE(d.second, 0);
    EXPECT_LE(d.second, 60);  // a leap second
}

}  // namespace
}  // namespace platform
