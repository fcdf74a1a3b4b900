#pragma once
// One station of the 3D view: the half outline as stored (left half, x >= 0),
// the whole section heeled about its own origin, and both halves projected
// orthographically onto the screen plane for a view longitude and latitude.
// Rows 0..n-1 of the heeled and projected arrays are the left half, rows
// n..2n-1 the mirrored right half, so row i and row n+i are partners.
#include <cstdint>

#include "model/arrays/ThreeSingleArray.h"
#include "model/arrays/TwoSingleArray.h"
#include "platform/Color.h"

class cnIsotropic;
struct DrawWhat;

class PolarShape {
public:
    PolarShape();

    // Paints the projected station: fills, then seam and waterline marks, then
    // the edges of both halves, the half drawn second on top (longitude 1..179:
    // left first).
    void Draw_ppXY(cnIsotropic& canvas, const DrawWhat& what, int32_t longitude) const;
    void rawXY_to_rawTiltXY(int32_t tilt);
    void rawXY_CalcDistZeroZero();
    static double longitAngInRange(double angle);
    static double colatAngInRange(double angle);
    void rawXY_to_SphereXY(int32_t longitude, int32_t latitude);
    void rawTiltXY_to_SphereXY(int32_t longitude, int32_t latitude);
    void GetSeamJunction(float& xLeft, float& yLeft, float& xRight, float& yRight) const;
    void Draw_ppXY_Fill() {}

    // True once the station holds an outline.
    bool HasOutline() const { return rawXY.ar1.Count() > 0; }

    TwoSingleArray ppXY;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ThreeSingleArray rawXY;
    int32_t zDistance = 0;
    int32_t rawTiltDeg = 0;
    bool KnowDistZeroZero = false;
    TwoSingleArray rawTiltXY;
    platform::Color cDeckRight, cDeckLeft, cDeckFillLeft;
    platform::Color cSideRight, cSideLeft, cSideFillLeft;
    platform::Color cHullRight, cHullLeft, cHullFillLeft;
    platform::Color cSeamLine, cWaterline;
    int32_t eSeamLeft = 0, eWaterLeft = 0, eSeamRight = 0, eWaterRight = 0;
    platform::Color cSeamJunction;
    double xSphereMidWater = 0, ySphereMidSeam = 0, xSphereMidSeam = 0, ySphereMidWater = 0;
    platform::Color cDeckFillRight, cHullFillRight, cSideFillRight;

    static constexpr double kDegToRad = 0.017453293;  // the program's rounded factor
    static constexpr double kNoMin = 1999999999.0;

private:
    // Projects `n` rows of (x, y) into ppXY; `mirror` adds the right half.
    void project(const float* xs, const float* ys, int32_t n, bool mirror, int32_t longitude, int32_t latitude);
};
