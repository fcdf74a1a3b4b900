/*
 * Replaces only the arithmetic of a step; the inherited Up and Down still test the limits, read
 * the modifier keys and raise the signals.
 */
#include "controls/ArrowLimitedMod.h"

int32_t ArrowLimitedMod::stepUp(int32_t value, const StepperSteps::Steps& s, bool shift, bool control) const {
    return StepperSteps::UpToMultiple(value, s, shift, control);
}

int32_t ArrowLimitedMod::stepDown(int32_t value, const StepperSteps::Steps& s, bool shift, bool control) const {
    return StepperSteps::DownToMultiple(value, s, shift, control);
}
