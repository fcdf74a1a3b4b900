/*
 * Each value change reaches ValueChanged through a guarded call; setValue signals before it
 * returns, so SetValueUntold only needs the flag off around it.
 */
#include "controls/NoChangeSlider.h"

#include "platform/qt/GuardedCall.h"

NoChangeSlider::NoChangeSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QSlider::valueChanged, this,
            [this] { platform::qt::GuardedCall(this, "ValueChanged", [this] { ValueChanged(); }); });
}

void NoChangeSlider::ValueChanged() {
    if (respondToChange) emit TellWindowValueChanged();
}

void NoChangeSlider::SetValueUntold(int value) {
    respondToChange = false;
    setValue(value);
    respondToChange = true;
}
