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

// Brings the window's controls into line with the current design, then draws the location strip
// and the section. OpenControls sets up the controls, and Open goes on to limit the slider, pick
// the station and draw, with slLocation silent until respondToChange is set. Open also copies the
// limits into the old values that EnableDisableApply compares with. Activate redraws both
// pictures, and EnableMenuItems brings the sections up to date when LocalChange is set.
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
    OpenFrame({&windowManager::ConstraintWth, &windowManager::ConstraintHt});
    setWindowTitle(QString::fromStdString(k.sName + ": Cross-Section Constraints"));
    NewWindowIs(kWindowCode);
    RedimLocVw();
    showAdditionalAngle(k.XG->iSideConstraint == 1);
    UpperLowerLocation();
    locationCM = ConstraintPreview::OpeningStation(k.iLocation, {bowLimitCM, sternLimitCM});
    // iLocation counts tenths of the station's unit: 2570 becomes 257, and so does 2578, because
    // integer division drops the rest.
    lastLocationCM = k.iLocation / 10;
    // The slider is set while its change event is still off.
    slLocation->setMaximum(sternLimitCM);
    slLocation->setMinimum(bowLimitCM);
    slLocation->setValue(locationCM);
    stLocation->setText(QString::number(slLocation->value()));
    slLocation->respondToChange = true;
    // Must come before DrawLocationXS, whose zones are built from the X_ip and Y_ip set here.
    GetIntersectionPoint();
    DrawLocationXS(slLocation->value());
    MarkLocation();
    oldMaxWatAng = efMaxWatAng->Value;
    oldMaxKeelAng = efMaxKeelAng->Value;
    oldUnderwaterAngle = efUnderwaterAngle->Value;
    oldUnderwaterAngTrueFalse = cbUnderwaterAng->isChecked();
    oldAreaTooSmall = efAreaTooSmall->Value;
    // Set last, because cbUnderwaterAng_Action returns at once until this is true.
    App::Get().WindowCompletelyOpen = true;
}

void winConstraint::Activate() {
    DrawLocationXS(slLocation->value());
    drawStrip();
    FocusUnlessChosen();
}

void winConstraint::EnableMenuItems() {
    SetFocus();
    if (LocalChange) design().UM->UpdateIfNecessary(DesignResult::allXS);
}

void winConstraint::seMenu_Open() { seMenu->setVisible(false); }

