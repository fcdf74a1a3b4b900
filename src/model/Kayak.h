#pragma once
// The design: owns every part and keeps their shared values consistent.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Palette.h"
#include "app/UpToDateManager.h"
#include "model/Birdview.h"
#include "model/CurveArea.h"
#include "model/Sideview.h"
#include "model/XsecGroup.h"

class Kayak {
public:
    // The generic design.
    Kayak();
    ~Kayak();

    int32_t iLen = 5000;   // mm
    int32_t iEnter = 200;  // waterline entry, mm from the bow tip
    int32_t iLeave = 4950; // waterline exit, mm from the bow tip
    std::string sName = "Generic";

    std::unique_ptr<CurveArea> CA;
    std::unique_ptr<Birdview> BV;
    std::unique_ptr<Sideview> SV;
    std::unique_ptr<XsecGroup> XG;
    std::unique_ptr<UpToDateManager> UM;
    std::unique_ptr<Palette> PAL;

    // Copies length, entry and exit into the parts (the length in whole cm into
    // the section group), forgets the rocker's straight runs and copies the plan
    // view's minimum half-widths into the section group.
    void RedundantUpdate();
    // Puts the exit, entry and the locations of the maxima back in order, reports
    // each corrected value, drops deck points past the stern, then RedundantUpdate.
    void LocationConsistant();
};
