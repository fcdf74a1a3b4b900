#include "windows/location/LocationPanelController.h"

#include <QSlider>
#include <algorithm>
#include <iterator>

#include "app/App.h"
#include "app/Palette.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "drawing/cnIsotropic.h"
#include "model/design/Kayak.h"

void LocationPanelController::OpenField(const Kayak& k) const {
    field_->OpenAt(hooks_.fieldMinimum(k), hooks_.maximum(k), k.iLocation);
}

void LocationPanelController::OpenArrows(const Kayak& k) const {
    arrows_->Max = hooks_.maximum(k);
    arrows_->Min = 0;
    arrows_->Jump = 10;
    arrows_->ShiftJump = 100;
    arrows_->ShiftControlJump = 200;
    arrows_->Value = k.iLocation;
}

void LocationPanelController::OpenSwatch() const {
    swatch_->SetPaletteColor(&Palette::colorLocation);
    swatch_->OpenFromPalette();
}

void LocationPanelController::ShowValues(Kayak& k) const {
    LocationPanel::ClampLocation(k);
    k.LocationValues();
    ShowReadouts(k);
    ShowEchoes(k);
}

void LocationPanelController::ShowReadouts(const Kayak& k) const { labels_.ShowReadouts(*k.LOC); }

void LocationPanelController::ShowEchoes(const Kayak& k) const {
    labels_.ShowEchoes(*k.LOC, field_->Value, App::Get().Prefer->Imperial);
}

void LocationPanelController::UpdateShowingSection(Kayak& k) const {
    if (k.UM->allXS_Up2D || k.XG->axXS.empty()) return;
    CrossSection& section = k.XG->axXS[static_cast<size_t>(hooks_.station(k))];
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
    section.UpdateProperties();
}

bool LocationPanelController::RefitSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin) {
    const int32_t before[] = {xs.xMin, xs.xMax, xs.yMin, xs.yMax};
    LocationPanel::DimensionSectionCanvas(k, xs, margin);
    const int32_t after[] = {xs.xMin, xs.xMax, xs.yMin, xs.yMax};
    return !std::equal(std::begin(before), std::end(before), std::begin(after));
}

void LocationPanelController::SetUpSlider(QSlider& slider) {
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.setSingleStep(1);
    slider.setPageStep(10);
    slider.setTracking(true);
}
