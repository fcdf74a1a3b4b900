#pragma once
// The design: owns every part and keeps their shared values consistent.
#include <cstdint>
#include <memory>
#include <string>

#include "app/Palette.h"
#include "app/UpToDateManager.h"

class Kayak {
public:
    Kayak();
    ~Kayak();

    std::string sName = "Generic";
    int32_t iLen = 5000;   // mm
    int32_t iEnter = 200;  // waterline entry, mm from the bow tip
    int32_t iLeave = 4950; // waterline exit, mm from the bow tip

    std::unique_ptr<UpToDateManager> UM;
    std::unique_ptr<Palette> PAL;
};
