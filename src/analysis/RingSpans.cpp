#include "analysis/RingSpans.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/HeelCrossedSums.h"

namespace HeelSection {

namespace {

// The farthest that vertices a + step, a + 2 step, ... before b lie from the
// chord joining vertex a to vertex bv. Whole millimetres: the products below
// are whole numbers, exact in a double but for the squares on the largest
// hulls, which round by parts in 10^16, as do the one division and root.
template <int32_t step>
inline double Farthest(const int32_t* x, const int32_t* y, int32_t a, int32_t b, int32_t bv) {
    const double ax = x[a], ay = y[a];
    const double ex = x[bv] - ax, ey = y[bv] - ay;
    const double len2 = ex * ex + ey * ey;
    // The farthest squared distance to an end, for a vertex beside or beyond
    // one; the largest squared cross product, for one beside the chord, is
    // its squared distance times len2.
    double endFar2 = 0, crossFar2 = 0;
    for (int32_t k = a + step; k < b; k += step) {
        const double px = x[k] - ax, py = y[k] - ay;
        const double along = px * ex + py * ey;
        if (along <= 0) {
            endFar2 = std::max(endFar2, px * px + py * py);
        } else if (along >= len2) {
            const double qx = px - ex, qy = py - ey;
            endFar2 = std::max(endFar2, qx * qx + qy * qy);
        } else {
            const double cross = px * ey - py * ex;
            crossFar2 = std::max(crossFar2, cross * cross);
        }
    }
    return std::sqrt(std::max(endFar2, len2 > 0 ? crossFar2 / len2 : 0.0));
}

// A Single at or above r > 0: rounding to Single loses less than 2^-24 of
// it, far less than the part in 10^6 added first.
float RoundedUp(double r) { return static_cast<float>(r * (1 + 1e-6)); }

}  // namespace

void PrepareRingSpans(const RingSums& sums, RingSpans& spans) {
    constexpr int32_t S = RingSpans::kSpan, P = RingSpans::kPiece;
    static_assert(S % P == 0, "a span's reach is built from whole pieces");
    const int32_t L = static_cast<int32_t>(sums.rx.size());
    const int32_t* x = sums.rx.data();
    const int32_t* y = sums.ry.data();
    spans.vertices = L;
    spans.spans.clear();
    spans.pieceReach.clear();
    if (L == 0) return;
    const auto end = [L](int32_t b) { return b == L ? 0 : b; };
    spans.pieceReach.resize(static_cast<size_t>((L + P - 1) / P));
    for (int32_t a = 0; a < L; a += P) {
        const int32_t b = std::min(a + P, L);
        spans.pieceReach[static_cast<size_t>(a / P)] = RoundedUp(Farthest<1>(x, y, a, b, end(b)));
    }
    // The largest |x| + |y| of the ring, or more: from the blocks' bounds
    // where there are any.
    double size = 0;
    if (sums.blocks.empty()) {
        for (int32_t k = 0; k < L; ++k) size = std::max(size, std::fabs(double(x[k])) + std::fabs(double(y[k])));
    }
    for (const RingSums::Block& q : sums.blocks)
        size = std::max(size, std::max(std::fabs(double(q.xLo)), std::fabs(double(q.xHi))) +
                                  std::max(std::fabs(double(q.yLo)), std::fabs(double(q.yHi))));
    // A turned height is within |x| + |y| of zero and rounds to Single by at
    // most 2^-24 of that (its products and sum in Double by far less): the
    // slack covers the vertex and both chord ends many times over; the factor
    // covers the rounding of the reaches.
    const double slack = 1e-6 * (1 + size);
    const auto widened = [slack](double far) { return far * (1 + 1e-9) + slack; };
    spans.spans.resize(static_cast<size_t>((L + S - 1) / S) + 1);
    for (int32_t a = 0; a < L; a += S) {
        const int32_t e = std::min(a + S, L);
        // A vertex lies within its piece's reach of the piece's chord, and
        // that chord no farther from the span's chord than its farther end
        // (the distance to a segment is convex), so no farther than the
        // farthest piece end plus the largest piece reach.
        double piece = 0;
        for (int32_t p = a; p < e; p += P)
            piece = std::max(piece, static_cast<double>(spans.pieceReach[static_cast<size_t>(p / P)]));
        const double far = piece + Farthest<P>(x, y, a, e, end(e));
        spans.spans[static_cast<size_t>(a / S)] = {double(x[a]), double(y[a]), RoundedUp(widened(far))};
    }
    spans.spans.back() = {double(x[0]), double(y[0]), 0.0};
    for (float& r : spans.pieceReach) r = RoundedUp(widened(r));
}

Cut CutSpanned(const FourIntegerArray& flat, const RingSums& sums, const RingSpans& spans, const Turn& turn,
               int32_t draft, int32_t highestDeck, double waterline, std::vector<float>& heights, int32_t* highest) {
    const auto byScan = [&] { return CutSummed(flat, sums, turn, draft, highestDeck, waterline, heights, highest); };
    constexpr int32_t S = RingSpans::kSpan, P = RingSpans::kPiece, B = RingSums::kBlock;
    const int32_t n = flat.uBound();
    const int32_t L = 2 * n;
    const double c = turn.degrees == 0 ? 1.0 : turn.c;
    const double s = turn.degrees == 0 ? 0.0 : turn.s;
    // Where CutSummed takes another way (or the rings were prepared for
    // another outline) its answer is the answer.
    const auto count = [](int32_t all, int32_t run) { return static_cast<size_t>((all + run - 1) / run); };
    if (n < 1 || !sums.halfBreadthsNonNegative || !(s >= 0) || sums.sum.size() != static_cast<size_t>(L) + 1 ||
        sums.rx.size() != static_cast<size_t>(L) || sums.blocks.size() != count(L, B) || spans.vertices != L ||
        spans.spans.size() != count(L, S) + 1 || spans.pieceReach.size() != count(L, P))
        return byScan();
    const double WL = waterline;
    const int32_t* rx = sums.rx.data();
    const int32_t* ry = sums.ry.data();
    // Vertex k's height exactly as CutSummed works it out.
    const auto height = [&](int32_t k) { return static_cast<float>(ry[k] * c + rx[k] * s); };

    // The edges where the ring goes under water (d, the first vertex under)
    // and comes out (u, the last under), with the heights either side.
    int32_t changes = 0, d = -1, u = -1;
    float dryMost = -std::numeric_limits<float>::infinity(), wetLeast = std::numeric_limits<float>::infinity();
    // The edge from vertex k (height a) to the next (height b).
    const auto edge = [&](int32_t k, float a, float b) {
        const bool wetA = static_cast<double>(a) < WL, wetB = static_cast<double>(b) < WL;
        if (wetA == wetB) return;
        ++changes;
        if (wetB)
            d = k + 1 == L ? 0 : k + 1;
        else
            u = k;
        dryMost = std::max(dryMost, wetA ? b : a);
        wetLeast = std::min(wetLeast, wetA ? a : b);
    };
    // Whether a run whose ends stand at a and b may hold vertices on both
    // sides of the waterline.
    const auto open = [WL](double a, double b, double reach) {
        return std::min(a, b) - reach < WL && !(std::max(a, b) + reach < WL);
    };
    // The pieces of an open span, and the vertices of its open pieces.
    const auto pieces = [&](int32_t a, int32_t e, float spanStart, float spanEnd) {
        float pieceStart = spanStart;
        for (int32_t p = a; p < e; p += P) {
            const int32_t q = std::min(p + P, L);
            const float pieceEnd = q == e ? spanEnd : height(q);
            if (open(pieceStart, pieceEnd, spans.pieceReach[static_cast<size_t>(p / P)])) {
                float prev = pieceStart;
                for (int32_t k = p + 1; k < q; ++k) {
                    const float h = height(k);
                    edge(k - 1, prev, h);
                    prev = h;
                }
                edge(q - 1, prev, pieceEnd);
            }
            pieceStart = pieceEnd;
        }
    };

    // The span ends' heights in Double, as height() has them before it
    // rounds to Single.
    const RingSpans::Span* span = spans.spans.data();
    const int32_t spanCount = static_cast<int32_t>(spans.spans.size()) - 1;
    const auto spanHeight = [&](int32_t b) { return span[b].y * c + span[b].x * s; };
    double start = spanHeight(0);
    const float h0 = static_cast<float>(start);
    for (int32_t b = 0; b < spanCount; ++b) {
        const double end = spanHeight(b + 1);
        if (open(start, end, span[b].reach)) {
            const int32_t a = b * S;
            pieces(a, std::min(a + S, L), static_cast<float>(start), static_cast<float>(end));
            // Pockets above or below the water: the scan decides which
            // stretch the highest vertex heads.
            if (changes > 2) return byScan();
        }
        start = end;
    }

    // The scan's decisions follow from the known heights when the highest
    // stands above the waterline and the keel depth and the lowest below the
    // highest deck (as on every hull afloat); else the scan takes them. The
    // heights at the crossings tell as a rule, those at the span ends where
    // the water stands below the keel depth or above the deck.
    const double high0 = static_cast<float>(-static_cast<double>(draft));
    const double low0 = static_cast<float>(highestDeck);
    float most = std::max(dryMost, h0), least = std::min(wetLeast, h0);
    if (!(most > high0) || !(least < low0))
        for (int32_t b = 1; b < spanCount; ++b) {
            const float h = static_cast<float>(spanHeight(b));
            most = std::max(most, h);
            least = std::min(least, h);
        }
    const bool deepEnough = static_cast<double>(least) < low0;
    if (changes == 0) {
        if (!(static_cast<double>(h0) < WL)) return Cut{};  // every vertex at or above the water
        return deepEnough ? WholeRing(sums, c, s) : byScan();
    }
    // Two crossings: the highest vertex lies on the one dry stretch, from u
    // on to d, so the scan's walks from it end at d and u.
    if (!deepEnough || !(static_cast<double>(most) > WL) || !(static_cast<double>(most) > high0)) return byScan();
    CrossedSums part(sums, c, s, WL);
    part.start(d);
    return part.finish(u);
}

}  // namespace HeelSection
