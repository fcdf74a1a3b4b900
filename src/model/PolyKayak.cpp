/*
 * Resets the hull's volume results, either the waterline table alone or everything.
 */
#include "model/PolyKayak.h"

void PolyKayak::CreateVolWaterline() { VolWaterlineCM3 = TwoIntArray(); }

void PolyKayak::NilDisplacementValues() {
    TotalDisplacementKG = -1.0;
    TotalVolumeCM3 = -1;
    VolWaterlineCM3.myRedim(-1);
}
