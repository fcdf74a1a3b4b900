#pragma once
// The tick counter (60 a second) and the local date and time. Tests may replace
// the date-time source to get fixed stamps, and step the counter forward where
// a period matters, instead of waiting it out.
#include <cstdint>
#include <functional>

namespace platform {

struct DateTime {
    int32_t year = 2000;
    int32_t month = 1;   // 1..12
    int32_t day = 1;     // 1..31
    int32_t hour = 0;    // 0..23
    int32_t minute = 0;  // 0..59
    int32_t second = 0;  // 0..59
};

namespace Clock {
// Ticks since the program started, 60 a second.
int64_t Ticks();
// Milliseconds since the program started, on the same count as the ticks.
int64_t Milliseconds();
// Moves the count forward by `ms` (none when negative), as if that time had passed.
void Step(int64_t ms);
// Whether the count follows real time: on in the program. The window tests turn
// it off, so that the count moves only by Step and a timer's due time, or a
// period a window measures in ticks, is reached only when the test steps to
// it, however long the machine takes between two statements; the windows'
// one-shot timers then run out only when fired. Turned on again,
// the count goes on from where it stood.
void SetCountsRealTime(bool on);
bool CountsRealTime();
// One reading of the local date and time.
DateTime Now();
// Replaces the date-time source; an empty function restores the real clock.
void SetNowSource(std::function<DateTime()> source);
}  // namespace Clock

}  // namespace platform
