#pragma once
// The modal OK/cancel question. It takes its message, default button (1 OK,
// 2 Cancel, any other value none) and title from the dialog channel and
// leaves the answer in the dialog channel's fGlobalBoolean: true after OK, false after
// Cancel. The answer starts on Cancel, and closing the window answers Cancel,
// so a close never hands back an earlier question's answer; Escape answers
// nothing. Each question makes a new window of fixed size, with the questions'
// menu bar above its 400 x 250 content, a close and a minimise button.
#include "app/gui/QuestionWindow.h"

class winOKCancel : public QuestionWindow {
    Q_OBJECT

public:
    explicit winOKCancel(QWidget* parent = nullptr);

    // Shows a new window modally over the front window; the answer.
    static bool Ask();

    QPushButton* pbOK;
    QPushButton* pbCancel;

private:
    void Open();
    void pbOK_Open();
    void pbOK_Action();
    void pbCancel_Open();
    void pbCancel_Action();
    void stMessage_Open();
};
