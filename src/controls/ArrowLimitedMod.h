#pragma once
// Up and down arrows that move Value to the next multiple of the step, between
// Min and Max. The step is chosen as in ArrowLimited by the modifier keys.
#include "controls/ArrowLimited.h"

class ArrowLimitedMod : public ArrowLimited {
    Q_OBJECT

public:
    explicit ArrowLimitedMod(QWidget* parent = nullptr) : ArrowLimited(parent) {}

protected:
    int32_t stepUp(int32_t value, const StepperSteps::Steps& steps, bool shift, bool control) const override;
    int32_t stepDown(int32_t value, const StepperSteps::Steps& steps, bool shift, bool control) const override;
    int32_t standardMax() const override { return 100; }
};
