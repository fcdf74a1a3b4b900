#pragma once
// The stability window's three pictures, drawn on the core canvases: the heel
// picture (sections of the chosen stations, upright or heeled, over the water,
// with the centres of buoyancy and gravity and the zero lines), the weight and
// centre-of-gravity picture, and the righting-arm graph with its readout and
// the chosen prior curves. Each call draws its picture in full from what it is
// given; the canvases keep no model of what they show.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"

class cnGraph;
class cnIsotropic;
class FourIntegerArray;
class FourSingleArray;
class PolyKayak;
class PriorStability;
class TwoSingleArray;

namespace StabilityDraw {

// ---- Heel picture ----

// The extents of the heel picture for the design, then the canvas's scale.
void Refresh_cnTiltDimensions(cnIsotropic& c, int32_t maxSeamWth, int32_t draft, int32_t highestDeck);
// The canvas cleared white and the water painted below height h (mm), all of
// it for a waterline above the top edge; no water for a waterline that was not
// found.
void EraseTiltThenWater(cnIsotropic& c, double h, platform::Color water);
// One upright section, both halves, in black.
void DrawPolyNoTilt(cnIsotropic& c, const FourIntegerArray& flat);
// A heeled ring, closed, in black.
void DrawTiltPoly(cnIsotropic& c, const TwoSingleArray& tiltPoly);
// The upright picture: the water below allWaterline and every station's section.
void DrawAllLevelPolys(cnIsotropic& c, const PolyKayak& polys, const std::vector<int32_t>& stations,
                       double allWaterline, platform::Color water);

struct HeelColours {
    platform::Color water;
    platform::Color buoy;
    platform::Color gravity;
    platform::Color zero;
};
// The zero lines and, of the centres of buoyancy (cbX, cbY) and gravity, filled
// discs of radius r mm, as the sweep draws them; the pen black afterwards.
void DrawCentres(cnIsotropic& c, double cbX, double cbY, double cgX, double cgY, double r, const HeelColours& k);
// The heeled picture for one heel from the curve: the water at that heel's
// waterline, at a heel other than 0 the two centres (4-pixel dots) and the
// zero lines, then every station heeled. Upright the water is at allWaterline,
// the test weight's upright waterline: the curve's row 0 holds the design
// waterline, which the sweep never fills in.
void JustDrawOneTiltPicture(cnIsotropic& c, const PolyKayak& polys, const std::vector<int32_t>& stations,
                            int32_t heel, const FourSingleArray& curve, double allWaterline, double d,
                            const HeelColours& k);

// ---- Weight and centre-of-gravity picture ----

struct CgPicture {
    int32_t heel = 0;
    int32_t testWt = 0;            // kg
    double designWt = 0.0;         // kg
    double d = 0.0;                // centre of gravity above the design waterline, mm
    int32_t draft = 0;
    int32_t seatOverDraft = 0;
    double waterline = 0.0;        // mm at this heel; not drawn when not found
    bool waterlineFound = true;
    double cbX = 0.0, cbY = 0.0;   // centre of buoyancy at this heel
    const FourIntegerArray* section = nullptr;  // the section at the centre of buoyancy
    platform::Color paleRed, water, designColour, testColour, buoy;
};
// The extents of the weight picture for the design, then the canvas's scale.
void cnCG_Dimensions(cnIsotropic& c, int32_t maxSeamWth, int32_t draft, int32_t highestDeck);
void DrawCG(cnIsotropic& c, const CgPicture& p);
// The seat line's purple, the nearest colour to its (292, 0, 292).
inline const platform::Color kSeatColour = platform::Color::RGB(255, 0, 255);

// ---- Righting-arm graph ----

// Pale yellow, grey-128 axes and the curve (column 4, mm, drawn in cm) from
// the origin to heel n.
void DrawStabilityGraph(cnGraph& g, const FourSingleArray& curve, int32_t n, platform::Color paleYellow);
// The two zero lines in grey 96.
void DrawAxis(cnGraph& g);
// White with the grey-96 axes: no curve for the present conditions.
void ClearGraph(cnGraph& g);

struct GraphState {
    int32_t lowGZ = -2, highGZ = 3;  // cm
    bool known = false;
    const FourSingleArray* curve = nullptr;
    int32_t heel = 0;
    std::string readout;  // written in the lower left corner when not empty
    platform::Color paleYellow;
    // Priors: drawn when showPriors, those of the ticked rows in the row's colour.
    bool showPriors = false;
    const PriorStability* priors = nullptr;
    std::vector<bool> ticked;             // per list row
    std::vector<platform::Color> colours;  // per swatch, 8
};
// The whole graph: scale, curve or empty frame, the heel's dot and readout,
// then the chosen priors.
void RedrawGraph(cnGraph& g, const GraphState& s);
// Prior k (1..8) in the colour, when the store holds it.
void DrawPriorGraph(cnGraph& g, const PriorStability& priors, int32_t k, platform::Color colour);

}  // namespace StabilityDraw
