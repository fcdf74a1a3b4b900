// The bulkhead refinement finds its next station through this tree instead of
// a walk over the hull: it must name the station the walk names, the first of
// equal largest values, never a NaN, and follow values changed after it was
// built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "export/FirstLargestTree.h"

namespace {

// The walk the tree stands for: from the start, a strictly larger value wins.
size_t ScanFirst(const std::vector<double>& v, double floor) {
    double best = floor;
    size_t at = FirstLargestTree::kNone;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] > best) {
            best = v[i];
            at = i;
        }
    return at;
}

FirstLargestTree Built(const std::vector<double>& v, double floor) {
    FirstLargestTree t(v.size(), floor);
    for (size_t i = 0; i < v.size(); ++i) t.Set(i, v[i]);
    t.Settle();
    return t;
}

TEST(FirstLargestTree, NamesTheFirstOfTheLargestAsAWalkDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> values;
        size_t first;
    };
    const Case cases[] = {
        {{}, FirstLargestTree::kNone},
        {{3}, 0},
        {{-1}, FirstLargestTree::kNone},  // not above the floor
        {{1, 5, 5, 2}, 1},                // a tie: the first
        {{5, 1, 2, 5, 5}, 0},
        {{nan, 2, nan}, 1},               // NaN never wins, nor blocks
        {{2, nan, 7}, 2},
        {{nan, nan}, FirstLargestTree::kNone},
        {{0, 0, 0, 0, 0, 0, 0}, 0},       // seven values: a tree with padding
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 8},
    };
    for (const Case& c : cases) {
        const FirstLargestTree t = Built(c.values, -1);
        EXPECT_EQ(t.First(), c.first) << c.values.size();
        EXPECT_EQ(t.First(), ScanFirst(c.values, -1));
        if (c.first != FirstLargestTree::kNone) {
            EXPECT_EQ(t.Largest(), c.values[c.first]);
        }
    }
}

TEST(FirstLargestTree, FollowsChangedRangesAsAWalkOverEveryValue) {
    std::mt19937 rng(17);
    for (size_t count : {1u, 2u, 5u, 64u, 100u, 333u}) {
        // Few distinct values, so that ties are common.
        std::uniform_int_distribution<int> value(0, 9);
        std::vector<double> v(count);
        for (double& x : v) x = value(rng);
        FirstLargestTree t = Built(v, -1);
        for (int round = 0; round < 200; ++round) {
            const size_t a = std::uniform_int_distribution<size_t>(0, count - 1)(rng);
            const size_t b = std::min(count - 1, a + std::uniform_int_distribution<size_t>(0, 12)(rng));
            for (size_t i = a; i <= b; ++i) {
                v[i] = round % 7 == 0 && i == a ? std::nan("") : value(rng);
                t.Set(i, v[i]);
            }
            t.Settle();
            ASSERT_EQ(t.First(), ScanFirst(v, -1)) << count << " round " << round;
        }
    }
}

}  // namespace
