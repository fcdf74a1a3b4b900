// The profile canvas: seam line, keel rocker and deck line over the water, in
// model millimetres at one scale; the elements the swatches draw over it; the
// superimposed plan; Refresh and the click that moves the current location.
#include <QCheckBox>

#include "controls/ArrowLimited.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/LocationPanel.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/SideviewEditing.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/sideview/winSideview.h"

// Draws the hull from the side, adds elements chosen through the colour swatches, and turns a
// click into a new current location. A paint only starts a timer, whose action brings the deck up
// to date, fits the scale, then draws the bare profile, the location line and the section. The
// swatches' Showing flags are the shared memory of what lies over the profile: drawing sets them,
// and drawShownElements reads them. The byTimer flag runs through the redraw so that one the user
// didn't ask for neither takes the focus nor overwrites a field being typed in.
cnIsotropic& winSideview::Profile() {
    cnMainSideIso->Graphics();  // the picture takes the canvas's size first
    return cnMainSideIso->Core();
}

void winSideview::SetProfileExtents() {
    const Sideview& sv = *design().SV;
    // The highest deck is one of the inputs, so the deck result has to be current, or the picture
    // is scaled for an older deck.
    const SideviewEditing::Extents e = SideviewEditing::ProfileExtents(sv.iLen, sv.iDft, sv.iHighestDeck);
    Profile().InitialDimension(e.xMin, e.xMax, e.yMin, e.yMax);
}

void winSideview::DrawWater() { Profile().DrawWaterRect(cnWater->MyColor); }

void winSideview::ClearMainGraphicIso() {
    // The focus moves first so that a field being typed in is committed; the redraw below passes
    // false and would otherwise replace the typed exponent with the model's.
    SetFocus();
    drawBareProfile(false);
}

void winSideview::drawBareProfile(bool byTimer) {
    Kayak& k = design();
    Sideview& sv = *k.SV;
    cnIsotropic& c = Profile();
    GeneralMethods::ClearCanvas(c.Graphics());
    c.WhiteBackground();
    // These three are drawn below in any case. The other swatches keep their flags although the
    // canvas is cleared, so drawShownElements can bring their elements back.
    for (squColor* s : {cnSideDeck, cnRocker, cnSideSeam}) s->Showing = true;
    // The model may have lowered a steep end exponent of the rocker by itself:
    // the fields show what it holds now, except one being typed in while a
    // timer redraws.
    auto follow = [&](EditField_PosIntegerMemory* field, ArrowLimited* stepper, int32_t exponent) {
        if (byTimer && (field->hasFocus() || wasTyped(field))) return;
        stepper->InitialValue(exponent);
        field->Value = exponent;
        field->Value2Text();
    };
    follow(efRb, laRb, sv.iRb);
    follow(efRs, laRs, sv.iRs);
    // Water goes down before the curves so that they lie on top of it.
    if (cbWater->isChecked()) DrawWater();
    SideviewDraw::DrawSideSeamIso(sv, c, cnSideSeam->MyColor);
    SideviewDraw::DrawRockerIso(sv, c, cnRocker->MyColor);
    SideviewDeckDraw::DrawDeckIso(sv, c, cnSideDeck->MyColor);
}

void winSideview::DrawElement(squColor* swatch) {
    SetFocus();
    drawShownElements(swatch);
}

void winSideview::drawShownElements(squColor* swatch) {
    Kayak& k = design();
    Sideview& sv = *k.SV;
    cnIsotropic& c = Profile();
    const bool main = swatch == nullptr;
    // A given swatch draws its own element whether or not it was showing; null draws all those
    // marked as showing.
    auto applies = [&](squColor* s) { return swatch == s || (main && s->Showing); };
    auto vertical = [&](squColor* s, int32_t x) {
        if (!applies(s)) return;
        c.DrawVerticalLine(x, s->MyColor);
        s->Showing = true;
    };
    vertical(cnCLA, sv.iCenterLateralArea);
    vertical(cnCB, k.CA->iCenterBuoy);
    vertical(cnLocLowSeam, sv.iLocSeamHtLow);
    vertical(cnLocMaxDft, sv.iLocLowRk);
    if (applies(cnRocker)) {
        SideviewDraw::DrawRockerIso(sv, c, cnRocker->MyColor);
        cnRocker->Showing = true;
    }
    if (applies(cnSideSeam)) {
        SideviewDraw::DrawSideSeamIso(sv, c, cnSideSeam->MyColor);
        cnSideSeam->Showing = true;
    }
    if (applies(cnSideDeck)) {
        SideviewDeckDraw::DrawDeckIso(sv, c, cnSideDeck->MyColor);
        cnSideDeck->Showing = true;
    }
    // Left out when swatch is null: drawBareProfile has already laid the water beneath the curves,
    // and a second coat here would go over them.
    if (swatch == cnWater && cbWater->isChecked()) DrawWater();
    if (applies(cnFaintBirdSeam)) {
        BirdviewDraw::DrawBirdSeamIso(*k.BV, c, cnFaintBirdSeam->MyColor, cnFaintBirdSeam->MyColor);
        cnFaintBirdSeam->Showing = true;
    }
    if (applies(cnFaintBirdWaterline)) {
        BirdviewDraw::DrawBirdWaterIso(*k.BV, c, cnFaintBirdWaterline->MyColor, cnFaintBirdWaterline->MyColor);
        cnFaintBirdWaterline->Showing = true;
    }
}

