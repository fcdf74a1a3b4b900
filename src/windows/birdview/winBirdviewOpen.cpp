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
#include <utility>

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

// Opens the controls on the design's values, then keeps them in step when rules outside the fields
// change the design. OpenControls gives each control its first value and limits, and Open follows
// with a reload, since the checks made when the window is announced may have corrected the plan.
// The same reload serves the menu pass and the committed dimensions, so corrected values reach the
// screen by one path. Title notes and delayed redraws end in timer actions, and TrackedValues
// supplies the numbers by which unsaved changes are recognised.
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
    OpenFrame({&windowManager::BirdWth, &windowManager::BirdHt});
    SetNormalTitle();
    // The base drawing includes the seam and the waterline every time, so their swatches start out
    // marked as showing.
    cnBirdSeam->Showing = true;
    cnBirdWater->Showing = true;
    NewWindowIs(kWindowCode);
    // The controls opened on the values from before the window manager's checks.
    reloadAfterCorrections();
    // Runs after the reload and works out only the results that are stale by then.
    RefreshAfterChange();
    panel_.OpenValues(design());
}

void winBirdview::SetNormalTitle() { setWindowTitle(QString::fromStdString(design().sName + ": Birdview")); }

void winBirdview::Activate() {
    FocusUnlessChosen();
    panel_.Redraw();
}

void winBirdview::EnableMenuItems() {
    // The reload is needed only when settling the fields reports that something changed.
    if (SettleLineEdits()) reloadAfterCorrections();
}

// Brings arrows, fields, echoes, limits and the location panel to the design's present values. It
// reads the design and writes only to controls up to the location panel, so it belongs after the
// order rules have run, not before.
void winBirdview::reloadAfterCorrections() {
    Kayak& k = design();
    const Birdview& bv = *k.BV;
    laMaxSeamWth->Value = bv.iMaxSeamWth;
    laMaxWL_Wth->Value = bv.iMaxWL_Wth;
    const std::pair<NumericField*, int32_t> fields[] = {{efLength, bv.iLen},
                                                        {efEnter, bv.iEnter},
                                                        {efLeave, bv.iLeave},
                                                        {efLocMaxSeamWth, bv.iLocMaxSeamWth},
                                                        {efLocMaxWL_Wth, bv.iLocMaxWL_Wth},
                                                        {efMaxSeamWth, bv.iMaxSeamWth},
                                                        {efMaxWL_Wth, bv.iMaxWL_Wth}};
    // An echo is rewritten only where ReloadValue reports a change, so untouched fields keep
    // theirs.
    for (auto [field, value] : fields)
        if (field->ReloadValue(value)) Imperial(field);
    // Entry and exit bound each other 200 mm apart, so both limits are renewed from the corrected
    // values. Length 5000 and entry 200 allow an entry up to 4800 and an exit from 400 to 4990.
    // The margins match those in efEnter_Open and efLeave_Open and must change together with them.
    efEnter->MaxAllow = bv.iLen - 200;
    efLeave->MinAllow = bv.iEnter + 200;
    efLeave->MaxAllow = bv.iLen - 10;
    setLocationLimits();
    // The location panel follows a moved location, and its limits the length.
    const int32_t limit = efLocation->MaxAllow;
    // RenewLimits can alter the field's maximum, which is why the old one was kept above for the
    // comparison below.
    panel_.RenewLimits(k);
    // The line and panel are redone only if the field or arrows disagree with the design or the
    // limit moved.
    if (efLocation->Value != k.iLocation || laLocation->Value != k.iLocation || efLocation->MaxAllow != limit) {
        EraseCurrentLocationLine();
        syncFromCode();
    }
}

// Hands the end half-widths set in the plan over to XG, which keeps its own copies.
void winBirdview::Close() {
    Kayak& k = design();
    k.XG->iMinKeelHalf = k.BV->iMinKeelHalf;
    k.XG->iMinSeamHalf = k.BV->iMinSeamHalf;
}

// A new editable plan value has to be added here, or changing it will not count as unsaved. The
// current location is left out, so moving it alone does not count.
std::vector<int32_t> winBirdview::TrackedValues() const {
    const Birdview& bv = *design().BV;
    return {bv.iPb,           bv.iPmb,           bv.iPms,        bv.iPs,          bv.iWb,          bv.iWmb,
            bv.iWms,          bv.iWs,            bv.iLen,        bv.iEnter,       bv.iLeave,       bv.iLocMaxSeamWth,
            bv.iLocMaxWL_Wth, bv.iMaxSeamWth,    bv.iMaxWL_Wth,  bv.iMinSeamHalf, bv.iMinKeelHalf};
}

// When the timer fires, tiTitleMessage_Action puts the normal title back.
void winBirdview::TitleMessage(const std::string& text, int32_t seconds) { ShowTitleNote(tiTitleMessage, text, seconds); }

void winBirdview::tiTitleMessage_Action() { SetNormalTitle(); }

void winBirdview::seMenu_Open() { seMenu->setVisible(false); }

void winBirdview::tiRefresh_Action() { refresh(false); }

