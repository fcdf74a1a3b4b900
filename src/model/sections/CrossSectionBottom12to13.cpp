// Bottoms with one corner and no arc: the limit quadrilateral (12), an area the
// angle limits cannot hold (13), and the corner bottom a failed builder leaves.
#include <algorithm>
#include <cmath>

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
    const double box = quadW * d;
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

    if (beyond < box) {
        // The outline cuts (box - beyond) off the quadrant: the corner moves from
        // the quadrant's outer bottom corner inboard and upward.
        const double cutTwice = 2.0 * (box - beyond);
        double m;
        double o;
        if (quadW - X_ip > 0.0001) {
            const double slope = (d - Y_ip) / (quadW - X_ip);
            m = cutTwice / (d + slope * quadW);
            o = slope * m;
        } else {
            m = 0.0;
            o = cutTwice / quadW;
        }
        xFirst = w - m;
        yFirst = -d + o;
        rWetSurOneSec = 2.0 * (k + MathMethods::rHypo(m, d - o) + MathMethods::rHypo(quadW - m, o));
        rActualWatAng = m != 0.0 ? std::atan((d - o) / m) : kRightAngle;
    } else {
        // More than the whole quadrant: a corner at the keel level outboard of the
        // waterline point; the triangle beyond w holds the surplus, so its base is
        // twice the surplus over the draft.
        // The corner never goes past the seam: a section cannot hold more than
        // its own box, and where the draft is a fraction of a millimetre the
        // triangle's base would run out for metres. Such a section holds less
        // than its area, as no outline inside it could hold more.
        const double e = std::max(2.0 * (box - beyond) / d, w - std::max(w, rSeamHalfWth));
        xFirst = w - e;
        yFirst = -d;
        rWetSurOneSec = 2.0 * (xFirst + MathMethods::rHypo(e, d));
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
