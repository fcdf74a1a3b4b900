#pragma once
// Which derived results of a design are current. Edits report the name of the
// changed value; a table says which results each name makes stale. Results are
// recomputed only when asked for, by the owning design's parts, which set their
// own flags when they finish.
#include <cstdint>
#include <string>
#include <vector>

#include "model/design/UpToDateFlag.h"

class Kayak;

class UpToDateManager {
public:
    UpToDateFlag CB_Up2D = false;           // centre of buoyancy, bow and stern prismatics
    UpToDateFlag CF_Up2D = false;           // waterplane and centre of flotation
    UpToDateFlag dimXG_Up2D = false;        // one section per centimetre of length
    UpToDateFlag allXS_Up2D = false;        // every section's computed values
    UpToDateFlag CLA_Up2D = false;          // lateral plane and its centre
    UpToDateFlag halfAngEntryUp2D = false;
    UpToDateFlag halfAngExitUp2D = false;
    UpToDateFlag seamWaterOverlapUp2D = true;  // the waterline inside the seam line
    UpToDateFlag highestDeckUp2D = false;
    UpToDateFlag specificXS_Up2D = false;   // the extra section
    UpToDateFlag totalVolumeUp2D = false;   // volume of the polygon hull

    // One bit per flag above, for the table of changes.
    enum Flag : uint32_t {
        CB = 1u << 0,
        CF = 1u << 1,
        DimXG = 1u << 2,
        AllXS = 1u << 3,
        CLA = 1u << 4,
        HalfAngEntry = 1u << 5,
        HalfAngExit = 1u << 6,
        SeamWaterOverlap = 1u << 7,
        HighestDeck = 1u << 8,
        SpecificXS = 1u << 9,
        TotalVolume = 1u << 10,
    };
    // A design value that edits report, and the flags its change clears as the
    // table lists them (ItemChanged adds the rule for the polygon volume).
    struct Change {
        const char* name;
        uint32_t clears;
    };
    // Every name that may be reported, one row each.
    static const std::vector<Change>& Changes();
    // The row of a name, compared without regard to letter case; null for none.
    static const Change* FindChange(const std::string& name);

    // The design whose parts this manager's flags describe and whose polygon
    // totals it empties; set by that design. A manager on its own keeps flags only.
    void SetOwner(Kayak* design) { owner_ = design; }
    Kayak* Owner() const { return owner_; }

    // Clears the flags of the results that depend on the named design value. A
    // change that makes the sections stale makes the polygon volume stale too:
    // the owner's polygon totals and its table of volumes below the waterlines
    // are emptied. A name no row lists clears no section flag (and is kept in
    // UnknownChanges); with the sections and the polygon volume both current it
    // forgets only that volume.
    void ItemChanged(const std::string& name);
    // Runs the owner's computation of the named result when its flag is clear.
    void UpdateIfNecessary(const std::string& name);

    // Names reported to this manager that no row lists, in order: a misspelt
    // name in code shows here instead of being ignored.
    const std::vector<std::string>& UnknownChanges() const { return unknown_; }

private:
    Kayak* owner_ = nullptr;
    std::vector<std::string> unknown_;
};
