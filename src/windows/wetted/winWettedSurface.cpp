/*
 * Builds the wetted-surface window in code and keeps its slider, arrows, locator, graphs, section
 * and readouts on one location, the design's iLocation. The constructor makes the controls,
 * connects them and runs the opening, which fills in the totals and starts two timers that do the
 * first full drawing. A move by slider, arrows or a click on the locator ends in MoveLocationTo,
 * which repaints just the location lines, refreshes the panel and section, and leaves the full
 * redraw to the locator timer. Code that writes the slider itself must do so without announcing
 * it, or one move would start another.
 */
#include "windows/wetted/winWettedSurface.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

#include "analysis/WettedSurface.h"
#include "analysis/WettedSurfaceDraw.h"
#include "app/Pref.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/CaptionFit.h"
#include "controls/ArrowLimited.h"
#include "controls/GraphCanvas.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/OneShotTimer.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/SingleInstance.h"
#include "windows/location/LocationPanelController.h"

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Help texts mark their line breaks with carriage returns.
QString helpText(const char* t) { return QString::fromUtf8(t).replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// Draws a rule as a thin filled frame. Both end points are included, hence the + 1: x from 2 to
// 633 gives a width of 632, and equal y values give a height of 1 rather than 0.
QFrame* line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    // A child widget leaves its background to its parent unless this is set, so without it the
    // black in the palette would not show.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Qt::black);
    f->setPalette(p);
    return f;
}

}  // namespace

