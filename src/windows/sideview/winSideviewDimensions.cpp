// Length, entry and exit of the hull and the two profile locations (deepest
// draft, lowest seam): their fields, the order corrections, the design's
// consistency pass and what follows it (the sections, the location panel, the
// fields' values and limits).
#include <QLabel>
#include <algorithm>
#include <utility>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Listbox.h"
#include "controls/squColor.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/sideview/winSideview.h"

// Opens the fields for hull length, entry, exit, deepest draft and lowest seam with limits taken
// from the current design, and carries a committed value back into it. A new length takes the
// longest path: into the design, through its consistency pass, into the redrawn curves and
// recomputed sections, and back to the limits and values the fields show. Entry and exit are
// handed to the shared ends_ object, the two locations to profileValueCommitted. Because the
// limits depend on one another, they have to be renewed after the model has settled and before the
// fields are reloaded.
void winSideview::openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value) {
    field->OpenAt(minAllow, maxAllow, value);
    Imperial(field);
}

void winSideview::efLength_Open() {
    openEchoed(efLength, DesignLimits::kShortestTypedInPlanOrSide, DesignLimits::kLongest, design().SV->iLen);
}

void winSideview::efEnter_Open() {
    const Sideview& sv = *design().SV;
    // The top limit keeps 200 between entry and stern: a length of 5000 gives the range 10 to
    // 4800.
    openEchoed(efEnter, 10, sv.iLen - 200, sv.iEnter);
}

void winSideview::efLeave_Open() {
    const Kayak& k = design();
    openEchoed(efLeave, k.BV->iEnter + 200, k.SV->iLen - 10, k.SV->iLeave);
}

void winSideview::efLocLowRk_Open() {
    const Sideview& sv = *design().SV;
    // The deepest draft has to lie between the waterline's ends with 100 to spare at both: entry
    // 300 and exit 4700 give 400 to 4600.
    openEchoed(efLocLowRk, sv.iEnter + 100, sv.iLeave - 100, sv.iLocLowRk);
}

void winSideview::efLocSeamLow_Open() {
    const Sideview& sv = *design().SV;
    openEchoed(efLocSeamLow, 100, sv.iLen - 100, sv.iLocSeamHtLow);
}

// Sets limits from the model as it stands and leaves the values alone, so it belongs after any
// step that changes length, entry or exit. The lower limits of entry (10) and lowest seam (100)
// don't depend on the hull, so they stay as opened.
void winSideview::RenewProfileLimits() {
    const Kayak& k = design();
    const Sideview& sv = *k.SV;
    efEnter->MaxAllow = sv.iLen - 200;
    efLeave->MaxAllow = sv.iLen - 10;
    efLeave->MinAllow = sv.iEnter + 200;
    efLocLowRk->MaxAllow = sv.iLeave - 100;
    efLocLowRk->MinAllow = sv.iEnter + 100;
    efLocSeamLow->MaxAllow = sv.iLen - 100;
    // The deck location's field and its stepper get the same ceiling; with different ones the
    // arrows could reach a place the field refuses, or the reverse.
    efDeckLoc->MaxAllow = SideviewEditing::DeckLocationMaxCm(sv.iLen);
    laDeckLoc->Max = SideviewEditing::DeckLocationMaxCm(sv.iLen);
}

void winSideview::ReloadProfileFields() {
    const Sideview& sv = *design().SV;
    const std::pair<NumericField*, int32_t> fields[] = {{efLength, sv.iLen},
                                                        {efEnter, sv.iEnter},
                                                        {efLeave, sv.iLeave},
                                                        {efLocLowRk, sv.iLocLowRk},
                                                        {efLocSeamLow, sv.iLocSeamHtLow}};
    // The imperial echo is rewritten only for a field whose ReloadValue answers true.
    for (auto [field, value] : fields)
        if (field->ReloadValue(value)) Imperial(field);
    // The straight-run search lowers a steep rocker's depth exponent itself.
    for (EditField_PosIntegerMemory* field : {efRb, efRs}) {
        const ExponentRow r = row(field);
        // r.exponent points at the model's own value. A field that already agrees is skipped;
        // otherwise field and stepper both take the model's number so the two stay in step.
        if (r.field->Value == *r.exponent) continue;
        r.field->Value = *r.exponent;
        r.field->OK_Promulgate();
        r.stepper->InitialValue(*r.exponent);
    }
}

