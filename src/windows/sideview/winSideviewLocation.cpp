// The location panel: slider, field and stepper of the current location, the
// location swatch and line, the section at the location on its equal-scale
// canvas, the seven readouts there with their imperial echoes, and the centres
// of buoyancy and lateral area.
#include <QCheckBox>
#include <QLabel>
#include <algorithm>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/fields/ImperialEcho.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/sideview/winSideview.h"

namespace {

// An empty optional leaves the label with the text it has; it doesn't blank it.
void echo(QLabel* label, const std::optional<std::string>& text) {
    if (text) label->setText(QString::fromStdString(*text));
}

void showText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

// The slider goes by whole centimetres.
int32_t locationInSlider(int32_t location) { return platform::ToInt32(location * 0.1); }

}  // namespace

int32_t winSideview::LocationStation() const { return LocationPanel::LocationStation(design()); }

void winSideview::clampLocation() { design().ClampLocation(); }

// Slider limits and the limits of field and stepper are separate calls, and both depend on the
// design, so a change of length has to come through here before the location is shown again.
void winSideview::renewLocationLimits() {
    const Kayak& k = design();
    panel_.RenewSliderLimits(k);
    panel_.RenewLimits(k);
}

void winSideview::slLocation_Open() { panel_.OpenSlider(design()); }

void winSideview::slLocation_TellWindowValueChanged() {
    // respondToChange tells a drag by the user from a move made by the program. The click on the
    // profile switches it off before it moves the slider, so that move doesn't come back here as a
    // new location.
    if (slLocation->respondToChange) panel_.Slid(design());
}

void winSideview::efLocation_Open() { panel_.OpenField(design()); }

void winSideview::efLocation_TellWindowLostFocus() { panel_.Typed(design()); }

void winSideview::laLocation_Open() { panel_.OpenArrows(design()); }

// Taking the focus to the window makes a field that is being typed in lose it, so its value is
// committed before the step is taken.
void winSideview::laLocation_preClick() { SetFocus(); }

void winSideview::laLocation_click() { panel_.Stepped(design()); }

void winSideview::tiTurnOnLocation_Action() { panel_.TurnOnSlider(); }

void winSideview::cbShowLocation_Open() {
    // Ticking the box from the design must not look like a click by the user, which would run the
    // action. The earlier blocking state is put back afterwards rather than simply switched off,
    // in case the signals were already blocked.
    const bool quiet = cbShowLocation->blockSignals(true);
    cbShowLocation->setChecked(design().fLocationLine);
    cbShowLocation->blockSignals(quiet);
}

void winSideview::cbShowLocation_Action() { panel_.ShowLineChanged(design()); }

bool winSideview::cnLocation_MouseDown() {
    panel_.SwatchDown(design());
    return false;
}

void winSideview::DrawCurrentLocationLine() { panel_.DrawLine(); }

void winSideview::EraseCurrentLocationLine() { panel_.EraseLine(design()); }

// Called once the location or its limits have changed: the profile click sets iLocation first, and
// the length commit renews the limits first.
void winSideview::LocationSync() { panel_.Follow(design()); }

void winSideview::CalcAndShowNewLocationValues() { panel_.ShowValues(design()); }

void winSideview::UpdateOnlyShowingXS_Values() { panel_.UpdateShowingSection(design()); }

void winSideview::ImperialLocation() { panel_.ShowEchoes(design()); }

// Builds the two controllers that other handlers delegate to, so it has to run before them;
// slLocation_Open, for one, goes straight to panel_. The callbacks hold this and look up the
// design when called, so they follow its current state.
void winSideview::ControlsBuilt() {
    // Filled by position: seven readouts, then eight echoes starting with the location's own. The
    // echoes run in a different order from the readouts (seam height comes third among the echoes
    // but fifth among the readouts), and a swapped pair would still compile.
    const LocationLabels labels{stDeckHt_,     stDraftLocal_, stWatWth_,     stSeamWth_,   stSeamHt_,
               stUnderwaterArea_, stWetSur_, stLocationImp, stDeckHtImp, stSeamHtImp,
               stSeamWthImp,  stWatWthImp,   stDraftLocalImp, stUnderwaterAreaImp, stWetSurImp};
    panel_ = LocationPanelController(
        prefer(), efLocation, laLocation, cnLocation, labels,
        {.station = [](const Kayak& k) { return LocationPanel::LocationStation(k); },
         .takeFocus = [this] { SetFocus(); },
         .line = [this](platform::Color colour) { Profile().DrawVerticalLine(design().iLocation, colour); },
         .redrawSection = [this] { ClearAndDrawXS(); },
         .sliderValue = locationInSlider},
        {slLocation, cbShowLocation, tiTurnOnLocation, tiCleanUp});
    // The entry and exit fields share this object, so whatever must happen after either is
    // committed belongs in these callbacks.
    ends_ = WaterlineEnds(efEnter, efLeave,
                          {.echo = [this](NumericField* field) { Imperial(field); },
                           .redraw =
                               [this] {
                                   SideviewDraw::DrawRockerIso(*design().SV, Profile(), cnRocker->MyColor);
                                   cnRocker->Showing = true;
                               },
                           .refresh = [this] { RefreshAfterChange(); },
                           .reload =
                               [this] {
                                   // Limits before values, the same order as after a change of
                                   // length.
                                   RenewProfileLimits();
                                   ReloadProfileFields();
                               },
                           .section = [this] { tiDrawXS->Start(); }});
}

