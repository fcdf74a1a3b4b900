// Sample stations and the straight-line predictions of the five profile curves
// between the bulkheads.
#include <functional>
#include <utility>

#include "export/DXF.h"
#include "platform/MessageBatch.h"

namespace {

using Node = std::pair<int32_t, double>;

// One pass over the samples with the bulkhead index moving in step. The walk
// advances only when a sample station equals the next node's station. A
// segment of zero length is reported once per fill (not at every sample) and
// takes the next node's value instead of dividing by zero.
void Walk(const platform::IntArray& stations, platform::DoubleArray& out, int32_t offset, Node prior, int32_t kStart,
          int32_t kEnd, const std::function<Node(int32_t)>& nodeOf, Node endNode, const char* zeroLengthMessage) {
    // k is the index of the last bulkhead passed, so the segment under way ends at k + 1. A start
    // of -1 stands for the bow. Where kStart equals kEnd there is no bulkhead between the two end
    // nodes, and a single line joins them.
    int32_t k = kStart;
    Node next = (k == kEnd) ? endNode : nodeOf(k + 1);
    bool reported = false;
    const int32_t n = out.UBound();
    for (int32_t i = 0; i <= n; ++i) {
        // The offset turns an index of out into an index of stations, because the waterline array
        // starts at the first sample past the entry, not at the first sample of the hull.
        const int32_t z = stations[i + offset];
        if (z == next.first) {
            ++k;
            prior = next;
            next = (k >= kEnd) ? endNode : nodeOf(k + 1);
        }
        const double span = static_cast<double>(next.first - prior.first);
        if (span == 0.0) {
            if (zeroLengthMessage != nullptr && !reported) platform::ShowMessage(zeroLengthMessage);
            reported = true;
            out[i] = next.second;
            continue;
        }
        // From (200, 100) to (700, 150) a sample at 300 gets 100 + 50 * 100 / 500 = 110. At a
        // bulkhead z equals prior.first, so the prediction is the node's own value.
        out[i] = prior.second + ((next.second - prior.second) * static_cast<double>(z - prior.first)) / span;
    }
}

}  // namespace

void DXF::DimensionActPreArrays() {
    int32_t n = 0;
    bool enterInserted = false;
    bool leaveInserted = false;
    if (ActDkY.UBound() >= 0) {
        n = ActDkY.UBound();
    } else {
        // This is an upper bound, not a count: a stern at 4000 gives 398, thus 399 stations from
        // 10 to 3990. The cast drops the fraction, so 4005 gives 398 as well.
        n = static_cast<int32_t>(static_cast<double>(zStern) * 0.1 - 2.0);
        // Waterline samples lie strictly between entry and exit. With 200 and 3800, w is 380 - 20
        // - 2 = 358, which is 359 samples from 210 to 3790, and the offset 20 points at station
        // 210.
        int32_t w = zLeave / 10 - zEnter / 10 - 2;
        OffsetActPreWa = zEnter / 10;
        if (zEnter % 10 != 0) {
            // An entry off the 10 mm grid takes a station of its own, which moves the first
            // waterline sample one index further along. An exit off the grid also adds one
            // waterline sample, the grid station just before it.
            ++n;
            ++OffsetActPreWa;
            enterInserted = true;
        }
        if (zLeave % 10 != 0) {
            ++n;
            ++w;
            leaveInserted = true;
        }
        for (platform::DoubleArray* a : {&ActDkY, &ActKlY, &ActSmX, &ActSmY, &PreDkY, &PreKlY, &PreSmX, &PreSmY})
            a->Redim(n);
        // An upper bound of -1 is an empty array. Entry 200 and exit 210 give 21 - 20 - 2 = -1, as
        // no sample lies between them.
        ActWaX.Redim(w < -1 ? -1 : w);
        PreWaX.Redim(w < -1 ? -1 : w);
    }
    ActPreZmm.Redim(n);
    const int32_t a = zEnter / 10;
    const int32_t b = zLeave / 10;
    for (int32_t i = 0; i <= n; ++i) {
        int32_t z = 10 * (i + 1);
        // With entry 205 and exit 3805, a is 20 and b is 380: index 19 is 200, 20 is 205, 21 is
        // 210, 380 is 3800, 381 is 3805 and 382 is 3810. Stations stay ascending without repeats.
        if (enterInserted && leaveInserted) {
            if (i < a) z = 10 * (i + 1);
            else if (i == a) z = zEnter;
            else if (i <= b) z = 10 * i;
            else if (i == b + 1) z = zLeave;
            else z = 10 * (i - 1);
        } else if (enterInserted) {
            z = i < a ? 10 * (i + 1) : (i == a ? zEnter : 10 * i);
        } else if (leaveInserted) {
            z = i < b ? 10 * (i + 1) : (i == b ? zLeave : 10 * i);
        }
        ActPreZmm[i] = z;
    }
}

