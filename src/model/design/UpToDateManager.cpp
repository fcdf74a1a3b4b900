#include "model/design/UpToDateManager.h"

#include <iterator>

#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"

namespace {

using UM = UpToDateManager;

constexpr uint32_t bit(DesignResult r) { return 1u << static_cast<uint32_t>(r); }

// The flag names of the table of changes.
constexpr uint32_t CB = bit(DesignResult::CB);
constexpr uint32_t CF = bit(DesignResult::CF);
constexpr uint32_t DimXG = bit(DesignResult::dimXG);
constexpr uint32_t AllXS = bit(DesignResult::allXS);
constexpr uint32_t CLA = bit(DesignResult::CLA);
constexpr uint32_t HalfAngEntry = bit(DesignResult::halfAngleEntry);
constexpr uint32_t HalfAngExit = bit(DesignResult::halfAngleExit);
constexpr uint32_t SeamWaterOverlap = bit(DesignResult::seamWaterOverlap);
constexpr uint32_t HighestDeck = bit(DesignResult::deck);
constexpr uint32_t SpecificXS = bit(DesignResult::specificXS);
constexpr uint32_t TotalVolume = bit(DesignResult::totalVolume);

// A change of length or of the waterline's ends moves everything measured along
// the hull.
constexpr uint32_t kAlongTheHull =
    AllXS | SpecificXS | CB | CF | CLA | HalfAngEntry | HalfAngExit | SeamWaterOverlap;
constexpr uint32_t kSections = AllXS | SpecificXS;

const std::vector<UM::Change> kChanges = {
#define STRAKEON_CHANGE(name, clears) {DesignItem::name, #name, clears},
#include "model/design/UpToDateChanges.def"
#undef STRAKEON_CHANGE
};

// The flags in the order of DesignResult.
constexpr UpToDateFlag UM::* kFlags[] = {&UM::CB_Up2D,         &UM::CF_Up2D,         &UM::dimXG_Up2D,
                                         &UM::allXS_Up2D,      &UM::CLA_Up2D,        &UM::halfAngEntryUp2D,
                                         &UM::halfAngExitUp2D, &UM::seamWaterOverlapUp2D, &UM::highestDeckUp2D,
                                         &UM::specificXS_Up2D, &UM::totalVolumeUp2D};
static_assert(std::size(kFlags) == static_cast<size_t>(DesignResult::totalVolume) + 1, "one flag per result");

}  // namespace

const std::vector<UM::Change>& UpToDateManager::Changes() { return kChanges; }

const UM::Change& UpToDateManager::ChangeOf(DesignItem item) { return kChanges[static_cast<size_t>(item)]; }

uint32_t UpToDateManager::clearFlags(uint32_t bits) {
    // Stations made anew hold no computed values.
    if (bits & DimXG) bits |= AllXS;
    // The polygons are snapshots of the sections: stale sections, stale volume.
    if (bits & AllXS) bits |= TotalVolume;
    for (size_t i = 0; i < std::size(kFlags); ++i)
        if (bits & (1u << i)) this->*kFlags[i] = false;
    return bits;
}

void UpToDateManager::MarkStale(DesignResult stale) {
    const uint32_t cleared = clearFlags(bit(stale));
    PolyKayak* poly = owner_ ? owner_->PolyOskra.get() : nullptr;
    if (poly && (cleared & TotalVolume)) poly->NilDisplacementValues();
}

void UpToDateManager::MarkAllStale() {
    clearFlags((1u << std::size(kFlags)) - 1);
    if (PolyKayak* poly = owner_ ? owner_->PolyOskra.get() : nullptr) poly->NilDisplacementValues();
}

void UpToDateManager::ItemChanged(DesignItem changed) {
    clearFlags(ChangeOf(changed).clears);
    PolyKayak* poly = owner_ ? owner_->PolyOskra.get() : nullptr;
    if (!poly) return;
    // The volume below each waterline is rebuilt only when its table is found
    // empty, so every listed change empties it; where the total volume is stale
    // its totals go too.
    if (!totalVolumeUp2D)
        poly->NilDisplacementValues();
    else
        poly->VolWaterlineCM3.myRedim(-1);
}

void UpToDateManager::UpdateIfNecessary(DesignResult wanted) {
    Kayak* design = owner_;
    if (!design) return;
    switch (wanted) {
        case DesignResult::dimXG:
            if (!dimXG_Up2D) design->XG->myRedim();
            break;
        case DesignResult::allXS: design->XG->UpdateAllXS(); break;
        case DesignResult::CB:
            if (!CB_Up2D) design->CA->CalcDispPrisCOB();
            break;
        case DesignResult::CLA:
            if (!CLA_Up2D) design->SV->CalcLateralPlane();
            break;
        case DesignResult::CF:
            if (!CF_Up2D) design->BV->CalcWaterplane();
            break;
        case DesignResult::halfAngleEntry:
        case DesignResult::halfAngleExit:
            if (!halfAngEntryUp2D || !halfAngExitUp2D) design->BV->HalfAngleAutoCalc();
            break;
        case DesignResult::deck:
            if (!highestDeckUp2D) design->SV->CalcHighestDeck();
            break;
        // Made by the windows that show them, from the sections.
        case DesignResult::seamWaterOverlap:
        case DesignResult::specificXS:
        case DesignResult::totalVolume: break;
    }
}
