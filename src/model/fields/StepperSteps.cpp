/*
 * Works out the value a stepper press leads to. Each press turns away a value at or past its
 * limit, asks UpStep or DownStep for the size, moves by it or to a multiple of it, and clamps.
 * Only the limit in the direction of travel is applied, so Up from far below min may still end
 * below min.
 */
#include "model/fields/StepperSteps.h"

#include <algorithm>
#include <limits>

namespace StepperSteps {
namespace {

// 64 bits throughout: a limit minus a step, or a value plus one, can leave the
// 32-bit range.
int32_t toInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// C++ division cuts toward zero, so the quotient drops by one when a remainder is left and the
// signs differ: -7 by 5 gives -2, not -1.
int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

int32_t UpStep(int32_t value, const Steps& s, bool shift, bool control) {
    const int64_t v = value;
    if (shift && control) {
        // With max 100 and a shiftControlJump of 50, 49 takes the 50, but 50 would land on the
        // limit and goes on to the shiftJump test.
        if (v < int64_t{s.max} - s.shiftControlJump) return s.shiftControlJump;
        if (v < int64_t{s.max} - s.shiftJump) return s.shiftJump;
        return s.jump;
    }
    if (shift && v < int64_t{s.max} - s.shiftJump) return s.shiftJump;
    return s.jump;
}

int32_t DownStep(int32_t value, const Steps& s, bool shift, bool control) {
    const int64_t v = value;
    if (shift && control) {
        if (int64_t{s.min} + s.shiftControlJump < v) return s.shiftControlJump;
        if (int64_t{s.min} + s.shiftJump < v) return s.shiftJump;
        return s.jump;
    }
    if (shift && int64_t{s.min} + s.shiftJump < v) return s.shiftJump;
    return s.jump;
}

int32_t Up(int32_t value, const Steps& s, bool shift, bool control) {
    if (!(value < s.max)) return value;
    // The plain step is not checked against the limit, so 98 plus 5 makes 103 and the next line
    // brings it back to a max of 100.
    const int64_t next = int64_t{value} + UpStep(value, s, shift, control);
    return toInt32(std::min<int64_t>(next, s.max));
}

int32_t Down(int32_t value, const Steps& s, bool shift, bool control) {
    if (!(s.min < value)) return value;
    const int64_t next = int64_t{value} - DownStep(value, s, shift, control);
    return toInt32(std::max<int64_t>(next, s.min));
}

int32_t UpToMultiple(int32_t value, const Steps& s, bool shift, bool control) {
    if (!(value < s.max)) return value;
    const int64_t step = UpStep(value, s, shift, control);
    int64_t next = value;
    // With a step of 5, 7 goes to 10 and -7 to -5.
    if (step > 0) next = step * floorDiv(value, step) + step;  // a multiple goes one step on
    return toInt32(std::min<int64_t>(next, s.max));
}

int32_t DownToMultiple(int32_t value, const Steps& s, bool shift, bool control) {
    if (!(s.min < value)) return value;
    const int64_t step = DownStep(value, s, shift, control);
    int64_t next = value;
    // A multiple is stepped off explicitly because floorDiv would give it back unchanged: with a
    // step of 5, 10 goes to 5 and -7 to -10.
    if (step > 0) next = value % step == 0 ? int64_t{value} - step : step * floorDiv(value, step);
    return toInt32(std::max<int64_t>(next, s.min));
}

}  // namespace StepperSteps
