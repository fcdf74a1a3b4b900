#include "windows/okcancel/winOKCancel.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/gui/QuestionDialog.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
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
    : QuestionWindow(parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint,
                     QSize(400, 250)),
      pbOK(new QPushButton(QStringLiteral("OK"), Body())),
      pbCancel(new QPushButton(QStringLiteral("Cancel"), Body())),
      stMessage(new QLabel(QStringLiteral("Message"), Body())),
      cnCaution(new platform::qt::Canvas(Body())) {
    setObjectName(QStringLiteral("winOKCancel"));
    setWindowTitle(QStringLiteral("OK or Cancel"));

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
    platform::Dialog().fGlobalBoolean = false;
    pbOK_Open();
    pbCancel_Open();
    stMessage_Open();
    Open();
    FixSize();
}

bool winOKCancel::Ask() {
    // On the heap and watched: the parent may go away while the question is open.
    QPointer<winOKCancel> window = new winOKCancel(QuestionDialog::Parent());
    platform::qt::ModalGuard::Exec(*window);
    delete window.data();
    return platform::Dialog().fGlobalBoolean;
}

void winOKCancel::Open() { setWindowTitle(QString::fromStdString(platform::Dialog().sGlobalWindowTitle)); }

void winOKCancel::pbOK_Open() {
    if (platform::Dialog().iGlobalInteger == 1) pbOK->setDefault(true);
}

void winOKCancel::pbCancel_Open() {
    if (platform::Dialog().iGlobalInteger == 2) pbCancel->setDefault(true);
    // Space presses the focused button: let that be the safe one.
    pbCancel->setFocus();
}

void winOKCancel::stMessage_Open() {
    // A long question makes the window taller instead of being cut off.
    if (const int extra = QuestionDialog::ShowMessage(stMessage, {pbOK, pbCancel}); extra > 0) {
        GrowBody(extra);
    }
}

void winOKCancel::cnCaution_Paint(platform::Graphics& g) {
    QuestionDialog::PaintCaution(g, *this);
}

void winOKCancel::pbOK_Action() {
    platform::Dialog().fGlobalBoolean = true;
    accept();
}

void winOKCancel::pbCancel_Action() {
    platform::Dialog().fGlobalBoolean = false;
    reject();
}

void winOKCancel::done(int result) {
    // Whatever closes the window without OK (the close box, Escape) answers Cancel.
    if (result != QDialog::Accepted) platform::Dialog().fGlobalBoolean = false;
    QDialog::done(result);
}
