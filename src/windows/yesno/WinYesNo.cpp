#include "windows/yesno/WinYesNo.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/gui/QuestionDialog.h"
#include "app/gui/ShellWindow.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ModalGuard.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, 197, 69, 20);
    b->setFont(ShellWindow::LayoutFont(12));
    // Only the button the question names is the default: Return must not answer
    // whichever button happens to have the focus.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

WinYesNo::WinYesNo(QWidget* parent) : QuestionWindow(parent, Qt::Dialog, QSize(400, 250)) {
    setObjectName(QStringLiteral("WinYesNo"));
    setWindowTitle(QStringLiteral("Yes or No?"));
    cnCaution = new platform::qt::Canvas(Body());
    cnCaution->setObjectName(QStringLiteral("cnCaution"));
    cnCaution->setGeometry(15, 14, 55, 49);
    cnCaution->SetPaintHandler([this](platform::Graphics& g) { cnCaution_Paint(g); });
    stMessage = new QLabel(QStringLiteral("Message"), Body());
    stMessage->setObjectName(QStringLiteral("stMessage"));
    stMessage->setGeometry(95, 45, 280, 130);
    stMessage->setFont(ShellWindow::LayoutFont(13, true));
    stMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stMessage->setWordWrap(true);
    stMessage->setTextFormat(Qt::PlainText);
    pbYes = button(Body(), "pbYes", "Yes", 310);
    pbNo = button(Body(), "pbNo", "No", 229);
    connect(pbYes, &QPushButton::clicked, this, &WinYesNo::pbYes_Action);
    connect(pbNo, &QPushButton::clicked, this, &WinYesNo::pbNo_Action);
    stMessage_Open();
    pbYes_Open();
    pbNo_Open();
    Open();
    FixSize();
}

void WinYesNo::stMessage_Open() {
    // A long question makes the window taller instead of being cut off.
    if (const int extra = QuestionDialog::ShowMessage(stMessage, {pbYes, pbNo}); extra > 0) {
        GrowBody(extra);
    }
}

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

void WinYesNo::cnCaution_Paint(platform::Graphics& g) {
    QuestionDialog::PaintCaution(g, *this);
}

void WinYesNo::pbYes_Action() {
    platform::Dialog().fGlobalBoolean = true;
    done(QDialog::Accepted);
}

void WinYesNo::pbNo_Action() {
    platform::Dialog().fGlobalBoolean = false;
    done(QDialog::Rejected);
}

void WinYesNo::done(int result) {
    // Every way out but the Yes button (No, Escape, the window's close) answers No.
    if (result != QDialog::Accepted) platform::Dialog().fGlobalBoolean = false;
    QDialog::done(result);
}

bool WinYesNo::Ask() {
    QPointer<WinYesNo> window = new WinYesNo(QuestionDialog::Parent());
    platform::qt::ModalGuard::Exec(*window);
    delete window.data();
    return platform::Dialog().fGlobalBoolean;
}