winWettedSurface::winWettedSurface(const DesignInputs& given) : DesignWindow(given, "winWettedSurface", QSize(kDesignWidth, kDesignHeight)) {
    setWindowTitle(QStringLiteral("Wetted Surface"));
    // It has no place of its own: the window manager places it as a new window.
    SetPlacement(Placement::ByThePlatform);
    SetBodySize(kDesignWidth, kDesignHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The controls come first because ConnectHandlers and the openings use the pointers set here,
    // which are null until then.
    BuildControls();
    ConnectHandlers();
    RunOpening([this] {
        // The controls' own openings, in the order they were made, then the window's.
        slLocation_Open();
        laLocation_Open();
        for (squColor* s : {cnLocation, cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck})
            s->OpenFromPalette();
        Open();
    });
}

// Makes a caption or readout as a child of the body, which therefore owns it. The letter R aligns
// right and C centres; any other letter aligns left. The text is always centred vertically, and r,
// g and b give its colour on a scale of 0 to 255.
QLabel* winWettedSurface::label(const char* name, int left, int top, int width, int height, const char* t,
                                char align, int r, int g, int b) {
    auto* st = new QLabel(QString::fromUtf8(t), Body());
    st->setObjectName(QString::fromLatin1(name));
    st->setGeometry(left, top, width, height);
    st->setFont(LayoutFont(13));
    const Qt::Alignment h = align == 'R' ? Qt::AlignRight : align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
    st->setAlignment(h | Qt::AlignVCenter);
    QPalette p = st->palette();
    p.setColor(QPalette::WindowText, QColor(r, g, b));
    st->setPalette(p);
    return st;
}

void winWettedSurface::BuildControls() {
    QWidget* b = Body();
    auto place = [](QWidget* w, const char* name, int l, int t, int wd, int h) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(l, t, wd, h);
    };
    // The colour is given as a Palette member, not as a colour value, so each swatch is tied to
    // its own palette entry.
    auto swatch = [&](const char* name, int l, int t, squColor::PaletteColor colour) {
        auto* s = new squColor(b);
        place(s, name, l, t, 15, 15);
        s->SetPaletteColor(colour);
        return s;
    };
    auto radio = [&](const char* name, int l, int t, const char* caption) {
        auto* r = new QRadioButton(QString::fromUtf8(caption), b);
        place(r, name, l, t, 74, 20);
        r->setFont(LayoutFont(13));
        // Clicking a radio button must not take the keyboard focus away from the window, which
        // accepts focus itself.
        r->setFocusPolicy(Qt::NoFocus);
        return r;
    };

    cnWettedSurface = new GraphCanvas(b);
    place(cnWettedSurface, "cnWettedSurface", 2, 26, 1016, 200);
    cnDeltaFromPerfect = new GraphCanvas(b);
    place(cnDeltaFromPerfect, "cnDeltaFromPerfect", 2, 227, 1016, 110);
    stLeft = label("stLeft", 6, 5, 36, 20, "Bow", 'L', 0, 0, 0);
    stRight = label("stRight", 972, 4, 38, 20, "Stern", 'R', 0, 0, 0);
    stWetSurfaceGraph = label("stWetSurfaceGraph", 189, 4, 200, 20, "Wetted Surface by Position", 'L', 0, 0, 0);
    stHemisphereWetSurface = label("stHemisphereWetSurface", 535, 4, 350, 20,
                                   "Wetted Surface of Hemi Circle (Minimum Possible)", 'L', 255, 0, 0);
    slLocation = new NoChangeSlider(b);
    place(slLocation, "slLocation", 12, 601, 213, 30);
    LocationPanelController::SetUpSlider(*slLocation);
    laLocation = new ArrowLimited(b);
    place(laLocation, "laLocation", 138, 573, 13, 23);
    stLocationImp = label("stLocationImp", 157, 574, 46, 20, "LocationImp", 'L', 127, 127, 127);
    cnWetXS = new IsotropicCanvas(b);
    place(cnWetXS, "cnWetXS", 647, 383, 355, 332);
    cnLocate = new IsotropicCanvas(b);
    place(cnLocate, "cnLocate", 2, 383, 633, 163);
    // The two view buttons share one parent, so Qt keeps them exclusive: checking one unchecks the
    // other, and a switch of view raises toggled on both.
    ArbBirdLoc = radio("ArbBirdLoc", 80, 649, "Birdview");
    // Checked before ConnectHandlers runs, so this first toggle reaches no handler and nothing is
    // drawn while the controls are still being made.
    ArbBirdLoc->setChecked(true);
    ArbSideLoc = radio("ArbSideLoc", 80, 674, "Sideview");
    // Open starts this timer and tiInitiallyDrawXS together. With periods of 200 and 500, the
    // locator and graphs come due before the section. The first firing then raises this period to
    // 3000.
    tiLocatorGraphic = new platform::qt::OneShotTimer(this, 200, QStringLiteral("tiLocatorGraphic"));
    stLocation = label("stLocation", 101, 573, 29, 20, "Location", 'R', 0, 0, 0);
    cnLocation = swatch("cnLocation", 8, 574, &Palette::colorLocation);
    stUnderwaterArea = label("stUnderwaterArea", 284, 552, 115, 20, "Underwater Area", 'R', 0, 0, 0);
    stUnderwaterArea_ = label("stUnderwaterArea_", 406, 552, 46, 20, "UnderwaterArea", 'L', 127, 0, 0);
    stUnderwaterAreaImp = label("stUnderwaterAreaImp", 465, 552, 70, 20, "UW_AreaImp", 'L', 102, 102, 102);
    stWetSur = label("stWetSur", 298, 572, 100, 20, "Wetted Surface", 'R', 0, 0, 0);
    stWetSur_ = label("stWetSur_", 406, 572, 46, 20, "WetSur", 'L', 127, 0, 0);
    stWetSurImp = label("stWetSurImp", 465, 572, 70, 20, "WetSurImp", 'L', 102, 102, 102);
    cnBirdSeam = swatch("cnBirdSeam", 53, 649, &Palette::colorBirdSeam);
    cnBirdWater = swatch("cnBirdWater", 31, 649, &Palette::colorBirdWater);
    cnSideSeam = swatch("cnSideSeam", 31, 674, &Palette::colorSideSeam);
    cnRocker = swatch("cnRocker", 8, 674, &Palette::colorRocker);
    cnSideDeck = swatch("cnSideDeck", 53, 674, &Palette::colorSideDeck);
    tiInitiallyDrawXS = new platform::qt::OneShotTimer(this, 500, QStringLiteral("tiInitiallyDrawXS"));
    stLocationLabel = label("stLocationLabel", 31, 573, 60, 20, "Location", 'R', 0, 0, 0);
    stDifference = label("stDifference", 224, 341, 516, 20,
                         "Difference Between Actual Wetted Surface and Hemi Circle Wetted Surface", 'C', 255, 0, 255);
    stTotWetSur = label("stTotWetSur", 260, 655, 139, 20, "Total Wetted Surface", 'R', 0, 0, 0);
    stTotWetSurMet = label("stTotWetSurMet", 407, 655, 55, 20, "TotWetSur", 'L', 127, 0, 0);
    stTotWetSurImp = label("stTotWetSurImp", 465, 655, 70, 20, "TotWetImp", 'L', 102, 102, 102);
    stTotWetSurHemi =
        label("stTotWetSurHemi", 179, 695, 220, 20, "Total Wetted Surface Hemi Circles", 'R', 0, 0, 0);
    stTotWetSurMetHemi = label("stTotWetSurMetHemi", 407, 695, 50, 20, "TotWetSur", 'L', 127, 0, 0);
    stTotWetSurImpHemi = label("stTotWetSurImpHemi", 465, 695, 70, 20, "TotWetImp", 'L', 102, 102, 102);
    stPercMin = label("stPercMin", 299, 675, 100, 20, "% of Minimum", 'R', 0, 0, 0);
    stPercMinValue = label("stPercMinValue", 406, 675, 46, 20, "PercentMin", 'L', 128, 0, 0);
    stPercent1Hemi_ = label("stPercent1Hemi_", 299, 592, 100, 20, "% of Minimum", 'R', 0, 0, 0);
    stPercent1Hemi = label("stPercent1Hemi", 406, 592, 100, 20, "Perc1Hemi", 'L', 128, 0, 0);
    stWetSurf1Hemi_ = label("stWetSurf1Hemi_", 226, 612, 173, 20, "Wetted Surface Hemi Circle", 'R', 0, 0, 0);
    stWetSurf1Hemi = label("stWetSurf1Hemi", 407, 612, 50, 20, "Wetted Surface Hemicircle", 'L', 128, 0, 0);
    stWetSurf1HemiImp = label("stWetSurf1HemiImp", 465, 612, 97, 20, "Wetted Surface Hemicircle", 'L', 76, 76, 76);
    stMaxDifference_ = label("stMaxDifference_", 785, 342, 160, 20, "Maximum Difference:", 'R', 255, 0, 255);
    stMaxDifference = label("stMaxDifference", 950, 341, 60, 22, "Maximum Difference:", 'L', 255, 0, 255);
    // Written only once the graphs are drawn, after the opening.
    CaptionFit::MarkReadout(stMaxDifference);
    // The four rules frame the location panel. The top and bottom run along rows 551 and 636 from
    // x 2 to 633; the sides fill rows 552 to 635 between them, so no pixel is covered twice.
    Line1 = line(b, "Line1", 2, 551, 633, 551);
    Line2 = line(b, "Line2", 2, 636, 633, 636);
    Line3 = line(b, "Line3", 633, 552, 633, 635);
    Line4 = line(b, "Line4", 2, 552, 2, 635);

    slLocation->setToolTip(helpText("Select the particular cross-section to analyse."));
    stUnderwaterArea->setToolTip(helpText("Underwater area of the particular cross-section that has been chosen."));
    stWetSur->setToolTip(helpText("Length of the wetted surface of this particular section"));
    stPercent1Hemi_->setToolTip(helpText(
        "This is percentage of the wetted surface of the particular cross-section when compared to a hemi circle. "
        "This will always be at or above 100% as a hemi circle is the minimum possible."));
    stWetSurf1Hemi_->setToolTip(
        helpText("This is the circumference of the hemi circle of the particular cross-section."));
    cnBirdSeam->setToolTip(helpText(
        "Click to display the birdview of the seamline. Shift-Click to change the color of the line."));
    cnBirdWater->setToolTip(helpText(
        "Click to display the birdview of the waterline. Shift-Click to change the color of the line."));
    stTotWetSur->setToolTip(helpText("This is the area of the surface of the kayak that is in contact with the "
                                     "water when at the design weight."));
    stTotWetSurMet->setToolTip(helpText("Expressed as centimeters squared"));
    stTotWetSurMetHemi->setToolTip(helpText("Expressed as centimeters squared"));
    stTotWetSurHemi->setToolTip(
        helpText("This is the area of the surface of the kayak that is in contact with the water when at the "
                 "design weight and if every underwater cross-section is a hemi circle."));
    stPercMin->setToolTip(
        helpText("This is percentage of the wetted surface when compared to an \"ideal\" design in which the "
                 "underwater area is always a hemi circle. This will always be above 100%"));
}

