#pragma once
// Outlines and checks for the tests of a heel cut that stands in for the scan
// of the whole ring: it must give the scan's values to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/HeelSection.h"
#include "analysis/StabilityFixtures.h"
#include "app/App.h"
#include "model/arrays/TwoSingleArray.h"
#include "model/design/Kayak.h"
#include "model/group/PolyKayak.h"
#include "support/RandomDesign.h"

namespace stabtest {

// A side that bulges in and out along its height.
inline Points Wavy(int32_t halfHeight) {
    Points p{{0, -halfHeight}};
    for (int32_t y = -halfHeight; y <= halfHeight; y += 5)
        p.push_back({static_cast<int32_t>(std::lround(200 + 45 * std::sin(y / 23.0))), y});
    p.push_back({0, halfHeight});
    return p;
}

// A flat bottom at -20 with a narrow fin down to -100 at x = 40, a box side
// at x = 100 up to +100: 46 rows, the port fin at ring vertex 82 of 90.
inline Points Finned() {
    Points p;
    for (int32_t x = 0; x <= 35; x += 5) p.push_back({x, -20});
    p.push_back({40, -100});
    for (int32_t x = 45; x <= 100; x += 5) p.push_back({x, -20});
    for (int32_t y = -15; y <= 100; y += 5) p.push_back({100, y});
    p.push_back({0, 100});
    return p;
}

inline const Points kSlantNotch{{0, -40}, {50, -40}, {100, -100}, {200, -100}, {200, 100}, {0, 100}};

inline void ExpectSameCut(const HeelSection::Cut& a, const HeelSection::Cut& b, int32_t heel, double wl) {
    EXPECT_EQ(a.area, b.area) << heel << " " << wl;
    EXPECT_EQ(a.cx, b.cx) << heel << " " << wl;
    EXPECT_EQ(a.cy, b.cy) << heel << " " << wl;
    EXPECT_EQ(a.down, b.down) << heel << " " << wl;
    EXPECT_EQ(a.up, b.up) << heel << " " << wl;
}

// Turned heights of the ring, as the cut compares them.
inline std::vector<float> Heights(const FourIntegerArray& flat, int32_t heel) {
    TwoSingleArray ring;
    int32_t hi = 0, lo = 0;
    HeelSection::CreateTiltPolygon(flat, HeelSection::Turn(heel), ring, false, 0, 0, hi, lo);
    return ring.ar2.Items();
}

// The kinds of cut a table of waterlines met, each of which the table must
// hold enough of: crossed, crossed by a ring met more than twice, wholly under
// water, and dry.
struct CutKinds {
    int32_t crossed = 0, many = 0, wholly = 0, dry = 0;
    void Count(const HeelSection::Cut& scanned, const std::vector<float>& heights, double wl) {
        int32_t changes = 0;
        for (size_t k = 0; k < heights.size(); ++k)
            changes += (heights[k] < wl) != (heights[(k + 1) % heights.size()] < wl);
        crossed += scanned.crossed();
        many += scanned.crossed() && changes > 2;
        wholly += !scanned.crossed() && scanned.area > 0;
        dry += scanned.area == 0;
    }
    void ExpectEach(int32_t leastCrossed) const {
        EXPECT_GT(crossed, leastCrossed);
        EXPECT_GT(many, 7000);
        EXPECT_GT(wholly, 7000);
        EXPECT_GT(dry, 7000);
    }
};

// Every `every`th slice of the random design of each seed (1: the generic
// design) as its polygons hold it, with its ring's sums, handed to `cut`.
template <class Cut>
void EachRandomSlice(std::initializer_list<uint32_t> seeds, int32_t every, Cut cut) {
    for (const uint32_t seed : seeds) {
        App::Get().Open();
        Kayak& k = *App::Get().Oskra;
        if (seed > 1) randomdesign::Make(k, seed);
        randomdesign::BringUpToDate(k);
        PolyKayak& polys = randomdesign::BuildPolygons(k);
        for (int32_t s = 1; s <= polys.PolyNum; s += every) {
            const FourIntegerArray& flat = *polys.axPoly[static_cast<size_t>(s)].iFlat;
            HeelSection::RingSums sums;
            HeelSection::PrepareRingSums(flat, sums);
            SCOPED_TRACE("seed " + std::to_string(seed) + " slice " + std::to_string(s));
            cut(k, flat, sums);
        }
    }
}

}  // namespace stabtest
