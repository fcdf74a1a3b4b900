// The shape block: the four exponents of the curve of areas, each a field and a
// stepper kept in step with each other and with the design.
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"

void winCurveArea::shapeOpen(EditField_PosIntegerMemory* field, int32_t exponent) {
    field->Value = exponent;
    field->LastValue = field->Value;
    field->OK_Promulgate();
    // The opening value is not clamped.
    field->MaxAllow = DesignLimits::kExponent.max;
    field->MinAllow = DesignLimits::kExponent.min;
}

void winCurveArea::shapeChanged() {
    DrawCalc_Refresh();
    design().UM->MarkStale(DesignResult::allXS);
    tiXS->Start();
    CrossSectionGraphicRecalc();
    ShowNewLocationValues();
}

void winCurveArea::shapeLeft(EditField_PosIntegerMemory* field, ArrowLimited* stepper, int32_t& exponent) {
    if (field->Value == field->LastValue) return;
    stepper->Value = field->Value;
    exponent = field->Value;
    field->OK_Promulgate();
    shapeChanged();
}

void winCurveArea::shapeStepped(EditField_PosIntegerMemory* field, ArrowLimited* stepper, int32_t& exponent) {
    // Every press counts, also one at a limit that did not move the value.
    field->Value = stepper->Value;
    field->OK_Promulgate();
    exponent = stepper->Value;
    shapeChanged();
}

void winCurveArea::efAb_Open() { shapeOpen(efAb, design().CA->iAb); }
void winCurveArea::efAmb_Open() { shapeOpen(efAmb, design().CA->iAmb); }
void winCurveArea::efAms_Open() { shapeOpen(efAms, design().CA->iAms); }
void winCurveArea::efAs_Open() { shapeOpen(efAs, design().CA->iAs); }

void winCurveArea::laAb_Open() { laAb->InitialValue(design().CA->iAb); }
void winCurveArea::laAmb_Open() { laAmb->InitialValue(design().CA->iAmb); }
void winCurveArea::laAms_Open() { laAms->InitialValue(design().CA->iAms); }
void winCurveArea::laAs_Open() { laAs->InitialValue(design().CA->iAs); }

void winCurveArea::efAb_TellWindowLostFocus() { shapeLeft(efAb, laAb, design().CA->iAb); }
void winCurveArea::efAmb_TellWindowLostFocus() { shapeLeft(efAmb, laAmb, design().CA->iAmb); }
void winCurveArea::efAms_TellWindowLostFocus() { shapeLeft(efAms, laAms, design().CA->iAms); }
void winCurveArea::efAs_TellWindowLostFocus() { shapeLeft(efAs, laAs, design().CA->iAs); }

// A field being typed in commits before the stepper steps from its value.
void winCurveArea::laAb_preClick() { SetFocus(); }
void winCurveArea::laAmb_preClick() { SetFocus(); }
void winCurveArea::laAms_preClick() { SetFocus(); }
void winCurveArea::laAs_preClick() { SetFocus(); }

void winCurveArea::laAb_click() { shapeStepped(efAb, laAb, design().CA->iAb); }
void winCurveArea::laAmb_click() { shapeStepped(efAmb, laAmb, design().CA->iAmb); }
void winCurveArea::laAms_click() { shapeStepped(efAms, laAms, design().CA->iAms); }
void winCurveArea::laAs_click() { shapeStepped(efAs, laAs, design().CA->iAs); }
