/*
 * Builds the generic design and hands its shared length, entry and exit to the parts, which each
 * keep their own copies. LocationConsistant corrects the design's own values first, then the
 * parts' locations that are checked against them. It ends with RedundantUpdate, so the copies
 * agree with the design again.
 */
#include "model/Kayak.h"

Kayak::Kayak() {
    // In this order: the curve of areas computes a displacement while it is
    // built, with its own generic length, entry and exit.
    UM = std::make_unique<UpToDateManager>();
    sName = "Generic";
    iLen = 5000;
    CA = std::make_unique<CurveArea>();
    BV = std::make_unique<Birdview>();
    SV = std::make_unique<Sideview>();
    XG = std::make_unique<XsecGroup>();
    PAL = std::make_unique<Palette>();
    iEnter = 200;
    iLeave = 4950;
    RedundantUpdate();
}

Kayak::~Kayak() = default;

void Kayak::RedundantUpdate() {
    CA->iLen = BV->iLen = SV->iLen = iLen;
    XG->iLenCM = iLen / 10;
    CA->iEnter = BV->iEnter = SV->iEnter = iEnter;
    CA->iLeave = BV->iLeave = SV->iLeave = iLeave;
    SV->iStartBowMultiplyDelta = -1;
    SV->iStartSternMultiplyDelta = -1;
    XG->iMinKeelHalf = BV->iMinKeelHalf;
    XG->iMinSeamHalf = BV->iMinSeamHalf;
}

void Kayak::LocationConsistant() {
    // The exit goes before the entry, whose upper limit comes from it: with length 4000 and exit
    // 4950, the exit becomes 3990 and the entry may then be at most 3790.
    if (iLen - 10 < iLeave) {
        iLeave = iLen - 10;
        UM->ItemChanged("iLeave");
    }
    if (iLeave - 200 < iEnter) {
        iEnter = iLeave - 200;
        UM->ItemChanged("iEnter");
    }
    if (iEnter < 10) {
        iEnter = 10;
        UM->ItemChanged("iEnter");
    }
    // Dividing by 20 and multiplying by 10 halves the value and drops it to whole centimetres:
    // entry 200 and exit 4950 give 2570, not 2575.
    const int32_t half = (iLen / 20) * 10;
    const int32_t middle = ((iEnter + iLeave) / 20) * 10;
    if (BV->iLocMaxSeamWth >= BV->iLen || BV->iLocMaxSeamWth < 10) BV->iLocMaxSeamWth = half;
    if (SV->iLocSeamHtLow >= iLen || SV->iLocSeamHtLow < 10) SV->iLocSeamHtLow = half;
    if (CA->iLocMaxArea < iEnter || CA->iLocMaxArea > iLeave) {
        CA->iLocMaxArea = middle;
        UM->ItemChanged("iLocMaxArea");
    }
    if (BV->iLocMaxWL_Wth < iEnter || BV->iLocMaxWL_Wth > iLeave) {
        BV->iLocMaxWL_Wth = middle;
        UM->ItemChanged("iLocMaxWL_Wth");
    }
    if (SV->iLocLowRk < iEnter || SV->iLocLowRk > iLeave) {
        SV->iLocLowRk = middle;
        UM->ItemChanged("iLocLowRk");
    }
    // The profile's own copy of the length, before RedundantUpdate refreshes it.
    SV->aiDeckLocHt.removeTooBigValue(SV->iLen - 10);
    RedundantUpdate();
}
