#pragma once
// The widget of the graph canvas: a canvas that keeps its own picture, with the
// core graph canvas bound to its graphics. When it opens (first shown) it renews
// the point list and then raises TellWindowOpen, before its paint handler first
// runs. Paint, mouse, key and focus events go to the window's handlers unchanged.
#include "drawing/cnGraph.h"
#include "platform/qt/Canvas.h"

class GraphCanvas : public platform::qt::Canvas {
    Q_OBJECT

public:
    explicit GraphCanvas(QWidget* parent = nullptr);

    cnGraph& Core() { return core_; }
    bool IsOpen() const { return opened_; }

signals:
    void TellWindowOpen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    cnGraph core_;
    bool opened_ = false;
};
