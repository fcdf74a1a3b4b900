#include "analysis/HeelSection.h"

#include <vector>

namespace HeelSection {

void CreateTiltPolygon(const FourIntegerArray& flat, const Turn& turn, TwoSingleArray& tiltPoly, bool extremes,
                       int32_t draft, int32_t highestDeck, int32_t& highestVertexIndex, int32_t& lowestVertexIndex) {
    const int32_t n = flat.uBound();
    const std::vector<int32_t>& fx = flat.ai1.Items();
    const std::vector<int32_t>& fy = flat.ai2.Items();
    tiltPoly.myRedim(n >= 1 ? 2 * n - 1 : -1);
    if (n < 1) return;
    std::vector<float>& X = tiltPoly.ar1.Items();
    std::vector<float>& Y = tiltPoly.ar2.Items();
    // x cos - y sin, y cos + x sin: the geometry routine's (r cos x - r sin y) / r
    // without the distance, which only decides whether a point moves; a vertex
    // at distance 0 is the zero point, which no turn moves. Each stored vertex
    // gives its mirror image (x negated) from the same four products.
    const double c = turn.degrees == 0 ? 1.0 : turn.c;
    const double s = turn.degrees == 0 ? 0.0 : turn.s;
    const size_t N = static_cast<size_t>(n);
    float* __restrict px = X.data();
    float* __restrict py = Y.data();
    // Rows 0..N the stored rows, rows N+1 .. 2N-1 the mirror images of stored
    // rows N-1 .. 1: both from the same four products of a stored vertex.
    for (size_t h = 0; h <= N; ++h) {
        const double x = fx[h], y = fy[h];
        const double xc = x * c, ys = y * s, yc = y * c, xs = x * s;
        px[h] = static_cast<float>(xc - ys);
        py[h] = static_cast<float>(yc + xs);
        const size_t m = (h == 0 || h == N) ? h : 2 * N - h;
        px[m] = h == m ? px[h] : static_cast<float>(-xc - ys);
        py[m] = h == m ? py[h] : static_cast<float>(yc - xs);
    }
    if (!extremes) return;
    // In row order with strict tests, so the lower row wins a tie; on the
    // Single, which keeps the Double's order except where two Doubles round to
    // one Single, and then the lower row wins as well.
    float high = static_cast<float>(-static_cast<double>(draft));
    float low = static_cast<float>(highestDeck);
    size_t hi = 0, lo = 0;
    const size_t last = 2 * N - 1;
    for (size_t k = 0; k <= last; ++k) {
        const float y = py[k];
        if (y > high) {
            high = y;
            hi = k;
        }
        if (y < low) {
            low = y;
            lo = k;
        }
    }
    highestVertexIndex = static_cast<int32_t>(hi);
    lowestVertexIndex = static_cast<int32_t>(lo);
}

namespace {

// Shoelace sums over a polygon handed over point by point and closed back to
// its first point: products, cross and coordinate sums in Single, the running
// sums in Double.
struct Shoelace {
    bool any = false;
    float x0 = 0, y0 = 0, xp = 0, yp = 0;
    double S = 0, Mx = 0, My = 0;
    void add(float x, float y) {
        if (!any) {
            any = true;
            x0 = x;
            y0 = y;
        } else {
            edge(xp, yp, x, y);
        }
        xp = x;
        yp = y;
    }
    void edge(float xa, float ya, float xb, float yb) {
        const float p1 = xa * yb;
        const float p2 = xb * ya;
        const float cross = p1 - p2;
        const float sx = xa + xb;
        const float sy = ya + yb;
        S += cross;
        Mx += static_cast<float>(cross * sx);
        My += static_cast<float>(cross * sy);
    }
    Cut result() {
        if (any) edge(xp, yp, x0, y0);
        Cut c;
        if (S != 0) {
            const double A = S / 2;
            c.area = A * 0.01;
            c.cx = Mx / (6 * A);
            c.cy = My / (6 * A);
        }
        return c;
    }
};

}  // namespace

Cut AreaCentroidTiltPoly(const TwoSingleArray& tiltPoly, int32_t highestVertexIndex, int32_t lowestVertexIndex,
                         double waterline) {
    const std::vector<float>& X = tiltPoly.ar1.Items();
    const std::vector<float>& Y = tiltPoly.ar2.Items();
    const int32_t last = static_cast<int32_t>(X.size()) - 1;
    if (last < 0 || highestVertexIndex < 0 || highestVertexIndex > last || lowestVertexIndex < 0 ||
        lowestVertexIndex > last)
        return Cut{};
    const double WL = waterline;
    const auto below = [&](int32_t k) { return static_cast<double>(Y[static_cast<size_t>(k)]) < WL; };
    const auto next = [last](int32_t k) { return k == last ? 0 : k + 1; };
    const auto prior = [last](int32_t k) { return k == 0 ? last : k - 1; };

    if (!below(lowestVertexIndex)) return Cut{};  // dry

    Shoelace sum;
    if (static_cast<double>(Y[static_cast<size_t>(highestVertexIndex)]) > WL) {
        // The lowest vertex under water, the highest above it: the ring is crossed.
        const int32_t hi = highestVertexIndex;
        int32_t d = next(hi);
        while (!below(d)) d = next(d);
        int32_t u = prior(hi);
        while (!below(u)) u = prior(u);
        const size_t di = static_cast<size_t>(d), pdi = static_cast<size_t>(prior(d));
        const size_t ui = static_cast<size_t>(u), nui = static_cast<size_t>(next(u));
        // Each edge runs from a vertex at or above the waterline to one below
        // it, so neither divisor is 0.
        const double xDown = X[di] + static_cast<double>(X[pdi] - X[di]) * (WL - Y[di]) /
                                         static_cast<double>(Y[pdi] - Y[di]);
        const double xUp = X[ui] + static_cast<double>(X[nui] - X[ui]) * (WL - Y[ui]) /
                                       static_cast<double>(Y[nui] - Y[ui]);
        const float wl = static_cast<float>(WL);
        // Vertices above water inside the submerged stretch go just below it.
        const double pressed = WL - 0.000001;
        sum.add(static_cast<float>(xDown), wl);
        for (int32_t k = d;; k = next(k)) {
            const size_t i = static_cast<size_t>(k);
            const double y = pressed < Y[i] ? pressed : static_cast<double>(Y[i]);
            sum.add(X[i], static_cast<float>(y));
            if (k == u) break;
        }
        sum.add(static_cast<float>(xUp), wl);
        Cut c = sum.result();
        c.down = static_cast<float>(xDown);
        c.up = static_cast<float>(xUp);
        return c;
    }
    // Wholly under water: a waterline through the highest vertex counts so too.
    for (int32_t k = 0; k <= last; ++k) sum.add(X[static_cast<size_t>(k)], Y[static_cast<size_t>(k)]);
    return sum.result();
}

}  // namespace HeelSection
