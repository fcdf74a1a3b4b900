#include "platform/SpanRasterizer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr int32_t kOne = 65536;  // 1.0 in 16.16

int32_t floorToInt(int32_t fp) { return fp >> 16; }

// Sets `count` pixels from `p` on, eight at a time: a span of a filled section
// is some fifty pixels, and the compiler leaves a plain loop unvectorised. A
// span of eight or more ends with eight that overlap the last ones set. The
// pixel stays in a register: read back from memory for every store, it waits
// on the stores before it.
#if defined(__SSE2__)
inline __attribute__((always_inline)) void fillSpan(uint32_t* p, int32_t count, uint32_t pixel) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    auto put = [four](uint32_t* at) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), four); };
    if (count >= 8) {
        uint32_t* const last = p + count - 8;
        for (; p < last; p += 8) {
            put(p);
            put(p + 4);
        }
        put(last);
        put(last + 4);
        return;
    }
    if (count >= 4) {
        put(p);
        put(p + count - 4);
        return;
    }
    for (; count > 0; --count) *p++ = pixel;
}
#else
inline __attribute__((always_inline)) void fillSpan(uint32_t* p, int32_t count, uint32_t pixel) {
    const uint64_t two = (uint64_t{pixel} << 32) | pixel;
    const uint64_t eight[4] = {two, two, two, two};
    if (count >= 8) {
        uint32_t* const last = p + count - 8;
        for (; p < last; p += 8) std::memcpy(p, eight, sizeof eight);
        std::memcpy(last, eight, sizeof eight);
        return;
    }
    if (count >= 4) {
        std::memcpy(p, eight, sizeof eight / 2);
        std::memcpy(p + count - 4, eight, sizeof eight / 2);
        return;
    }
    for (; count > 0; --count) *p++ = pixel;
}
#endif

}  // namespace

bool SpanRasterizer::FillPolygon(const int32_t* xy, std::size_t count, const Target& target, uint32_t pixel) {
    if (count < 3 || target.bits == nullptr || target.width <= 0 || target.height <= 0) return true;
    // The extremes first, in a loop with no exit that the compiler can widen;
    // a vertex beyond the limit leaves one of them beyond it.
    int32_t minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (std::size_t i = 1; i < count; ++i) {
        const int32_t x = xy[2 * i], y = xy[2 * i + 1];
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (minX < -kCoordinateLimit || maxX > kCoordinateLimit || minY < -kCoordinateLimit || maxY > kCoordinateLimit)
        return false;
    // Rows whose centres lie between the highest and lowest vertex.
    top_ = std::max(0, minY);
    bottom_ = std::min(target.height - 1, maxY - 1);
    if (top_ > bottom_) return true;
    leftFP_ = 0;
    rightFP_ = target.width * kOne;
    // An edge between columns 1 and width - 2 crosses every row centre well
    // inside the buffer (the fixed-point error stays under half a pixel over
    // the longest edge), so cutting it at the sides would leave it as it is.
    const bool clipping = minX < 1 || maxX > target.width - 2;
    edges_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + 1 == count ? 0 : i + 1;
        addEdge(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1], clipping);
    }
    // Every edge within the rows found above; should the cutting at the sides
    // ever give one that is not, the painter fills the polygon instead. An edge
    // not cut is within them as addEdge makes it.
    if (clipping)
        for (const Edge& e : edges_)
            if (e.top < top_ || e.top > e.bottom || e.bottom > bottom_) return false;
    scan(target, pixel);
    return true;
}

// The edge from a to b cut to the rows and columns of the buffer. The
// painter's steps in its own units: the vertices in 26.6, so that a whole-pixel
// vertex y crosses row centres y .. y' - 1, and x at the first row centre in
// 16.16 with half a pixel added, so that a pixel whose centre the edge passes
// starts or ends the span. A horizontal edge crosses no row centre.
// Inline in the polygon's loop: a section's polygon has some hundred edges,
// most a pixel or two long, and the call cost a third of each.
inline __attribute__((always_inline)) void SpanRasterizer::addEdge(int32_t ax, int32_t ay, int32_t bx, int32_t by,
                                                                   bool clipping) {
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    int32_t top = std::max(top_, ay);
    int32_t bottom = std::min(bottom_, by - 1);
    if (top > bottom) return;
    const int32_t aFP = kOne / 2 + ax * kOne;
    if (bx == ax) {
        edges_.push_back({std::clamp(aFP, leftFP_, rightFP_), 0, top, bottom});
        return;
    }
    // The slope in floating point, truncated to 16.16, as the painter takes it.
    const double slope = static_cast<double>(bx - ax) / static_cast<double>(by - ay);
    const auto slopeFP = static_cast<int32_t>(slope * kOne);
    // The painter's 16.16 product: the 64-bit product shifted down (a floor).
    int32_t x = aFP + static_cast<int32_t>((int64_t{slopeFP} * ((int64_t{top} - ay) * kOne + kOne / 2)) >> 16);
    if (clipping) {
        if (clip(x, top, bottom, slopeFP, leftFP_)) return;
        if (clip(x, top, bottom, slopeFP, rightFP_)) return;
    }
    edges_.push_back({x, slopeFP, top, bottom});
}

