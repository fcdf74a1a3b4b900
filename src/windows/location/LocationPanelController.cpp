/*
 * Keeps one location along the hull in step across a field, arrows, a slider, a line over the main
 * view, the readouts and the section drawing. Typed, Stepped and Slid each wipe the old line,
 * store the new location in the design and pass through Follow, which clamps it and updates the
 * controls from the design. The design's iLocation is the shared state, so a wipe has to come
 * before it changes. Code that sets the slider first makes it deaf through respondToChange, and a
 * timer restores its hearing.
 */
#include "windows/location/LocationPanelController.h"

#include <QCheckBox>
#include <QSlider>
#include <algorithm>
#include <iterator>

#include "app/Palette.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/qt/OneShotTimer.h"

int32_t LocationPanelController::maximum(const Kayak& k) const {
    return hooks_.maximum ? hooks_.maximum(k) : k.CA->iLen;
}

void LocationPanelController::OpenField(const Kayak& k) const {
    field_->OpenAt(hooks_.fieldMinimum(k), maximum(k), k.iLocation);
}

void LocationPanelController::RenewLimits(const Kayak& k) const {
    const int32_t most = maximum(k);
    field_->MaxAllow = most;
    // Keeps the minimum from passing the maximum: a minimum of 10 on a length of 8 becomes 8.
    field_->MinAllow = std::min(hooks_.fieldMinimum(k), most);
    arrows_->Max = most;
    arrows_->Min = 0;
}

void LocationPanelController::OpenArrows(const Kayak& k) const {
    arrows_->Max = maximum(k);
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

// The location is clamped before the values are worked out, so the labels never describe a point
// off the hull.
void LocationPanelController::ShowValues(Kayak& k) const {
    k.ClampLocation();
    k.LocationValues();
    ShowReadouts(k);
    ShowEchoes(k);
}

void LocationPanelController::OpenValues(Kayak& k) const {
    k.ClampLocation();
    // Recorded after the clamp; ShowValues alone leaves this copy as it was.
    k.LOC->iLocation = k.iLocation;
    ShowValues(k);
}

void LocationPanelController::ShowReadouts(const Kayak& k) const { labels_.ShowReadouts(*k.LOC); }

void LocationPanelController::ShowEchoes(const Kayak& k) const {
    labels_.ShowEchoes(*k.LOC, field_->Value, prefer_->Imperial);
}

void LocationPanelController::UpdateShowingSection(Kayak& k) const { k.UpdateShowingSection(hooks_.station(k)); }

void LocationPanelController::ShowLocation(const Kayak& k) const {
    field_->Value = k.iLocation;
    field_->OK_Promulgate();
    arrows_->Value = k.iLocation;
}

// Painted from back to front: the section must come last or the water would cover it.
void LocationPanelController::RedrawSection(const Kayak& k, cnIsotropic& xs, platform::Color line) {
    GeneralMethods::ClearCanvas(xs.Graphics());
    xs.WhiteBackground();
    xs.DrawWaterRect(k.PAL->colorWater);
    LocationPanel::DrawLocationCrossSection(k, xs, line);
}

void LocationPanelController::Typed(Kayak& k) const {
    // The line hook draws at the design's location, so the wipe must precede the assignment below.
    EraseLine(k);
    // Cancels the clean-up that EraseLine may just have started.
    line_.cleanUp->Stop();
    k.iLocation = field_->Value;
    FollowFromCode(k);
    hooks_.redrawSection();
}

void LocationPanelController::Stepped(Kayak& k) const {
    hooks_.takeFocus();
    EraseLine(k);
    k.iLocation = arrows_->Value;
    FollowFromCode(k);
    hooks_.redrawSection();
}

void LocationPanelController::Slid(Kayak& k) const {
    hooks_.takeFocus();
    if (line_.show->isChecked()) {
        EraseLine(k);
        line_.cleanUp->Start();
    }
    // One slider step is ten location units: 123 gives 1230.
    k.iLocation = line_.slider->value() * 10;
    Follow(k);
    hooks_.redrawSection();
}

void LocationPanelController::Follow(Kayak& k) const {
    k.ClampLocation();
    UpdateShowingSection(k);
    // Must come before ShowEchoes, which reads the location from the field.
    ShowLocation(k);
    line_.slider->setValue(hooks_.sliderValue(k.iLocation));
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    ShowReadouts(k);
    ShowEchoes(k);
    DrawLine();
}

void LocationPanelController::FollowFromCode(Kayak& k) const {
    // Set before Follow moves the slider, so that move is not taken for a person's slide.
    line_.slider->respondToChange = false;
    Follow(k);
    line_.turnOn->Start();
}

void LocationPanelController::OpenSlider(const Kayak& k) const {
    line_.slider->respondToChange = false;
    // The limits go first because a QSlider clamps its value: with a range of 0 to 100, 250 would
    // become 100.
    RenewSliderLimits(k);
    line_.slider->setValue(hooks_.sliderValue(k.iLocation));
    line_.turnOn->Start();
}

void LocationPanelController::RenewSliderLimits(const Kayak& k) const {
    // A value the new limits clamp is no person's slide.
    const bool hearing = line_.slider->respondToChange;
    line_.slider->respondToChange = false;
    line_.slider->setMinimum(0);
    line_.slider->setMaximum(hooks_.sliderValue(k.iLen));
    // Puts back the earlier state rather than true, so a slider that OpenSlider has made deaf
    // stays deaf.
    line_.slider->respondToChange = hearing;
}

void LocationPanelController::TurnOnSlider() const { line_.slider->respondToChange = true; }

void LocationPanelController::DrawLine() const {
    if (line_.show->isChecked()) hooks_.line(swatch_->MyColor);
}

// Wipes by drawing over the line in the background colour; with the box clear there is nothing to
// wipe.
void LocationPanelController::EraseLine(const Kayak& k) const {
    if (!line_.show->isChecked()) return;
    hooks_.line(k.PAL->colorGhostWhite);
    line_.cleanUp->Start();
}

void LocationPanelController::ShowLineChanged(Kayak& k) const {
    if (line_.show->isChecked()) {
        DrawLine();
    } else {
        // EraseLine would return at once here, as the box is already clear, so the wipe is done
        // directly.
        hooks_.line(k.PAL->colorGhostWhite);
        line_.cleanUp->Start();
    }
    k.fLocationLine = line_.show->isChecked();
}

void LocationPanelController::SwatchDown(Kayak& k) const {
    swatch_->PickOnShift("Pick Color");
    hooks_.redrawSection();
    // Ticked before DrawLine, which draws nothing while the box is clear.
    line_.show->setChecked(true);
    k.fLocationLine = true;
    DrawLine();
}

void LocationPanelController::Redraw() const {
    hooks_.redrawSection();
    DrawLine();
}

// Compares the four extents before and after; a change in any of them gives true.
bool LocationPanelController::RefitSectionCanvas(const Kayak& k, cnIsotropic& xs, int32_t margin) {
    const int32_t before[] = {xs.xMin, xs.xMax, xs.yMin, xs.yMax};
    LocationPanel::DimensionSectionCanvas(k, xs, margin);
    const int32_t after[] = {xs.xMin, xs.xMax, xs.yMin, xs.yMax};
    return !std::equal(std::begin(before), std::end(before), std::begin(after));
}

void LocationPanelController::SetUpSlider(QSlider& slider) {
    // A starting range that OpenSlider replaces with one based on the hull's length.
    slider.setRange(0, 100);
    slider.setValue(50);
    slider.setSingleStep(1);
    slider.setPageStep(10);
    slider.setTracking(true);
}
