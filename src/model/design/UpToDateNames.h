#pragma once
// The names of the up-to-date manager's calls. An edit reports a DesignItem, a
// row of the table of changes, so a name without a row does not compile; a
// consumer asks for a DesignResult, one per up-to-date flag.
#include <cstdint>

enum class DesignItem : uint8_t {
#define STRAKEON_CHANGE(name, clears) name,
#include "model/design/UpToDateChanges.def"
#undef STRAKEON_CHANGE
};

// In the order of the manager's flags.
enum class DesignResult : uint8_t {
    CB,                // centre of buoyancy, bow and stern prismatics
    CF,                // waterplane and centre of flotation
    dimXG,             // one section per centimetre of length
    allXS,             // every section's computed values
    CLA,               // lateral plane and its centre
    halfAngleEntry,    // asked for, the two half angles are computed together
    halfAngleExit,
    seamWaterOverlap,  // the waterline inside the seam line
    deck,              // the highest deck point
    specificXS,        // the extra section
    totalVolume,       // volume of the polygon hull
};
