// The plan drawing: its extent, the base drawing, the elements the swatches add,
// the full refresh and a click that picks the location. Handlers a person
// triggers take the focus first, so a half-typed value commits before drawing;
// drawing run from a timer never moves the focus.
#include <QCheckBox>

#include "controls/IsotropicCanvas.h"
#include "controls/NoChangeSlider.h"
#include "controls/squColor.h"
#include "drawing/BirdviewDraw.h"
#include "drawing/PixelRule.h"
#include "drawing/PlanView.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/OneShotTimer.h"
#include "windows/birdview/winBirdview.h"

namespace {
const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
}

// Drawing code should get the plan's canvas through here, since Core() alone skips the sizing
// step.
cnIsotropic& winBirdview::plan() {
    cnMainBirdIso->Graphics();  // the picture takes the canvas's size first
    return cnMainBirdIso->Core();
}

void winBirdview::RedimensionMainBird() { PlanView::SetPlanExtent(*design().BV, plan()); }

void winBirdview::cnMainBirdIso_TellWindowOpen() { RedimensionMainBird(); }

// The swatch's Showing flag is set with the drawing so that the two stay in step.
void winBirdview::drawSeam() {
    BirdviewDraw::DrawBirdSeamIso(*design().BV, plan(), cnBirdSeam->MyColor, cnMinSeam->MyColor);
    cnBirdSeam->Showing = true;
}

void winBirdview::drawWater() {
    BirdviewDraw::DrawBirdWaterIso(*design().BV, plan(), cnBirdWater->MyColor, cnMinKeel->MyColor);
    cnBirdWater->Showing = true;
}

// Leaves the focus alone, so timers can call it; ClearIsoGraphic is the same drawing with the
// focus taken first.
void winBirdview::drawPlanBase() {
    PlanView::DrawPlanBase(*design().BV, plan(),
                           {cnBirdSeam->MyColor, cnMinSeam->MyColor, cnBirdWater->MyColor, cnMinKeel->MyColor});
    cnBirdSeam->Showing = true;
    cnBirdWater->Showing = true;
}

void winBirdview::ClearIsoGraphic() {
    SetFocus();
    drawPlanBase();
}

void winBirdview::planLine(double location, platform::Color colour) { plan().DrawVerticalLine(location, colour); }

// Picks the drawing by comparing the swatch pointer, adding to what is already on the plan without
// clearing it. A swatch that matches none of the branches draws nothing.
void winBirdview::DrawElement(squColor* swatch) {
    SetFocus();
    Kayak& k = design();
    cnIsotropic& c = plan();
    if (swatch == cnHalfAngBow) {
        // EntryMark may return no mark, and then nothing is drawn.
        if (const auto mark = PlanView::EntryMark(*k.BV)) PlanView::DrawHalfAngleMark(c, *mark, cnHalfAngBow->MyColor);
    } else if (swatch == cnHalfAngStern) {
        if (const auto mark = PlanView::ExitMark(*k.BV)) PlanView::DrawHalfAngleMark(c, *mark, cnHalfAngStern->MyColor);
    } else if (swatch == cnBirdWater) {
        BirdviewDraw::DrawBirdWaterIso(*k.BV, c, cnBirdWater->MyColor, cnMinKeel->MyColor);
    } else if (swatch == cnBirdSeam) {
        BirdviewDraw::DrawBirdSeamIso(*k.BV, c, cnBirdSeam->MyColor, cnMinSeam->MyColor);
    } else if (swatch == cnCB) {
        c.DrawVerticalLine(k.CA->iCenterBuoy, cnCB->MyColor);
        cnCB->Showing = true;
    } else if (swatch == cnCF) {
        c.DrawVerticalLine(k.BV->iLongCenterFloat, cnCF->MyColor);
        cnCF->Showing = true;
    } else if (swatch == cnFaintRocker) {
        SideviewDraw::DrawRockerIso(*k.SV, c, cnFaintRocker->MyColor);
        cnFaintRocker->Showing = true;
    } else if (swatch == cnFaintSideSeam) {
        SideviewDraw::DrawSideSeamIso(*k.SV, c, cnFaintSideSeam->MyColor);
        cnFaintSideSeam->Showing = true;
    } else if (swatch == cnFaintDeck) {
        SideviewDeckDraw::DrawDeckIso(*k.SV, c, cnFaintDeck->MyColor);
        cnFaintDeck->Showing = true;
    }
}

// Scales a location in millimetres to a pixel column of a plain canvas, unlike planLine, which
// leaves the scaling to the equal-scale canvas.
void winBirdview::DrawVerticalLine(platform::Graphics& canvas, int32_t location, platform::Color colour) {
    SetFocus();
    canvas.SetColor(colour);
    const int32_t length = design().CA->iLen;
    int32_t p = 0;
    // Width less one puts the full length on the last column: on a canvas 901 wide, location 2250
    // of 4500 gives 2250 * 900 / 4500 = 450. The product is formed in 64 bits so it cannot
    // overflow, and a zero length gives column 0 instead of a division by zero.
    const double x = length != 0 ? static_cast<double>(static_cast<int64_t>(location) * (canvas.Width() - 1)) / length
                                 : 0.0;
    // No line is drawn when the position cannot be rounded to a pixel.
    if (PixelRule::Round(x, p)) canvas.DrawLine(p, 0, p, canvas.Height());
    canvas.SetColor(kBlack);
}

void winBirdview::RefreshButtonClick() { refresh(true); }

// Both extents are set before any drawing, because the drawing is scaled by them. The button
// passes true and the timer false for takeFocus.
void winBirdview::refresh(bool takeFocus) {
    RedimensionMainBird();
    RedimensionBirdXS();
    // With Shift held the plan is cleared and left empty, and the section and readouts are not
    // redrawn.
    if (platform::Svc().ShiftDown()) {
        GeneralMethods::ClearCanvas(plan().Graphics());
    } else {
        if (takeFocus) SetFocus();
        drawPlanBase();
        DrawCurrentLocationLine();
        ClearAndDrawXS();
        panel_.ShowValues(design());
    }
    // A pending clean-up would draw the base again, covering a plan just cleared with Shift.
    tiCleanUp->Stop();
}

// Clearing comes first: it takes the focus, so a length still being typed is committed before iLen
// is used to turn the click into a location. It also removes the old location line and any added
// elements.
bool winBirdview::cnMainBirdIso_MouseDown(int32_t x, int32_t) {
    ClearIsoGraphic();
    tiCleanUp->Stop();
    Kayak& k = design();
    if (const auto location =
            PlanView::ClickedLocation(plan(), k.iLen, x, cbShowLocation->isChecked(), platform::Svc().ShiftDown())) {
        // The design gets the location before syncFromCode, which makes the panel follow it.
        k.iLocation = *location;
        syncFromCode();
        ClearAndDrawXS();
    }
    // Runs even when the click picked no location, since the clearing above wiped the line.
    DrawCurrentLocationLine();
    return false;
}

void winBirdview::cnMainBirdIso_Paint() {
    // The plan is drawn anew half a second after the system painted the canvas.
    tiRefresh->SetPeriod(500);
    tiRefresh->Start();
}
