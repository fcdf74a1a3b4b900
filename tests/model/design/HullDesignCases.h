#pragma once
// Whole designs for the tests of the section group and the hull polygons: the
// generic design, a narrow fast hull, a wide flat canoe with a keel strip and a
// 9 m canoe with a deck of its own.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/design/UpToDateManager.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/design/Kayak.h"
#include "model/curves/Sideview.h"
#include "model/arrays/TwoIntArray.h"
#include "support/NineMetreCanoe.h"

namespace hull {

struct DesignCase {
    const char* name;
    int32_t len, maxWaterline, maxSeam, maxArea, draft, keelHalf;
    bool canoeDeck;  // the 9 m canoe's seam heights and deck points
};

inline std::vector<DesignCase> Designs() {
    return {
        {"generic", 0, 0, 0, 0, 0, 0, false},
        {"narrow fast", 5800, 420, 460, 36000, 120, 0, false},
        {"wide flat canoe", 4800, 860, 900, 70000, 110, 20, false},
        {"canoe 9 m", 9000, 820, 900, 120000, 180, 0, true},
    };
}

// Shapes the current design as the case says; every derived result is stale.
inline void Shape(Kayak& k, const DesignCase& c) {
    if (c.len > 0) {
        k.iLen = c.len;
        k.iLeave = c.len - 50;
        k.BV->iMaxWL_Wth = c.maxWaterline;
        k.BV->iMaxSeamWth = c.maxSeam;
        k.CA->iMaxArea = c.maxArea;
        k.SV->iDft = c.draft;
        k.BV->iMinKeelHalf = c.keelHalf;
        if (c.canoeDeck) ShapeNineMetreCanoe(k);
        k.RedundantUpdate();  // the profile drops deck points beyond its own length
        k.LocationConsistant();
    }
    k.SV->CalcHighestDeck();
    k.CA->DisplacementFromMaxArea();
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.UM->MarkStale(DesignResult::specificXS);
    k.UM->MarkStale(DesignResult::totalVolume);
}

}  // namespace hull
