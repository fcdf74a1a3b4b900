#pragma once
// Which derived results of the design are current. Edits report the name of the
// changed value; results are recomputed only when asked for, by the current
// design's parts, which set their own flags when they finish.
#include <string>

class UpToDateManager {
public:
    bool CB_Up2D = false;           // centre of buoyancy, bow and stern prismatics
    bool CF_Up2D = false;           // waterplane and centre of flotation
    bool dimXG_Up2D = false;        // one section per centimetre of length
    bool allXS_Up2D = false;        // every section's computed values
    bool CLA_Up2D = false;          // lateral plane and its centre
    bool halfAngEntryUp2D = false;
    bool halfAngExitUp2D = false;
    bool seamWaterOverlapUp2D = true;  // the waterline inside the seam line
    bool highestDeckUp2D = false;
    bool specificXS_Up2D = false;   // the extra section
    bool totalVolumeUp2D = false;   // volume of the polygon hull

    // Clears the flags of the results that depend on the named design value.
    // Names are compared without regard to letter case; unknown names clear
    // nothing. A listed value also empties the current design's table of volumes
    // below the waterlines, and, where the total volume is no longer current,
    // its totals (when this is the current design's manager).
    void ItemChanged(const std::string& name);
    // Runs the computation of the named result when its flag is clear.
    void UpdateIfNecessary(const std::string& name);

private:
    // The flags of the table; true when the name is one of it.
    bool clearFlags(const std::string& lowerCaseName);
};
