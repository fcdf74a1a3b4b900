// Filled polygons set on the image directly must be the painter's own pixels:
// the 3D view and the slices fill thousands of small polygons side by side, and
// a row one pixel short or a crossing rounded the other way shows as a seam or
// a colour bleeding into its neighbour. Each case draws a batch of polygons in
// changing colours once with the rasteriser on the image's pixels and once
// with QPainter (aliased, no pen, a solid brush, odd-even), and requires the
// two images to be the same pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/SpanRasterizer.h"
#include "platform/qt/QtGraphics.h"

using platform::SpanRasterizer;

namespace {

using Polygon = std::vector<int32_t>;  // x, y pairs

// A linear congruential generator whose whole state is the seed. Unsigned arithmetic wraps, so a
// seed gives the same sequence everywhere and a failing polygon can be drawn again. Adding,
// dropping or reordering a draw changes every polygon after it.
struct Random {
    uint32_t seed;
    int Next(int lo, int hi) {  // lo..hi, both included
        seed = seed * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat after short periods in a generator
        // that wraps at a power of two. The caller must keep hi at or above lo: with hi equal to
        // lo - 1 the divisor would be zero.
        return lo + static_cast<int>((seed >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }
};

// The multipliers are odd, so 256 polygons in a row get different colours; polygon 1 is (37, 91,
// 53). No n gives 255 in all three channels, so a fill always stands out from the white ground.
// qRgb sets full alpha, so the value is the same premultiplied or not.
QRgb Shade(size_t n) {
    return qRgb(static_cast<int>(n * 37 % 256), static_cast<int>(n * 91 % 256), static_cast<int>(n * 53 % 256));
}

struct Batch {
    const char* name;
    int width, height;
    std::function<std::vector<Polygon>(Random&, int w, int h)> make;
};

// GoogleTest finds this overload by argument type and prints the batch's name in place of the raw
// bytes of the struct.
void PrintTo(const Batch& b, std::ostream* os) { *os << b.name; }

// The generator goes by reference, so each polygon carries on the sequence where the last one
// stopped.
std::vector<Polygon> Many(Random& r, int count, const std::function<Polygon(Random&)>& one) {
    std::vector<Polygon> out;
    for (int i = 0; i < count; ++i) out.push_back(one(r));
    return out;
}

// Bounds are inclusive and the vertices are joined in the order drawn, so outlines with four or
// more may cross themselves. Separate statements fix the order of the x and y draws, which two
// arguments of one call would leave to the compiler.
Polygon Scatter(Random& r, int vertices, int x0, int y0, int x1, int y1) {
    Polygon p;
    for (int i = 0; i < vertices; ++i) {
        p.push_back(r.Next(x0, x1));
        p.push_back(r.Next(y0, y1));
    }
    return p;
}

const int kFar = SpanRasterizer::kCoordinateLimit;

const Batch kBatches[] = {
    {"random polygons on the image", 97, 61,
     [](Random& r, int w, int h) {
         return Many(r, 300, [&](Random& q) { return Scatter(q, q.Next(3, 12), 0, 0, w - 1, h - 1); });
     }},
    {"polygons reaching off every side", 97, 61,
     [](Random& r, int w, int h) {
         return Many(r, 300, [&](Random& q) { return Scatter(q, q.Next(3, 9), -60, -60, w + 60, h + 60); });
     }},
    {"polygons wholly off the image", 50, 40,
     [](Random& r, int w, int h) {
         return Many(r, 100, [&](Random& q) {
             const int side = q.Next(0, 3);
             // Sides 0 to 3 are left, right, above and below. On the 50 by 40 image side 0 gives x
             // from -30 to -1 and side 1 gives x from 50 to 79, so no vertex falls in a column of
             // the image; sides 2 and 3 do the same with rows.
             const int x0 = side == 0 ? -30 : side == 1 ? w : 0, y0 = side == 2 ? -30 : side == 3 ? h : 0;
             return Scatter(q, q.Next(3, 6), x0, y0, x0 + (side < 2 ? 29 : w), y0 + (side < 2 ? h : 29));
         });
     }},
    {"sub-pixel and tiny polygons", 40, 30,
     [](Random& r, int w, int h) {
         return Many(r, 400, [&](Random& q) {
             // With s at 0 every vertex lands on one point; with 3 the polygon spans at most three
             // pixels each way. The start may lie just outside the image, so tiny shapes also
             // straddle its border.
             const int x = q.Next(-2, w + 1), y = q.Next(-2, h + 1), s = q.Next(0, 3);
             return Scatter(q, q.Next(3, 5), x, y, x + s, y + s);
         });
     }},
    {"degenerate: repeated, collinear and two-point polygons", 60, 40,
     [](Random& r, int w, int h) {
         return Many(r, 300, [&](Random& q) {
             const int x1 = q.Next(-5, w + 5), y1 = q.Next(-5, h + 5), x2 = q.Next(-5, w + 5), y2 = q.Next(-5, h + 5);
             // In turn: one point three times, a line out and back, a line through its midpoint
             // with the end repeated, and a flat outline of no height. The halved midpoint is
             // rounded to whole pixels, so the third may be a thin sliver and not quite a line.
             switch (q.Next(0, 3)) {
                 case 0: return Polygon{x1, y1, x1, y1, x1, y1};
                 case 1: return Polygon{x1, y1, x2, y2, x1, y1};
                 case 2: return Polygon{x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, x2, y2, x2, y2};
                 default: return Polygon{x1, y1, x2, y1, x2, y1, x1, y1};
             }
         });
     }},
    {"meshes of quads sharing their edges", 120, 90,
     [](Random& r, int, int) {
         // A jittered grid, each cell its own polygon, as neighbouring stations meet.
         const int nx = 12, ny = 9;
         // 13 by 10 corners, 130 in all. gx must be declared before gy, whose size is taken from
         // it.
         std::vector<int> gx((nx + 1) * (ny + 1)), gy(gx.size());
         for (int j = 0; j <= ny; ++j)
             for (int i = 0; i <= nx; ++i) {
                 // Each corner is jittered once and stored, so neighbouring cells use identical
                 // end points for their common edge. Corners stand 11 apart and move by at most 4,
                 // so neighbours in a row keep at least 3 pixels between their x values.
                 gx[j * (nx + 1) + i] = i * 11 - 6 + r.Next(-4, 4);
                 gy[j * (nx + 1) + i] = j * 11 - 6 + r.Next(-4, 4);
             }
         std::vector<Polygon> out;
         for (int j = 0; j < ny; ++j)
             for (int i = 0; i < nx; ++i) {
                 // The corners go round the cell: for the first cell a, b, c, d are 0, 1, 14 and
                 // 13, as a row holds 13 corners.
                 const int a = j * (nx + 1) + i, b = a + 1, c = a + nx + 2, d = a + nx + 1;
                 out.push_back({gx[a], gy[a], gx[b], gy[b], gx[c], gy[c], gx[d], gy[d]});
             }
         return out;
     }},
    {"fans of triangles about one centre", 80, 80,
     [](Random& r, int, int) {
         std::vector<Polygon> out;
         for (int fan = 0; fan < 6; ++fan) {
             const int cx = r.Next(-10, 90), cy = r.Next(-10, 90), n = r.Next(3, 24);
             int px = cx + r.Next(-40, 40), py = cy + r.Next(-40, 40);
             for (int k = 0; k < n; ++k) {
                 const int qx = cx + r.Next(-40, 40), qy = cy + r.Next(-40, 40);
                 // The outer vertex of one triangle becomes the first of the next, so both share
                 // the edge from the centre to it. The last triangle is not joined to the first.
                 out.push_back({cx, cy, px, py, qx, qy});
                 px = qx;
                 py = qy;
             }
         }
         return out;
     }},
    {"self-crossing stars and zigzags", 90, 70,
     [](Random& r, int w, int h) {
         return Many(r, 120, [&](Random& q) { return Scatter(q, q.Next(5, 40), -10, -10, w + 10, h + 10); });
     }},
    {"rectangles, either way round", 50, 40,
     [](Random& r, int w, int h) {
         return Many(r, 200, [&](Random& q) {
             const int x1 = q.Next(-10, w + 10), y1 = q.Next(-10, h + 10), x2 = q.Next(-10, w + 10),
                       y2 = q.Next(-10, h + 10);
             // The second form repeats the first vertex at the end, so an explicitly closed
             // outline is compared as well as an open one. The corners are not sorted, so x1 may
             // lie right of x2 and the winding goes either way, and equal values give an empty
             // rectangle.
             return q.Next(0, 1) ? Polygon{x1, y1, x2, y1, x2, y2, x1, y2} : Polygon{x1, y1, x2, y1, x2, y2, x1, y2, x1, y1};
         });
     }},
    {"steep, shallow and vertical slivers along the edges", 64, 48,
     [](Random& r, int w, int h) {
         return Many(r, 300, [&](Random& q) {
             // About a quarter of the slivers start at x = 0, three eighths at x = w, just past
             // the last column, and the rest anywhere near the image.
             const int x = q.Next(0, 3) == 0 ? 0 : q.Next(0, 1) ? w : q.Next(-2, w + 2);
             const int y = q.Next(-3, h + 3);
             // A steep sliver leans at most 2 pixels over up to 144 rows; the other form is its
             // shallow counterpart, up to 192 columns for 2 rows. Draws inside braces run left to
             // right, so the sequence stays fixed.
             if (q.Next(0, 1)) return Polygon{x, y, x + q.Next(-2, 2), y + q.Next(-3 * h, 3 * h), x + q.Next(-1, 1), y};
             return Polygon{x, y, x + q.Next(-3 * w, 3 * w), y + q.Next(-2, 2), x, y + q.Next(-1, 1)};
         });
     }},
    {"long edges from the coordinate limit", 70, 50,
     [](Random& r, int w, int h) {
         return Many(r, 200, [&](Random& q) {
             Polygon p = Scatter(q, q.Next(3, 5), -kFar, -kFar, kFar, kFar);
             // Moving the first vertex to the image makes the two edges that meet there run in
             // from far away; scattered over the whole range, few polygons would otherwise have an
             // edge ending here.
             p[0] = q.Next(0, w);
             p[1] = q.Next(0, h);
             return p;
         });
     }},
    {"shallow edges cut at the left and right sides", 80, 40,
     [](Random& r, int w, int h) {
         // Edges that run far past a side within a few rows: the cut at the
         // side decides the first and last pixels of many rows.
         return Many(r, 300, [&](Random& q) {
             Polygon p = Scatter(q, q.Next(3, 6), -3000, -4, w + 3000, h + 4);
             p[0] = q.Next(-2, w + 1);
             return p;
         });
     }},
    {"a view's worth of section outlines", 1020, 722,
     [](Random& r, int, int) {
         // Rounded sections of some 30 vertices, large and small, overlapping.
         std::vector<Polygon> out;
         for (int s = 0; s < 60; ++s) {
             const int cx = r.Next(0, 1020), cy = r.Next(0, 722), rx = r.Next(2, 300), ry = r.Next(2, 200);
             Polygon p;
             for (int k = 0; k < 30; ++k) {
                 // Vertices stand 12 degrees apart. The cast cuts towards zero and the jitter adds
                 // up to a pixel, so small sections have repeated vertices and dented outlines.
                 const double a = 6.283185307179586 * k / 30;
                 p.push_back(cx + static_cast<int>(rx * std::cos(a)) + r.Next(-1, 1));
                 p.push_back(cy + static_cast<int>(ry * std::sin(a)) + r.Next(-1, 1));
             }
             out.push_back(p);
         }
         return out;
     }},
};

QPolygon ToQPolygon(const Polygon& p) {
    QPolygon q;
    for (size_t i = 0; i + 1 < p.size(); i += 2) q << QPoint(p[i], p[i + 1]);
    return q;
}

class PolygonFill : public ::testing::TestWithParam<Batch> {};

TEST_P(PolygonFill, RasteriserGivesThePaintersPixels) {
    const Batch& b = GetParam();
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            // The generator starts afresh for each format, so both formats are tested with the
            // same polygons.
            Random r{seed};
            const std::vector<Polygon> polygons = b.make(r, b.width, b.height);
            QImage ours(b.width, b.height, format), theirs(b.width, b.height, format);
            ours.fill(Qt::white);
            theirs.fill(Qt::white);
            // One rasteriser serves the whole batch, so anything it keeps from one polygon to the
            // next would show up in the comparison.
            SpanRasterizer raster;
            SpanRasterizer::Target t;
            t.bits = reinterpret_cast<uint32_t*>(ours.bits());
            // The stride counts pixels, not bytes; both formats take four bytes a pixel.
            t.stride = ours.bytesPerLine() / 4;
            t.width = b.width;
            t.height = b.height;
            QPainter p(&theirs);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(Qt::NoPen);
            for (size_t n = 0; n < polygons.size(); ++n) {
                const Polygon& poly = polygons[n];
                // The count is of vertices, half the length of the coordinate list. A refusal ends
                // the test at once, since the images could no longer be compared fairly.
                ASSERT_TRUE(raster.FillPolygon(poly.data(), poly.size() / 2, t, Shade(n)))
                    << "within the limit, so filled directly";
                p.setBrush(QColor(Shade(n)));
                p.drawPolygon(ToQPolygon(poly));
            }
            // The painter has to finish with the image before its pixels are read.
            p.end();
            // The scan goes row by row, and the count rises only on a mismatch, so firstX and
            // firstY keep the topmost, leftmost difference, or -1 when there is none.
            int differ = 0, firstX = -1, firstY = -1;
            for (int y = 0; y < b.height; ++y)
                for (int x = 0; x < b.width; ++x)
                    if (ours.pixel(x, y) != theirs.pixel(x, y) && differ++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
            EXPECT_EQ(differ, 0) << b.name << ", seed " << seed << ", format " << format << ": first at " << firstX
                                 << ", " << firstY;
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique:
// "degenerate: repeated" becomes "degenerate__repeated". Two batches whose names differ only in
// punctuation would clash.
std::string BatchName(const ::testing::TestParamInfo<Batch>& info) {
    std::string s;
    for (const char* c = info.param.name; *c; ++c) s += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(SpanRasterizer, PolygonFill, ::testing::ValuesIn(kBatches), BatchName);

}  // namespace

namespace {

// Through the canvas as the 3D view draws: fills and polylines in turn, in
// changing colours, on and off the image and beyond the rasteriser's limit
// (which the painter fills), against the painter drawing the same.
TEST(QtGraphicsFill, MixedFillsAndPolylinesAreThePaintersPixels) {
    const int w = 101, h = 67;
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage ours(w, h, format), theirs(w, h, format);
        ours.fill(Qt::white);
        theirs.fill(Qt::white);
        Random r{99};
        {
            // Canvas and painter live in an inner block, so both are gone before the images are
            // compared.
            platform::qt::QtGraphics g(ours);
            QPainter p(&theirs);
            p.setRenderHint(QPainter::Antialiasing, false);
            for (int n = 0; n < 1500; ++n) {
                const QRgb c = Shade(static_cast<size_t>(n));
                g.SetColor(platform::Color::RGB(qRed(c), qGreen(c), qBlue(c)));
                // One shape in ten reaches to twice the limit; of the others a quarter reach 40
                // pixels past the image and the rest stay on it.
                const int reach = r.Next(0, 9) == 0 ? 2 * kFar : r.Next(0, 3) == 0 ? 40 : 0;
                Polygon poly = Scatter(r, r.Next(2, 14), -reach, -reach, w - 1 + reach, h - 1 + reach);
                if (r.Next(0, 1)) {
                    // The canvas takes its coordinates from element 1 on, with a 0 in front, so a
                    // triangle is passed as seven numbers.
                    std::vector<int32_t> points{0};
                    points.insert(points.end(), poly.begin(), poly.end());
                    g.FillPolygon(points);
                    // The canvas is also given two-vertex polygons, while the painter draws
                    // nothing for them, so the canvas must leave the image untouched.
                    if (poly.size() >= 6) {
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(c));
                        p.drawPolygon(ToQPolygon(poly));
                    }
                } else {
                    // A pen of width 0 is cosmetic: one pixel wide whatever the transform.
                    p.setPen(QPen(QColor(c), 0));
                    p.setBrush(Qt::NoBrush);
                    // The polyline stays open: three vertices, six numbers, give segments at i = 0
                    // and i = 2 and none back to the start.
                    for (size_t i = 0; i + 3 < poly.size(); i += 2) {
                        g.DrawLine(poly[i], poly[i + 1], poly[i + 2], poly[i + 3]);
                        p.drawLine(QPoint(poly[i], poly[i + 1]), QPoint(poly[i + 2], poly[i + 3]));
                    }
                }
            }
        }
        EXPECT_TRUE(ours == theirs) << "format " << format;
    }
}

}  // namespace

// A vertex beyond the coordinate limit, wherever it stands in the polygon and
// whichever way it lies, sends the polygon back to the painter with nothing
// set; the same polygon with that vertex at the limit is filled here.
TEST(SpanRasterizerLimit, AVertexBeyondTheLimitAnywhereIsRefused) {
    const int32_t limit = SpanRasterizer::kCoordinateLimit;
    struct Far {
        int32_t dx, dy;  // which way the vertex lies
    };
    const Far ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<uint32_t> pixels(40 * 30, 0);
    SpanRasterizer::Target t{pixels.data(), 40, 40, 30};
    // The same rasteriser is used throughout, and each refused polygon is followed by one at the
    // limit, so a refusal must not spoil the next fill.
    SpanRasterizer fill;
    for (const Far& way : ways) {
        for (size_t at = 0; at < 4; ++at) {
            for (int32_t beyond : {1, 0}) {
                SCOPED_TRACE("way " + std::to_string(way.dx) + "," + std::to_string(way.dy) + " vertex " +
                             std::to_string(at) + (beyond ? " beyond" : " at the limit"));
                Polygon p = {2, 2, 30, 3, 35, 25, 4, 20};
                const int32_t reach = limit + beyond;
                // Only one coordinate of one vertex moves. For vertex 2 and way (0, 1), p[5]
                // changes from 25 to the limit or one past it, while its x stays 35.
                if (way.dx != 0) p[2 * at] = way.dx * reach;
                if (way.dy != 0) p[2 * at + 1] = way.dy * reach;
                // Cleared each time, as pixels left from an earlier accepted fill would make a
                // refused one look as if it had drawn.
                std::fill(pixels.begin(), pixels.end(), 0u);
                const bool filled = fill.FillPolygon(p.data(), 4, t, 0xff102030u);
                const bool any = std::count(pixels.begin(), pixels.end(), 0xff102030u) > 0;
                EXPECT_EQ(filled, beyond == 0);
                EXPECT_EQ(any, beyond == 0);
            }
        }
    }
}
