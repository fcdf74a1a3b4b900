// Opening, activation, menu preparation, keys and closing of the side-view
// window, its frame (position, remembered size, limits, title), the change
// tracking against the profile it opened on, and the title notes.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/sideview/winSideview.h"

void winSideview::Register() {
    AppGui::Get().SetWindowAccessor("DesignSideview",
                                    [] { return &platform::qt::SingleInstance<winSideview>::Get(); });
}

Kayak& winSideview::design() { return *App::Get().Oskra; }

void winSideview::OpenControls() {
    // In the order the controls were made; the canvases open when first shown.
    efSb_Open();
    lbDeck_Open();
    efDeckLoc_Open();
    efDeckHt_Open();
    laDeckLoc_Open();
    laDeckHt_Open();
    sbDeckSoft_Open();
    for (squColor* s : {cnSideSeam, cnRocker, cnSideDeck}) s->OpenFromPalette();
    laSb_Open();
    laSmb_Open();
    efSmb_Open();
    efSms_Open();
    laSms_Open();
    efSs_Open();
    laSs_Open();
    efRb_Open();
    laRb_Open();
    laRmb_Open();
    efRmb_Open();
    efRms_Open();
    laRms_Open();
    efRs_Open();
    laRs_Open();
    efLocLowRk_Open();
    efLength_Open();
    efEnter_Open();
    efLeave_Open();
    efLocSeamLow_Open();
    for (squColor* s : {cnWater, cnFaintBirdSeam, cnFaintBirdWaterline, cnLocMaxDft, cnLocLowSeam})
        s->OpenFromPalette();
    efDraft_Open();
    efSeamHtLow_Open();
    efSeamHtBow_Open();
    efSeamHtStern_Open();
    laDraft_Open();
    stCB__Open();
    cnCB->OpenFromPalette();
    cnCLA->OpenFromPalette();
    stCLA__Open();
    slLocation_Open();
    cnLocation->OpenFromPalette();
    efLocation_Open();
    laLocation_Open();
    cbShowLocation_Open();
    seMenu->setVisible(false);
}

void winSideview::Open() {
    Kayak& k = design();
    windowManager* wm = App::Get().WM;
    SetContentSize(wm ? wm->SideWth : kDesignWidth, wm ? wm->SideHt : kDesignHeight);
    move(1, 44);
    SetNormalTitle();
    for (squColor* s : {cnSideDeck, cnRocker, cnSideSeam}) s->Showing = true;
    if (wm) wm->NewWindowIs(kWindowCode);
    RefreshAfterChange();
    clampLocation();
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    setReadouts();
    ImperialLocation();
    TakeSnapshot();
    LocalChange = false;
}

void winSideview::TakeSnapshot() {
    const Sideview& sv = *design().SV;
    Orig_iRb = sv.iRb;
    Orig_iRmb = sv.iRmb;
    Orig_iRms = sv.iRms;
    Orig_iRs = sv.iRs;
    Orig_iSb = sv.iSb;
    Orig_iSmb = sv.iSmb;
    Orig_iSms = sv.iSms;
    Orig_iSs = sv.iSs;
    Orig_iLength = sv.iLen;
    Orig_iEnter = sv.iEnter;
    Orig_iLeave = sv.iLeave;
    Orig_iDft = sv.iDft;
    Orig_iLocLowRk = sv.iLocLowRk;
    Orig_iSeamHtLow = sv.iSeamHtLow;
    Orig_iLocSeamHtLow = sv.iLocSeamHtLow;
    Orig_iSeamHtBow = sv.iSeamHtBow;
    Orig_iSeamHtStern = sv.iSeamHtStern;
}

void winSideview::SetNormalTitle() { setWindowTitle(QString::fromStdString(design().sName + ": Sideview")); }

void winSideview::SetFocus() {
    // The focused field commits through its own lost-focus handling first; then
    // the window itself holds the focus.
    platform::qt::QtServices::ClearFocusIn(this);
    setFocus(Qt::OtherFocusReason);
}

void winSideview::Activate() {
    // A field the person has just clicked into keeps the focus: the click may
    // come before the window manager's activation.
    if (!FocusChosenSinceDeactivation()) SetFocus();
    ClearAndDrawXS();
    DrawCurrentLocationLine();
}

void winSideview::EnableMenuItems() {
    SetFocus();
    Dirty();
    if (!LocalChange) return;
    Kayak& k = design();
    k.LocationConsistant();
    k.BV->PreventSeamWaterOverlap();
    k.UM->totalVolumeUp2D = false;
    k.UM->UpdateIfNecessary("deck");
    // The pass may have moved values the fields show.
    ReloadProfileFields();
}

void winSideview::Dirty() {
    SetFocus();
    const Sideview& sv = *design().SV;
    const bool changed = Orig_iRb != sv.iRb || Orig_iRmb != sv.iRmb || Orig_iRms != sv.iRms || Orig_iRs != sv.iRs ||
                         Orig_iSb != sv.iSb || Orig_iSmb != sv.iSmb || Orig_iSms != sv.iSms || Orig_iSs != sv.iSs ||
                         Orig_iLength != sv.iLen || Orig_iEnter != sv.iEnter || Orig_iLeave != sv.iLeave ||
                         Orig_iDft != sv.iDft || Orig_iLocLowRk != sv.iLocLowRk || Orig_iSeamHtLow != sv.iSeamHtLow ||
                         Orig_iLocSeamHtLow != sv.iLocSeamHtLow || Orig_iSeamHtBow != sv.iSeamHtBow ||
                         Orig_iSeamHtStern != sv.iSeamHtStern;
    if (!changed) return;
    design().fDirty = true;
    LocalChange = true;
}

bool winSideview::KeyDown() {
    if (platform::Svc().KeyDown(platform::KeyCode::Space)) pbRefresh->click();
    return false;
}

void winSideview::Close() {
    int32_t width = Body()->width();
    int32_t height = Body()->height();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        width = std::min(width, free.width());
        height = std::min(height, free.height());
    }
    if (windowManager* wm = App::Get().WM) {
        wm->SideWth = width;
        wm->SideHt = height;
    }
}

void winSideview::Resized() { tiRefresh->Start(); }

void winSideview::TitleMessage(const std::string& text, int32_t seconds) {
    setWindowTitle(QString::fromStdString(text));
    tiTitleMessage->SetPeriod(seconds > 0 ? (seconds > 2000000 ? 2000000000 : seconds * 1000) : 0);
    tiTitleMessage->Start();
}

void winSideview::tiTitleMessage_Action() { SetNormalTitle(); }

void winSideview::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
        platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winSideview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where the window system activates nothing (offscreen), showing counts as the
    // first activation.
    if (!event->spontaneous()) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winSideview::keyPressEvent(QKeyEvent* event) {
    platform::qt::GuardedAnswer(this, "KeyDown", false, [this] { return KeyDown(); });
    // Escape is the cancel key, and "Add" the window's cancel button while it shows.
    if (event->key() == Qt::Key_Escape && pbAddDeckSpec->isVisible()) {
        pbAddDeckSpec->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void winSideview::Closing() {
    Close();
    // Nothing of this window runs after it has closed.
    for (platform::qt::OneShotTimer* t : {tiTitleMessage, tiCleanUp, tiTurnOnLocation, tiDrawXS, tiRefresh}) t->Stop();
}

void winSideview::PaletteRestored() {
    // The water swatch alone goes back to the colour it opened with.
    cnWater->RestoreDefaultColor();
    DrawElement(nullptr);
}