bool winSideview::swatchMouseDown(squColor* swatch) {
    // The colour is picked before the element is drawn, so a new choice shows at once.
    swatch->PickOnShift("Pick Color");
    DrawElement(swatch);
    return false;
}

void winSideview::pbDrawBird_Action() {
    DrawElement(cnFaintBirdSeam);
    DrawElement(cnFaintBirdWaterline);
}

void winSideview::pbRefresh_Action() {
    platform::Services& s = platform::Svc();
    // Both keys together quit, and this has to be tested first, because refreshProfile takes Shift
    // alone as a wish for an empty canvas.
    if (s.ShiftDown() && s.ControlDown()) {
        winCurveArea::QuitAtOnce();
        return;
    }
    RefreshButtonClick();
}

void winSideview::RefreshButtonClick() { refreshProfile(false); }

void winSideview::refreshProfile(bool byTimer) {
    prepareProfile();
    if (platform::Svc().ShiftDown()) {
        GeneralMethods::ClearCanvas(Profile().Graphics());
    } else {
        if (!byTimer) SetFocus();
        drawWholeProfile(byTimer);
    }
    // A clean-up still pending would wipe the elements drawn over the profile after this redraw,
    // so it is cancelled.
    tiCleanUp->Stop();
}

void winSideview::prepareProfile() {
    // The deck comes first because the extents on the next line use its highest point.
    design().UM->UpdateIfNecessary(DesignResult::deck);
    SetProfileExtents();
    RedimensionSideXS();
}

void winSideview::drawWholeProfile(bool byTimer) {
    drawBareProfile(byTimer);
    // Follows the bare profile, which clears the canvas and would take the line with it.
    DrawCurrentLocationLine();
    ClearAndDrawXS();
}

void winSideview::tiRefresh_Action() {
    refreshProfile(true);
    tiRefresh->SetPeriod(500);
}

void winSideview::tiCleanUp_Action() {
    // Brings back the plain picture: added elements vanish, while the scale and the section's
    // canvas are left as they are.
    drawBareProfile(true);
    DrawCurrentLocationLine();
}

void winSideview::cnMainSideIso_TellWindowOpen() { SetProfileExtents(); }

void winSideview::cnMainSideIso_Paint() {
    tiRefresh->SetPeriod(500);
    tiRefresh->Start();
}

bool winSideview::cnMainSideIso_MouseDown(int32_t x, int32_t) {
    Kayak& k = design();
    // The scale is renewed before the extents are read back below; old ones could misjudge whether
    // the profile fills the width.
    SetProfileExtents();
    ClearMainGraphicIso();
    const cnIsotropic& c = Profile();
    const SideviewEditing::Extents e{c.xMin, c.xMax, c.yMin, c.yMax};
    const bool spans = SideviewEditing::ProfileSpansWidth(cnMainSideIso->width(), cnMainSideIso->height(), e);
    // The click is converted by its share of the canvas width, which only holds while the profile
    // spans that width. Otherwise, or with Shift held or the box unticked, the location stays put.
    if (spans && cbShowLocation->isChecked() && !platform::Svc().ShiftDown()) {
        k.iLocation = LocationPanel::ClickLocation(k.iLen, x, cnMainSideIso->width());
        // Has to be off before LocationSync moves the slider; the timer started after it leads to
        // TurnOnSlider.
        slLocation->respondToChange = false;
        LocationSync();
        tiTurnOnLocation->Start();
        ClearAndDrawXS();
    }
    // Needed even when the location didn't move, since the redraw above cleared the line away.
    DrawCurrentLocationLine();
    return false;
}
