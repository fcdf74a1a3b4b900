#pragma once
// The pixel rules of QtGraphics that Qt's rasteriser does not give by itself.
#include <QPolygonF>
#include <cstdint>

namespace platform::qt::RasterShapes {

// The pixels of row y whose centres lie in the ellipse inscribed in the box
// (left, top, width, height): first..last; false when the row has none.
bool OvalSpan(double left, double top, double width, double height, int64_t y, int64_t& first, int64_t& last);

// The area a square pen of the given width covers when dragged from (x1, y1) to
// (x2, y2), hanging right and down from the path: the convex hull of the pen's
// corners at both ends.
QPolygonF PenSweep(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth);

}  // namespace platform::qt::RasterShapes
