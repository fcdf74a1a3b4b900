#pragma once
// The sums of a cut worked out from a ring's prepared sums, shared by the cuts
// that find the crossings in different ways: the part along the ring from two
// prefix entries, the stretches across the waterline from the turned vertices.
#include <cstdint>

#include "analysis/HeelSection.h"
#include "analysis/TurnedHeight.h"

namespace HeelSection {

// Area (cm²) and centroid from the shoelace sums of a closed polygon: twice
// the area, and the moments; a zero sum gives area 0 and centroid (0, 0).
inline Cut CutOfSums(double S, double Mx, double My) {
    Cut c;
    if (S != 0) {
        const double A = S / 2;
        c.area = A * 0.01;
        c.cx = Mx / (6 * A);
        c.cy = My / (6 * A);
    }
    return c;
}

// The exact sums of a crossed cut, in the order the prepared cut takes
// them: from the down crossing into d, along the ring, out of the water and
// back in at each stretch that rises above it, on to u, out at the up
// crossing and back along the waterline. Heights and x in Single, as
// CutTurned has them, decide and place the crossings; the vertices turned in
// Double and the prepared sums give the area and moments.
class CrossedSums {
public:
    CrossedSums(const RingSums& sums, double c, double s, double WL)
        : prefix_(sums.sum.data()), P_(sums.points.data()), L_(static_cast<int32_t>(sums.points.size())), c_(c),
          s_(s), WL_(WL), heel_(c, s) {}
    // For a cut that brings the sums along the ring itself, to the finish
    // that takes them: the ring's L points alone.
    CrossedSums(const RingSums::Point* P, int32_t L, double c, double s, double WL)
        : P_(P), L_(L), c_(c), s_(s), WL_(WL), heel_(c, s) {}
    float height(int32_t k) const { return heel_(P_[k]); }
    bool below(int32_t k) const { return static_cast<double>(height(k)) < WL_; }
    int32_t next(int32_t k) const { return k == L_ - 1 ? 0 : k + 1; }
    int32_t prior(int32_t k) const { return k == 0 ? L_ - 1 : k - 1; }

    // Under water from d; p the last vertex under water, j the first above
    // it; then j the first under water again, p the last above it.
    void start(int32_t d) {
        xDown_ = crossing(d, prior(d));
        turned(d, px_, py_);
        edge(xDown_, WL_, px_, py_);
        runStart_ = d;
    }
    void leave(int32_t p, int32_t j) {
        along(runStart_, p);
        turned(p, px_, py_);
        exitX_ = crossing(p, j);
        edge(px_, py_, exitX_, WL_);
    }
    void enter(int32_t j, int32_t p) {
        const double entryX = crossing(j, p);
        edge(exitX_, WL_, entryX, WL_);
        turned(j, px_, py_);
        edge(entryX, WL_, px_, py_);
        runStart_ = j;
    }
    Cut finish(int32_t u) {
        along(runStart_, u);
        return close(u);
    }
    // As finish, with the upright sums of the edges from the start of the
    // run to u known: the same sums as the prepared ones give.
    Cut finish(int32_t u, double a, double mx, double my) {
        turnAlong(a, mx, my);
        return close(u);
    }

private:
    void turned(int32_t k, double& px, double& py) const {
        const TurnedHeight::Pair t = heel_.Turned(P_[k]);
        px = t.x;
        py = t.y;
    }
    // Where the edge from v (under water) to o (not) meets the waterline; the
    // edge runs from a vertex at or above it to one below, so the divisor is
    // not 0.
    // Its ends turned in Single, as the scan turns them.
    double crossing(int32_t v, int32_t o) const {
        TurnedHeight::Pair at, by;
        heel_.Towards(P_[v], P_[o], at, by);
        return at.x + by.x * (WL_ - at.y) / by.y;
    }
    // Edges from vertex `from` forward to vertex `to`, through the end of the
    // ring when they pass it; the moments turned with the ring.
    void along(int32_t from, int32_t to) {
        const RingSums::Entry& t = prefix_[to];
        const RingSums::Entry& f = prefix_[from];
        double a = t.S - f.S, mx = t.Mx - f.Mx, my = t.My - f.My;
        if (to < from) {
            const RingSums::Entry& whole = prefix_[L_];
            a += whole.S;
            mx += whole.Mx;
            my += whole.My;
        }
        turnAlong(a, mx, my);
    }
    void turnAlong(double a, double mx, double my) {
        S_ += a;
        Mx_ += mx * c_ - my * s_;
        My_ += mx * s_ + my * c_;
    }
    // From u out at the up crossing and back along the waterline.
    Cut close(int32_t u) {
        const double xUp = crossing(u, next(u));
        turned(u, px_, py_);
        edge(px_, py_, xUp, WL_);
        edge(xUp, WL_, xDown_, WL_);
        Cut cut = CutOfSums(S_, Mx_, My_);
        cut.down = static_cast<float>(xDown_);
        cut.up = static_cast<float>(xUp);
        return cut;
    }
    void edge(double xa, double ya, double xb, double yb) {
        const double cross = xa * yb - xb * ya;
        S_ += cross;
        Mx_ += cross * (xa + xb);
        My_ += cross * (ya + yb);
    }

    const RingSums::Entry* prefix_ = nullptr;  // the prepared sums, entries 0 .. L
    const RingSums::Point* P_;
    int32_t L_;
    double c_, s_, WL_;
    TurnedHeight heel_;
    double S_ = 0, Mx_ = 0, My_ = 0;
    double xDown_ = 0, exitX_ = 0, px_ = 0, py_ = 0;
    int32_t runStart_ = 0;
};

// Wholly under water: the closed ring, from its upright sums, its moments
// turned with it.
inline Cut WholeRing(double S, double Mx, double My, double c, double s) {
    return CutOfSums(S, Mx * c - My * s, Mx * s + My * c);
}
inline Cut WholeRing(const RingSums& sums, double c, double s) {
    const RingSums::Entry& whole = sums.sum.back();
    return WholeRing(whole.S, whole.Mx, whole.My, c, s);
}

}  // namespace HeelSection
