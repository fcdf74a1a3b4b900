// The shape of the profile: the four seam and four rocker exponents (a field and
// its arrows each), the water switch, the draft, the three seam heights, and the
// imperial echoes of the profile's fields.
#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "model/fields/ImperialEcho.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/sideview/winSideview.h"

// Carries edits between the controls and the design: a committed field or a clicked arrow writes
// the design, redraws the seam or rocker curve, reports the change through ItemChanged and then
// starts tiDrawXS. The eight exponents share one path, in which small handlers get a record from
// row() and pass it to exponentFieldOpen, exponentCommitted or exponentStepped. The draft goes
// through profileValueCommitted and the seam heights through seamHeightCommitted, both of which
// also renew the imperial label. The list typed_ is shared by these paths: the commit handlers
// take their field off it, and exponentCommitted first reads it to tell typing from a mere visit
// to the field.
bool winSideview::wasTyped(const QWidget* field) const {
    return std::find(typed_.begin(), typed_.end(), field) != typed_.end();
}

// Removes every entry for the field, so duplicates go together and a field that is not listed
// leaves the list as it was.
void winSideview::forgetTyped(const QWidget* field) { typed_.erase(std::remove(typed_.begin(), typed_.end(), field), typed_.end()); }

// Ties a field to its arrows, its number in the design, its change name, its typing limit and its
// curve. The record holds a pointer into the design, so it is built afresh for each event and
// should not be kept. A pointer that matches none of the first seven fields gets the efRs record,
// so pass only exponent fields.
winSideview::ExponentRow winSideview::row(EditField_PosIntegerMemory* field) {
    Sideview& sv = *design().SV;
    // The two end seams, here and at efSs, take kEndSeamTyped as their typing limit; the other six
    // take the general exponent maximum.
    if (field == efSb) return {efSb, laSb, &sv.iSb, DesignItem::iSb, DesignLimits::kEndSeamTyped, true};
    if (field == efSmb) return {efSmb, laSmb, &sv.iSmb, DesignItem::iSmb, DesignLimits::kExponent.max, true};
    if (field == efSms) return {efSms, laSms, &sv.iSms, DesignItem::iSms, DesignLimits::kExponent.max, true};
    if (field == efSs) return {efSs, laSs, &sv.iSs, DesignItem::iSs, DesignLimits::kEndSeamTyped, true};
    if (field == efRb) return {efRb, laRb, &sv.iRb, DesignItem::iRb, DesignLimits::kExponent.max, false};
    if (field == efRmb) return {efRmb, laRmb, &sv.iRmb, DesignItem::iRmb, DesignLimits::kExponent.max, false};
    if (field == efRms) return {efRms, laRms, &sv.iRms, DesignItem::iRms, DesignLimits::kExponent.max, false};
    return {efRs, laRs, &sv.iRs, DesignItem::iRs, DesignLimits::kExponent.max, false};
}

void winSideview::exponentFieldOpen(const ExponentRow& r) {
    // The limits are this field's own, set before the value is shown; they bound typing and do not
    // change the number in the design.
    r.field->MaxAllow = r.fieldMax;
    r.field->MinAllow = DesignLimits::kExponent.min;
    r.field->Value = *r.exponent;  // as the design holds it
    r.field->OK_Promulgate();
}

