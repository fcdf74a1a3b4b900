/*
 * Paints the heel pictures of a hull's sections, the centre of gravity picture and the graph of
 * the righting curve. A picture goes on back to front: background, water, centres, then section
 * outlines, since whatever is drawn later covers what is there. The canvas limits must be set
 * before a picture is drawn, because water rows and disc sizes are worked out from them. Sections
 * pass through the canvas's own point array TRA, which each outline overwrites, so fill and draw
 * belong together. Heel angles index the curve directly, one entry a degree.
 */
#include "analysis/StabilityDraw.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "analysis/HeelSection.h"
#include "analysis/StabilitySweep.h"
#include "drawing/PixelRule.h"
#include "drawing/cnGraph.h"
#include "drawing/cnIsotropic.h"
#include "model/arrays/FourIntegerArray.h"
#include "model/arrays/FourSingleArray.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/curves/GeneralMethods.h"
#include "model/group/PolyKayak.h"
#include "model/group/PriorStability.h"
#include "platform/Graphics.h"
#include "platform/MessageBatch.h"

namespace StabilityDraw {
namespace {

using platform::Color;
const Color kBlack = Color::RGB(0, 0, 0);
const Color kGrey128 = Color::RGB(128, 128, 128);
const Color kGrey96 = Color::RGB(96, 96, 96);
const Color kGreen = Color::RGB(0, 128, 0);
const Color kRed = Color::RGB(255, 0, 0);
const Color kPurple = Color::RGB(128, 0, 128);

// False for NaN, for either infinity, and for the kNoWaterline mark or anything below it, so a
// degree without a waterline paints no water.
bool usable(double waterline) { return std::isfinite(waterline) && waterline > StabilitySweep::kNoWaterline; }

// The station's section turned by the heel, for drawing: no extremes kept.
void heeled(const FourIntegerArray& flat, int32_t heel, TwoSingleArray& ring) {
    int32_t hi = 0, lo = 0;
    HeelSection::CreateTiltPolygon(flat, HeelSection::Turn(heel), ring, false, 0, 0, hi, lo);
}

// Stations count from 1 up to and including LastSlice. Null means out of range or a station
// holding no section, and callers skip it; the pointer is borrowed from `polys`, which must
// outlive its use.
const FourIntegerArray* flatOf(const PolyKayak& polys, int32_t station) {
    if (station < 1 || station > StabilitySweep::LastSlice(polys)) return nullptr;
    return polys.axPoly[static_cast<size_t>(station)].iFlat.get();
}

}  // namespace

void Refresh_cnTiltDimensions(cnIsotropic& c, int32_t maxSeamWth, int32_t draft, int32_t highestDeck) {
    // Half the width with room to spare: a width of 600 or of 601 both give 301.
    const int32_t half = (maxSeamWth + 2) / 2;
    // The negative side reaches the deck of a section heeled to 90 degrees, the
    // positive side its keel.
    c.xMin = -std::max(half, highestDeck) - 1;
    c.xMax = std::max(half, draft) + 1;
    c.yMax = std::max(highestDeck, half) + 1;
    c.yMin = -std::max(draft, half) - 1;
    c.InitialDimension();
}

// Wipes the whole canvas, so it has to come before anything else in a picture. With an unusable
// waterline the canvas stays white.
void EraseTiltThenWater(cnIsotropic& c, double h, Color water) {
    platform::Graphics& g = c.Graphics();
    GeneralMethods::ClearCanvas(g);
    c.WhiteBackground();
    g.SetColor(water);
    int32_t row = 0;
    // A waterline above the top edge puts the whole canvas under water: the fill
    // starts on the top row, since a canvas height measured from a row above it
    // would leave the bottom rows dry.
    if (usable(h) && PixelRule::Scaled(h, c.yToPixel, c.yZeroPix, row))
        g.FillRect(0, std::max(row, 0), g.Width(), g.Height());
    g.SetColor(kBlack);
}

void DrawPolyNoTilt(cnIsotropic& c, const FourIntegerArray& flat) {
    const int32_t n = flat.uBound();
    // uBound is the last index, not the count, hence the loop up to and including n. The array
    // holds one side of the section, and the mirrored draw supplies the other.
    c.TRA.myRedim(n);
    for (int32_t i = 0; i <= n; ++i) c.TRA.set(i, flat.ai1[i], flat.ai2[i]);
    c.Graphics().SetColor(kBlack);
    c.DrawTRA_AndMirror();
}

void DrawTiltPoly(cnIsotropic& c, const TwoSingleArray& tiltPoly) {
    const int32_t m = tiltPoly.uBound();
    if (m < 0) return;
    // One point more than the ring has, to repeat the first and close the outline: ten points give
    // m = 9, and TRA runs from 0 to 10.
    c.TRA.myRedim(m + 1);
    for (int32_t i = 0; i <= m; ++i) c.TRA.set(i, tiltPoly.ar1[i], tiltPoly.ar2[i]);
    c.TRA.set(m + 1, tiltPoly.ar1[0], tiltPoly.ar2[0]);
    c.Graphics().SetColor(kBlack);
    c.DrawTRA();
}

void DrawAllLevelPolys(cnIsotropic& c, const PolyKayak& polys, const std::vector<int32_t>& stations,
                       double allWaterline, Color water) {
    // Erased once, before the loop: erasing for each station would leave just the last outline
    // standing.
    EraseTiltThenWater(c, allWaterline, water);
    for (const int32_t s : stations)
        if (const FourIntegerArray* flat = flatOf(polys, s)) DrawPolyNoTilt(c, *flat);
}

void DrawCentres(cnIsotropic& c, double cbX, double cbY, double cgX, double cgY, double r, const HeelColours& k) {
    c.DrawHorizontalLine(0, k.zero);
    c.DrawVerticalLine(0, k.zero);
    c.Graphics().SetColor(k.buoy);
    // Buoyancy goes first, so where the two discs overlap gravity lies on top.
    c.DrawFillCircleCenterRadius(cbX, cbY, r);
    c.Graphics().SetColor(k.gravity);
    c.DrawFillCircleCenterRadius(cgX, cgY, r);
    c.Graphics().SetColor(kBlack);
}

void JustDrawOneTiltPicture(cnIsotropic& c, const PolyKayak& polys, const std::vector<int32_t>& stations,
                            int32_t heel, const FourSingleArray& curve, double allWaterline, double d,
                            const HeelColours& k) {
    // Clamped before `heel` is used as an index into the curve. The upright waterline comes from
    // `allWaterline`, not from entry 0.
    heel = std::clamp(heel, 0, StabilitySweep::kLastDegree);
    EraseTiltThenWater(c, heel > 0 ? curve.get3(heel) : allWaterline, k.water);
    platform::Graphics& g = c.Graphics();
    if (heel != 0) {
        const double a = heel * HeelSection::kDegToRad;
        g.SetColor(k.buoy);
        c.DrawFillCircleCenterPixel(curve.get1(heel), curve.get2(heel), 4);
        g.SetColor(k.gravity);
        // The centre of gravity lies d up the centreline, turned about the origin: at heel 30 with
        // d = 200 it stands at about (-100, 173).
        c.DrawFillCircleCenterPixel(-std::sin(a) * d, std::cos(a) * d, 4);
        c.DrawHorizontalLine(0, k.zero);
        c.DrawVerticalLine(0, k.zero);
        g.SetColor(kBlack);
    }
    TwoSingleArray ring;
    for (const int32_t s : stations) {
        const FourIntegerArray* flat = flatOf(polys, s);
        if (!flat) continue;
        heeled(*flat, heel, ring);
        DrawTiltPoly(c, ring);
    }
}

void cnCG_Dimensions(cnIsotropic& c, int32_t maxSeamWth, int32_t draft, int32_t highestDeck) {
    const int32_t h = maxSeamWth / 2 + 1;
    // Serves both the top and the left limit, as heeling to 90 degrees swings the centre of
    // gravity from straight above the origin to straight left of it. A draft of 120 gives 631.
    const int32_t g = 750 - draft + 1;  // the highest centre of gravity the height stepper allows
    const int32_t d = highestDeck + 1;
    const int32_t k = draft + 1;
    c.xMax = h;
    c.xMin = -std::max(h, g);
    c.yMax = std::max({d, g, h});
    c.yMin = -std::max(k, h);
    c.InitialDimension();
}

void DrawCG(cnIsotropic& c, const CgPicture& p) {
    platform::Graphics& g = c.Graphics();
    const double theta = p.heel * HeelSection::kDegToRad;
    const double co = std::cos(theta), si = std::sin(theta);
    // A sixteenth of the picture's width, rounded down at each division: 900 gives 225, then 56.
    // The test disc's radius, not its area, grows in proportion to the weight; without a design
    // weight both discs are equal.
    const int32_t Rd = ((c.xMax - c.xMin) / 4) / 4;
    const double Rt = p.designWt > 0 ? Rd * (p.testWt / p.designWt) : Rd;
    const double D = p.draft;
    const double Gx = -p.d * si, Gy = p.d * co;
    const double Kx = D * si, Ky = -D * co;
    // The share of the way from G down to K at which the seat S lies, seatOverDraft short of K.
    // With d = 200, D = 100 and a seat of 60, f = 240 / 300 = 0.8, which upright puts S at y =
    // -40. When G and K coincide, f = 0 avoids dividing by zero.
    const double f = (p.d + D) != 0 ? (p.d + D - p.seatOverDraft) / (p.d + D) : 0.0;
    const double Sx = Gx + f * (Kx - Gx), Sy = Gy + f * (Ky - Gy);

    GeneralMethods::ClearCanvas(g);
    c.ColorBackground(p.paleRed);
    if (p.waterlineFound && std::isfinite(p.waterline)) c.DrawHorizontalLine(std::trunc(p.waterline), p.water);
    g.SetColor(kPurple);
    c.DrawRealLine(Gx, Gy, Sx, Sy);
    g.SetColor(kBlack);
    c.DrawRealLine(Sx, Sy, Kx, Ky);
    // The smaller disc over the larger; equal radii leave the design disc on top.
    const auto disc = [&](double r, Color colour) {
        g.SetColor(colour);
        c.DrawFillCircleCenterRadius(Gx, Gy, r);
    };
    if (Rt < Rd) {
        disc(Rd, p.designColour);
        disc(Rt, p.testColour);
    } else {
        disc(Rt, p.testColour);
        disc(Rd, p.designColour);
    }
    g.SetColor(kSeatColour);
    // The direction (co, si) is square to the centreline, so the seat tilts with the hull; it
    // reaches 110 to each side of S.
    c.DrawRealLine(Sx + 110 * co, Sy + 110 * si, Sx - 110 * co, Sy - 110 * si);
    if (p.heel > 0) {
        g.SetColor(p.buoy);
        c.DrawFillCircleCenterPixel(p.cbX, p.cbY, 3);
    }
    // The section is optional. Drawn after the discs, its outline stays visible across them.
    if (p.section) {
        TwoSingleArray ring;
        heeled(*p.section, p.heel, ring);
        DrawTiltPoly(c, ring);
    }
    g.SetColor(kBlack);
}

void DrawStabilityGraph(cnGraph& g, const FourSingleArray& curve, int32_t n, Color paleYellow) {
    g.colorBackground(paleYellow);
    g.DrawColorVertical(0, kGrey128);
    g.DrawColorHorizontal(0, kGrey128);
    // Keeps the loop inside the curve's degrees; n below 1 leaves just the background and axes.
    n = std::min(n, StabilitySweep::kLastDegree);
    // The curve starts at the origin without reading entry 0. Values are plotted at a tenth of
    // their stored size, so 85 is drawn at 8.5.
    double px = 0, py = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double y = curve.get4(i) * 0.1;
        g.DrawRealLine(px, py, i, y);
        px = i;
        py = y;
    }
}

