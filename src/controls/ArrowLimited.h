#pragma once
// Up and down arrows that step Value between Min and Max: Jump plainly (and
// with Control alone), ShiftJump with Shift, ShiftControlJump with both. Each
// press raises preClick before the step and click after it, also at a limit.
// The stepper shows no number; its window does.
#include <QWidget>
#include <cstdint>

#include "model/fields/StepperSteps.h"

class QToolButton;

class ArrowLimited : public QWidget {
    Q_OBJECT

public:
    explicit ArrowLimited(QWidget* parent = nullptr);
    ~ArrowLimited() override = default;

    int32_t Max = 0;
    int32_t Min = 0;
    int32_t Value = 0;
    int32_t Jump = 0;
    int32_t ShiftJump = 0;
    int32_t ShiftControlJump = 0;

    // One press of an arrow.
    void Up();
    void Down();
    // The standard set-up: Min 1, Max 500 (ArrowLimitedMod: 100), steps 1, 5 and
    // 10, then Value v (not checked).
    void InitialValue(int32_t v);
    // Any other set-up: the limits and the three steps, then Value v (not checked).
    void SetUp(const StepperSteps::Steps& steps, int32_t v);

signals:
    void click();
    void preClick();

protected:
    // One step from value with the chosen modifiers; ArrowLimitedMod moves to
    // multiples instead.
    virtual int32_t stepUp(int32_t value, const StepperSteps::Steps& steps, bool shift, bool control) const;
    virtual int32_t stepDown(int32_t value, const StepperSteps::Steps& steps, bool shift, bool control) const;
    virtual int32_t standardMax() const { return 500; }

private:
    StepperSteps::Steps steps() const;

    QToolButton* up_;
    QToolButton* down_;
};
