#pragma once
// Hand-made hulls for the stability tests: every slice the same whole-millimetre
// half outline, built as a section polygon is (keel on the centre line, points
// every 5 mm of height up the side, deck top on the centre line), so closed
// forms of boxes and circles hold for the whole hull.
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "model/arrays/FourIntegerArray.h"
#include "model/group/PolyKayak.h"

namespace stabtest {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Column 3 the rounded distance from the origin; column 4 the running area of
// the whole section below the vertex, mm² (both sides).
inline std::unique_ptr<FourIntegerArray> Flat(const Points& p) {
    auto f = std::make_unique<FourIntegerArray>();
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto [x, y] = p[i];
        if (i > 0) area += (y - p[i - 1].second) * static_cast<double>(x + p[i - 1].first);
        f->append(x, y, static_cast<int32_t>(std::lround(std::hypot(x, y))), static_cast<int32_t>(std::lround(area)));
    }
    return f;
}

// Half breadth b, keel at -t, deck at top: a box section.
inline Points Box(int32_t b, int32_t t, int32_t top) {
    Points p{{0, -t}, {b, -t}};
    for (int32_t y = -t + 5; y < top; y += 5) p.push_back({b, y});
    p.push_back({b, top});
    p.push_back({0, top});
    return p;
}

// A circle of radius R about the origin, x = round(sqrt(R² − y²)).
inline Points Circle(int32_t R) {
    Points p{{0, -R}};
    for (int32_t y = -R + 5; y < R; y += 5)
        p.push_back({static_cast<int32_t>(std::lround(std::sqrt(double(R) * R - double(y) * y))), y});
    p.push_back({0, R});
    return p;
}

// A hull of n equal slices of the outline.
inline PolyKayak Hull(const Points& outline, int32_t n) {
    PolyKayak k;
    k.PolyNum = n;
    k.axPoly.resize(static_cast<size_t>(n) + 1);
    for (int32_t i = 1; i <= n; ++i) k.axPoly[static_cast<size_t>(i)].iFlat = Flat(outline);
    return k;
}

}  // namespace stabtest
