// Opening, activation, menu preparation and closing of the constraints window,
// and its frame: position, remembered size, limits and title.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/NoChangeSlider.h"
#include "model/design/Kayak.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/constraint/winConstraint.h"

#include <QCheckBox>
#include <QFrame>

void winConstraint::Register() {
    AppGui::Get().SetWindowAccessor("ToolConstrainCrossSection",
                                    [] { return &platform::qt::SingleInstance<winConstraint>::Get(); });
}

Kayak& winConstraint::design() { return *App::Get().Oskra; }

void winConstraint::OpenControls() {
    // In the order the controls were made.
    efMaxKeelAng_Open();
    efMaxWatAng_Open();
    cbUnderwaterAng_Open();
    efUnderwaterAngle_Open();
    efAreaTooSmall_Open();
    cnXS_TellWindowOpen();
    cnBirdSeam_Open();
    cnBirdWater_Open();
    cnSideSeam_Open();
    cnRocker_Open();
    cnSideDeck_Open();
    cnMaxWatAng_Open();
    cnMaxKeelAng_Open();
    cnAddAng_Open();
    slLocation_Open();
    cnLocation_Open();
    laWatAng_Open();
    laKeelAng_Open();
    laAddAng_Open();
    seMenu_Open();
}

void winConstraint::Open() {
    Kayak& k = design();
    windowManager* wm = App::Get().WM;
    SetContentSize(wm ? wm->ConstraintWth : kDesignWidth, wm ? wm->ConstraintHt : kDesignHeight);
    move(1, 44);
    setWindowTitle(QString::fromStdString(k.sName + ": Cross-Section Constraints"));
    if (wm) wm->NewWindowIs(kWindowCode);
    RedimLocVw();
    showAdditionalAngle(k.XG->iSideConstraint == 1);
    UpperLowerLocation();
    locationCM = ConstraintPreview::OpeningStation(k.iLocation, {bowLimitCM, sternLimitCM});
    lastLocationCM = k.iLocation / 10;
    // The slider is set while its change event is still off.
    slLocation->setMaximum(sternLimitCM);
    slLocation->setMinimum(bowLimitCM);
    slLocation->setValue(locationCM);
    stLocation->setText(QString::number(slLocation->value()));
    slLocation->respondToChange = true;
    GetIntersectionPoint();
    DrawLocationXS(slLocation->value());
    MarkLocation();
    oldMaxWatAng = efMaxWatAng->Value;
    oldMaxKeelAng = efMaxKeelAng->Value;
    oldUnderwaterAngle = efUnderwaterAngle->Value;
    oldUnderwaterAngTrueFalse = cbUnderwaterAng->isChecked();
    oldAreaTooSmall = efAreaTooSmall->Value;
    App::Get().WindowCompletelyOpen = true;
    LocalChange = false;
}

void winConstraint::SetFocus() {
    // The focused field commits through its own lost-focus handling first; then
    // the window itself holds the focus.
    platform::qt::QtServices::ClearFocusIn(this);
    setFocus(Qt::OtherFocusReason);
}

void winConstraint::Activate() {
    DrawLocationXS(slLocation->value());
    drawStrip();
    // A field the person has just clicked into keeps the focus: the click may
    // come before the window manager's activation.
    if (!FocusChosenSinceDeactivation()) SetFocus();
}

void winConstraint::EnableMenuItems() {
    SetFocus();
    if (LocalChange) design().UM->UpdateIfNecessary("allXS");
}

void winConstraint::Close() {
    int32_t width = Body()->width();
    int32_t height = Body()->height();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        width = std::min(width, free.width());
        height = std::min(height, free.height());
    }
    if (windowManager* wm = App::Get().WM) {
        wm->ConstraintWth = width;
        wm->ConstraintHt = height;
    }
}

void winConstraint::seMenu_Open() { seMenu->setVisible(false); }

void winConstraint::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
        platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winConstraint::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where the window system activates nothing (offscreen), showing counts as
    // the first activation.
    if (!event->spontaneous()) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winConstraint::Closing() {
    Close();
    tiAngle->Stop();
    tiMarkLocation->Stop();
}
