// The main graph: the curve of areas in black on white, bow tip at the left edge,
// the maximum area on the top row; the elements drawn over it from the swatches;
// a click that moves the current location.
#include <QCheckBox>

#include "drawing/BirdviewDraw.h"
#include "drawing/CurveAreaDraw.h"
#include "drawing/PixelRule.h"
#include "drawing/SideviewDeckDraw.h"
#include "drawing/SideviewDraw.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/qt/Canvas.h"
#include "controls/squColor.h"
#include "drawing/LocationPanel.h"
#include "windows/curvearea/CurveAreaText.h"
#include "windows/curvearea/winCurveArea.h"

namespace {
// Two layers share the main canvas. drawBase starts it from white and clears the Showing marks of
// nine element swatches; drawShownElements paints elements over that and sets their marks, so a
// later call with null paints again whatever is still marked. ClearMainGraphic and DrawElement are
// the entries that take the focus first, while the paint handler goes straight to drawBase.
// Stations are scaled by the design's length and areas by its maximum area, and a click turns a
// column back into a location before everything is redrawn.
const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
const platform::Color kWhite = platform::Color::RGB(255, 255, 255);
}  // namespace

platform::Graphics& winCurveArea::mainGraph() { return cnMainCurveArea->Graphics(); }

// Taking the focus makes a field that is being typed in commit first, so the graph is drawn from
// the committed value.
void winCurveArea::ClearMainGraphic() {
    SetFocus();
    drawBase();
}

void winCurveArea::drawBase() {
    platform::Graphics& g = mainGraph();
    GeneralMethods::ClearCanvas(g);
    g.SetColor(kWhite);
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetColor(kBlack);
    // The location swatch is not in this list, so its mark outlives a clear; PaletteRestored drops
    // that mark itself when the box is unticked.
    for (squColor* s : {cnLocMaxArea, cnCB, cnFaintBirdSeam, cnFaintBirdWaterline, cnFaintDeck, cnFaintRocker,
                                 cnFaintSideSeam, cnOrig, cnStraightLine})
        s->Showing = false;
    // The limit area is filled before the curve is drawn, otherwise the fill would cover the
    // curve.
    if (cbLimit->isChecked()) DrawLimitArea();
    CurveAreaDraw::DrawCurveOfAreas(*design().CA, g);
    // Calls verticalLine, not DrawVerticalLine, because drawBase also serves the paint handler and
    // a repaint must not move the focus.
    if (cbShowLocation->isChecked()) verticalLine(g, design().iLocation, cnLocation->MyColor);
}

void winCurveArea::DrawElement(squColor* swatch) {
    SetFocus();
    if (cbLimit->isChecked() && swatch == nullptr) DrawLimitArea();
    drawShownElements(swatch);
}

void winCurveArea::drawShownElements(squColor* swatch) {
    const bool main = swatch == nullptr;
    Kayak& k = design();
    const CurveArea& ca = *k.CA;
    platform::Graphics& g = mainGraph();
    // A named swatch is drawn whether or not it is marked; with null, only the marked ones are.
    auto applies = [&](squColor* row) { return swatch == row || (main && row->Showing); };
    auto drawn = [](squColor* row) { row->Showing = true; };
    if (applies(cnLocMaxArea)) {
        DrawVerticalLine(g, ca.iLocMaxArea, cnLocMaxArea->MyColor);
        drawn(cnLocMaxArea);
    }
    if (applies(cnCB)) {
        DrawVerticalLine(g, ca.iCenterBuoy, cnCB->MyColor);
        drawn(cnCB);
    }
    if (applies(cnStraightLine)) {
        const platform::Color c = cnStraightLine->MyColor;
        // Two straight sides, from zero area at the entry up to the maximum and down to zero at
        // the exit, to compare the curve with.
        DrawAnyLine(g, ca.iEnter, 0, ca.iLocMaxArea, ca.iMaxArea, c);
        DrawAnyLine(g, ca.iLocMaxArea, ca.iMaxArea, ca.iLeave, 0, c);
        // The upright stands midway between entry and exit: 200 and 4800 give 2500. The sum is
        // taken in 64 bits so that it cannot overflow.
        DrawVerticalLine(g, static_cast<int32_t>((static_cast<int64_t>(ca.iEnter) + ca.iLeave) / 2), c);
        drawn(cnStraightLine);
    }
    if (applies(cnOrig)) {
        DrawOldCurve(g);
        drawn(cnOrig);
    }
    if (applies(cnFaintRocker)) {
        SideviewDraw::DrawRocker(*k.SV, g, cnFaintRocker->MyColor, 50);
        drawn(cnFaintRocker);
    }
    if (applies(cnFaintSideSeam)) {
        SideviewDraw::DrawSideSeamline(*k.SV, g, cnFaintSideSeam->MyColor, 50);
        drawn(cnFaintSideSeam);
    }
    if (applies(cnFaintDeck)) {
        SideviewDeckDraw::DrawDeck(*k.SV, g, cnFaintDeck->MyColor, 50);
        drawn(cnFaintDeck);
    }
    if (applies(cnFaintBirdSeam)) {
        BirdviewDraw::DrawBirdSeamline(*k.BV, g, cnFaintBirdSeam->MyColor, cnFaintBirdSeam->MyColor);
        drawn(cnFaintBirdSeam);
    }
    if (applies(cnFaintBirdWaterline)) {
        BirdviewDraw::DrawBirdWaterline(*k.BV, g, cnFaintBirdWaterline->MyColor, cnFaintBirdWaterline->MyColor);
        drawn(cnFaintBirdWaterline);
    }
    if (applies(cnLocation)) {
        DrawVerticalLine(g, k.iLocation, cnLocation->MyColor);
        drawn(cnLocation);
    }
}