void winWettedSurface::ConnectHandlers() {
    // Handlers are connected through Guard, which also takes the handler's name as text; a renamed
    // handler needs its string changed by hand, since the compiler does not compare the two.
    auto guard = [this](const char* name, void (winWettedSurface::*handler)()) { return Guard(name, handler); };
    connect(cnWettedSurface, &GraphCanvas::TellWindowOpen, this,
            guard("cnWettedSurface_TellWindowOpen", &winWettedSurface::cnWettedSurface_TellWindowOpen));
    connect(cnWetXS, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnWetXS_TellWindowOpen", &winWettedSurface::cnWetXS_TellWindowOpen));
    connect(cnLocate, &IsotropicCanvas::TellWindowOpen, this,
            guard("cnLocate_TellWindowOpen", &winWettedSurface::cnLocate_TellWindowOpen));
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this,
            guard("slLocation_TellWindowValueChanged", &winWettedSurface::slLocation_TellWindowValueChanged));
    connect(laLocation, &ArrowLimited::preClick, this,
            guard("laLocation_preClick", &winWettedSurface::laLocation_preClick));
    connect(laLocation, &ArrowLimited::click, this, guard("laLocation_click", &winWettedSurface::laLocation_click));
    connect(ArbBirdLoc, &QRadioButton::toggled, this, guard("ArbBirdLoc_Action", &winWettedSurface::ArbBirdLoc_Action));
    connect(ArbSideLoc, &QRadioButton::toggled, this, guard("ArbSideLoc_Action", &winWettedSurface::ArbSideLoc_Action));
    connect(tiLocatorGraphic, &platform::qt::OneShotTimer::Action, this,
            guard("tiLocatorGraphic_Action", &winWettedSurface::tiLocatorGraphic_Action));
    connect(tiInitiallyDrawXS, &platform::qt::OneShotTimer::Action, this,
            guard("tiInitiallyDrawXS_Action", &winWettedSurface::tiInitiallyDrawXS_Action));
    // This handler has to give an answer, so it goes through GuardedAnswer instead of Guard. The
    // false passed along is the same answer cnLocate_MouseDown gives on both of its paths.
    cnLocate->SetMouseDownHandler([this](int32_t x, int32_t y) {
        return platform::qt::GuardedAnswer(this, "cnLocate_MouseDown", false,
                                           [&] { return cnLocate_MouseDown(x, y); });
    });
    auto swatchDown = [this](squColor* s, const char* name, bool (winWettedSurface::*handler)()) { OnSwatchDown(s, name, handler); };
    swatchDown(cnLocation, "cnLocation_MouseDown", &winWettedSurface::cnLocation_MouseDown);
    swatchDown(cnBirdSeam, "cnBirdSeam_MouseDown", &winWettedSurface::cnBirdSeam_MouseDown);
    swatchDown(cnBirdWater, "cnBirdWater_MouseDown", &winWettedSurface::cnBirdWater_MouseDown);
    swatchDown(cnRocker, "cnRocker_MouseDown", &winWettedSurface::cnRocker_MouseDown);
    swatchDown(cnSideSeam, "cnSideSeam_MouseDown", &winWettedSurface::cnSideSeam_MouseDown);
    swatchDown(cnSideDeck, "cnSideDeck_MouseDown", &winWettedSurface::cnSideDeck_MouseDown);
}

