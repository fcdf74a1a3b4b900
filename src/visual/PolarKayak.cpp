/*
 * Keeps one shape per centimetre of hull, with its outline and colours, and draws a chosen range
 * of them as a turned and tilted view. Outlines and colours are stored first by station index;
 * DrawPolarKayak then works in two passes over the same stations. The first projects each outline
 * and gathers the extents that size the canvas, and the second paints. The range, step and angles
 * are shared state that both passes read.
 */
#include "visual/PolarKayak.h"

#include <algorithm>
#include <cmath>

#include "drawing/cnIsotropic.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "platform/TypedArray.h"

PolarKayak::PolarKayak(int32_t stations, int32_t /*width*/, const Kayak& design) {
    uBoundPolar = stations - 1;
    axPolar.resize(static_cast<size_t>(std::max(0, stations)));
    drStart = 20;
    drInterval = 20;
    // Rounds the last index down to a multiple of 20: 515 stations have 514 as last index and give
    // 500.
    drEnd = ((stations - 1) / 20) * 20;
    PolarDrawWhat.HullEdge = PolarDrawWhat.SideEdge = PolarDrawWhat.DeckEdge = true;
    tallestMM = design.SV->iDft + design.SV->iHighestDeck;
    widestMM = design.BV->iMaxSeamWth;
}

void PolarKayak::FillRawXY(int32_t station, const TwoSingleArray& outline, int32_t waterRow, int32_t seamRow) {
    try {
        // at() throws for an index outside the model, negative ones included. The catch below
        // turns that into a message, so a caller filling many stations carries on with the next.
        PolarShape& s = axPolar.at(static_cast<size_t>(station));
        const int32_t u = outline.ar1.UBound();
        s.rawXY.myRedim(u);
        for (int32_t i = 0; i <= u; ++i) s.rawXY.set(i, outline.get1(i), outline.get2(i), -1.0f);
        s.eWaterLeft = waterRow;
        s.eSeamLeft = seamRow;
        // The right half's points are numbered after the u + 1 points of the left. With u = 30, a
        // seam at row 18 on the left is row 49 on the right.
        s.eWaterRight = waterRow + u + 1;
        s.eSeamRight = seamRow + u + 1;
        // The index counts centimetres and the outline is in millimetres, hence the factor of 10.
        s.zDistance = station * 10;
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarKayak:FillRawXY");
    }
}

void PolarKayak::ColorHSD_LR_EF(int32_t station, platform::Color colour, int32_t part, int32_t side, int32_t kind) {
    // A scheme's range can reach past the stations; it must fail, not write elsewhere.
    if (station < 0 || station > uBoundPolar || static_cast<size_t>(station) >= axPolar.size())
        throw platform::OutOfBoundsException("Out of bounds: ColorHSD_LR_EF station " + std::to_string(station) +
                                             " with upper bound " + std::to_string(uBoundPolar));
    PolarShape& s = axPolar[static_cast<size_t>(station)];
    const bool right = side != 0;
    const bool fill = kind != 0;
    platform::Color* target = nullptr;
    // Run in ColourSchemes passes its slot k as part k % 3 and side k / 3, so slot 4 is the side
    // panel on the right. The case order here must match that slot order; any other part number
    // changes nothing.
    switch (part) {
        case 0: target = fill ? (right ? &s.cHullFillRight : &s.cHullFillLeft) : (right ? &s.cHullRight : &s.cHullLeft); break;
        case 1: target = fill ? (right ? &s.cSideFillRight : &s.cSideFillLeft) : (right ? &s.cSideRight : &s.cSideLeft); break;
        case 2: target = fill ? (right ? &s.cDeckFillRight : &s.cDeckFillLeft) : (right ? &s.cDeckRight : &s.cDeckLeft); break;
        default: return;
    }
    *target = colour;
}

void PolarKayak::SetStartEndInterval(int32_t start, int32_t end, int32_t interval) {
    drStart = start;
    drEnd = end;
    drInterval = interval;
}

void PolarKayak::SetPolarDrawWhat(bool hullEdge, bool sideEdge, bool deckEdge, bool hullFill, bool sideFill,
                                  bool deckFill, bool seamLine, bool waterLine, bool seamJunction) {
    PolarDrawWhat.HullEdge = hullEdge;
    PolarDrawWhat.SideEdge = sideEdge;
    PolarDrawWhat.DeckEdge = deckEdge;
    PolarDrawWhat.HullFill = hullFill;
    PolarDrawWhat.SideFill = sideFill;
    PolarDrawWhat.DeckFill = deckFill;
    PolarDrawWhat.SeamLine = seamLine;
    PolarDrawWhat.WaterLine = waterLine;
    PolarDrawWhat.SeamJunction = seamJunction;
}

void PolarKayak::ColorWaterSeam(platform::Color water, platform::Color seam) {
    // Starts at 1 because index 0 is the stern end, for which HullOutline::BuildAll makes no
    // outline.
    for (int32_t i = 1; i <= uBoundPolar; ++i) {
        axPolar[static_cast<size_t>(i)].cWaterline = water;
        axPolar[static_cast<size_t>(i)].cSeamLine = seam;
    }
}

void PolarKayak::SetSeamJunctionLeftRightColor(platform::Color left, platform::Color right) {
    cSeamJunctionLeft = left;
    cSeamJunctionRight = right;
}

int32_t PolarKayak::LastStation() const {
    // A step of 0 or below, or an end below the start, visits the start alone,
    // so the pass always ends.
    if (drInterval <= 0 || drEnd < drStart) return drStart;
    // The last station actually reached from the start. From 20 to 510 in steps of 20 it is 500.
    // The backward pass starts here, so it meets the same stations as the forward one; starting at
    // drEnd would shift them all.
    return drStart + ((drEnd - drStart) / drInterval) * drInterval;
}

