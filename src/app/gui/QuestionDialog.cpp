/*
 * Picks the window a question opens over, paints its caution icon and fits its label to the
 * application's global message, handing the growth back so that the caller can enlarge its window.
 */
#include "app/gui/QuestionDialog.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "app/gui/ShellWindow.h"
#include "platform/Graphics.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowList.h"

namespace QuestionDialog {

QWidget* Parent() {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    if (!parent) parent = platform::qt::WindowList::Instance().Front();
    return parent;
}

void PaintCaution(platform::Graphics& g, const QWidget& window) {
    const QColor back = window.palette().color(QPalette::Window);
    g.SetColor(platform::Color::RGB(back.red(), back.green(), back.blue()));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.DrawCautionIcon(0, 0);
}

int ShowMessage(QLabel* message, std::initializer_list<QPushButton*> buttons) {
    message->setText(platform::qt::QtServices::DialogText(App::Get().sGlobalMessage));
    // Measured after the text is set, since the label's own text is what is measured. Where 130
    // pixels are available and the text needs 156, extra is 26 and a button at 197 goes to 223.
    const int extra = ShellWindow::ExtraHeightFor(message);
    if (extra <= 0) return 0;
    message->resize(message->width(), message->height() + extra);
    for (QPushButton* button : buttons) button->move(button->x(), button->y() + extra);
    return extra;
}

}  // namespace QuestionDialog
