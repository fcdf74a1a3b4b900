#pragma once
// Helpers for the curve-draw tests: recorded lines read back as model points on
// an equal-scale canvas whose frame is set by hand.
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/cnIsotropic.h"
#include "platform/RecordingGraphics.h"

namespace drawtest {

using Args = std::vector<int32_t>;

// pixel = round(mm × scale) + zero, y up.
inline void Frame(cnIsotropic& c, double scale, int32_t zeroX, int32_t zeroY) {
    c.xToPixel = scale;
    c.yToPixel = -scale;
    c.xZeroPix = zeroX;
    c.yZeroPix = zeroY;
}

struct Segment {
    double x1, y1, x2, y2;  // model mm
    platform::Color colour;
};

// The recorded lines of a canvas framed by Frame(), back in model millimetres.
inline std::vector<Segment> ModelSegments(const platform::RecordingGraphics& g, const cnIsotropic& c) {
    std::vector<Segment> out;
    for (const auto& call : g.CallsOf("DrawLine")) {
        const auto& a = call.args;
        out.push_back({(a[0] - c.xZeroPix) / c.xToPixel, (c.yZeroPix - a[1]) / c.xToPixel,
                       (a[2] - c.xZeroPix) / c.xToPixel, (c.yZeroPix - a[3]) / c.xToPixel, call.colour});
    }
    return out;
}

// Cubic Bezier by the Bernstein form, independent of the code's polynomial form.
inline double Bernstein(double p0, double p1, double p2, double p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

}  // namespace drawtest
