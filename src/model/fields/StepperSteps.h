#pragma once
// The arithmetic of the arrow steppers: which step a press takes (plain, Shift,
// Shift+Control), the step itself, and the variant that moves to multiples of
// the step. A larger step is taken only when it stays strictly inside the
// limit, so the last stretch to a limit is covered by smaller steps.
#include <cstdint>

namespace StepperSteps {

struct Steps {
    int32_t min = 0;
    int32_t max = 0;
    int32_t jump = 0;              // plain step, also with Control alone
    int32_t shiftJump = 0;         // with Shift
    int32_t shiftControlJump = 0;  // with Shift and Control
};

// The step size of an up or a down press from `value`.
int32_t UpStep(int32_t value, const Steps& steps, bool shift, bool control);
int32_t DownStep(int32_t value, const Steps& steps, bool shift, bool control);

// One press: nothing happens at or beyond the limit; otherwise the step is
// added (taken) and the result kept within that limit.
int32_t Up(int32_t value, const Steps& steps, bool shift, bool control);
int32_t Down(int32_t value, const Steps& steps, bool shift, bool control);

// The same presses moving to the next multiple of the step above (below) the
// value; negative values go to the next multiple on the number line too. A
// step of 0 or less leaves the value where it is (then only the limit applies).
int32_t UpToMultiple(int32_t value, const Steps& steps, bool shift, bool control);
int32_t DownToMultiple(int32_t value, const Steps& steps, bool shift, bool control);

}  // namespace StepperSteps
