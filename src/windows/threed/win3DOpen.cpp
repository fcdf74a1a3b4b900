// Opening, the outline build, the drawing cycle, title notes, activation and
// closing of the 3D view window.
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/Palette.h"
#include "app/UpToDateManager.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/ArrowLimited.h"
#include "controls/ClickLabel.h"
#include "controls/EditField_PosInteger.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangePopUp.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/design/Kayak.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "visual/HullOutline.h"
#include "visual/PolarKayak.h"
#include "windows/threed/ThreeAxis.h"
#include "windows/threed/win3D.h"

// Three one-shot timers carry the work: one builds the outlines, one draws, one puts the title
// back after a note. Open creates the PolarKayak and gives it range and colours;
// tiWaitUntilWindow_Action then fills it with outlines, and until that is done CalcAndDraw returns
// without drawing. Handlers call RedrawRequest instead of drawing, and the timer's action reads
// angles and switches from the controls when it fires. Range and colours are not read at that
// point, so a handler that changes them has to pass them to polarKest itself.
std::string win3D::name() const { return design().sName; }

void win3D::ConnectHandlers() {
    // The returned lambda keeps the event pointer, not a copy of the text, so the name must
    // outlive the connection, as a string literal does.
    auto guard = [this](const char* event, void (win3D::*handler)()) {
        return [this, event, handler] { platform::qt::GuardedCall(this, event, [&] { (this->*handler)(); }); };
    };
    connect(tiDraw, &platform::qt::OneShotTimer::Action, this, guard("tiDraw_Action", &win3D::tiDraw_Action));
    connect(tiWaitUntilWindow, &platform::qt::OneShotTimer::Action, this,
            guard("tiWaitUntilWindow_Action", &win3D::tiWaitUntilWindow_Action));
    connect(tiTemporaryNote, &platform::qt::OneShotTimer::Action, this,
            guard("tiTemporaryNote_Action", &win3D::tiTemporaryNote_Action));

    cn3D->SetMouseDownHandler([this](int32_t x, int32_t y) { return cn3D_MouseDown(x, y); });
    cn3D->SetMouseDragHandler([this](int32_t x, int32_t y) { cn3D_MouseDrag(x, y); });
    cn3D->SetMouseUpHandler([this](int32_t x, int32_t y) { cn3D_MouseUp(x, y); });
    cnAxis->onMouseDown = [this](int32_t x, int32_t y) { return cnAxis_MouseDown(x, y); };
    cnAxis->onMouseDrag = [this](int32_t x, int32_t y) { cnAxis_MouseDrag(x, y); };

    for (ArrowLimited* a : {laTilt, laLongitude_X, laLatitude_Y, laStart, laStop, laInterval})
        connect(a, &ArrowLimited::preClick, this, guard("preClick", &win3D::SetFocus));
    connect(laTilt, &ArrowLimited::click, this, guard("laTilt_click", &win3D::laTilt_click));
    connect(laLongitude_X, &ArrowLimited::click, this, guard("laLongitude_X_click", &win3D::laLongitude_X_click));
    connect(laLatitude_Y, &ArrowLimited::click, this, guard("laLatitude_Y_click", &win3D::laLatitude_Y_click));
    connect(stTilt, &ClickLabel::Pressed, this, guard("stTilt_MouseDown", &win3D::stTilt_MouseDown));
    connect(stLongitude, &ClickLabel::Pressed, this, guard("stLongitude_MouseDown", &win3D::stLongitude_MouseDown));
    connect(stLatitude, &ClickLabel::Pressed, this, guard("stLatitude_MouseDown", &win3D::stLatitude_MouseDown));

    connect(efStart, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efStart_TellWindowLostFocus", &win3D::efStart_TellWindowLostFocus));
    connect(efStop, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efStop_TellWindowLostFocus", &win3D::efStop_TellWindowLostFocus));
    connect(efInterval, &EditField_PosInteger::TellWindowLostFocus, this,
            guard("efInterval_TellWindowLostFocus", &win3D::efInterval_TellWindowLostFocus));
    connect(laStart, &ArrowLimited::click, this, guard("laStart_click", &win3D::laStart_click));
    connect(laStop, &ArrowLimited::click, this, guard("laStop_click", &win3D::laStop_click));
    connect(laInterval, &ArrowLimited::click, this, guard("laInterval_click", &win3D::laInterval_click));
    connect(pbBowOnly, &QPushButton::clicked, this, guard("pbBowOnly_Action", &win3D::pbBowOnly_Action));
    connect(pbSternOnly, &QPushButton::clicked, this, guard("pbSternOnly_Action", &win3D::pbSternOnly_Action));
    connect(pbEntire, &QPushButton::clicked, this, guard("pbEntire_Action", &win3D::pbEntire_Action));

    auto redraw = [this] { platform::qt::GuardedCall(this, "Action", [this] { RedrawRequest(); }); };
    connect(cbWater, &QCheckBox::clicked, this, redraw);
    connect(cbSeamLevel, &QCheckBox::clicked, this, redraw);
    connect(cbSizeConstant, &QCheckBox::clicked, this, redraw);
    connect(cbSeamJunction, &QCheckBox::clicked, this, [this] {
        platform::qt::GuardedCall(this, "cbSeamJunction_Action", [this] {
            // The two colours depend on the longitude and on the edge page's far side fade, and
            // the fade box's handler skips them while this box is off, so switching on works them
            // out afresh.
            if (cbSeamJunction->isChecked()) SetJunctionColor();
            RedrawRequest();
        });
    });
    ConnectPanel(edge);
    ConnectPanel(fillPanel);
}

// The order matters: lengthCM sizes the PolarKayak and enters the range conversion, and polarKest
// must exist before range and colours are handed over. Without it the range would be dropped
// silently and the colour assignment would show its error message.
void win3D::Open() {
    Kayak& k = design();
    OpenFrame({&windowManager::ThreeD_Wth, &windowManager::ThreeD_Ht});
    lengthCM = HullOutline::LengthCM(k);
    lastPointCM = lengthCM - 1;
    NewWindowIs(kWindowCode);
    setWindowTitle(QString::fromStdString(k.sName + ": Performing Initial 3D Calculations"));
    // The cast cuts the fraction off: an iMaxSeamWth of 587 gives 58.
    polarKest = std::make_unique<PolarKayak>(lengthCM, static_cast<int32_t>(k.BV->iMaxSeamWth * 0.1), k);
    AssignStartEndInterval_InPolar();
    FillHerUpXY = TwoSingleArray();
    ColorAssignHullSideDeck();
    polarKest->ColorWaterSeam(k.PAL->colorWater, k.PAL->colorSeam3D);
    // OpenControls leaves this flag off for both pop-ups; it goes on only now that polarKest
    // exists, which the colour assignment in SchemeChange needs.
    edge.puColors->respondToChange = true;
    fillPanel.puColors->respondToChange = true;
}

void win3D::tiWaitUntilWindow_Action() {
    Kayak& k = design();
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    // Built in one go without running the event loop, so no drawing can meet a
    // half-built hull.
    HullOutline::BuildAll(k, *polarKest, FillHerUpXY);
    // Drawings that came due while the flag was off were dropped, not saved up, hence the request
    // that follows.
    OutlinesBuilt = true;
    setWindowTitle(QString::fromStdString(name() + ": 3D"));
    RedrawRequest();
}

// A period of 0 or less keeps the timer's present one. A longer wait lasts until the next drawing,
// after which tiDraw_Action sets 500 again: a request with 2000 followed 300 ms later by one with
// 0 draws 2300 ms after the first.
void win3D::RedrawRequest(int32_t periodMs) {
    if (periodMs > 0) tiDraw->SetPeriod(periodMs);
    tiDraw->Start();  // a request while one waits restarts the count: one drawing for a burst
}

// The usual title is not saved here but made anew from name() when the timer fires, so one note
// shown over another cannot come back.
void win3D::TitleNote(const std::string& note) {
    setWindowTitle(QString::fromStdString(note));
    tiTemporaryNote->Start();
}

void win3D::tiTemporaryNote_Action() { setWindowTitle(QString::fromStdString(name() + ": 3D")); }

void win3D::tiDraw_Action() {
    CalcAndDraw();
    tiDraw->SetPeriod(500);
}

void win3D::CalcAndDraw() {
    // Activate and Resized ask for drawings without checking whether the hull is built, so the
    // test has to be here.
    if (!OutlinesBuilt || !polarKest) return;
    const bool sizeConstant = cbSizeConstant->isChecked();
    polarKest->SetLongitude(laLongitude_X->Value);
    polarKest->SetLatitude(laLatitude_Y->Value);
    polarKest->SetTilt(laTilt->Value);
    // Nine bools in a row: hull, side, deck for the edges, the same for the fills, then seam
    // level, water and junction. The compiler will not notice two that are swapped.
    polarKest->SetPolarDrawWhat(edge.cbHull->isChecked(), edge.cbSide->isChecked(), edge.cbDeck->isChecked(),
                                fillPanel.cbHull->isChecked(), fillPanel.cbSide->isChecked(),
                                fillPanel.cbDeck->isChecked(), cbSeamLevel->isChecked(), cbWater->isChecked(),
                                cbSeamJunction->isChecked());
    polarKest->DrawPolarKayak(cn3D->Core(), sizeConstant ? 0 : 1);
    ++Drawings;
}

// Takes the range from the steppers, not the typed fields, so setRange has to come first after
// typing.
void win3D::AssignStartEndInterval_InPolar() {
    if (!polarKest) return;
    const ViewGeometry::ModelRange m = ViewGeometry::ToModel(range(), lengthCM);
    polarKest->SetStartEndInterval(m.start, m.end, m.step);
}

// ---- Activation, closing ----

void win3D::Activate() {
    FocusUnlessChosen();
    RedrawRequest();
}

void win3D::Resized() { RedrawRequest(); }