// ---- Opening ----

void winWettedSurface::Open() {
    Kayak& k = design();
    setWindowTitle(text(k.sName + ": Wetted Surface"));
    slLocation->respondToChange = true;
    NewWindowIs(kWindowCode);
    // Leaving a shape window has just made the design consistent, which can move
    // entry, exit or widths: the sections follow before anything reads them.
    k.UM->UpdateIfNecessary(DesignResult::allXS);
    // Lowering the maximum below the current value makes Qt lower the value too: with the slider
    // at 5000, a new maximum of 4750 moves it to 4750. The gate is closed so that this does not
    // count as a move by the user.
    slLocation->respondToChange = false;
    slLocation->setMaximum(k.iLen);
    slLocation->respondToChange = true;
    laLocation->Max = k.iLen;
    // LocationSync must run before ImperialLocation: it sets the location in LOC and calls
    // LocationValues, and ImperialLocation then reads the area and girth from LOC.
    LocationSync();
    ImperialLocation();
    tiLocatorGraphic->Start();
    // The totals belong to the whole hull, not to the chosen section, so they are written here
    // once and MoveLocationTo leaves them alone.
    const double total = k.XG->rTotalWettedSurface();
    const double hemi = k.XG->rTotalWettedHemicircle();
    const WettedSurface::TotalsTexts t = WettedSurface::Totals(total, hemi, prefer().Imperial);
    stPercMinValue->setText(text(t.percent));
    stTotWetSurMet->setText(text(t.total));
    stTotWetSurMetHemi->setText(text(t.hemi));
    if (t.totalImp) stTotWetSurImp->setText(text(*t.totalImp));
    if (t.hemiImp) stTotWetSurImpHemi->setText(text(*t.hemiImp));
    tiInitiallyDrawXS->Start();
}

