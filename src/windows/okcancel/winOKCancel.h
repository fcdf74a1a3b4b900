#pragma once
// The modal OK/cancel question. It takes its message, default button (1 OK,
// 2 Cancel, any other value none) and title from the dialog channel of App and
// leaves the answer in App::Get().fGlobalBoolean: true after OK, false after
// Cancel. The answer starts on Cancel, and closing the window (or Escape)
// answers Cancel, so a close never hands back an earlier question's answer.
// Each question makes a new window. Like every window it has its own menu bar,
// above the 400 x 250 content that holds the controls; no command acts while
// the question is open.
#include <QDialog>

class QLabel;
class QMenuBar;
class QPushButton;

namespace platform {
class Graphics;
}
namespace platform::qt {
class Canvas;
}

class winOKCancel : public QDialog {
    Q_OBJECT

    // Made first: the controls are made inside the body.
    QWidget* body_;
    QMenuBar* bar_;

public:
    explicit winOKCancel(QWidget* parent = nullptr);

    // Shows a new window modally over the front window; the answer.
    static bool Ask();

    // The content area below the menu bar; the controls' places are within it.
    QWidget* Body() const { return body_; }
    QMenuBar* Bar() const { return bar_; }

    QPushButton* pbOK;
    QPushButton* pbCancel;
    QLabel* stMessage;
    platform::qt::Canvas* cnCaution;

public slots:
    void done(int result) override;

private:
    void Open();
    void pbOK_Open();
    void pbOK_Action();
    void pbCancel_Open();
    void pbCancel_Action();
    void stMessage_Open();
    void cnCaution_Paint(platform::Graphics& g);
};
