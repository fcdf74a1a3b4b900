// Placing one row, the key searches and removing keys above a limit, run for
// both arrays keyed on whole numbers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/arrays/ColumnArrayTraits.h"

using namespace arraytest;

namespace {

template <class A>
class ColumnArrayKeyed : public ::testing::Test {};

using KeyedArrays = ::testing::Types<TwoIntArray, OneIntFiveDou>;
TYPED_TEST_SUITE(ColumnArrayKeyed, KeyedArrays, ArrayNames);

}  // namespace

TYPED_TEST(ColumnArrayKeyed, PutMeInOrderMovesOneRowToItsPlace) {
    using A = TypeParam;
    // row is where the moved row starts and answer is the row it ends in, which putMeInOrder
    // returns.
    struct Case {
        Values keys;
        int32_t row;
        Values keysAfter;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {{35, 20, 30, 40}, 0, {20, 30, 35, 40}, 2},  // first row moves down
        {{6, 3, 5, 7}, 0, {3, 5, 6, 7}, 2},
        {{1, 3, 5, 0}, 3, {0, 1, 3, 5}, 0},          // last row moves up
        {{10, 20, 30, 5}, 3, {5, 10, 20, 30}, 0},
        {{10, 20, 5, 30}, 2, {5, 10, 20, 30}, 0},    // middle row moves up
        {{10, 35, 20, 30}, 1, {10, 20, 30, 35}, 3},  // middle row moves down
        {{10, 40, 20, 30}, 1, {10, 20, 30, 40}, 3},
        {{10, 20, 20, 30}, 2, {10, 20, 20, 30}, 2},  // an equal neighbour stops it
        {{1, 3, 5, 7}, 2, {1, 3, 5, 7}, 2},          // already in place
        {{10, 20}, 1, {10, 20}, 1},
        {{15}, 0, {15}, 0},                          // one row
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        A a = withKeys<A>(c.keys);
        // In the first case 35 leaves row 0, passes 20 and 30 and stops before 40, so the answer
        // is 2. The other rows are already in order among themselves in these cases.
        EXPECT_EQ(KeyedOps<A>::putMeInOrder(a, c.row), c.answer);
        EXPECT_EQ(keysOf(a), c.keysAfter);
        // Sorted keys alone could also come from moving column 1 by itself; this check ties each
        // key to the other cells of its row.
        expectKeysStayWithTheirRows(a, c.keys);
        EXPECT_TRUE(services.messages.empty());
    }
}

TYPED_TEST(ColumnArrayKeyed, PutMeInOrderLeavesAMissingRowAlone) {
    using A = TypeParam;
    for (int32_t row : {4, 9, -1}) {
        platform::RecordingServices services;
        // The keys are out of order on purpose: 9 would leave row 0 if a bad row number made
        // anything move.
        A a = withKeys<A>({9, 1, 2, 3});
        EXPECT_EQ(KeyedOps<A>::putMeInOrder(a, row), row);
        EXPECT_EQ(keysOf(a), (Values{9, 1, 2, 3}));
        // One message exactly, the one get1 shows for a missing row, and the row number comes back
        // as it was given.
        EXPECT_EQ(services.messages, Messages{KeyedOps<A>::kGet1});
    }
}

TYPED_TEST(ColumnArrayKeyed, SearchesForAKey) {
    using A = TypeParam;
    // The meaning of argument depends on this: a row number for SameAsMe, a key for HasKey.
    enum class Search { SameAsMe, HasKey };
    struct Case {
        Values keys;
        Search search;
        int32_t argument, answer;
    };
    // Both searches answer the lowest fitting row, or -1. SameAsMe passes over the row it starts
    // from: in 7, 3, 7 row 0 finds row 2, and row 1 finds nothing because its 3 occurs once.
    const std::vector<Case> cases = {
        {{7, 3, 7, 7}, Search::SameAsMe, 2, 0}, {{7, 3, 7}, Search::SameAsMe, 0, 2},
        {{7, 3, 7}, Search::SameAsMe, 1, -1},   {{4, 7, 4, 4}, Search::SameAsMe, 2, 0},
        {{4, 7, 4, 4}, Search::SameAsMe, 0, 2}, {{4, 7, 4, 4}, Search::SameAsMe, 1, -1},
        {{7, 3, 7}, Search::HasKey, 7, 0},      {{7, 3, 7}, Search::HasKey, 3, 1},
        {{7, 3, 7}, Search::HasKey, 4, -1},     {{4, 7, 4, 4}, Search::HasKey, 4, 0},
        {{4, 7, 4, 4}, Search::HasKey, 7, 1},   {{4, 7, 4, 4}, Search::HasKey, 9, -1},
        {{}, Search::HasKey, 0, -1},
    };
    platform::RecordingServices services;
    for (const Case& c : cases) {
        // const, so both searches have to be callable on an array that can't be changed.
        const A a = withKeys<A>(c.keys);
        const int32_t answer = c.search == Search::SameAsMe ? KeyedOps<A>::sameAsMe(a, c.argument)
                                                            : KeyedOps<A>::hasKey(a, c.argument);
        EXPECT_EQ(answer, c.answer) << c.argument;
    }
    EXPECT_TRUE(services.messages.empty());
}

// A missing row reads as -99999; a stored -99999 must not count as its twin.
TYPED_TEST(ColumnArrayKeyed, SameAsMeOfAMissingRowFindsNoTwin) {
    using A = TypeParam;
    for (const auto& [keys, row] : std::vector<std::pair<Values, int32_t>>{{{-99999, 1}, 3}, {{-99999, 3}, 5}}) {
        platform::RecordingServices services;
        // Row 3 lies past the two stored rows. Comparing its bad-row answer with the keys would
        // match row 0, so the search has to answer -1 instead.
        EXPECT_EQ(KeyedOps<A>::sameAsMe(withKeys<A>(keys), row), -1);
        EXPECT_EQ(services.messages, Messages{KeyedOps<A>::kGet1});
    }
}

TYPED_TEST(ColumnArrayKeyed, RemoveTooBigValueKeepsKeysUpToTheLimit) {
    using A = TypeParam;
    // origins lists the starting rows of those that stay, in their old order.
    struct Case {
        Values keys;
        int32_t limit;
        Values keysAfter;
        std::vector<int32_t> origins;
    };
    // A key equal to the limit stays: with limit 5, the keys 3, 6, 5, 9 leave 3 and 5, from rows 0
    // and 2.
    const std::vector<Case> cases = {
        {{50, 1800, 3000, 4980}, 3000, {50, 1800, 3000}, {0, 1, 2}},
        {{9000, 10, 9001, 20}, 100, {10, 20}, {1, 3}},
        {{3, 6, 5, 9}, 5, {3, 5}, {0, 2}},
        {{}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        A a = withKeys<A>(c.keys);
        a.removeTooBigValue(c.limit);
        EXPECT_EQ(keysOf(a), c.keysAfter);
        // Read from column 2 and compared with the later ones, so this fails if a key is removed
        // without the rest of its row.
        EXPECT_EQ(originsOf(a), c.origins);
        EXPECT_TRUE(services.messages.empty());
    }
}
