#include "analysis/HeelSection.h"

#include "analysis/HeelCrossedSums.h"
#include "analysis/HeelShoelace.h"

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
        // Where the edge from v (under water) to o (not) meets the waterline.
        // The edge runs from a vertex at or above the waterline to one below
        // it, so the divisor is not 0.
        const auto crossing = [&](int32_t v, int32_t o) {
            const float xv = x(v);
            return xv + static_cast<double>(x(o) - xv) * (WL - Y[v]) / static_cast<double>(Y[o] - Y[v]);
        };
        const double xDown = crossing(d, prior(d));
        const double xUp = crossing(u, next(u));
        const float wl = static_cast<float>(WL);
        // The stretch from d to u may rise out of the water and go back in: each
        // such stretch gives way to its two crossings, joined along the
        // waterline, so the part is the ring cut exactly at the waterline.
        sum.add(static_cast<float>(xDown), wl);
        bool wet = true;
        for (int32_t k = d, p = prior(d);; p = k, k = next(k)) {
            if (below(k)) {
                if (!wet) sum.add(static_cast<float>(crossing(k, p)), wl);
                sum.add(x(k), Y[k]);
                wet = true;
            } else {
                if (wet) sum.add(static_cast<float>(crossing(p, k)), wl);
                wet = false;
            }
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

void PrepareRingPoints(const FourIntegerArray& flat, RingSums& sums) {
    const int32_t n = flat.uBound();
    const size_t L = n >= 1 ? 2 * static_cast<size_t>(n) : 0;
    sums.sum.clear();
    sums.blocks.clear();
    sums.points.resize(L);
    sums.halfBreadthsNonNegative = true;
    sums.reach = 0;
    if (L == 0) return;
    const int32_t* fx = flat.ai1.Items().data();
    const int32_t* fy = flat.ai2.Items().data();
    // Vertex k of the ring: stored row k up to N, then the mirror images.
    RingSums::Point* P = sums.points.data();
    int32_t leastX = 0, mostX = 0, leastY = 0, mostY = 0;
    for (size_t k = 0; k <= static_cast<size_t>(n); ++k) {
        P[k] = {fx[k], fy[k]};
        leastX = std::min(leastX, fx[k]);
        mostX = std::max(mostX, fx[k]);
        leastY = std::min(leastY, fy[k]);
        mostY = std::max(mostY, fy[k]);
    }
    for (size_t k = static_cast<size_t>(n) + 1; k < L; ++k) P[k] = {-fx[L - k], fy[L - k]};
    sums.halfBreadthsNonNegative = leastX >= 0;
    sums.reach = std::max(std::max(-int64_t{leastX}, int64_t{mostX}), std::max(-int64_t{leastY}, int64_t{mostY}));
}

void CompleteRingSums(RingSums& sums) {
    const size_t L = sums.points.size();
    if (sums.sum.size() == L + 1) return;
    sums.sum.assign(L + 1, RingSums::Entry{});
    sums.blocks.clear();
    if (L == 0) return;
    const RingSums::Point* P = sums.points.data();
    // Whole millimetres: every product and sum here is a whole number well
    // inside a double's exact range, so the running sums are exact. Each
    // edge's sums are added as the vertex it ends at is reached.
    RingSums::Entry* sum = sums.sum.data();
    double xa = P[0].x, ya = P[0].y;
    double S = 0, Mx = 0, My = 0;
    const auto add = [&](double xb, double yb, size_t k) {
        const double cross = xa * yb - xb * ya;
        S = S + cross;
        Mx = Mx + cross * (xa + xb);
        My = My + cross * (ya + yb);
        sum[k] = {S, Mx, My};
        xa = xb;
        ya = yb;
    };
    for (size_t k = 1; k < L; ++k) add(P[k].x, P[k].y, k);
    add(P[0].x, P[0].y, L);  // the edge that closes the ring
    // A mirror image of a negative half-breadth may leave the whole numbers.
    if (!sums.halfBreadthsNonNegative) return;
    const size_t B = static_cast<size_t>(RingSums::kBlock);
    sums.blocks.assign((L + B - 1) / B, RingSums::Block{});
    for (size_t b = 0; b < sums.blocks.size(); ++b) {
        RingSums::Block& q = sums.blocks[b];
        int32_t xLo = P[b * B].x, xHi = xLo, yLo = P[b * B].y, yHi = yLo;
        for (size_t k = b * B + 1; k < std::min(L, b * B + B); ++k) {
            xLo = std::min(xLo, P[k].x);
            xHi = std::max(xHi, P[k].x);
            yLo = std::min(yLo, P[k].y);
            yHi = std::max(yHi, P[k].y);
        }
        q.xLo = xLo;
        q.xHi = xHi;
        q.yLo = yLo;
        q.yHi = yHi;
        // A turned height is within |x| + |y| of zero and rounds (two
        // products and a sum in Double, then to Single) by far less than
        // 10^-6 of that.
        q.slack = 1e-6 * (1 + std::max(std::fabs(double(xLo)), std::fabs(double(xHi))) +
                          std::max(std::fabs(double(yLo)), std::fabs(double(yHi))));
    }
}

void PrepareRingSums(const FourIntegerArray& flat, RingSums& sums) {
    PrepareRingPoints(flat, sums);
    CompleteRingSums(sums);
}

Cut CutSummed(const FourIntegerArray& flat, const RingSums& sums, const Turn& turn, int32_t draft, int32_t highestDeck,
              double waterline, std::vector<float>& heights, int32_t* highest) {
    const int32_t n = flat.uBound();
    const double c = turn.degrees == 0 ? 1.0 : turn.c;
    const double s = turn.degrees == 0 ? 0.0 : turn.s;
    // The shortcuts below hold for half-breadths of one sign turned one way.
    if (n < 1 || sums.sum.size() != 2 * static_cast<size_t>(n) + 1 ||
        sums.points.size() != 2 * static_cast<size_t>(n) || !sums.halfBreadthsNonNegative || !(s >= 0))
        return CutTurned(flat, turn, draft, highestDeck, waterline, heights);
    const int32_t L = 2 * n;
    constexpr int32_t B = RingSums::kBlock;
    if (sums.blocks.size() != static_cast<size_t>((L + B - 1) / B))
        return CutTurned(flat, turn, draft, highestDeck, waterline, heights);
    const double WL = waterline;
    // Vertex k's height exactly as CutTurned works it out: the mirror image's
    // negated x gives y c - x s to the bit.
    const RingSums::Point* P = sums.points.data();
    const auto height = [&](int32_t k) { return static_cast<float>(P[k].y * c + P[k].x * s); };
    const auto below = [&](int32_t k) { return static_cast<double>(height(k)) < WL; };
    const auto next = [L](int32_t k) { return k == L - 1 ? 0 : k + 1; };
    const auto prior = [L](int32_t k) { return k == 0 ? L - 1 : k - 1; };
    // The heights a block's vertices may take, widened by its slack: with
    // s >= 0 the largest x gives the most, and c < 0 (at 90 degrees, by the
    // rounding of the factor) turns the heights of y over.
    const RingSums::Block* blocks = sums.blocks.data();
    const bool cUp = c >= 0;
    const auto blockTop = [&](const RingSums::Block& q) {
        return static_cast<double>(cUp ? q.yHi : q.yLo) * c + static_cast<double>(q.xHi) * s + q.slack;
    };
    const auto blockBottom = [&](const RingSums::Block& q) {
        return static_cast<double>(cUp ? q.yLo : q.yHi) * c + static_cast<double>(q.xLo) * s - q.slack;
    };
    static_assert((B & (B - 1)) == 0, "the block arithmetic takes a power of two");
    const auto blockOf = [](int32_t k) { return static_cast<uint32_t>(k) / static_cast<uint32_t>(B); };
    const auto topOf = [&](int32_t k) { return blockTop(blocks[blockOf(k)]); };
    const auto bottomOf = [&](int32_t k) { return blockBottom(blocks[blockOf(k)]); };
    const auto blockEnd = [&](int32_t k) { return std::min(L - 1, k | (B - 1)); };

    // The highest vertex as the scan in ring order with strict tests from
    // -draft finds it (the first of a tie). The top of the block reaching
    // highest bounds it from below; a block that cannot reach that bound
    // holds no vertex at the top and cannot change the scan's answer. With
    // x >= 0 turned counter-clockwise a mirror image never stands above its
    // row, which comes first: only the blocks from row 0 to row N can hold it.
    const float high0 = static_cast<float>(-static_cast<double>(draft));
    float top = high0;
    if (highest && *highest >= 0 && *highest < L) {
        top = std::max(top, height(*highest));
    } else {
        int32_t best = 0;
        double bestHi = topOf(0);
        for (int32_t k = B; k <= n; k += B) {
            const double h = topOf(k);
            if (h > bestHi) {
                bestHi = h;
                best = k;
            }
        }
        for (int32_t k = best; k <= blockEnd(best); ++k) top = std::max(top, height(k));
    }
    float high = high0;
    int32_t hi = 0;
    for (int32_t k0 = 0; k0 <= n; k0 += B) {
        if (topOf(k0) < static_cast<double>(top)) continue;
        for (int32_t k = k0; k <= blockEnd(k0); ++k) {
            const float a = height(k);
            if (a > high) {
                high = a;
                hi = k;
            }
        }
    }
    if (highest) *highest = hi;
    // Dry as the scan decides it: its lowest, from highestDeck down, is below
    // the waterline; with none below highestDeck it takes row 0.
    const double low0 = static_cast<double>(static_cast<float>(highestDeck));
    const auto anyBelow = [&](double t) {
        for (int32_t k0 = 0; k0 < L; k0 += B) {
            if (bottomOf(k0) >= t) continue;
            for (int32_t k = k0; k <= blockEnd(k0); ++k)
                if (static_cast<double>(height(k)) < t) return true;
        }
        return false;
    };
    const bool wet = anyBelow(std::min(WL, low0)) || (WL > low0 && below(0));
    if (!wet) return Cut{};
    if (static_cast<double>(height(hi)) > WL) {
        // Out from the highest vertex both ways to the first vertex under
        // water, past whole blocks at or above the waterline.
        int32_t d = next(hi);
        for (;;) {
            const int32_t e = blockEnd(d);
            if (bottomOf(d) < WL) {
                while (d != e && !below(d)) ++d;
                if (below(d)) break;
            }
            d = next(e);
        }
        int32_t u = prior(hi);
        for (;;) {
            const int32_t b0 = u & ~(B - 1);
            if (bottomOf(u) < WL) {
                while (u != b0 && !below(u)) --u;
                if (below(u)) break;
            }
            u = prior(b0);
        }
        // Along the stretch from d to u, past whole blocks under water; where
        // it rises out of the water and goes back in, the ring gives way to
        // the two crossings joined along the waterline.
        CrossedSums part(sums, c, s, WL);
        part.start(d);
        bool wet = true;
        for (int32_t k = d;;) {
            const int32_t e = blockEnd(k);
            const bool last = u >= k && u <= e;
            const int32_t stop = last ? u : e;
            if (topOf(k) >= WL || !wet) {
                for (int32_t j = k; j <= stop; ++j) {
                    const bool b = below(j);
                    if (b == wet) continue;
                    if (wet)
                        part.leave(prior(j), j);
                    else
                        part.enter(j, prior(j));
                    wet = b;
                }
            }
            if (last) break;
            k = next(e);
        }
        return part.finish(u);
    }
    return WholeRing(sums, c, s);
}

}  // namespace HeelSection
