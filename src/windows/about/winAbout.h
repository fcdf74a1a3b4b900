#pragma once
// The About window: the product's name, its tagline and a few fixed texts. It
// takes the place of the window that was in front; a click anywhere in it
// brings back the home window and closes it.
#include "app/gui/ShellWindow.h"

class QLabel;

class winAbout : public ShellWindow {
    Q_OBJECT

public:
    winAbout();

    QLabel* stTobrin;
    QLabel* sbDesign;
    QLabel* stComments;
    QLabel* stWeb;
    QLabel* stStrakeon;
    QLabel* stDedication;

    static constexpr int32_t kWindowCode = 15;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Open();
    void MouseDown();
};
