#include <algorithm>
#include <cmath>

#include "model/curves/MathMethods.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/sections/SectionShapes.h"

namespace SectionShapes {

Curve Curve::Of(double x0, double y0, double x3, double y3, double x1, double y1, double x2, double y2) {
    Curve c;
    MathMethods::Bezier(c.x.A, c.x.B, c.x.C, c.x.D, x0, x3, x1, x2);
    MathMethods::Bezier(c.y.A, c.y.B, c.y.C, c.y.D, y0, y3, y1, y2);
    return c;
}

Points Sample(const Curve& c, int32_t n) {
    Points pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        pts.push_back({c.x.At(t), c.y.At(t)});
    }
    return pts;
}

Curve BezierSide(const SideValues& v) {
    double s = v.seamFraction;
    double w = v.watFraction;
    const double h = v.draft > 0 ? 0.0 : -v.draft;
    const double E = v.lowerEndSeamHt;
    // A raised keel leaves less side to shape: both arms shrink toward 0.1 as the
    // keel rises from the waterline to the lower end seam height E.
    const double k = -v.draft;
    if (k < E && k > 0) {
        // E > k > 0 here, so the division is safe.
        if (w > 0.1001) w = (w - 0.1) * (E + v.draft) / E + 0.1;
        if (s > 0.1001) s = (s - 0.1) * (E + v.draft) / E + 0.1;
    } else if (k >= E) {
        w = 0.1;
        s = 0.1;
    }
    const double dx = v.seamHalfWth - v.watHalfWth;
    const double theta = v.waterAngle;
    const double a = std::fabs(theta - CrossSectionConstants::kRightAngle) < 0.0001 ? dx / 0.0001 : dx / std::cos(theta);
    const double b = std::fabs(theta) < 0.0001 ? v.seamHt / 0.0001 : v.seamHt / std::sin(theta);
    // A seam inside the waterline (or a waterline angle past the vertical) makes
    // the arm negative and throws the first control point far below the keel;
    // with no arm the side runs straight in from the waterline point instead.
    const double L = std::max(0.0, MathMethods::rSmallerOfTwo(a, b));
    const double armBase = v.armFromStart ? h : 0.0;
    // Near a tip the keel climbs close to the seam: the seam control, hung s of
    // the seam's height above the waterline below the seam, can fall under the
    // keel, and the waterline control, raised by its arm, can pass over the
    // seam. Both are held between the keel's and the seam's heights, and so is
    // the curve, which lies within its control points' hull: the side neither
    // dips under its own lower end nor rises over the seam.
    const double top = std::max(h, v.seamHt);
    const double waterControl = std::min(armBase + w * L * std::sin(theta), top);
    const double seamControl = std::clamp(v.seamHt - s * v.seamHt, h, top);
    return Curve::Of(v.watHalfWth, h, v.seamHalfWth, v.seamHt, v.watHalfWth + w * L * std::cos(theta), waterControl,
                     v.seamHalfWth, seamControl);
}

Curve BezierDeck(double seamHalfWth, double seamHt, double top, double seamFraction, double peakFraction) {
    const double rise = top - seamHt;
    return Curve::Of(seamHalfWth, seamHt, 0, top, seamHalfWth, seamHt + seamFraction * rise,
                     peakFraction * seamHalfWth, top);
}

}  // namespace SectionShapes
