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
    axPoly.clear();
    axPoly.resize(static_cast<size_t>(std::max(0, PolyNum + 1)));
    for (PolyXS& poly : axPoly) poly.SetOwner(owner_);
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
    // The first row at each waterline height: one pass over a polygon's rows
    // instead of a search from its keel for every waterline.
    std::vector<int32_t> firstRow(static_cast<size_t>(count) + 1);
    for (int32_t j = 1; j <= PolyNum; ++j) {
        const PolyXS& poly = axPoly[static_cast<size_t>(j)];
        if (!poly.iFlat) {
            throw std::logic_error("CalcDisplacementAtWaterlines: polygon " + std::to_string(j) + " was never built");
        }
        const FourIntegerArray& rows = *poly.iFlat;
        const int32_t n = rows.uBound();
        if (n < 0) continue;
        std::fill(firstRow.begin(), firstRow.end(), -1);
        for (int32_t k = 0; k <= n; ++k) {
            const int32_t y = rows.ai2[k];
            if (y < bottom || y > top || (y - bottom) % 5 != 0) continue;
            int32_t& first = firstRow[static_cast<size_t>((y - bottom) / 5 + 1)];
            if (first < 0) first = k;
        }
        const int32_t keel = rows.ai2[0];
        const int32_t deckTop = rows.ai2[n];
        for (int32_t r = 1; r <= count; ++r) {
            const int32_t h = bottom + 5 * (r - 1);
            double a = 0.0;  // mm^2 of the whole section below h
            if (h < keel) {
                a = 0.0;
            } else if (deckTop < h) {
                a = rows.ai4[n];
            } else if (const int32_t k = firstRow[static_cast<size_t>(r)]; k >= 0) {
                a = rows.ai4[k];
            } else {
                // A height left out of the polygon (no outline point there): the
                // area grows linearly across the gap, as the joined outline does.
                int32_t above = 1;
                while (above < n && rows.ai2[above] <= h) ++above;
                const int32_t below = above - 1;
                const int32_t rise = rows.ai2[above] - rows.ai2[below];
                const double a0 = rows.ai4[below];
                a = rise > 0 ? a0 + (rows.ai4[above] - a0) * (h - rows.ai2[below]) / rise : a0;
            }
            volume[static_cast<size_t>(r)] += a * 0.01;
        }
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