void winSideview::efLength_TellWindowLostFocus() {
    Kayak& k = design();
    forgetTyped(efLength);
    // The comparison is with the exit field: 4000 typed against an exit of 4700 brings the title
    // note, and the length becomes 4710 before anything reaches the design.
    if (efLength->Value < efLeave->Value) {
        TitleMessage("Length has to be more than the leave location", 8);
        efLength->Value = efLeave->Value + 10;
    }
    if (efLength->Value != efLength->LastValue) {
        Sideview& sv = *k.SV;
        // Counted before the consistency pass, because the comparison further down can tell that
        // points were dropped only against the earlier number.
        const int32_t deckPoints = sv.aiDeckLocHt.size();
        k.iLen = efLength->Value;
        // Has to follow the assignment to k.iLen: the drawing, limits and field values below read
        // the profile's length, not the design's.
        k.RedundantUpdate();
        k.LocationConsistant();
        Imperial(efLength);
        efLeave->MaxAllow = k.BV->iLen - 10;
        SideviewDraw::DrawRockerIso(sv, Profile(), cnRocker->MyColor);
        // Showing is what drawShownElements tests when it is called without a swatch, so a curve
        // drawn here is marked to be included next time.
        cnRocker->Showing = true;
        SideviewDraw::DrawSideSeamIso(sv, Profile(), cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
        SideviewDeckDraw::DrawDeckIso(sv, Profile(), cnSideDeck->MyColor);
        cnSideDeck->Showing = true;
        k.UM->ItemChanged(DesignItem::iLen);
        // One section per centimetre of the new length, all computed now, so every
        // station the panel can reach has its section.
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->myRedim();
        k.UM->UpdateIfNecessary(DesignResult::allXS);
        // The location panel's limits come first, as LocationSync at the end of this block places
        // the controls within them.
        renewLocationLimits();
        RenewProfileLimits();
        ReloadProfileFields();
        // Points the pass dropped past the stern leave the list.
        if (sv.aiDeckLocHt.size() != deckPoints) {
            Array2DeckListBox();
            DeckHeightMode(2);
        }
        LocationSync();
    }
    // Outside the block on purpose: 4000 typed when the last length was 4710 and the exit is 4700
    // is corrected back to 4710, which counts as unchanged, yet the field still has to settle on
    // it.
    efLength->OK_Promulgate();
    SetFocus();
}

void winSideview::efEnter_TellWindowLostFocus() {
    forgetTyped(efEnter);
    // The work after the commit comes back through the callbacks given to ends_ in ControlsBuilt:
    // echo, rocker, centres, limits and fields, and the section timer.
    ends_.Commit(design(), WaterlineEnds::End::Entry);
    SetFocus();
}

void winSideview::efLeave_TellWindowLostFocus() {
    forgetTyped(efLeave);
    ends_.Commit(design(), WaterlineEnds::End::Exit);
    efLeave->OK_Promulgate();
}

void winSideview::efLocLowRk_TellWindowLostFocus() {
    forgetTyped(efLocLowRk);
    profileValueCommitted(efLocLowRk, design().SV->iLocLowRk, DesignItem::iLocLowRk, true);
}

void winSideview::efLocSeamLow_TellWindowLostFocus() {
    forgetTyped(efLocSeamLow);
    profileValueCommitted(efLocSeamLow, design().SV->iLocSeamHtLow, DesignItem::iLocSeamHtLow, false);
}

void winSideview::KeepOrderSensible() {
    Sideview& sv = *design().SV;
    // The model is corrected first and the answer flags which values moved, so only those fields
    // are rewritten, from the corrected profile.
    const SideviewEditing::OrderCorrections c = SideviewEditing::KeepOrderSensible(sv);
    auto show = [](Ef_PosIntCmMm* field, int32_t value) {
        field->Value = value;
        field->OK_Promulgate();
    };
    if (c.leave) show(efLeave, sv.iLeave);
    if (c.lowRocker) show(efLocLowRk, sv.iLocLowRk);
    if (c.enter) show(efEnter, sv.iEnter);
    if (c.lowSeam) show(efLocSeamLow, sv.iLocSeamHtLow);
    efLocLowRk->MinAllow = sv.iEnter + 30;
    const int32_t unit = prefer().Imperial;
    // 1 means feet and inches, 2 decimal feet; under any other setting there is no echo to write.
    if (unit != 1 && unit != 2) return;
    auto echo = [unit](QLabel* label, int32_t mm) {
        const std::string text =
            unit == 1 ? GeneralMethods::sFeetInch(mm) : GeneralMethods::sDecimalFeet(mm);
        label->setText(QString::fromStdString(text));
    };
    // The echoes are taken from the fields, so they must follow the corrections above; all four
    // are written even if just one value moved.
    echo(stLeaveImp, efLeave->Value);
    echo(stLocDraftImp, efLocLowRk->Value);
    echo(stLocLowSeamImp, efLocSeamLow->Value);
    echo(stEnterImp, efEnter->Value);
}

void winSideview::DealWithLengthChange() {
    Kayak& k = design();
    Sideview& sv = *k.SV;
    // The profile's length, entry and exit as they stand before the design's copy.
    const int32_t length = sv.iLen, entry = sv.iEnter, exit = sv.iLeave;
    // The array is trimmed before the list box is refilled from it, so dropped points leave the
    // list too. A length of 5000 passes 4990 as the bound.
    sv.aiDeckLocHt.removeTooBigValue(length - 10);
    Array2DeckListBox();
    efLeave->MaxAllow = efLength->Value - 10;
    efLocSeamLow->MaxAllow = length - 100;
    efEnter->MaxAllow = length - 200;
    efLocLowRk->MaxAllow = exit - 100;
    efLocLowRk->MinAllow = entry + 100;
    k.iLen = efLength->Value;
    k.RedundantUpdate();
}
