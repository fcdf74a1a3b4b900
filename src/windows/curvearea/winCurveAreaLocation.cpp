// The location panel: slider, field and stepper of the current location, the
// location swatch and line, the section at the location on its equal-scale
// canvas, and the seven readouts there with their imperial echoes.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <algorithm>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/location/LocationPanelController.h"

namespace {

// The location lives in the design, and slider, field, stepper and graph click each write it there
// and then call LocationSync, which clamps it and copies it back to the controls and readouts.
// Setting the slider can run its own handler, which rounds to whole centimetres, syncs again and
// redraws line and section. Slider, field and stepper paint out the old line before they store the
// new location. The section canvas is built up in a fixed order: white, water, then outline.
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);

}  // namespace

void winCurveArea::slLocation_Open() {
    Kayak& k = design();
    // The range is set before the value because a slider clamps what it is given: with a maximum
    // of 99, location 2600 would become 99.
    slLocation->setMaximum(k.iLen);
    // Without the guard the handler would draw the section here, before OpenControls has opened
    // the section canvas.
    DoNotRunSliderChangeCode = true;
    slLocation->setValue(k.iLocation);
    // Only the opening's own setting is to be skipped: when it changed nothing
    // the handler did not run, and the guard must not swallow the first real move.
    DoNotRunSliderChangeCode = false;
}

void winCurveArea::slLocation_ValueChanged() {
    if (DoNotRunSliderChangeCode) {
        DoNotRunSliderChangeCode = false;
        return;
    }
    Kayak& k = design();
    platform::Graphics& xs = cnCA_XS->Graphics();
    GeneralMethods::ClearCanvas(xs);
    xs.SetColor(kWhite);
    xs.FillRect(0, 0, xs.Width(), xs.Height());
    DrawWater();
    // To whole centimetres; a change runs this handler again, which finds it whole.
    slLocation->setValue(slLocation->value() / 10 * 10);
    // Must come before the next assignment, since it finds the old line through the location the
    // design still holds.
    overdrawLocationLine();
    k.iLocation = slLocation->value();
    LocationSync();
    if (cbShowLocation->isChecked()) DrawElement(cnLocation);
    DrawLocationCrossSection();
}

// Draws over the line at the design's present location instead of clearing the graph, so callers
// run it before changing that location.
void winCurveArea::overdrawLocationLine() {
    if (!cbShowLocation->isChecked()) return;
    DrawVerticalLine(mainGraph(), design().iLocation, design().PAL->colorGhostWhite);
}

void winCurveArea::cnLocation_Open() { panel_.OpenSwatch(); }

// The colour is picked first so that both redraws use it. Naming the swatch draws the line even
// while the box is still unticked, and the flag in the design is what cbShowLocation_Open reads at
// the next opening.
bool winCurveArea::cnLocation_MouseDown() {
    cnLocation->PickOnShift("Pick Color");
    redrawSectionCanvas();
    DrawElement(cnLocation);
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    return false;
}

void winCurveArea::efLocation_Open() { panel_.OpenField(design()); }

// Only the old line is handled here; the new one is drawn by the slider's handler when
// LocationSync moves the slider.
void winCurveArea::efLocation_TellWindowLostFocus() {
    overdrawLocationLine();
    design().iLocation = efLocation->Value;
    LocationSync();
}

void winCurveArea::laLocation_Open() { panel_.OpenArrows(design()); }

void winCurveArea::laLocation_preClick() { SetFocus(); }

void winCurveArea::laLocation_click() {
    SetFocus();
    overdrawLocationLine();
    design().iLocation = laLocation->Value;
    LocationSync();
}

void winCurveArea::stDraft__Open() { setReadout(stDraft_, design().LOC->sDraft); }
void winCurveArea::stSeamHt__Open() { setReadout(stSeamHt_, design().LOC->sSeamHt); }
void winCurveArea::stSeamWth__Open() { setReadout(stSeamWth_, design().LOC->sSeamWth); }
void winCurveArea::stWatWth__Open() { setReadout(stWatWth_, design().LOC->sWatWth); }
void winCurveArea::stDeckHt__Open() { setReadout(stDeckHt_, design().LOC->sDeckHt); }
void winCurveArea::stUnderwaterArea__Open() { setReadout(stUnderwaterArea_, design().LOC->sUW_Area); }
void winCurveArea::stWetSur__Open() { setReadout(stWetSur_, design().LOC->sWetSur); }
void winCurveArea::stLocationImp_Open() { ImperialLocation(); }

