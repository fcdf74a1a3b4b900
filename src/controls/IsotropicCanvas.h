#pragma once
// The widget of the equal-scale canvas: a canvas that keeps its own picture, with
// the core canvas bound to its graphics. The window's TellWindowOpen handler sets
// the extents and calls InitialDimension for the first picture.
#include "controls/CoreCanvasOf.h"
#include "drawing/cnIsotropic.h"

class IsotropicCanvas : public CoreCanvasOf<cnIsotropic> {
    Q_OBJECT

public:
    explicit IsotropicCanvas(QWidget* parent = nullptr) : CoreCanvasOf(parent) {}
};
