// Bottom builders between the diagonal arc and the limit quadrilateral: straight
// runs along the two angle-limit lines joined by one convex arc tangent to the
// line it leaves or meets. The arcs are shared with the group's outline builders.
#include <string>

#include "model/sections/BottomArcs.h"
#include "model/sections/CrossSection.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

void CrossSection::Bot09SlideDiagonalMore() {
    const double k = rMinHalfKeel;
    const BottomArcs::SlideMore slide = BottomArcs::SlideMoreSearch(*this, k);
    const BottomArcs::Arc& a = slide.arc;
    if (slide.keelLine) {
        if (!slide.met) platform::ShowMessage("Not converging properly Bot09 TYPE 3  " + platform::Str(iPoint));
        if (!a.ok) {
            FallBackAfterFailedBuild("bug in Bot09: circle intersections not two: Type 3");
            return;
        }
    } else {
        if (!slide.met) {
            FallBackAfterFailedBuild("Not converging properly Bot9 Type 4  " + platform::Str(iPoint));
            return;
        }
        if (!a.ok) {
            FallBackAfterFailedBuild("bug in Bot09: Type 4 two circles do not intersect POINT " +
                                     platform::Str(iPoint));
            return;
        }
    }
    BottomArcs::StoreArc(a, *this);
    rWetSurOneSec = 2.0 * (k + slide.straight + 2.0 * a.halfAngle * rRadius);
}

void CrossSection::Bot10SquareDiagonal() {
    const BottomArcs::Arc a = BottomArcs::IsoArc(*this, rMinHalfKeel);
    if (!a.ok) {
        if (iTypeIntersection == 3) {
            FallBackAfterFailedBuild("bug in Bot10: circle intersections not two: Type 3");
        } else {
            // The listing describes the section as classified, before the fallback.
            platform::ShowMessage("bug in Bot10: circle intersections not two: Type 4, POINT: " +
                                  platform::Str(iPoint));
            DisplayParameters();
            FallBackAfterFailedBuild("");
        }
        return;
    }
    BottomArcs::StoreArc(a, *this);
    rWetSurOneSec = 2.0 * (2.0 * rIsoAngle * a.r + rMinHalfKeel + rQuadFarCorner - rQuadNearCorner);
}

void CrossSection::Bot11LessSquare() {
    const double k = rMinHalfKeel;
    const BottomArcs::LimitFillet f = BottomArcs::LimitFilletArc(*this, k, false);
    if (!f.arc.ok) {
        FallBackAfterFailedBuild("bug in Bottom11: circle intersections not two");
        return;
    }
    BottomArcs::StoreArc(f.arc, *this);
    rWetSurOneSec = 2.0 * (k + rQuadNearCorner + rQuadFarCorner - 2.0 * f.t + 2.0 * rIsoAngle * f.arc.r);
}
