// The location panel of the cross-section window: field, arrows and slider of
// the current location, a click on the locator, the locator's plan or profile
// view, and the seven readouts at the location with their imperial echoes.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/Palette.h"
#include "app/Pref.h"
#include "app/UpToDateManager.h"
#include "controls/ArrowLimited.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/CrossXDraw.h"
#include "drawing/LocationPanel.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/Location.h"
#include "model/fields/ImperialEcho.h"
#include "model/group/XsecGroup.h"
#include "platform/NumberText.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/crossx/winCrossX.h"
#include "windows/location/LocationPanelController.h"

namespace {

// The colour that paints out the old location line after a change by field, arrows or slider; a
// click on the locator passes the palette's colorGhostWhite instead.
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);

void setText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }

}  // namespace

// ---- The station and its clamp ----

int32_t winCrossX::LocationStation() const { return LocationPanel::LocationStation(design()); }

// The count of sections is taken before the design clamps its location, because a changed count is
// the sign that stations were made anew. When the count is the same, no update is asked for here.
void winCrossX::clampLocation() {
    Kayak& k = design();
    const size_t before = k.XG->axXS.size();
    k.ClampLocation();
    // Stations made anew for the length are computed before they are drawn.
    if (k.XG->axXS.size() != before) k.UM->UpdateIfNecessary(DesignResult::allXS);
}

// ---- Opening ----

void winCrossX::efLocation_Open() {
    panel_.OpenField(design());
    // Without an echo the label keeps the text it has.
    if (auto echo = ImperialEcho::LengthEcho(efLocation->Value, prefer().Imperial))
        setText(stLocationImp, *echo);
}

void winCrossX::laLocation_Open() { panel_.OpenArrows(design()); }

void winCrossX::slLocation_Open() {
    // Forwarding is off before the range and value are set, since either may change the slider's
    // value and would then run the handler, which draws and takes the focus. Open() turns it on
    // again. The maximum goes in before the value, because a slider cuts a value down to the
    // maximum it has at that moment.
    slLocation->respondToChange = false;
    slLocation->setMaximum(design().iLen);
    slLocation->setValue(design().iLocation);
}

void winCrossX::cnLocateXS_TellWindowOpen() { RefreshDimensionLocation(); }

void winCrossX::cnMainXS_TellWindowOpen() {}

// ---- The steps of a location change ----

void winCrossX::wipeAndDraw(int32_t oldLocation, int32_t newLocation, platform::Color wipe) {
    cnLocateXS->Graphics();
    cnIsotropic& loc = cnLocateXS->Core();
    // The old line is wiped before the new one is drawn. If both are at the same place, the
    // location's colour still ends on top; in the other order the line would vanish.
    loc.DrawVerticalLine(static_cast<double>(oldLocation), wipe);
    loc.DrawVerticalLine(static_cast<double>(newLocation), cnLocation->MyColor);
    // The curves the wipe drew over come back with the full redraw a second later.
    tiLocatorGraphic->Start();
}

// Leads to one draw of the section in either case. A box that is already ticked would raise
// nothing on being ticked again, so the draw is then called directly.
void winCrossX::showLocationStep() {
    // Ticking the box raises its Action, which draws the section.
    if (!cbShowLocation->isChecked())
        cbShowLocation->setChecked(true);
    else
        RefreshLocationDraw();
}

// A changed value goes through clamp, locator lines, model, panel, echoes and section in that
// order. The hex and seam drawings at the end depend on their boxes alone, so they are drawn even
// if the value was left as it was.
void winCrossX::efLocation_TellWindowLostFocus() {
    Kayak& k = design();
    if (efLocation->Value != efLocation->LastValue) {
        // The inner max keeps the upper bound from falling below the lower one, for which
        // std::clamp has no defined result. With iLen 5000 a typed 5200 becomes 5000.
        const int32_t value = std::clamp(efLocation->Value, 0, std::max(k.iLen, 0));
        // Must come before the assignment below, as k.iLocation still holds the place of the line
        // to wipe.
        wipeAndDraw(k.iLocation, value, kWhite);
        k.iLocation = value;
        LocationSync();
        ImperialLocation();
        showLocationStep();
        efLocation->OK_Promulgate();
    }
    if (cbHex->isChecked()) DrawLocalHex();
    if (cbSeam->isChecked()) DrawSeam();
}

// Moves the focus to the window before the step, so that a field being edited loses it first and
// its typed value can be taken up.
void winCrossX::laLocation_preClick() { SetFocus(); }

