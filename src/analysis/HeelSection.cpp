#include "analysis/HeelSection.h"

#include <algorithm>
#include <vector>

namespace HeelSection {

namespace {

// The rows of the highest and the lowest height, as a scan in row order with
// strict tests from high0 and low0 finds them (the lower row wins a tie; a row
// only when it passes the starting value). The largest and smallest values
// first, in four independent lanes, then the first row holding each: no
// comparison waits on the one before.
void extremesOf(const float* Y, int32_t count, float high0, float low0, int32_t& hi, int32_t& lo) {
    float mx[4] = {high0, high0, high0, high0};
    float mn[4] = {low0, low0, low0, low0};
    int32_t k = 0;
    for (; k + 4 <= count; k += 4)
        for (int32_t j = 0; j < 4; ++j) {
            mx[j] = Y[k + j] > mx[j] ? Y[k + j] : mx[j];
            mn[j] = Y[k + j] < mn[j] ? Y[k + j] : mn[j];
        }
    for (; k < count; ++k) {
        mx[0] = Y[k] > mx[0] ? Y[k] : mx[0];
        mn[0] = Y[k] < mn[0] ? Y[k] : mn[0];
    }
    const float high = std::max(std::max(mx[0], mx[1]), std::max(mx[2], mx[3]));
    const float low = std::min(std::min(mn[0], mn[1]), std::min(mn[2], mn[3]));
    hi = 0;
    lo = 0;
    // One pass for both rows, ending when both are found.
    bool wantHigh = high > high0, wantLow = low < low0;
    for (int32_t r = 0; r < count && (wantHigh || wantLow); ++r) {
        const float y = Y[r];
        if (wantHigh && y == high) {
            hi = r;
            wantHigh = false;
        }
        if (wantLow && y == low) {
            lo = r;
            wantLow = false;
        }
    }
}

}  // namespace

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
    extremesOf(py, 2 * n, static_cast<float>(-static_cast<double>(draft)), static_cast<float>(highestDeck),
               highestVertexIndex, lowestVertexIndex);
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

namespace {

// The cut over a ring whose x of row k is x(k) and whose heights are Y[0..last].
template <class XAt>
Cut cutRing(XAt x, const float* Y, int32_t last, int32_t highestVertexIndex, int32_t lowestVertexIndex, double WL) {
    if (last < 0 || highestVertexIndex < 0 || highestVertexIndex > last || lowestVertexIndex < 0 ||
        lowestVertexIndex > last)
        return Cut{};
    const auto below = [&](int32_t k) { return static_cast<double>(Y[k]) < WL; };
    const auto next = [last](int32_t k) { return k == last ? 0 : k + 1; };
    const auto prior = [last](int32_t k) { return k == 0 ? last : k - 1; };

    if (!below(lowestVertexIndex)) return Cut{};  // dry

    Shoelace sum;
    if (static_cast<double>(Y[highestVertexIndex]) > WL) {
        // The lowest vertex under water, the highest above it: the ring is crossed.
        const int32_t hi = highestVertexIndex;
        int32_t d = next(hi);
        while (!below(d)) d = next(d);
        int32_t u = prior(hi);
        while (!below(u)) u = prior(u);
        const int32_t pd = prior(d), nu = next(u);
        const float xd = x(d), xu = x(u);
        // Each edge runs from a vertex at or above the waterline to one below
        // it, so neither divisor is 0.
        const double xDown = xd + static_cast<double>(x(pd) - xd) * (WL - Y[d]) / static_cast<double>(Y[pd] - Y[d]);
        const double xUp = xu + static_cast<double>(x(nu) - xu) * (WL - Y[u]) / static_cast<double>(Y[nu] - Y[u]);
        const float wl = static_cast<float>(WL);
        // Vertices above water inside the submerged stretch go just below it.
        const double pressed = WL - 0.000001;
        sum.add(static_cast<float>(xDown), wl);
        for (int32_t k = d;; k = next(k)) {
            const double y = pressed < Y[k] ? pressed : static_cast<double>(Y[k]);
            sum.add(x(k), static_cast<float>(y));
            if (k == u) break;
        }
        sum.add(static_cast<float>(xUp), wl);
        Cut c = sum.result();
        c.down = static_cast<float>(xDown);
        c.up = static_cast<float>(xUp);
        return c;
    }
    // Wholly under water: a waterline through the highest vertex counts so too.
    for (int32_t k = 0; k <= last; ++k) sum.add(x(k), Y[k]);
    return sum.result();
}

}  // namespace

Cut AreaCentroidTiltPoly(const TwoSingleArray& tiltPoly, int32_t highestVertexIndex, int32_t lowestVertexIndex,
                         double waterline) {
    const float* X = tiltPoly.ar1.Items().data();
    const float* Y = tiltPoly.ar2.Items().data();
    const int32_t last = static_cast<int32_t>(tiltPoly.ar1.Items().size()) - 1;
    return cutRing([X](int32_t k) { return X[k]; }, Y, last, highestVertexIndex, lowestVertexIndex, waterline);
}

Cut CutTurned(const FourIntegerArray& flat, const Turn& turn, int32_t draft, int32_t highestDeck, double waterline,
              std::vector<float>& heights) {
    const int32_t n = flat.uBound();
    if (n < 1) return Cut{};
    const int32_t* fx = flat.ai1.Items().data();
    const int32_t* fy = flat.ai2.Items().data();
    const double c = turn.degrees == 0 ? 1.0 : turn.c;
    const double s = turn.degrees == 0 ? 0.0 : turn.s;
    const size_t N = static_cast<size_t>(n);
    heights.resize(2 * N);
    float* Y = heights.data();
    // The heights of the ring exactly as CreateTiltPolygon stores them.
    for (size_t h = 0; h <= N; ++h) {
        const double x = fx[h], y = fy[h];
        const double yc = y * c, xs = x * s;
        Y[h] = static_cast<float>(yc + xs);
        if (h != 0 && h != N) Y[2 * N - h] = static_cast<float>(yc - xs);
    }
    int32_t hi = 0, lo = 0;
    const int32_t last = 2 * n - 1;
    extremesOf(Y, 2 * n, static_cast<float>(-static_cast<double>(draft)), static_cast<float>(highestDeck), hi, lo);
    // The x of a row only where the cut reads it, by the same products.
    const auto x = [&](int32_t k) {
        if (k <= n) {
            const double xv = fx[k], yv = fy[k];
            return static_cast<float>(xv * c - yv * s);
        }
        const int32_t h = 2 * n - k;
        const double xv = fx[h], yv = fy[h];
        return static_cast<float>(-(xv * c) - yv * s);
    };
    return cutRing(x, Y, last, hi, lo, waterline);
}

}  // namespace HeelSection
