// The limits: the two angle fields with their steppers, the side-angle check
// box with its additional angle, the area threshold, and Apply. Every commit
// writes the section group at once and marks the sections out of date; only
// Apply (or whoever needs them next) recomputes them.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/constraint/winConstraint.h"

namespace {

constexpr DesignItem kKeel = DesignItem::rMaxKeelAng;
constexpr DesignItem kWater = DesignItem::rMaxWatAng;

}  // namespace

void winConstraint::angleOpen(EditField_PosIntegerMemory* field, double radians) {
    // Shown as it stands, unclamped, until the field's next commit.
    field->OpenAt(DesignLimits::kAngleDegrees, GeneralMethods::Radian2IntegerDegree(radians));
}

void winConstraint::efMaxKeelAng_Open() { angleOpen(efMaxKeelAng, design().XG->rMaxKeelAng); }
void winConstraint::efMaxWatAng_Open() { angleOpen(efMaxWatAng, design().XG->rMaxWatAng); }

void winConstraint::efUnderwaterAngle_Open() {
    efUnderwaterAngle->OpenAt(DesignLimits::kAdditionalSideAngle, design().XG->iAddAngSide);
}

void winConstraint::efAreaTooSmall_Open() {
    efAreaTooSmall->OpenAt(DesignLimits::kAreaTooSmall, design().XG->iAreaTooSmallForAng);
}

void winConstraint::cbUnderwaterAng_Open() {
    // During opening the check box's handler ignores the change.
    cbUnderwaterAng->setChecked(design().XG->iSideConstraint == 1);
}

namespace {
// The angle steppers' range in whole degrees and their steps.
constexpr StepperSteps::Steps kAngleSteps{.min = 60, .max = 90, .jump = 1, .shiftJump = 2, .shiftControlJump = 5};
constexpr StepperSteps::Steps kAddAngSteps{.min = 0, .max = 9, .jump = 1, .shiftJump = 2, .shiftControlJump = 3};
}  // namespace

void winConstraint::laKeelAng_Open() {
    laKeelAng->SetSteps(kAngleSteps, GeneralMethods::Radian2IntegerDegree(design().XG->rMaxKeelAng));
}

void winConstraint::laWatAng_Open() {
    laWatAng->SetSteps(kAngleSteps, GeneralMethods::Radian2IntegerDegree(design().XG->rMaxWatAng));
}

void winConstraint::laAddAng_Open() { laAddAng->SetSteps(kAddAngSteps, design().XG->iAddAngSide); }

void winConstraint::edited(bool redrawPreview) {
    EnableDisableApply();
    if (redrawPreview) tiAngle->Start();
    design().fDirty = true;
    LocalChange = true;
}

// A commit handler runs when the focus has already moved on, so it leaves the
// focus where the person put it: the next field keeps its typing.
void winConstraint::angleLeft(EditField_PosIntegerMemory* field, ArrowLimited* stepper, double& radians,
                              DesignItem name) {
    if (field->Value == field->LastValue) return;
    stepper->Value = field->Value;
    radians = field->Value * ConstraintPreview::kDegToRad;
    design().UM->ItemChanged(name);
    field->OK_Promulgate();
    edited(true);
}

void winConstraint::efMaxKeelAng_TellWindowLostFocus() {
    angleLeft(efMaxKeelAng, laKeelAng, design().XG->rMaxKeelAng, kKeel);
}
void winConstraint::efMaxWatAng_TellWindowLostFocus() {
    angleLeft(efMaxWatAng, laWatAng, design().XG->rMaxWatAng, kWater);
}

void winConstraint::efUnderwaterAngle_TellWindowLostFocus() {
    if (efUnderwaterAngle->Value == efUnderwaterAngle->LastValue) return;
    laAddAng->Value = efUnderwaterAngle->Value;
    design().XG->iAddAngSide = efUnderwaterAngle->Value;
    design().UM->ItemChanged(kWater);
    efUnderwaterAngle->OK_Promulgate();
    edited(true);
}

