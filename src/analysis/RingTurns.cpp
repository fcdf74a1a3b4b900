#include "analysis/RingTurns.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "analysis/HeelCrossedSums.h"
#include "analysis/TurnedHeight.h"

namespace HeelSection {

namespace {

constexpr int32_t kFirst = RingTurns::kFirstDegree, kLast = RingTurns::kLastDegree;

// cos and sin of every whole degree as Turn has them, so that a rise worked
// out here has the sign the cut's heights give it; and, for a share r of
// 4096 steps from 0 to 1, the first degree t with s / (s + c) at or above
// it: an edge that turns, its rise a and run b, turns where s / (s + c) is
// a / (a + b), the share growing with the degree by more than a step a
// degree.
struct DegreeTable {
    static constexpr int32_t kShares = 4096;
    double c[kLast + 1], s[kLast + 1];
    uint8_t firstAtShare[kShares];
    double rise(double dx, double dy, int32_t t) const { return dy * c[t] + dx * s[t]; }
    // An edge's way at degree 1, the degree it turns at (0 for none), and
    // the least size of its rise at the degrees that decide them: 1 and 90,
    // and either side of the turn. Between 1 and 90 the rise changes sign
    // once at most, the turn being under half a turn, and stands farthest
    // from zero at an end when it keeps its sign; only a degree where it
    // lies within rounding of level can break the order of the search for
    // the turn, and that is one of the two either side of the answer.
    struct Way {
        bool up = false;
        int32_t turnsAt = 0;
        double least = 0;
    };
    Way WayOf(double dx, double dy) const {
        const double r1 = rise(dx, dy, kFirst), r90 = rise(dx, dy, kLast);
        Way w{r1 > 0, 0, std::min(std::fabs(r1), std::fabs(r90))};
        const bool up90 = r90 > 0;
        if (w.up != up90) {
            // The degree from the shares, then the first with the way of
            // 90 degrees by the rise itself.
            const double a = std::fabs(dy), b = std::fabs(dx);
            const int32_t j = std::min(static_cast<int32_t>(a / (a + b) * kShares), kShares - 1);
            int32_t t = std::max<int32_t>(firstAtShare[j], kFirst + 1);
            while (t > kFirst + 1 && (rise(dx, dy, t - 1) > 0) == up90) --t;
            while (t < kLast && (rise(dx, dy, t) > 0) != up90) ++t;
            w.turnsAt = t;
            w.least = std::min(w.least, std::min(std::fabs(rise(dx, dy, t - 1)), std::fabs(rise(dx, dy, t))));
        }
        return w;
    }
    // The ways of the short edges, which make up most of a ring, by
    // ShortIndex; the least size of their rises apart, with the least of
    // all, so that a ring whose margin lies below that least reads none.
    static constexpr int32_t kShort = 15;
    static constexpr int32_t kShortSide = 2 * kShort + 1;
    struct Short {
        uint8_t up = 0, none = 0, turnsAt = 0;  // none: no length
    };
    Short shortWay[kShortSide * kShortSide];
    double shortLeast[kShortSide * kShortSide];
    double leastOfShort = 0;
    static bool IsShort(int32_t ix, int32_t iy) {
        return static_cast<uint32_t>(ix + kShort) < kShortSide && static_cast<uint32_t>(iy + kShort) < kShortSide;
    }
    static int32_t ShortIndex(int32_t ix, int32_t iy) { return (iy + kShort) * kShortSide + ix + kShort; }
    DegreeTable() {
        for (int32_t t = 0; t <= kLast; ++t) {
            const Turn turn(t);
            c[t] = turn.c;
            s[t] = turn.s;
        }
        int32_t t = kFirst;
        for (int32_t j = 0; j < kShares; ++j) {
            while (t < kLast && s[t] / (s[t] + c[t]) < double(j) / kShares) ++t;
            firstAtShare[j] = static_cast<uint8_t>(t);
        }
        leastOfShort = 1;
        for (int32_t iy = -kShort; iy <= kShort; ++iy)
            for (int32_t ix = -kShort; ix <= kShort; ++ix) {
                const Way w = WayOf(ix, iy);
                const int32_t i = ShortIndex(ix, iy);
                const bool none = ix == 0 && iy == 0;
                shortWay[i] = Short{w.up, none, static_cast<uint8_t>(w.turnsAt)};
                shortLeast[i] = w.least;
                if (!none) leastOfShort = std::min(leastOfShort, w.least);
            }
    }
};
// Built before main, so that a cut reads it without a guard.
const DegreeTable kDegrees;
const DegreeTable& Degrees() { return kDegrees; }

constexpr uint32_t kVertexBits = 24;
constexpr uint32_t kVertexMask = (uint32_t(1) << kVertexBits) - 1;
constexpr uint32_t kEndOfToggles = 0xFFFFFFFFu;

void Mark(uint64_t (&doubtful)[2], int32_t degree) { doubtful[degree >> 6] |= uint64_t(1) << (degree & 63); }

// As TurnTo, for a degree from 1 to 90 and a ring that can be followed.
inline bool Advance(RingTurns& turns, int32_t degree) {
    if (degree < turns.degree || turns.degree == 0) {
        turns.turning = turns.first;
        turns.next = 0;
        turns.listed = false;
    }
    const uint32_t* toggle = turns.toggles.data();
    uint64_t* bits = turns.turning.data();
    const uint32_t upTo = static_cast<uint32_t>(degree) << kVertexBits | kVertexMask;
    size_t i = turns.next;
    if (toggle[i] <= upTo) turns.listed = false;
    for (; toggle[i] <= upTo; ++i) {
        const uint32_t v = toggle[i] & kVertexMask;
        bits[v >> 6] ^= uint64_t(1) << (v & 63);
    }
    turns.next = i;
    turns.degree = degree;
    return !((turns.doubtful[degree >> 6] >> (degree & 63)) & 1);
}

}  // namespace

void PrepareRingTurns(const RingSums& sums, RingTurns& turns) {
    turns.vertices = 0;
    turns.turning.clear();
    turns.first.clear();
    turns.toggles.clear();
    turns.next = 0;
    turns.degree = 0;
    turns.listed = false;
    turns.list.clear();
    turns.doubtful[0] = turns.doubtful[1] = 0;
    turns.crossedDegree = 0;
    turns.downAt = turns.upAt = turns.downNext = turns.upNext = -1;
    turns.wet = RingTurns::Stretch{};
    turns.whole = RingTurns::Stretch{};
    turns.wholeSummed = false;
    turns.points = nullptr;
    const int32_t L = static_cast<int32_t>(sums.points.size());
    // A sum of edges is exact in whole numbers when every sum of its terms,
    // each within 4 R^3 of zero, stays inside a double's whole numbers (as
    // the prepared sums the scan reads do).
    const double R = static_cast<double>(sums.reach);
    // The cut's shortcuts hold for half-breadths of one sign.
    if (L < 3 || L > static_cast<int32_t>(kVertexMask) || !(4.0 * L * R * R * R < 0x1p53) ||
        !sums.halfBreadthsNonNegative)
        return;
    const RingSums::Point* P = sums.points.data();
    const DegreeTable& T = Degrees();
    // A height is y c + x s in Double, off by no more than a few units in the
    // last place of |x| + |y|; two heights whose exact difference exceeds the
    // margin keep their order in Double and, rounded, in Single (or tie).
    const double margin = 1e-12 * (1 + 2 * R);

    // Walking the edges of nonzero length (an edge of none joins two equal
    // heights) in ring order: the way of each at degree 1 sets the bits of
    // degree 1; an edge that turns toggles its own start and the next
    // edge's at its degree.
    const size_t words = (static_cast<size_t>(L) + 63) / 64;
    turns.first.assign(words, 0);
    uint64_t* bits = turns.first.data();
    // The edges that turn, with the start of the next edge of nonzero
    // length, filled in when the walk reaches it.
    struct Turned {
        int32_t degree, start, nextStart;
    };
    static thread_local std::vector<Turned> turned;
    if (turned.size() < static_cast<size_t>(L)) turned.resize(static_cast<size_t>(L));
    Turned* turnedBegin = turned.data();
    Turned* turnedEnd = turnedBegin;
    int32_t perDegree[kLast + 2] = {};
    // Which of the degrees that decide an edge's way lie within rounding of level.
    const auto markDoubts = [&](int32_t ix, int32_t iy, int32_t t) {
        const double dx = ix, dy = iy;
        for (const int32_t d : {kFirst, kLast, t > 0 ? t - 1 : kFirst, t > 0 ? t : kLast})
            if (!(std::fabs(T.rise(dx, dy, d)) > margin)) Mark(turns.doubtful, d);
    };
    const bool shortMayDoubt = !(T.leastOfShort > margin);
    // The way of edge k at degree 1 and the degree it turns at (0: never),
    // its doubtful degrees marked; false for an edge of no length.
    const auto wayOf = [&](int32_t k, bool& up, int32_t& turnsAt) __attribute__((always_inline)) {
        const int32_t e = k + 1 == L ? 0 : k + 1;
        // Well inside 32 bits, the ring's reach being bounded above.
        const int32_t ix = P[e].x - P[k].x, iy = P[e].y - P[k].y;
        turnsAt = 0;
        if (DegreeTable::IsShort(ix, iy)) {
            const int32_t i = DegreeTable::ShortIndex(ix, iy);
            const DegreeTable::Short q = T.shortWay[i];
            if (q.none) return false;
            up = q.up != 0;
            turnsAt = q.turnsAt;
            if (shortMayDoubt && !(T.shortLeast[i] > margin)) markDoubts(ix, iy, turnsAt);
        } else if (ix > 0 && iy >= 0 && iy <= 1000 * ix) {
            // Up or down at every degree, by far more than the margin: with
            // cos at least -5e-8 and sin at least 0.017, the rise of a run ix
            // and a climb iy of one sign is at least 0.017 |ix| - 5e-8 |iy|.
            up = true;
        } else if (ix < 0 && iy <= 0 && iy >= 1000 * ix) {
            up = false;
        } else {
            const DegreeTable::Way way = T.WayOf(ix, iy);
            up = way.up;
            turnsAt = way.turnsAt;
            if (!(way.least > margin)) markDoubts(ix, iy, turnsAt);
        }
        return true;
    };
    // The first and the last edge of nonzero length: the first is compared
    // with the last, round the ring.
    bool up = false;
    int32_t turnsAt = 0;
    int32_t lastStart = L - 1;
    while (lastStart >= 0 && !wayOf(lastStart, up, turnsAt)) --lastStart;
    if (lastStart < 0) return;
    bool upBefore = up;
    int32_t firstStart = 0;
    while (!wayOf(firstStart, up, turnsAt)) ++firstStart;
    if (firstStart == lastStart) return;
    int32_t unknown = 0;
    int32_t* waiting = &unknown;  // the next start of the last edge that turned, while it is not known
    for (int32_t k = firstStart; k < L; ++k) {
        if (!wayOf(k, up, turnsAt)) continue;
        *waiting = k;
        waiting = &unknown;
        if (turnsAt > 0) {
            *turnedEnd = {turnsAt, k, 0};
            waiting = &turnedEnd->nextStart;
            ++turnedEnd;
            perDegree[turnsAt] += 2;
        }
        if (up != upBefore) bits[size_t(k) >> 6] ^= uint64_t(1) << (k & 63);
        upBefore = up;
    }
    *waiting = firstStart;
    // The toggles in order of degree.
    size_t place[kLast + 2];
    size_t at = 0;
    for (int32_t t = 0; t <= kLast + 1; ++t) {
        place[t] = at;
        at += static_cast<size_t>(perDegree[t]);
    }
    turns.toggles.resize(at + 1);
    for (const Turned* e = turnedBegin; e != turnedEnd; ++e) {
        const uint32_t d = static_cast<uint32_t>(e->degree) << kVertexBits;
        turns.toggles[place[e->degree]++] = d | static_cast<uint32_t>(e->start);
        turns.toggles[place[e->degree]++] = d | static_cast<uint32_t>(e->nextStart);
    }
    turns.toggles[at] = kEndOfToggles;
    turns.turning = turns.first;
    turns.listed = false;
    turns.degree = kFirst;
    turns.vertices = L;
    turns.points = P;
    // Room for the turning vertices of most degrees, so that listing them
    // seldom grows the row.
    turns.list.reserve(16);
}

namespace {

// A run of the ring between two turning vertices, `from` to `to` (past the
// ring's end as it wraps), that the waterline crosses, with their heights.
struct Run {
    int32_t from = 0, to = 0;
    float hFrom = 0, hTo = 0;
};

// The vertex under water of the two next to each other either side of the
// waterline in a run that crosses it, searched from a guess: the heights run
// one way, so the guess and then its neighbours towards the water, one by
// one while they stay on the guess's side (the guess from the degrees before
// is seldom more than two off), and then halving close in on it.
int32_t WetEnd(const Run& r, int32_t g, const RingSums::Point* P, double c, double s, double WL, int32_t L) {
    const TurnedHeight height(c, s);
    const auto wet = [&](int32_t k) {
        if (k >= L) k -= L;
        return static_cast<double>(height(P[k])) < WL;
    };
    const bool fromWet = static_cast<double>(r.hFrom) < WL;
    int32_t lo = r.from, hi = r.to;  // lo on the side of the run's start, hi on that of its end
    if (hi - lo > 1) {
        g = std::min(std::max(g, lo + 1), hi - 1);
        if (wet(g) == fromWet) {
            lo = g;
            for (int32_t i = 0; i < 2 && hi - lo > 1; ++i) (wet(lo + 1) == fromWet ? lo : hi) = lo + 1;
        } else {
            hi = g;
            for (int32_t i = 0; i < 2 && hi - lo > 1; ++i) (wet(hi - 1) == fromWet ? lo : hi) = hi - 1;
        }
        while (hi - lo > 1) {
            const int32_t m = lo + (hi - lo) / 2;
            (wet(m) == fromWet ? lo : hi) = m;
        }
    }
    const int32_t k = fromWet ? lo : hi;
    return k >= L ? k - L : k;
}

// The guess for a run's crossing: `at` when the degree before or this one
// was cut with it, in the run's count (which may pass the ring's end); else
// where the straight line between the run's end heights meets the water.
[[gnu::always_inline]] inline int32_t Guess(const Run& r, double WL, int32_t at, bool known, int32_t L) {
    if (!known || at < 0) {
        const double f = (WL - r.hFrom) / (static_cast<double>(r.hTo) - r.hFrom);  // in [0, 1]
        return r.from + static_cast<int32_t>(f * (r.to - r.from));
    }
    return at < r.from ? at + L : at;
}

// Vertex k moved on along the ring as far as it moved from `before`.
[[gnu::always_inline]] inline int32_t MovedOn(int32_t k, int32_t before, int32_t L) {
    if (before < 0) return k;
    int32_t moved = k - before;
    if (moved > L / 2) moved -= L;
    if (moved < -L / 2) moved += L;
    int32_t g = k + moved;
    if (g < 0) g += L;
    if (g >= L) g -= L;
    return g < 0 || g >= L ? k : g;
}

// Adds (Sign 1) or takes away (-1) the upright sums of the edge from p to q.
template <int Sign>
[[gnu::always_inline]] inline void AddEdge(RingSums::Point p, RingSums::Point q, int64_t& S, int64_t& Mx, int64_t& My) {
    const int64_t cross = int64_t{p.x} * q.y - int64_t{q.x} * p.y;
    S += Sign * cross;
    Mx += Sign * cross * (int64_t{p.x} + q.x);
    My += Sign * cross * (int64_t{p.y} + q.y);
}

// The same for edges a .. b-1, b < L (edge j joins vertex j to vertex j + 1).
template <int Sign>
[[gnu::always_inline]] inline void AddEdges(const RingSums::Point* P, int32_t a, int32_t b, int64_t& S, int64_t& Mx,
                                            int64_t& My) {
    for (int32_t j = a; j < b; ++j) AddEdge<Sign>(P[j], P[j + 1], S, Mx, My);
}

// The sums of the n edges from edge a on, through the end of the ring
// (edge L-1 closes it).
RingTurns::Stretch SumEdges(const RingSums::Point* P, int32_t L, int32_t a, int32_t n) {
    RingTurns::Stretch w;
    const int32_t b = a + n;
    if (b < L) {
        AddEdges<1>(P, a, b, w.S, w.Mx, w.My);
        return w;
    }
    AddEdges<1>(P, a, L - 1, w.S, w.Mx, w.My);
    AddEdge<1>(P[L - 1], P[0], w.S, w.Mx, w.My);
    AddEdges<1>(P, 0, b - L, w.S, w.Mx, w.My);
    return w;
}

// The stretch brought to the edges from d on to u: its ends moved on, a few
// edges each as a rule, unless that would pass the end of the ring or sum
// more edges than summing it afresh. In whole numbers the sums are those of
// the stretch however they were come by.
[[gnu::always_inline]] inline void MoveStretch(const RingSums::Point* P, int32_t L, int32_t d, int32_t u,
                                               RingTurns::Stretch& w) {
    const int32_t length = u >= d ? u - d : u - d + L;
    const int32_t ds = d - w.from, du = u - w.to;
    if (length != w.length + du - ds || std::abs(ds) + std::abs(du) >= length) {
        w = SumEdges(P, L, d, length);
    } else {
        // Every end lies in 0 .. L-1: the edges moved over do not close the ring.
        int64_t S = w.S, Mx = w.Mx, My = w.My;
        AddEdges<-1>(P, w.from, d, S, Mx, My);
        AddEdges<1>(P, d, w.from, S, Mx, My);
        AddEdges<1>(P, w.to, u, S, Mx, My);
        AddEdges<-1>(P, u, w.to, S, Mx, My);
        w.S = S;
        w.Mx = Mx;
        w.My = My;
    }
    w.from = d;
    w.to = u;
    w.length = length;
}

// Under water from d to u, crossed at the edges before d and after u; the
// stretch moved on to them. Apart from the cut that calls it, so that the
// compiler keeps the arithmetic of each in one piece.
[[gnu::noinline]] Cut Crossed(const RingSums::Point* P, int32_t L, double c, double s, double WL, int32_t d, int32_t u,
                              RingTurns::Stretch& w) {
    MoveStretch(P, L, d, u, w);
    CrossedSums part(P, L, c, s, WL);
    part.start(d);
    return part.finish(u, static_cast<double>(w.S), static_cast<double>(w.Mx), static_cast<double>(w.My));
}

}  // namespace

void PrefetchCut(const RingTurns& turns) {
    __builtin_prefetch(turns.list.data());
    __builtin_prefetch(turns.turning.data());
    __builtin_prefetch(turns.toggles.data() + turns.next);  // at most the end mark
    const size_t L = static_cast<size_t>(turns.vertices);
    if (L == 0) return;
    const RingSums::Point* p = turns.points;
    const size_t d = static_cast<size_t>(turns.downNext), u = static_cast<size_t>(turns.upNext);  // -1: none
    if (d < L) __builtin_prefetch(p + d);
    if (u < L) __builtin_prefetch(p + u);
}

bool TurnTo(RingTurns& turns, int32_t degree) {
    if (turns.vertices == 0 || degree < kFirst || degree > kLast) return false;
    return Advance(turns, degree);
}

Cut CutFollowed(const FourIntegerArray& flat, RingSums& sums, RingTurns& turns, const Turn& turn, int32_t draft,
                int32_t highestDeck, double waterline, std::vector<float>& heights, int32_t* highest) {
    const auto byScan = [&] {
        CompleteRingSums(sums);
        return CutSummed(flat, sums, turn, draft, highestDeck, waterline, heights, highest);
    };
    const int32_t L = turns.vertices;
    const int32_t deg = turn.degrees;
    // Where the ring cannot be followed or the turn is not its degree's,
    // CutSummed's answer is the answer.
    if (L == 0 || deg < kFirst || deg > kLast) return byScan();
    const DegreeTable& T = Degrees();
    if (turn.c != T.c[deg] || turn.s != T.s[deg] || !Advance(turns, deg)) return byScan();
    const double c = turn.c, s = turn.s, WL = waterline;
    const RingSums::Point* P = turns.points;

    // The turning vertices in ring order; the runs between them where the
    // water changes, from dry to wet (the ring goes under) and back, with
    // the heights at their ends.
    // Listed with their coordinates when they change, so that a cut reads
    // them from one short row.
    if (!turns.listed) {
        turns.list.clear();
        const uint64_t* bits = turns.turning.data();
        const size_t words = turns.turning.size();
        for (size_t w = 0; w < words; ++w)
            for (uint64_t b = bits[w]; b != 0; b &= b - 1) {
                const int32_t k = static_cast<int32_t>(w * 64) + std::countr_zero(b);
                turns.list.push_back({P[k], k});
            }
        turns.listed = true;
    }
    const RingTurns::Vertex* v = turns.list.data();
    const RingTurns::Vertex* vEnd = v + turns.list.size();
    if (turns.list.size() < 2) return byScan();
    // A vertex's height exactly as CutSummed works it out.
    const TurnedHeight height(c, s);
    const auto at = [&height](const RingTurns::Vertex& t) { return height(t.at); };
    const int32_t k0 = v->k;
    const float h0 = at(*v);
    const bool wet0 = static_cast<double>(h0) < WL;
    float most = h0, least = h0, hPrev = h0;
    int32_t kPrev = k0, changes = 0;
    bool wetPrev = wet0;
    Run down, up;
    // The run from the vertex before to vertex k, at height h.
    const auto next = [&](int32_t k, float h) {
        const bool wet = static_cast<double>(h) < WL;
        if (wet != wetPrev) {
            if (++changes > 2) return false;
            (wet ? down : up) = Run{kPrev, k, hPrev, h};
        }
        kPrev = k;
        hPrev = h;
        wetPrev = wet;
        return true;
    };
    for (++v; v != vEnd; ++v) {
        const float h = at(*v);
        // Each in place (most and least serve only in comparisons, so which
        // of two equal heights they hold does not matter).
        most = most > h ? most : h;
        least = least < h ? least : h;
        if (!next(v->k, h)) return byScan();  // pockets: the scan cuts them
    }
    if (kPrev == k0 || !next(k0 + L, h0)) return byScan();
    if (changes == 0) {
        if (!wet0) return Cut{};
        if (!turns.wholeSummed) {
            turns.whole = SumEdges(P, L, 0, L);
            turns.wholeSummed = true;
        }
        const RingTurns::Stretch& w = turns.whole;
        return WholeRing(static_cast<double>(w.S), static_cast<double>(w.Mx), static_cast<double>(w.My), c, s);
    }
    // Two crossings. The scan's highest vertex is the highest of all (a
    // mirror image never stands above its row) and the ring's lowest below
    // the highest deck, as on every hull afloat; else the scan decides.
    const double high0 = static_cast<float>(-static_cast<double>(draft));
    const double low0 = static_cast<float>(highestDeck);
    if (!(most > high0) || !(least < low0) || !(static_cast<double>(most) > WL)) return byScan();
    // The first vertex under water on the way down, the last on the way up.
    const bool same = turns.crossedDegree == deg, follows = turns.crossedDegree == deg - 1;
    const int32_t d =
        WetEnd(down, Guess(down, WL, same ? turns.downAt : turns.downNext, same || follows, L), P, c, s, WL, L);
    const int32_t u = WetEnd(up, Guess(up, WL, same ? turns.upAt : turns.upNext, same || follows, L), P, c, s, WL, L);
    if (!same) {
        turns.downNext = MovedOn(d, follows ? turns.downAt : -1, L);
        turns.upNext = MovedOn(u, follows ? turns.upAt : -1, L);
        turns.crossedDegree = deg;
    }
    turns.downAt = d;
    turns.upAt = u;
    return Crossed(P, L, c, s, WL, d, u, turns.wet);
}

}  // namespace HeelSection
