#pragma once
// A fresh design whose clock stands still at one moment, so the stamps in the
// names and texts of written files are known in advance.
#include "platform/Clock.h"
#include "support/FreshDesign.h"

class StampedFreshDesign : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        platform::Clock::SetNowSource([] { return platform::DateTime{2026, 12, 17, 9, 41, 7}; });
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }
};