void winConstraint::efAreaTooSmall_TellWindowLostFocus() {
    if (efAreaTooSmall->Value == efAreaTooSmall->LastValue) return;
    design().XG->iAreaTooSmallForAng = efAreaTooSmall->Value;
    design().UM->ItemChanged(kWater);
    efAreaTooSmall->OK_Promulgate();
    edited(false);  // the preview shows no area
}

void winConstraint::showAdditionalAngle(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{efUnderwaterAngle, stUnderwaterAng, cnAddAng, laAddAng})
        w->setVisible(visible);
}

void winConstraint::cbUnderwaterAng_Action() {
    if (!App::Get().WindowCompletelyOpen) return;
    XsecGroup& group = *design().XG;
    if (cbUnderwaterAng->isChecked()) {
        showAdditionalAngle(true);
        group.iSideConstraint = 1;
    } else {
        showAdditionalAngle(false);
        efUnderwaterAngle->Value = 0;
        efUnderwaterAngle->OK_Promulgate();
        laAddAng->Value = 0;
        group.iAddAngSide = 0;
        group.iSideConstraint = 0;
    }
    EnableDisableApply();
    design().UM->ItemChanged(kWater);
    tiAngle->Start();
    design().fDirty = true;
    LocalChange = true;
}

// A field being typed in commits before the stepper steps.
void winConstraint::laKeelAng_preClick() { SetFocus(); }
void winConstraint::laWatAng_preClick() { SetFocus(); }
void winConstraint::laAddAng_preClick() { SetFocus(); }

void winConstraint::angleStepped(EditField_PosIntegerMemory* field, ArrowLimited* stepper, double& radians,
                                 DesignItem name) {
    // Every press counts, also one at a limit that did not move the value.
    SetFocus();
    field->Value = stepper->Value;
    field->OK_Promulgate();
    design().UM->ItemChanged(name);
    radians = stepper->Value * ConstraintPreview::kDegToRad;
    edited(true);
}

void winConstraint::laKeelAng_click() { angleStepped(efMaxKeelAng, laKeelAng, design().XG->rMaxKeelAng, kKeel); }
void winConstraint::laWatAng_click() { angleStepped(efMaxWatAng, laWatAng, design().XG->rMaxWatAng, kWater); }

void winConstraint::laAddAng_click() {
    efUnderwaterAngle->Value = laAddAng->Value;
    efUnderwaterAngle->OK_Promulgate();
    EnableDisableApply();
    design().XG->iAddAngSide = laAddAng->Value;
    design().UM->ItemChanged(kWater);
    tiAngle->Start();
    design().fDirty = true;
    LocalChange = true;
}

void winConstraint::tiAngle_Action() {
    GetIntersectionPoint();
    DrawLocationXS(locationCM);
}

void winConstraint::EnableDisableApply() {
    const bool unchanged = efMaxWatAng->Value == oldMaxWatAng && efMaxKeelAng->Value == oldMaxKeelAng &&
                           efUnderwaterAngle->Value == oldUnderwaterAngle &&
                           cbUnderwaterAng->isChecked() == oldUnderwaterAngTrueFalse &&
                           efAreaTooSmall->Value == oldAreaTooSmall;
    pbApply->setEnabled(!unchanged);
}

void winConstraint::pbApply_Action() {
    SetFocus();
    design().UM->UpdateIfNecessary(DesignResult::allXS);
    oldMaxWatAng = efMaxWatAng->Value;
    oldMaxKeelAng = efMaxKeelAng->Value;
    oldUnderwaterAngle = efUnderwaterAngle->Value;
    oldUnderwaterAngTrueFalse = cbUnderwaterAng->isChecked();
    oldAreaTooSmall = efAreaTooSmall->Value;
    DrawLocationXS(locationCM);
    pbApply->setEnabled(false);
}
