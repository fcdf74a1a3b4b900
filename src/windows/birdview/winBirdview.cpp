// The form of the plan-view window: every control at its place in the window's
// design size (1020 x 722), made in the layout's order, named as the layout names
// it; and how the controls follow a resized window.
#include "windows/birdview/winBirdview.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

#include "app/gui/LayoutColours.h"
#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntDotHalf.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"

using namespace LayoutColours;

winBirdview::winBirdview(const DesignInputs& given) : DesignWindow(given, "winBirdview", QStringLiteral("Birdview")) {
    MakeWindow();
    SetRefreshButton(pbRefresh);
    SetResizeTimer(tiRefresh);
}

void winBirdview::BuildControls() {
    using A = Anchor;
    QWidget* b = Body();
    auto arrows = [&](const char* name, int l, int t) { return Place(new ArrowLimited(b), name, l, t, 13, 23, A::Bottom); };
    auto swatch = [&](const char* name, int l, int t) { return Place(new squColor(b), name, l, t, 15, 15, A::Bottom); };
    auto shapeField = [&](const char* name, int l, int t, int maxLength) {
        auto* f = Place(new EditField_PosIntegerMemory(b), name, l, t, 33, 22, A::Bottom);
        if (maxLength > 0) f->setMaxLength(maxLength);
        return f;
    };
    auto cmField = [&](const char* name, int l, int t) {
        return Place(new Ef_PosIntCmMm(b), name, l, t, 46, 22, A::Bottom);
    };
    auto button = [&](const char* name, int l, int t, int w, int h, const char* text, A anchor) {
        auto* p = Place(new QPushButton(QString::fromUtf8(text), b), name, l, t, w, h, anchor);
        p->setFont(ShellWindow::LayoutFont(13));
        p->setAutoDefault(false);
        p->setFocusPolicy(Qt::TabFocus);
        return p;
    };
    auto group = [&](const char* name, int l, int t, int w, int h, const char* text) {
        return Place(new QGroupBox(QString::fromUtf8(text), b), name, l, t, w, h, A::Bottom);
    };
    auto caption = [&](const char* name, int l, int t, int w, int h, const char* text) {
        return LayoutLabel(name, l, t, w, h, text, 'R', kBlack, 12, A::Bottom);
    };
    auto echo = [&](const char* name, int l, int t, int w, const char* text) {
        return LayoutLabel(name, l, t, w, 20, text, 'L', kGrey, 12, A::Bottom);
    };
    auto readout = [&](const char* name, int l, int t, int w, const char* text) {
        return LayoutLabel(name, l, t, w, 20, text, 'L', kRed, 13, A::Bottom);
    };

    // The shape groups, superimposition, Refresh, length and the dimension rows.
    gbShapeSeam = group("gbShapeSeam", 2, 260, 130, 164, "Shape Seam");
    cnBirdSeam = swatch("cnBirdSeam", 7, 277);
    cnBirdWater = swatch("cnBirdWater", 7, 454);
    laPb = arrows("laPb", 108, 285);
    laPmb = arrows("laPmb", 108, 319);
    laPms = arrows("laPms", 108, 354);
    laPs = arrows("laPs", 108, 389);
    efPb = shapeField("efPb", 72, 286, 3);
    efPmb = shapeField("efPmb", 72, 320, 3);
    efPms = shapeField("efPms", 72, 355, 0);
    efPs = shapeField("efPs", 72, 390, 0);
    sbBow = caption("sbBow", 7, 287, 60, 20, "Bow");
    stMidBow = caption("stMidBow", 7, 321, 60, 20, "Mid-Bow");
    stMidStern = caption("stMidStern", 7, 355, 60, 20, "Mid-Stern");
    stStern = caption("stStern", 7, 389, 60, 20, "Stern");
    efWb = shapeField("efWb", 72, 463, 3);
    efWmb = shapeField("efWmb", 72, 497, 3);
    efWms = shapeField("efWms", 72, 532, 0);
    efWs = shapeField("efWs", 72, 567, 0);
    laWb = arrows("laWb", 108, 462);
    laWmb = arrows("laWmb", 108, 496);
    laWms = arrows("laWms", 108, 531);
    laWs = arrows("laWs", 108, 566);
    stBowWL = caption("stBowWL", 7, 464, 60, 20, "Bow");
    stMidBowWL = caption("stMidBowWL", 7, 498, 60, 20, "Mid-Bow");
    stMidSternWL = caption("stMidSternWL", 7, 532, 60, 20, "Mid-Stern");
    stSternWL = caption("stSternWL", 7, 566, 60, 20, "Stern");
    gbShapeWater = group("gbShapeWater", 2, 437, 130, 164, "Shape Waterline");
    pbSideview = button("pbSideview", 905, 313, 100, 20, "Sideview", A::Bottom);
    pbSideview->setToolTip(QStringLiteral("Superimpose a sideview of kayak on the graphic"));
    cnFaintRocker = swatch("cnFaintRocker", 833, 316);
    cnFaintSideSeam = swatch("cnFaintSideSeam", 856, 316);
    cnFaintDeck = swatch("cnFaintDeck", 878, 316);
    pbRefresh = button("pbRefresh", 949, 257, 69, 20, "Refresh", A::RightBottom);
    efLocMaxWL_Wth = cmField("efLocMaxWL_Wth", 398, 296);
    stLocMaxWLWth = caption("stLocMaxWLWth", 199, 298, 196, 20, "Location Maximum Water Width");
    stMaxWLWth = caption("stMaxWLWth", 538, 294, 163, 20, "Maximum Waterline Width");
    efLength = cmField("efLength", 86, 613);
    stLength = caption("stLength", 2, 613, 70, 20, "Length");
    stLengthImp = echo("stLengthImp", 153, 615, 50, "LengthImp");
    stEnter = caption("stEnter", 2, 647, 70, 20, "Enter");
    st_Leave = caption("st_Leave", 2, 679, 70, 20, "Leave");
    stLocMaxSeamWth = caption("stLocMaxSeamWth", 199, 266, 194, 20, "Location Maximum Seam Width");
    stMaxSeamWth = caption("stMaxSeamWth", 538, 261, 161, 20, "Maximum Seam Width");
    efLocMaxSeamWth = cmField("efLocMaxSeamWth", 398, 264);
    stEnterImp = echo("stEnterImp", 153, 647, 50, "EnterImp");
    stLeaveImp = echo("stLeaveImp", 153, 679, 50, "LeaveImp");
    stLocMaxWL_WthImp = echo("stLocMaxWL_WthImp", 453, 296, 50, "stLocMaxWLWthImp");
    stMaxSeamWthImp = echo("stMaxSeamWthImp", 771, 261, 50, "stMaxSeamWthImp");
    stLocMaxSeamWthImp = echo("stLocMaxSeamWthImp", 453, 265, 50, "stLocMaxSeamWthImp");
    stMaxWL_WthImp = echo("stMaxWL_WthImp", 773, 294, 50, "stMaxWL_WthImp");

    // The canvases, the minimum and maximum widths, results, the location panel and the timers.
    efMinSeamWth = Place(new EditField_PosIntDotHalf(b), "efMinSeamWth", 398, 337, 29, 22, A::Bottom);
    efMinKeelWth = Place(new EditField_PosIntDotHalf(b), "efMinKeelWth", 398, 371, 29, 22, A::Bottom);
    stMinSeamWth = caption("stMinSeamWth", 264, 338, 130, 21, "Minimum Seam Width");
    stMinKeelWth = caption("stMinKeelWth", 264, 370, 130, 20, "Minimum Keel Width");
    cnMinSeam = swatch("cnMinSeam", 246, 339);
    cnMinKeel = swatch("cnMinKeel", 250, 371);
    cnLocMaxSeamWth = swatch("cnLocMaxSeamWth", 188, 267);
    cnLocMaxWatWth = swatch("cnLocMaxWatWth", 187, 299);
    stHalfAngEntry = caption("stHalfAngEntry", 188, 510, 130, 20, "Half Angle Entry (Ie)");
    stHalfAngEntry->setToolTip(
        QStringLiteral("Angle of the waterline at the bow to a horizontal line (expressed in degrees)"));
    stHalfAngEntry_ = readout("stHalfAngEntry_", 323, 510, 100, "HalfAngEntry");
    stHalfAngExit = caption("stHalfAngExit", 198, 535, 120, 20, "Half Angle Exit (Ix)");
    stHalfAngExit->setToolTip(
        QStringLiteral("Angle of the waterline at the stern to a horizontal line (expressed in degrees)"));
    stHalfAngExit_ = readout("stHalfAngExit_", 323, 535, 100, "HalfAngExit");
    cnHalfAngBow = swatch("cnHalfAngBow", 173, 512);
    cnHalfAngStern = swatch("cnHalfAngStern", 181, 537);
    cnMainBirdIso = Place(new IsotropicCanvas(b), "cnMainBirdIso", 2, 23, 1016, 229, A::All);
    stCB = caption("stCB", 161, 454, 154, 21, "Center of Buoyancy (cm)");
    cnCB = swatch("cnCB", 141, 455);
    stCB_ = readout("stCB_", 322, 455, 46, "CenterBuoy");
    stCB_Imp = echo("stCB_Imp", 372, 455, 46, "CenterBuoy");
    tiTitleMessage = new platform::qt::OneShotTimer(this, 30000, QStringLiteral("tiTitleMessage"));
    efMaxWL_Wth = Place(new Ef_PosDotOneCmMm(b), "efMaxWL_Wth", 704, 292, 46, 22, A::Bottom);
    efMaxSeamWth = Place(new Ef_PosDotOneCmMm(b), "efMaxSeamWth", 704, 260, 46, 22, A::Bottom);
    stLeft = LayoutLabel("stLeft", 6, 4, 36, 20, "Bow", 'L', kBlack, 13, A::None);
    stRight = LayoutLabel("stRight", 976, 4, 38, 20, "Stern", 'R', kBlack, 13, A::Right);
    laMaxSeamWth = arrows("laMaxSeamWth", 753, 260);
    gbSuperimpose = group("gbSuperimpose", 826, 282, 190, 65, "Superimpose");
    efEnter = cmField("efEnter", 86, 647);
    efLeave = cmField("efLeave", 86, 679);
    stCF = caption("stCF", 164, 482, 151, 20, "Center of Flotation (cm)");
    cnCF = swatch("cnCF", 145, 483);
    stCF_ = readout("stCF_", 322, 483, 46, "CenterFloat");
    stCF_Imp = echo("stCF_Imp", 372, 483, 46, "CenterFloat");
    laMaxWL_Wth = arrows("laMaxWL_Wth", 753, 292);
    stWatWth = caption("stWatWth", 440, 606, 100, 20, "Waterline Width");
    stUnderwaterArea = caption("stUnderwaterArea", 425, 646, 115, 20, "Underwater Area");
    slLocation = Place(new NoChangeSlider(b), "slLocation", 435, 520, 200, 29, A::Bottom);
    LocationPanelController::SetUpSlider(*slLocation);
    cnLocation = swatch("cnLocation", 484, 490);
    efLocation = cmField("efLocation", 506, 487);
    laLocation = arrows("laLocation", 561, 487);
    stDeckHt = caption("stDeckHt", 440, 546, 100, 20, "Deck Height");
    stSeamHt = caption("stSeamHt", 440, 566, 100, 20, "Seam Height");
    stSeamWth = caption("stSeamWth", 440, 586, 100, 20, "Seam Width");
    stDraft = caption("stDraft", 440, 626, 100, 20, "Draft");
    stDraft_ = readout("stDraft_", 552, 626, 46, "Draft");
    stSeamHt_ = readout("stSeamHt_", 552, 566, 46, "SeamHt");
    stSeamWth_ = readout("stSeamWth_", 552, 586, 46, "SeamWth");
    stWatWth_ = readout("stWatWth_", 552, 606, 46, "WaterlineWth");
    stDeckHt_ = readout("stDeckHt_", 552, 546, 46, "DeckHt");
    stDeckHtImp = echo("stDeckHtImp", 600, 546, 46, "DeckHtImp");
    stLocationImp = echo("stLocationImp", 580, 488, 46, "LocationImp");
    stSeamHtImp = echo("stSeamHtImp", 600, 566, 46, "SeamHtImp");
    stSeamWthImp = echo("stSeamWthImp", 600, 586, 46, "SeamWthImp");
    stWatWthImp = echo("stWatWthImp", 600, 606, 46, "WatWthImp");
    stDraftImp = echo("stDraftImp", 600, 626, 46, "DraftImp");
    stUnderwaterArea_ = readout("stUnderwaterArea_", 552, 646, 46, "UnderwaterArea");
    stUnderwaterAreaImp = echo("stUnderwaterAreaImp", 600, 646, 55, "UW_AreaImp");
    cbShowLocation = Place(new QCheckBox(QStringLiteral("Show Location Line"), b), "cbShowLocation", 464, 456, 150,
                           25, A::Bottom);
    cbShowLocation->setFont(ShellWindow::LayoutFont(13));
    stWetSur = caption("stWetSur", 440, 666, 100, 20, "Wetted Surface");
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readout("stWetSur_", 552, 666, 46, "WetSur");
    stWetSurImp = echo("stWetSurImp", 600, 666, 55, "WetSurImp");
    cnBirdXS = Place(new IsotropicCanvas(b), "cnBirdXS", 670, 450, 340, 250, A::LeftRightBottom);
    tiCleanUp = new platform::qt::OneShotTimer(this, 6000, QStringLiteral("tiCleanUp"));
    tiTurnOnLocation = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiTurnOnLocation"));
    tiDrawXS = new platform::qt::OneShotTimer(this, 300, QStringLiteral("tiDrawXS"));
    tiDrawXS->Start();  // the section's first drawing, once, after the controls are built
    seMenu = Place(new QFrame(b), "seMenu", -1, 0, 1166, 1, A::LeftRight);
    seMenu->setFrameShape(QFrame::HLine);
    tiRefresh = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiRefresh"));

    // The frames only outline controls: beneath them, taking none of their clicks.
    for (QGroupBox* frame : {gbShapeSeam, gbShapeWater, gbSuperimpose}) {
        frame->lower();
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void winBirdview::ConnectHandlers() {
    // Each control's events to the window's handler of the same name, guarded so
    // that no exception reaches Qt's event loop.
    auto guard = [this](const char* name, void (winBirdview::*handler)()) { return Guard(name, handler); };
    auto swatchDown = [this](squColor* s, const char* name, bool (winBirdview::*handler)()) { OnSwatchDown(s, name, handler); };
    auto field = [&](auto* f, const char* name, void (winBirdview::*handler)()) {
        using F = std::remove_pointer_t<decltype(f)>;
        connect(f, &F::TellWindowLostFocus, this, guard(name, handler));
    };
    auto stepper = [&](ArrowLimited* a, const char* pre, void (winBirdview::*preHandler)(), const char* click,
                       void (winBirdview::*clickHandler)()) {
        connect(a, &ArrowLimited::preClick, this, guard(pre, preHandler));
        connect(a, &ArrowLimited::click, this, guard(click, clickHandler));
    };
    auto timer = [&](platform::qt::OneShotTimer* t, const char* name, void (winBirdview::*handler)()) {
        connect(t, &platform::qt::OneShotTimer::Action, this, guard(name, handler));
    };
#define STRAKEON_ROW(ef, la)                                                                              \
    field(ef, #ef "_TellWindowLostFocus", &winBirdview::ef##_TellWindowLostFocus);                         \
    stepper(la, #la "_preClick", &winBirdview::la##_preClick, #la "_click", &winBirdview::la##_click);
    STRAKEON_ROW(efPb, laPb)
    STRAKEON_ROW(efPmb, laPmb)
    STRAKEON_ROW(efPms, laPms)
    STRAKEON_ROW(efPs, laPs)
    STRAKEON_ROW(efWb, laWb)
    STRAKEON_ROW(efWmb, laWmb)
    STRAKEON_ROW(efWms, laWms)
    STRAKEON_ROW(efWs, laWs)
    STRAKEON_ROW(efMaxSeamWth, laMaxSeamWth)
    STRAKEON_ROW(efMaxWL_Wth, laMaxWL_Wth)
    STRAKEON_ROW(efLocation, laLocation)
#undef STRAKEON_ROW
    field(efLength, "efLength_TellWindowLostFocus", &winBirdview::efLength_TellWindowLostFocus);
    field(efEnter, "efEnter_TellWindowLostFocus", &winBirdview::efEnter_TellWindowLostFocus);
    field(efLeave, "efLeave_TellWindowLostFocus", &winBirdview::efLeave_TellWindowLostFocus);
    field(efLocMaxSeamWth, "efLocMaxSeamWth_TellWindowLostFocus", &winBirdview::efLocMaxSeamWth_TellWindowLostFocus);
    field(efLocMaxWL_Wth, "efLocMaxWL_Wth_TellWindowLostFocus", &winBirdview::efLocMaxWL_Wth_TellWindowLostFocus);
    field(efMinSeamWth, "efMinSeamWth_TellWindowLostFocus", &winBirdview::efMinSeamWth_TellWindowLostFocus);
    field(efMinKeelWth, "efMinKeelWth_TellWindowLostFocus", &winBirdview::efMinKeelWth_TellWindowLostFocus);

    swatchDown(cnBirdSeam, "cnBirdSeam_MouseDown", &winBirdview::cnBirdSeam_MouseDown);
    swatchDown(cnBirdWater, "cnBirdWater_MouseDown", &winBirdview::cnBirdWater_MouseDown);
    swatchDown(cnFaintRocker, "cnFaintRocker_MouseDown", &winBirdview::cnFaintRocker_MouseDown);
    swatchDown(cnFaintSideSeam, "cnFaintSideSeam_MouseDown", &winBirdview::cnFaintSideSeam_MouseDown);
    swatchDown(cnFaintDeck, "cnFaintDeck_MouseDown", &winBirdview::cnFaintDeck_MouseDown);
    swatchDown(cnMinSeam, "cnMinSeam_MouseDown", &winBirdview::cnMinSeam_MouseDown);
    swatchDown(cnMinKeel, "cnMinKeel_MouseDown", &winBirdview::cnMinKeel_MouseDown);
    swatchDown(cnLocMaxSeamWth, "cnLocMaxSeamWth_MouseDown", &winBirdview::cnLocMaxSeamWth_MouseDown);
    swatchDown(cnLocMaxWatWth, "cnLocMaxWatWth_MouseDown", &winBirdview::cnLocMaxWatWth_MouseDown);
    swatchDown(cnHalfAngBow, "cnHalfAngBow_MouseDown", &winBirdview::cnHalfAngBow_MouseDown);
    swatchDown(cnHalfAngStern, "cnHalfAngStern_MouseDown", &winBirdview::cnHalfAngStern_MouseDown);
    swatchDown(cnCB, "cnCB_MouseDown", &winBirdview::cnCB_MouseDown);
    swatchDown(cnCF, "cnCF_MouseDown", &winBirdview::cnCF_MouseDown);
    swatchDown(cnLocation, "cnLocation_MouseDown", &winBirdview::cnLocation_MouseDown);

    connect(pbSideview, &QPushButton::clicked, this, guard("pbSideview_Action", &winBirdview::pbSideview_Action));
    connect(pbRefresh, &QPushButton::clicked, this, guard("pbRefresh_Action", &winBirdview::pbRefresh_Action));
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocation_TellWindowValueChanged", &winBirdview::slLocation_TellWindowValueChanged));
    // Toggled: by the person and by code alike, never for an unchanged state.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            guard("cbShowLocation_Action", &winBirdview::cbShowLocation_Action));

    connect(cnMainBirdIso, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnMainBirdIso_TellWindowOpen", &winBirdview::cnMainBirdIso_TellWindowOpen));
    cnMainBirdIso->SetPaintHandler([this](platform::Graphics&) {
        platform::qt::GuardedCall(this, "cnMainBirdIso_Paint", [this] { cnMainBirdIso_Paint(); });
    });
    cnMainBirdIso->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnMainBirdIso_MouseDown", false,
                                           [&] { return cnMainBirdIso_MouseDown(x, y); });
    });
    connect(cnBirdXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnBirdXS_TellWindowOpen", &winBirdview::cnBirdXS_TellWindowOpen));
    cnBirdXS->SetMouseDownHandler([this](int32_t, int32_t) {
        return platform::qt::GuardedAnswer(this, "cnBirdXS_MouseDown", false, [&] { return cnBirdXS_MouseDown(); });
    });

    timer(tiTitleMessage, "tiTitleMessage_Action", &winBirdview::tiTitleMessage_Action);
    timer(tiCleanUp, "tiCleanUp_Action", &winBirdview::tiCleanUp_Action);
    timer(tiTurnOnLocation, "tiTurnOnLocation_Action", &winBirdview::tiTurnOnLocation_Action);
    timer(tiDrawXS, "tiDrawXS_Action", &winBirdview::tiDrawXS_Action);
    timer(tiRefresh, "tiRefresh_Action", &winBirdview::tiRefresh_Action);
}

