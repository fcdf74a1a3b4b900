/*
 * Sets the limits of the plan canvas, paints the hull on it, computes the half-angle marks and
 * turns a click into a location. SetPlanExtent has to come first, since WidthLimitsScale, and
 * through it ClickedLocation, compares the limits stored there with the pixel size. EntryMark and
 * ExitMark only compute geometry; DrawHalfAngleMark draws it, after DrawPlanBase, which clears the
 * canvas.
 */
#include "drawing/PlanView.h"

#include "drawing/BirdviewDraw.h"
#include "drawing/LocationPanel.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "platform/Graphics.h"

namespace PlanView {

namespace {
constexpr double kToward = 0.8;  // where the marks end, as a fraction of the widest waterline's location
const platform::Color kBlack = platform::Color::RGB(0, 0, 0);
}  // namespace

void SetPlanExtent(const Birdview& bv, cnIsotropic& canvas) {
    canvas.xMax = bv.iLen + 10;
    canvas.xMin = -10;
    // The halves stay symmetric: a seam width of 705 gives 715 / 2 = 357 here and -357 below.
    canvas.yMax = (bv.iMaxSeamWth + 10) / 2;
    canvas.yMin = (-bv.iMaxSeamWth - 10) / 2;
    canvas.InitialDimension();
}

bool WidthLimitsScale(const cnIsotropic& canvas) {
    const double dx = static_cast<double>(canvas.xMax) - canvas.xMin;
    const double dy = static_cast<double>(canvas.yMax) - canvas.yMin;
    if (dx <= 0 || dy <= 0) return false;
    // The axis with fewer pixels per millimetre sets the limit; a tie counts as the width.
    return canvas.Graphics().Height() / dy >= canvas.Graphics().Width() / dx;
}

void DrawPlanBase(const Birdview& bv, cnIsotropic& canvas, const Colours& colours) {
    GeneralMethods::ClearCanvas(canvas.Graphics());
    canvas.WhiteBackground();
    BirdviewDraw::DrawBirdSeamIso(bv, canvas, colours.seam, colours.minSeam);
    BirdviewDraw::DrawBirdWaterIso(bv, canvas, colours.water, colours.minKeel);
}

std::optional<HalfAngleMark> EntryMark(const Birdview& bv) {
    const int32_t d = bv.iBowDistHalfAng;
    if (d == 0) return std::nullopt;
    HalfAngleMark m;
    m.x0 = bv.iEnter;
    m.k = bv.iMinKeelHalf;
    m.x1 = bv.iLocMaxWL_Wth * kToward;
    const double w = bv.rWatWthHalfAtPoint(bv.iEnter + d);
    // With k = 50, w = 250, d = 1000 and a run of 2000, y1 = 50 + 200 × 2000 / 1000 = 450.
    m.y1 = m.k + (w - m.k) * (m.x1 - m.x0) / d;
    return m;
}

std::optional<HalfAngleMark> ExitMark(const Birdview& bv) {
    const int32_t d = bv.iSternDistHalfAng;
    if (d == 0) return std::nullopt;
    HalfAngleMark m;
    m.x0 = bv.iLeave;
    m.k = bv.iMinKeelHalf;
    m.x1 = bv.iLocMaxWL_Wth + bv.iLocMaxWL_Wth * (1 - kToward);
    const double w = bv.rWatWthHalfAtPoint(bv.iLeave - d);
    // This mark runs from the exit back toward the bow, so the run is x0 - x1, the reverse of
    // EntryMark.
    m.y1 = m.k + (w - m.k) * (m.x0 - m.x1) / d;
    return m;
}

void DrawHalfAngleMark(cnIsotropic& canvas, const HalfAngleMark& mark, platform::Color colour) {
    canvas.Graphics().SetColor(colour);
    canvas.DrawRealLine(mark.x0, mark.k, mark.x1, mark.y1);
    canvas.DrawRealLine(mark.x0, mark.k, mark.x1, mark.k);
    canvas.Graphics().SetColor(kBlack);
}

std::optional<int32_t> ClickedLocation(const cnIsotropic& canvas, int32_t length, int32_t x, bool lineShown,
                                       bool shift) {
    if (!WidthLimitsScale(canvas) || !lineShown || shift) return std::nullopt;
    return LocationPanel::ClickLocation(length, x, canvas.Graphics().Width());
}

}  // namespace PlanView
