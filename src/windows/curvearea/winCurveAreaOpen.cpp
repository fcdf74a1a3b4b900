// Opening, activation, menu preparation, keys and closing of the curve-of-areas
// window, and its frame: position, remembered size, limits and title.
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "app/App.h"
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

void winCurveArea::BecomeHomeWindow() {
    AppGui::Get().SetWindowAccessor("DesignCurveOfAreas",
                                    [] { return &platform::qt::SingleInstance<winCurveArea>::Get(); });
}

Kayak& winCurveArea::design() { return *App::Get().Oskra; }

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
    SetContentSize(App::Get().WM ? App::Get().WM->CurveWth : kDesignWidth,
                   App::Get().WM ? App::Get().WM->CurveHt : kDesignHeight);
    move(1, 44);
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
    LocalChange = false;
    savedCurve_ = curveNow();
    if (!k.UM->allXS_Up2D) tiXS->Start();
    LocationSync();
    ImperialLocation();
    AnnounceToWindowManager();
}

void winCurveArea::AnnounceToWindowManager() {
    if (windowManager* wm = App::Get().WM) wm->NewWindowIs(kWindowCode);
}

void winCurveArea::SetNormalTitle() {
    setWindowTitle(QString::fromStdString(design().sName + ": Curve of Areas"));
}

void winCurveArea::SetFocus() {
    // The focused field commits through its own lost-focus handling first; then
    // the window itself holds the focus, so no control is given it behind our back.
    platform::qt::QtServices::ClearFocusIn(this);
    setFocus(Qt::OtherFocusReason);
}

void winCurveArea::Activate() {
    // A field the person has just clicked into keeps the focus: the click may
    // come before the window manager's activation, and taking the focus then
    // would swallow the first keystrokes.
    if (!FocusChosenSinceDeactivation()) SetFocus();
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
}

void winCurveArea::EnableMenuItems() {
    SetFocus();
    Dirty();
    if (LocalChange) {
        Kayak& k = design();
        k.LocationConsistant();
        afterEditCorrections();
        k.BV->PreventSeamWaterOverlap();
        k.UM->totalVolumeUp2D = false;
    }
}

bool winCurveArea::KeyDown() {
    if (platform::Svc().KeyDown(platform::KeyCode::Space)) pbRefresh->click();
    if (platform::Svc().KeyDown(platform::KeyCode::Tab)) SetFocus();
    return false;
}

void winCurveArea::Close() {
    int32_t width = Body()->width();
    int32_t height = Body()->height();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        width = std::min(width, free.width());
        height = std::min(height, free.height());
    }
    if (windowManager* wm = App::Get().WM) {
        wm->CurveWth = width;
        wm->CurveHt = height;
    }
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

void winCurveArea::changeEvent(QEvent* event) {
    ShellWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
        platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winCurveArea::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where the window system activates nothing (offscreen), showing counts as the
    // first activation: the section canvas has just painted its background.
    if (!event->spontaneous()) platform::qt::GuardedCall(this, "Activate", [this] { Activate(); });
}

void winCurveArea::keyPressEvent(QKeyEvent* event) {
    platform::qt::GuardedAnswer(this, "KeyDown", false, [this] { return KeyDown(); });
    QWidget::keyPressEvent(event);
}

void winCurveArea::Closing() {
    Close();
    // Nothing of this window runs after it has closed.
    tiXS->Stop();
    tiTitleMessage->Stop();
}

void winCurveArea::PaletteRestored() {
    // Each goes back to the colour it opened with; the palette's defaults show
    // at the next opening.
    for (squColor* s : {cnOrig, cnLocMaxArea, cnCB, cnStraightLine, cnFaintBirdSeam, cnFaintBirdWaterline,
                        cnFaintRocker, cnFaintSideSeam, cnFaintDeck, cnLimit, cnLocation})
        s->RestoreDefaultColor();
    DrawElement(nullptr);
}
