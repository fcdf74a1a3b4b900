// The chosen sections: the three fields with their steppers and "Entire", the
// count, the location strip that marks them and lays their positions out, the
// preview that shows one of them with its slider, and the skin line over it.
// The strip keeps its picture: it is drawn at its first showing and after every
// real change, never from a repaint, so uncovering the window moves no focus
// and commits no half-typed value.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "controls/ArrowLimited.h"
#include "controls/ArrowLimitedMod.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "export/OutputChoice.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/output/winOutput.h"

namespace oc = OutputChoice;

std::span<const int32_t> winOutput::Positions() const {
    if (aiLoc.size() < 2) return {};
    return std::span<const int32_t>(aiLoc).subspan(1);
}

// ---- Fields and steppers ----

namespace {
// A range field opens centred on its value, that value counting as committed.
void openField(EditField_PosIntegerMemory* field, int32_t min, int32_t max, int32_t value) {
    field->MinAllow = min;
    field->MaxAllow = max;
    field->Value = value;
    field->LastValue = field->Value;
    field->Value2Text();
    field->setAlignment(Qt::AlignCenter);
}
}  // namespace

void winOutput::efStart_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    openField(efStart, f.startMin, f.startMax, design().iLocation / 10);
}

void winOutput::efEnd_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    openField(efEnd, f.endMin, f.endMax, design().iLocation / 10);
}

void winOutput::efInterval_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    openField(efInterval, f.intervalMin, f.intervalMax, 5);
}

namespace {
void steps(ArrowLimited* a, int32_t min, int32_t max) {
    a->Min = min;
    a->Max = max;
    a->Jump = 1;
    a->ShiftJump = 5;
    a->ShiftControlJump = 10;
}
}  // namespace

void winOutput::laStart_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    steps(laStart, f.startMin, f.startMax);
}

void winOutput::laEnd_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    steps(laEnd, f.endMin, f.endMax);
}

void winOutput::laInterval_Open() {
    const oc::FieldLimits f = oc::Limits(design().CA->iLen);
    steps(laInterval, f.intervalMin, f.intervalMax);
    laInterval->Value = 1;
}

void winOutput::redisplay(EditField_PosIntegerMemory* field) { field->Value2Text(); }

namespace {
// An end of the range set to v, in its field (as committed) and its stepper.
void holdAt(EditField_PosIntegerMemory* field, ArrowLimited* arrows, int32_t v) {
    field->Value = v;
    field->LastValue = v;
    arrows->Value = v;
    field->Value2Text();
}
}  // namespace

void winOutput::commitTail() {
    HowManyXS();
    ClearLocateSections();
    DrawLocationCrossSection();
    if (cbPaperSkin->isChecked()) tiSkinDraw->Start();
}

void winOutput::efStart_TellWindowLostFocus() {
    const int32_t s = efStart->Value;
    laStart->Value = s;
    SetFocus();
    if (efEnd->Value < s) holdAt(efEnd, laEnd, s);
    if (s != efStart->LastValue) {
        HowManyXS();
        ClearLocateSections();
        efStart->LastValue = s;
        DrawLocationCrossSection();
        if (cbPaperSkin->isChecked()) tiSkinDraw->Start();
    }
}

void winOutput::efEnd_TellWindowLostFocus() {
    const int32_t e = efEnd->Value;
    if (e == efEnd->LastValue) return;
    laEnd->Value = e;
    efEnd->LastValue = e;
    SetFocus();
    if (e < efStart->Value) holdAt(efStart, laStart, e);
    commitTail();
}

void winOutput::efInterval_TellWindowLostFocus() {
    laInterval->Value = efInterval->Value;
    SetFocus();
    commitTail();
}

void winOutput::laStart_click() {
    const int32_t v = laStart->Value;
    if (efEnd->Value < v) holdAt(efEnd, laEnd, v);
    holdAt(efStart, laStart, v);
    commitTail();
}

void winOutput::laEnd_click() {
    const int32_t v = laEnd->Value;
    if (v < efStart->Value) holdAt(efStart, laStart, v);
    holdAt(efEnd, laEnd, v);
    commitTail();
}

void winOutput::laInterval_click() {
    efInterval->Value = laInterval->Value;
    redisplay(efInterval);
    commitTail();
}

void winOutput::pbEntire_Action() {
    holdAt(efStart, laStart, 0);
    holdAt(efEnd, laEnd, design().CA->iLen / 10);
    commitTail();
}

void winOutput::laStart_preClick() { SetFocus(); }
void winOutput::laEnd_preClick() { SetFocus(); }
void winOutput::laInterval_preClick() { SetFocus(); }

void winOutput::HowManyXS() {
    const int32_t n = oc::HowManyXS(efStart->Value, efEnd->Value, efInterval->Value, design().iLen);
    stNumXS_->setText(QString::number(n));
    if (n > 0) numLoc = n;
}

// ---- Location strip ----

