#pragma once
// The rules the curve draws on a plain canvas share: one scale chosen by one
// whole-number comparison, and the row of the design waterline.
#include <cstdint>

namespace platform {
class Graphics;
}

namespace PlainCanvas {

// Pixels per millimetre: the length fills the width when
// extent × (width − 1) < length × (height − 1), else the extent fills the height
// (equality included). The products are whole numbers in 64 bits. A length or
// extent of 0 gives a scale whose pixels are all refused.
double Scale(int32_t length, int32_t extent, int32_t width, int32_t height);

// round(height × (1 − percent / 100)): the waterline `percent` of the height above the bottom edge.
int32_t WaterlineRow(int32_t height, int32_t percent);

// Column round(s × x) and row zeroRow + round(s × down), left out (false) when
// either is not a number.
bool Pixel(double s, double x, int32_t zeroRow, double down, int32_t& column, int32_t& row);

}  // namespace PlainCanvas
