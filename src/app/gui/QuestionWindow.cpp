/*
 * Builds a modal question with a menu bar above a body whose controls stand at fixed positions;
 * the layout manages only the body as a whole. The buttons must exist before ShowMessage, which
 * moves those it is given, and FixSize must come after it, because the growth kept in openingBody_
 * reaches a resizable window only there. The answer leaves through fGlobalBoolean as the window
 * closes.
 */
#include "app/gui/QuestionWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/gui/Menu.h"
#include "app/gui/QuestionDialog.h"
#include "app/gui/ShellWindow.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/Canvas.h"

QuestionWindow::QuestionWindow(QWidget* parent, Qt::WindowFlags flags, QSize bodySize, Sizing sizing)
    : QDialog(parent, flags),
      sizing_(sizing),
      openingBody_(bodySize),
      frame_(new QVBoxLayout(this)),
      body_(new QWidget(this)),
      bar_(Menu::Get().NewBarFor(this)) {
    frame_->setContentsMargins(0, 0, 0, 0);
    frame_->setSpacing(0);
    frame_->setMenuBar(bar_);
    body_->setObjectName(QStringLiteral("body"));
    frame_->addWidget(body_);
    if (sizing_ == Sizing::Fixed) {
        body_->setFixedSize(bodySize);
        // The window follows the body's fixed size, so GrowBody has only the body to resize.
        frame_->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        body_->setMinimumSize(kMinimumBody);
        body_->setMaximumSize(kMaximumBody);
        // The window's own limits are the content's plus the bar.
        frame_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    }
    setModal(true);

    cnCaution = new platform::qt::Canvas(body_);
    cnCaution->setObjectName(QStringLiteral("cnCaution"));
    cnCaution->setGeometry(15, 14, 55, 49);
    cnCaution->SetPaintHandler([this](platform::Graphics& g) { QuestionDialog::PaintCaution(g, *this); });
    stMessage = new QLabel(QStringLiteral("Message"), body_);
    stMessage->setObjectName(QStringLiteral("stMessage"));
    stMessage->setGeometry(95, 45, 280, 130);
    stMessage->setFont(ShellWindow::LayoutFont(13, true));
    stMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Must stay on: ExtraHeightFor measures the text as word-wrapped at the label's width.
    stMessage->setWordWrap(true);
    stMessage->setTextFormat(Qt::PlainText);  // a message with "<" is text, not markup
}

QPushButton* QuestionWindow::AnswerButton(const char* name, const char* caption, int left) {
    auto* b = new QPushButton(QString::fromLatin1(caption), body_);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, 197, 69, 20);
    b->setFont(ShellWindow::LayoutFont(12));
    b->setAutoDefault(false);
    return b;
}

void QuestionWindow::ShowMessage(std::initializer_list<QPushButton*> buttons) {
    if (const int extra = QuestionDialog::ShowMessage(stMessage, buttons); extra > 0) GrowBody(extra);
}

void QuestionWindow::done(int result) {
    // Only a refusal is written here; an accepted question leaves the flag as it stands. It is
    // written before the base class closes the dialog, so whoever waits for the close finds it
    // set.
    if (result != QDialog::Accepted) platform::Dialog().fGlobalBoolean = false;
    QDialog::done(result);
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button, so Escape chooses neither answer.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuestionWindow::GrowBody(int extra) {
    openingBody_.setHeight(openingBody_.height() + extra);
    // A resizable body keeps its present size until FixSize applies the new height.
    if (sizing_ == Sizing::Fixed) body_->setFixedSize(openingBody_);
}

void QuestionWindow::FixSize() {
    // Pending layout changes take effect now, which is all a fixed window needs.
    frame_->activate();
    if (sizing_ == Sizing::Fixed) return;
    // Nothing in the content asks for a size, so the opening size is set here.
    body_->resize(openingBody_);
    // A body of 400 by 230 under a bar 22 high opens a window of 400 by 252.
    resize(openingBody_.width(), openingBody_.height() + bar_->sizeHint().height());
}
