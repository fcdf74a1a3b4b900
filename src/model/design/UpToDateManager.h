#pragma once
// Which derived results of a design are current. Edits report the changed value
// (a DesignItem); a table says which results each makes stale. Results are
// recomputed only when asked for, by the owning design's parts, which set their
// own flags when they finish.
#include <cstdint>
#include <string>
#include <vector>

#include "model/design/UpToDateFlag.h"
#include "model/design/UpToDateNames.h"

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

    // A design value that edits report, its name (for messages), and the flags its
    // change clears (one bit per flag, in the order of DesignResult) as the table
    // lists them (ItemChanged adds the rules for the polygon volume).
    struct Change {
        DesignItem item;
        const char* name;
        uint32_t clears;
    };
    // Every value that may be reported, one row each, in the order of DesignItem.
    static const std::vector<Change>& Changes();
    static const Change& ChangeOf(DesignItem item);

    // The design whose parts this manager's flags describe and whose polygon
    // totals it empties; set by that design. A manager on its own keeps flags only.
    void SetOwner(Kayak* design) { owner_ = design; }
    Kayak* Owner() const { return owner_; }

    // Clears the flags of the results that depend on the changed design value,
    // by the rules of MarkStale. Every listed change also empties the owner's
    // table of volumes below the waterlines, and its polygon totals where the
    // polygon volume is stale.
    void ItemChanged(DesignItem changed);
    // Brings the result up to date when its flag is clear: the owner's part
    // computes it and sets the flag. The sections are checked by their group,
    // which also rebuilds stations that no longer match the length.
    void UpdateIfNecessary(DesignResult wanted);

    // The one way a result is marked stale. A stale dimension makes the sections
    // stale, stale sections make the polygon volume stale (the polygons are
    // snapshots of them), and a stale polygon volume empties the owner's polygon
    // totals and its table of volumes below the waterlines.
    void MarkStale(DesignResult stale);
    // Every result stale, as for a design just read.
    void MarkAllStale();

private:
    // Clears the flags of the bits and of the results the rules of MarkStale add
    // to them; returns all the bits cleared.
    uint32_t clearFlags(uint32_t bits);

    Kayak* owner_ = nullptr;
};
