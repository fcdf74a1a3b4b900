// Bottom builders up to the diagonal arc: a concave fillet in the corner (1, 2),
// a concave arc on a sliding chord (3), arcs and the straight line over the
// diagonal from the keel corner to the waterline point (4 to 8).
#include <cmath>
#include <string>

#include "model/sections/BottomArcs.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

using namespace CrossSectionConstants;

namespace {

// Concave quarter circle of radius r in the corner of the keel strip's side and
// the waterline, then the waterline out to the waterline point.
void CornerFillet(CrossSection& s, double r) {
    BottomArcs::StoreArc(BottomArcs::CornerFillet(s.rMinHalfKeel, r), s);
    s.rWetSurOneSec = 2.0 * ((s.rDraft + s.rWatHalfWth) - 2.0 * r + r * kRightAngle);
}

}  // namespace

void CrossSection::Bot01LessSquare() {
    const double beyond = rArea / 2.0 - rDraft * rMinHalfKeel;
    CornerFillet(*this, MathMethods::rSide_1AreaBetweenChordSquare(beyond));
}

void CrossSection::Bot02SquareDiagonal() {
    CornerFillet(*this, MathMethods::rSmallerOfTwo(rWatHalfWth - rMinHalfKeel, rDraft));
}

void CrossSection::Bot03SlideDiagonalLess() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double beyond = rArea / 2.0 - d * k;
    const BottomArcs::Slide slide = BottomArcs::SlideLessSearch(k, d, w, beyond);
    const double o = slide.s;
    const BottomArcs::Arc a = BottomArcs::SlideLessArc(k, d, w, slide);
    if (!slide.met) platform::ShowMessage(slide.keelSide ? "Problem Bottom 3: type 4" : "Problem Bot 3: type 3");
    BottomArcs::StoreArc(a, *this);
    if (slide.keelSide)
        rWetSurOneSec = 2.0 * ((d - o) + k + 2.0 * a.halfAngle * a.r);
    else
        rWetSurOneSec = 2.0 * ((quadW - o) + k + 2.0 * a.halfAngle * a.r);
}

void CrossSection::Bot04DiagonalLeast() {
    const BottomArcs::Arc a = BottomArcs::LeastDiagonalArc(rMinHalfKeel, rDraft, rWatHalfWth);
    BottomArcs::StoreArc(a, *this);
    rWetSurOneSec = 2.0 * (rMinHalfKeel + 2.0 * a.halfAngle * a.r);
}

// Types 5 and 7 are mirror images: one arc on the quadrant's diagonal holding the
// area the diagonal leaves over (7, bulging out, centre on the high side) or
// lacks (5, hollow, centre on the low side).
void CrossSection::BuildDiagonalArc(bool bulging, const char* name) {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double quadW = rWatHalfWth - k;
    const double beyond = rArea / 2.0 - d * k;
    const double triangle = d * quadW / 2.0;
    const double segment = bulging ? beyond - triangle : triangle - beyond;
    const BottomArcs::Arc a = BottomArcs::DiagonalArcByArea(k, d, rWatHalfWth, segment, bulging);
    if (!a.ok) {
        FallBackAfterFailedBuild(std::string("bug in ") + name);
        return;
    }
    BottomArcs::StoreArc(a, *this);
    rWetSurOneSec = 2.0 * (2.0 * a.halfAngle * a.r + k);
}

void CrossSection::Bot05DiagonalLess() { BuildDiagonalArc(false, "Bot05DiagonalLess"); }

void CrossSection::Bot06ExactDiagonal() {
    const double quadW = rWatHalfWth - rMinHalfKeel;
    rRadius = -1.0;
    xFirst = rWatHalfWth;
    yFirst = 0.0;
    rActualWatAng = std::atan(rDraft / quadW);
    rWetSurOneSec = 2.0 * (rMinHalfKeel + MathMethods::rHypo(rDraft, quadW));
}

void CrossSection::Bot07DiagonalMore() { BuildDiagonalArc(true, "Bot07DiagonalMore"); }

void CrossSection::Bot08DiagonalMost() {
    const BottomArcs::Arc a =
        BottomArcs::MostDiagonalArc(rMinHalfKeel, rDraft, rWatHalfWth, iTypeIntersection, rMaxKeelAng, rMaxWatAng);
    if (!a.ok) {
        FallBackAfterFailedBuild("bug in Bot08DiagonalMost: circle intersections not two");
        return;
    }
    BottomArcs::StoreArc(a, *this);
    rWetSurOneSec = 2.0 * (2.0 * a.halfAngle * a.r + rMinHalfKeel);
}