void winCrossX::laLocation_click() {
    SetFocus();
    Kayak& k = design();
    // The plain step is not held to the limits by the arrows: a location less
    // than one step from an end would pass it and name a station that does not
    // exist.
    laLocation->Value = std::clamp(laLocation->Value, std::min(laLocation->Min, laLocation->Max), laLocation->Max);
    // Kept because both the assignment and clampLocation() overwrite k.iLocation, while the wipe
    // needs the old place. The new line is drawn after the clamp, so it shows the settled location
    // and not the raw arrow value.
    const int32_t old = k.iLocation;
    k.iLocation = laLocation->Value;
    clampLocation();
    wipeAndDraw(old, k.iLocation, kWhite);
    LocationSync();
    ImperialLocation();
    showLocationStep();
    HexSeam();
}

void winCrossX::slLocation_TellWindowValueChanged() {
    SetFocus();
    // Integer division cuts the value down to a multiple of ten: 1237 gives 123, then 1230.
    const int32_t whole = slLocation->value() / 10 * 10;
    // Set without reaching this handler again.
    if (whole != slLocation->value()) New_slLocationValue(whole);
    Kayak& k = design();
    wipeAndDraw(k.iLocation, whole, kWhite);
    k.iLocation = whole;
    clampLocation();
    LocationSync();
    ImperialLocation();
    WhatColor(LocationStation(), CrossXDraw::kLocation);
    // Unlike the field and the arrows, the slider does not tick the box: the section follows the
    // drag only if it was already being shown.
    if (cbShowLocation->isChecked()) RefreshLocationDraw();
    if (cbHex->isChecked()) DrawLocalHex();
    if (cbSeam->isChecked()) DrawSeam();
}

// With Shift held the click clears the locator's picture and leaves the location as it was.
// Otherwise the clicked point becomes the location, and panel, echoes and section follow.
bool winCrossX::cnLocateXS_MouseDown(int32_t x, int32_t y) {
    cnLocateXS->Graphics();
    cnIsotropic& loc = cnLocateXS->Core();
    if (platform::Svc().ShiftDown()) {
        GeneralMethods::ClearCanvas(loc.Graphics());
        loc.WhiteBackground();
        return false;
    }
    Kayak& k = design();
    // Leaves its result in the canvas core, where the next line reads PixelToX, so the two must
    // stay in this order.
    loc.PixelToXY(x, y);
    const int32_t location = CrossXDraw::LocatorClick(loc.PixelToX, k.iLen);
    const int32_t old = k.iLocation;
    k.iLocation = location;
    wipeAndDraw(old, location, k.PAL->colorGhostWhite);
    LocationSync();
    ImperialLocation();
    // Drawn whether or not the location box is ticked, and the box is left as it stands.
    RefreshLocationDraw();
    HexSeam();
    return false;
}

void winCrossX::ArbBirdLoc_Action() {
    // Nothing is drawn for the button that is being switched off. For the one switched on, the
    // scale is fitted first, because the curves are drawn in it.
    if (!ArbBirdLoc->isChecked()) return;
    RefreshDimensionLocation();
    DrawGraphicThatShowsLocation();
}

void winCrossX::ArbSideLoc_Action() {
    if (!ArbSideLoc->isChecked()) return;
    const Sideview& sv = *design().SV;
    cnLocateXS->Graphics();
    // The profile needs its own scale, fitted to length, highest deck and iDft, where the plan is
    // fitted to length and seam width.
    CrossXDraw::Frame(cnLocateXS->Core(), CrossXDraw::ProfileExtents(sv.iLen, sv.iHighestDeck, sv.iDft));
    DrawGraphicThatShowsLocation();
}

void winCrossX::cbShowLocation_Action() {
    if (!cbShowLocation->isChecked()) {
        cnMainXS->Graphics();
        CrossXDraw::Settings s = DrawSettings();
        const bool water = s.water;
        // The clear is done with water switched off in this copy of the settings, so it leaves a
        // blank picture. The wish for water was saved the line before, and DrawWater() then puts
        // it back on the cleared ground.
        s.water = false;
        CrossXDraw::Painter p(cnMainXS->Core(), *design().XG, s);
        p.ClearMainGraphic();
        if (water) DrawWater();
        return;
    }
    RefreshLocationDraw();
    HexSeam();
}

