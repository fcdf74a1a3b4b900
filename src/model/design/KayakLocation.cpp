// The readouts at the current location, the location held to the hull and the
// order rules of the locations.
#include <algorithm>

#include "model/design/DesignLimits.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "platform/NumberText.h"

namespace {

constexpr const char* kReadout = "-###0.0";

// The station of a location: tenths of it, the fraction dropped.
const CrossSection& stationAt(const XsecGroup& group, int32_t location) {
    const int32_t station = platform::ToInt32(location * 0.1);
    if (station < 0 || static_cast<size_t>(station) >= group.axXS.size())
        throw std::out_of_range("No section at the location " + std::to_string(location) + " mm");
    return group.axXS[static_cast<size_t>(station)];
}

void makeStrings(Location& loc) {
    loc.sDraft = platform::Format(loc.rDraft * 0.1, kReadout);
    loc.sSeamWth = platform::Format(loc.rSeamWth / 5.0, kReadout);  // half width in mm to full in cm
    loc.sWatWth = platform::Format(loc.rWatWth / 5.0, kReadout);
    loc.sSeamHt = platform::Format(loc.rSeamHt * 0.1, kReadout);
    loc.sDeckHt = platform::Format(loc.rDeckHt * 0.1, kReadout);
    loc.sUW_Area = platform::Format(loc.rUW_Area * 0.01, kReadout);
    loc.sWetSur = platform::Format(loc.rWetSur * 0.1, kReadout);
}

}  // namespace

void Kayak::LocationValues() {
    // The section first: a location without a station leaves LOC as it was.
    const CrossSection& section = stationAt(*XG, iLocation);
    const double draft = SV->rDraftAtPoint(iLocation);
    const double seamHalf = BV->rSeamWidthHalfAtPoint(iLocation);
    const double watHalf = BV->rWatWthHalfAtPoint(iLocation);
    const double seamHt = SV->rSeamHeightAtPoint(iLocation);
    const double deckHt = SV->rDeckHeightAtPoint(iLocation);
    const double area = CA->rAreaAtPoint(iLocation);
    LOC->rDraft = draft;
    LOC->rSeamWth = seamHalf;
    LOC->rWatWth = watHalf;
    LOC->rSeamHt = seamHt;
    LOC->rDeckHt = deckHt;
    LOC->rUW_Area = area;
    LOC->rWetSur = section.rWetSurOneSec;
    makeStrings(*LOC);
}

void Kayak::LocationValuesSimplyRead() {
    const CrossSection& section = stationAt(*XG, iLocation);
    LOC->rDraft = section.rDraft;
    LOC->rSeamWth = section.rSeamHalfWth;
    LOC->rWatWth = section.rWatHalfWth;
    LOC->rSeamHt = section.rSeamHt;
    LOC->rDeckHt = section.rDeckHt;
    LOC->rUW_Area = section.rArea;
    LOC->rWetSur = section.rWetSurOneSec;
    makeStrings(*LOC);
}

void Kayak::ClampLocation() {
    iLocation = std::clamp(iLocation, 0, std::max(iLen, 0));
    const size_t wanted = static_cast<size_t>(std::max(iLen / 10, 0)) + 1;
    if (XG->axXS.size() != wanted) {
        XG->iLenCM = iLen / 10;
        XG->myRedim();
        UM->MarkStale(DesignResult::allXS);
    }
}

void Kayak::UpdateShowingSection(int32_t station) {
    if (UM->allXS_Up2D || XG->axXS.empty()) return;
    CrossSection& section = XG->axXS[static_cast<size_t>(station)];
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
    section.UpdateProperties();
}

void Kayak::LocationConsistant() {
    using namespace DesignLimits;
    if (iLen - kExitBeforeStern < iLeave) {
        iLeave = iLen - kExitBeforeStern;
        UM->ItemChanged(DesignItem::iLeave);
    }
    if (iLeave - kLeastWaterline < iEnter) {
        iEnter = iLeave - kLeastWaterline;
        UM->ItemChanged(DesignItem::iEnter);
    }
    if (iEnter < kEntryBehindBow) {
        iEnter = kEntryBehindBow;
        UM->ItemChanged(DesignItem::iEnter);
    }
    const int32_t half = (iLen / 20) * 10;
    const int32_t middle = ((iEnter + iLeave) / 20) * 10;
    if (LOC->iLocation >= iLen || LOC->iLocation < 10) LOC->iLocation = half;
    if (iLocation >= iLen) iLocation = half;
    if (BV->iLocMaxSeamWth >= BV->iLen || BV->iLocMaxSeamWth < 10) BV->iLocMaxSeamWth = half;
    if (SV->iLocSeamHtLow >= iLen || SV->iLocSeamHtLow < 10) SV->iLocSeamHtLow = half;
    if (CA->iLocMaxArea < iEnter || CA->iLocMaxArea > iLeave) {
        CA->iLocMaxArea = middle;
        UM->ItemChanged(DesignItem::iLocMaxArea);
    }
    if (BV->iLocMaxWL_Wth < iEnter || BV->iLocMaxWL_Wth > iLeave) {
        BV->iLocMaxWL_Wth = middle;
        UM->ItemChanged(DesignItem::iLocMaxWL_Wth);
    }
    if (SV->iLocLowRk < iEnter || SV->iLocLowRk > iLeave) {
        SV->iLocLowRk = middle;
        UM->ItemChanged(DesignItem::iLocLowRk);
    }
    // The profile's own copy of the length, before RedundantUpdate refreshes it.
    SV->aiDeckLocHt.removeTooBigValue(SV->iLen - 10);
    const int32_t bowExponent = SV->iRb, sternExponent = SV->iRs;
    RedundantUpdate();
    // The rocker as every later search, and reopening the saved design, finds it:
    // a steep end is lowered here as far as it must be, not one step per pass.
    // The check still ends with the runs unknown; the next draft takes the
    // settled runs again.
    SV->SettleRockerRuns();
    SV->iStartBowMultiplyDelta = -1;
    SV->iStartSternMultiplyDelta = -1;
    // Whatever was computed on the keel before it was lowered is stale.
    if (SV->iRb != bowExponent) UM->ItemChanged(DesignItem::iRb);
    if (SV->iRs != sternExponent) UM->ItemChanged(DesignItem::iRs);
}

void Kayak::ApplyOrderRules() {
    LocationConsistant();
    BV->PreventSeamWaterOverlap();
    UM->MarkStale(DesignResult::totalVolume);
}
