// Bottom builders between the diagonal arc and the limit quadrilateral: straight
// runs along the two angle-limit lines joined by one convex arc tangent to the
// line it leaves or meets.
#include <cmath>
#include <string>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

using namespace CrossSectionConstants;

void CrossSection::Bot09SlideDiagonalMore() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double keelLimit = rMaxKeelAng;
    const double waterLimit = rMaxWatAng;
    const double beyond = rArea / 2.0 - d * k;
    const double tau = MathMethods::rBiggerOfTwo(0.0001 * beyond, 0.0001);
    const bool bottomLonger = iTypeIntersection == 3;

    // The slide point runs along the longer leg from its outer end (the diagonal
    // arc) to the iso point (the iso arc). A leg of zero length leaves no band,
    // so its slope is never used; 0 keeps it finite.
    const double pMax = bottomLonger ? X_sp : std::fabs(Y_sp);
    const double slope = bottomLonger ? (X_sp != 0.0 ? (Y_sp + d) / X_sp : 0.0)
                                      : (Y_sp != 0.0 ? (quadW - X_sp) / std::fabs(Y_sp) : 0.0);
    const auto slidePoint = [&](double p, double& sx, double& sy) {
        if (bottomLonger) {
            sx = k + p;
            sy = -d + p * slope;
        } else {
            sx = w - p * slope;
            sy = -p;
        }
    };

    double lo = 0.0;
    double hi = pMax;
    double p = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    bool met = false;
    for (int32_t attempt = 1; attempt <= 20; ++attempt) {
        p = (lo + hi) / 2.0;
        slidePoint(p, sx, sy);
        const double area =
            MathMethods::rAreaSlideQ(quadW, d, bottomLonger ? 3 : 4, sx - k, sy, waterLimit, keelLimit);
        if (area > beyond)
            hi = p;
        else
            lo = p;
        if (std::fabs(area - beyond) < tau) {
            met = true;
            break;
        }
    }

    if (bottomLonger) {
        if (!met) platform::ShowMessage("Not converging properly Bot09 TYPE 3  " + platform::Str(iPoint));
        // Arc from the slide point on the keel limit line to the waterline point.
        const double m = -sy;
        const double l = w - sx;
        const double chord = std::sqrt(l * l + m * m);
        const double a = std::atan(m / l) - (kRightAngle - keelLimit);
        const double r = chord / (2.0 * std::sin(a));
        double cx = 0.0;
        double cy = 0.0;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleHighY(sx, sy, w, 0.0, r, cx, cy, count);
        if (count != 2) {
            FallBackAfterFailedBuild("bug in Bot09: circle intersections not two: Type 3");
            return;
        }
        xCenter = cx;
        yCenter = cy;
        rRadius = r;
        angStart = kThreeHalfPi + (kRightAngle - keelLimit);
        angEnd = angStart + 2.0 * a;
        rActualWatAng = std::atan(m / l) + a;
        rWetSurOneSec = 2.0 * (k + std::sqrt(p * p + (p * slope) * (p * slope)) + 2.0 * a * rRadius);
    } else {
        if (!met) {
            FallBackAfterFailedBuild("Not converging properly Bot9 Type 4  " + platform::Str(iPoint));
            return;
        }
        // Arc from the keel corner to the slide point on the water limit line.
        const double m = -sy;
        const double h = d - m;
        const double x = sx - k;
        const double chord = std::sqrt(h * h + x * x);
        const double a = std::atan(x / h) - (kRightAngle - waterLimit);
        const double r = chord / (2.0 * std::sin(a));
        double cx = 0.0;
        double cy = 0.0;
        int32_t count = 0;
        MathMethods::IntersectTwoSameCircleHighY(sx, sy, k, -d, r, cx, cy, count);
        if (count != 2) {
            FallBackAfterFailedBuild("bug in Bot09: Type 4 two circles do not intersect POINT " +
                                     platform::Str(iPoint));
            return;
        }
        xCenter = cx;
        yCenter = cy;
        rRadius = r;
        angEnd = kTwoPi - (kRightAngle - waterLimit);
        angStart = angEnd - 2.0 * a;
        rActualWatAng = waterLimit;
        rWetSurOneSec = 2.0 * (k + std::sqrt((p * slope) * (p * slope) + p * p) + 2.0 * a * rRadius);
    }
}