// The place of the click does not matter: Shift clears the section picture, a plain click draws
// the section at the location again.
bool winCrossX::cnMainXS_MouseDown(int32_t, int32_t) {
    if (platform::Svc().ShiftDown()) {
        cnMainXS->Graphics();
        GeneralMethods::ClearCanvas(cnMainXS->Core().Graphics());
        cnMainXS->Core().WhiteBackground();
        return false;
    }
    RefreshLocationDraw();
    return false;
}

void winCrossX::cnMainXS_Paint() {
    // Drawn half a second later by the refresh, not inside the paint.
    tiRefresh->SetPeriod(500);
    // When it fires, tiRefresh_Action redraws through RefreshClick(false), which leaves the focus
    // where it is.
    tiRefresh->Start();
}

// ---- Panel ----

void winCrossX::New_slLocationValue(int32_t value) {
    slLocation->SetValueUntold(value);
}

// Brings arrows, field, slider, k.LOC and readouts to k.iLocation. The clamp comes first so that
// they receive the same settled value, and the readouts come last, after LocationValues() has run
// for it. Callers set k.iLocation beforehand and call ImperialLocation() afterwards.
void winCrossX::LocationSync() {
    Kayak& k = design();
    clampLocation();
    panel_.ShowLocation(k);
    New_slLocationValue(k.iLocation);
    k.LOC->iLocation = k.iLocation;
    k.LocationValues();
    panel_.ShowReadouts(k);
}

void winCrossX::ImperialLocation() {
    panel_.ShowEchoes(design());
}

void winCrossX::ControlsBuilt() {
    // The controller takes the control pointers, so the controls must exist by now, and it must be
    // in place before efLocation_Open and laLocation_Open use it. Its limits are functions of the
    // design, not stored numbers, so a changed iLen is seen at the next call.
    panel_ = LocationPanelController(prefer(), efLocation, laLocation, cnLocation, LocationLabels::Of(*this),
                                     {.fieldMinimum = [](const Kayak&) { return 0; },
                                      .maximum = [](const Kayak& k) { return k.iLen; },
                                      .station = [](const Kayak& k) { return LocationPanel::LocationStation(k); }});
}

// ---- Locator ----

void winCrossX::RefreshDimensionLocation() {
    const Birdview& bv = *design().BV;
    cnLocateXS->Graphics();  // the picture takes the canvas's size before the scale is fitted to it
    CrossXDraw::Frame(cnLocateXS->Core(), CrossXDraw::PlanExtents(bv.iLen, bv.iMaxSeamWth));
}

// The locator timer passes false, so that a delayed redraw does not pull the focus out of a field
// in use. The plan button alone decides the view: if it is not checked, the profile is drawn.
void winCrossX::DrawGraphicThatShowsLocation(bool takeFocus) {
    if (takeFocus) SetFocus();
    Kayak& k = design();
    cnLocateXS->Graphics();
    const bool plan = ArbBirdLoc->isChecked();
    if (plan) {
        // Marks the swatches of the view being drawn; those of the other view keep their state.
        cnBirdSeam->Showing = true;
        cnBirdWater->Showing = true;
    } else {
        cnRocker->Showing = true;
        cnSideSeam->Showing = true;
        cnSideDeck->Showing = true;
    }
    CrossXDraw::DrawLocator(cnLocateXS->Core(), *k.BV, *k.SV, plan,
                            {cnBirdSeam->MyColor, cnBirdWater->MyColor, cnRocker->MyColor, cnSideSeam->MyColor,
                             cnSideDeck->MyColor, cnLocation->MyColor},
                            k.iLocation);
}

// Adds one curve to the picture in the scale it has now, without clearing. The swatch is
// recognised by its pointer, and one that matches none of the five returns before it is marked as
// showing.
void winCrossX::DrawElement(squColor* swatch) {
    SetFocus();
    Kayak& k = design();
    cnLocateXS->Graphics();
    cnIsotropic& loc = cnLocateXS->Core();
    const platform::Color c = swatch->MyColor;
    if (swatch == cnBirdSeam)
        BirdviewDraw::DrawBirdSeamIso(*k.BV, loc, c, c);
    else if (swatch == cnBirdWater)
        BirdviewDraw::DrawBirdWaterIso(*k.BV, loc, c, c);
    else if (swatch == cnRocker)
        SideviewDraw::DrawRockerIso(*k.SV, loc, c);
    else if (swatch == cnSideSeam)
        SideviewDraw::DrawSideSeamIso(*k.SV, loc, c);
    else if (swatch == cnSideDeck)
        SideviewDeckDraw::DrawDeckIso(*k.SV, loc, c);
    else
        return;
    swatch->Showing = true;
}
