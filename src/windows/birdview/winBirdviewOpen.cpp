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
    AppGui::Get().SetWindowAccessor("DesignBirdview", [] { return &platform::qt::SingleInstance<winBirdview>::Get(); });
}

Kayak& winBirdview::design() { return *App::Get().Oskra; }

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
    SetContentSize(wm ? wm->BirdWth : kDesignWidth, wm ? wm->BirdHt : kDesignHeight);
    move(1, 44);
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

void winBirdview::SetFocus() {
    // The focused field commits through its own lost-focus handling first; then
    // the window itself holds the focus.
    platform::qt::QtServices::ClearFocusIn(this);
    setFocus(Qt::OtherFocusReason);
}

void winBirdview::Activate() {
    // A field the person has just clicked into keeps the focus: the click may
    // come before the window manager's activation.
    if (!FocusChosenSinceDeactivation()) SetFocus();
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

bool winBirdview::KeyDown() {
    if (platform::Svc().KeyDown(platform::KeyCode::Space)) pbRefresh->click();
    return false;
}

void winBirdview::Close() {
    Kayak& k = design();
    k.XG->iMinKeelHalf = k.BV->iMinKeelHalf;
    k.XG->iMinSeamHalf = k.BV->iMinSeamHalf;
    int32_t width = Body()->width();
    int32_t height = Body()->height();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        width = std::min(width, free.width());
        height = std::min(height, free.height());
    }
    if (windowManager* wm = App::Get().WM) {
        wm->BirdWth = width;
        wm->BirdHt = height;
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
    k.fDirty = true;
    LocalChange = true;
}

void winBirdview::TitleMessage(const std::string& text, int32_t seconds) {
    setWindowTitle(QString::fromStdString(text));
    tiTitleMessage->SetPeriod(seconds > 0 ? (seconds > 2000000 ? 2000000000 : seconds * 1000) : 0);
    tiTitleMessage->Start();
}

void winBirdview::tiTitleMessage_Action() { SetNormalTitle(); }

void winBirdview::seMenu_Open() { seMenu->setVisible(false); }

void winBirdview::tiRefresh_Action() { refresh(false); }

void winBirdview::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
        platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winBirdview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where the window system activates nothing (offscreen), showing counts as the
    // first activation.
    if (!event->spontaneous()) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winBirdview::keyPressEvent(QKeyEvent* event) {
    platform::qt::GuardedAnswer(this, "KeyDown", false, [this] { return KeyDown(); });
    QWidget::keyPressEvent(event);
}

void winBirdview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // One redraw half a second after the last resize, not in the resize itself.
    if (opened_) tiRefresh->Start();
}

void winBirdview::Closing() {
    Close();
    // Nothing of this window runs after it has closed.
    for (platform::qt::OneShotTimer* t : {tiTitleMessage, tiCleanUp, tiTurnOnLocation, tiDrawXS, tiRefresh}) t->Stop();
}
