/*
 * Each index change goes through a guarded call to Change, where respondToChange decides whether
 * the window hears it.
 */
#include "controls/NoChangePopUp.h"

#include "platform/qt/GuardedCall.h"

NoChangePopUp::NoChangePopUp(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { platform::qt::GuardedCall(this, "Change", [this] { Change(); }); });
}

void NoChangePopUp::Change() {
    if (respondToChange) emit TellWindowChange();
}
