/*
 * Asks an OK/Cancel question and hands back a bool. Ask() makes the window, runs it modally and
 * then reads the flag that the two button handlers write. The dialog channel has to be filled
 * before Ask() is called, because the opening steps read it while the window is being constructed.
 */
#include "windows/okcancel/winOKCancel.h"

#include <QPointer>
#include <QPushButton>

#include "app/gui/QuestionDialog.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/WindowList.h"

winOKCancel::winOKCancel(QWidget* parent)
    : QuestionWindow(parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint,
                     QSize(400, 250), Sizing::Fixed),
      pbOK(AnswerButton("pbOK", "OK", 310)),
      pbCancel(AnswerButton("pbCancel", "Cancel", 229)) {
    setObjectName(QStringLiteral("winOKCancel"));
    setWindowTitle(QStringLiteral("OK or Cancel"));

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
    // If the window was destroyed while open, the pointer is null here and the delete does
    // nothing; the answer still comes from the channel.
    delete window.data();
    return platform::Dialog().fGlobalBoolean;
}

// Replaces the title the constructor set first.
void winOKCancel::Open() { setWindowTitle(QString::fromStdString(platform::Dialog().sGlobalWindowTitle)); }

void winOKCancel::pbOK_Open() {
    if (platform::Dialog().iGlobalInteger == 1) pbOK->setDefault(true);
}

void winOKCancel::pbCancel_Open() {
    if (platform::Dialog().iGlobalInteger == 2) pbCancel->setDefault(true);
    // Space presses the focused button: let that be the safe one.
    pbCancel->setFocus();
}

void winOKCancel::stMessage_Open() { ShowMessage({pbOK, pbCancel}); }

void winOKCancel::pbOK_Action() {
    // Set before accept() ends the question, since Ask() reads this flag and ignores the dialog's
    // result code.
    platform::Dialog().fGlobalBoolean = true;
    accept();
}

void winOKCancel::pbCancel_Action() {
    platform::Dialog().fGlobalBoolean = false;
    reject();
}
