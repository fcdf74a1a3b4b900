// Opening, activation, menu preparation, keys, resizing and closing of the
// cross-section window; the Refresh button and the two timers.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>

#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"

// Reached from the Refresh button when Shift and Control are held together.
void winCrossX::EndProgram() {
    winCurveArea::QuitAtOnce();
}


void winCrossX::OpenControls() {
    // In the order the controls were made; the guarded controls turn their
    // forwarding off here, and the window's opening turns it on.
    puDeck_Open();
    cnWater_Open();
    cnHullXS_Open();
    cnSternDeckXS_Open();
    cnSternHullXS_Open();
    cnBowDeckXS_Open();
    cnBowHullXS_Open();
    sbPeak_Open();
    sbDeckPeakCp_Open();
    sbDeckSeamCp_Open();
    cnHex_Open();
    puDeckHull_Open();
    puBiUniLat_Open();
    cnLocation_Open();
    // This and laLocation_Open work through panel_, so ControlsBuilt() must have run before.
    efLocation_Open();
    laLocation_Open();
    sbSideSeamCp_Open();
    sbSideWatCp_Open();
    cnBowSideXS_Open();
    cnSternSideXS_Open();
    slLocation_Open();
    efStart_Open();
    efStop_Open();
    efInterval_Open();
    laStart_Open();
    laStop_Open();
    laInterval_Open();
    sbFairRadius_Open();
    cnBirdSeam_Open();
    cnBirdWater_Open();
    cnSideSeam_Open();
    cnRocker_Open();
    cnSideDeck_Open();
    cnAreaTooBig_Open();
    slArchFairCircle_Open();
    stArchFairCircle_Open();
    puSide_Open();
    cnSeam_Open();
    puTransparent_Open();
    seMenu_Open();
}

void winCrossX::Open() {
    OpenFrame({&windowManager::CrossX_Wth, &windowManager::CrossX_Ht});
    SetNormalTitle();
    // Forwarding goes on here, after the openings have set their values, so that filling the
    // controls does not count as a change by the user.
    slLocation->respondToChange = true;
    slArchFairCircle->respondToChange = true;
    puSide->respondToChange = true;
    puDeck->respondToChange = true;
    puTransparent->respondToChange = true;
    ShowHideSliders();
    NewWindowIs(kWindowCode);
    // Panel and readouts are filled before the echoes, which are to match the location after its
    // clamp.
    LocationSync();
    ImperialLocation();
    HaveActivated = false;
    // The locator is drawn when the timer fires, not during the opening.
    tiLocatorGraphic->Start();
}

void winCrossX::SetNormalTitle() { setWindowTitle(QString::fromStdString(design().sName + ": Cross-Section")); }

void winCrossX::Activate() {
    if (HaveActivated) return;
    FocusUnlessChosen();
    Kayak& k = design();
    // The sections are brought up to date before the window is used, at the latest when it becomes
    // active.
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    if (!prefer().DualDeckBezier) {
        stDeckSeamCp->setText(stDeckPeakCp->text());
        // With a single deck control the seam value follows the peak. The model is set before the
        // slider, so that the slider's handler finds them equal and reports no shape change: with
        // peak 40 and seam 55, iDeckSeamCp is already 40 when the slider moves from 55 to 40.
        k.XG->iDeckSeamCp = sbDeckPeakCp->value();
        sbDeckSeamCp->setValue(sbDeckPeakCp->value());
    }
}

void winCrossX::EnableMenuItems() {
    // Shape changes report at once (shapeChanged); this keeps the volume marked
    // out of date while the window has changed a shape.
    if (LocalChange) design().UM->MarkStale(DesignResult::totalVolume);
}

void winCrossX::pbRefresh_Action() {
    platform::Services& svc = platform::Svc();
    // Tested before the refresh, which reads Shift by itself as a wish to clear.
    if (svc.ShiftDown() && svc.ControlDown()) {
        EndProgram();
        return;
    }
    RefreshClick(true);
}

void winCrossX::tiRefresh_Action() {
    // A refresh by the timer must not take the focus from the control in use.
    RefreshClick(false);
    tiRefresh->SetPeriod(500);
}

void winCrossX::tiLocatorGraphic_Action() { DrawGraphicThatShowsLocation(false); }

void winCrossX::seMenu_Open() { seMenu->setVisible(false); }

// Fits the canvas first, then draws the section, then scales and draws the locator. Shift is read
// at the moment of the call, so a refresh by the timer also clears the section picture if the key
// is down just then.
void winCrossX::RefreshClick(bool takeFocus) {
    RedimensionCanvas();
    if (platform::Svc().ShiftDown()) {
        cnMainXS->Graphics();
        CrossXDraw::Settings s = DrawSettings();
        s.water = false;  // completely white
        CrossXDraw::Painter(cnMainXS->Core(), *design().XG, s).ClearMainGraphic();
    } else {
        RefreshLocationDraw();
    }
    RefreshDimensionLocation();
    DrawGraphicThatShowsLocation(takeFocus);
}
