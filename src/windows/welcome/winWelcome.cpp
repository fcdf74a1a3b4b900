#include "windows/welcome/winWelcome.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "app/App.h"
#include "app/gui/AppGui.h"
#include "model/design/Kayak.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/WindowList.h"
#include "windows/welcome/WelcomeBackdrop.h"

std::function<int64_t()> winWelcome::TickSource = [] { return platform::Clock::Ticks(); };

winWelcome::winWelcome() : ShellWindow("winWelcome") {
    setWindowTitle(QStringLiteral("Strakeon Pro"));
    SetBodySize(800, 575);
    cnBackdrop = new QLabel(Body());
    cnBackdrop->setObjectName(QStringLiteral("cnBackdrop"));
    cnBackdrop->setGeometry(0, 0, 800, 575);
    cnBackdrop->setPixmap(QPixmap::fromImage(WelcomeBackdrop::Picture(QSize(800, 575))));
    cnBackdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    stProgramName = StillText(Body(), "stProgramName", QStringLiteral("StrakeonPro"), QRect(408, 22, 300, 20), 18,
                              true, QColor(0, 0, 255), Qt::AlignCenter);
    stKayakDesign = StillText(Body(), "stKayakDesign", QStringLiteral("Kayak Design Software"),
                              QRect(416, 74, 300, 20), 13, false, Qt::black, Qt::AlignCenter);
    tiStartCalc = new platform::qt::OneShotTimer(this, 10, QStringLiteral("tiStartCalc"));
    tiLeave = new platform::qt::OneShotTimer(this, 1000, QStringLiteral("tiLeave"));
    connect(tiStartCalc, &platform::qt::OneShotTimer::Action, this, &winWelcome::tiStartCalc_Action);
    connect(tiLeave, &platform::qt::OneShotTimer::Action, this, &winWelcome::tiLeave_Action);
    setFocusPolicy(Qt::StrongFocus);
    Open();
    // Centred on the main screen, by its frame once the window manager has drawn one.
    SetPlacement(Placement::Centred);
}

void winWelcome::Open() {
    setCursor(Qt::WaitCursor);
    upTime = 4;
}

void winWelcome::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void winWelcome::showEvent(QShowEvent* event) {
    ShellWindow::showEvent(event);
    // Where the window system activates nothing, showing counts as the first
    // activation; an activation that follows within the timer's period only
    // restarts its count.
    if (!event->spontaneous()) Activate();
}

void winWelcome::Activate() { tiStartCalc->Start(); }

void winWelcome::tiStartCalc_Action() {
    const int64_t start = TickSource();
    App::Get().Oskra->UM->UpdateIfNecessary(DesignResult::allXS);
    const int64_t stop = TickSource();
    const double elapsed = static_cast<double>(stop - start) * 0.01666667;
    if (elapsed < upTime) {
        tiLeave->SetPeriod(platform::ToInt32((upTime - elapsed) * 1000.0));
        tiLeave->Start();
    } else {
        leave();
    }
}

void winWelcome::tiLeave_Action() { leave(); }

void winWelcome::mousePressEvent(QMouseEvent* event) {
    event->accept();
    platform::qt::GuardedCall(this, "MouseDown", [this] { MouseDown(); });
}

void winWelcome::MouseDown() {
    tiLeave->SetPeriod(1);
    if (tiLeave->IsPending()) tiLeave->Start();  // the new period counts from now
}

void winWelcome::keyPressEvent(QKeyEvent* event) {
    event->accept();
    platform::qt::GuardedCall(this, "KeyDown", [this] { KeyDown(); });
}

void winWelcome::KeyDown() { leave(); }

void winWelcome::leave() {
    if (!AppGui::Get().ShowHomeWindow()) {
        // No home window to go to: the window stays, no longer busy.
        unsetCursor();
        return;
    }
    if (QWidget* behind = platform::qt::WindowList::Instance().At(1)) behind->close();
}

void winWelcome::Closing() {
    // Nothing of this window may run after it has closed.
    tiStartCalc->Stop();
    tiLeave->Stop();
    unsetCursor();
}
