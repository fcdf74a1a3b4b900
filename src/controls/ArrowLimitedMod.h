#pragma once
// Up and down arrows that move Value to the next multiple of the step, between
// Min and Max. The step is chosen as in ArrowLimited by the modifier keys.
#include <QWidget>
#include <cstdint>

#include "model/fields/StepperSteps.h"

class QToolButton;

class ArrowLimitedMod : public QWidget {
    Q_OBJECT

public:
    explicit ArrowLimitedMod(QWidget* parent = nullptr);

    int32_t Jump = 0;
    int32_t Max = 0;
    int32_t Min = 0;
    int32_t ShiftControlJump = 0;
    int32_t ShiftJump = 0;
    int32_t Value = 0;

    // One press of an arrow.
    void Up();
    void Down();
    // The standard set-up: Min 1, Max 100, steps 1, 5 and 10, then Value v (not checked).
    void InitialValue(int32_t v);

signals:
    void click();
    void preClick();

private:
    StepperSteps::Steps steps() const;

    QToolButton* up_;
    QToolButton* down_;
};
