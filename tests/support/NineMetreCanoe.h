#pragma once
// The 9 m canoe the tests and the benchmarks share: a long straight-sided middle,
// high ends, a shallow rocker and a deck of its own. Every derived result is left
// for the caller to bring up to date.
#include <utility>

#include "model/arrays/TwoIntArray.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"

inline void ShapeNineMetreCanoe(Kayak& k) {
    k.iLen = 9000;
    k.iEnter = 300;
    k.iLeave = 8700;
    k.CA->iLocMaxArea = 4500;
    k.CA->iMaxArea = 120000;
    k.BV->iMaxWL_Wth = 820;
    k.BV->iMaxSeamWth = 900;
    k.BV->iLocMaxWL_Wth = 4500;
    k.BV->iLocMaxSeamWth = 4500;
    k.SV->iSeamHtBow = 600;
    k.SV->iSeamHtStern = 550;
    k.SV->iSeamHtLow = 330;
    k.SV->iLocSeamHtLow = 4500;
    k.SV->iLocLowRk = 4600;
    k.SV->iDft = 180;
    TwoIntArray deck;
    for (auto [x, y] : {std::pair{100, 640}, {1500, 420}, {4500, 380}, {7500, 420}, {8900, 590}}) deck.append(x, y);
    k.SV->aiDeckLocHt = deck;
    k.RedundantUpdate();
}
