#pragma once
// The hull as a stack of section polygons, one per centimetre station, with its
// volume up to the deck, that volume's weight in fresh water and the volume
// below a series of waterlines 5 mm apart.
#include <cstdint>

#include "model/TwoIntArray.h"

class PolyKayak {
public:
    // Highest polygon index; 0 or less means there are no polygons.
    int32_t PolyNum = 0;
    double TotalDisplacementKG = 0.0;  // fresh water filling the hull to the deck; -1 not computed
    int32_t TotalVolumeCM3 = 0;        // rounded; -1 not computed
    // Column 1 the waterline height in mm (0 at the design waterline, negative
    // below), column 2 the volume below it in cm³; rows 1..count from the lowest
    // waterline up, row 0 (0, 0). Empty means not computed. Always present, so
    // nothing that empties it can meet a missing table.
    TwoIntArray VolWaterlineCM3;

    // A new, empty waterline table in place of any earlier one.
    void CreateVolWaterline();
    // Both totals -1 (not computed) and the waterline table emptied; the
    // polygons stay.
    void NilDisplacementValues();
};
