#pragma once
// The widget of the equal-scale canvas: a canvas that keeps its own picture, with
// the core canvas bound to its graphics. When it opens (first shown) it renews
// the point list and then raises TellWindowOpen, before its paint handler first
// runs, so the window's handler can set the extents and call InitialDimension
// for the first picture. Paint, mouse, key and focus events go to the window's
// handlers of the canvas unchanged.
#include "drawing/cnIsotropic.h"
#include "platform/qt/Canvas.h"

class IsotropicCanvas : public platform::qt::Canvas {
    Q_OBJECT

public:
    explicit IsotropicCanvas(QWidget* parent = nullptr);

    cnIsotropic& Core() { return core_; }
    bool IsOpen() const { return opened_; }

signals:
    void TellWindowOpen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    cnIsotropic core_;
    bool opened_ = false;
};
