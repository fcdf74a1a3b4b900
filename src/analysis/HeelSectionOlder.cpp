/*
 * Turns a section's outline to a heel, cuts it at a waterline and draws the part under water. The
 * builder leaves the turning to CreateTiltPolygon and then makes its own pass over the stored half
 * for the extremes. The cut takes such a ring and highest index, collects the submerged outline
 * and sums it for area and centroid. The drawing takes that same outline, closing row included.
 */
#include "analysis/HeelSectionOlder.h"

#include <algorithm>
#include <vector>

#include "analysis/HeelShoelace.h"
#include "drawing/cnIsotropic.h"
#include "platform/Graphics.h"

namespace HeelSection {

void CreateTiltPoly_(const FourIntegerArray& flat, int32_t heel, TwoSingleArray& tiltPoly, int32_t& highestVertexIndex,
                     int32_t& lowestVertexIndex) {
    const Turn turn(heel);
    int32_t unusedHi = 0, unusedLo = 0;
    CreateTiltPolygon(flat, turn, tiltPoly, false, 0, 0, unusedHi, unusedLo);
    // The height as the builder turns it, before it is stored as a Single.
    const double c = heel == 0 ? 1.0 : turn.c;
    const double s = heel == 0 ? 0.0 : turn.s;
    const std::vector<int32_t>& fx = flat.ai1.Items();
    const std::vector<int32_t>& fy = flat.ai2.Items();
    // A caller has to preset both indices: turned heights 0, 5, 5, -3 give 1 and 3, but 0, 5, 5, 2
    // leave the lowest index untouched.
    double high = 0.0, low = 0.0;
    for (int32_t h = 0; h <= flat.uBound(); ++h) {
        const double x = fx[static_cast<size_t>(h)], y = fy[static_cast<size_t>(h)];
        const double turned = y * c + x * s;
        if (turned > high) {
            high = turned;
            highestVertexIndex = h;
        }
        if (turned < low) {
            low = turned;
            lowestVertexIndex = h;
        }
    }
}

Cut AreaCentroidTiltPoly_(const TwoSingleArray& tiltPoly, int32_t highestVertexIndex, double waterline,
                          TwoSingleArray& submerged) {
    submerged.myRedim(-1);
    const std::vector<float>& X = tiltPoly.ar1.Items();
    const std::vector<float>& Y = tiltPoly.ar2.Items();
    const int32_t last = static_cast<int32_t>(std::min(X.size(), Y.size())) - 1;
    if (last < 0) return Cut{};
    const double WL = waterline;
    const float wl = static_cast<float>(WL);
    const auto below = [&](int32_t k) { return static_cast<double>(Y[static_cast<size_t>(k)]) < WL; };
    // Where the edge from v (under water) to o (not) meets the waterline, as
    // the sweep's cut places it: the coordinate differences in Single. One end
    // at or above the waterline and one below it, so the divisor is not 0.
    const auto crossing = [&](int32_t v, int32_t o) {
        const float xv = X[static_cast<size_t>(v)], yv = Y[static_cast<size_t>(v)];
        const float xo = X[static_cast<size_t>(o)], yo = Y[static_cast<size_t>(o)];
        // From (0, -10) under water to (20, 10) above it, a waterline at 0 gives 0 + 20 * 10 / 20
        // = 10.
        return static_cast<float>(xv + static_cast<double>(xo - xv) * (WL - yv) / static_cast<double>(yo - yv));
    };
    const int32_t start = highestVertexIndex >= 0 && highestVertexIndex <= last ? highestVertexIndex : 0;
    // The last + 1 steps take each edge once, the closing one included, so the start vertex is the
    // last to be tested.
    for (int32_t step = 1, k = start; step <= last + 1; ++step) {
        const int32_t p = k;
        k = k == last ? 0 : k + 1;
        const bool in = below(k), wasIn = below(p);
        // A crossing goes in ahead of vertex k, which keeps the outline in ring order.
        if (in && !wasIn) submerged.append(crossing(k, p), wl);  // goes under water
        if (!in && wasIn) submerged.append(crossing(p, k), wl);  // comes out
        if (in) submerged.append(X[static_cast<size_t>(k)], Y[static_cast<size_t>(k)]);
    }
    const int32_t m = submerged.uBound();
    if (m < 0) return Cut{};
    submerged.append(submerged.ar1[0], submerged.ar2[0]);
    Shoelace sum;
    // The copied first row makes the closing edge of result() run from a point to itself; its
    // cross product is 0 and adds nothing.
    for (int32_t i = 0; i <= m + 1; ++i) sum.add(submerged.ar1[i], submerged.ar2[i]);
    Cut cut = sum.result();
    // So crossed() is false here even where the waterline cuts the ring.
    cut.down = cut.up = kNoCrossing;
    return cut;
}

void DrawSubmergedOlder(cnIsotropic& c, const TwoSingleArray& submerged) {
    const int32_t m = submerged.uBound();
    // An empty outline leaves the pen's colour as it was.
    if (m < 0) return;
    c.TRA.myRedim(m);
    for (int32_t i = 0; i <= m; ++i) c.TRA.set(i, submerged.ar1[i], submerged.ar2[i]);
    c.Graphics().SetColor(platform::Color::RGB(255, 0, 0));
    c.DrawTRA();
    c.Graphics().SetColor(platform::Color::RGB(0, 0, 0));
}

}  // namespace HeelSection
