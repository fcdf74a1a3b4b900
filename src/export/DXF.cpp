/*
 * Sets a new model's default settings and empties its arrays in two groups: the sampled and
 * predicted profile curves with the bulkhead stations, and the section samples with the point and
 * vertex lists.
 */
#include "export/DXF.h"

DXF::DXF() {
    AccuracyProfile = 4.4;
    AccuracyXS = 8.7;
    TotalVertexNum = 200;
    BothSides = false;
    LastDateTimeStamp = "0000_0000";
}

void DXF::SetAccuracyProfileXS(double profile, double section) {
    AccuracyProfile = profile;
    AccuracyXS = section;
}

// The cast drops the fraction, so the default 4.4 comes back as 4.
int32_t DXF::GetAccuracyProfile() const { return static_cast<int32_t>(AccuracyProfile); }

void DXF::FreeProfileMemory() {
    for (platform::DoubleArray* a : {&ActDkY, &ActKlY, &ActSmY, &ActSmX, &ActWaX, &PreDkY, &PreKlY, &PreSmY, &PreSmX,
                                     &PreWaX})
        a->Redim(-1);
    ActPreZmm.Redim(-1);
    BZ.Redim(-1);
}

void DXF::FreeXSMemory() {
    DK.Redim(-1);
    SD.Redim(-1);
    UW.Redim(-1);
    VertexDK.Redim(-1);
    VertexSD.Redim(-1);
    VertexUW.Redim(-1);
    XSActDK.Redim(-1);
    XSActSD.Redim(-1);
    XSActUW.Redim(-1);
}
