// The eight shape exponents of the seam line (P) and the waterline (W): a field
// and arrows per exponent, in hundredths, 1 .. 500.
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/squColor.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"

// Keeps each exponent the same in three places: its edit field, its arrows and the number stored
// in the design. Three shared routines do the work, and the one-line handlers below bind them to a
// field, its arrows, a reference to the stored number and the DesignItem reported for it. Opening
// loads limits and value; a click carries the arrows' value to the field and the design; leaving a
// field carries a typed value to the arrows and the design. Both kinds of edit redraw their line,
// report the item to design().UM and start tiDrawXS.
void winBirdview::shapeOpenField(EditField_PosIntegerMemory* field, int32_t value) {
    field->MaxAllow = DesignLimits::kExponent.max;
    field->MinAllow = DesignLimits::kExponent.min;
    field->Value = value;
    field->OK_Promulgate();
}

// The arrows already hold the new number when this runs, so the value flows one way, from them to
// the design and the field. property refers straight into the design and name must be the
// DesignItem of that same member, or the wrong item is reported as changed.
void winBirdview::shapeClick(EditField_PosIntegerMemory* field, ArrowLimited* arrows, int32_t& property,
                             DesignItem name, bool water) {
    SetFocus();
    property = arrows->Value;
    field->Value = arrows->Value;
    field->OK_Promulgate();
    // The water flag picks the line to redraw; only a waterline exponent also calls
    // RefreshAfterChange, and it does so after the item is reported.
    if (water) {
        drawWater();
        design().UM->ItemChanged(name);
        RefreshAfterChange();
    } else {
        design().UM->ItemChanged(name);
        drawSeam();
    }
    tiDrawXS->Start();
    CalcAndShowNewLocationValues();
}

void winBirdview::shapeLeft(EditField_PosIntegerMemory* field, ArrowLimited* arrows, int32_t& property,
                            DesignItem name, bool water) {
    // A field left without an edit changes nothing in the design. With 200 stored and 250 typed,
    // the arrows and the design both become 250, so the next click steps from 250.
    if (field->Value != field->LastValue) {
        arrows->Value = field->Value;
        property = field->Value;
        if (water)
            drawWater();
        else
            drawSeam();
        design().UM->ItemChanged(name);
        if (water) RefreshAfterChange();
        field->OK_Promulgate();
        CalcAndShowNewLocationValues();
    }
    // Focus, and the timer after it, are handled on both paths, also when the number stayed the
    // same.
    SetFocus();
    tiDrawXS->Start();
}

void winBirdview::efPb_Open() { shapeOpenField(efPb, design().BV->iPb); }
void winBirdview::efPb_TellWindowLostFocus() { shapeLeft(efPb, laPb, design().BV->iPb, DesignItem::iPb, false); }
void winBirdview::laPb_Open() { laPb->InitialValue(design().BV->iPb); }
// Moves the focus away before laPb_click takes over, as the other preClick handlers here do for
// their arrows.
void winBirdview::laPb_preClick() { SetFocus(); }
void winBirdview::laPb_click() { shapeClick(efPb, laPb, design().BV->iPb, DesignItem::iPb, false); }

void winBirdview::efPmb_Open() { shapeOpenField(efPmb, design().BV->iPmb); }
void winBirdview::efPmb_TellWindowLostFocus() { shapeLeft(efPmb, laPmb, design().BV->iPmb, DesignItem::iPmb, false); }
void winBirdview::laPmb_Open() { laPmb->InitialValue(design().BV->iPmb); }
void winBirdview::laPmb_preClick() { SetFocus(); }
void winBirdview::laPmb_click() { shapeClick(efPmb, laPmb, design().BV->iPmb, DesignItem::iPmb, false); }

void winBirdview::efPms_Open() { shapeOpenField(efPms, design().BV->iPms); }
void winBirdview::efPms_TellWindowLostFocus() { shapeLeft(efPms, laPms, design().BV->iPms, DesignItem::iPms, false); }
void winBirdview::laPms_Open() { laPms->InitialValue(design().BV->iPms); }
void winBirdview::laPms_preClick() { SetFocus(); }
void winBirdview::laPms_click() { shapeClick(efPms, laPms, design().BV->iPms, DesignItem::iPms, false); }

void winBirdview::efPs_Open() { shapeOpenField(efPs, design().BV->iPs); }
void winBirdview::efPs_TellWindowLostFocus() { shapeLeft(efPs, laPs, design().BV->iPs, DesignItem::iPs, false); }
void winBirdview::laPs_Open() { laPs->InitialValue(design().BV->iPs); }
void winBirdview::laPs_preClick() { SetFocus(); }
void winBirdview::laPs_click() { shapeClick(efPs, laPs, design().BV->iPs, DesignItem::iPs, false); }

// From here on the handlers pass true, which selects the waterline branch in shapeClick and
// shapeLeft.
void winBirdview::efWb_Open() { shapeOpenField(efWb, design().BV->iWb); }
void winBirdview::efWb_TellWindowLostFocus() { shapeLeft(efWb, laWb, design().BV->iWb, DesignItem::iWb, true); }
void winBirdview::laWb_Open() { laWb->InitialValue(design().BV->iWb); }
void winBirdview::laWb_preClick() { SetFocus(); }
void winBirdview::laWb_click() { shapeClick(efWb, laWb, design().BV->iWb, DesignItem::iWb, true); }

void winBirdview::efWmb_Open() { shapeOpenField(efWmb, design().BV->iWmb); }
void winBirdview::efWmb_TellWindowLostFocus() { shapeLeft(efWmb, laWmb, design().BV->iWmb, DesignItem::iWmb, true); }
void winBirdview::laWmb_Open() { laWmb->InitialValue(design().BV->iWmb); }
void winBirdview::laWmb_preClick() { SetFocus(); }
void winBirdview::laWmb_click() { shapeClick(efWmb, laWmb, design().BV->iWmb, DesignItem::iWmb, true); }

void winBirdview::efWms_Open() { shapeOpenField(efWms, design().BV->iWms); }
void winBirdview::efWms_TellWindowLostFocus() { shapeLeft(efWms, laWms, design().BV->iWms, DesignItem::iWms, true); }
void winBirdview::laWms_Open() { laWms->InitialValue(design().BV->iWms); }
void winBirdview::laWms_preClick() { SetFocus(); }
void winBirdview::laWms_click() { shapeClick(efWms, laWms, design().BV->iWms, DesignItem::iWms, true); }

void winBirdview::efWs_Open() { shapeOpenField(efWs, design().BV->iWs); }
void winBirdview::efWs_TellWindowLostFocus() { shapeLeft(efWs, laWs, design().BV->iWs, DesignItem::iWs, true); }
void winBirdview::laWs_Open() { laWs->InitialValue(design().BV->iWs); }
void winBirdview::laWs_preClick() { SetFocus(); }
void winBirdview::laWs_click() { shapeClick(efWs, laWs, design().BV->iWs, DesignItem::iWs, true); }
