// The dimension block: length, entry, location of the maximum area and exit,
// with their order rules; the Refresh button and the section timer.
#include <QPushButton>
#include <QSlider>

#include "app/gui/AppGui.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"

namespace {
constexpr int32_t kLongest = DesignLimits::kLongest;  // mm
}

void winCurveArea::openEchoed(NumericField* field, int32_t minAllow, int32_t maxAllow, int32_t value) {
    field->OpenAt(minAllow, maxAllow, value);
    Imperial(field);
}

void winCurveArea::efLength_Open() {
    const CurveArea& ca = *design().CA;
    openEchoed(efLength, ca.iLocMaxArea + 40, kLongest, ca.iLen);
}

void winCurveArea::efEnter_Open() {
    const CurveArea& ca = *design().CA;
    openEchoed(efEnter, DesignLimits::kEntryBehindBow, ca.iLocMaxArea - 20, ca.iEnter);
}

void winCurveArea::efLocMaxArea_Open() {
    const CurveArea& ca = *design().CA;
    openEchoed(efLocMaxArea, ca.iEnter + 20, ca.iLeave - 20, ca.iLocMaxArea);
}

void winCurveArea::efLeave_Open() {
    const CurveArea& ca = *design().CA;
    openEchoed(efLeave, ca.iLocMaxArea + 10, ca.iLen - DesignLimits::kExitBeforeStern, ca.iLeave);
}

void winCurveArea::efLength_TellWindowLostFocus() {
    Kayak& k = design();
    if (efLength->maxMinChange < 0) {
        platform::Svc().MessageBox(
            "If you want the kayak to be that short, you have to first make the location of the maximum area a "
            "smaller value.");
        // The field's own lower limit, so that the shortest length it accepts is
        // the one it keeps, and leaving it again says nothing.
        efLength->Value = efLength->MinAllow;
        SetFocus();
        efLength->maxMinChange = 0;
    }
    if (efLength->maxMinChange > 0) platform::Svc().MessageBox("Program does not accept kayaks that are that long");
    if (efLength->Value != efLength->LastValue) {
        const int32_t length = efLength->Value;
        k.iLen = length;
        k.RedundantUpdate();
        k.UM->ItemChanged(DesignItem::iLen);
        if (length <= k.CA->iLeave) {
            k.UM->ItemChanged(DesignItem::iLeave);
            k.iLeave = length - 10;
            k.RedundantUpdate();
            efLeave->value = length - 10;
            efLeave->OK_Promulgate();
            efLocMaxArea->maxAllow = k.iLeave - 20;
            Imperial(efLeave);
        }
        if (k.CA->iLeave <= k.CA->iLocMaxArea) {
            k.UM->ItemChanged(DesignItem::iLocMaxArea);
            k.CA->iLocMaxArea = k.CA->iLeave - 20;
            efLocMaxArea->value = k.CA->iLocMaxArea;
            efLocMaxArea->OK_Promulgate();
            efEnter->maxAllow = k.CA->iLocMaxArea - 20;
            efLeave->minAllow = k.CA->iLocMaxArea + 20;
            efLength->MinAllow = k.CA->iLocMaxArea + 40;
            Imperial(efLocMaxArea);
        }
        // The exit may lie 10 mm short of the end, as the exit just moved there
        // and the design's order rule allow: a tighter limit would move the exit
        // by itself the next time its field is merely left.
        efLeave->maxAllow = length - 10;
        Imperial(efLength);
        k.LocationConsistant();
        afterEditCorrections();
        k.UM->MarkStale(DesignResult::allXS);
        k.XG->myRedim();
        k.UM->UpdateIfNecessary(DesignResult::allXS);
        const int32_t location = k.LOC->iLocation;
        panel_.RenewLimits(k);
        efLocation->Value = location;
        efLocation->OK_Promulgate();
        laLocation->Value = location;
        slLocation->setMaximum(length);
        slLocation->setValue(location);
        DrawCalc_Refresh();
        // The sections above were made before the curve was worked out for the
        // new length: they are made again from it, and the one at the location
        // is drawn and its readouts follow.
        k.UM->MarkStale(DesignResult::allXS);
        k.UM->UpdateIfNecessary(DesignResult::allXS);
        DrawLocationCrossSection();
        ShowNewLocationValues();
    }
    efLength->OK_Promulgate();
}

