// Side types 2 and 4: one cubic Bezier curve from the waterline point (raised to
// the keel where the keel lies above the water) to the seam point. It leaves
// along the hull's angle at the waterline and meets the seam vertically; the
// group's iSideWatCp and iSideSeamCp (tenths) set the lengths of its two arms.
#include <algorithm>
#include <cmath>
#include <exception>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

namespace {
using CrossSectionConstants::kSideTolerance;
}

CrossSection::ShapeCurve CrossSection::BuildBezierSide(const Kayak& design) const {
    if (const ShapeMemo* m = memo_.memo; m && m->bezierSide_) return m->side_;
    const SectionShapes::SideValues v{rWatHalfWth, rSeamHalfWth, rSeamHt, rDraft, rActualWatAng,
                                      design.XG->iSideWatCp / 10.0, design.XG->iSideSeamCp / 10.0,
                                      MathMethods::rSmallerOfTwo(design.SV->iSeamHtBow, design.SV->iSeamHtStern),
                                      true};
    const SectionShapes::SideValues& k = sideBuiltFrom_;
    // Exact comparison: a kept curve is used only for the very values it was
    // built from (a value that is not a number never matches, so it is built).
    const bool same = sideKept_ && v.watHalfWth == k.watHalfWth && v.seamHalfWth == k.seamHalfWth &&
                      v.seamHt == k.seamHt && v.draft == k.draft && v.waterAngle == k.waterAngle &&
                      v.watFraction == k.watFraction && v.seamFraction == k.seamFraction &&
                      v.lowerEndSeamHt == k.lowerEndSeamHt && v.armFromStart == k.armFromStart;
    if (!same) {
        sideBuilt_ = SectionShapes::BezierSide(v);
        sideBuiltFrom_ = v;
        sideKept_ = true;
    }
    return sideBuilt_;
}

double CrossSection::rBezierSideX_Y(double y) const {
    try {
        if (std::isnan(y)) return kShapeNoPoint;
        // Under a memo its own curve and end station (it was made with the
        // design, which stays as it was), and the searches along the curve
        // carry on from the last one's answer.
        const ShapeMemo* m = memo_.memo;
        const bool memo = m && m->bezierSide_;
        const int32_t end = memo ? m->endStation_ : iShapeEndStation(ShapeDesign());
        if (end != 0) {
            const Kayak& design = ShapeDesign();
            if (end == 1 && std::fabs(design.SV->iSeamHtBow - y) < kSideTolerance) return 0.0;
            if (end == 2 && std::fabs(design.SV->iSeamHtStern - y) <= kSideTolerance) return 0.0;
            return kShapeNoPoint;
        }
        if (std::fabs(y) <= kSideTolerance) return rWatHalfWth;
        if (std::fabs(y - rSeamHt) <= kSideTolerance) return rSeamHalfWth;
        if (y > rSeamHt || y < 0) return kShapeNoPoint;
        if (rDraft < 0 && std::fabs(y + rDraft) < kSideTolerance) return 0.0;
        if (rDraft < 0 && y < -rDraft) return kShapeNoPoint;
        // The memo's curve read in place; without one a curve built for this answer.
        double t = 0;
        bool found = false;
        double x = 0.0;
        if (memo) {
            found = fShapeSearch(m->side_.y, y, true, t, m->sideByY_);
            if (found) x = m->side_.x.At(t);
        } else {
            const ShapeCurve c = BuildBezierSide(ShapeDesign());
            found = fShapeSearch(c.y, y, true, t);
            if (found) x = c.x.At(t);
        }
        if (!found) {
            platform::ShowMessage("Could not get out of loop: rBezierSideX_Y");
            return kShapeNoPoint;
        }
        return rShapeFinite(x);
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
    const ShapeMemo* m = memo_.memo;
    const bool memo = m && m->bezierSide_;
    double t = 0;
    if (memo) {
        if (!fShapeSearch(m->side_.x, x, true, t, m->sideByX_)) return kShapeNoPoint;
        return rShapeFinite(m->side_.y.At(t));
    }
    const ShapeCurve c = BuildBezierSide(ShapeDesign());
    if (!fShapeSearch(c.x, x, true, t)) return kShapeNoPoint;
    return rShapeFinite(c.y.At(t));
}

void CrossSection::ProvideSideArrayBezier(TwoRealArray& tra) const {
    const Kayak& design = ShapeDesign();
    if (iShapeEndStation(design) != 0) {
        tra.myRedim(-1);
        return;
    }
    CopyShapePoints(SectionShapes::Sample(BuildBezierSide(design), 20), tra);
}
