// The limit area: the part of the main graph above the largest section that the
// waterline width, the draft and the angle limits allow at each station, filled
// in the limit colour; the whole height ahead of the entry and behind the exit.
#include "drawing/PixelRule.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "platform/Graphics.h"
#include "platform/qt/Canvas.h"
#include "controls/squColor.h"
#include "windows/curvearea/CurveAreaText.h"
#include "windows/curvearea/winCurveArea.h"

void winCurveArea::DrawLimitArea() {
    Kayak& k = design();
    const CurveArea& ca = *k.CA;
    const double L = ca.iLen;
    const double A = ca.iMaxArea;
    const platform::Color colour = cnLimit->MyColor;
    platform::Graphics& g = mainGraph();
    FillTiltTopColumn(g, 0, A, ca.iEnter, A, L, A, colour);
    FillTiltTopColumn(g, ca.iLeave, A, L, A, L, A, colour);
    const double K = k.XG->rMaxKeelAng;
    const double Wa = k.XG->rMaxWatAng;
    double p = ca.iEnter;
    double previousGap = A;
    for (int32_t s : CurveAreaText::LimitStations(ca.iEnter, ca.iLeave, ca.iLen)) {
        double d = k.SV->rDraftAtPoint(s);
        if (d < 0) d = 0;  // keel above the waterline
        const double w = k.BV->rWatWthHalfAtPoint(s);
        int32_t code = 0;
        const double limit = 2.0 * MathMethods::rAreaQuad(code, w, d, K, Wa);
        const double gap = A - limit;
        if (gap > 0) FillTiltTopColumn(g, p, previousGap, s, gap, L, A, colour);
        p = s;
        previousGap = gap;
    }
}

void winCurveArea::FillTiltTopColumn(platform::Graphics& canvas, double x1, double gap1, double x2, double gap2,
                                     double xRange, double yRange, platform::Color colour) {
    // A graph of no length or no area has no scale: nothing to fill.
    if (!(xRange > 0) || !(yRange > 0)) return;
    const double sx = canvas.Width() / xRange;
    const double sy = canvas.Height() / yRange;
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    if (!PixelRule::Truncate(x1 * sx, X1) || !PixelRule::Truncate(gap1 * sy, Y1) ||
        !PixelRule::Truncate(x2 * sx, X2) || !PixelRule::Truncate(gap2 * sy, Y2))
        return;
    canvas.SetColor(colour);
    if (X1 == X2)
        canvas.DrawLine(X1, Y1, X1, 0);
    else
        canvas.FillPolygon({0, X1, 0, X1, Y1, X2, Y2, X2, 0});
    canvas.SetColor(platform::Color::RGB(0, 0, 0));
}
