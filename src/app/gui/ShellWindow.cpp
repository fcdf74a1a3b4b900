#include "app/gui/ShellWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/gui/Menu.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/WindowList.h"

ShellWindow::ShellWindow(const std::string& className, QWidget* parent) : QWidget(parent, Qt::Window) {
    // Title and minimise button only: no close box, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    platform::qt::WindowList::Instance().Register(this, className);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar_ = Menu::Get().NewBarFor(this);
    layout->setMenuBar(bar_);
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    layout->addWidget(body_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShellWindow::SetBodySize(int width, int height) { body_->setFixedSize(width, height); }

QFont ShellWindow::LayoutFont(int points, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

void ShellWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    platform::qt::GuardedCall(this, "Close", [this] { Closing(); });
    event->accept();
}
