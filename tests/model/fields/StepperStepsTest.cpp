// The steppers' arithmetic: a larger step only while it stays strictly inside
// the limit, Control alone counting as no modifier, the result kept within the
// limit, and the multiple variant moving to the next multiple of the step.
// Expected values are the worked examples for these steppers, by hand.
#include <gtest/gtest.h>

#include <limits>

#include "model/fields/StepperSteps.h"

namespace {

using StepperSteps::Steps;

enum Dir { Up, Down };
// Control has its own enumerator so that a row can show it behaving exactly as Plain: from 10 up
// it gives 11.
enum Mods { Plain, Shift, Control, ShiftControl };

// One key press: the value goes in as from and must come out as to; what labels the row when it
// fails.
struct StepCase {
    const char* what;
    Steps steps;
    Dir dir;
    Mods mods;
    int32_t from;
    int32_t to;
};

// The order is lowest value, highest value, then the plain, Shift and Shift+Control steps.
// Swapping two of them still compiles.
constexpr Steps kShape{1, 500, 1, 5, 10};
// The upper end is no multiple of the plain step, so the last press is cut short: 5180 + 10 = 5190
// becomes 5183.
constexpr Steps kLocation{0, 5183, 10, 100, 200};
constexpr Steps kMod{1, 100, 1, 5, 10};
// With the limit at 98 no multiple of 5 lies between 97 and the end, so Shift from 97 takes the
// plain step to 98.
constexpr Steps kMod98{1, 98, 1, 5, 10};

// Turns the modifier enumerator into the two key flags and calls one of four stepper functions,
// chosen by multiple and by direction.
int32_t press(bool multiple, const StepCase& c) {
    const bool shift = c.mods == Shift || c.mods == ShiftControl;
    const bool control = c.mods == Control || c.mods == ShiftControl;
    if (multiple)
        return c.dir == Up ? StepperSteps::UpToMultiple(c.from, c.steps, shift, control)
                           : StepperSteps::DownToMultiple(c.from, c.steps, shift, control);
    return c.dir == Up ? StepperSteps::Up(c.from, c.steps, shift, control)
                       : StepperSteps::Down(c.from, c.steps, shift, control);
}

// Larger steps must stay strictly inside the limit, while the plain step may reach it. From 490,
// 490 + 10 = 500 is refused and Shift gives 495; from 499 the plain step gives 500. A value
// already beyond the limit, such as 600, is not pulled back.
const StepCase kPlain[] = {
    {"Shift+Control fits", kShape, Up, ShiftControl, 489, 499},
    {"then the plain step lands on Max", kShape, Up, ShiftControl, 499, 500},
    {"Shift+Control onto Max falls back to Shift", kShape, Up, ShiftControl, 490, 495},
    {"Shift onto Max falls back to plain", kShape, Up, ShiftControl, 495, 496},
    {"Shift fits", kShape, Up, Shift, 494, 499},
    {"Shift would land on Max", kShape, Up, Shift, 495, 496},
    {"at Max nothing moves", kShape, Up, ShiftControl, 500, 500},
    {"above Max nothing moves", kShape, Up, Plain, 600, 600},
    {"Control alone is plain", kShape, Up, Control, 10, 11},
    {"plain down", kShape, Down, Plain, 10, 9},
    {"Shift+Control down", kShape, Down, ShiftControl, 12, 2},
    {"Shift+Control down onto Min falls back", kShape, Down, ShiftControl, 11, 6},
    {"Shift down onto Min falls back", kShape, Down, Shift, 6, 5},
    {"at Min nothing moves", kShape, Down, ShiftControl, 1, 1},
    {"location: up past the length is cut", kLocation, Up, Plain, 5180, 5183},
    {"location: down past the bow is cut", kLocation, Down, Plain, 5, 0},
    {"location: Shift+Control up fits", kLocation, Up, ShiftControl, 4980, 5180},
    {"location: Shift step still fits", kLocation, Up, ShiftControl, 4990, 5090},
    {"location: plain step at the end", kLocation, Up, ShiftControl, 5090, 5100},
};

TEST(StepperSteps, ArrowLimited) {
    for (const StepCase& c : kPlain) EXPECT_EQ(press(false, c), c.to) << c.what;
}

// Below zero, multiples are still sought in the direction of travel: -7 goes up to -5 and down to
// -10, so rounding towards zero would fail the second. A step of 0 has no multiples and must leave
// the value as it is.
const StepCase kMultiple[] = {
    {"Shift up to the next multiple", kMod, Up, Shift, 7, 10},
    {"Shift down to the next multiple", kMod, Down, Shift, 12, 10},
    {"Shift down from a multiple", kMod, Down, Shift, 10, 5},
    {"plain up", kMod, Up, Plain, 7, 8},
    {"plain down", kMod, Down, Plain, 8, 7},
    {"Shift+Control up", kMod, Up, ShiftControl, 3, 10},
    {"Shift up from a multiple", kMod, Up, Shift, 10, 15},
    {"Shift up near Max", kMod98, Up, Shift, 92, 95},
    {"Shift no longer fits below Max", kMod98, Up, Shift, 97, 98},
    {"at Max", kMod98, Up, Shift, 98, 98},
    {"down to Min", kMod, Down, Plain, 2, 1},
    {"negative up to the next multiple above", {-100, 100, 1, 5, 10}, Up, Shift, -7, -5},
    {"negative down to the next multiple below", {-100, 100, 1, 5, 10}, Down, Shift, -7, -10},
    {"zero step stays", {0, 100, 0, 0, 0}, Up, Plain, 7, 7},
};

TEST(StepperSteps, ArrowLimitedMod) {
    // EXPECT_EQ does not stop the loop, so one run reports every failing row.
    for (const StepCase& c : kMultiple) EXPECT_EQ(press(true, c), c.to) << c.what;
}

TEST(StepperSteps, NoOverflowNearTheIntegerRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Each step is as large as the type allows, so even the plain sum from kMax - 1 exceeds 32
    // bits. Signed overflow is undefined in C++, and the result must be cut to the limit instead.
    const Steps wide{kMin, kMax, kMax, kMax, kMax};
    EXPECT_EQ(StepperSteps::Up(kMax - 1, wide, false, false), kMax);
    EXPECT_EQ(StepperSteps::Down(kMin + 1, wide, false, false), kMin);
    EXPECT_EQ(StepperSteps::UpToMultiple(kMax - 1, wide, false, false), kMax);
    EXPECT_EQ(StepperSteps::DownToMultiple(kMin + 1, wide, false, false), kMin);
    // Max - ShiftControlJump below the 32-bit range must not wrap into a "fits".
    const Steps low{kMin, kMin + 5, 1, 2, 10};
    // UpStep returns the step, not the new value: 10 passes the limit of kMin + 5, but kMin + 2
    // lies inside it, hence 2.
    EXPECT_EQ(StepperSteps::UpStep(kMin, low, true, true), 2);
}

}  // namespace
