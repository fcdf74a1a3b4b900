// Opening, activation, the menu-enabling pass, keys, resizing and closing; the
// change tracking against the plan the window opened on, and the title notes.
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/birdview/winBirdview.h"

void winBirdview::Register() {
    OpenedBy<winBirdview>("DesignBirdview");
}


void winBirdview::OpenControls() {
    // In the order the controls were made; the canvases open before anything
    // draws on them.
    cnBirdSeam_Open();
    cnBirdWater_Open();
    laPb_Open();
    laPmb_Open();
    laPms_Open();
    laPs_Open();
    efPb_Open();
    efPmb_Open();
    efPms_Open();
    efPs_Open();
    efWb_Open();
    efWmb_Open();
    efWms_Open();
    efWs_Open();
    laWb_Open();
    laWmb_Open();
    laWms_Open();
    laWs_Open();
    cnFaintRocker_Open();
    cnFaintSideSeam_Open();
    cnFaintDeck_Open();
    efLocMaxWL_Wth_Open();
    efLength_Open();
    efLocMaxSeamWth_Open();
    efMinSeamWth_Open();
    efMinKeelWth_Open();
    cnMinSeam_Open();
    cnMinKeel_Open();
    cnLocMaxSeamWth_Open();
    cnLocMaxWatWth_Open();
    stHalfAngEntry__Open();
    stHalfAngExit__Open();
    cnHalfAngBow_Open();
    cnHalfAngStern_Open();
    cnMainBirdIso_TellWindowOpen();
    cnCB_Open();
    stCB__Open();
    efMaxWL_Wth_Open();
    efMaxSeamWth_Open();
    laMaxSeamWth_Open();
    efEnter_Open();
    efLeave_Open();
    cnCF_Open();
    stCF__Open();
    laMaxWL_Wth_Open();
    slLocation_Open();
    cnLocation_Open();
    efLocation_Open();
    laLocation_Open();
    cbShowLocation_Open();
    cnBirdXS_TellWindowOpen();
    seMenu_Open();
}

void winBirdview::Open() {
    Kayak& k = design();
    windowManager* wm = App::Get().WM;
    OpenFrame(wm ? wm->BirdWth : kDesignWidth, wm ? wm->BirdHt : kDesignHeight);
    SetNormalTitle();
    cnBirdSeam->Showing = true;
    cnBirdWater->Showing = true;
    if (wm) wm->NewWindowIs(kWindowCode);
    // The controls opened on the values from before the window manager's checks.
    reloadAfterCorrections();
    RefreshAfterChange();
    k.LOC->iLocation = k.iLocation;
    CalcAndShowNewLocationValues();
    const Birdview& bv = *k.BV;
    orig_iPb = bv.iPb;
    orig_iPmb = bv.iPmb;
    orig_iPs = bv.iPs;
    orig_iPms = bv.iPms;
    orig_iWb = bv.iWb;
    orig_iWs = bv.iWs;
    orig_iWmb = bv.iWmb;
    orig_iWms = bv.iWms;
    orig_iLength = bv.iLen;
    orig_iEnter = bv.iEnter;
    orig_iLeave = bv.iLeave;
    orig_iLocMaxSeamWth = bv.iLocMaxSeamWth;
    orig_iLocMaxWL_Wth = bv.iLocMaxWL_Wth;
    orig_iMaxSeamWth = bv.iMaxSeamWth;
    orig_iMaxWL_Wth = bv.iMaxWL_Wth;
    orig_iMinSeamHalf = bv.iMinSeamHalf;
    orig_iMinKeelHalf = bv.iMinKeelHalf;
    LocalChange = false;
}

void winBirdview::SetNormalTitle() { setWindowTitle(QString::fromStdString(design().sName + ": Birdview")); }

void winBirdview::Activate() {
    FocusUnlessChosen();
    ClearAndDrawXS();
    DrawCurrentLocationLine();
}

void winBirdview::EnableMenuItems() {
    SetFocus();
    Dirty();
    if (!LocalChange) return;
    Kayak& k = design();
    k.LocationConsistant();
    k.BV->PreventSeamWaterOverlap();
    k.UM->totalVolumeUp2D = false;
    reloadAfterCorrections();
}

