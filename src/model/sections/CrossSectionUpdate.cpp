// The section update: defining values from the design's curves, the meeting
// point of the two angle-limit lines and the reference areas of the quadrant.
#include <cmath>
#include <stdexcept>

#include "model/curves/Birdview.h"
#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"

using namespace CrossSectionConstants;

void CrossSection::UpdateProperties() {
    UpdateHexPoints();
    GetIntersectionPoint();
    UnderwaterQuadAssignBasicProperties();
    DetermineBottomType();
    BuildBottom();
}

void CrossSection::BuildBottom() {
    fBuildFailed = false;
    switch (iTypeBottom) {
        case 1: Bot01LessSquare(); break;
        case 2: Bot02SquareDiagonal(); break;
        case 3: Bot03SlideDiagonalLess(); break;
        case 4: Bot04DiagonalLeast(); break;
        case 5: Bot05DiagonalLess(); break;
        case 6: Bot06ExactDiagonal(); break;
        case 7: Bot07DiagonalMore(); break;
        case 8: Bot08DiagonalMost(); break;
        case 9: Bot09SlideDiagonalMore(); break;
        case 10: Bot10SquareDiagonal(); break;
        case 11: Bot11LessSquare(); break;
        case 12: Bot12Maximum(); break;
        case 13: Bot13TooBig(); break;
        default: break;  // 0, -1, -2: the classification has set angle and girth
    }
}

void CrossSection::UpdateHexPoints() {
    Kayak* design = owner_;
    if (design == nullptr) throw std::logic_error("CrossSection: the section belongs to no design");
    // In this order: the curve evaluators may adjust their own state on the way
    // (the deck its check of the points, the draft its straight runs and with them
    // a steep end's exponent, each evaluator the answers it keeps).
    rDeckHt = design->SV->rDeckHeightAtPoint(iPoint);
    rSeamHt = design->SV->rSeamHeightAtPoint(iPoint);
    rSeamHalfWth = design->BV->rSeamWidthHalfAtPoint(iPoint);
    rWatHalfWth = design->BV->rWatWthHalfAtPoint(iPoint);
    rDraft = design->SV->rDraftAtPoint(iPoint);
    rArea = design->CA->rAreaAtPoint(iPoint);

    rMinHalfKeel = static_cast<double>(design->BV->iMinKeelHalf);
    // The keel strip never holds more than the area: narrow it to hold the whole
    // area, a micron short. (A positive product implies a positive draft.)
    if (rArea < rDraft * rMinHalfKeel * 2.0) rMinHalfKeel = rArea / (rDraft * 2.0) - 0.000001;

    const XsecGroup& group = *design->XG;
    rMaxKeelAng = group.rMaxKeelAng;
    rMaxWatAng = group.rMaxWatAng;
    if (group.iSideConstraint == 1 && group.iAreaTooSmallForAng < rArea) {
        // The line from the waterline point up to the seam point, less the margin;
        // negative for a seam inside the waterline point. A seam straight above
        // (or on) the waterline point puts no limit on the side: a right angle.
        const double run = rSeamHalfWth - rWatHalfWth;
        const double lineAngle = run == 0.0 ? kRightAngle : std::atan(rSeamHt / run);
        rMaxWatAng = MathMethods::rSmallerOfTwo(
            rMaxWatAng, lineAngle - static_cast<double>(group.iAddAngSide) * kDegreesToRadians);
    }
}

