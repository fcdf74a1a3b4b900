#pragma once
// The frame the yes/no and OK/cancel questions share. Like every window of the
// program a question has the menu bar of the shared menus, above a content area
// of fixed size that holds its controls; no command acts while a question is
// open, so the bar's items stand greyed until it has closed.
#include <QDialog>
#include <QSize>

class QMenuBar;
class QVBoxLayout;

class QuestionWindow : public QDialog {
    Q_OBJECT

public:
    // The content area below the menu bar; the controls' places are within it.
    QWidget* Body() const { return body_; }
    QMenuBar* Bar() const { return bar_; }

protected:
    QuestionWindow(QWidget* parent, Qt::WindowFlags flags, QSize bodySize);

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
