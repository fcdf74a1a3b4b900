// Bottom classification: the area beyond the keel against six reference shapes,
// from a concave corner arc up to the limit quadrilateral.
#include <cmath>

#include "model/sections/CrossSection.h"
#include "model/sections/CrossSectionConstants.h"
#include "model/curves/MathMethods.h"

using namespace CrossSectionConstants;

namespace {

struct Bands {
    double tol;       // classification tolerance, mm^2
    double beyond;    // area beyond the keel strip, one half
    double keel;      // keel strip area, both halves
    double t[6];      // T1 .. T6
    bool degenerate;  // no width beyond the keel strip, or no draft
};

Bands MakeBands(const CrossSection& s) {
    Bands b{};
    b.tol = MathMethods::rBiggerOfTwo(s.rArea * 0.0001, 0.0001);
    b.beyond = s.rArea / 2.0 - s.rDraft * s.rMinHalfKeel;
    b.keel = 2.0 * s.rDraft * s.rMinHalfKeel;
    const double w = s.rWatHalfWth - s.rMinHalfKeel;
    const double d = s.rDraft;
    b.degenerate = !(w > 0.0) || !(d > 0.0);
    b.t[0] = MathMethods::rAreaBetweenChordSquare(MathMethods::rSmallerOfTwo(d, w));
    b.t[1] = w * d / 2.0 - MathMethods::rChordArea_1Width2Depth(w, d);
    b.t[2] = w * d / 2.0;
    b.t[3] = s.rQuadDiaArcArea;
    b.t[4] = s.rQuadIsoArcArea;
    b.t[5] = s.rQuadArea;
    return b;
}

// Types 1 to 13: odd types between two reference areas, even types within the
// tolerance of one; every comparison strict, so an upper edge falls upwards.
int32_t WalkBands(const Bands& b) {
    // Area beyond the keel in a quadrant without width or depth fits no shape
    // inside it (a negative side would even square to a positive corner area):
    // only the corner bottom, which sets the limits aside, can hold it.
    if (b.degenerate) return 13;
    for (int32_t i = 0; i < 6; ++i) {
        if (b.beyond < b.t[i] - b.tol) return 2 * i + 1;
        if (b.beyond < b.t[i] + b.tol) return 2 * i + 2;
    }
    return 13;
}

}  // namespace

void CrossSection::DetermineBottomType() {
    const Bands b = MakeBands(*this);
    if (!(b.tol < rArea)) {
        iTypeBottom = 0;
        rActualWatAng = kNoAreaWaterAngle;
        rWetSurOneSec = 0.0;
        return;
    }
    if (rMinHalfKeel > 0.0 && rArea < b.keel + b.tol) {
        // Less than (-2) or just (-1) the keel strip: the girth runs along the
        // strip's bottom and side and then along the waterline.
        iTypeBottom = rArea < b.keel - b.tol ? -2 : -1;
        rWetSurOneSec = 2.0 * (rDraft + rWatHalfWth);
        rActualWatAng = 0.0;
        return;
    }
    iTypeBottom = WalkBands(b);
    if (iTypeBottom == 1 || iTypeBottom == 2) rActualWatAng = 0.0;
}

int32_t CrossSection::iWhichBottom(double keelHalf, double keelAngle, double waterAngle) {
    const Bands b = MakeBands(*this);
    if (!(b.tol < rArea)) {
        rActualWatAng = kNoAreaWaterAngle;
        rWetSurOneSec = 0.0;
        return 0;
    }
    if (keelHalf > 0.0 && rArea < b.keel + b.tol) {
        rWetSurOneSec = 2.0 * (rDraft + rWatHalfWth);
        rActualWatAng = 0.0;
        return rArea < b.keel - b.tol ? -2 : -1;
    }
    if (keelAngle < 0.01) keelAngle = kRightAngle;
    if (waterAngle < 0.01) waterAngle = kRightAngle;
    const double w = rWatHalfWth - rMinHalfKeel;
    const double d = rDraft;
    if (keelAngle < 1.5697963267948971) {
        const double q = d * std::tan(keelAngle);
        if (q < w && d * q / 5.0 < b.beyond) return -4;
    }
    if (waterAngle < 1.5697963267948967) {
        if (w * std::tan(waterAngle) < d && d * w / 5.0 < b.beyond) return -5;
    }
    const int32_t type = WalkBands(b);
    if (type == 1 || type == 2) rActualWatAng = 0.0;
    return type;
}

void CrossSection::BotMinus1KeelOnly() {
    rRadius = -1.0;
    xFirst = rWatHalfWth;
    yFirst = 0.0;
}
