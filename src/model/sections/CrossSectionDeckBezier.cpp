// Deck type 2: one cubic Bezier curve from the seam point, leaving it vertically,
// to the deck-top point, reached horizontally; the group's iDeckSeamCp and
// iDeckPeakCp (tenths) place its two controls.
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "platform/MessageBatch.h"

CrossSection::ShapeCurve CrossSection::BuildBezierDeck(const Kayak& design) const {
    if (const ShapeMemo* m = memo_.memo; m && m->bezierDeck_) return m->deck_;
    return SectionShapes::BezierDeck(rSeamHalfWth, rSeamHt, rShapeDeckTop(), design.XG->iDeckSeamCp / 10.0,
                                     design.XG->iDeckPeakCp / 10.0);
}

double CrossSection::rBezierDeckX_Y(double y) const {
    if (std::isnan(y)) return kShapeNoPoint;
    const double top = rShapeDeckTop();
    if (y < rSeamHt || y > top) return kShapeNoPoint;
    // Exact tests; the seam first, so that a flat deck answers its half-breadth.
    if (y == rSeamHt) return rSeamHalfWth;
    if (y == top) return 0.0;
    const ShapeCurve c = BuildBezierDeck(ShapeDesign());
    double t = 0;
    if (!fShapeSearch(c.y, y, true, t)) {
        platform::ShowMessage("Could not get out of loop: rBezierDeckX_Y");
        return kShapeNoPoint;
    }
    return rShapeFinite(c.x.At(t));
}

double CrossSection::rBezierDeckY_X(double x) const {
    if (std::isnan(x)) return kShapeNoPoint;
    if (x < 0 || x > rSeamHalfWth) return kShapeNoPoint;
    if (x == rSeamHalfWth) return rSeamHt;
    if (x == 0) return rShapeDeckTop();
    const ShapeCurve c = BuildBezierDeck(ShapeDesign());
    double t = 0;
    // The half-breadth falls from the seam to the centreline.
    if (!fShapeSearch(c.x, x, false, t)) {
        platform::ShowMessage("Could not get out of loop: rBezierDeckY_X");
        return kShapeNoPoint;
    }
    return rShapeFinite(c.y.At(t));
}

void CrossSection::ProvideDeckArrayBezier(TwoRealArray& tra) const {
    CopyShapePoints(SectionShapes::Sample(BuildBezierDeck(ShapeDesign()), 20), tra);
}
