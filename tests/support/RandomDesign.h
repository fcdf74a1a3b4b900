#pragma once
// Random designs that the design-file reader accepts: lengths of 3.8 to 9 m,
// every side and deck type, exponents across their ranges, waterlines up to a
// little wider than the seam and areas up to and past what the draft and the
// waterline width can hold. One seed gives one design, so a failure names the
// design that shows it and can be made again.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "app/App.h"
#include "app/Pref.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/design/UpToDateManager.h"
#include "model/group/PolyKayak.h"
#include "model/group/XsecGroup.h"

namespace randomdesign {

class Dice {
public:
    explicit Dice(uint32_t seed) : rng_(seed) {}
    int32_t Int(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng_); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

private:
    std::mt19937 rng_;
};

// Gives the design (normally the current one, to be saved and opened again)
// the values of the seed.
inline void Make(Kayak& k, uint32_t seed) {
    Dice dice(seed);
    auto crosswise = [&] { return dice.Int(25, 100); };   // near the ends of a curve
    auto lengthwise = [&] { return dice.Int(80, 250); };  // near its maximum
    const int32_t len = dice.Int(380, 900) * 10;
    k.sName = "Random " + std::to_string(seed);
    k.iLen = len;
    k.iEnter = dice.Int(10, 40) * 10;
    k.iLeave = len - dice.Int(10, 40) * 10;
    const int32_t water = k.iLeave - k.iEnter;
    auto alongWater = [&](double low, double high) {
        return k.iEnter + static_cast<int32_t>(water * dice.Real(low, high));
    };

    CurveArea& ca = *k.CA;
    ca.iLocMaxArea = alongWater(0.4, 0.65);

    Birdview& bv = *k.BV;
    bv.iMaxSeamWth = dice.Int(45, 100) * 10;
    bv.iLocMaxSeamWth = static_cast<int32_t>(len * dice.Real(0.4, 0.65));
    bv.iPb = crosswise();
    bv.iPmb = lengthwise();
    bv.iPms = lengthwise();
    bv.iPs = crosswise();
    // Now and then wider than the seam: opening the file narrows it.
    bv.iMaxWL_Wth = std::max(100, static_cast<int32_t>(bv.iMaxSeamWth * dice.Real(0.7, 1.05)));
    bv.iLocMaxWL_Wth = alongWater(0.4, 0.65);
    bv.iWb = crosswise();
    bv.iWmb = lengthwise();
    bv.iWms = lengthwise();
    bv.iWs = crosswise();
    bv.iMinSeamHalf = dice.Int(0, 20);
    bv.iMinKeelHalf = dice.Int(0, bv.iMinSeamHalf);  // the plan view keeps the keel's end inside the seam's

    Sideview& sv = *k.SV;
    sv.iSeamHtBow = dice.Int(250, 600);
    sv.iSeamHtStern = dice.Int(150, 600);
    sv.iSeamHtLow = dice.Int(60, std::min(sv.iSeamHtBow, sv.iSeamHtStern) - 10);
    sv.iLocSeamHtLow = static_cast<int32_t>(len * dice.Real(0.4, 0.65));
    sv.iSb = crosswise();
    sv.iSmb = lengthwise();
    sv.iSms = lengthwise();
    sv.iSs = crosswise();
    sv.iLocLowRk = alongWater(0.35, 0.65);
    sv.iDft = dice.Int(40, 300);
    sv.iRb = crosswise();
    sv.iRmb = lengthwise();
    sv.iRms = lengthwise();
    sv.iRs = crosswise();
    sv.iDeckSoft = dice.Int(1, 10);
    // Near an end the area falls with the power iAb (iAs) of its quadrant's
    // sine, the box of waterline and draft with about iWb + iRb (iWs + iRs):
    // an area exponent well below that sum makes a long stretch of end
    // sections fuller than their boxes. Some designs do so, most do not.
    // Likewise the area stays near its maximum no longer than the waterline and
    // the keel stay near theirs.
    ca.iAmb = std::max(10, static_cast<int32_t>(std::min(bv.iWmb, sv.iRmb) * dice.Real(0.5, 1.0)));
    ca.iAms = std::max(10, static_cast<int32_t>(std::min(bv.iWms, sv.iRms) * dice.Real(0.5, 1.0)));
    ca.iAb = std::min(500, static_cast<int32_t>((bv.iWb + sv.iRb) * dice.Real(0.6, 1.3)));
    ca.iAs = std::min(500, static_cast<int32_t>((bv.iWs + sv.iRs) * dice.Real(0.6, 1.3)));

    // Up to and past the box of draft by waterline width.
    const double fullness = dice.Int(0, 5) == 0 ? dice.Real(0.85, 1.1) : dice.Real(0.45, 0.75);
    ca.iMaxArea = static_cast<int32_t>(sv.iDft * bv.iMaxWL_Wth * fullness);

    XsecGroup& xg = *k.XG;
    xg.iSideType = dice.Int(0, 4);
    xg.iDeckType = dice.Int(0, 2);
    xg.iPeak = dice.Int(0, 30);
    xg.iFairArchDeck = 5 * dice.Int(1, 20);
    xg.iFairStraightSide = 10 * dice.Int(1, 10);
    xg.iSideWatCp = dice.Int(1, 9);
    xg.iSideSeamCp = dice.Int(1, 9);
    xg.iDeckSeamCp = dice.Int(1, 9);
    xg.iDeckPeakCp = dice.Int(1, 9);
    constexpr double kDegree = 0.017453292519943295;
    xg.rMaxWatAng = dice.Int(75, 90) * kDegree;
    xg.rMaxKeelAng = dice.Int(75, 90) * kDegree;
    App::Get().Prefer->DualDeckBezier = dice.Int(0, 1) == 1;
    App::Get().Prefer->DualSideBezier = dice.Int(0, 1) == 1;

    // The parts take the new length before the seam is asked for heights.
    k.RedundantUpdate();
    // Deck points from near the bow to near the stern, each some height above
    // the seam there: now and then only a millimetre.
    const int32_t points = dice.Int(3, 7);
    TwoIntArray deck;
    for (int32_t i = 0; i < points; ++i) {
        const int32_t at = 50 + static_cast<int32_t>(static_cast<int64_t>(len - 70) * i / (points - 1));
        const int32_t rise = dice.Int(0, 3) == 0 ? 1 : dice.Int(10, 200);
        const int32_t height = static_cast<int32_t>(sv.rSeamHeightAtPoint(at)) + rise;
        deck.append(at, std::clamp(height, 10, 999));
    }
    sv.aiDeckLocHt = deck;
}

// The design as made with what its hull figures start from brought up to date:
// the highest deck, the maximum area that gives the displacement, every section.
inline void BringUpToDate(Kayak& k) {
    k.SV->CalcHighestDeck();
    k.CA->DisplacementFromMaxArea();
    k.UM->MarkStale(DesignResult::dimXG);
    k.UM->MarkStale(DesignResult::allXS);
    k.UM->MarkStale(DesignResult::totalVolume);
    k.XG->UpdateAllXS();
}

// The hull polygons of the sections as they stand, with their total volume.
inline PolyKayak& BuildPolygons(Kayak& k) {
    PolyKayak& p = *k.PolyOskra;
    k.UM->MarkStale(DesignResult::totalVolume);
    p.CalcPolyNum();
    p.CreateThePolys();
    p.CalcTotalVolume();
    return p;
}

}  // namespace randomdesign