void DXF::FillPreDkY() {
    if (PreDkY.UBound() < 0) DimensionActPreArrays();
    Walk(ActPreZmm, PreDkY, 0, {zBow, yBow}, -1, TotBulk - 1,
         [this](int32_t k) { return Node{BZ[k], DK[k].get2(0)}; }, {zStern, yStern},
         "Error:FillPreDkY - nextZ=priorZ");
}

void DXF::FillPreSmY() {
    if (PreSmY.UBound() < 0) DimensionActPreArrays();
    Walk(ActPreZmm, PreSmY, 0, {zBow, yBow}, -1, TotBulk - 1,
         [this](int32_t k) { return Node{BZ[k], SD[k].get2(0)}; }, {zStern, yStern}, nullptr);
}

void DXF::FillPreSmX() {
    try {
        if (PreSmX.UBound() < 0) DimensionActPreArrays();
        Walk(ActPreZmm, PreSmX, 0, {zBow, xBow}, -1, TotBulk - 1,
             [this](int32_t k) { return Node{BZ[k], SD[k].get1(0)}; }, {zStern, xStern}, nullptr);
    } catch (...) {
        platform::ShowMessage("Exception:DXF:FillPreSmX");
    }
}

void DXF::FillPreKlY() {
    try {
        if (PreKlY.UBound() < 0) DimensionActPreArrays();
        // The keel point lies in the underwater list inside the water and at the
        // end of the side list outside it; at the exit it sits on the waterline.
        Walk(ActPreZmm, PreKlY, 0, {zBow, yBow}, -1, TotBulk - 1,
             [this](int32_t k) {
                 if (k == LeaveNB) return Node{zLeave, 0.0};
                 // UW has rows just for the bulkheads strictly between entry and exit, hence the
                 // shift by OffsetUW.
                 if (k > EnterNB && k < LeaveNB) return Node{BZ[k], UW[k - OffsetUW].get2(NumUW - 1)};
                 return Node{BZ[k], SD[k].get2(NumSD - 1)};
             },
             {zStern, yStern}, nullptr);
    } catch (...) {
        platform::ShowMessage("Exception:DXF:FillPreKlY");
    }
}

void DXF::FillPreWaX() {
    // An empty PreWaX can be a valid result, so the arrays count as not yet dimensioned only when
    // ActDkY is empty too.
    if (PreWaX.UBound() < 0 && ActDkY.UBound() < 0) DimensionActPreArrays();
    if (PreWaX.UBound() < 0) return;
    const double keel = static_cast<double>(xEnterLeave);
    Walk(ActPreZmm, PreWaX, OffsetActPreWa, {zEnter, keel}, EnterNB, LeaveNB - 1,
         [this](int32_t k) { return Node{BZ[k], SD[k].get1(NumSD - 1)}; }, {zLeave, keel}, nullptr);
}

void DXF::FillPredictions() {
    FillPreDkY();
    FillPreKlY();
    FillPreSmX();
    FillPreSmY();
    FillPreWaX();
}

// Gives the deck height on the chord around station a, -1 past the stern and 0 after an exception.
// LowIndex keeps the segment found, so the next call starts its search there.
double DXF::rPredictedDeckY(int32_t a) {
    try {
        if (a > zStern) return -1;
        auto onSegment = [a](double p, double y0, double q, double y1) {
            return y0 + (y1 - y0) * ((static_cast<double>(a) - p) / (q - p));
        };
        const int32_t last = TotBulk - 1;
        if (a >= BZ[last]) {
            LowIndex = last - 1 > 0 ? last - 1 : 0;
            return onSegment(BZ[last], DK[last].get2(0), zStern, yStern);
        }
        if (a <= BZ[0]) {
            LowIndex = 0;
            return onSegment(zBow, yBow, BZ[0], DK[0].get2(0));
        }
        // Here a lies strictly between the first and last bulkhead, which stops both loops inside
        // BZ. A station equal to a bulkhead may be served by the segment on either side, as both
        // give its height.
        if (a > BZ[LowIndex + 1]) {
            while (BZ[LowIndex + 1] < a) ++LowIndex;
        } else if (a < BZ[LowIndex]) {
            while (BZ[LowIndex] > a) --LowIndex;
        }
        return onSegment(BZ[LowIndex], DK[LowIndex].get2(0), BZ[LowIndex + 1], DK[LowIndex + 1].get2(0));
    } catch (...) {
        platform::ShowMessage("Exception:DXF:rAproxDeckY");
        return 0;
    }
}
