// Deck type 0: the quarter ellipse about (0, rSeamHt) with semi-axes
// rSeamHalfWth and the deck's rise above the seam.
#include <algorithm>
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/arrays/TwoRealArray.h"
#include "model/curves/MathMethods.h"

double CrossSection::rEllipseDeckY_X(double x) const {
    if (std::isnan(x)) return kShapeNoPoint;
    const double top = rShapeDeckTop();
    if (x < 0 || x > rSeamHalfWth) return kShapeNoPoint;
    // Exact tests, in this order, so that a deck without breadth answers its top.
    if (x == 0) return top;
    if (x == rSeamHalfWth) return rSeamHt;
    const double u = std::clamp(x / rSeamHalfWth, -1.0, 1.0);
    return rShapeFinite(rSeamHt + (top - rSeamHt) * MathMethods::rRootOneLessSquare(u));
}

double CrossSection::rEllipseDeckX_Y(double y) const {
    if (std::isnan(y)) return kShapeNoPoint;
    const double top = rShapeDeckTop();
    if (y < rSeamHt || y > top) return kShapeNoPoint;
    // The seam first: a flat deck answers its seam half-breadth.
    if (y == rSeamHt) return rSeamHalfWth;
    if (y == top) return 0.0;
    const double u = std::clamp((y - rSeamHt) / (top - rSeamHt), -1.0, 1.0);
    return rShapeFinite(rSeamHalfWth * MathMethods::rRootOneLessSquare(u));
}

void CrossSection::ProvideDeckArrayEllipse(TwoRealArray& tra) const {
    if (iShapeEndStation(ShapeDesign()) != 0) {
        tra.myRedim(-1);
        return;
    }
    CopyShapePoints(SectionShapes::EllipseDeck(rSeamHalfWth, rSeamHt, rShapeDeckTop()), tra);
}
