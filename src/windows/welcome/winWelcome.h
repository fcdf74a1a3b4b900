#pragma once
// The first window: the program's name over its backdrop while every
// cross-section of the design is computed once. It stays at least upTime
// seconds from the start of that calculation, then opens the home window and
// closes itself; a key leaves at once, a click ends the remaining wait. It does
// not announce itself to the window manager, so only Quit is available while it
// shows. Until the program has a home window it stays up.
#include <QLabel>
#include <cstdint>
#include <functional>

#include "app/gui/ShellWindow.h"
#include "platform/qt/OneShotTimer.h"

class winWelcome : public ShellWindow {
    Q_OBJECT

public:
    winWelcome();

    int32_t upTime = 0;  // seconds, counted from the start of the calculation

    QLabel* cnBackdrop;
    QLabel* stProgramName;
    QLabel* stKayakDesign;
    platform::qt::OneShotTimer* tiStartCalc;
    platform::qt::OneShotTimer* tiLeave;

    // The tick counter the timing reads (60 a second); tests replace it.
    static std::function<int64_t()> TickSource;

    void tiStartCalc_Action();
    void tiLeave_Action();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void Closing() override;

private:
    void Open();
    void Activate();
    void MouseDown();
    void KeyDown();
    void leave();
};
