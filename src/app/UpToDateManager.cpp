#include "app/UpToDateManager.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "app/App.h"
#include "model/design/Kayak.h"

namespace {

std::string lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == lower(n)) return true;
    return false;
}

}  // namespace

void UpToDateManager::ItemChanged(const std::string& changed) {
    Kayak* design = App::Get().Oskra;
    const bool ours = design && design->UM.get() == this && design->PolyOskra;
    if (!clearFlags(lower(changed))) {
        // A name no row lists reaches the chain's last step: with the sections
        // current and the polygon volume marked current, that volume is the one
        // thing the unknown change may have made stale, so it is forgotten.
        if (allXS_Up2D && totalVolumeUp2D) {
            totalVolumeUp2D = false;
            if (ours) design->PolyOskra->NilDisplacementValues();
        }
        return;
    }
    // Every listed value shapes the hull, so the polygons' volume below each
    // waterline no longer fits it; that table is rebuilt only when found empty,
    // so empty it. Where the total volume is marked stale its totals go too.
    if (!ours) return;
    if (!totalVolumeUp2D)
        design->PolyOskra->NilDisplacementValues();
    else
        design->PolyOskra->VolWaterlineCM3.myRedim(-1);
}

bool UpToDateManager::clearFlags(const std::string& name) {
    auto clearLengths = [&] {
        allXS_Up2D = specificXS_Up2D = CB_Up2D = CF_Up2D = CLA_Up2D = false;
        halfAngEntryUp2D = halfAngExitUp2D = seamWaterOverlapUp2D = false;
    };
    // First chain: the first matching row ends the operation.
    if (isOneOf(name, {"iLen"})) {
        dimXG_Up2D = false;
        clearLengths();
        return true;
    }
    if (isOneOf(name, {"iEnter"})) {
        clearLengths();
        return true;
    }
    if (isOneOf(name, {"iLeave"})) {
        clearLengths();
        totalVolumeUp2D = false;
        return true;
    }
    if (isOneOf(name, {"iLocMaxArea"})) {
        allXS_Up2D = specificXS_Up2D = CB_Up2D = totalVolumeUp2D = false;
        return true;
    }
    if (isOneOf(name, {"iMaxArea", "rDisplacement", "iAb", "iAmb", "iAms", "iAs"})) {
        allXS_Up2D = specificXS_Up2D = false;
        return true;
    }
    if (isOneOf(name, {"iWb", "iWmb"})) {
        allXS_Up2D = specificXS_Up2D = CF_Up2D = halfAngEntryUp2D = seamWaterOverlapUp2D = false;
        return true;
    }
    if (isOneOf(name, {"iWms", "iWs"})) {
        allXS_Up2D = specificXS_Up2D = CF_Up2D = halfAngExitUp2D = seamWaterOverlapUp2D = false;
        return true;
    }
    if (isOneOf(name, {"iPb", "iPmb", "iPms", "iPs"})) {
        allXS_Up2D = specificXS_Up2D = seamWaterOverlapUp2D = false;
        return true;
    }
    // The sections' side and deck shapes: the sections' own values stay, but
    // the hull polygons are built from the whole outline.
    if (isOneOf(name, {"SideDeckShape"})) {
        totalVolumeUp2D = false;
        return true;
    }
    // Independent rows: each match clears its flags.
    bool matched = false;
    if (isOneOf(name, {"iMaxWL_Wth"})) {
        allXS_Up2D = CF_Up2D = halfAngEntryUp2D = halfAngExitUp2D = seamWaterOverlapUp2D = false;
        matched = true;
    }
    if (isOneOf(name, {"iLocMaxWL_Wth"})) {
        allXS_Up2D = specificXS_Up2D = CF_Up2D = halfAngEntryUp2D = halfAngExitUp2D = seamWaterOverlapUp2D = false;
        matched = true;
    }
    if (isOneOf(name, {"iMaxSeamWth", "iLocMaxSeamWth"})) {
        allXS_Up2D = specificXS_Up2D = seamWaterOverlapUp2D = false;
        matched = true;
    }
    if (isOneOf(name, {"iMinSeamHalf"})) {
        allXS_Up2D = false;
        matched = true;
    }
    if (isOneOf(name, {"iMinKeelHalf"})) {
        allXS_Up2D = specificXS_Up2D = false;
        matched = true;
    }
    if (isOneOf(name, {"iDft", "iLocLowRk"})) {
        allXS_Up2D = specificXS_Up2D = CLA_Up2D = false;
        matched = true;
    }
    // Second chain.
    if (isOneOf(name, {"iSb", "iSmb", "iSms", "iSs"})) {
        allXS_Up2D = specificXS_Up2D = false;
        return true;
    }
    if (isOneOf(name, {"iRb", "iRmb", "iRms", "iRs"})) {
        allXS_Up2D = specificXS_Up2D = CLA_Up2D = false;
        return true;
    }
    if (isOneOf(name, {"iLocSeamHtLow", "iSeamHtLow", "rMaxWatAng", "rMaxKeelAng"})) {
        allXS_Up2D = specificXS_Up2D = false;
        return true;
    }
    if (isOneOf(name, {"iSeamHtBow", "iSeamHtStern", "deck"})) {
        allXS_Up2D = specificXS_Up2D = highestDeckUp2D = false;
        return true;
    }
    return matched;
}

void UpToDateManager::UpdateIfNecessary(const std::string& requested) {
    Kayak* design = App::Get().Oskra;
    if (!design) return;
    const std::string name = lower(requested);
    if (name == "dimxg") {
        if (!dimXG_Up2D) design->XG->myRedim();
    } else if (name == "allxs") {
        if (!allXS_Up2D) design->XG->UpdateAllXS();
    } else if (name == "cb") {
        if (!CB_Up2D) design->CA->CalcDispPrisCOB();
    } else if (name == "cla") {
        if (!CLA_Up2D) design->SV->CalcLateralPlane();
    } else if (isOneOf(name, {"CF", "iWb", "iWmb", "iWms", "iWs"})) {
        if (!CF_Up2D) design->BV->CalcWaterplane();
    } else if (isOneOf(name, {"halfAngleEntry", "halfAngleExit"})) {
        if (!halfAngEntryUp2D || !halfAngExitUp2D) design->BV->HalfAngleAutoCalc();
    } else if (name == "deck") {
        if (!highestDeckUp2D) design->SV->CalcHighestDeck();
    }
}
