#include "model/group/PolyKayak.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/design/UpToDateManager.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/group/XsecGroup.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {

// One polygon's rows as the waterline table reads them: heights and the running
// areas below them, rows 0..n.
struct Heights {
    const int32_t* y;
    const int32_t* area;
    int32_t n;

    // Rows built from the keel up to the deck top rise (or stay) row by row.
    bool Rising() const {
        for (int32_t k = 1; k <= n; ++k)
            if (y[k] < y[k - 1]) return false;
        return true;
    }
    // The area below h between rows `below` and `above` that straddle it: a
    // height left out of the polygon (no outline point there) gets the area
    // growing linearly across the gap, as the joined outline does.
    double Between(int32_t below, int32_t above, int32_t h) const {
        const int32_t rise = y[above] - y[below];
        const double a0 = area[below];
        return rise > 0 ? a0 + (area[above] - a0) * (h - y[below]) / rise : a0;
    }
};

// Waterline r (1..count) lies at bottom + 5 (r - 1). Each adds the polygon's
// area below it in cm^2 of a 1 cm slice: nothing below the keel, the whole
// section above the deck top, else the first row at that height or the gap
// across it.

// Rising rows: one walk up the rows and the waterlines together.
void AddRising(const Heights& p, int32_t bottom, int32_t count, std::vector<double>& volume) {
    const int32_t keel = p.y[0];
    const int32_t deckTop = p.y[p.n];
    int32_t r = 1;
    int32_t h = bottom;
    for (; r <= count && h < keel; ++r, h += 5) {
    }
    int32_t next = 0;  // the first row not below h
    for (; r <= count && h <= deckTop; ++r, h += 5) {
        while (p.y[next] < h) ++next;  // the deck top row ends it
        // Past the keel row, a height not on a row lies above row 0.
        const double a = p.y[next] == h ? p.area[next] : p.Between(next - 1, next, h);
        volume[static_cast<size_t>(r)] += a * 0.01;
    }
    const double whole = p.area[p.n] * 0.01;
    for (; r <= count; ++r) volume[static_cast<size_t>(r)] += whole;
}

// Rows whose heights fall back somewhere: the first row at each waterline
// height from one pass over the rows, instead of a search from the keel for
// every waterline.
void AddAny(const Heights& p, int32_t bottom, int32_t top, int32_t count, std::vector<int32_t>& firstRow,
            std::vector<double>& volume) {
    std::fill(firstRow.begin(), firstRow.end(), -1);
    for (int32_t k = 0; k <= p.n; ++k) {
        const int32_t y = p.y[k];
        if (y < bottom || y > top || (y - bottom) % 5 != 0) continue;
        int32_t& first = firstRow[static_cast<size_t>((y - bottom) / 5 + 1)];
        if (first < 0) first = k;
    }
    const int32_t keel = p.y[0];
    const int32_t deckTop = p.y[p.n];
    for (int32_t r = 1; r <= count; ++r) {
        const int32_t h = bottom + 5 * (r - 1);
        double a = 0.0;
        if (h < keel) {
            a = 0.0;
        } else if (deckTop < h) {
            a = p.area[p.n];
        } else if (const int32_t k = firstRow[static_cast<size_t>(r)]; k >= 0) {
            a = p.area[k];
        } else {
            int32_t above = 1;
            while (above < p.n && p.y[above] <= h) ++above;
            a = p.Between(above - 1, above, h);
        }
        volume[static_cast<size_t>(r)] += a * 0.01;
    }
}

}  // namespace

void PolyKayak::CreateVolWaterline() { VolWaterlineCM3 = TwoIntArray(); }

void PolyKayak::NilDisplacementValues() {
    TotalDisplacementKG = -1.0;
    TotalVolumeCM3 = -1;
    VolWaterlineCM3.myRedim(-1);
}

void PolyKayak::CalcPolyNum() {
    const Kayak* design = owner_;
    if (!design) return;
    PolyNum = platform::ToInt32(design->iLen * 0.1 - 1);
}

