// Vertex refinement: the sample indices through which every bulkhead's deck,
// side and underwater outline runs, chosen one at a time where the outline
// strays furthest from the polyline through the vertices so far.
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/DXF.h"
#include "export/DXFPartMeasure.h"
#include "export/DXFVertexSearch.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {

using dxfmeasure::DeckView;
using dxfmeasure::Furthest;
using dxfmeasure::kMissing;
using dxfmeasure::MeasureInterval;
using dxfmeasure::PartView;
using dxfmeasure::SideView;
using dxfmeasure::UnderwaterView;

// The walk shared by the three measures: every interval in turn, the first
// of the furthest winning.
template <class Height>
void Measure(const DXF& m, const PartView& v, const platform::IntArray& vertices, Height height, int32_t partNumber,
             const char* bug, double tol, double& largest, int32_t& part, int32_t& sample) {
    // Count() vertices cut the outline into Count() + 1 intervals, hence the <=. The comparison is
    // strict and largest comes from the caller, so a tie leaves the earlier find in place, also
    // one from another bulkhead or part.
    for (int32_t k = 0; k <= vertices.Count(); ++k) {
        const Furthest f = MeasureInterval(m, v, vertices, k, height, bug, tol);
        if (f.value > largest) {
            largest = f.value;
            part = partNumber;
            sample = f.sample;
        }
    }
}

// The vertices must stay ascending, because neighbours in the list bound an interval and the Fill
// methods write the outline points in list order. A repeated value is not filtered out.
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
    // Bulkheads at or outside the entry and exit have no underwater row, and GetActUW_Y would
    // answer with an error message.
    if (!(i > EnterNB && i < LeaveNB)) return;
    Measure(*this, UnderwaterView(*this, i), VertexUW, [&](int32_t j) { return GetActUW_Y(i, j); }, 3,
            "BUG BiggestDiscrepancyUnderWaterXS", 1e-11, largest, part, sample);
}

void DXF::SetNewVertexDK(int32_t v) { AddSorted(VertexDK, v); }
void DXF::SetNewVertexSD(int32_t v) { AddSorted(VertexSD, v); }
void DXF::SetNewVertexUW(int32_t v) { AddSorted(VertexUW, v); }

// Replaces each run of missing samples by the straight line between the known points on either
// side of it, with the outline's start or end point standing in where the run reaches the edge of
// the row. A row missing altogether becomes the line from start to end.
void DXF::FillMissingSamples() {
    const int32_t n = TotalVertexNum;
    auto fillRow = [n](const PartView& v, auto get, auto set) {
        int32_t prev = -1;  // -1 stands for the start point
        for (int32_t j = 0; j < n; ++j) {
            if (get(j) != kMissing) {
                prev = j;
                continue;
            }
            // With samples 1 and 2 missing out of five, prev is 0 and next is 3, and both are
            // filled from the line between samples 0 and 3.
            int32_t next = j + 1;
            while (next < n && get(next) == kMissing) ++next;
            const double x0 = prev < 0 ? v.xS : v.X(prev);
            const double y0 = prev < 0 ? v.yS : get(prev);
            const double x1 = next >= n ? v.xE : v.X(next);
            const double y1 = next >= n ? v.yE : get(next);
            for (int32_t g = j; g < next; ++g) {
                const double span = x1 - x0;
                // Where both points share one half-breadth there is no slope to follow, so the gap
                // takes the height of the point before it.
                const double t = span != 0.0 ? (v.X(g) - x0) / span : 0.0;
                set(g, y0 + (y1 - y0) * t);
            }
            // The loop's own increment then lands on next, which is a known sample and becomes
            // prev.
            j = next - 1;
        }
    };
    // A row held whole with no missing sample has nothing to fill.
    auto complete = [n](const platform::DoubleArray& samples, int32_t row) {
        const double* h = dxfmeasure::Row(samples, row, n);
        return h != nullptr && std::find(h, h + n, kMissing) == h + n;
    };
    for (int32_t i = 0; i < TotBulk; ++i) {
        const PartView deck = DeckView(*this, i);
        if (!complete(XSActDK, i))
            fillRow(deck, [&](int32_t j) { return GetActDK_Y(i, j); }, [&](int32_t j, double y) { SetActDK_Y(i, j, y); });
        const PartView side = SideView(*this, i);
        if (!complete(XSActSD, i))
            fillRow(side, [&](int32_t j) { return GetActSD_Y(i, j); }, [&](int32_t j, double y) { SetActSD_Y(i, j, y); });
    }
    // i is a bulkhead index here, while the rows of XSActUW count from the first bulkhead past the
    // entry.
    for (int32_t i = OffsetUW; i < OffsetUW + TotUW; ++i) {
        const PartView under = UnderwaterView(*this, i);
        if (!complete(XSActUW, i - OffsetUW))
            fillRow(under, [&](int32_t j) { return GetActUW_Y(i, j); },
                    [&](int32_t j, double y) { SetActUW_Y(i, j, y); });
    }
}

