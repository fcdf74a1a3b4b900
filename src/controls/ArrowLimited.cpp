/*
 * Two stacked buttons drive Up and Down, which raise preClick, step Value if it is short of the
 * limit, and raise click. The arithmetic goes through the virtual stepUp and stepDown, so a
 * subclass can change it and keep the order of signals. Limits and steps are public fields,
 * gathered afresh at each press; all start at 0, so no arrow moves Value until they are set.
 */
#include "controls/ArrowLimited.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"

namespace {

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);  // a held arrow presses again and again
    // Without focus of its own, a pressed arrow leaves the focus in the field being edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

ArrowLimited::ArrowLimited(QWidget* parent)
    : QWidget(parent), up_(arrowButton(this, Qt::UpArrow)), down_(arrowButton(this, Qt::DownArrow)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { platform::qt::GuardedCall(this, "Up", [this] { Up(); }); });
    connect(down_, &QToolButton::clicked, this,
            [this] { platform::qt::GuardedCall(this, "Down", [this] { Down(); }); });
}

// Filled by position, so the order must stay that of the members of Steps.
StepperSteps::Steps ArrowLimited::steps() const { return {Min, Max, Jump, ShiftJump, ShiftControlJump}; }

void ArrowLimited::Up() {
    // The handler may change Value and the limits (committing a field), so they
    // are read only after it.
    emit preClick();
    // Value may lie above Max, since the set-ups do not check it; Up then leaves it alone, while
    // Down still steps it.
    if (Value < Max) {
        const bool shift = platform::Svc().ShiftDown();
        // Control is asked for only under Shift, so Control alone reaches stepUp as no modifier.
        const bool control = shift && platform::Svc().ControlDown();
        Value = stepUp(Value, steps(), shift, control);
    }
    emit click();
}

void ArrowLimited::Down() {
    emit preClick();
    if (Min < Value) {
        const bool shift = platform::Svc().ShiftDown();
        const bool control = shift && platform::Svc().ControlDown();
        Value = stepDown(Value, steps(), shift, control);
    }
    emit click();
}

void ArrowLimited::InitialValue(int32_t v) {
    Min = 1;
    // Comes from a virtual method, so the same set-up gives 500 here and 100 in ArrowLimitedMod.
    Max = standardMax();
    Jump = 1;
    ShiftJump = 5;
    ShiftControlJump = 10;
    Value = v;
}

void ArrowLimited::SetUp(const StepperSteps::Steps& s, int32_t v) {
    Min = s.min;
    Max = s.max;
    Jump = s.jump;
    ShiftJump = s.shiftJump;
    ShiftControlJump = s.shiftControlJump;
    Value = v;
}

int32_t ArrowLimited::stepUp(int32_t value, const StepperSteps::Steps& s, bool shift, bool control) const {
    return StepperSteps::Up(value, s, shift, control);
}

int32_t ArrowLimited::stepDown(int32_t value, const StepperSteps::Steps& s, bool shift, bool control) const {
    return StepperSteps::Down(value, s, shift, control);
}
