#include "app/gui/QuestionWindow.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "app/gui/Menu.h"

QuestionWindow::QuestionWindow(QWidget* parent, Qt::WindowFlags flags, QSize bodySize)
    : QDialog(parent, flags),
      frame_(new QVBoxLayout(this)),
      body_(new QWidget(this)),
      bar_(Menu::Get().NewBarFor(this)) {
    frame_->setContentsMargins(0, 0, 0, 0);
    frame_->setSpacing(0);
    frame_->setMenuBar(bar_);
    body_->setObjectName(QStringLiteral("body"));
    body_->setFixedSize(bodySize);
    frame_->addWidget(body_);
    frame_->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    setModal(true);
}

void QuestionWindow::GrowBody(int extra) { body_->setFixedSize(body_->width(), body_->height() + extra); }

void QuestionWindow::FixSize() { frame_->activate(); }