void CrossSection::Bot10SquareDiagonal() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double r = rQuadChord / (2.0 * std::sin(rIsoAngle));
    const bool bottomLonger = iTypeIntersection == 3;
    double cx = 0.0;
    double cy = 0.0;
    int32_t count = 0;
    if (bottomLonger)
        MathMethods::IntersectTwoSameCircleHighY(X_sp + k, Y_sp, w, 0.0, r, cx, cy, count);
    else
        MathMethods::IntersectTwoSameCircleHighY(X_sp + k, Y_sp, k, -d, r, cx, cy, count);
    if (count != 2) {
        if (bottomLonger) {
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
    xCenter = cx;
    yCenter = cy;
    rRadius = r;
    angStart = kThreeHalfPi + (kRightAngle - rMaxKeelAng);
    angEnd = angStart + 2.0 * rIsoAngle;
    rActualWatAng = rMaxWatAng;
    rWetSurOneSec = 2.0 * (2.0 * rIsoAngle * r + k + rQuadFarCorner - rQuadNearCorner);
}

void CrossSection::Bot11LessSquare() {
    const double k = rMinHalfKeel;
    const double d = rDraft;
    const double w = rWatHalfWth;
    const double quadW = w - k;
    const double keelLimit = rMaxKeelAng;
    const double waterLimit = rMaxWatAng;
    const double beyond = rArea / 2.0 - d * k;

    const double isoQuad = quadW * d - (quadW - X_sp) * d / 2.0 - (d + Y_sp) * quadW / 2.0;
    const double t = MathMethods::rIsoSide_1Area2BigSide3BigBase(beyond - isoQuad, rQuadNearCorner, rQuadChord);
    const bool bottomLonger = iTypeIntersection == 3;
    const double sideLeg = bottomLonger ? rQuadNearCorner : rQuadFarCorner;
    const double bottomLeg = bottomLonger ? rQuadFarCorner : rQuadNearCorner;

    double p1x = w - std::cos(waterLimit) * (sideLeg - t);
    double p1y = -std::sin(waterLimit) * (sideLeg - t);
    double p2x = k + std::sin(keelLimit) * (bottomLeg - t);
    double p2y = -d + std::cos(keelLimit) * (bottomLeg - t);
    if (std::fabs(p1x - w) < 0.0001) p1x = w;
    if (std::fabs(p1y) < 0.0001) p1y = 0.0;
    if (std::fabs(p2x - w) < 0.0001) p2x = w;
    if (std::fabs(p2y) < 0.0001) p2y = 0.0;

    const double r = MathMethods::rDistance2Points(p1x, p1y, p2x, p2y) / (2.0 * std::sin(rIsoAngle));
    double cx = 0.0;
    double cy = 0.0;
    int32_t count = 0;
    MathMethods::IntersectTwoSameCircleHighY(p1x, p1y, p2x, p2y, r, cx, cy, count);
    if (count != 2) {
        FallBackAfterFailedBuild("bug in Bottom11: circle intersections not two");
        return;
    }
    xCenter = cx;
    yCenter = cy;
    rRadius = r;
    angStart = kThreeHalfPi + (kRightAngle - keelLimit);
    angEnd = angStart + 2.0 * rIsoAngle;
    rActualWatAng = waterLimit;
    rWetSurOneSec = 2.0 * (k + rQuadNearCorner + rQuadFarCorner - 2.0 * t + 2.0 * rIsoAngle * r);
}
