#pragma once
// The hull as a stack of section polygons, one per centimetre station, with its
// volume up to the deck, that volume's weight in fresh water and the volume
// below a series of waterlines 5 mm apart.
#include <cstdint>
#include <vector>

#include "model/group/PolyXS.h"
#include "model/arrays/TwoIntArray.h"

class Kayak;

class PolyKayak {
public:
    // The design this part belongs to: it reads that design's other parts and
    // sets that design's up-to-date flags. Set by the design; a part on its own
    // (none) computes only itself.
    void SetOwner(Kayak* design) { owner_ = design; }
    // Element i is built from station i; element 0 (the bow tip) is created but
    // never built, and the stern tip has none. Each stands for a slice 1 cm long.
    std::vector<PolyXS> axPoly;
    // Highest polygon index; 0 or less means there are no polygons.
    int32_t PolyNum = 0;
    double TotalDisplacementKG = 0.0;  // fresh water filling the hull to the deck; -1 not computed
    int32_t TotalVolumeCM3 = 0;        // rounded; -1 not computed
    // Column 1 the waterline height in mm (0 at the design waterline, negative
    // below), column 2 the volume below it in cm³; rows 1..count from the lowest
    // waterline up, row 0 (0, 0). Empty means not computed. Always present, so
    // nothing that empties it can meet a missing table.
    TwoIntArray VolWaterlineCM3;

    // The volume up to the deck and its weight, unless the design says they are
    // current. Out of date, the polygons are built anew from the current sections
    // (temporary ones, removed again, when there were none).
    void CalcTotalVolume();
    // One polygon per station from the first behind the bow to the last before
    // the stern: the design's length in cm less one.
    void CalcPolyNum();
    // Builds polygons 1 .. PolyNum from the sections, brought up to date first;
    // their messages come in one box.
    void PopulateThePolys();
    // PolyNum + 1 new, empty polygons in place of all earlier ones.
    void CreateThePolys();
    // No polygons (PolyNum -1) and an empty waterline table.
    void DestroyThePolys();
    // Both totals -1 (not computed) and the waterline table emptied; the
    // polygons stay.
    void NilDisplacementValues();
    // The waterline table into the debug folder.
    void Disk_aiVolWatCM3();
    // A new, empty waterline table in place of any earlier one.
    void CreateVolWaterline();
    // Fills the waterline table from the polygons when it is empty: from just
    // above the keel to just below the highest deck point, 5 mm apart.
    void CalcDisplacementAtWaterlines();

    static constexpr const char* kNoPolygonsMessage =
        "Error: CalcDisplacementAtWaterlines expects polygons to exist";

private:
    Kayak* owner_ = nullptr;
};
