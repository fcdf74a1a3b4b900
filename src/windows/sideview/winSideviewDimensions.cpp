// Length, entry and exit of the hull and the two profile locations (deepest
// draft, lowest seam): their fields, the order corrections, the design's
// consistency pass and what follows it (the sections, the location panel, the
// fields' values and limits).
#include <QLabel>
#include <algorithm>

#include "app/App.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Listbox.h"
#include "controls/squColor.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/sideview/winSideview.h"

void winSideview::efLength_Open() {
    efLength->MaxAllow = DesignLimits::kLongest;
    efLength->MinAllow = DesignLimits::kShortestTypedInPlanOrSide;
    efLength->Value = design().SV->iLen;
    efLength->OK_Promulgate();
    Imperial(efLength);
}

void winSideview::efEnter_Open() {
    const Sideview& sv = *design().SV;
    efEnter->MaxAllow = sv.iLen - 200;
    efEnter->MinAllow = 10;
    efEnter->Value = sv.iEnter;
    efEnter->OK_Promulgate();
    Imperial(efEnter);
}

void winSideview::efLeave_Open() {
    const Kayak& k = design();
    efLeave->MaxAllow = k.SV->iLen - 10;
    efLeave->MinAllow = k.BV->iEnter + 200;
    efLeave->Value = k.SV->iLeave;
    efLeave->OK_Promulgate();
    Imperial(efLeave);
}

void winSideview::efLocLowRk_Open() {
    const Sideview& sv = *design().SV;
    efLocLowRk->MaxAllow = sv.iLeave - 100;
    efLocLowRk->MinAllow = sv.iEnter + 100;
    efLocLowRk->Value = sv.iLocLowRk;
    efLocLowRk->OK_Promulgate();
    Imperial(efLocLowRk);
}

void winSideview::efLocSeamLow_Open() {
    const Sideview& sv = *design().SV;
    efLocSeamLow->MaxAllow = sv.iLen - 100;
    efLocSeamLow->MinAllow = 100;
    efLocSeamLow->Value = sv.iLocSeamHtLow;
    efLocSeamLow->OK_Promulgate();
    Imperial(efLocSeamLow);
}

void winSideview::RenewProfileLimits() {
    const Kayak& k = design();
    const Sideview& sv = *k.SV;
    efEnter->MaxAllow = sv.iLen - 200;
    efLeave->MaxAllow = sv.iLen - 10;
    efLeave->MinAllow = sv.iEnter + 200;
    efLocLowRk->MaxAllow = sv.iLeave - 100;
    efLocLowRk->MinAllow = sv.iEnter + 100;
    efLocSeamLow->MaxAllow = sv.iLen - 100;
    efDeckLoc->MaxAllow = SideviewEditing::DeckLocationMaxCm(sv.iLen);
    laDeckLoc->Max = SideviewEditing::DeckLocationMaxCm(sv.iLen);
}

void winSideview::ReloadProfileFields() {
    const Sideview& sv = *design().SV;
    auto reload = [this](Ef_PosIntCmMm* field, int32_t value) {
        if (field->Value == value) return;
        field->Value = value;
        field->OK_Promulgate();
        Imperial(field);
    };
    reload(efLength, sv.iLen);
    reload(efEnter, sv.iEnter);
    reload(efLeave, sv.iLeave);
    reload(efLocLowRk, sv.iLocLowRk);
    reload(efLocSeamLow, sv.iLocSeamHtLow);
    // The straight-run search lowers a steep rocker's depth exponent itself.
    for (EditField_PosIntegerMemory* field : {efRb, efRs}) {
        const ExponentRow r = row(field);
        if (r.field->Value == *r.exponent) continue;
        r.field->Value = *r.exponent;
        r.field->OK_Promulgate();
        r.stepper->InitialValue(*r.exponent);
    }
}

