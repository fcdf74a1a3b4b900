// The outline of a section by the design's side and deck types, and the pieces
// that every side and deck shape shares.
#include <cmath>
#include <stdexcept>

#include "model/sections/CrossSection.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"

const Kayak& CrossSection::ShapeDesign() const {
    const Kayak* design = owner_;
    if (design == nullptr || !design->SV || !design->XG) {
        throw std::logic_error("CrossSection: the section belongs to no design with a profile and section group");
    }
    return *design;
}

int32_t CrossSection::iShapeEndStation(const Kayak& design) const {
    if (iPoint == 0) return 1;
    if (iPoint == design.iLen) return 2;
    return 0;
}

double CrossSection::rShapeFinite(double v) { return std::isfinite(v) ? v : kShapeNoPoint; }

bool CrossSection::fShapeSearch(const ShapeCubic& c, double target, bool rising, double& t) {
    double lo = 0.0;
    double hi = 1.0;
    for (int32_t n = 1; n <= 20; ++n) {
        t = (lo + hi) / 2;
        // Cubic::At written out, in its order of operations, so that the
        // search's twenty evaluations make no calls.
        const double v = ((c.A * t) * t) * t + (c.B * t) * t + c.C * t + c.D;
        if (std::fabs(v - target) < 0.01) return true;
        if ((v < target) == rising) {
            lo = t;
        } else {
            hi = t;
        }
    }
    return false;
}

double CrossSection::rShapeDeckTop() const { return SectionShapes::DeckTop(rDeckHt, rSeamHt); }

void CrossSection::CopyShapePoints(const SectionShapes::Points& pts, TwoRealArray& tra) {
    tra.myRedim(static_cast<int32_t>(pts.size()) - 1);
    for (int32_t i = 0; i < static_cast<int32_t>(pts.size()); ++i) {
        tra.set1(i, pts[static_cast<size_t>(i)].x);
        tra.set2(i, pts[static_cast<size_t>(i)].y);
    }
}

double CrossSection::rChosenSideHullY_X(double x) const {
    // An overhanging type-13 bottom reaches past the waterline point to its corner.
    const bool overhang = iTypeBottom == 13 && xFirst > rWatHalfWth;
    if (x < rWatHalfWth || (overhang && x < xFirst)) return rHullY_X(x);
    return rChosenSideY_X(x);
}

double CrossSection::rChosenSideHullX_Y(double y) const {
    if (y < 0) return rHullX_Y(y);
    return rChosenSideX_Y(y);
}

double CrossSection::rChosenSideY_X(double x) const {
    switch (ShapeDesign().XG->iSideType) {
        case 0: return rHollowSideY_X(x);
        case 1: return rStraightSideY_X(x);
        case 2:
        case 4: return rBezierSideY_X(x);
        case 3: return rSponsonSideY_X(x);
        default: return 0.0;
    }
}

double CrossSection::rChosenSideX_Y(double y) const {
    switch (ShapeDesign().XG->iSideType) {
        case 0: return rHollowSideX_Y(y);
        case 1: return rStraightSideX_Y(y);
        case 2:
        case 4: return rBezierSideX_Y(y);
        case 3: return rSponsonSideX_Y(y);
        default: return 0.0;
    }
}

double CrossSection::rChosenDeckY_X(double x) const {
    switch (ShapeDesign().XG->iDeckType) {
        case 0: return rEllipseDeckY_X(x);
        case 1: return rArchDeckY_X(x);
        case 2: return rBezierDeckY_X(x);
        default: return 0.0;
    }
}

double CrossSection::rChosenDeckX_Y(double y) const {
    switch (ShapeDesign().XG->iDeckType) {
        case 0: return rEllipseDeckX_Y(y);
        case 1: return rArchDeckX_Y(y);
        case 2: return rBezierDeckX_Y(y);
        default: return 0.0;
    }
}
