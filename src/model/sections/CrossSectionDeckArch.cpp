// Deck type 1: from the seam a fairing arc, a main arc (or, at the flattest
// setting, a straight line) and a fairing arc at the peak on the centreline.
// Both fairing arcs have one radius, the group's iFairArchDeck, limited to a
// third of the seam half-breadth and three quarters of the deck's rise.
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/arrays/TwoRealArray.h"

namespace {
// Both ends of the deck answer within this distance of them.
constexpr double kArchTolerance = 0.001;
constexpr int32_t kStraightPeak = CrossSectionConstants::kStraightArchPeak;
}  // namespace

CrossSection::ArchDeck CrossSection::BuildArchDeck(const Kayak& design, bool straight) const {
    if (const ShapeMemo* m = memo_.memo; m && m->archDeck_ && m->archStraight_ == straight) return m->arch_;
    // A negative radius from a file would turn the fillets inside out.
    const double r = design.XG->iFairArchDeck > 0 ? static_cast<double>(design.XG->iFairArchDeck) : 0.0;
    return SectionShapes::BuildArch(rSeamHalfWth, rSeamHt, rShapeDeckTop(), {r, design.XG->iPeak, straight, false});
}

double CrossSection::rArchDeckY_X(double x) const {
    if (std::isnan(x)) return kShapeNoPoint;
    const Kayak& design = ShapeDesign();
    switch (iShapeEndStation(design)) {
        case 1: return std::fabs(x) < kArchTolerance ? design.SV->iSeamHtBow : kShapeNoPoint;
        case 2: return std::fabs(x) < kArchTolerance ? design.SV->iSeamHtStern : kShapeNoPoint;
        default: break;
    }
    const double w = rSeamHalfWth;
    if (std::fabs(x) < kArchTolerance) return rShapeDeckTop();
    if (std::fabs(x - w) < kArchTolerance) return rSeamHt;
    if (x > w || x < 0) return kShapeNoPoint;
    // The drawing turns straight at iPeak 30 and above; the evaluators follow it
    // so that the hull numbers describe the deck that is shown.
    const ArchDeck d = BuildArchDeck(design, design.XG->iPeak >= kStraightPeak);
    double y;
    if (d.chord) {
        y = d.top + (x / w) * (d.seamHt - d.top);
    } else if (d.straight) {
        if (x < d.t1x) {
            y = d.PeakY(x);
        } else if (x > d.t2x) {
            y = d.SeamY(x);
        } else {
            y = d.t1y - ((x - d.t1x) / (d.t2x - d.t1x)) * (d.t1y - d.t2y);
        }
    } else if (x < d.tax) {
        y = d.PeakY(x);
    } else if (x > d.tbx) {
        y = d.SeamY(x);
    } else {
        y = d.cy + MathMethods::rSide_HypoOtherSide(d.R, x - d.cx);
    }
    return rShapeFinite(y);
}

double CrossSection::rArchDeckX_Y(double y) const {
    if (const std::optional<double> end = rEndStationX_Y(y, kArchTolerance)) return *end;
    const Kayak& design = ShapeDesign();
    const double top = rShapeDeckTop();
    if (std::fabs(y - rSeamHt) < kArchTolerance) return rSeamHalfWth;
    if (std::fabs(y - top) < kArchTolerance) return 0.0;
    if (y > top || y < rSeamHt) return kShapeNoPoint;
    const ArchDeck d = BuildArchDeck(design, design.XG->iPeak >= kStraightPeak);
    double x;
    if (d.chord) {
        // Reached only with a rise, so the division is by a positive number.
        x = d.w * (d.top - y) / (d.top - d.seamHt);
    } else if (d.straight) {
        if (y > d.t1y) {
            x = d.PeakX(y);
        } else if (y < d.t2y) {
            x = d.SeamX(y);
        } else {
            x = d.t1x + ((d.t1y - y) / (d.t1y - d.t2y)) * (d.t2x - d.t1x);
        }
    } else if (y > d.tay) {
        x = d.PeakX(y);
    } else if (y < d.tby) {
        x = d.SeamX(y);
    } else {
        x = d.cx + MathMethods::rSide_HypoOtherSide(d.R, y - d.cy);
    }
    return rShapeFinite(x);
}

void CrossSection::ProvideDeckArrayArch(TwoRealArray& tra) const {
    const Kayak& design = ShapeDesign();
    if (iShapeEndStation(design) != 0) {
        tra.myRedim(-1);
        return;
    }
    CopyShapePoints(SectionShapes::ArchPoints(BuildArchDeck(design, design.XG->iPeak >= kStraightPeak)), tra);
}
