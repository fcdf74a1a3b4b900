#pragma once
// The pixel rules of QtGraphics that Qt's rasteriser does not give by itself.
#include <QPolygonF>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform::qt::RasterShapes {

// The pixels of row y whose centres lie in the ellipse inscribed in the box
// (left, top, width, height): first..last; false when the row has none.
bool OvalSpan(double left, double top, double width, double height, int64_t y, int64_t& first, int64_t& last);

// The area a square pen of the given width covers when dragged from (x1, y1) to
// (x2, y2), hanging right and down from the path: the convex hull of the pen's
// corners at both ends.
QPolygonF PenSweep(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth);

// Qt's own pixels for a one-pixel aliased line between whole-pixel end points,
// both ends drawn (its cosmetic pen with square caps), worked in its 26.6 and
// 16.16 fixed point so that every pixel lands where Qt would put it. Only for
// lines that lie wholly on the image: Qt clips the others in floating point
// first, which can move their pixels. Calls put(x, y) once for each pixel.
template <class Put>
inline void CosmeticLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Put&& put) {
    if (x1 == x2 && y1 == y2) {
        put(x1, y1);
        return;
    }
    // One step along the major axis: the walk below sets just the two ends,
    // and most pieces of a finely sampled outline are this short.
    if (std::abs(x2 - x1) <= 1 && std::abs(y2 - y1) <= 1) {
        put(x1, y1);
        put(x2, y2);
        return;
    }
    // One minor coordinate per major step, stepped from half a pixel before the
    // first end (the square cap) to half a pixel past the last.
    auto walk = [&put](int32_t a1, int32_t b1, int32_t a2, int32_t b2, bool aIsX) {
        if (a1 > a2) {
            std::swap(a1, a2);
            std::swap(b1, b2);
        }
        const int64_t num = static_cast<int64_t>(b2 - b1) * 64 * 65536;
        const int32_t inc = static_cast<int32_t>(num / ((a2 - a1) * 64));
        int32_t b = b1 * 64 * 1024 - (inc >> 1);
        const int32_t aStart = a1 * 64 - 32;
        const int32_t round = inc > 0 ? 32 : 0;
        b += ((a1 * 64) + round - aStart) * inc >> 6;
        for (int32_t a = a1; a <= a2; ++a, b += inc) {
            if (aIsX)
                put(a, b >> 16);
            else
                put(b >> 16, a);
        }
    };
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        walk(y1, x1, y2, x2, false);
    else
        walk(x1, y1, x2, y2, true);
}

}  // namespace platform::qt::RasterShapes