void winOutput::cnSection_TellWindowOpen() {
    Kayak& k = design();
    cnSection->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    oc::ApplyExtents(cnSection->Core(), oc::PlanExtents(k.BV->iLen, k.BV->iMaxSeamWth));
}

void winOutput::RedimensionCanvas() {
    Kayak& k = design();
    cnSection->Graphics();
    oc::ApplyExtents(cnSection->Core(), rbSideLoc->isChecked()
                                            ? oc::ProfileExtents(k.SV->iLen, k.SV->iDft, k.SV->iHighestDeck)
                                            : oc::PlanExtents(k.BV->iLen, k.BV->iMaxSeamWth));
}

void winOutput::cnSection_Paint() { ClearLocateSections(); }

void winOutput::ClearLocateSections() {
    Kayak& k = design();
    oc::StripOptions o;
    o.s = efStart->Value;
    o.e = efEnd->Value;
    o.k = efInterval->Value;
    o.profileView = rbSideLoc->isChecked();
    o.bow = cbBow->isChecked();
    o.stern = cbStern->isChecked();
    o.profileLengthCM = laProfileLength->Value;
    const oc::StripColours c{k.PAL->colorLocation, oc::kBandColour,    cnProfile->MyColor,
                             cnBirdSeam->MyColor,  cnBirdWater->MyColor, cnRocker->MyColor,
                             cnSideSeam->MyColor,  cnSideDeck->MyColor};
    const std::vector<int32_t> positions = oc::DrawLocation(cnSection->Core(), k, o, c);
    aiLoc.assign(1, 0);
    aiLoc.insert(aiLoc.end(), positions.begin(), positions.end());
    numLoc = static_cast<int32_t>(positions.size());
    if (numLoc > 1) {
        TurnOffScrollXS();
        slLocXS->setMinimum(aiLoc[1] / 10);
        slLocXS->setMaximum(aiLoc.back() / 10);
        slLocXS->setSingleStep(o.k);
        slLocXS->setVisible(true);
    } else {
        slLocXS->setVisible(false);
    }
    cnSection->update();
}

void winOutput::rbBirdLoc_Action() {
    RedimensionCanvas();
    ClearLocateSections();
}

// Either view chosen: the strip is drawn anew in it.
void winOutput::rbSideLoc_Action() { rbBirdLoc_Action(); }

bool winOutput::stripSwatch_MouseDown(squColor* swatch) {
    // A plain press changes nothing; a cancelled pick keeps the colour but the
    // strip is still drawn again. The person's press ends an edit of a
    // position first, so the strip shows the range as typed (the repaint and
    // the timer draw it without taking the focus).
    if (swatch->PickOnShift("Pick Color")) {
        SetFocus();
        ClearLocateSections();
    }
    return false;
}

// ---- Preview ----

void winOutput::cnOutXS_TellWindowOpen() {
    Kayak& k = design();
    cnOutXS->Graphics();
    oc::ApplyExtents(cnOutXS->Core(), oc::PreviewExtents(k.BV->iMaxSeamWth, k.SV->iDft, k.SV->iHighestDeck));
}

void winOutput::slLocXS_Open() {
    slLocXS->respondToChange = false;
    stLocXS->setText(QString::number(slLocXS->value()));
}

void winOutput::slLocXS_TellWindowValueChanged() {
    if (const auto t = oc::SnapSlider(slLocXS->value(), Positions(), efInterval->Value)) {
        stLocXS->setText(QString::number(*t));
        locationXS = *t * 10;
    }
    DrawLocationCrossSection();
    if (cbPaperSkin->isChecked()) tiSkinDraw->Start();
}

void winOutput::DrawLocationCrossSection() {
    const int32_t l = oc::SnapStation(locationXS, Positions(), efInterval->Value);
    locationXS = l;
    if (l == oldLocationXS) return;
    const int32_t station = l / 10;
    oc::DrawPreview(cnOutXS->Core(), *design().XG, station);
    cnOutXS->update();
    oldLocationXS = l;
    stLocXS->setText(QString::number(station));
    tiPositionScrollXS->Start();
}

// ---- Skin line ----

void winOutput::tiSkinDraw_Action() { DrawSkin(); }

void winOutput::DrawSkin() {
    oldLocationXS = -1;
    DrawLocationCrossSection();
    if (!cbPaperSkin->isChecked()) return;
    const XsecGroup& g = *design().XG;
    const int32_t station = locationXS / 10;
    if (station < 0 || static_cast<size_t>(station) >= g.axXS.size()) return;
    const oc::Outline outline = oc::SectionOutline(g.axXS[static_cast<size_t>(station)]);
    oc::DrawSkin(cnOutXS->Core(), oc::SkinLine(outline, laPaperSkin->Value), cnSkin->MyColor);
    cnOutXS->update();
}

bool winOutput::cnSkin_MouseDown() {
    if (cnSkin->PickOnShift("Pick Color")) tiSkinDraw->Start();
    return false;
}