void DrawAxis(cnGraph& g) {
    g.DrawColorVertical(0, kGrey96);
    g.DrawColorHorizontal(0, kGrey96);
}

void ClearGraph(cnGraph& g) {
    g.WhiteBackground();
    DrawAxis(g);
}

void DrawPriorGraph(cnGraph& g, const PriorStability& priors, int32_t k, Color colour) {
    g.Graphics().SetColor(colour);
    // k counts from 1, and a prior is drawn only if that many are stored and the table runs
    // exactly from 0 to 90, the range asked for below.
    if (k < 1 || k > 8 || priors.GZ.uBound() != 90 || priors.NumPrior < k) return;
    const platform::SingleArray* columns[8] = {&priors.GZ.ar1, &priors.GZ.ar2, &priors.GZ.ar3, &priors.GZ.ar4,
                                               &priors.GZ.ar5, &priors.GZ.ar6, &priors.GZ.ar7, &priors.GZ.ar8};
    g.DrawY_X_RangeColor(*columns[k - 1], 0, 90, 1, colour);
}

void RedrawGraph(cnGraph& g, const GraphState& s) {
    // The range starts at -2 to leave a strip left of the vertical axis at 0.
    g.InitialDimension(-2, 90, s.lowGZ, s.highGZ);
    if (s.known && s.curve) {
        DrawStabilityGraph(g, *s.curve, 90, s.paleYellow);
    } else {
        g.colorBackground(s.paleYellow);
        DrawAxis(g);
    }
    // Scaled by 0.1 like the curve, so that the dot sits on it. It needs a curve but not `known`,
    // so it can appear on a graph showing axes alone.
    if (s.heel != 0 && s.curve) g.DrawColorDot(s.heel, s.curve->get4(std::clamp(s.heel, 0, 90)) * 0.1, 3, kGreen);
    if (!s.readout.empty()) g.DrawTextLeftLowerCorner("System", 13, kRed, s.readout);
    if (!s.showPriors || !s.priors) return;
    try {
        // Row r stands for prior r + 1, and there are eight columns at most. A ticked row without
        // a colour is passed over.
        const size_t rows = std::min<size_t>(s.ticked.size(), 8);
        for (size_t r = 0; r < rows; ++r)
            if (s.ticked[r] && r < s.colours.size())
                DrawPriorGraph(g, *s.priors, static_cast<int32_t>(r) + 1, s.colours[r]);
    } catch (const std::exception&) {
        // An exception ends the loop, so later priors are left out while everything already drawn
        // stays.
        platform::ShowMessage("Exception:DrawChosenPriors");
    }
}

}  // namespace StabilityDraw
