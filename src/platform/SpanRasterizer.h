#pragma once
// Scan conversion of filled polygons with whole-pixel vertices onto a buffer of
// 32-bit pixels, giving exactly the pixels of the Qt layer's aliased painter
// (odd-even rule, a solid opaque colour, no clip but the buffer's edges).
//
// The painter's rasteriser works in fixed point: vertices in 26.6, edge
// positions and slopes in 16.16, each edge cut at the buffer's left and right
// edges before it is stepped row by row. A pixel of row y is filled when its
// column lies in a span [x0, x1) between crossings at the centre of the row;
// the crossings are those fixed-point positions, rounded as the painter rounds
// them. The same arithmetic here gives the same pixels at a small part of the
// painter's cost, for the short polygons that the 3D view and the slices fill
// by the thousand.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class SpanRasterizer {
public:
    // Pixels of `width` x `height`, a row every `stride` pixels.
    struct Target {
        uint32_t* bits = nullptr;
        std::ptrdiff_t stride = 0;
        int32_t width = 0, height = 0;
    };

    // The largest vertex coordinate, in either sign, for which the fixed-point
    // steps stay within 32 bits as they do in the painter.
    static constexpr int32_t kCoordinateLimit = 16000;

    // Fills the polygon of `count` vertices given as x, y pairs from `xy` on,
    // closed from the last vertex to the first. False, with nothing drawn, for a
    // polygon this cannot promise the painter's pixels for (a vertex beyond the
    // coordinate limit); the caller then lets the painter fill it.
    bool FillPolygon(const int32_t* xy, std::size_t count, const Target& target, uint32_t pixel);

private:
    // One edge from row `top` to row `bottom`, both included, crossing the row
    // centre of `top` at `x` and moving `delta` a row (16.16).
    struct Edge {
        int32_t x, delta, top, bottom;
    };
    void addEdge(int32_t ax, int32_t ay, int32_t bx, int32_t by, bool clipping);
    bool clip(int32_t& x, int32_t& top, int32_t& bottom, int32_t slope, int32_t edge);
    void scan(const Target& target, uint32_t pixel);

    int32_t top_ = 0, bottom_ = 0;      // the rows the polygon may touch
    int32_t leftFP_ = 0, rightFP_ = 0;  // the buffer's left and right edges, 16.16
    // Kept between polygons for their storage.
    std::vector<Edge> edges_;
    std::vector<int32_t> rowStart_;  // where each row's crossings start in columns_
    std::vector<int32_t> columns_;   // the crossings, row after row
};

}  // namespace platform
