// A heeled vertex's height, both products in one step, against the height
// worked out one product at a time: the same float to the bit, at every
// heel a sweep cuts and a few it does not, for whole numbers up to the ends
// of their range.
#include "analysis/TurnedHeight.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "analysis/HeelSection.h"

namespace {

using HeelSection::RingSums;

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(TurnedHeightTest, IsTheHeightOneProductAtATime) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
    std::vector<RingSums::Point> points{{0, 0},         {1, 0},          {0, 1},        {-1, -1},      {3, -7},
                                        {kMost, kMost}, {kLeast, kMost}, {kMost, 0},    {0, kLeast},   {12345, -6789},
                                        {-250, 410},    {16777217, 3},   {-3, 16777217}};
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> any(kLeast, kMost), near(-30000, 30000);
    for (int i = 0; i < 400; ++i) points.push_back({any(random), any(random)});
    for (int i = 0; i < 400; ++i) points.push_back({near(random), near(random)});
    for (const int32_t degree : {-90, -1, 0, 1, 2, 17, 45, 60, 89, 90, 91, 180, 271}) {
        const HeelSection::Turn turn(degree);
        const HeelSection::TurnedHeight height(turn.c, turn.s);
        for (const RingSums::Point& p : points) {
            const float expected = static_cast<float>(p.y * turn.c + p.x * turn.s);
            EXPECT_EQ(Bits(height(p)), Bits(expected)) << degree << ": " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
