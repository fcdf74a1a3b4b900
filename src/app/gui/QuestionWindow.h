#pragma once
// The frame the yes/no and OK/cancel questions share. Like every window of the
// program a question has the menu bar of the shared menus, above a content area
// that holds its controls; no command acts while a question is open, so the
// bar's items stand greyed until it has closed. Both questions show the caution
// icon and the message at the same places, and answer through the dialog
// channel (platform::Dialog()). Neither has a cancel button: Escape answers
// nothing and leaves the question open.
#include <QDialog>
#include <QSize>
#include <initializer_list>

class QKeyEvent;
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

    // The content's limits of a resizable question, the menu bar not counted.
    static constexpr QSize kMinimumBody{64, 64};
    static constexpr QSize kMaximumBody{32000, 32000};

public slots:
    // Whatever closes the window but the answer that says yes (the other
    // button, the close box) answers false.
    void done(int result) override;

protected:
    enum class Sizing { Fixed, Resizable };

    // A resizable question opens at bodySize and takes any size within the
    // limits above; its controls keep their places, so resizing moves nothing.
    QuestionWindow(QWidget* parent, Qt::WindowFlags flags, QSize bodySize, Sizing sizing);

    void keyPressEvent(QKeyEvent* event) override;

    // One of the two answer buttons on the row at the foot of the content. Only
    // the button the question names is the default: Return must not answer
    // whichever button happens to have the focus.
    QPushButton* AnswerButton(const char* name, const char* caption, int left);
    // The message text shown; a long question makes the window taller instead
    // of being cut off, the buttons moved down by as much.
    void ShowMessage(std::initializer_list<QPushButton*> buttons);
    // The content taller by `extra` pixels, for a message that needs them.
    void GrowBody(int extra);
    // The window sized to the bar and the content as they now stand (and, when
    // fixed, held there), so its size is right before it is first shown.
    void FixSize();

private:
    const Sizing sizing_;
    QSize openingBody_;
    QVBoxLayout* frame_;
    QWidget* body_;
    QMenuBar* bar_;
};