// Only the first section drawing comes through the timer; after that MoveLocationTo calls DrawXS
// directly.
void winWettedSurface::tiInitiallyDrawXS_Action() { DrawXS(); }

// Turns a location along the hull into an index into axXS. LocationSync indexes with the result
// without a further range check, so it relies on StationOf staying within the section count passed
// here.
int32_t winWettedSurface::station(int32_t location) const {
    return WettedSurface::StationOf(location, static_cast<int32_t>(design().XG->axXS.size()));
}

// ---- Graphs ----

void winWettedSurface::cnWettedSurface_TellWindowOpen() {
    // Graphics is called on a canvas before anything is drawn through its Core, here and in the
    // other drawing methods; keep that order when adding one.
    cnWettedSurface->Graphics();
    WettedSurfaceDraw::DimensionGirthGraph(cnWettedSurface->Core(), design());
}

// Draws both graphs in one call, which also returns the largest difference for stMaxDifference, so
// that readout changes only here. The location line is separate, and tiLocatorGraphic_Action adds
// it afterwards.
void winWettedSurface::DrawWettedSurfaceGraphs() {
    cnWettedSurface->Graphics();
    cnDeltaFromPerfect->Graphics();
    const double d = WettedSurfaceDraw::DrawGraphs(cnWettedSurface->Core(), cnDeltaFromPerfect->Core(), design());
    stMaxDifference->setText(text(WettedSurface::MaxDifferenceText(d)));
}

// The first argument is a station index, not a location along the hull, so callers convert with
// station() first. The same call serves to cover an old line, by passing ghost white, and to draw
// a new one.
void winWettedSurface::DrawLocationLineWSG(int32_t at, platform::Color colour) {
    cnWettedSurface->Graphics();
    cnDeltaFromPerfect->Graphics();
    WettedSurfaceDraw::DrawLocationLine(cnWettedSurface->Core(), cnDeltaFromPerfect->Core(), at, colour);
}

// ---- Location panel ----

void winWettedSurface::slLocation_Open() {
    Kayak& k = design();
    // The gate is closed so that loading the stored location does not count as a move, and it
    // stays closed until Open opens it.
    slLocation->respondToChange = false;
    // The maximum goes before the value because Qt cuts a value to the current range: under a
    // maximum of 99, setting 2500 would leave the slider at 99.
    slLocation->setMaximum(k.iLen);
    slLocation->setValue(k.iLocation);
}

void winWettedSurface::laLocation_Open() {
    Kayak& k = design();
    laLocation->Max = k.iLen;
    laLocation->Min = 0;
    // Locations are in millimetres, so a plain click moves 1 cm, one with Shift 10 cm and one with
    // Shift and Control 20 cm.
    laLocation->Jump = 10;
    laLocation->ShiftJump = 100;
    laLocation->ShiftControlJump = 200;
    laLocation->Value = k.iLocation;
}

void winWettedSurface::laLocation_preClick() { SetFocus(); }

void winWettedSurface::slLocation_TellWindowValueChanged() {
    SetFocus();
    const int32_t v = WettedSurface::SnapToCentimetre(slLocation->value());
    // The snap writes with the gate closed: one move, not a second one inside it.
    if (v != slLocation->value()) New_slLocationValue(v);
    MoveLocationTo(v);
}

// Value is taken as it stands, without the slider's snap to a centimetre. It must therefore agree
// with iLocation before the click, which LocationSync ensures after each move.
void winWettedSurface::laLocation_click() {
    SetFocus();
    MoveLocationTo(laLocation->Value);
}

