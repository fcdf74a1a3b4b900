// Bottoms with one corner and no arc: the limit quadrilateral (12), an area the
// angle limits cannot hold (13), and the corner bottom a failed builder leaves.
#include <algorithm>
#include <cmath>

#include "model/sections/BottomArcs.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

using namespace CrossSectionConstants;

void CrossSection::Bot12Maximum() {
    rWetSurOneSec = 2.0 * (rMinHalfKeel + (rQuadNearCorner + rQuadFarCorner));
    rActualWatAng = rMaxWatAng;
    rRadius = -1.0;
    xFirst = rMinHalfKeel + X_ip;
    yFirst = Y_ip;
}

// The angle limits are set aside. The outline runs, like every other bottom,
// along the keel strip to the keel corner, then through one corner to the
// waterline point; the corner is placed so that the outline holds the area
// beyond the keel exactly. Lengths are measured in the quadrant (from the keel
// corner), so a keel strip neither shifts the area nor counts twice in the girth.
void CrossSection::Bot13TooBig() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double beyond = rArea / 2.0 - d * k;
    rRadius = -1.0;

    if (!(d > 0.0)) {
        // Area where the profile puts the keel at or above the waterline: there is
        // no depth to hold it. Leave a bottom flat along the waterline.
        xFirst = w;
        yFirst = -d;
        rWetSurOneSec = 2.0 * std::fabs(w);
        rActualWatAng = 0.0;
        fBuildFailed = true;
        return;
    }

    // The corner never goes past the seam: a section cannot hold more than its
    // own box, and where the draft is a fraction of a millimetre the triangle's
    // base would run out for metres. Such a section holds less than its area,
    // as no outline inside it could hold more.
    const BottomArcs::TooBigCorner c =
        BottomArcs::TooBigCornerOf(k, d, w, beyond, X_ip, Y_ip, std::max(w, rSeamHalfWth));
    xFirst = c.x;
    yFirst = c.y;
    if (c.inside) {
        rWetSurOneSec =
            2.0 * (k + MathMethods::rHypo(c.inset, d - c.rise) + MathMethods::rHypo(quadW - c.inset, c.rise));
        rActualWatAng = c.inset != 0.0 ? std::atan((d - c.rise) / c.inset) : kRightAngle;
    } else {
        rWetSurOneSec = 2.0 * (xFirst + MathMethods::rHypo(c.overhang, d));
        rActualWatAng = kRightAngle;
    }
}

// A corner bottom on the line from the middle of the diagonal: towards the
// intersection point for more area than the diagonal holds (the corner stays
// inside the limit quadrilateral), towards the inner top corner (k, 0) for less.
// The area is linear in the corner's position, so the corner is exact.
void CrossSection::FallBackAfterFailedBuild(const std::string& message) {
    if (!message.empty()) platform::ShowMessage(message);
    BotCornerFallback();
}

void CrossSection::BotCornerFallback() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double beyond = rArea / 2.0 - d * k;
    const double diagonalArea = quadW * d / 2.0;

    double cx = (k + w) / 2.0;
    double cy = -d / 2.0;
    if (beyond >= diagonalArea) {
        const double span = rQuadArea - diagonalArea;
        const double lambda = span > 0.0 ? std::min(1.0, (beyond - diagonalArea) / span) : 0.0;
        cx += lambda * (k + X_ip - cx);
        cy += lambda * (Y_ip - cy);
    } else if (diagonalArea > 0.0) {
        const double mu = std::clamp((diagonalArea - beyond) / diagonalArea, 0.0, 1.0);
        cx += mu * (k - cx);
        cy += mu * (0.0 - cy);
    }
    iTypeBottom = 12;
    rRadius = -1.0;
    xFirst = cx;
    yFirst = cy;
    rActualWatAng = std::atan2(-cy, w - cx);
    rWetSurOneSec = 2.0 * (k + MathMethods::rHypo(cx - k, cy + d) + MathMethods::rHypo(w - cx, cy));
    fBuildFailed = true;
}
