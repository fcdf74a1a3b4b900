#pragma once
// A widget canvas with a core canvas (graph or equal-scale) bound to its
// graphics. When it opens (first shown) it renews the core's point list and then
// raises TellWindowOpen, before its paint handler first runs. Paint, mouse, key
// and focus events go to the window's handlers unchanged.
#include "platform/qt/Canvas.h"

class CoreCanvas : public platform::qt::Canvas {
    Q_OBJECT

public:
    bool IsOpen() const { return opened_; }

signals:
    void TellWindowOpen();

protected:
    explicit CoreCanvas(QWidget* parent);

    // The core's own opening, run once, before TellWindowOpen.
    virtual void OpenCore() = 0;
    void showEvent(QShowEvent* event) override;

private:
    bool opened_ = false;
};