void winWettedSurface::MoveLocationTo(int32_t v) {
    Kayak& k = design();
    const platform::Color ghost = k.PAL->colorGhostWhite;
    cnLocate->Graphics();
    // The old lines are covered while iLocation still holds the old place. Going from 2500 to
    // 2600, the white lines must land on 2500; assigning iLocation earlier would leave the old
    // lines standing.
    cnLocate->Core().DrawVerticalLine(k.iLocation, ghost);
    DrawLocationLineWSG(station(k.iLocation), ghost);
    // Drawn after the covering, so a move to the same location still ends with the line visible
    // instead of painted over.
    cnLocate->Core().DrawVerticalLine(v, cnLocation->MyColor);
    DrawLocationLineWSG(station(v), cnLocation->MyColor);
    // Set before LocationSync, ImperialLocation and DrawXS, which take the location from the
    // design and not as an argument.
    k.iLocation = v;
    // The white lines also cut through any curves beneath them; the full redraw on this timer
    // brings those back.
    tiLocatorGraphic->Start();
    LocationSync();
    ImperialLocation();
    DrawXS();
}

// Moves the slider without announcing it. LocationSync calls this while the slider's own change
// may still be being handled, and an announced write there would lead back into MoveLocationTo.
void winWettedSurface::New_slLocationValue(int32_t location) {
    slLocation->SetValueUntold(location);
}

// Spreads the design's iLocation to the caption, the arrows, the slider and LOC, then refreshes
// the readouts for that section. It changes no location itself, so callers set iLocation first.
void winWettedSurface::LocationSync() {
    Kayak& k = design();
    const int32_t l = k.iLocation;
    stLocation->setText(text(WettedSurface::LocationText(l)));
    laLocation->Value = l;
    New_slLocationValue(l);
    // LocationValues works from LOC, so the location goes in before the call and the texts are
    // read from LOC after it.
    k.LOC->iLocation = l;
    k.LocationValues();
    const double area = WettedSurface::rComparedArea(k, l);
    // With no sections there is nothing to index, so the girth counts as 0.
    const double girth = k.XG->axXS.empty() ? 0.0 : k.XG->axXS[static_cast<size_t>(station(l))].rWetSurOneSec;
    // A half circle of area A has an arc of the square root of 2 x pi x A: 51000 square mm gives
    // about 566 mm. The section's own girth is then shown as a percentage of this.
    const double h = WettedSurface::rHemisphereCircumference(area);
    stUnderwaterArea_->setText(text(k.LOC->sUW_Area));
    stWetSur_->setText(text(k.LOC->sWetSur));
    stPercent1Hemi->setText(text(WettedSurface::PercentText(girth, h)));
    stWetSurf1Hemi->setText(text(WettedSurface::HemiText(h)));
    // Only the half-circle text is used from this call, so area and girth are passed as 0.
    // ImperialLocation makes the matching call for the other three texts, with 0 for the half
    // circle.
    if (auto e = WettedSurface::Echoes(l, 0, 0, h, prefer().Imperial))
        stWetSurf1HemiImp->setText(text(e->hemi));
}

void winWettedSurface::ImperialLocation() {
    const Kayak& k = design();
    if (auto e = WettedSurface::Echoes(k.iLocation, k.LOC->rUW_Area, k.LOC->rWetSur, 0, prefer().Imperial)) {
        stLocationImp->setText(text(e->location));
        stUnderwaterAreaImp->setText(text(e->area));
        stWetSurImp->setText(text(e->girth));
    }
}

// ---- Locator and swatches ----

void winWettedSurface::cnLocate_TellWindowOpen() { RefreshBirdDimension(); }

void winWettedSurface::RefreshBirdDimension() {
    cnLocate->Graphics();
    WettedSurfaceDraw::DimensionLocator(cnLocate->Core(), design());
}

// Both views use the same locator dimensions, so this forwards. It remains a separate method
// because the side-view handler passes it on by pointer.
void winWettedSurface::RefreshSideDimension() { RefreshBirdDimension(); }

void winWettedSurface::DrawGraphicThatShowsLocation() {
    SetFocus();
    const bool plan = ArbBirdLoc->isChecked();
    const bool profile = ArbSideLoc->isChecked();
    // The swatches of the chosen view are marked as showing; those of the other view keep whatever
    // state they had.
    if (plan) cnBirdSeam->Showing = cnBirdWater->Showing = true;
    if (profile) cnRocker->Showing = cnSideSeam->Showing = cnSideDeck->Showing = true;
    cnLocate->Graphics();
    // The colours are matched by position: seam, water, rocker, side seam, deck, location. They
    // share one type, so a swapped pair would compile and simply draw in the wrong colours. They
    // come from the swatches, so a newly picked colour is used at once.
    WettedSurfaceDraw::DrawLocator(cnLocate->Core(), design(), plan, profile,
                                   {cnBirdSeam->MyColor, cnBirdWater->MyColor, cnRocker->MyColor,
                                    cnSideSeam->MyColor, cnSideDeck->MyColor, cnLocation->MyColor});
}