// Redraws the whole seam or rocker curve from the design, so the exponent must already be stored
// there. The Showing flag of the matching colour swatch is set because the curve is now on the
// canvas.
void winSideview::drawExponentCurve(const ExponentRow& r) {
    Sideview& sv = *design().SV;
    if (r.seam) {
        SideviewDraw::DrawSideSeamIso(sv, Profile(), cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
    } else {
        SideviewDraw::DrawRockerIso(sv, Profile(), cnRocker->MyColor);
        cnRocker->Showing = true;
    }
}

void winSideview::exponentCommitted(const ExponentRow& r) {
    // The field's limit holds what was typed; a number it shows from the design
    // or the arrows (a Bow or Stern exponent above 200) stays as it is.
    if (!wasTyped(r.field)) {
        // Without typing, the design's number replaces whatever the field holds. With 250 in the
        // design and a typing limit of 200, Value goes back to 250; if LastValue is also 250, the
        // comparison below returns and the design keeps its 250.
        r.field->Value = *r.exponent;
        r.field->Value2Text();
    }
    // Must follow the wasTyped test, which would otherwise always fail, and precede the early
    // return, so that the mark does not last into the next visit.
    forgetTyped(r.field);
    if (r.field->Value == r.field->LastValue) return;
    r.stepper->Value = r.field->Value;
    *r.exponent = r.field->Value;
    // Both branches store the number first and draw from it. The rocker branch also calls
    // RefreshAfterChange, after ItemChanged, so that the readouts are renewed from a design
    // already reported as changed.
    if (r.seam) {
        drawExponentCurve(r);
        design().UM->ItemChanged(r.name);
        r.field->OK_Promulgate();
    } else {
        r.field->OK_Promulgate();
        drawExponentCurve(r);
        design().UM->ItemChanged(r.name);
        RefreshAfterChange();
    }
    // Reached only when the number differs from LastValue, so leaving a field unchanged causes no
    // drawing.
    tiDrawXS->Start();
}

// The arrows write the design without the typing limit, which is how an end seam exponent can pass
// kEndSeamTyped. The field is then set from the arrows, the reverse of exponentCommitted.
void winSideview::exponentStepped(const ExponentRow& r) {
    *r.exponent = r.stepper->Value;
    r.field->Value = r.stepper->Value;
    r.field->OK_Promulgate();
    drawExponentCurve(r);
    design().UM->ItemChanged(r.name);
    if (!r.seam) RefreshAfterChange();
    tiDrawXS->Start();
    CalcAndShowNewLocationValues();
}

void winSideview::efSb_Open() { exponentFieldOpen(row(efSb)); }
void winSideview::efSb_TellWindowLostFocus() { exponentCommitted(row(efSb)); }
// The arrows start from the design and not from the field, so it does not matter which of the two
// opens first.
void winSideview::laSb_Open() { laSb->InitialValue(design().SV->iSb); }
// Taking the focus from an edit field runs its lost-focus handler, so a number being typed is
// committed before the arrow steps. The other preClick handlers do the same.
void winSideview::laSb_preClick() { SetFocus(); }
void winSideview::laSb_click() { exponentStepped(row(efSb)); }
void winSideview::efSmb_Open() { exponentFieldOpen(row(efSmb)); }
void winSideview::efSmb_TellWindowLostFocus() { exponentCommitted(row(efSmb)); }
void winSideview::laSmb_Open() { laSmb->InitialValue(design().SV->iSmb); }
void winSideview::laSmb_preClick() { SetFocus(); }
void winSideview::laSmb_click() { exponentStepped(row(efSmb)); }
void winSideview::efSms_Open() { exponentFieldOpen(row(efSms)); }
void winSideview::efSms_TellWindowLostFocus() { exponentCommitted(row(efSms)); }
void winSideview::laSms_Open() { laSms->InitialValue(design().SV->iSms); }
void winSideview::laSms_preClick() { SetFocus(); }
void winSideview::laSms_click() { exponentStepped(row(efSms)); }
void winSideview::efSs_Open() { exponentFieldOpen(row(efSs)); }
void winSideview::efSs_TellWindowLostFocus() { exponentCommitted(row(efSs)); }
void winSideview::laSs_Open() { laSs->InitialValue(design().SV->iSs); }
void winSideview::laSs_preClick() { SetFocus(); }
void winSideview::laSs_click() { exponentStepped(row(efSs)); }

void winSideview::efRb_Open() { exponentFieldOpen(row(efRb)); }
void winSideview::efRb_TellWindowLostFocus() { exponentCommitted(row(efRb)); }
void winSideview::laRb_Open() { laRb->InitialValue(design().SV->iRb); }
void winSideview::laRb_preClick() { SetFocus(); }
void winSideview::laRb_click() { exponentStepped(row(efRb)); }
void winSideview::efRmb_Open() { exponentFieldOpen(row(efRmb)); }
void winSideview::efRmb_TellWindowLostFocus() { exponentCommitted(row(efRmb)); }
void winSideview::laRmb_Open() { laRmb->InitialValue(design().SV->iRmb); }
void winSideview::laRmb_preClick() { SetFocus(); }
void winSideview::laRmb_click() { exponentStepped(row(efRmb)); }
void winSideview::efRms_Open() { exponentFieldOpen(row(efRms)); }
void winSideview::efRms_TellWindowLostFocus() { exponentCommitted(row(efRms)); }
void winSideview::laRms_Open() { laRms->InitialValue(design().SV->iRms); }
void winSideview::laRms_preClick() { SetFocus(); }
void winSideview::laRms_click() { exponentStepped(row(efRms)); }
void winSideview::efRs_Open() { exponentFieldOpen(row(efRs)); }
void winSideview::efRs_TellWindowLostFocus() { exponentCommitted(row(efRs)); }
void winSideview::laRs_Open() { laRs->InitialValue(design().SV->iRs); }
void winSideview::laRs_preClick() { SetFocus(); }
void winSideview::laRs_click() { exponentStepped(row(efRs)); }

void winSideview::cbWater_Action() {
    if (cbWater->isChecked()) {
        DrawWater();
        // The rocker is drawn again after the water, so that the water does not cover it.
        SideviewDraw::DrawRockerIso(*design().SV, Profile(), cnRocker->MyColor);
    } else {
        ClearMainGraphicIso();
    }
}

// ---- Draft ----

void winSideview::efDraft_Open() {
    openEchoed(efDraft, DesignLimits::kDraft.min, DesignLimits::kDraft.max, design().SV->iDft);
}

void winSideview::laDraft_Open() {
    // The arrows get the same bounds as the typed field. From a draft of 100 one step gives 101,
    // with Shift 110 and with Shift and Control 120, as long as the maximum allows it.
    laDraft->SetSteps({.min = DesignLimits::kDraft.min, .max = DesignLimits::kDraft.max, .jump = 1, .shiftJump = 10,
                    .shiftControlJump = 20},
                   design().SV->iDft);
}

// Stores the field's value through the reference, so the caller chooses which number of the design
// is written. Returns whether it differed from LastValue, which lets the caller bring its arrows
// into line only when needed.
bool winSideview::profileValueCommitted(NumericField* field, int32_t& value, DesignItem name, bool rocker) {
    const bool changed = field->Value != field->LastValue;
    if (changed) {
        Sideview& sv = *design().SV;
        value = field->Value;
        Imperial(field);
        if (rocker) {
            SideviewDraw::DrawRockerIso(sv, Profile(), cnRocker->MyColor);
            cnRocker->Showing = true;
        } else {
            SideviewDraw::DrawSideSeamIso(sv, Profile(), cnSideSeam->MyColor);
            cnSideSeam->Showing = true;
        }
        design().UM->ItemChanged(name);
        // The centre of lateral area moves with the keel; its readout follows.
        if (rocker) RefreshAfterChange();
        tiDrawXS->Start();
    }
    // Runs for an unchanged value too, but only after the comparison with LastValue has been made.
    field->OK_Promulgate();
    return changed;
}

void winSideview::efDraft_TellWindowLostFocus() {
    forgetTyped(efDraft);
    if (profileValueCommitted(efDraft, design().SV->iDft, DesignItem::iDft, true)) laDraft->Value = efDraft->value;
}

void winSideview::laDraft_preClick() { SetFocus(); }

void winSideview::laDraft_click() {
    // The value is placed in the field first, so a step takes the same path as typing. The arrows
    // already hold it and need no update.
    efDraft->value = laDraft->Value;
    profileValueCommitted(efDraft, design().SV->iDft, DesignItem::iDft, true);
}

// ---- Seam heights ----

int32_t winSideview::BowSternLowestHt() const { return SideviewEditing::BowSternLowestHt(*design().SV); }

void winSideview::efSeamHtLow_Open() {
    // This ceiling depends on the end heights as they are at opening; TellLowSeamToGetLower renews
    // it when an end changes.
    openEchoed(efSeamHtLow, DesignLimits::kLowestSeam, BowSternLowestHt() - SideviewEditing::kLowSeamBelowEnds,
               design().SV->iSeamHtLow);
}

void winSideview::efSeamHtBow_Open() {
    openEchoed(efSeamHtBow, SideviewEditing::kLeastEndHeight, SideviewEditing::kMostEndHeight, design().SV->iSeamHtBow);
}

void winSideview::efSeamHtStern_Open() {
    openEchoed(efSeamHtStern, SideviewEditing::kLeastEndHeight, SideviewEditing::kMostEndHeight,
               design().SV->iSeamHtStern);
}

// Stores a changed height and settles everything that depends on it before drawing. The end flag
// is true for bow and stern, whose heights limit the lowest seam.
void winSideview::seamHeightCommitted(Ef_PosDotOneCmMm* field, int32_t& height, DesignItem name, bool end) {
    forgetTyped(field);
    if (field->value != field->lastValue) {
        height = field->value;
        Imperial(field);
        // The lowest seam is lowered before the deck is checked and the curve drawn, so both work
        // with the final seam.
        if (end) TellLowSeamToGetLower();
        MakeSureAllDeckAboveSeam();
        SideviewDraw::DrawSideSeamIso(*design().SV, Profile(), cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
        design().UM->ItemChanged(name);
        tiDrawXS->Start();
    }
    field->OK_Promulgate();
}

void winSideview::efSeamHtLow_TellWindowLostFocus() {
    seamHeightCommitted(efSeamHtLow, design().SV->iSeamHtLow, DesignItem::iSeamHtLow, false);
}
void winSideview::efSeamHtBow_TellWindowLostFocus() {
    seamHeightCommitted(efSeamHtBow, design().SV->iSeamHtBow, DesignItem::iSeamHtBow, true);
}
void winSideview::efSeamHtStern_TellWindowLostFocus() {
    seamHeightCommitted(efSeamHtStern, design().SV->iSeamHtStern, DesignItem::iSeamHtStern, true);
}

// Renews the ceiling of the low seam and cuts the design's value only if it is above it. If
// BowSternLowestHt() gave 280 and the margin were 10, the ceiling would be 270: a seam of 275
// becomes 270, while 270 or less stays.
void winSideview::TellLowSeamToGetLower() {
    Sideview& sv = *design().SV;
    efSeamHtLow->maxAllow = BowSternLowestHt() - SideviewEditing::kLowSeamBelowEnds;
    // The design's lowest seam is what must stay below the ends, also while its
    // field is empty.
    if (sv.iSeamHtLow <= efSeamHtLow->maxAllow) return;
    efSeamHtLow->value = efSeamHtLow->maxAllow;
    efSeamHtLow->OK_Promulgate();
    Imperial(efSeamHtLow);
    sv.iSeamHtLow = efSeamHtLow->value;
    design().UM->ItemChanged(DesignItem::iSeamHtLow);
}

// ---- Imperial echoes ----

void winSideview::Imperial(const QWidget* field) {
    struct Echo {
        const QWidget* field;
        QLabel* label;
        int32_t value;
    };
    // The table is built on each call, so it holds the present values. A field without a row here
    // is passed over silently; a new field with an imperial label needs its own row.
    const Echo echoes[] = {
        {efLocLowRk, stLocDraftImp, efLocLowRk->Value},       {efDraft, stDraftImp, efDraft->value},
        {efLocSeamLow, stLocLowSeamImp, efLocSeamLow->Value}, {efSeamHtLow, stSeamHtLowImp, efSeamHtLow->value},
        {efSeamHtBow, stSeamHtBowImp, efSeamHtBow->value},    {efSeamHtStern, stSeamHtSternImp, efSeamHtStern->value},
        {efEnter, stEnterImp, efEnter->Value},                {efLeave, stLeaveImp, efLeave->Value},
        {efLength, stLengthImp, efLength->Value},
    };
    const int32_t unit = prefer().Imperial;
    for (const Echo& e : echoes) {
        if (e.field != field) continue;
        // LengthEcho may return no text for the unit; the label then keeps what it showed.
        if (const auto text = ImperialEcho::LengthEcho(e.value, unit)) e.label->setText(QString::fromStdString(*text));
    }
}