namespace {
// The entry or the exit typed: into the design and its curve parts, reported,
// and the field shows it as committed. False when the field was only visited.
bool waterlineEndCommitted(winCurveArea& w, Ef_PosDotOneCmMm* field, int32_t& end, DesignItem name) {
    if (field->value == field->lastValue) return false;
    Kayak& k = w.design();
    end = field->value;
    k.RedundantUpdate();
    // Reported as the plan and side windows report it: the waterline's widths
    // move with the end, and the overlap check of the next consistency pass
    // must look at them again, or the design saved differs from the one opened.
    k.UM->ItemChanged(name);
    field->OK_Promulgate();
    w.Imperial(field);
    return true;
}
}  // namespace

void winCurveArea::efEnter_TellWindowLostFocus() {
    if (!waterlineEndCommitted(*this, efEnter, design().iEnter, DesignItem::iEnter)) return;
    efLocMaxArea->minAllow = design().CA->iEnter + 20;
    afterLocationEdit();
}

void winCurveArea::efLeave_TellWindowLostFocus() {
    if (!waterlineEndCommitted(*this, efLeave, design().iLeave, DesignItem::iLeave)) return;
    efLocMaxArea->maxAllow = design().CA->iLeave - 20;
    afterLocationEdit();
}

void winCurveArea::efLocMaxArea_TellWindowLostFocus() {
    if (efLocMaxArea->value == efLocMaxArea->lastValue) return;
    Kayak& k = design();
    const int32_t location = efLocMaxArea->value;
    k.CA->iLocMaxArea = location;
    efEnter->maxAllow = location - 20;
    efLeave->minAllow = location + 20;
    efLength->MinAllow = location + 40;
    efLocMaxArea->OK_Promulgate();
    Imperial(efLocMaxArea);
    afterLocationEdit();
}

void winCurveArea::afterLocationEdit() {
    Kayak& k = design();
    k.LocationConsistant();
    afterEditCorrections();
    k.UM->MarkStale(DesignResult::allXS);
    tiXS->Start();
    DrawCalc_Refresh();
    // The section at the location is computed from the curve just worked out,
    // not the one before the edit, and its readouts follow at once.
    CrossSectionGraphicRecalc();
    ShowNewLocationValues();
}

void winCurveArea::afterEditCorrections() {
    // The design's order rules may have moved the entry, the exit or the location
    // of the maximum: the fields then show the design's values, and the limits
    // are taken from those, not from what was typed.
    const CurveArea& ca = *design().CA;
    bool corrected = false;
    auto reload = [&](Ef_PosDotOneCmMm* field, int32_t value) {
        if (field->value == value) return;
        field->value = value;
        field->OK_Promulgate();
        Imperial(field);
        corrected = true;
    };
    reload(efEnter, ca.iEnter);
    reload(efLeave, ca.iLeave);
    reload(efLocMaxArea, ca.iLocMaxArea);
    if (corrected) setDimensionLimits();
}

void winCurveArea::setDimensionLimits() {
    const CurveArea& ca = *design().CA;
    efLength->MinAllow = ca.iLocMaxArea + 40;
    efLength->MaxAllow = kLongest;
    efEnter->minAllow = DesignLimits::kEntryBehindBow;
    efEnter->maxAllow = ca.iLocMaxArea - 20;
    efLocMaxArea->minAllow = ca.iEnter + 20;
    efLocMaxArea->maxAllow = ca.iLeave - 20;
    efLeave->minAllow = ca.iLocMaxArea + 10;
    efLeave->maxAllow = ca.iLen - DesignLimits::kExitBeforeStern;
}

void winCurveArea::QuitAtOnce() {
    if (AppGui::Get().MayDiscardChanges("quitting") && EndProgram) EndProgram();
}

void winCurveArea::pbRefresh_Action() {
    if (platform::Svc().ShiftDown() && platform::Svc().ControlDown()) {
        QuitAtOnce();
        return;
    }
    ClearMainGraphic();
    redrawSectionCanvas();
}

void winCurveArea::tiXS_Action() {
    // The note follows from the flag this sets.
    design().UM->UpdateIfNecessary(DesignResult::allXS);
}
