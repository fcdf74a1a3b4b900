// The guarded slider and pop-up menu pass a change on only while
// respondToChange is true, and the flag is read when the change arrives: a
// change from code is told like one by the person, the same value tells
// nothing, a change made while the flag is false is lost for good, and with the
// deferred pattern a change after the timer has set the flag is told.
#include <QKeyEvent>

#include "FieldHarness.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "platform/qt/OneShotTimer.h"

namespace {

class GuardedControls : public FieldHarness {};

TEST_F(GuardedControls, SliderTellsOnlyWhileAllowed) {
    auto* s = Add<NoChangeSlider>();
    s->setRange(0, 100);
    const auto told = Watch(s, &NoChangeSlider::TellWindowValueChanged);
    EXPECT_FALSE(s->respondToChange) << "a new control tells nothing";
    s->setValue(10);
    EXPECT_EQ(*told, 0);
    s->respondToChange = true;
    EXPECT_EQ(*told, 0) << "setting the flag does not bring the change back";
    s->setValue(20);
    EXPECT_EQ(*told, 1) << "a change from code is told";
    s->setValue(20);
    EXPECT_EQ(*told, 1) << "the same value tells nothing";
    s->setValue(500);
    EXPECT_EQ(s->value(), 100);
    EXPECT_EQ(*told, 2);
    s->setValue(700);
    EXPECT_EQ(*told, 2) << "clamped to the same maximum: no change";
}

TEST_F(GuardedControls, SliderValueSetUntoldThenTellsAgain) {
    auto* s = Add<NoChangeSlider>();
    s->setRange(0, 100);
    const auto told = Watch(s, &NoChangeSlider::TellWindowValueChanged);
    s->respondToChange = true;
    s->SetValueUntold(40);
    EXPECT_EQ(s->value(), 40);
    EXPECT_EQ(*told, 0);
    EXPECT_TRUE(s->respondToChange);
    s->setValue(41);
    EXPECT_EQ(*told, 1) << "the next change is told";
}

TEST_F(GuardedControls, PersonsChangeWhileTheFlagIsFalseIsDropped) {
    auto* s = Add<NoChangeSlider>();
    s->setRange(0, 100);
    const auto told = Watch(s, &NoChangeSlider::TellWindowValueChanged);
    Focus(s);
    Press(s, Qt::Key_Right);
    EXPECT_EQ(s->value(), 1);
    EXPECT_EQ(*told, 0);
    s->respondToChange = true;
    Press(s, Qt::Key_Right);
    EXPECT_EQ(s->value(), 2);
    EXPECT_EQ(*told, 1);
}

TEST_F(GuardedControls, PopUpTellsOnlyWhileAllowed) {
    auto* p = Add<NoChangePopUp>();
    const auto told = Watch(p, &NoChangePopUp::TellWindowChange);
    p->addItems({"Port", "Starboard", "Both"});
    p->setCurrentIndex(1);
    EXPECT_EQ(*told, 0);
    p->respondToChange = true;
    p->setCurrentIndex(2);
    EXPECT_EQ(*told, 1);
    p->setCurrentIndex(2);
    EXPECT_EQ(*told, 1) << "selecting the selected row tells nothing";
    p->setCurrentIndex(0);
    EXPECT_EQ(*told, 2);
    p->respondToChange = false;
    p->setCurrentIndex(1);
    EXPECT_EQ(*told, 2);
}

TEST_F(GuardedControls, DeferredPattern) {
    auto* s = Add<NoChangeSlider>();
    s->setRange(0, 5000);
    const auto told = Watch(s, &NoChangeSlider::TellWindowValueChanged);
    platform::qt::OneShotTimer timer(window_.get(), 20);
    QObject::connect(&timer, &platform::qt::OneShotTimer::Action, [s] { s->respondToChange = true; });
    s->respondToChange = false;
    s->setValue(2500);
    timer.Start();
    s->setValue(2600);  // still before the timer
    EXPECT_EQ(*told, 0);
    ASSERT_TRUE(testing_qt::FireUntil(*window_, [s] { return s->respondToChange; }));
    s->setValue(2700);
    EXPECT_EQ(*told, 1) << "a change after the timer reaches the window";
}

}  // namespace
