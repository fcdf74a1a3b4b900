// Vertex refinement: the sample indices through which every bulkhead's deck,
// side and underwater outline runs, chosen one at a time where the outline
// strays furthest from the polyline through the vertices so far.
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/DXF.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {

constexpr double kMissing = -99999;

// One part of one bulkhead as the measures see it: its end points, the grid
// of its samples and its heights.
struct PartView {
    double xS, yS, xE, yE;
    double step;
    bool outward;  // deck: x grows with the sample index; side and underwater: it falls
    double X(int32_t j) const { return outward ? step * j + step : xS - (step * j + step); }
};

}  // namespace

namespace {

PartView DeckView(const DXF& m, int32_t i) {
    const double xE = m.SD[i].get1(0);
    return {0, m.DK[i].get2(0), xE, m.SD[i].get2(0), xE / (m.TotalVertexNum + 1), true};
}

PartView SideView(const DXF& m, int32_t i) {
    const TwoRealArray& sd = m.SD[i];
    const double xS = sd.get1(0);
    const double xE = sd.get1(sd.uBound());
    return {xS, sd.get2(0), xE, sd.get2(sd.uBound()), (xS - xE) / (m.TotalVertexNum + 1), false};
}

PartView UnderwaterView(const DXF& m, int32_t i) {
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

// The walk shared by the three measures: every interval in turn, the first
// of the furthest winning.
template <class Height>
void Measure(const DXF& m, const PartView& v, const platform::IntArray& vertices, Height height, int32_t partNumber,
             const char* bug, double tol, double& largest, int32_t& part, int32_t& sample) {
    for (int32_t k = 0; k <= vertices.Count(); ++k) {
        const Furthest f = MeasureInterval(m, v, vertices, k, height, bug, tol);
        if (f.value > largest) {
            largest = f.value;
            part = partNumber;
            sample = f.sample;
        }
    }
}

void AddSorted(platform::IntArray& list, int32_t v) {
    list.Append(v);
    std::sort(list.Items().begin(), list.Items().end());
}

}  // namespace

void DXF::BiggestDiscrepancyDeckXS(int32_t i, double& largest, int32_t& part, int32_t& sample) {
    Measure(*this, DeckView(*this, i), VertexDK, [&](int32_t j) { return GetActDK_Y(i, j); }, 1, nullptr, 0, largest,
            part, sample);
}

void DXF::BiggestDiscrepancySideXS(int32_t i, double& largest, int32_t& part, int32_t& sample) {
    // The side check is exact (tolerance 0), the underwater one allows for rounding.
    Measure(*this, SideView(*this, i), VertexSD, [&](int32_t j) { return GetActSD_Y(i, j); }, 2,
            "BUG BiggestDiscrepancySideXS", 0, largest, part, sample);
}

void DXF::BiggestDiscrepancyUnderWaterXS(int32_t i, double& largest, int32_t& part, int32_t& sample) {
    if (!(i > EnterNB && i < LeaveNB)) return;
    Measure(*this, UnderwaterView(*this, i), VertexUW, [&](int32_t j) { return GetActUW_Y(i, j); }, 3,
            "BUG BiggestDiscrepancyUnderWaterXS", 1e-11, largest, part, sample);
}

void DXF::SetNewVertexDK(int32_t v) { AddSorted(VertexDK, v); }
void DXF::SetNewVertexSD(int32_t v) { AddSorted(VertexSD, v); }
void DXF::SetNewVertexUW(int32_t v) { AddSorted(VertexUW, v); }

void DXF::FillMissingSamples() {
    const int32_t n = TotalVertexNum;
    auto fillRow = [n](const PartView& v, auto get, auto set) {
        int32_t prev = -1;  // -1 stands for the start point
        for (int32_t j = 0; j < n; ++j) {
            if (get(j) != kMissing) {
                prev = j;
                continue;
            }
            int32_t next = j + 1;
            while (next < n && get(next) == kMissing) ++next;
            const double x0 = prev < 0 ? v.xS : v.X(prev);
            const double y0 = prev < 0 ? v.yS : get(prev);
            const double x1 = next >= n ? v.xE : v.X(next);
            const double y1 = next >= n ? v.yE : get(next);
            for (int32_t g = j; g < next; ++g) {
                const double span = x1 - x0;
                const double t = span != 0.0 ? (v.X(g) - x0) / span : 0.0;
                set(g, y0 + (y1 - y0) * t);
            }
            j = next - 1;
        }
    };
    for (int32_t i = 0; i < TotBulk; ++i) {
        fillRow(DeckView(*this, i), [&](int32_t j) { return GetActDK_Y(i, j); },
                [&](int32_t j, double y) { SetActDK_Y(i, j, y); });
        fillRow(SideView(*this, i), [&](int32_t j) { return GetActSD_Y(i, j); },
                [&](int32_t j, double y) { SetActSD_Y(i, j, y); });
    }
    for (int32_t i = OffsetUW; i < OffsetUW + TotUW; ++i)
        fillRow(UnderwaterView(*this, i), [&](int32_t j) { return GetActUW_Y(i, j); },
                [&](int32_t j, double y) { SetActUW_Y(i, j, y); });
}

namespace {

// One part of every bulkhead during the vertex search: the furthest sample of
// each interval between its vertices, per bulkhead. A new vertex splits one
// interval, the same one in every bulkhead, and only that one is measured
// again.
struct PartSearch {
    std::vector<std::vector<Furthest>> intervals;  // per bulkhead; empty where the part is absent
    std::vector<Furthest> best;                    // per bulkhead, the first of the furthest
    void Rank(size_t i) {
        Furthest b;
        for (const Furthest& f : intervals[i])
            if (f.value > b.value) b = f;
        best[i] = b;
    }
};

}  // namespace

void DXF::AddEnoughVertices() {
    FillMissingSamples();
    const int32_t last = GetTotBulk() - 1;
    const size_t bulkheads = static_cast<size_t>(std::max(last + 1, 0));
    platform::IntArray* lists[3] = {&VertexDK, &VertexSD, &VertexUW};
    // Part p (0 deck, 1 side, 2 underwater) of bulkhead i, interval k.
    const auto measure = [&](int32_t p, int32_t i, int32_t k) {
        switch (p) {
            case 0:
                return MeasureInterval(*this, DeckView(*this, i), VertexDK, k, [&](int32_t j) { return GetActDK_Y(i, j); },
                                       nullptr, 0);
            case 1:
                // The side check is exact (tolerance 0), the underwater one allows for rounding.
                return MeasureInterval(*this, SideView(*this, i), VertexSD, k, [&](int32_t j) { return GetActSD_Y(i, j); },
                                       "BUG BiggestDiscrepancySideXS", 0);
            default:
                return MeasureInterval(*this, UnderwaterView(*this, i), VertexUW, k,
                                       [&](int32_t j) { return GetActUW_Y(i, j); }, "BUG BiggestDiscrepancyUnderWaterXS",
                                       1e-11);
        }
    };
    const auto has = [&](int32_t p, int32_t i) { return p < 2 || (i > EnterNB && i < LeaveNB); };
    PartSearch search[3];
    for (int32_t p = 0; p < 3; ++p) {
        search[p].intervals.assign(bulkheads, {});
        search[p].best.assign(bulkheads, Furthest{});
        for (int32_t i = 0; i <= last; ++i) {
            if (!has(p, i)) continue;
            for (int32_t k = 0; k <= lists[p]->Count(); ++k)
                search[p].intervals[static_cast<size_t>(i)].push_back(measure(p, i, k));
            search[p].Rank(static_cast<size_t>(i));
        }
    }
    int32_t counts[3] = {1, 2, 1};  // deck, side and underwater vertices with the fixed ones
    int32_t passes = 0;
    while (true) {
        ++passes;
        // In bulkhead order, deck before side before underwater: the first of
        // the furthest wins, as one walk over them all finds it.
        double largest = -1;
        int32_t part = 0;
        int32_t sample = -1;
        for (int32_t i = 0; i <= last; ++i)
            for (int32_t p = 0; p < 3; ++p) {
                const Furthest& f = search[p].best[static_cast<size_t>(i)];
                if (has(p, i) && f.value > largest) {
                    largest = f.value;
                    part = p + 1;
                    sample = f.sample;
                }
            }
        if (part != 0) {
            const int32_t p = part - 1;
            platform::IntArray& list = *lists[p];
            AddSorted(list, sample);
            ++counts[p];
            const std::vector<int32_t>& items = list.Items();
            const int32_t k = static_cast<int32_t>(std::lower_bound(items.begin(), items.end(), sample) - items.begin());
            for (int32_t i = 0; i <= last; ++i) {
                if (!has(p, i)) continue;
                std::vector<Furthest>& in = search[p].intervals[static_cast<size_t>(i)];
                in[static_cast<size_t>(k)] = measure(p, i, k);
                in.insert(in.begin() + k + 1, measure(p, i, k + 1));
                search[p].Rank(static_cast<size_t>(i));
            }
        }
        if (ShowMsgBoxes)
            platform::ShowMessage("WINNER!!!   Discrepancy: " + platform::Str(largest) +
                                  "  IndexVertex: " + platform::Str(sample) + "  PART: " + platform::Str(part));
        if (largest < AccuracyXS || passes == TotBulk - 3) break;
    }
    SetNumDK(counts[0]);
    SetNumSD(counts[1]);
    SetNumUW(counts[2]);
    if (counts[0] > 1) FillDK();
    if (counts[1] > 2) FillSD();
    if (counts[2] > 1) FillUW();
}

void DXF::FillDK() {
    const int32_t k = VertexDK.Count();
    for (int32_t i = 0; i < TotBulk; ++i) {
        const double step = SD[i].get1(0) / (TotalVertexNum + 1);
        DK[i].myRedim(NumDK - 1);
        for (int32_t r = 0; r < k; ++r) DK[i].set(r + 1, step * VertexDK[r] + step, GetActDK_Y(i, VertexDK[r]));
    }
}

void DXF::FillSD() {
    const int32_t k = VertexSD.Count();
    for (int32_t i = 0; i < TotBulk; ++i) {
        TwoRealArray& sd = SD[i];
        const double xS = sd.get1(0);
        const double xE = sd.get1(sd.uBound());
        const double yE = sd.get2(sd.uBound());
        const double step = (xS - xE) / (TotalVertexNum + 1);
        sd.myRedim(NumSD - 1);
        for (int32_t r = 0; r < k; ++r) sd.set(r + 1, xS - (step + step * VertexSD[r]), GetActSD_Y(i, VertexSD[r]));
        sd.set(NumSD - 1, xE, yE);
    }
}

void DXF::FillUW() {
    const int32_t k = VertexUW.Count();
    for (int32_t u = 0; u < TotUW; ++u) {
        const int32_t i = u + OffsetUW;
        const double xS = SD[i].get1(SD[i].uBound());
        TwoRealArray& uw = UW[u];
        const double yK = uw.get2(uw.uBound());
        const double step = (xS - xEnterLeave) / (TotalVertexNum + 1);
        uw.myRedim(NumUW - 1);
        for (int32_t r = 0; r < k; ++r) uw.set(r, xS - (step + step * VertexUW[r]), GetActUW_Y(i, VertexUW[r]));
        uw.set(NumUW - 1, xEnterLeave, yK);
    }
}
