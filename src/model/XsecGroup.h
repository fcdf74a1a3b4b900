#pragma once
// The design's sections, one per centimetre of hull length (station i at
// i * 10 mm), and the settings every section shares: the angle limits and the
// side constraint of the bottoms, the shapes of the sides and the deck.
#include <cstdint>
#include <vector>

#include "model/CrossSection.h"

class XsecGroup {
public:
    // The defaults, then 501 blank sections for the default length of 500 cm.
    XsecGroup();

    double rMaxKeelAng = 1.5707963267948;  // keel angle limit, radians from the vertical
    double rMaxWatAng = 1.5707963267948;   // waterline angle limit, from the horizontal
    int32_t iAreaTooSmallForAng = 1500;    // mm^2; smaller sections skip the side constraint
    int32_t iSideConstraint = 0;           // 1: waterline limit follows the seam
    int32_t iAddAngSide = 0;               // the side constraint's margin, whole degrees
    std::vector<CrossSection> axXS;        // index = station number 0 .. iLenCM
    int32_t iLenCM = 500;                  // number of the last station
    int32_t iMinKeelHalf = 0;              // copies of the plan view's values
    int32_t iMinSeamHalf = 0;
    int32_t iPeak = 0;                     // arched deck: 0 full arch .. 30 straight sides
    int32_t iDeckPeakCp = 5;               // Bezier deck controls, tenths
    int32_t iDeckSeamCp = 5;
    int32_t iSideSeamCp = 5;               // Bezier side controls, tenths
    int32_t iSideWatCp = 5;
    int32_t iSideType = 2;                 // 0 hollow, 1 straight, 2 Bezier, 3 sponson, 4 as 2
    int32_t iFairStraightSide = 100;       // straight side's fairing radius, mm
    int32_t iFairArchDeck = 100;           // arched deck's fillet radius, mm
    int32_t iDeckType = 0;                 // 0 semi-ellipse, 1 arch, 2 Bezier

    // iLenCM + 1 new blank sections; marks the dimension up to date.
    void myRedim();
    // Brings the dimension and every section up to date when they are not.
    void UpdateAllXS();
};
