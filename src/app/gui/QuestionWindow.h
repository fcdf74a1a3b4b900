#pragma once
// The frame the yes/no and OK/cancel questions share. Like every window of the
// program a question has the menu bar of the shared menus, above a content area
// of fixed size that holds its controls; no command acts while a question is
// open, so the bar's items stand greyed until it has closed. Both questions
// show the caution icon and the message at the same places, and answer through
// the dialog channel (platform::Dialog()).
#include <QDialog>
#include <QSize>
#include <initializer_list>

class QLabel;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace platform::qt {
class Canvas;
}

class QuestionWindow : public QDialog {
    Q_OBJECT

public:
    // The content area below the menu bar; the controls' places are within it.
    QWidget* Body() const { return body_; }
    QMenuBar* Bar() const { return bar_; }

    platform::qt::Canvas* cnCaution;
    QLabel* stMessage;

public slots:
    // Whatever closes the window but the answer that says yes (the other
    // button, Escape, the close box) answers false.
    void done(int result) override;

protected:
    QuestionWindow(QWidget* parent, Qt::WindowFlags flags, QSize bodySize);

    // One of the two answer buttons on the row at the foot of the content. Only
    // the button the question names is the default: Return must not answer
    // whichever button happens to have the focus.
    QPushButton* AnswerButton(const char* name, const char* caption, int left);
    // The message text shown; a long question makes the window taller instead
    // of being cut off, the buttons moved down by as much.
    void ShowMessage(std::initializer_list<QPushButton*> buttons);
    // The content taller by `extra` pixels, for a message that needs them.
    void GrowBody(int extra);
    // The window fixed to the bar and the content as they now stand, so its
    // size is right before it is first shown.
    void FixSize();

private:
    QVBoxLayout* frame_;
    QWidget* body_;
    QMenuBar* bar_;
};