void winCurveArea::setReadout(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

void winCurveArea::cnCA_XS_TellWindowOpen() { RedimensionCanvas(); }

void winCurveArea::cnCA_XS_Paint() {
    // Called for its effect, not its result: the picture takes the canvas's size before Core is
    // used.
    cnCA_XS->Graphics();
    cnCA_XS->Core().WhiteBackground();
    DrawWater();
}

bool winCurveArea::cnCA_XS_MouseDown() {
    redrawSectionCanvas();
    return false;
}

void winCurveArea::cbShowLocation_Open() { cbShowLocation->setChecked(design().fLocationLine); }

void winCurveArea::cbShowLocation_Action() {
    design().fLocationLine = cbShowLocation->isChecked();
    ClearMainGraphic();
}

// Callers store the new location in the design first. Clamping comes before the copies, so no
// control is given a value outside the design's range.
void winCurveArea::LocationSync() {
    Kayak& k = design();
    k.ClampLocation();
    UpdateOnlyShowingXS_Values();
    efLocation->Value = k.iLocation;
    efLocation->OK_Promulgate();
    laLocation->Value = k.iLocation;
    // If this moves the slider, its handler runs inside the call and may round the location, so
    // the lines below read k.iLocation afresh rather than a copy taken earlier.
    slLocation->setValue(k.iLocation);
    k.LOC->iLocation = k.iLocation;
    ShowNewLocationValues();
}

void winCurveArea::redrawSectionCanvas() {
    platform::Graphics& xs = cnCA_XS->Graphics();
    GeneralMethods::ClearCanvas(xs);
    xs.SetColor(kWhite);
    xs.FillRect(0, 0, xs.Width(), xs.Height());
    DrawWater();
    DrawLocationCrossSection();
}

void winCurveArea::DrawWater() {
    platform::Graphics& xs = cnCA_XS->Graphics();
    xs.SetColor(design().PAL->colorWater);
    // Water fills from the row of the waterline downwards, so it must be painted after the white
    // and before the outline.
    xs.FillRect(0, cnCA_XS->Core().yZeroPix, xs.Width(), xs.Height());
}

void winCurveArea::DrawLocationCrossSection() {
    Kayak& k = design();
    // Without any sections there is nothing to index, and the canvas keeps just its background and
    // water.
    if (k.XG->axXS.empty()) return;
    const int32_t station = LocationPanel::LocationStation(k);
    const CrossSection& section = k.XG->axXS[static_cast<size_t>(station)];
    cnCA_XS->Graphics();
    // The callback draws from the same TRA that is handed over here, adding its mirror image to
    // complete the section.
    LocationPanel::ProvideSectionOutline(section, k.XG->iSideType, k.XG->iDeckType, cnCA_XS->Core().TRA,
                                         [this, station] { DrawPerPresentation(station); });
}

void winCurveArea::DrawPerPresentation(int32_t) {
    cnCA_XS->Graphics();
    cnIsotropic& xs = cnCA_XS->Core();
    xs.Graphics().SetColor(cnLocation->MyColor);
    xs.DrawTRA_AndMirror();
}

void winCurveArea::UpdateOnlyShowingXS_Values() { panel_.UpdateShowingSection(design()); }

void winCurveArea::CrossSectionGraphicRecalc() {
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
}

// Clamps again because shapeChanged comes here without passing through LocationSync. The values
// are read before the readouts and their imperial echoes are shown.
void winCurveArea::ShowNewLocationValues() {
    Kayak& k = design();
    k.ClampLocation();
    k.LocationValuesSimplyRead();
    panel_.ShowReadouts(k);
    ImperialLocation();
}

void winCurveArea::ImperialLocation() { panel_.ShowEchoes(design()); }

// Has to run before OpenControls, whose location openers already work through panel_. The station
// rule passed in is the one DrawLocationCrossSection uses, so panel and drawing refer to the same
// section.
void winCurveArea::ControlsBuilt() {
    panel_ = LocationPanelController(prefer(), efLocation, laLocation, cnLocation, LocationLabels::Of(*this),
                                     {.station = [](const Kayak& k) { return LocationPanel::LocationStation(k); }});
}
