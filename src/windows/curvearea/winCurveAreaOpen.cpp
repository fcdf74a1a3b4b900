// Opening, activation, menu preparation, keys and closing of the curve-of-areas
// window, and its frame: position, remembered size, limits and title.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "app/Pref.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "drawing/LocationPanel.h"
#include "windows/curvearea/winCurveArea.h"

std::function<void()> winCurveArea::EndProgram = [] { QCoreApplication::exit(0); };

void winCurveArea::OpenControls() {
    // In the order the controls were made.
    efAb_Open();
    laAb_Open();
    laAmb_Open();
    efAmb_Open();
    efAms_Open();
    laAms_Open();
    efAs_Open();
    laAs_Open();
    stLeft_Open();
    stRight_Open();
    laDisplacement_Open();
    cnCB_Open();
    cnStraightLine_Open();
    efEnter_Open();
    cnOrig_Open();
    cnLocMaxArea_Open();
    cnFaintBirdSeam_Open();
    cnFaintBirdWaterline_Open();
    cnFaintSideSeam_Open();
    cnFaintRocker_Open();
    cnFaintDeck_Open();
    cnLimit_Open();
    slLocation_Open();
    cnLocation_Open();
    efLocation_Open();
    laLocation_Open();
    stDraft__Open();
    stSeamHt__Open();
    stSeamWth__Open();
    stWatWth__Open();
    stDeckHt__Open();
    stLocationImp_Open();
    efMaxArea_Open();
    efDisplacement_Open();
    stUnderwaterArea__Open();
    // The section canvas opens here, before anything draws the section on it.
    cnCA_XS_TellWindowOpen();
    efLeave_Open();
    efLength_Open();
    efLocMaxArea_Open();
    cbShowLocation_Open();
    stWetSur__Open();
    seMenu_Open();
}

void winCurveArea::Open() {
    Kayak& k = design();
    OpenFrame({&windowManager::CurveWth, &windowManager::CurveHt});
    windowDisplacementCM = k.CA->rDisplacement;
    windowMaxAreaMM = static_cast<double>(k.CA->iMaxArea);
    Imperial(efDisplacement);
    Imperial(efMaxArea);
    MaxAreaVersusDisplacement();
    DrawCalc_Refresh();
    SetNormalTitle();
    orig_iAb = k.CA->iAb;
    orig_iAmb = k.CA->iAmb;
    orig_iAms = k.CA->iAms;
    orig_iAs = k.CA->iAs;
    orig_iEnter = k.CA->iEnter;
    orig_iLeave = k.CA->iLeave;
    orig_iLocMaxArea = k.CA->iLocMaxArea;
    orig_iMaxArea = k.CA->iMaxArea;
    orig_iLength = k.CA->iLen;
    // Told from the curve as it stands before the window manager's pass: the
    // pass's corrections count as the window's, so the next menu pass shows them.
    NoteOpenedValues();
    followSections();
    if (!k.UM->allXS_Up2D) tiXS->Start();
    LocationSync();
    ImperialLocation();
    AnnounceToWindowManager();
}

void winCurveArea::AnnounceToWindowManager() {
    NewWindowIs(kWindowCode);
}

void winCurveArea::SetNormalTitle() {
    setWindowTitle(QString::fromStdString(design().sName + ": Curve of Areas"));
}

void winCurveArea::Activate() {
    FocusUnlessChosen();
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
}

void winCurveArea::EnableMenuItems() {
    // The fields follow the order rules' corrections.
    if (SettleLineEdits()) afterEditCorrections();
}

bool winCurveArea::KeyDown() {
    DesignWindow::KeyDown();
    if (platform::Svc().KeyDown(platform::KeyCode::Tab)) SetFocus();
    return false;
}

void winCurveArea::Close() {
    stopFollowingSections();
    Dirty();
}

void winCurveArea::RedimensionCanvas() {
    Kayak& k = design();
    cnCA_XS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    // This window's section fills its canvas: no margin above and below.
    LocationPanel::DimensionSectionCanvas(k, cnCA_XS->Core(), 0);
}

void winCurveArea::tiTitleMessage_Action() { SetNormalTitle(); }

void winCurveArea::seMenu_Open() { seMenu->setVisible(false); }

void winCurveArea::PaletteRestored() {
    // Each goes back to the reset palette's colour, the one it would open with
    // now. The straight line's swatch writes no palette colour but opens on one.
    cnStraightLine->DefaultColor = design().PAL->colorStraightLine;
    for (squColor* s : {cnOrig, cnLocMaxArea, cnCB, cnStraightLine, cnFaintBirdSeam, cnFaintBirdWaterline,
                        cnFaintRocker, cnFaintSideSeam, cnFaintDeck, cnLimit, cnLocation}) {
        s->DefaultFromPalette();
        s->RestoreDefaultColor();
    }
    // The graph anew as Refresh draws it (the limit area beneath the curve),
    // then the elements it showed, in their swatches' colours again; no key
    // held with the menu clears it. The location line only while its box is
    // ticked: a clear keeps the swatch's mark of a line drawn before the box
    // was unticked.
    std::vector<squColor*> shown;
    for (squColor* s : findChildren<squColor*>())
        if (s->Showing) shown.push_back(s);
    drawBase();
    for (squColor* s : shown) s->Showing = true;
    if (!cbShowLocation->isChecked()) cnLocation->Showing = false;
    drawShownElements(nullptr);
    redrawSectionCanvas();
}
