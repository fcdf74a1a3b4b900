// The steppers as the windows use them: preClick before and click after every
// press (also at a limit), the step read after preClick so a window that
// commits a field there is honoured, the modifier keys read at the press, and
// the standard set-up.
#include <QToolButton>
#include <string>
#include <vector>

#include "FieldHarness.h"
#include "controls/ArrowLimited.h"
#include "controls/ArrowLimitedMod.h"

namespace {

class Steppers : public FieldHarness {};

TEST_F(Steppers, EveryPressRaisesPreClickThenClick) {
    auto* a = Add<ArrowLimited>();
    a->InitialValue(500);
    std::vector<std::string> events;
    QObject::connect(a, &ArrowLimited::preClick, [&] { events.push_back("preClick " + std::to_string(a->Value)); });
    QObject::connect(a, &ArrowLimited::click, [&] { events.push_back("click " + std::to_string(a->Value)); });
    a->Up();
    a->Down();
    a->Value = 1;
    a->Down();
    EXPECT_EQ(events, (std::vector<std::string>{"preClick 500", "click 500", "preClick 500", "click 499",
                                                "preClick 1", "click 1"}));
}

TEST_F(Steppers, StepStartsFromTheValueThePreClickHandlerLeft) {
    auto* a = Add<ArrowLimited>();
    a->InitialValue(10);
    QObject::connect(a, &ArrowLimited::preClick, [a] { a->Value = 100; });
    a->Up();
    EXPECT_EQ(a->Value, 101);
    auto* m = Add<ArrowLimitedMod>();
    m->Min = 1;
    m->Max = 100;
    m->Jump = 1;
    m->ShiftJump = 5;
    m->ShiftControlJump = 10;
    m->Value = 3;
    QObject::connect(m, &ArrowLimitedMod::preClick, [m] { m->Max = 3; });
    m->Up();
    EXPECT_EQ(m->Value, 3) << "the limit the handler set applies";
}

TEST_F(Steppers, ModifiersChooseTheStep) {
    auto* a = Add<ArrowLimited>();
    a->InitialValue(100);
    services_.shift = false;
    services_.control = true;
    a->Up();
    EXPECT_EQ(a->Value, 101) << "Control alone is a plain step";
    services_.shift = true;
    services_.control = false;
    a->Up();
    EXPECT_EQ(a->Value, 106);
    services_.control = true;
    a->Up();
    EXPECT_EQ(a->Value, 116);
    a->Down();
    EXPECT_EQ(a->Value, 106);
    a->Value = 489;
    a->Up();
    EXPECT_EQ(a->Value, 499);
    a->Up();
    EXPECT_EQ(a->Value, 500);
}

TEST_F(Steppers, SetStepsGivesEachLimitAndStepItsPlace) {
    // Every window sets its steppers through this one call: a limit or a step
    // given in the wrong place shows as a wrong step or a passed limit.
    auto* a = Add<ArrowLimited>();
    a->SetSteps({-90, 90, 1, 5, 20}, 0);
    EXPECT_EQ(a->Value, 0);
    a->Up();
    EXPECT_EQ(a->Value, 1);
    services_.shift = true;
    a->Up();
    EXPECT_EQ(a->Value, 6);
    services_.control = true;
    a->Up();
    EXPECT_EQ(a->Value, 26);
    // Near Max the larger steps give way to the smaller ones.
    a->Value = 80;
    a->Up();
    EXPECT_EQ(a->Value, 85);
    a->Up();
    EXPECT_EQ(a->Value, 86);
    a->Value = 90;
    a->Up();
    EXPECT_EQ(a->Value, 90) << "nothing past Max";
    a->Value = -90;
    a->Down();
    EXPECT_EQ(a->Value, -90) << "nothing past Min";
}

TEST_F(Steppers, ModVariantMovesToMultiples) {
    auto* m = Add<ArrowLimitedMod>();
    m->Jump = 1;
    m->ShiftJump = 5;
    m->ShiftControlJump = 10;
    m->Min = 1;
    m->Max = 98;
    m->Value = 7;
    services_.shift = true;
    m->Up();
    EXPECT_EQ(m->Value, 10);
    m->Value = 12;
    m->Down();
    EXPECT_EQ(m->Value, 10);
    m->Down();
    EXPECT_EQ(m->Value, 5);
    m->Value = 97;
    m->Up();
    EXPECT_EQ(m->Value, 98);
    services_.shift = false;
    m->Value = 7;
    m->Up();
    EXPECT_EQ(m->Value, 8);
}

TEST_F(Steppers, InitialValues) {
    auto* a = Add<ArrowLimited>();
    a->InitialValue(900);
    EXPECT_EQ(a->Min, 1);
    EXPECT_EQ(a->Max, 500);
    EXPECT_EQ(a->Jump, 1);
    EXPECT_EQ(a->ShiftJump, 5);
    EXPECT_EQ(a->ShiftControlJump, 10);
    EXPECT_EQ(a->Value, 900) << "the value is not checked against the range";
    auto* m = Add<ArrowLimitedMod>();
    m->InitialValue(3);
    EXPECT_EQ(m->Min, 1);
    EXPECT_EQ(m->Max, 100);
    EXPECT_EQ(m->Jump, 1);
    EXPECT_EQ(m->ShiftJump, 5);
    EXPECT_EQ(m->ShiftControlJump, 10);
    EXPECT_EQ(m->Value, 3);
    auto* fresh = Add<ArrowLimited>();
    EXPECT_EQ(fresh->Max, 0);
    EXPECT_EQ(fresh->Value, 0);
}

TEST_F(Steppers, SetUpTakesLimitsStepsAndValue) {
    auto* a = Add<ArrowLimited>();
    a->SetSteps({.min = 60, .max = 90, .jump = 1, .shiftJump = 2, .shiftControlJump = 5}, 95);
    EXPECT_EQ(a->Min, 60);
    EXPECT_EQ(a->Max, 90);
    EXPECT_EQ(a->Jump, 1);
    EXPECT_EQ(a->ShiftJump, 2);
    EXPECT_EQ(a->ShiftControlJump, 5);
    EXPECT_EQ(a->Value, 95) << "the value is not checked against the range";
    // The steps given are the ones a press takes: Shift+Control 5, Shift 2, plain 1.
    a->Value = 70;
    services_.shift = true;
    services_.control = true;
    a->Up();
    EXPECT_EQ(a->Value, 75);
    services_.control = false;
    a->Up();
    EXPECT_EQ(a->Value, 77);
    services_.shift = false;
    a->Down();
    EXPECT_EQ(a->Value, 76);
}

TEST_F(Steppers, ClickingTheArrowsPresses) {
    auto* a = Add<ArrowLimited>();
    a->InitialValue(50);
    int clicks = 0;
    QObject::connect(a, &ArrowLimited::click, [&] { ++clicks; });
    const QList<QToolButton*> buttons = a->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QToolButton* up = buttons[0]->arrowType() == Qt::UpArrow ? buttons[0] : buttons[1];
    QToolButton* down = up == buttons[0] ? buttons[1] : buttons[0];
    up->click();
    EXPECT_EQ(a->Value, 51);
    down->click();
    down->click();
    EXPECT_EQ(a->Value, 49);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Steppers, PreClickCommitsTheFieldBeingTyped) {
    // A window's preClick takes the focus to the window: the field's lost-focus
    // handling has run before the step.
    auto* a = Add<ArrowLimited>();
    a->InitialValue(10);
    Focus(neighbour_);
    bool fieldLeftFirst = false;
    QObject::connect(a, &ArrowLimited::preClick, [&] {
        window_->setFocus();
        fieldLeftFirst = !neighbour_->hasFocus();
    });
    a->Up();
    EXPECT_TRUE(fieldLeftFirst);
}

}  // namespace
