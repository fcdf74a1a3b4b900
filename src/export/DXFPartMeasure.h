#pragma once
// How far one part (deck, side or underwater) of one bulkhead strays from the
// chord between two of its vertices: the measures of the vertex refinement.
// Shared by the refinement's public measures and its search.
#include <cmath>
#include <cstdint>
#include <vector>

#include "export/DXF.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"

namespace dxfmeasure {

inline constexpr double kMissing = -99999;

// One part of one bulkhead as the measures see it: its end points, the grid
// of its samples and its heights.
struct PartView {
    double xS, yS, xE, yE;
    double step;
    bool outward;  // deck: x grows with the sample index; side and underwater: it falls
    double X(int32_t j) const { return outward ? step * j + step : xS - (step * j + step); }
};

inline PartView DeckView(const DXF& m, int32_t i) {
    const double xE = m.SD[i].get1(0);
    return {0, m.DK[i].get2(0), xE, m.SD[i].get2(0), xE / (m.TotalVertexNum + 1), true};
}

inline PartView SideView(const DXF& m, int32_t i) {
    const TwoRealArray& sd = m.SD[i];
    const double xS = sd.get1(0);
    const double xE = sd.get1(sd.uBound());
    return {xS, sd.get2(0), xE, sd.get2(sd.uBound()), (xS - xE) / (m.TotalVertexNum + 1), false};
}

inline PartView UnderwaterView(const DXF& m, int32_t i) {
    const TwoRealArray& sd = m.SD[i];
    const TwoRealArray& uw = m.UW[i - m.OffsetUW];
    const double xS = sd.get1(sd.uBound());
    const double keel = static_cast<double>(m.xEnterLeave);
    return {xS, 0, keel, uw.get2(uw.uBound()), (xS - keel) / (m.TotalVertexNum + 1), false};
}

// The sample of one part furthest from the chord of one interval: interval k
// runs from vertex k - 1 (the part's start for k = 0) to vertex k (its end
// after the last vertex). Value -1 where no sample qualifies. `bug` names the
// consistency message of the side and underwater parts (null for the deck);
// `tol` their tolerance.
struct Furthest {
    double value = -1;
    int32_t sample = -1;
};

template <class Height>
Furthest MeasureInterval(const DXF& m, const PartView& v, const platform::IntArray& vertices, int32_t k,
                         Height height, const char* bug, double tol) {
    const int32_t count = vertices.Count();
    double xP = v.xS, yP = v.yS, xN = v.xE, yN = v.yE;
    int32_t first = 0;
    int32_t last = m.TotalVertexNum - 1;
    if (k > 0) {
        first = vertices[k - 1] + 1;
        xP = v.X(vertices[k - 1]);
        yP = height(vertices[k - 1]);
    }
    if (k < count) {
        last = vertices[k] - 1;
        xN = v.X(vertices[k]);
        yN = height(vertices[k]);
    }
    if (k > 0 && bug != nullptr && xP - xN < -tol * 10) platform::ShowMessage(bug);
    Furthest f;
    for (int32_t j = first; j <= last; ++j) {
        const double xj = v.X(j);
        const double yj = height(j);
        if (bug != nullptr && xP + tol < xj) platform::ShowMessage(bug);
        if (yj == kMissing) continue;  // no outline there: never a candidate
        const double t = (xj - xP) / (xN - xP);
        const double yL = yP - (yP - yN) * t;
        if (bug != nullptr && yL + tol < v.yE) platform::ShowMessage(bug);
        const double d = std::fabs(yj - yL);
        if (!(d > f.value)) continue;
        if (!m.CheckPointToLine) {
            f = {d, j};
        } else {
            const double p = MathMethods::rDistancePointLine2D(xj, yj, xP, yP, xN, yN);
            if (p > f.value) f = {p, j};
        }
    }
    return f;
}

// The chord of interval k over a row of heights, and the samples it spans.
struct Chord {
    double xP, yP, xN, yN;
    int32_t first, last;
};

inline Chord ChordOf(const PartView& v, const double* h, int32_t n, const std::vector<int32_t>& vertices,
                     int32_t k) {
    const int32_t count = static_cast<int32_t>(vertices.size());
    Chord c{v.xS, v.yS, v.xE, v.yE, 0, n - 1};
    if (k > 0) {
        const int32_t a = vertices[static_cast<size_t>(k - 1)];
        c.first = a + 1;
        c.xP = v.X(a);
        c.yP = h[a];
    }
    if (k < count) {
        const int32_t b = vertices[static_cast<size_t>(k)];
        c.last = b - 1;
        c.xN = v.X(b);
        c.yN = h[b];
    }
    return c;
}

// MeasureInterval over one bulkhead's row of heights: the same sums in the
// same order, so the same distances to the bit, with the chord's terms of the
// point-to-line distance worked out once. The consistency checks are only
// watched (`fired`); the caller measures such an interval again with
// MeasureInterval, which raises the messages in their order.
template <bool kOutward, bool kPointToLine>
Furthest ScanChord(const PartView& view, const double* h, const Chord& c, bool watch, double tol, bool& fired) {
    const double xS = view.xS, step = view.step, yE = view.yE;
    const double xP = c.xP, yP = c.yP, xN = c.xN, yN = c.yN;
    const double span = xN - xP;
    const double rise = yP - yN;
    // rDistancePointLine2D's terms for this chord.
    const double length = std::sqrt((xN - xP) * (xN - xP) + (yN - yP) * (yN - yP));
    const double a = yP - yN, b = xN - xP, k = xP * yN - xN * yP;
    bool flag = false;
    Furthest f;
    for (int32_t j = c.first; j <= c.last; ++j) {
        const double xj = kOutward ? step * j + step : xS - (step * j + step);
        const double yj = h[j];
        flag |= xP + tol < xj;
        if (yj == kMissing) continue;
        const double yL = yP - rise * ((xj - xP) / span);
        flag |= yL + tol < yE;
        const double d = std::fabs(yj - yL);
        if (!(d > f.value)) continue;
        if (!kPointToLine) {
            f = {d, j};
        } else {
            const double p = length == 0 ? MathMethods::rDistancePointLine2D(xj, yj, xP, yP, xN, yN)
                                         : std::fabs(xj * a + yj * b + k) / length;
            if (p > f.value) f = {p, j};
        }
    }
    fired = watch && flag;
    return f;
}

// The heights of row `r` of samples, or null where the array holds no such row.
inline const double* Row(const platform::DoubleArray& samples, int32_t r, int32_t n) {
    if (r < 0 || n <= 0 || int64_t(r + 1) * n > int64_t(samples.Count())) return nullptr;
    return samples.Items().data() + size_t(r) * size_t(n);
}

// MeasureInterval's result, over the row `h` where there is one.
template <class Height>
Furthest MeasureRow(const DXF& m, const PartView& v, const double* h, const platform::IntArray& vertices, int32_t k,
                    Height height, const char* bug, double tol) {
    if (h == nullptr) return MeasureInterval(m, v, vertices, k, height, bug, tol);
    const Chord c = ChordOf(v, h, m.TotalVertexNum, vertices.Items(), k);
    const bool watch = bug != nullptr;
    if (watch && k > 0 && c.xP - c.xN < -tol * 10) return MeasureInterval(m, v, vertices, k, height, bug, tol);
    bool fired = false;
    Furthest f;
    if (v.outward)
        f = m.CheckPointToLine ? ScanChord<true, true>(v, h, c, watch, tol, fired)
                               : ScanChord<true, false>(v, h, c, watch, tol, fired);
    else
        f = m.CheckPointToLine ? ScanChord<false, true>(v, h, c, watch, tol, fired)
                               : ScanChord<false, false>(v, h, c, watch, tol, fired);
    return fired ? MeasureInterval(m, v, vertices, k, height, bug, tol) : f;
}

}  // namespace dxfmeasure
