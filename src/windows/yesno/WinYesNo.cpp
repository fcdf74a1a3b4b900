/*
 * Runs the yes/no question entirely through the shared dialog channel: Ask makes a window, whose
 * constructor reads the channel and presets the answer, a button stores its answer and ends the
 * modal run, and Ask returns what the channel then holds.
 */
#include "windows/yesno/WinYesNo.h"

#include <QPointer>
#include <QPushButton>

#include "app/gui/QuestionDialog.h"
#include "platform/Services.h"
#include "platform/qt/ModalGuard.h"

WinYesNo::WinYesNo(QWidget* parent)
    : QuestionWindow(parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
                     QSize(400, 250), Sizing::Resizable) {
    setObjectName(QStringLiteral("WinYesNo"));
    setWindowTitle(QStringLiteral("Yes or No?"));
    pbYes = AnswerButton("pbYes", "Yes", 310);
    pbNo = AnswerButton("pbNo", "No", 229);
    connect(pbYes, &QPushButton::clicked, this, &WinYesNo::pbYes_Action);
    connect(pbNo, &QPushButton::clicked, this, &WinYesNo::pbNo_Action);
    // The buttons must already exist here, since the openings pass them on or set the default on
    // them.
    stMessage_Open();
    pbYes_Open();
    pbNo_Open();
    Open();
    FixSize();
}

void WinYesNo::stMessage_Open() { ShowMessage({pbYes, pbNo}); }

void WinYesNo::pbYes_Open() {
    if (platform::Dialog().iGlobalInteger == 1) pbYes->setDefault(true);
}

void WinYesNo::pbNo_Open() {
    if (platform::Dialog().iGlobalInteger == 2) pbNo->setDefault(true);
}

void WinYesNo::Open() {
    setWindowTitle(QString::fromStdString(platform::Dialog().sGlobalWindowTitle));
    platform::Dialog().fGlobalBoolean = false;
}

void WinYesNo::pbYes_Action() {
    platform::Dialog().fGlobalBoolean = true;
    done(QDialog::Accepted);
}

void WinYesNo::pbNo_Action() {
    platform::Dialog().fGlobalBoolean = false;
    done(QDialog::Rejected);
}

bool WinYesNo::Ask() {
    // The pointer turns null if the window is destroyed during the modal run, and deleting null
    // does nothing.
    QPointer<WinYesNo> window = new WinYesNo(QuestionDialog::Parent());
    platform::qt::ModalGuard::Exec(*window);
    delete window.data();
    // The answer lives in the channel, not in the window, so it can be read after the delete.
    return platform::Dialog().fGlobalBoolean;
}
