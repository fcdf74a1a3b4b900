#pragma once
// One cross-section per centimetre of hull length, station i at i * 10 mm.
#include <cstdint>
#include <vector>

#include "model/CrossSection.h"

class XsecGroup {
public:
    // 501 blank sections for the default length of 500 cm.
    XsecGroup();

    double rMaxKeelAng = 1.5707963267948;  // keel angle limit, radians
    double rMaxWatAng = 1.5707963267948;   // waterline angle limit, radians
    int32_t iAreaTooSmallForAng = 1500;    // mm²: smaller end sections get a blended angle
    int32_t iSideConstraint = 0;           // 1: the waterline limit follows the side
    int32_t iAddAngSide = 0;               // the side constraint's margin, whole degrees
    std::vector<CrossSection> axXS;  // index = station number 0 .. iLenCM
    int32_t iLenCM = 500;            // number of the last station
    int32_t iMinKeelHalf = 0;        // copies of the plan view's values
    int32_t iMinSeamHalf = 0;
    int32_t iPeak = 0;               // arch deck: 0 arched .. 30 flat sides
    int32_t iDeckPeakCp = 5;         // Bezier deck controls, tenths
    int32_t iDeckSeamCp = 5;
    int32_t iSideSeamCp = 5;         // Bezier side controls, tenths
    int32_t iSideWatCp = 5;
    int32_t iSideType = 2;           // 0 hollow, 1 straight, 2 Bezier, 3 sponson, 4 as 2
    int32_t iFairStraightSide = 100; // straight side's fairing radius, mm
    int32_t iFairArchDeck = 100;     // arch deck's fillet radius, mm
    int32_t iDeckType = 0;           // 0 semi-ellipse, 1 arch, 2 Bezier

    // iLenCM + 1 new blank sections; marks the dimension up to date.
    void myRedim();
    // Brings the dimension and every section up to date when they are not.
    void UpdateAllXS();
};
