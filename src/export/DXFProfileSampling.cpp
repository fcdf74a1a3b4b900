// Profile sampling of a design and its first bulkheads.
#include <algorithm>
#include <cstdlib>

#include "export/DXF.h"
#include "model/curves/Birdview.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"
#include "platform/Services.h"

// Brings BZ into ascending order without repeats, then derives the bulkhead indices from it.
// zEnter and zLeave must be set and present in BZ, or EnterNB and LeaveNB keep their former
// values.
void DXF::PrepareBulkhead() {
    std::sort(BZ.Items().begin(), BZ.Items().end());
    int32_t p = BZ[BZ.UBound()];
    // Going from the back, a removal shifts only entries already checked. Two bulkheads at one
    // station would make a segment of zero length in the predictions.
    for (int32_t j = BZ.UBound() - 1; j >= 0; --j) {
        if (BZ[j] == p) BZ.Remove(j + 1);
        p = BZ[j];
    }
    TotBulk = BZ.Count();
    for (int32_t j = 0; j < TotBulk; ++j) {
        if (BZ[j] == zEnter) EnterNB = j;
        if (BZ[j] == zLeave) LeaveNB = j;
    }
    // With bulkheads 200, 900, 1500 and 3800, entry first and exit last, TotUW is 3 - 0 - 1 = 2
    // and the underwater rows start at bulkhead 1.
    TotUW = LeaveNB - EnterNB - 1;
    OffsetUW = EnterNB + 1;
}

int32_t DXF::NearestSampleStation(int32_t station) const {
    const int32_t first = 10;
    const int32_t last = 10 * (zStern / 10 - 1);
    // Rounds to the nearest 10 mm: 1234 becomes 1230 and 1235 becomes 1240. The entry and exit
    // check in FillProfileArrays implies a length of at least 21, so first does not exceed last.
    int32_t best = std::clamp(((station + 5) / 10) * 10, first, last);
    for (int32_t candidate : {zEnter, zLeave})
        if (std::abs(candidate - station) < std::abs(best - station)) best = candidate;
    return best;
}

void DXF::BulkheadsFromSlots(const int32_t (&slots)[6]) {
    DimensionBZ(5);
    for (int32_t i = 0; i < 6; ++i) SetBZ(i, slots[i]);
    PrepareBulkhead();
}

void DXF::FillProfileArrays(Kayak& design) {
    platform::Svc().ClearFocus();
    const int32_t len = design.iLen;
    const int32_t enter = design.iEnter;
    const int32_t leave = design.iLeave;
    // Entry and exit are bulkheads and sample stations; the sample stations
    // run from 10 mm to 10 mm short of the stern, so both must lie there, the
    // entry before the exit.
    if (!(enter >= 10 && enter < leave && leave <= len - 10))
        throw DXFRefused("The water entry (" + platform::Str(enter) + " mm) and exit (" + platform::Str(leave) +
                         " mm) must lie between 10 mm and the length less 10 mm (" + platform::Str(len - 10) +
                         " mm), the entry before the exit.");

    zBow = 0;
    zStern = len;
    zEnter = enter;
    zLeave = leave;
    xBow = static_cast<double>(design.BV->iMinSeamHalf);
    xStern = xBow;
    xEnterLeave = design.BV->iMinKeelHalf;
    yBow = static_cast<double>(design.SV->iSeamHtBow);
    yStern = static_cast<double>(design.SV->iSeamHtStern);

    // A design read from a file may hold the inner stations anywhere; every
    // bulkhead must be a sample station.
    const int32_t slots[6] = {zEnter,
                              zLeave,
                              NearestSampleStation(design.SV->iLocLowRk),
                              NearestSampleStation(design.SV->iLocSeamHtLow),
                              NearestSampleStation(design.BV->iLocMaxSeamWth),
                              NearestSampleStation(design.BV->iLocMaxWL_Wth)};
    // The z members must be set by now, since the slots, the entry and exit indices and the sample
    // stations are all worked out from them.
    BulkheadsFromSlots(slots);
    DimensionActPreArrays();

    const int32_t n = GetUpperBoundProfileDkSmKl();
    const int32_t w = GetUpperBoundProfileWa();
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t z = ActPreZmm[i];
        // k runs negative before the entry and past w from the exit on, where there is no
        // waterline sample to store.
        const int32_t k = i - OffsetActPreWa;
        if (k >= 0 && k <= w) ActWaX[k] = design.BV->rWatWthHalfAtPoint(z);
        ActDkY[i] = design.SV->rDeckHeightAtPoint(z);
        ActSmY[i] = design.SV->rSeamHeightAtPoint(z);
        ActSmX[i] = design.BV->rSeamWidthHalfAtPoint(z);
        // Heights are measured from the waterline, so a draft of 120 is stored as -120.
        ActKlY[i] = -design.SV->rDraftAtPoint(z);
    }
    // The predictions read their node values from DK, SD and UW, so these must be prepared first.
    PrepareDK_SD_UW();
    FillPredictions();
}
