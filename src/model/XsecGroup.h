#pragma once
// One cross-section per centimetre of hull length, station i at i * 10 mm.
#include <cstdint>
#include <vector>

#include "model/CrossSection.h"

class XsecGroup {
public:
    // 501 blank sections for the default length of 500 cm.
    XsecGroup();

    std::vector<CrossSection> axXS;  // index = station number 0 .. iLenCM
    int32_t iLenCM = 500;            // number of the last station
    int32_t iMinKeelHalf = 0;        // copies of the plan view's values
    int32_t iMinSeamHalf = 0;

    // iLenCM + 1 new blank sections; marks the dimension up to date.
    void myRedim();
    // Brings the dimension and every section up to date when they are not.
    void UpdateAllXS();
};
