#pragma once
// A CoreCanvas holding its core canvas of type `CoreType`, bound to the widget's
// graphics and opened as the widget opens. A template cannot carry Q_OBJECT, so
// each widget class names its own core type in a class of its own.
#include "controls/CoreCanvas.h"

template <class CoreType>
class CoreCanvasOf : public CoreCanvas {
public:
    CoreType& Core() { return core_; }

protected:
    explicit CoreCanvasOf(QWidget* parent) : CoreCanvas(parent), core_(Graphics()) {}

    void OpenCore() override { core_.Open(); }

private:
    CoreType core_;
};
