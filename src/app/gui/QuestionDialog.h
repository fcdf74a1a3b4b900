#pragma once
// What the yes/no and OK/cancel questions share: the window they open over,
// the caution icon on the window's own background, and the message that makes
// the window taller rather than being cut off.
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;
namespace platform {
class Graphics;
}

namespace QuestionDialog {

// The window a question opens over: the open modal one, else the active one,
// else the program's front window (none when it has no window).
QWidget* Parent();

// The caution icon at the canvas's top left, the rest of the canvas in the
// background colour of `window` (the canvas keeps a picture of its own, blank
// white until painted).
void PaintCaution(platform::Graphics& g, const QWidget& window);

// The message text as the question shows it; a text too long for the label
// makes the label taller and moves the buttons down by as much. Returns how
// many pixels taller the window must be (0 when the text fits).
int ShowMessage(QLabel* message, std::initializer_list<QPushButton*> buttons);

}  // namespace QuestionDialog
