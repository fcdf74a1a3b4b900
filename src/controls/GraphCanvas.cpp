/*
 * Opens the core canvas and then tells the window, once, before the first show reaches the base
 * class.
 */
#include "controls/GraphCanvas.h"

#include "platform/qt/GuardedCall.h"

GraphCanvas::GraphCanvas(QWidget* parent) : platform::qt::Canvas(parent), core_(Graphics()) {}

void GraphCanvas::showEvent(QShowEvent* event) {
    if (!opened_) {
        opened_ = true;
        core_.Open();
        platform::qt::GuardedCall(this, "TellWindowOpen", [this] { emit TellWindowOpen(); });
    }
    platform::qt::Canvas::showEvent(event);
}