void CrossSection::GetIntersectionPoint() {
    const double d = rDraft;
    if (rMinHalfKeel > 0.0 && d > 0.0 && rArea < 2.0 * d * rMinHalfKeel) rMinHalfKeel = rArea / (2.0 * d);
    const double w = rWatHalfWth - rMinHalfKeel;

    X_ip = 0.0;
    Y_ip = 0.0;
    double k = rMaxKeelAng;
    double a = rMaxWatAng;
    const bool waterRight = std::fabs(a - kRightAngle) < 0.00001;
    const bool keelRight = std::fabs(k - kRightAngle) < 0.00001;
    if (waterRight) a = kRightAngle;
    if (keelRight) k = kRightAngle;
    rMaxKeelAng = k;
    rMaxWatAng = a;

    // A quadrant without width or depth (entry and exit stations, a keel above
    // the waterline) has no diagonal to measure the limits against: atan(w/d)
    // would be 0/0 there. Its limit lines meet at the far corner, as with right
    // limits, and the limits stay as set.
    if ((waterRight && keelRight) || !(w > 0.0) || !(d > 0.0)) {
        X_ip = w;
        Y_ip = -d;
        iTypeIntersection = d < w ? 3 : 4;
        return;
    }

    const double g = std::atan(w / d);  // the diagonal's angle from the vertical
    rMaxKeelAng = MathMethods::rBiggerOfTwo(k, g + 0.00001);
    rMaxWatAng = MathMethods::rBiggerOfTwo(a, (kRightAngle - g) + 0.00001);
    if (waterRight) {
        X_ip = w;
        Y_ip = -d + w * std::tan(kRightAngle - rMaxKeelAng);
    } else if (keelRight) {
        X_ip = w - d * std::tan(kRightAngle - rMaxWatAng);
        Y_ip = -d;
    } else {
        X_ip = (d - w * std::tan(rMaxWatAng)) / (std::tan(kRightAngle - rMaxKeelAng) - std::tan(rMaxWatAng));
        Y_ip = -d + X_ip * std::tan(kRightAngle - rMaxKeelAng);
    }
    const double bottomLeg2 = X_ip * X_ip + (d + Y_ip) * (d + Y_ip);
    const double sideLeg2 = Y_ip * Y_ip + (w - X_ip) * (w - X_ip);
    iTypeIntersection = bottomLeg2 >= sideLeg2 ? 3 : 4;
}

void CrossSection::UnderwaterQuadAssignBasicProperties() {
    const double w = rWatHalfWth - rMinHalfKeel;
    const double d = rDraft;
    const double k = rMaxKeelAng;
    const double a = rMaxWatAng;
    const double xi = X_ip;
    const double yi = Y_ip;

    rQuadChord = -1.0;
    rQuadAngle = -1.0;
    rQuadArea = -1.0;
    rQuadDiaArcArea = -1.0;
    rQuadIsoArcArea = -1.0;
    rQuadNearCorner = -1.0;
    rIsoAngle = 0.0;
    // Negative widths and depths are as degenerate as zero ones.
    if (!(w > 0.0) || !(d > 0.0)) return;

    const double side = MathMethods::rHypo(w - xi, yi);
    const double bottom = MathMethods::rHypo(xi, d + yi);
    const double diagonal = MathMethods::rHypo(w, d);
    double gamma;  // chord angle of the diagonal arc
    if (iTypeIntersection == 3) {
        rQuadNearCorner = side;
        rQuadFarCorner = bottom;
        X_sp = xi * (bottom - side) / bottom;
        Y_sp = -d + (d + yi) * (bottom - side) / bottom;
        rQuadChord = MathMethods::rHypo(w - X_sp, Y_sp);
        gamma = k - std::atan(w / d);
    } else {
        rQuadNearCorner = bottom;
        rQuadFarCorner = side;
        X_sp = w - (w - xi) * (side - bottom) / side;
        Y_sp = yi * (side - bottom) / side;
        rQuadChord = MathMethods::rHypo(X_sp, d + Y_sp);
        gamma = a - std::atan(d / w);
    }
    rQuadArea = w * d - w * (d + yi) / 2.0 - (w - xi) * d / 2.0;
    rQuadAngle = (kThreeHalfPi - k) - a;
    rIsoAngle = (2.0 * k + 2.0 * a - kPi) / 4.0;
    rQuadDiaArcArea = w * d / 2.0 + MathMethods::rChordArea_1Chord2ChordAngle(diagonal, gamma);
    rQuadIsoArcArea = w * d - (w - X_sp) * d / 2.0 - (d + Y_sp) * w / 2.0 +
                      MathMethods::rChordArea_1Chord2ChordAngle(rQuadChord, rIsoAngle);
}
