// A heeled vertex's height and turned point, the products in one step,
// against the same worked out one product at a time: the same numbers to the
// bit, at heels a sweep cuts and a few it does not, for whole numbers up to
// the ends of their range.
#include "analysis/TurnedHeight.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "analysis/HeelSection.h"

namespace {

using HeelSection::RingSums;

template <typename T>
auto Bits(T f) {
    std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(TurnedHeightTest, IsTheTurnOneProductAtATime) {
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
        const double c = turn.c, s = turn.s;
        for (size_t i = 0; i < points.size(); ++i) {
            const RingSums::Point& p = points[i];
            const float expected = static_cast<float>(p.y * c + p.x * s);
            EXPECT_EQ(Bits(height(p)), Bits(expected)) << degree << ": " << p.x << ", " << p.y;
            const double x = p.x, y = p.y;
            const HeelSection::TurnedHeight::Pair t = height.Turned(p);
            EXPECT_EQ(Bits(t.x), Bits(x * c - y * s)) << degree << ": " << p.x << ", " << p.y;
            EXPECT_EQ(Bits(t.y), Bits(y * c + x * s)) << degree << ": " << p.x << ", " << p.y;
            // Towards the next point, as a crossing of the edge between them reads them.
            const RingSums::Point& o = points[(i + 1) % points.size()];
            const float vx = static_cast<float>(p.x * c - p.y * s), vy = static_cast<float>(p.y * c + p.x * s);
            const float dx = static_cast<float>(o.x * c - o.y * s) - vx, dy = static_cast<float>(o.y * c + o.x * s) - vy;
            HeelSection::TurnedHeight::Pair at, by;
            height.Towards(p, o, at, by);
            EXPECT_EQ(Bits(at.x), Bits(static_cast<double>(vx))) << degree << ": " << i;
            EXPECT_EQ(Bits(at.y), Bits(static_cast<double>(vy))) << degree << ": " << i;
            EXPECT_EQ(Bits(by.x), Bits(static_cast<double>(dx))) << degree << ": " << i;
            EXPECT_EQ(Bits(by.y), Bits(static_cast<double>(dy))) << degree << ": " << i;
        }
    }
}

}  // namespace
