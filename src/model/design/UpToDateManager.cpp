#include "model/design/UpToDateManager.h"

#include <algorithm>
#include <cctype>

#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"

namespace {

using UM = UpToDateManager;

std::string lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A change of length or of the waterline's ends moves everything measured along
// the hull.
constexpr uint32_t kAlongTheHull = UM::AllXS | UM::SpecificXS | UM::CB | UM::CF | UM::CLA | UM::HalfAngEntry |
                                   UM::HalfAngExit | UM::SeamWaterOverlap;
constexpr uint32_t kSections = UM::AllXS | UM::SpecificXS;

// One row per reported name. A new design value is one more row.
const std::vector<UM::Change> kChanges = {
    {"iLen", UM::DimXG | kAlongTheHull},
    {"iEnter", kAlongTheHull},
    {"iLeave", kAlongTheHull | UM::TotalVolume},
    // Curve of areas.
    {"iLocMaxArea", kSections | UM::CB | UM::TotalVolume},
    {"iMaxArea", kSections},
    {"rDisplacement", kSections},
    {"iAb", kSections},
    {"iAmb", kSections},
    {"iAms", kSections},
    {"iAs", kSections},
    // Plan view.
    {"iWb", kSections | UM::CF | UM::HalfAngEntry | UM::SeamWaterOverlap},
    {"iWmb", kSections | UM::CF | UM::HalfAngEntry | UM::SeamWaterOverlap},
    {"iWms", kSections | UM::CF | UM::HalfAngExit | UM::SeamWaterOverlap},
    {"iWs", kSections | UM::CF | UM::HalfAngExit | UM::SeamWaterOverlap},
    {"iPb", kSections | UM::SeamWaterOverlap},
    {"iPmb", kSections | UM::SeamWaterOverlap},
    {"iPms", kSections | UM::SeamWaterOverlap},
    {"iPs", kSections | UM::SeamWaterOverlap},
    {"iMaxWL_Wth", UM::AllXS | UM::CF | UM::HalfAngEntry | UM::HalfAngExit | UM::SeamWaterOverlap},
    {"iLocMaxWL_Wth", kSections | UM::CF | UM::HalfAngEntry | UM::HalfAngExit | UM::SeamWaterOverlap},
    {"iMaxSeamWth", kSections | UM::SeamWaterOverlap},
    {"iLocMaxSeamWth", kSections | UM::SeamWaterOverlap},
    {"iMinSeamHalf", UM::AllXS},
    {"iMinKeelHalf", kSections},
    // Side view.
    {"iDft", kSections | UM::CLA},
    {"iLocLowRk", kSections | UM::CLA},
    {"iSb", kSections},
    {"iSmb", kSections},
    {"iSms", kSections},
    {"iSs", kSections},
    {"iRb", kSections | UM::CLA},
    {"iRmb", kSections | UM::CLA},
    {"iRms", kSections | UM::CLA},
    {"iRs", kSections | UM::CLA},
    {"iLocSeamHtLow", kSections},
    {"iSeamHtLow", kSections},
    {"iSeamHtBow", kSections | UM::HighestDeck},
    {"iSeamHtStern", kSections | UM::HighestDeck},
    {"deck", kSections | UM::HighestDeck},
    // Section constraints.
    {"rMaxWatAng", kSections},
    {"rMaxKeelAng", kSections},
    // A section's side or deck shape: the sections' own values stay, but the
    // hull polygons are built from the whole outline.
    {"SideDeckShape", UM::TotalVolume},
};

// The flags in the order of their bits.
constexpr UpToDateFlag UM::* kFlags[] = {&UM::CB_Up2D,         &UM::CF_Up2D,         &UM::dimXG_Up2D,
                                         &UM::allXS_Up2D,      &UM::CLA_Up2D,        &UM::halfAngEntryUp2D,
                                         &UM::halfAngExitUp2D, &UM::seamWaterOverlapUp2D, &UM::highestDeckUp2D,
                                         &UM::specificXS_Up2D, &UM::totalVolumeUp2D};

}  // namespace

const std::vector<UM::Change>& UpToDateManager::Changes() { return kChanges; }

const UM::Change* UpToDateManager::FindChange(const std::string& name) {
    const std::string wanted = lower(name);
    for (const Change& c : kChanges)
        if (lower(c.name) == wanted) return &c;
    return nullptr;
}

void UpToDateManager::ItemChanged(const std::string& changed) {
    PolyKayak* poly = owner_ ? owner_->PolyOskra.get() : nullptr;
    const Change* row = FindChange(changed);
    if (row == nullptr) {
        unknown_.push_back(changed);
        // With the sections current and the polygon volume marked current, that
        // volume is the one thing an unlisted change may have made stale.
        if (allXS_Up2D && totalVolumeUp2D) {
            totalVolumeUp2D = false;
            if (poly) poly->NilDisplacementValues();
        }
        return;
    }
    uint32_t clears = row->clears;
    // The polygons are snapshots of the sections: stale sections, stale volume.
    if (clears & AllXS) clears |= TotalVolume;
    for (size_t bit = 0; bit < std::size(kFlags); ++bit)
        if (clears & (1u << bit)) this->*kFlags[bit] = false;
    if (!poly) return;
    // The volume below each waterline is rebuilt only when its table is found
    // empty, so every listed change empties it; where the total volume is stale
    // its totals go too.
    if (!totalVolumeUp2D)
        poly->NilDisplacementValues();
    else
        poly->VolWaterlineCM3.myRedim(-1);
}

void UpToDateManager::UpdateIfNecessary(const std::string& requested) {
    Kayak* design = owner_;
    if (!design) return;
    const std::string name = lower(requested);
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (name == lower(n)) return true;
        return false;
    };
    if (name == "dimxg") {
        if (!dimXG_Up2D) design->XG->myRedim();
    } else if (name == "allxs") {
        if (!allXS_Up2D) design->XG->UpdateAllXS();
    } else if (name == "cb") {
        if (!CB_Up2D) design->CA->CalcDispPrisCOB();
    } else if (name == "cla") {
        if (!CLA_Up2D) design->SV->CalcLateralPlane();
    } else if (is({"CF", "iWb", "iWmb", "iWms", "iWs"})) {
        if (!CF_Up2D) design->BV->CalcWaterplane();
    } else if (is({"halfAngleEntry", "halfAngleExit"})) {
        if (!halfAngEntryUp2D || !halfAngExitUp2D) design->BV->HalfAngleAutoCalc();
    } else if (name == "deck") {
        if (!highestDeckUp2D) design->SV->CalcHighestDeck();
    }
}
