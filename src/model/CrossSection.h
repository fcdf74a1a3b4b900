#pragma once
// The hull's section at one station. One half of the section is described: x the
// half-breadth from the centreline, y the height above the design waterline
// (negative below), millimetres, square millimetres, radians.
#include <cstdint>

class TwoRealArray;

class CrossSection {
public:
    CrossSection() = default;
    explicit CrossSection(int32_t station) : iPoint(station) {}

    int32_t iPoint = 0;  // station, mm from the bow tip

    // ---- properties and bottom ----

    // ---- side and deck shapes ----
    // (declarations of the side, deck and sponson operations go here)
};
