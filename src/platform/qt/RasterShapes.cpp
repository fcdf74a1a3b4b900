/*
 * Works in continuous coordinates, where the centre of pixel x sits at x + 0.5. One function
 * solves the ellipse equation for a single row; the other gathers a square pen's corners at both
 * ends of a line and reduces them to their convex hull. They share no state.
 */
#include "platform/qt/RasterShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::qt::RasterShapes {
namespace {

// Convex hull (monotone chain) of a handful of points, counter-clockwise.
QPolygonF convexHull(std::vector<QPointF> p) {
    std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return QPolygonF(QList<QPointF>(p.begin(), p.end()));
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The way back builds the other chain; lower stops it from popping points of the first.
    for (size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    // The walk back ends on the starting point, so the last entry repeats the first and is
    // dropped.
    hull.resize(k - 1);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

}  // namespace

bool OvalSpan(double left, double top, double width, double height, int64_t y, int64_t& first, int64_t& last) {
    if (width <= 0 || height <= 0) return false;
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    const double cx = left + rx;
    const double u = (static_cast<double>(y) + 0.5 - (top + ry)) / ry;
    const double q = 1.0 - u * u;
    if (q < 0) return false;
    const double half = rx * std::sqrt(q);
    // The small slack keeps centres exactly on the ellipse inside on both sides
    // alike, so ovals stay mirror-symmetric despite rounding.
    constexpr double slack = 1e-9;
    // For a 4 by 4 box at 0, row 0 gives u = -0.75 and half about 1.32, so first is ceil(0.18) = 1
    // and last is floor(2.82) = 2.
    first = static_cast<int64_t>(std::ceil(cx - half - 0.5 - slack));
    last = static_cast<int64_t>(std::floor(cx + half - 0.5 + slack));
    // A thin oval can pass between two centres, which leaves first above last.
    return first <= last;
}

QPolygonF PenSweep(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penWidth) {
    const double w = penWidth;
    std::vector<QPointF> corners;
    for (const QPointF& end : {QPointF(x1, y1), QPointF(x2, y2)}) {
        corners.push_back(end);
        corners.push_back(end + QPointF(w, 0));
        corners.push_back(end + QPointF(0, w));
        corners.push_back(end + QPointF(w, w));
    }
    return convexHull(std::move(corners));
}

}  // namespace platform::qt::RasterShapes