// ---- The section at the location ----

void winSideview::RedimensionSideXS() {
    cnSideXS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    LocationPanel::DimensionSectionCanvas(design(), cnSideXS->Core(), 1);
}

void winSideview::ClearAndDrawXS() {
    cnSideXS->Graphics();
    LocationPanelController::RedrawSection(design(), cnSideXS->Core(), cnLocation->MyColor);
}

void winSideview::DrawLocationCrossSection() {
    cnSideXS->Graphics();
    LocationPanel::DrawLocationCrossSection(design(), cnSideXS->Core(), cnLocation->MyColor);
}

void winSideview::cnSideXS_TellWindowOpen() { RedimensionSideXS(); }

bool winSideview::cnSideXS_MouseDown() {
    ClearAndDrawXS();
    return false;
}

void winSideview::tiDrawXS_Action() {
    // The section's values are renewed before any drawing, since both branches below draw from the
    // design.
    UpdateOnlyShowingXS_Values();
    // The canvas dimensioned for the section as the edit left it (a new draft
    // ran it off the bottom), and every readout and echo following the edit.
    cnSideXS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    // A true answer leads to the clearing redraw, because an outline left from another scale
    // wouldn't match the new one. Otherwise the section is drawn without that step.
    if (LocationPanelController::RefitSectionCanvas(design(), cnSideXS->Core(), 1))
        ClearAndDrawXS();
    else
        DrawLocationCrossSection();
    // The location is clamped before the readouts are filled, so they describe a station the
    // design allows.
    clampLocation();
    panel_.ShowValues(design());
}

// ---- Centres of buoyancy and lateral area ----

void winSideview::stCB__Open() {
    Kayak& k = design();
    // The centre may be stale after an edit, so it is brought up to date before it is read.
    k.UM->UpdateIfNecessary(DesignResult::CB);
    // The model holds millimetres and the label shows whole centimetres: 2534 becomes 253.4 and is
    // shown as 253.
    showText(stCB_, platform::Format(k.CA->iCenterBuoy * 0.1, "###,###,##0"));
    ImperialParticular("CB");
}

void winSideview::stCLA__Open() {
    Kayak& k = design();
    k.UM->UpdateIfNecessary(DesignResult::CLA);
    showText(stCLA_, platform::Format(k.SV->iCenterLateralArea * 0.1, "###,###,##0"));
    ImperialParticular("CLA");
}

// Tests each centre's flag before updating, because afterwards it no longer tells that the label
// is behind. Code that brings a centre up to date elsewhere has to write the label itself, as the
// two open handlers do.
void winSideview::RefreshAfterChange() {
    Kayak& k = design();
    if (!k.UM->CLA_Up2D) {
        k.UM->UpdateIfNecessary(DesignResult::CLA);
        showText(stCLA_, platform::Format(k.SV->iCenterLateralArea * 0.1, "###,###,##0"));
        ImperialParticular("CLA");
    }
    if (!k.UM->CB_Up2D) {
        k.UM->UpdateIfNecessary(DesignResult::CB);
        showText(stCB_, platform::Format(k.CA->iCenterBuoy * 0.1, "###,###,##0"));
        ImperialParticular("CB");
    }
}

// The text must be exactly "CB" or "CLA"; anything else does nothing. The echo is made from the
// stored value, not from the centimetres in the label, so the label's rounding doesn't enter into
// it.
void winSideview::ImperialParticular(const std::string& which) {
    const Kayak& k = design();
    const int32_t unit = prefer().Imperial;
    if (which == "CB") echo(stCB_Imp, ImperialEcho::LengthEcho(k.CA->iCenterBuoy, unit));
    if (which == "CLA") echo(stCLA_Imp, ImperialEcho::LengthEcho(k.SV->iCenterLateralArea, unit));
}
