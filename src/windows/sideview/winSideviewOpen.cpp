// Opening, activation, menu preparation, keys and closing of the side-view
// window, its frame (position, remembered size, limits, title), the change
// tracking against the profile it opened on, and the title notes.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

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
    OpenFrame({&windowManager::SideWth, &windowManager::SideHt});
    SetNormalTitle();
    for (squColor* s : {cnSideDeck, cnRocker, cnSideSeam}) s->Showing = true;
    NewWindowIs(kWindowCode);
    RefreshAfterChange();
    panel_.OpenValues(design());
}

void winSideview::SetNormalTitle() { setWindowTitle(QString::fromStdString(design().sName + ": Sideview")); }

void winSideview::Activate() {
    FocusUnlessChosen();
    panel_.Redraw();
}

void winSideview::EnableMenuItems() {
    if (!SettleLineEdits()) return;
    design().UM->UpdateIfNecessary(DesignResult::deck);
    // The pass may have moved values the fields show, and a rocker it lowered
    // the centre of lateral area.
    ReloadProfileFields();
    RefreshAfterChange();
}

std::vector<int32_t> winSideview::TrackedValues() const {
    const Sideview& sv = *design().SV;
    return {sv.iRb,     sv.iRmb,      sv.iRms,     sv.iRs,        sv.iSb,           sv.iSmb,
            sv.iSms,    sv.iSs,       sv.iLen,     sv.iEnter,     sv.iLeave,        sv.iDft,
            sv.iLocLowRk, sv.iSeamHtLow, sv.iLocSeamHtLow, sv.iSeamHtBow, sv.iSeamHtStern};
}

void winSideview::TitleMessage(const std::string& text, int32_t seconds) { ShowTitleNote(tiTitleMessage, text, seconds); }

void winSideview::tiTitleMessage_Action() { SetNormalTitle(); }

void winSideview::keyPressEvent(QKeyEvent* event) {
    // Escape is the cancel key, and "Add" the window's cancel button while it shows.
    if (event->key() == Qt::Key_Escape && pbAddDeckSpec->isVisible()) {
        platform::qt::GuardedAnswer(this, "KeyDown", false, [this] { return KeyDown(); });
        pbAddDeckSpec->click();
        return;
    }
    DesignWindow::keyPressEvent(event);
}

void winSideview::PaletteRestored() {
    // The water swatch alone goes back, to the reset palette's water; then the
    // pictures anew as Refresh draws them, leaving a field being typed in alone,
    // with the elements shown over the profile.
    cnWater->DefaultFromPalette();
    cnWater->RestoreDefaultColor();
    prepareProfile();
    drawWholeProfile(true);
    drawShownElements(nullptr);
}