bool winWettedSurface::cnLocate_MouseDown(int32_t x, int32_t y) {
    cnIsotropic& locator = cnLocate->Core();
    // Shift-click wipes the locator to white and leaves the location as it was; the drawing
    // returns with the next full redraw.
    if (platform::Svc().ShiftDown()) {
        GeneralMethods::ClearCanvas(cnLocate->Graphics());
        locator.WhiteBackground();
        return false;
    }
    cnLocate->Graphics();
    // The conversion leaves its result in the locator's PixelToX, so it has to run before that is
    // read on the next line.
    locator.PixelToXY(x, y);
    MoveLocationTo(WettedSurface::LocationFromClick(locator.PixelToX, design().iLen));
    return false;
}

namespace {
// The view chosen for the locator: its strip dimensioned and drawn again (the
// button switched off raises this too, and does nothing).
void locatorViewChosen(winWettedSurface& w, const QRadioButton* button, void (winWettedSurface::*dimension)()) {
    if (!button->isChecked()) return;
    (w.*dimension)();
    w.DrawGraphicThatShowsLocation();
}
}  // namespace

void winWettedSurface::ArbBirdLoc_Action() {
    locatorViewChosen(*this, ArbBirdLoc, &winWettedSurface::RefreshBirdDimension);
}
void winWettedSurface::ArbSideLoc_Action() {
    locatorViewChosen(*this, ArbSideLoc, &winWettedSurface::RefreshSideDimension);
}

void winWettedSurface::tiLocatorGraphic_Action() {
    DrawGraphicThatShowsLocation();
    DrawWettedSurfaceGraphs();
    // The line goes on after the graphs so that it lies on top of them.
    DrawLocationLineWSG(station(design().iLocation), cnLocation->MyColor);
    // The first redraw comes soon after opening; later ones wait 3000, and until then the lines
    // painted by MoveLocationTo show the new place.
    tiLocatorGraphic->SetPeriod(3000);
}

// Shared by the five curve swatches; planSwatch tells which view the curve belongs to. The colour
// is picked before the redraw, which reads it. A swatch of the hidden view redraws nothing, so its
// new colour appears once that view is chosen.
bool winWettedSurface::curveSwatchClicked(squColor* swatch, bool planSwatch) {
    swatch->PickOnShift("Pick Color");
    if ((planSwatch ? ArbBirdLoc : ArbSideLoc)->isChecked()) DrawGraphicThatShowsLocation();
    return false;
}

bool winWettedSurface::cnBirdSeam_MouseDown() { return curveSwatchClicked(cnBirdSeam, true); }
bool winWettedSurface::cnBirdWater_MouseDown() { return curveSwatchClicked(cnBirdWater, true); }
bool winWettedSurface::cnRocker_MouseDown() { return curveSwatchClicked(cnRocker, false); }
bool winWettedSurface::cnSideSeam_MouseDown() { return curveSwatchClicked(cnSideSeam, false); }
bool winWettedSurface::cnSideDeck_MouseDown() { return curveSwatchClicked(cnSideDeck, false); }

// Unlike the curve swatches this starts no redraw; the colour is read again whenever the location
// line or the section is next drawn.
bool winWettedSurface::cnLocation_MouseDown() {
    SetFocus();
    cnLocation->PickOnShift("Pick color");
    return false;
}

// ---- Section ----

void winWettedSurface::cnWetXS_TellWindowOpen() {
    cnWetXS->Graphics();
    WettedSurfaceDraw::DimensionSection(cnWetXS->Core(), design());
}

// Passes the location itself, not a station index as the graphs need, and takes it from the
// design, so iLocation must be up to date before the call.
void winWettedSurface::DrawXS() {
    cnWetXS->Graphics();
    WettedSurfaceDraw::DrawSection(cnWetXS->Core(), design(), design().iLocation, cnLocation->MyColor);
}
