// Plan-view curves: the seam line and the waterline, each two superellipse
// quadrants drawn from their ends towards the maximum width, on both sides of
// the centreline.
#include "drawing/BirdviewDraw.h"

#include <functional>

#include "drawing/PlainCanvas.h"
#include "drawing/QuadrantSteps.h"
#include "drawing/cnIsotropic.h"
#include "model/curves/Birdview.h"
#include "platform/Graphics.h"

namespace {
using namespace QuadrantSteps;

const platform::Color kBlack = platform::Color::RGB(0, 0, 0);

// One plan curve: two quadrants meeting at (loc, full / 2), each starting at an
// end (forward, aft) with the half width `half` there.
struct PlanCurve {
    double forward, aft;  // locations of the ends
    double loc;           // location of the maximum
    double amplitude;     // maximum half width less the end half width
    double half;          // end half width
    int32_t bowEnd, bowMid, sternMid, sternEnd;
};

PlanCurve seamCurve(const Birdview& b) {
    return {0.0, static_cast<double>(b.iLen), static_cast<double>(b.iLocMaxSeamWth), b.iMaxSeamWth / 2.0 - b.iMinSeamHalf,
            static_cast<double>(b.iMinSeamHalf), b.iPb, b.iPmb, b.iPms, b.iPs};
}

PlanCurve waterCurve(const Birdview& b) {
    return {static_cast<double>(b.iEnter), static_cast<double>(b.iLeave), static_cast<double>(b.iLocMaxWL_Wth),
            b.iMaxWL_Wth / 2.0 - b.iMinKeelHalf, static_cast<double>(b.iMinKeelHalf), b.iWb, b.iWmb, b.iWms, b.iWs};
}

// Calls `segment` for the 100 steps of the bow quadrant, then of the stern one,
// each from the previous model point to the next.
void walkQuadrants(const PlanCurve& c, const std::function<void(double, double, double, double)>& segment) {
    double px = c.forward, py = c.half;
    for (int32_t i = 1; i <= kSteps; ++i) {
        const double t = i * kStep;
        const double x = c.loc - (c.loc - c.forward) * rCosRadianExp(t, c.bowMid);
        const double y = c.amplitude * rSinRadianExp(t, c.bowEnd) + c.half;
        segment(px, py, x, y);
        px = x;
        py = y;
    }
    px = c.aft;
    py = c.half;
    for (int32_t i = 1; i <= kSteps; ++i) {
        const double t = i * kStep;
        const double x = c.loc + (c.aft - c.loc) * rCosRadianExp(t, c.sternMid);
        const double y = c.amplitude * rSinRadianExp(t, c.sternEnd) + c.half;
        segment(px, py, x, y);
        px = x;
        py = y;
    }
}

// The pixel draw of one curve at the seam line's scale, centreline on row H div 2.
void drawPlain(const Birdview& b, const PlanCurve& c, int32_t endHalf, platform::Graphics& g, platform::Color line,
               platform::Color endLine) {
    const double s = PlainCanvas::Scale(b.iLen, b.iMaxSeamWth, g.Width(), g.Height());
    const int32_t m = g.Height() / 2;
    auto twoSides = [&](double x1, double y1, double x2, double y2) {
        int32_t a = 0, r1 = 0, c2 = 0, r2 = 0;
        if (PlainCanvas::Pixel(s, x1, m, y1, a, r1) && PlainCanvas::Pixel(s, x2, m, y2, c2, r2))
            g.DrawLine(a, r1, c2, r2);
        if (PlainCanvas::Pixel(s, x1, m, -y1, a, r1) && PlainCanvas::Pixel(s, x2, m, -y2, c2, r2))
            g.DrawLine(a, r1, c2, r2);
    };
    if (endHalf != 0) {
        g.SetColor(endLine);
        for (double end : {c.forward, c.aft}) {
            int32_t col = 0, low = 0, col2 = 0, high = 0;
            if (PlainCanvas::Pixel(s, end, m, endHalf, col, low) && PlainCanvas::Pixel(s, end, m, -endHalf, col2, high))
                g.DrawLine(col, low, col, high);
        }
    }
    g.SetColor(line);
    walkQuadrants(c, twoSides);
    g.SetColor(kBlack);
}

void drawIso(const PlanCurve& c, int32_t endHalf, cnIsotropic& canvas, platform::Color line, platform::Color endLine) {
    if (endHalf != 0) {
        canvas.Graphics().SetColor(endLine);
        canvas.DrawRealLineXM(c.forward, endHalf, c.forward, 0.0);
        canvas.DrawRealLineXM(c.aft, endHalf, c.aft, 0.0);
    }
    canvas.Graphics().SetColor(line);
    walkQuadrants(c, [&](double x1, double y1, double x2, double y2) { canvas.DrawRealLineXM(x1, y1, x2, y2); });
    canvas.Graphics().SetColor(kBlack);
}

}  // namespace

namespace BirdviewDraw {

void DrawBirdSeamline(const Birdview& bv, platform::Graphics& canvas, platform::Color line, platform::Color endLine) {
    drawPlain(bv, seamCurve(bv), bv.iMinSeamHalf, canvas, line, endLine);
}

void DrawBirdWaterline(const Birdview& bv, platform::Graphics& canvas, platform::Color line, platform::Color endLine) {
    drawPlain(bv, waterCurve(bv), bv.iMinKeelHalf, canvas, line, endLine);
}

void DrawBirdview(const Birdview& bv, platform::Graphics& canvas, platform::Color seam, platform::Color waterline,
                  platform::Color seamEnd, platform::Color waterlineEnd) {
    DrawBirdSeamline(bv, canvas, seam, seamEnd);
    DrawBirdWaterline(bv, canvas, waterline, waterlineEnd);
}

void DrawBirdSeamIso(const Birdview& bv, cnIsotropic& canvas, platform::Color line, platform::Color endLine) {
    drawIso(seamCurve(bv), bv.iMinSeamHalf, canvas, line, endLine);
}

void DrawBirdWaterIso(const Birdview& bv, cnIsotropic& canvas, platform::Color line, platform::Color endLine) {
    drawIso(waterCurve(bv), bv.iMinKeelHalf, canvas, line, endLine);
}

}  // namespace BirdviewDraw