void winSideview::efLength_TellWindowLostFocus() {
    Kayak& k = design();
    forgetTyped(efLength);
    if (efLength->Value < efLeave->Value) {
        TitleMessage("Length has to be more than the leave location", 8);
        efLength->Value = efLeave->Value + 10;
    }
    if (efLength->Value != efLength->LastValue) {
        Sideview& sv = *k.SV;
        const int32_t deckPoints = sv.aiDeckLocHt.size();
        k.iLen = efLength->Value;
        k.RedundantUpdate();
        k.LocationConsistant();
        Imperial(efLength);
        efLeave->MaxAllow = k.BV->iLen - 10;
        sv.DrawRockerIso(Profile(), cnRocker->MyColor);
        cnRocker->Showing = true;
        sv.DrawSideSeamIso(Profile(), cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
        sv.DrawDeckIso(Profile(), cnSideDeck->MyColor);
        cnSideDeck->Showing = true;
        k.UM->ItemChanged("iLen");
        // One section per centimetre of the new length, all computed now, so every
        // station the panel can reach has its section.
        k.UM->allXS_Up2D = false;
        k.XG->myRedim();
        k.XG->UpdateAllXS();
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
    efLength->OK_Promulgate();
    SetFocus();
}

void winSideview::efEnter_TellWindowLostFocus() {
    Kayak& k = design();
    forgetTyped(efEnter);
    if (efEnter->Value != efEnter->LastValue) {
        const int32_t bound = platform::ToInt32(
            MathMethods::rSmallestOfThree(k.SV->iLocLowRk, k.BV->iLocMaxWL_Wth, k.CA->iLocMaxArea));
        if (efEnter->Value >= bound) efEnter->Value = bound - 10;
        k.iEnter = efEnter->Value;
        k.LocationConsistant();
        efEnter->Value = k.iEnter;
        Imperial(efEnter);
        k.SV->DrawRockerIso(Profile(), cnRocker->MyColor);
        cnRocker->Showing = true;
        efLeave->MinAllow = k.BV->iEnter + 200;
        k.UM->ItemChanged("iEnter");
        RefreshAfterChange();
        efEnter->OK_Promulgate();
        RenewProfileLimits();
        ReloadProfileFields();
    }
    SetFocus();
}

void winSideview::efLeave_TellWindowLostFocus() {
    Kayak& k = design();
    forgetTyped(efLeave);
    if (efLeave->Value != efLeave->LastValue) {
        const int32_t bound = platform::ToInt32(
            MathMethods::rBiggestOfThree(k.SV->iLocLowRk, k.BV->iLocMaxWL_Wth, k.CA->iLocMaxArea));
        if (efLeave->Value <= bound) efLeave->Value = bound + 10;
        k.iLeave = efLeave->Value;
        k.LocationConsistant();
        k.RedundantUpdate();
        efLeave->Value = k.iLeave;
        efEnter->MaxAllow = k.BV->iLen - 200;
        k.SV->DrawRockerIso(Profile(), cnRocker->MyColor);
        cnRocker->Showing = true;
        Imperial(efLeave);
        k.UM->ItemChanged("iLeave");
        RefreshAfterChange();
        RenewProfileLimits();
        ReloadProfileFields();
    }
    efLeave->OK_Promulgate();
}

void winSideview::efLocLowRk_TellWindowLostFocus() {
    forgetTyped(efLocLowRk);
    if (efLocLowRk->Value != efLocLowRk->LastValue) {
        Sideview& sv = *design().SV;
        sv.iLocLowRk = efLocLowRk->Value;
        Imperial(efLocLowRk);
        sv.DrawRockerIso(Profile(), cnRocker->MyColor);
        cnRocker->Showing = true;
        design().UM->ItemChanged("iLocLowRk");
        // The centre of lateral area moves with the keel; its readout follows.
        RefreshAfterChange();
        tiDrawXS->Start();
    }
    efLocLowRk->OK_Promulgate();
}

void winSideview::efLocSeamLow_TellWindowLostFocus() {
    forgetTyped(efLocSeamLow);
    if (efLocSeamLow->Value != efLocSeamLow->LastValue) {
        Sideview& sv = *design().SV;
        sv.iLocSeamHtLow = efLocSeamLow->Value;
        Imperial(efLocSeamLow);
        sv.DrawSideSeamIso(Profile(), cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
        design().UM->ItemChanged("iLocSeamHtLow");
        tiDrawXS->Start();
    }
    efLocSeamLow->OK_Promulgate();
}

void winSideview::KeepOrderSensible() {
    Sideview& sv = *design().SV;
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
    const int32_t unit = App::Get().Prefer->Imperial;
    if (unit != 1 && unit != 2) return;
    auto echo = [unit](QLabel* label, int32_t mm) {
        const std::string text =
            unit == 1 ? GeneralMethods::sFeetInch(mm) : GeneralMethods::sDecimalFeet(mm);
        label->setText(QString::fromStdString(text));
    };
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
