// The location panel: slider in centimetres, field and arrows of the current
// location, the location swatch and line over the plan, the section at the
// location on its equal-scale canvas, and the seven readouts with their echoes.
// Every location is held to the hull and its station to those that exist.
#include <QCheckBox>
#include <QLabel>

#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"
#include "windows/location/LocationPanelController.h"

cnIsotropic& winBirdview::section() {
    cnBirdXS->Graphics();  // the picture takes the canvas's size first
    return cnBirdXS->Core();
}

void winBirdview::slLocation_Open() { panel_.OpenSlider(design()); }

void winBirdview::slLocation_TellWindowValueChanged() { panel_.Slid(design()); }

void winBirdview::cnLocation_Open() { panel_.OpenSwatch(); }

bool winBirdview::cnLocation_MouseDown() {
    panel_.SwatchDown(design());
    return false;
}

void winBirdview::efLocation_Open() { panel_.OpenField(design()); }

void winBirdview::efLocation_TellWindowLostFocus() { panel_.Typed(design()); }

void winBirdview::laLocation_Open() { panel_.OpenArrows(design()); }

void winBirdview::laLocation_preClick() { SetFocus(); }

void winBirdview::laLocation_click() { panel_.Stepped(design()); }

void winBirdview::syncFromCode() { panel_.FollowFromCode(design()); }

void winBirdview::cbShowLocation_Open() { cbShowLocation->setChecked(design().fLocationLine); }

void winBirdview::cbShowLocation_Action() { panel_.ShowLineChanged(design()); }

bool winBirdview::cnBirdXS_MouseDown() {
    ClearAndDrawXS();
    return false;
}

void winBirdview::cnBirdXS_TellWindowOpen() { RedimensionBirdXS(); }

void winBirdview::tiCleanUp_Action() {
    // From a timer: redraws without taking the focus from a field being edited.
    drawPlanBase();
    DrawCurrentLocationLine();
}

void winBirdview::tiTurnOnLocation_Action() { panel_.TurnOnSlider(); }

void winBirdview::tiDrawXS_Action() {
    Kayak& k = design();
    k.ClampLocation();
    UpdateOnlyShowingXS_Values();
    // The preview at a scale that holds the edited hull; drawn over the last
    // outline while the scale stands.
    if (LocationPanelController::RefitSectionCanvas(k, section(), 1))
        ClearAndDrawXS();
    else
        DrawLocationCrossSection();
    // Every readout and echo follows the edit that started the timer: the
    // wetted surface alone left the widths and the echoes behind.
    panel_.ShowValues(k);
}

void winBirdview::EraseCurrentLocationLine() { panel_.EraseLine(design()); }

void winBirdview::DrawCurrentLocationLine() { panel_.DrawLine(); }

void winBirdview::LocationSync() { panel_.Follow(design()); }

void winBirdview::UpdateOnlyShowingXS_Values() { panel_.UpdateShowingSection(design()); }

void winBirdview::CalcAndShowNewLocationValues() { panel_.ShowValues(design()); }

void winBirdview::ImperialLocation() { panel_.ShowEchoes(design()); }

void winBirdview::RedimensionBirdXS() { LocationPanel::DimensionSectionCanvas(design(), section(), 1); }

void winBirdview::ClearAndDrawXS() { LocationPanelController::RedrawSection(design(), section(), cnLocation->MyColor); }

void winBirdview::DrawLocationCrossSection() {
    LocationPanel::DrawLocationCrossSection(design(), section(), cnLocation->MyColor);
}

void winBirdview::ControlsBuilt() {
    panel_ = LocationPanelController(
        prefer(), efLocation, laLocation, cnLocation, LocationLabels::Of(*this),
        {.station = [](const Kayak& k) { return LocationPanel::LocationStation(k); },
         .takeFocus = [this] { SetFocus(); },
         .line = [this](platform::Color colour) { plan().DrawVerticalLine(design().iLocation, colour); },
         .redrawSection = [this] { ClearAndDrawXS(); },
         .sliderValue = [](int32_t location) { return location / 10; }},
        {slLocation, cbShowLocation, tiTurnOnLocation, tiCleanUp});
    ends_ = WaterlineEnds(efEnter, efLeave,
                          {.echo = [this](NumericField* field) { Imperial(field); },
                           .redraw = [this] { drawWater(); },
                           .refresh = [this] { RefreshAfterChange(); },
                           .reload = [this] { reloadAfterCorrections(); },
                           .section = [this] { tiDrawXS->Start(); }});
}