void PolyKayak::CreateThePolys() {
    if (PolyNum < 1) CalcPolyNum();
    // Emptied in place rather than made anew: each keeps its rows' storage for
    // the build that follows.
    axPoly.resize(static_cast<size_t>(std::max(0, PolyNum + 1)));
    for (PolyXS& poly : axPoly) poly.Empty(owner_);
}

void PolyKayak::PopulateThePolys() {
    if (PolyNum < 1) {
        CalcPolyNum();
        CreateThePolys();
    }
    // A polygon is a snapshot of its section: stale sections would give a stale
    // hull.
    if (owner_) owner_->XG->UpdateAllXS();
    platform::MessageBatch batch;
    for (int32_t i = 1; i <= PolyNum; ++i) axPoly.at(static_cast<size_t>(i)).CreatePoly(i);
}

void PolyKayak::DestroyThePolys() {
    PolyNum = -1;
    axPoly.clear();
    VolWaterlineCM3.myRedim(-1);
}

void PolyKayak::CalcTotalVolume() {
    Kayak* design = owner_;
    if (!design) return;
    if (design->UM->totalVolumeUp2D) return;
    // Out of date means the polygons may be too: they are built anew for the
    // current length and sections, never summed as they were left.
    const bool temporary = PolyNum < 1;
    try {
        CalcPolyNum();
        CreateThePolys();
        PopulateThePolys();
    } catch (...) {
        if (temporary) DestroyThePolys();
        throw;
    }
    // The table came from the polygons just replaced.
    if (!temporary) VolWaterlineCM3.myRedim(-1);
    double sum = 0.0;  // cm^2 of 1 cm slices: cm^3
    for (int32_t i = 1; i <= PolyNum; ++i) sum += axPoly[static_cast<size_t>(i)].Area;
    TotalVolumeCM3 = platform::RoundToInt32(sum);
    TotalDisplacementKG = sum * 0.001;  // 1 cm^3 of fresh water weighs 1 g
    design->UM->totalVolumeUp2D = true;
    if (temporary) DestroyThePolys();
}

void PolyKayak::CalcDisplacementAtWaterlines() {
    if (PolyNum < 1) {
        platform::ShowMessage(kNoPolygonsMessage);
        return;
    }
    if (VolWaterlineCM3.uBound() != -1) return;
    const Kayak* design = owner_;
    if (!design) return;
    const int32_t D = design->SV->iDft;
    const int32_t H = design->SV->iHighestDeck;
    // Integer division drops the fraction: just above the keel, just below the
    // highest deck point.
    const int32_t bottom = -(((D - 1) / 5) * 5);
    const int32_t top = ((H - 1) / 5) * 5;
    const int32_t count = std::max(0, (top - bottom) / 5 + 1);
    if (static_cast<size_t>(PolyNum) >= axPoly.size()) {
        throw std::logic_error("CalcDisplacementAtWaterlines: there are fewer polygons than PolyNum");
    }

    // Per waterline the sum over the polygons, in polygon order.
    std::vector<double> volume(static_cast<size_t>(count) + 1, 0.0);
    std::vector<int32_t> firstRow(static_cast<size_t>(count) + 1);
    for (int32_t j = 1; j <= PolyNum; ++j) {
        const PolyXS& poly = axPoly[static_cast<size_t>(j)];
        if (!poly.iFlat) {
            throw std::logic_error("CalcDisplacementAtWaterlines: polygon " + std::to_string(j) + " was never built");
        }
        const FourIntegerArray& rows = *poly.iFlat;
        const int32_t n = rows.uBound();
        if (n < 0) continue;
        const Heights polygon{rows.ai2.Items().data(), rows.ai4.Items().data(), n};
        if (polygon.Rising())
            AddRising(polygon, bottom, count, volume);
        else
            AddAny(polygon, bottom, top, count, firstRow, volume);
    }
    VolWaterlineCM3.myRedim(count);
    for (int32_t r = 1; r <= count; ++r) {
        VolWaterlineCM3.set(r, bottom + 5 * (r - 1), platform::RoundToInt32(volume[static_cast<size_t>(r)]));
    }
}

void PolyKayak::Disk_aiVolWatCM3() {
    VolWaterlineCM3.sNameForDebug = "Volumes At Various Waterlines";
    VolWaterlineCM3.diskAllDebug();
}
