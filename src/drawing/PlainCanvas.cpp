/*
 * Turns hull millimetres into pixels of a plain canvas: one scale and one waterline row hold for a
 * whole drawing, and Pixel applies both to each point.
 */
#include "drawing/PlainCanvas.h"

#include "drawing/PixelRule.h"

namespace PlainCanvas {

double Scale(int32_t length, int32_t extent, int32_t width, int32_t height) {
    const int64_t across = static_cast<int64_t>(extent) * (static_cast<int64_t>(width) - 1);
    const int64_t along = static_cast<int64_t>(length) * (static_cast<int64_t>(height) - 1);
    // Length 5000 and extent 1000 on 501 × 201 pixels compare 500000 with 1000000: 500 / 5000 =
    // 0.1.
    if (across < along) return (width - 1.0) / length;
    return (height - 1.0) / extent;
}

int32_t WaterlineRow(int32_t height, int32_t percent) {
    int32_t row = 0;
    PixelRule::Round(height * (1.0 - percent / 100.0), row);
    return row;
}

bool Pixel(double s, double x, int32_t zeroRow, double down, int32_t& column, int32_t& row) {
    int32_t offset = 0;
    if (!PixelRule::Round(s * x, column) || !PixelRule::Round(s * down, offset)) return false;
    row = PixelRule::Add(zeroRow, offset);
    return true;
}

}  // namespace PlainCanvas
