#include "windows/okcancel/winOKCancel.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/gui/Menu.h"
#include "app/gui/ShellWindow.h"
#include "platform/Graphics.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowList.h"

namespace {

// The layout is in pixels, so are its type sizes.
QFont systemFont(int pixels, bool bold) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

winOKCancel::winOKCancel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      body_(new QWidget(this)),
      bar_(Menu::Get().NewBarFor(this)),
      pbOK(new QPushButton(QStringLiteral("OK"), body_)),
      pbCancel(new QPushButton(QStringLiteral("Cancel"), body_)),
      stMessage(new QLabel(QStringLiteral("Message"), body_)),
      cnCaution(new platform::qt::Canvas(body_)) {
    setObjectName(QStringLiteral("winOKCancel"));
    setWindowTitle(QStringLiteral("OK or Cancel"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->setMenuBar(bar_);
    body_->setObjectName(QStringLiteral("body"));
    body_->setFixedSize(400, 250);
    frame->addWidget(body_);
    frame->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    setModal(true);

    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setGeometry(310, 197, 69, 20);
    pbOK->setFont(systemFont(12, false));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    pbCancel->setGeometry(229, 197, 69, 20);
    pbCancel->setFont(systemFont(12, false));
    // Neither button is the default of the layout: a dialog would otherwise make
    // its first button the default when shown, and Return would answer OK.
    pbOK->setAutoDefault(false);
    pbCancel->setAutoDefault(false);
    stMessage->setObjectName(QStringLiteral("stMessage"));
    stMessage->setGeometry(95, 45, 280, 130);
    stMessage->setFont(systemFont(13, true));
    stMessage->setWordWrap(true);
    stMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stMessage->setTextFormat(Qt::PlainText);  // a message with "<" is text, not markup
    cnCaution->setObjectName(QStringLiteral("cnCaution"));
    cnCaution->setGeometry(15, 14, 55, 49);
    cnCaution->SetPaintHandler([this](platform::Graphics& g) { cnCaution_Paint(g); });

    connect(pbOK, &QPushButton::clicked, this,
            [this] { platform::qt::GuardedCall(this, "pbOK_Action", [this] { pbOK_Action(); }); });
    connect(pbCancel, &QPushButton::clicked, this,
            [this] { platform::qt::GuardedCall(this, "pbCancel_Action", [this] { pbCancel_Action(); }); });

    platform::qt::WindowList::Instance().Register(this, "winOKCancel");

    // The answer starts on the safe one.
    App::Get().fGlobalBoolean = false;
    pbOK_Open();
    pbCancel_Open();
    stMessage_Open();
    Open();
    // Fixed at once to the bar and the body as opened, not only when shown.
    frame->activate();
}

bool winOKCancel::Ask() {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    if (!parent) parent = platform::qt::WindowList::Instance().Front();
    // On the heap and watched: the parent may go away while the question is open.
    QPointer<winOKCancel> window = new winOKCancel(parent);
    platform::qt::ModalGuard::Exec(*window);
    delete window.data();
    return App::Get().fGlobalBoolean;
}

void winOKCancel::Open() { setWindowTitle(QString::fromStdString(App::Get().sGlobalWindowTitle)); }

void winOKCancel::pbOK_Open() {
    if (App::Get().iGlobalInteger == 1) pbOK->setDefault(true);
}

void winOKCancel::pbCancel_Open() {
    if (App::Get().iGlobalInteger == 2) pbCancel->setDefault(true);
    // Space presses the focused button: let that be the safe one.
    pbCancel->setFocus();
}

void winOKCancel::stMessage_Open() {
    stMessage->setText(platform::qt::QtServices::DialogText(App::Get().sGlobalMessage));
    // A long question makes the window taller instead of being cut off.
    if (const int extra = ShellWindow::ExtraHeightFor(stMessage); extra > 0) {
        stMessage->resize(stMessage->width(), stMessage->height() + extra);
        for (QPushButton* button : {pbOK, pbCancel}) button->move(button->x(), button->y() + extra);
        body_->setFixedSize(body_->width(), body_->height() + extra);
    }
}

void winOKCancel::cnCaution_Paint(platform::Graphics& g) {
    // The canvas keeps a picture of its own; it shows the window's background around the icon.
    const QColor back = palette().color(QPalette::Window);
    g.SetColor(platform::Color::RGB(back.red(), back.green(), back.blue()));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.DrawCautionIcon(0, 0);
}

void winOKCancel::pbOK_Action() {
    App::Get().fGlobalBoolean = true;
    accept();
}

void winOKCancel::pbCancel_Action() {
    App::Get().fGlobalBoolean = false;
    reject();
}

void winOKCancel::done(int result) {
    // Whatever closes the window without OK (the close box, Escape) answers Cancel.
    if (result != QDialog::Accepted) App::Get().fGlobalBoolean = false;
    QDialog::done(result);
}
