#include "controls/CoreCanvas.h"

#include "platform/qt/GuardedCall.h"

CoreCanvas::CoreCanvas(QWidget* parent) : platform::qt::Canvas(parent) {}

void CoreCanvas::showEvent(QShowEvent* event) {
    if (!opened_) {
        // Set before the opening, so that handlers of TellWindowOpen find IsOpen true and a nested
        // show does not open the core twice.
        opened_ = true;
        OpenCore();
        platform::qt::GuardedCall(this, "TellWindowOpen", [this] { emit TellWindowOpen(); });
    }
    platform::qt::Canvas::showEvent(event);
}