// Replaces the part of the edge beyond the buffer's left or right side by a
// vertical edge on that side, so that spans stay on the buffer and keep their
// parity. True when nothing of the sloped edge is left to add.
bool SpanRasterizer::clip(int32_t& x, int32_t& top, int32_t& bottom, int32_t slope, int32_t edge) {
    const bool right = edge == rightFP_;
    if (x == edge) {
        if ((slope > 0) ^ right) return false;
        edges_.push_back({edge, 0, top, bottom});
        return true;
    }
    const auto last = static_cast<int32_t>(x + int64_t{slope} * (bottom - top));
    if (last == edge) {
        if ((slope < 0) ^ right) return false;
        edges_.push_back({edge, 0, top, bottom});
        return true;
    }
    if ((last < edge) ^ (x < edge)) {
        // The rows to the crossing, in floating point as the painter finds them.
        const auto rows = static_cast<int32_t>(static_cast<double>(edge - x) / (slope / static_cast<double>(kOne)));
        if ((x < edge) ^ right) {
            // The top part lies outside.
            const int32_t height = floorToInt(rows + 1);
            const int32_t middle = top + height;
            edges_.push_back({edge, 0, top, middle});
            if (middle == bottom) return true;
            x = static_cast<int32_t>(x + int64_t{slope} * (height + 1));
            top = middle + 1;
        } else {
            // The bottom part lies outside.
            const int32_t middle = top + floorToInt(rows);
            if (middle != bottom) {
                edges_.push_back({edge, 0, middle + 1, bottom});
                bottom = middle;
            }
        }
        return false;
    }
    if ((x < edge) ^ right) {
        edges_.push_back({edge, 0, top, bottom});
        return true;
    }
    return false;
}

// Each edge leaves its column at every row it crosses; each row's columns,
// sorted, pair up into the spans to fill (odd-even: every crossing turns the
// inside over, whichever way the edge runs).
void SpanRasterizer::scan(const Target& target, uint32_t pixel) {
    if (edges_.empty()) return;
    const auto rows = static_cast<std::size_t>(bottom_ - top_ + 1);
    // Where each row's crossings start: the edges that begin on a row less
    // those that ended on the one before, summed down the rows into counts and
    // the counts into starts.
    rowStart_.assign(rows + 1, 0);
    int32_t* const start = rowStart_.data();
    for (const Edge& e : edges_) {
        ++start[e.top - top_];
        --start[e.bottom - top_ + 1];
    }
    int32_t crossings = 0, total = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        crossings += start[r];
        start[r] = total;
        total += crossings;
    }
    start[rows] = total;
    if (columns_.size() < static_cast<std::size_t>(total)) columns_.resize(static_cast<std::size_t>(total));
    int32_t* const column = columns_.data();
    for (const Edge& e : edges_) {
        int32_t x = e.x;
        for (int32_t y = e.top - top_; y <= e.bottom - top_; ++y, x += e.delta) column[start[y]++] = floorToInt(x);
    }
    // Each row's start has moved on to the next row's: row r's crossings run
    // from start[r - 1] (0 for the first row) to start[r].
    int32_t first = 0;
    uint32_t* row = target.bits + static_cast<std::ptrdiff_t>(top_) * target.stride;
    for (std::size_t r = 0; r < rows; ++r, row += target.stride) {
        int32_t* const c = column + first;
        const int32_t n = start[r] - first;
        first = start[r];
        // Clipping keeps crossings within 0..width; the bounds guard the buffer all the same.
        if (n == 2) {  // nearly every row of a section
            const int32_t a = std::clamp(std::min(c[0], c[1]), 0, target.width);
            const int32_t b = std::clamp(std::max(c[0], c[1]), 0, target.width);
            if (b > a) fillSpan(row + a, b - a, pixel);
            continue;
        }
        for (int32_t i = 1; i < n; ++i) {
            const int32_t v = c[i];
            int32_t j = i;
            for (; j > 0 && v < c[j - 1]; --j) c[j] = c[j - 1];
            c[j] = v;
        }
        for (int32_t i = 0; i + 1 < n; i += 2) {
            const int32_t a = std::clamp(c[i], 0, target.width), b = std::clamp(c[i + 1], 0, target.width);
            if (b > a) fillSpan(row + a, b - a, pixel);
        }
    }
}

}  // namespace platform
