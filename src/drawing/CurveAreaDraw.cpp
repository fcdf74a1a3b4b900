// The curve of sectional areas on a plain canvas: bow tip on the first column,
// end of the length on the last, zero area on the bottom row and the maximum on
// the top row whatever its size.
#include "drawing/CurveAreaDraw.h"

#include "drawing/PixelRule.h"
#include "model/curves/CurveArea.h"
#include "model/curves/GeneralMethods.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"

namespace {
using GeneralMethods::rCosRadianExp;
using GeneralMethods::rSinRadianExp;

constexpr double kDelta = 1.570796326794897 / 100.0;
constexpr int32_t kSteps = 100;

// Draws one quadrant: from (start, 0) through the 101 points of station(θ) and
// height(θ), the height a fraction of the maximum.
template <class Station, class Height>
void drawQuadrant(platform::Graphics& g, double sx, double start, Station station, Height height) {
    const double h1 = g.Height() - 1;
    int32_t px = 0, py = 0;
    bool havePrevious = PixelRule::Round(sx * start, px) && PixelRule::Round(h1, py);
    for (int32_t i = 0; i <= kSteps; ++i) {
        const double theta = i * kDelta;
        int32_t x = 0, y = 0;
        const bool valid = PixelRule::Round(sx * station(theta), x) && PixelRule::Round(h1 * (1 - height(theta)), y);
        if (valid && havePrevious) g.DrawLine(px, py, x, y);
        havePrevious = valid;
        px = x;
        py = y;
    }
}

}  // namespace

namespace CurveAreaDraw {

void DrawCurveOfAreas(const CurveArea& ca, platform::Graphics& canvas) {
    canvas.SetColor(platform::Color::RGB(0, 0, 0));
    const double sx = (canvas.Width() - 1.0) / ca.iLen;
    const double e = ca.iEnter, m = ca.iLocMaxArea, l = ca.iLeave;
    drawQuadrant(
        canvas, sx, e, [&](double t) { return (m - e) - (m - e) * rCosRadianExp(t, ca.iAmb) + e; },
        [&](double t) { return rSinRadianExp(t, ca.iAb); });
    drawQuadrant(
        canvas, sx, l, [&](double t) { return m + (l - m) * rCosRadianExp(t, ca.iAms); },
        [&](double t) { return rSinRadianExp(t, ca.iAs); });
}

void DrawCurveOfAreas_CalcAlso(CurveArea& ca, platform::Graphics& canvas) {
    // Whole centimetres for the length and the maximum, real ones for the ends:
    // the truncated runs are those the centre of buoyancy is integrated over.
    const int32_t lengthCm = platform::ToInt32(ca.iLen * 0.1);
    const int32_t maxCm = platform::ToInt32(ca.iLocMaxArea * 0.1);
    const double entryCm = ca.iEnter * 0.1;
    const double exitCm = ca.iLeave * 0.1;
    const double sx = (canvas.Width() - 1.0) / lengthCm;
    const int32_t bowRun = platform::ToInt32(maxCm - entryCm);
    const int32_t sternRun = platform::ToInt32(exitCm - maxCm);
    drawQuadrant(
        canvas, sx, entryCm, [&](double t) { return entryCm + (bowRun - bowRun * rCosRadianExp(t, ca.iAmb)); },
        [&](double t) { return rSinRadianExp(t, ca.iAb); });
    drawQuadrant(
        canvas, sx, exitCm, [&](double t) { return maxCm + sternRun * rCosRadianExp(t, ca.iAms); },
        [&](double t) { return rSinRadianExp(t, ca.iAs); });

    // The same points, integrated: centre of buoyancy, prismatics, "CB" up to date.
    ca.CalcDispPrisCOB();
    // Maximum area and displacement by the one integration that opening a design
    // uses, so that deriving one from the other and back changes neither.
    ca.DeriveByMode();
}

}  // namespace CurveAreaDraw