// The results panel reads displacement, prismatics and centre of buoyancy from the same CurveArea,
// so it is refreshed after the curve call.
void winCurveArea::DrawCalc_Refresh() {
    // Over what the graph shows: the curves drawn before stay until the next clear.
    CurveAreaDraw::DrawCurveOfAreas_CalcAlso(*design().CA, mainGraph());
    RefreshAfterCalc();
}

// Draws the curve as it stood when Open stored the orig_ values, so it has nothing to show before
// then. Stations are scaled by the current length, not the original one, and heights are fractions
// of the curve's own maximum, so its peak is on the top row even if the maximum area has changed
// since.
void winCurveArea::DrawOldCurve(platform::Graphics& canvas) {
    SetFocus();
    canvas.SetColor(cnOrig->MyColor);
    const CurveArea& ca = *design().CA;
    const double h1 = canvas.Height() - 1;
    // With no length the scale is zero, which avoids a division by zero.
    const double sx = ca.iLen > 0 ? (canvas.Width() - 1.0) / ca.iLen : 0.0;
    auto quadrant = [&](int32_t start, auto station, int32_t lengthwise, int32_t crosswise) {
        int32_t px = 0, py = 0;
        bool havePrevious = PixelRule::Round(sx * start, px) && PixelRule::Round(h1, py);
        for (int32_t d = 0; d <= 90; ++d) {
            const double x = station(GeneralMethods::rCosDegreeExp(d, lengthwise));
            const double s = GeneralMethods::rSinDegreeExp(d, crosswise);
            int32_t cx = 0, cy = 0;
            // A point that cannot be turned into a pixel leaves a gap: no segment is drawn to it,
            // and none from it to the next point.
            const bool valid = PixelRule::Round(sx * x, cx) && PixelRule::Round(h1 * (1 - s), cy);
            if (valid && havePrevious) canvas.DrawLine(px, py, cx, cy);
            havePrevious = valid;
            px = cx;
            py = cy;
        }
    };
    const double e = orig_iEnter, m = orig_iLocMaxArea, l = orig_iLeave;
    // With entry 200 and maximum at 2400, a cosine term of 1 gives 2200 - 2200 + 200 = 200 and a
    // term of 0 gives 2400, so the bow side runs from the entry to the maximum. The stern side
    // likewise runs from the exit back to it.
    quadrant(orig_iEnter, [&](double c) { return (m - e) - (m - e) * c + e; }, orig_iAmb, orig_iAb);
    quadrant(orig_iLeave, [&](double c) { return m + (l - m) * c; }, orig_iAms, orig_iAs);
    canvas.SetColor(kBlack);
}

void winCurveArea::DrawVerticalLine(platform::Graphics& canvas, int32_t position, platform::Color colour) {
    SetFocus();
    verticalLine(canvas, position, colour);
}

// Does not touch the focus, and draws nothing for a design without length. The colour goes back to
// black because the canvas keeps its colour between calls.
void winCurveArea::verticalLine(platform::Graphics& canvas, int32_t position, platform::Color colour) {
    const int32_t length = design().CA->iLen;
    if (length <= 0) return;
    canvas.SetColor(colour);
    // Multiplying before dividing keeps the fraction: at 801 pixels wide, station 2600 of 5200
    // gives 2600 * 800 / 5200 = column 400, whereas dividing first would give 0.
    const int64_t product = static_cast<int64_t>(position) * (canvas.Width() - 1);  // whole numbers first
    const int32_t x = static_cast<int32_t>(product / length);
    canvas.DrawLine(x, 0, x, canvas.Height());
    canvas.SetColor(kBlack);
}

void winCurveArea::DrawAnyLine(platform::Graphics& canvas, int32_t position1, int32_t area1, int32_t position2,
                               int32_t area2, platform::Color colour) {
    const CurveArea& ca = *design().CA;
    if (ca.iLen <= 0 || ca.iMaxArea <= 0) return;
    const int64_t w1 = canvas.Width() - 1;
    const int64_t h1 = canvas.Height() - 1;
    auto column = [&](int32_t position) { return static_cast<int32_t>(position * w1 / ca.iLen); };
    auto row = [&](int32_t area) {
        int32_t y = 0;
        // Rows count downwards, so the maximum area lands on row 0 and zero area on the last row.
        // At 401 pixels high, 30000 of 40000 gives 400 - 300 = row 100.
        PixelRule::Truncate(static_cast<double>(h1) - static_cast<double>(area * h1) / ca.iMaxArea, y);
        return y;
    };
    canvas.SetColor(colour);
    canvas.DrawLine(column(position1), row(area1), column(position2), row(area2));
    canvas.SetColor(kBlack);
}

void winCurveArea::cnMainCurveArea_Paint() { drawBase(); }

bool winCurveArea::cnMainCurveArea_MouseDown(int32_t x, int32_t) {
    Kayak& k = design();
    // With Shift held or the location line hidden, a click leaves the location alone and only
    // redraws.
    if (cbShowLocation->isChecked() && !platform::Svc().ShiftDown()) {
        k.iLocation = LocationPanel::ClickLocation(k.iLen, x, cnMainCurveArea->width());
        // Runs before the redraw, so that the line and the section are drawn at the clamped
        // location.
        LocationSync();
    }
    ClearMainGraphic();
    redrawSectionCanvas();
    return false;
}