void PolarKayak::FitBox(cnIsotropic& canvas, int32_t fitMode, double smallX, double bigX, double smallY,
                        double bigY, int32_t biggest) {
    // Mode 0 centres a square on the projected shape with a side taken from the boat's own
    // dimensions, so the scale does not change as the view turns. A biggest of 5200 around centre
    // 100 gives -2500 to 2700. Mode 1 fits the projected extents closely with a margin of 4, so
    // its scale follows the angle. Any other mode leaves the canvas limits as they were.
    if (fitMode == 0) {
        const int32_t h = static_cast<int32_t>(biggest / 2.0);
        const double cx = (smallX + bigX) / 2, cy = (smallY + bigY) / 2;
        canvas.xMin = static_cast<int32_t>(std::floor(cx - h));
        canvas.xMax = static_cast<int32_t>(std::ceil(cx + h));
        canvas.yMin = static_cast<int32_t>(std::floor(cy - h));
        canvas.yMax = static_cast<int32_t>(std::ceil(cy + h));
    } else if (fitMode == 1) {
        canvas.xMin = static_cast<int32_t>(std::floor(smallX)) - 4;
        canvas.xMax = static_cast<int32_t>(std::ceil(bigX)) + 4;
        canvas.yMin = static_cast<int32_t>(std::floor(smallY)) - 4;
        canvas.yMax = static_cast<int32_t>(std::ceil(bigY)) + 4;
    }
}

void PolarKayak::DrawPolarKayak(cnIsotropic& canvas, int32_t fitMode) {
    stationsDrawn_ = 0;
    try {
        // The extremes start the wrong way round, so the first projected station replaces them
        // all. If none is projected they stay crossed, which is how `any` below detects an empty
        // view.
        double bigY = -PolarShape::kNoMin, bigX = -PolarShape::kNoMin;
        double smallX = PolarShape::kNoMin, smallY = PolarShape::kNoMin;
        GeneralMethods::ClearCanvas(canvas.Graphics());
        canvas.WhiteBackground();
        const int32_t last = LastStation();
        // Must be positive or the loops below would not advance. With a step of 0 or less
        // LastStation returns the start, so 1 gives a single visit.
        const int32_t step = drInterval > 0 ? drInterval : 1;
        // Stations without an outline (the stern end, or one not built yet) are
        // skipped: they have nothing to show.
        auto station = [&](int32_t i) -> PolarShape* {
            // A range reaching outside the model throws here, and the catch at the end abandons
            // the drawing.
            PolarShape& s = axPolar.at(static_cast<size_t>(i));
            return s.HasOutline() ? &s : nullptr;
        };
        for (int32_t i = drStart; i <= last; i += step) {
            PolarShape* s = station(i);
            if (!s) continue;
            // The tilt is applied to the raw outline before the view rotation, and the rotation
            // then reads the tilted copy. Without a tilt that copy is not refreshed, so the raw
            // outline is projected directly.
            if (kaTilt != 0) {
                s->rawXY_to_rawTiltXY(kaTilt);
                s->rawTiltXY_to_SphereXY(kaLongitude, kaLatitude);
            } else {
                s->rawXY_to_SphereXY(kaLongitude, kaLatitude);
            }
            bigY = std::max(bigY, s->maxY);
            smallY = std::min(smallY, s->minY);
            bigX = std::max(bigX, s->maxX);
            smallX = std::min(smallX, s->minX);
        }
        const bool any = bigX >= smallX && bigY >= smallY;
        if (any) {
            // The drawn range is in centimetres, so it is multiplied by 10 to compare with the
            // height and width in millimetres.
            FitBox(canvas, fitMode, smallX, bigX, smallY, bigY,
                   MathMethods::iBiggestOfThree(tallestMM, widestMM, (drEnd - drStart) * 10));
        }
        canvas.InitialDimension();
        if (!any) return;
        auto paint = [&](int32_t i) {
            if (const PolarShape* s = station(i)) {
                s->Draw_ppXY(canvas, PolarDrawWhat, kaLongitude);
                ++stationsDrawn_;
            }
        };
        // Later stations cover earlier ones, so the order decides which end lies on top. Below 90
        // or above 270 the indices rise from stern to bow and the bow is painted last; from 90 to
        // 270, both included, the stern is.
        if (kaLongitude < 90 || kaLongitude > 270) {
            for (int32_t i = drStart; i <= last; i += step) paint(i);
        } else {
            for (int32_t i = last; i >= drStart; i -= step) paint(i);
        }
        // Drawn after all the stations, so the lines lie over the sections.
        if (PolarDrawWhat.SeamJunction) {
            platform::Graphics& g = canvas.Graphics();
            bool have = false;
            float xL = 0, yL = 0, xR = 0, yR = 0;
            for (int32_t i = drStart; i <= last; i += step) {
                const PolarShape* s = station(i);
                if (!s) continue;
                float xl, yl, xr, yr;
                s->GetSeamJunction(xl, yl, xr, yr);
                // The first station with an outline only supplies the starting points. A skipped
                // station leaves them in place, so the line runs straight across the gap, and a
                // single station gives no line.
                if (have) {
                    g.SetColor(cSeamJunctionLeft);
                    canvas.DrawRealLine(xL, yL, xl, yl);
                    g.SetColor(cSeamJunctionRight);
                    canvas.DrawRealLine(xR, yR, xr, yr);
                }
                xL = xl; yL = yl; xR = xr; yR = yr;
                have = true;
            }
        }
    } catch (...) {
        platform::Svc().MessageBox("Exception:PolarKayak:DrawPolarKayak");
    }
}