void winBirdview::reloadAfterCorrections() {
    Kayak& k = design();
    const Birdview& bv = *k.BV;
    auto reloadCm = [&](Ef_PosIntCmMm* field, int32_t value) {
        if (field->Value == value && field->LastValue == value) return;
        field->Value = value;
        field->OK_Promulgate();
        Imperial(field);
    };
    auto reloadWidth = [&](Ef_PosDotOneCmMm* field, ArrowLimited* arrows, int32_t value) {
        arrows->Value = value;
        if (field->value == value && field->lastValue == value) return;
        field->value = value;
        field->OK_Promulgate();
        Imperial(field);
    };
    reloadCm(efLength, bv.iLen);
    reloadCm(efEnter, bv.iEnter);
    reloadCm(efLeave, bv.iLeave);
    reloadCm(efLocMaxSeamWth, bv.iLocMaxSeamWth);
    reloadCm(efLocMaxWL_Wth, bv.iLocMaxWL_Wth);
    reloadWidth(efMaxSeamWth, laMaxSeamWth, bv.iMaxSeamWth);
    reloadWidth(efMaxWL_Wth, laMaxWL_Wth, bv.iMaxWL_Wth);
    efEnter->MaxAllow = bv.iLen - 200;
    efLeave->MinAllow = bv.iEnter + 200;
    efLeave->MaxAllow = bv.iLen - 10;
    setLocationLimits();
    // The location panel follows a moved location, and its limits the length.
    if (efLocation->Value != k.iLocation || laLocation->Value != k.iLocation ||
        efLocation->MaxAllow != k.CA->iLen) {
        EraseCurrentLocationLine();
        efLocation->MaxAllow = k.CA->iLen;
        laLocation->Max = k.CA->iLen;
        syncFromCode();
    }
}

void winBirdview::Close() {
    Kayak& k = design();
    k.XG->iMinKeelHalf = k.BV->iMinKeelHalf;
    k.XG->iMinSeamHalf = k.BV->iMinSeamHalf;
    if (windowManager* wm = App::Get().WM) {
        const QSize size = RememberedSize();
        wm->BirdWth = size.width();
        wm->BirdHt = size.height();
    }
}

void winBirdview::Dirty() {
    // A field still being typed in commits first.
    SetFocus();
    Kayak& k = design();
    const Birdview& bv = *k.BV;
    const bool changed = orig_iPb != bv.iPb || orig_iPmb != bv.iPmb || orig_iPms != bv.iPms || orig_iPs != bv.iPs ||
                         orig_iWb != bv.iWb || orig_iWmb != bv.iWmb || orig_iWms != bv.iWms || orig_iWs != bv.iWs ||
                         orig_iLength != bv.iLen || orig_iEnter != bv.iEnter || orig_iLeave != bv.iLeave ||
                         orig_iLocMaxSeamWth != bv.iLocMaxSeamWth || orig_iLocMaxWL_Wth != bv.iLocMaxWL_Wth ||
                         orig_iMaxSeamWth != bv.iMaxSeamWth || orig_iMaxWL_Wth != bv.iMaxWL_Wth ||
                         orig_iMinSeamHalf != bv.iMinSeamHalf || orig_iMinKeelHalf != bv.iMinKeelHalf;
    if (!changed) return;
    LocalChange = true;
    // Unsaved only against the plan as last saved: after a save the design is
    // not marked changed again for edits made before it.
    if (ChangedSinceSave()) k.fDirty = true;
}

std::vector<int32_t> winBirdview::TrackedValues() const {
    const Birdview& bv = *design().BV;
    return {bv.iPb,           bv.iPmb,           bv.iPms,        bv.iPs,          bv.iWb,          bv.iWmb,
            bv.iWms,          bv.iWs,            bv.iLen,        bv.iEnter,       bv.iLeave,       bv.iLocMaxSeamWth,
            bv.iLocMaxWL_Wth, bv.iMaxSeamWth,    bv.iMaxWL_Wth,  bv.iMinSeamHalf, bv.iMinKeelHalf};
}

void winBirdview::TitleMessage(const std::string& text, int32_t seconds) { ShowTitleNote(tiTitleMessage, text, seconds); }

void winBirdview::tiTitleMessage_Action() { SetNormalTitle(); }

void winBirdview::seMenu_Open() { seMenu->setVisible(false); }

void winBirdview::tiRefresh_Action() { refresh(false); }

