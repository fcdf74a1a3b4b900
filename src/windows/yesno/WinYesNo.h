#pragma once
// The modal yes/no question. It takes its message, default button (1 Yes, 2 No,
// any other value none) and title from the dialog channel when it opens and
// leaves the answer in the dialog channel's fGlobalBoolean: true after Yes, false after
// No. The answer starts on No, and closing the window answers No, so a close
// never hands back an earlier question's answer; Escape answers nothing. Each
// question makes a new window, with the questions' menu bar above its content,
// 400 x 250 at opening; the window has close, minimise and maximise buttons and
// takes any size from 64 x 64 to 32000 x 32000, its controls staying in place.
#include "app/gui/QuestionWindow.h"

class WinYesNo : public QuestionWindow {
    Q_OBJECT

public:
    explicit WinYesNo(QWidget* parent = nullptr);

    // Shows a new window modally over the front window; the answer.
    static bool Ask();

    QPushButton* pbYes;
    QPushButton* pbNo;

private:
    void Open();
    void stMessage_Open();
    void pbYes_Open();
    void pbNo_Open();
    void pbYes_Action();
    void pbNo_Action();
};