void DXF::AddEnoughVertices() {
    // Must come before the search and the fills, which would otherwise copy the missing marker
    // into an outline as a height.
    FillMissingSamples();
    int32_t counts[3] = {1, 2, 1};  // deck, side and underwater vertices with the fixed ones
    DXFVertexSearch(*this).Run(counts);
    // The Fill methods size their outlines from NumDK, NumSD and NumUW, so the counts go in first.
    // A part whose count did not grow past its fixed points is left alone.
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
        // The samples split the half-breadth into TotalVertexNum + 1 equal steps, both ends left
        // out. With 9 samples and a half-breadth of 300 the step is 30, so sample 0 sits at 30 and
        // sample 8 at 270. This must match the spacing used in FillXS_Arrays, or heights land at
        // the wrong breadth.
        const double step = SD[i].get1(0) / (TotalVertexNum + 1);
        DK[i].myRedim(NumDK - 1);
        // Slot 0 is the deck's fixed point, so vertex r goes to slot r + 1.
        for (int32_t r = 0; r < k; ++r) DK[i].set(r + 1, step * VertexDK[r] + step, GetActDK_Y(i, VertexDK[r]));
    }
}

void DXF::FillSD() {
    const int32_t k = VertexSD.Count();
    for (int32_t i = 0; i < TotBulk; ++i) {
        TwoRealArray& sd = SD[i];
        const double xS = sd.get1(0);
        // The end point is read before the resize, because its slot moves from the old upper bound
        // to NumSD - 1.
        const double xE = sd.get1(sd.uBound());
        const double yE = sd.get2(sd.uBound());
        const double step = (xS - xE) / (TotalVertexNum + 1);
        sd.myRedim(NumSD - 1);
        // Side samples run inward from xS: from 300 to 200 with 9 samples the step is 10, so
        // sample 0 sits at 290 and sample 8 at 210.
        for (int32_t r = 0; r < k; ++r) sd.set(r + 1, xS - (step + step * VertexSD[r]), GetActSD_Y(i, VertexSD[r]));
        sd.set(NumSD - 1, xE, yE);
    }
}

void DXF::FillUW() {
    const int32_t k = VertexUW.Count();
    for (int32_t u = 0; u < TotUW; ++u) {
        const int32_t i = u + OffsetUW;
        // The underwater part starts where the side ends. FillSD puts that end point back in the
        // last slot, so this holds whether or not the side was refilled.
        const double xS = SD[i].get1(SD[i].uBound());
        TwoRealArray& uw = UW[u];
        const double yK = uw.get2(uw.uBound());
        const double step = (xS - xEnterLeave) / (TotalVertexNum + 1);
        uw.myRedim(NumUW - 1);
        // The start point belongs to the side outline and has no slot here, so vertex r goes to
        // slot r, and the keel point closes the list.
        for (int32_t r = 0; r < k; ++r) uw.set(r, xS - (step + step * VertexUW[r]), GetActUW_Y(i, VertexUW[r]));
        uw.set(NumUW - 1, xEnterLeave, yK);
    }
}
