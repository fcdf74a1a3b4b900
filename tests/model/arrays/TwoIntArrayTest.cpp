// Integer pairs: removing a row, the unsorted search, the largest column-2
// value, dumps.
#include "model/arrays/TwoIntArray.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

// The loop runs over the first list only, so the second must hold at least as many values; a
// shorter one would be read past its end.
TwoIntArray withColumns(const std::vector<int32_t>& one, const std::vector<int32_t>& two) {
    TwoIntArray a;
    for (size_t i = 0; i < one.size(); ++i) a.append(one[i], two[i]);
    return a;
}

// Column 2 holds each row's starting index, so moves of whole rows show.
TwoIntArray withKeys(const std::vector<int32_t>& keys) {
    TwoIntArray a;
    for (size_t i = 0; i < keys.size(); ++i) a.append(keys[i], static_cast<int32_t>(i));
    return a;
}

std::vector<std::pair<int32_t, int32_t>> rowsOf(const TwoIntArray& a) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    // uBound is the last valid index, hence the inclusive comparison. Copying to pairs lets one
    // assertion check both columns and the row order together.
    for (int32_t i = 0; i <= a.uBound(); ++i) rows.emplace_back(a.aiOne[i], a.aiTwo[i]);
    return rows;
}

}  // namespace

TEST(TwoIntArray, InsertAppendAndRemove) {
    TwoIntArray a = withColumns({1, 2}, {10, 20});
    a.insert(0, 0, 5);
    // By now there are three rows, so index 3 is one past the last: insert accepts that position
    // and the row lands at the end.
    a.insert(3, 3, 30);
    a.append(4, 40);
    EXPECT_EQ(rowsOf(a), (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {1, 10}, {2, 20}, {3, 30}, {4, 40}}));
    a.remove(1);
    EXPECT_EQ(rowsOf(a), (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {2, 20}, {3, 30}, {4, 40}}));
    // Four rows remain, at indexes 0 to 3. Index 4 is already too high for remove, and 6 lies
    // beyond the end for insert. The size check afterwards shows that the refused calls left the
    // rows alone.
    EXPECT_THROW(a.insert(6, 0, 0), platform::OutOfBoundsException);
    EXPECT_THROW(a.remove(4), platform::OutOfBoundsException);
    EXPECT_EQ(a.size(), 4);
}

// The getters answer -99999 for a missing row; a swap must not write that

// stand-in over the row that does exist.

TEST(TwoIntArray, FindUnsortedAnswersTheNearestRows) {
    // No array here has a row 777, so an output still holding it was not written by the search.
    constexpr int32_t kUntouched = 777;
    struct Case {
        int32_t column;
        bool skipFirst;
        int32_t value;
        // The code is 0 for an exact match, 2 for a value between two rows, -1 below every
        // searched row, 1 above every one, and -2 with nothing to search. The outputs are row
        // indexes, not values: 200 lies between 100 in row 1 and 300 in row 2. Below the smallest
        // value both outputs name that smallest row; above the largest only the lower one is set.
        int32_t code, below, above;
    };
    // Column 2 holds 500, 100, 300; column 1 holds 5, 1, 3.
    const std::vector<Case> cases = {
        {2, false, 200, 2, 1, 2},
        {2, false, 50, -1, 1, 1},
        {2, false, 600, 1, 0, kUntouched},
        {2, false, 300, 0, 2, 0},  // above was set by row 0 before the find
        {2, false, 500, 0, 0, kUntouched},
        {2, true, 600, 1, 2, kUntouched},
        {2, true, 500, 1, 2, kUntouched},
        {7, false, 200, 2, 1, 2},  // any number but 1 searches column 2
        {1, false, 2, 2, 1, 2},
        {1, false, 4, 2, 2, 0},
        {1, true, 0, -1, 1, 1},
    };
    const TwoIntArray a = withColumns({5, 1, 3}, {500, 100, 300});
    for (const Case& c : cases) {
        int32_t below = kUntouched, above = kUntouched;
        EXPECT_EQ(a.findUnsorted(c.column, c.skipFirst, c.value, below, above), c.code) << "value " << c.value;
        EXPECT_EQ(below, c.below) << "value " << c.value;
        EXPECT_EQ(above, c.above) << "value " << c.value;
    }
    int32_t below = kUntouched, above = kUntouched;
    EXPECT_EQ(TwoIntArray().findUnsorted(2, false, 1, below, above), -2);
    // The only row equals the value sought, but skipping it leaves nothing to search, so the
    // answer is -2 and both outputs stay as they were.
    EXPECT_EQ(withKeys({4}).findUnsorted(1, true, 4, below, above), -2);
    EXPECT_EQ(below, kUntouched);
    EXPECT_EQ(above, kUntouched);
    // The first of two equally near rows wins.
    EXPECT_EQ(withColumns({0, 0, 0}, {100, 300, 100}).findUnsorted(2, false, 200, below, above), 2);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
}

TEST(TwoIntArray, MaxTwo) {
    EXPECT_EQ(withColumns({0, 0, 0}, {220, 390, 190}).maxTwo(), 390);
    // With only negative values, a maximum started from zero would wrongly answer 0.
    EXPECT_EQ(withColumns({0, 0}, {-5, -7}).maxTwo(), -5);
    // This value is below the -99999 that an empty array answers, so the maximum cannot simply
    // start from that number.
    EXPECT_EQ(withColumns({0}, {-200000}).maxTwo(), -200000);
    EXPECT_EQ(TwoIntArray().maxTwo(), -99999);
}

TEST(TwoIntArray, MessageBoxDumps) {
    platform::RecordingServices services;
    const TwoIntArray a = withColumns({2800, -40}, {190, 0});
    a.display();
    a.displayAll();
    // The first two messages come from display, one for each row; the third is displayAll's single
    // message, with a carriage return after each row.
    EXPECT_EQ(services.messages, (std::vector<std::string>{"2800  190", "-40  0", "2800  190\r-40  0\r"}));
    services.messages.clear();
    TwoIntArray().display();
    EXPECT_TRUE(services.messages.empty());
    // With no rows, display sends nothing, while displayAll still sends one empty message.
    TwoIntArray().displayAll();
    EXPECT_EQ(services.messages, std::vector<std::string>{""});
}

class TwoIntArrayDump : public DebugDumpFixture {};

TEST_F(TwoIntArrayDump, WritesEveryRow) {
    TwoIntArray a = withColumns({0, 1200, 2800, 3500}, {300, 250, 190, -12});
    a.sNameForDebug = "deck: points of hull";
    a.diskAllDebug();
    // The file name keeps 13 characters of the label, with the colon and spaces turned into
    // underscores; the label inside the file stays whole.
    const std::string name = std::string(kStamp) + "_2IntAry_deck__points_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"TwoIntArray", "deck: points of hull", "index\tInteger1\tInteger2", "0\t0\t300",
                                        "1\t1200\t250", "2\t2800\t190", "3\t3500\t-12"}));
}

TEST_F(TwoIntArrayDump, EmptyArrayAndFailures) {
    TwoIntArray().diskAllDebug();
    const std::string name = std::string(kStamp) + "_2IntAry_";
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"TwoIntArray", "", "index\tInteger1\tInteger2"}));
    // Same name within the same second: the earlier dump stays.
    EXPECT_THROW(withKeys({1}).diskAllDebug(), platform::FileError);
    // Three lines are the headings alone, so the one-row array neither replaced nor extended the
    // first dump.
    EXPECT_EQ(readLines(debugFolder() / name).size(), 3u);
    makeFolderUnusable();
    EXPECT_THROW(TwoIntArray().diskAllDebug(), platform::FileError);
}
