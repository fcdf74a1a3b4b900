// Side types 2 and 4: one cubic Bezier curve from the waterline point (raised to
// the keel where the keel lies above the water) to the seam point. It leaves
// along the hull's angle at the waterline and meets the seam vertically; the
// group's iSideWatCp and iSideSeamCp (tenths) set the lengths of its two arms.
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

namespace {
constexpr double kSideTolerance = 0.01;
}

CrossSection::ShapeCurve CrossSection::BuildBezierSide(const Kayak& design) const {
    double s = design.XG->iSideSeamCp / 10.0;
    double w = design.XG->iSideWatCp / 10.0;
    const double h = rDraft > 0 ? 0.0 : -rDraft;
    const double E = MathMethods::rSmallerOfTwo(design.SV->iSeamHtBow, design.SV->iSeamHtStern);
    // A raised keel leaves less side to shape: both arms shrink toward 0.1 as the
    // keel rises from the waterline to the lower end seam height E.
    const double k = -rDraft;
    if (k < E && k > 0) {
        // E > k > 0 here, so the division is safe.
        if (w > 0.1001) w = (w - 0.1) * (E + rDraft) / E + 0.1;
        if (s > 0.1001) s = (s - 0.1) * (E + rDraft) / E + 0.1;
    } else if (k >= E) {
        w = 0.1;
        s = 0.1;
    }
    const double dx = rSeamHalfWth - rWatHalfWth;
    const double theta = rActualWatAng;
    const double a = std::fabs(theta - kShapeHalfPi) < 0.0001 ? dx / 0.0001 : dx / std::cos(theta);
    const double b = std::fabs(theta) < 0.0001 ? rSeamHt / 0.0001 : rSeamHt / std::sin(theta);
    // A seam inside the waterline (or a waterline angle past the vertical) makes
    // the arm negative and throws the first control point far below the keel;
    // with no arm the side runs straight in from the waterline point instead.
    const double L = std::max(0.0, MathMethods::rSmallerOfTwo(a, b));
    return ShapeCurve::Of(rWatHalfWth, h, rSeamHalfWth, rSeamHt, rWatHalfWth + w * L * std::cos(theta),
                          h + w * L * std::sin(theta), rSeamHalfWth, rSeamHt - s * rSeamHt);
}

double CrossSection::rBezierSideX_Y(double y) const {
    try {
        if (std::isnan(y)) return kShapeNoPoint;
        const Kayak& design = ShapeDesign();
        const int32_t end = iShapeEndStation(design);
        if (end == 1 && std::fabs(design.SV->iSeamHtBow - y) < kSideTolerance) return 0.0;
        if (end == 2 && std::fabs(design.SV->iSeamHtStern - y) <= kSideTolerance) return 0.0;
        if (end != 0) return kShapeNoPoint;
        if (std::fabs(y) <= kSideTolerance) return rWatHalfWth;
        if (std::fabs(y - rSeamHt) <= kSideTolerance) return rSeamHalfWth;
        if (y > rSeamHt || y < 0) return kShapeNoPoint;
        if (rDraft < 0 && std::fabs(y + rDraft) < kSideTolerance) return 0.0;
        if (rDraft < 0 && y < -rDraft) return kShapeNoPoint;
        const ShapeCurve c = BuildBezierSide(design);
        double t = 0;
        if (!fShapeSearch(c.y, y, true, t)) {
            platform::ShowMessage("Could not get out of loop: rBezierSideX_Y");
            return kShapeNoPoint;
        }
        return rShapeFinite(c.x.At(t));
    } catch (...) {
        // 0 would read as a valid half-breadth on the centreline.
        platform::ShowMessage("Exception:CrossSection:rBezierSideX_Y");
        return kShapeNoPoint;
    }
}

double CrossSection::rBezierSideY_X(double x) const {
    if (std::isnan(x)) return kShapeNoPoint;
    if (x > rSeamHalfWth + kSideTolerance || x < rWatHalfWth - kSideTolerance) return kShapeNoPoint;
    if (x < rWatHalfWth + kSideTolerance) return rDraft > 0 ? 0.0 : -rDraft;
    if (x > rSeamHalfWth - kSideTolerance) return rSeamHt;
    const ShapeCurve c = BuildBezierSide(ShapeDesign());
    double t = 0;
    if (!fShapeSearch(c.x, x, true, t)) return kShapeNoPoint;
    return rShapeFinite(c.y.At(t));
}

void CrossSection::ProvideSideArrayBezier(TwoRealArray& tra) const {
    const Kayak& design = ShapeDesign();
    if (iShapeEndStation(design) != 0) {
        tra.myRedim(-1);
        return;
    }
    const ShapeCurve c = BuildBezierSide(design);
    tra.myRedim(20);
    for (int32_t i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        tra.set1(i, c.x.At(t));
        tra.set2(i, c.y.At(t));
    }
}
