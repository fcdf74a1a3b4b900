#pragma once
// The widget of the graph canvas: a canvas that keeps its own picture, with the
// core graph canvas bound to its graphics.
#include "controls/CoreCanvasOf.h"
#include "drawing/cnGraph.h"

class GraphCanvas : public CoreCanvasOf<cnGraph> {
    Q_OBJECT

public:
    explicit GraphCanvas(QWidget* parent = nullptr) : CoreCanvasOf(parent) {}
};
