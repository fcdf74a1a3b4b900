// The bulkhead list and the first deck, side and underwater point lists.
#include <utility>

#include "export/DXF.h"
#include "model/curves/GeneralMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

// The search result is checked for an exact match, so a station between two samples throws instead
// of borrowing a neighbour's values.
int32_t DXF::SampleIndex(int32_t position) const {
    const int32_t j = GeneralMethods::FindInSortedArray(ActPreZmm, position);
    if (j < 0 || ActPreZmm[j] != position)
        throw platform::OutOfBoundsException("The station " + platform::Str(position) + " is no sample station");
    return j;
}

// Straight line from the keel half-width at height 0 to xBow at yBow. With xEnterLeave 10, xBow 30
// and yBow 200, a height of 50 gives 10 + 20 * 0.25 = 15.
double DXF::rKeelWidthBowOutOfWater(double height) const {
    const double keel = static_cast<double>(xEnterLeave);
    if (yBow == 0.0) return keel;  // a tip on the waterline has no keel rise to scale by
    return keel + (xBow - keel) * (height / yBow);
}

double DXF::rKeelWidthSternOutOfWater(double height) const {
    const double keel = static_cast<double>(xEnterLeave);
    if (yStern == 0.0) return keel;
    return keel + (xStern - keel) * (height / yStern);
}

void DXF::BuildFirstLists(int32_t position, Where where, TwoRealArray& deck, TwoRealArray& side) const {
    const int32_t j = SampleIndex(position);
    deck = TwoRealArray();
    side = TwoRealArray();
    deck.myRedim(NumDK - 1);
    side.myRedim(NumSD - 1);
    deck.set(0, 0, ActDkY[j]);
    side.set(0, ActSmX[j], ActSmY[j]);
    switch (where) {
        case Where::Bow: side.set(1, rKeelWidthBowOutOfWater(ActKlY[j]), ActKlY[j]); break;
        // ActWaX has an index of its own, shifted by OffsetActPreWa against the other sampled
        // curves; the point lies on the waterline, hence height 0.
        case Where::Water: side.set(1, ActWaX[j - OffsetActPreWa], 0); break;
        case Where::Stern: side.set(1, rKeelWidthSternOutOfWater(ActKlY[j]), ActKlY[j]); break;
    }
}

TwoRealArray DXF::FirstUnderwaterList(int32_t position) const {
    const int32_t j = SampleIndex(position);
    TwoRealArray under;
    under.myRedim(NumUW - 1);
    under.set(0, xEnterLeave, ActKlY[j]);
    return under;
}

void DXF::PrepareDK_SD_UW() {
    NumDK = 1;
    NumSD = 2;
    NumUW = 1;
    DK.Redim(-1);
    SD.Redim(-1);
    UW.Redim(-1);
    DK.Redim(TotBulk - 1);
    SD.Redim(TotBulk - 1);
    UW.Redim(TotUW - 1);
    for (int32_t i = 0; i < TotBulk; ++i) {
        const int32_t p = BZ[i];
        // A station exactly on zEnter or zLeave counts as out of the water, so its side ends at
        // the keel line.
        const Where where = p <= zEnter ? Where::Bow : (p >= zLeave ? Where::Stern : Where::Water);
        BuildFirstLists(p, where, DK[i], SD[i]);
    }
    // UW covers the bulkheads in the water only: list j belongs to bulkhead j + OffsetUW.
    for (int32_t j = 0; j < TotUW; ++j) UW[j] = FirstUnderwaterList(BZ[j + OffsetUW]);
}

bool DXF::AddBulkhead(int32_t p) {
    int32_t k = 0;
    if (p < BZ[0]) {
        k = 0;
    } else if (p > BZ[TotBulk - 1]) {
        k = TotBulk;
    } else {
        k = TotBulk;
        for (int32_t i = 0; i < TotBulk; ++i) {
            if (BZ[i] == p) {
                platform::ShowMessage("Trying to place a bulkhead that is already present: Methods@AddBulkhead");
                return false;
            }
            if (p < BZ[i]) {
                k = i;
                break;
            }
        }
    }
    // k is the index the new bulkhead will take. With EnterNB 1 and LeaveNB 4, k up to 1 is bow, 2
    // to 4 water and 5 or more stern.
    const Where where = k <= EnterNB ? Where::Bow : (k <= LeaveNB ? Where::Water : Where::Stern);
    TwoRealArray deck;
    TwoRealArray side;
    BuildFirstLists(p, where, deck, side);  // before any insertion, so a failure leaves the lists whole
    BZ.Insert(k, p);
    DK.Insert(k, std::move(deck));
    SD.Insert(k, std::move(side));
    ++TotBulk;
    // The insertion pushes later bulkheads up by one, so the stored indexes behind it must follow;
    // one at the stern moves none of them.
    if (where == Where::Bow) {
        ++EnterNB;
        ++LeaveNB;
        ++OffsetUW;
    } else if (where == Where::Water) {
        UW.Insert(k - OffsetUW, FirstUnderwaterList(p));
        ++LeaveNB;
        ++TotUW;
    }
    return true;
}
