// Rows of one key and five reals: guarded accessors, resizing, the Shell sort,
// placing one row, searches, column copies, message-box dumps and the debug file.
#include "model/arrays/OneIntFiveDou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::tuple<int32_t, double, double, double, double, double>;

// Each row's reals name the row they started in (10r+2 ... 10r+6), so a test can
// see that whole rows moved together.
OneIntFiveDou withKeys(const std::vector<int32_t>& keys) {
    OneIntFiveDou a;
    for (size_t r = 0; r < keys.size(); ++r) {
        const double base = 10.0 * static_cast<double>(r);
        a.append(keys[r], base + 2, base + 3, base + 4, base + 5, base + 6);
    }
    return a;
}

std::vector<int32_t> keysOf(const OneIntFiveDou& a) { return a.ai1.Items(); }

std::vector<Row> rowsOf(const OneIntFiveDou& a) {
    std::vector<Row> rows;
    for (int32_t r = 0; r <= a.ai1.UBound(); ++r)
        rows.emplace_back(a.ai1[r], a.ar2[r], a.ar3[r], a.ar4[r], a.ar5[r], a.ar6[r]);
    return rows;
}

// Original row index of each row, read from column 2 (10r + 2).
std::vector<int32_t> originsOf(const OneIntFiveDou& a) {
    std::vector<int32_t> origins;
    for (double v : a.ar2.Items()) origins.push_back(static_cast<int32_t>((v - 2) / 10));
    return origins;
}

void expectRowsWhole(const OneIntFiveDou& a) {
    for (int32_t r = 0; r <= a.ai1.UBound(); ++r) {
        const double base = a.ar2[r] - 2;
        EXPECT_EQ(a.ar3[r], base + 3);
        EXPECT_EQ(a.ar4[r], base + 4);
        EXPECT_EQ(a.ar5[r], base + 5);
        EXPECT_EQ(a.ar6[r], base + 6);
    }
}

}  // namespace

TEST(OneIntFiveDou, NewArrayIsEmptyAndBadReadsAnswerTheSentinel) {
    platform::RecordingServices services;
    OneIntFiveDou a;
    EXPECT_EQ(a.uBound(), -1);
    EXPECT_EQ(a.get1(0), -99999);
    EXPECT_EQ(a.get(2, 0), -99999.0);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception: OneIntFiveDou@Get1", "Exception: OneIntFiveDou@Get"}));
    EXPECT_TRUE(a.sNameForDebug.empty());
}

TEST(OneIntFiveDou, EveryGetterAnswersMinus99999WithItsOwnMessageForAMissingRow) {
    struct Case {
        std::function<double(const OneIntFiveDou&, int32_t)> read;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](const OneIntFiveDou& a, int32_t r) { return a.get1(r); }, "Exception: OneIntFiveDou@Get1"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get2(r); }, "Exception: OneIntFiveDou@Get2"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get3(r); }, "Exception: OneIntFiveDou@Get3"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get4(r); }, "Exception: OneIntFiveDou@Get4"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get5(r); }, "Exception: OneIntFiveDou@Get5"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get6(r); }, "Exception: OneIntFiveDou@get6"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get(1, r); }, "Exception: OneIntFiveDou@Get"},
        {[](const OneIntFiveDou& a, int32_t r) { return a.get(6, r); }, "Exception: OneIntFiveDou@Get"},
    };
    const OneIntFiveDou a = withKeys({7, 8});
    for (const Case& c : cases) {
        for (int32_t row : {2, -1}) {
            platform::RecordingServices services;
            EXPECT_EQ(c.read(a, row), -99999.0) << c.message << " row " << row;
            EXPECT_EQ(services.messages, std::vector<std::string>{c.message});
        }
        // The positive case: an existing row reads without a message.
        platform::RecordingServices services;
        EXPECT_NE(c.read(a, 1), -99999.0);
        EXPECT_TRUE(services.messages.empty());
    }
    EXPECT_EQ(rowsOf(a), rowsOf(withKeys({7, 8})));
}

TEST(OneIntFiveDou, GetByColumnNumber) {
    platform::RecordingServices services;
    OneIntFiveDou a;
    a.append(42, 1.5, 2.5, 3.5, 4.5, 5.5);
    EXPECT_EQ(a.get(1, 0), 42.0);
    EXPECT_EQ(a.get(2, 0), 1.5);
    EXPECT_EQ(a.get(6, 0), 5.5);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(a.get(0, 0), -99999.0);
    EXPECT_EQ(a.get(7, 0), -99999.0);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception: OneIntFiveDou@Get", "Exception: OneIntFiveDou@Get"}));
}

TEST(OneIntFiveDou, AppendDropsTheFractionOfTheKey) {
    OneIntFiveDou a;
    a.append(12.9, 0, 0, 0, 0, 0);
    a.append(-12.9, 0, 0, 0, 0, 0);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{12, -12}));
}

TEST(OneIntFiveDou, ConstructorWithARowBound) {
    platform::RecordingServices services;
    const OneIntFiveDou three(3);
    EXPECT_EQ(three.uBound(), 3);
    for (int32_t r = 0; r <= 3; ++r)
        for (int32_t c = 1; c <= 6; ++c) EXPECT_EQ(three.get(c, r), 0.0);
    EXPECT_EQ(OneIntFiveDou(-1).uBound(), -1);
    EXPECT_TRUE(services.messages.empty());
    // A bound below -1 is refused by myRedim's guard.
    EXPECT_EQ(OneIntFiveDou(-5).uBound(), -1);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:OneIntFiveDou:myRedim"});
}

TEST(OneIntFiveDou, MyRedimKeepsAddsAndDropsRowsInEveryColumn) {
    struct Case {
        int32_t n;
        std::vector<int32_t> keys;
    };
    const std::vector<Case> cases = {
        {1, {5, 6}},               // drops rows 2 and 3
        {3, {5, 6, 7, 8}},         // unchanged
        {5, {5, 6, 7, 8, 0, 0}},   // adds two rows of zeros
        {-1, {}},                  // empties
    };
    for (const Case& c : cases) {
        OneIntFiveDou a = withKeys({5, 6, 7, 8});
        a.myRedim(c.n);
        EXPECT_EQ(keysOf(a), c.keys) << "n " << c.n;
        for (const auto* col : {&a.ar2, &a.ar3, &a.ar4, &a.ar5, &a.ar6}) EXPECT_EQ(col->UBound(), c.n);
        for (int32_t r = 0; r <= c.n; ++r) {
            const double expected = r < 4 ? 10.0 * r + 6 : 0.0;
            EXPECT_EQ(a.ar6[r], expected);
        }
    }
}

TEST(OneIntFiveDou, InsertAtEveryPlaceAndRefusedPlaces) {
    platform::RecordingServices services;
    OneIntFiveDou a = withKeys({1, 2});
    a.insert(2, 9, 92, 93, 94, 95, 96);  // upper bound + 1 appends
    a.insert(0, 7, 72, 73, 74, 75, 76);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{7, 1, 2, 9}));
    EXPECT_EQ(a.ar6.Items(), (std::vector<double>{76, 6, 16, 96}));
    EXPECT_TRUE(services.messages.empty());

    const auto before = rowsOf(a);
    a.insert(5, 0, 0, 0, 0, 0, 0);
    a.insert(-1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(rowsOf(a), before);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:OneIntFiveDou:insert", "Exception:OneIntFiveDou:insert"}));
}

TEST(OneIntFiveDou, RemoveMovesLaterRowsDownAndRefusesAMissingRow) {
    platform::RecordingServices services;
    OneIntFiveDou a = withKeys({1, 2, 3});
    a.remove(1);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(a.ar4.Items(), (std::vector<double>{4, 24}));
    a.remove(2);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception: OneIntFiveDou@remove"});
}

TEST(OneIntFiveDou, SettersWriteOneRowAndRefuseAMissingRow) {
    struct Case {
        std::function<void(OneIntFiveDou&, int32_t)> write;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[](OneIntFiveDou& a, int32_t r) { a.set(r, 99, 1, 2, 3, 4, 5); }, "Exception:OneIntFiveDou:set"},
        {[](OneIntFiveDou& a, int32_t r) { a.set1(r, 99); }, "Exception:OneIntFiveDou:set1"},
        {[](OneIntFiveDou& a, int32_t r) { a.set2(r, 99); }, "Exception:OneIntFiveDou:set2"},
        {[](OneIntFiveDou& a, int32_t r) { a.set3(r, 99); }, "Exception:OneIntFiveDou:set3"},
        {[](OneIntFiveDou& a, int32_t r) { a.set4(r, 99); }, "Exception:OneIntFiveDou:set4"},
        {[](OneIntFiveDou& a, int32_t r) { a.set5(r, 99); }, "Exception:OneIntFiveDou:set5"},
        {[](OneIntFiveDou& a, int32_t r) { a.set6(r, 99); }, "Exception:OneIntFiveDou:set6"},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        OneIntFiveDou a = withKeys({1, 2});
        const auto before = rowsOf(a);
        c.write(a, 2);
        c.write(a, -1);
        EXPECT_EQ(rowsOf(a), before) << c.message;
        EXPECT_EQ(services.messages, (std::vector<std::string>{c.message, c.message}));
        c.write(a, 1);
        EXPECT_NE(rowsOf(a), before) << c.message;
        EXPECT_EQ(rowsOf(a)[0], before[0]);
    }
    OneIntFiveDou a = withKeys({1});
    a.set(0, 5, 6.5, 7.5, 8.5, 9.5, 10.5);
    EXPECT_EQ(rowsOf(a)[0], (Row{5, 6.5, 7.5, 8.5, 9.5, 10.5}));
}

// Sorted by hand with gaps (u + 1) / 2, halved, exchanging only on a strictly
// smaller later key.
TEST(OneIntFiveDou, SortOnColumnOneMovesWholeRows) {
    struct Case {
        std::vector<int32_t> keys;
        std::vector<int32_t> sortedKeys;
        std::vector<int32_t> origins;  // where each row came from
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{4}, {4}, {0}},
        {{5, 3, 5, 1}, {1, 3, 5, 5}, {3, 1, 0, 2}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
        {{2, 2, 2}, {2, 2, 2}, {0, 1, 2}},
        // Equal keys: the gap-2 pass moves row 3 ahead of rows 2 and 0.
        {{40, 50, 40, 40}, {40, 40, 40, 50}, {0, 3, 2, 1}},
        {{-3, 7, -3, 0, 7, -10}, {-10, -3, -3, 0, 7, 7}, {5, 0, 2, 3, 1, 4}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        OneIntFiveDou a = withKeys(c.keys);
        a.sort();
        EXPECT_EQ(keysOf(a), c.sortedKeys);
        EXPECT_EQ(originsOf(a), c.origins);
        expectRowsWhole(a);
        EXPECT_TRUE(services.messages.empty());
    }
}

// Second method: with distinct keys the sorted table is unique, so it must equal
// the rows ordered by std::sort.
TEST(OneIntFiveDou, SortAgreesWithTheStandardSortOnDistinctKeys) {
    std::mt19937 random(7);
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<int32_t> keys(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) keys[static_cast<size_t>(i)] = 3 * i - 50;
        std::shuffle(keys.begin(), keys.end(), random);
        OneIntFiveDou a = withKeys(keys);
        auto expected = rowsOf(a);
        std::sort(expected.begin(), expected.end());
        a.sort();
        EXPECT_EQ(rowsOf(a), expected) << "n " << n;
    }
}

TEST(OneIntFiveDou, PutMeInOrderMovesOneRowToItsPlace) {
    struct Case {
        std::vector<int32_t> keys;
        int32_t row;
        std::vector<int32_t> keysAfter;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {{6, 3, 5, 7}, 0, {3, 5, 6, 7}, 2},      // first row moves down
        {{1, 3, 5, 0}, 3, {0, 1, 3, 5}, 0},      // last row moves up
        {{10, 20, 5, 30}, 2, {5, 10, 20, 30}, 0},  // middle row moves up
        {{10, 35, 20, 30}, 1, {10, 20, 30, 35}, 3},  // middle row moves down
        {{10, 20, 20, 30}, 2, {10, 20, 20, 30}, 2},  // an equal neighbour stops it
        {{1, 3, 5, 7}, 2, {1, 3, 5, 7}, 2},      // already in place
        {{8}, 0, {8}, 0},                        // one row
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        OneIntFiveDou a = withKeys(c.keys);
        EXPECT_EQ(a.putMeInOrder(c.row), c.answer);
        EXPECT_EQ(keysOf(a), c.keysAfter);
        expectRowsWhole(a);
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST(OneIntFiveDou, PutMeInOrderLeavesAMissingRowAlone) {
    for (int32_t row : {4, 9, -1}) {
        platform::RecordingServices services;
        OneIntFiveDou a = withKeys({9, 1, 2, 3});
        EXPECT_EQ(a.putMeInOrder(row), row);
        EXPECT_EQ(keysOf(a), (std::vector<int32_t>{9, 1, 2, 3}));
        EXPECT_EQ(services.messages, std::vector<std::string>{"Exception: OneIntFiveDou@Get1"});
    }
}

TEST(OneIntFiveDou, SearchesForAKey) {
    platform::RecordingServices services;
    const OneIntFiveDou a = withKeys({4, 7, 4, 4});
    EXPECT_EQ(a.sameAsMe1(2), 0);
    EXPECT_EQ(a.sameAsMe1(0), 2);
    EXPECT_EQ(a.sameAsMe1(1), -1);
    EXPECT_EQ(a.hasThisValueIn1(4), 0);
    EXPECT_EQ(a.hasThisValueIn1(7), 1);
    EXPECT_EQ(a.hasThisValueIn1(9), -1);
    EXPECT_EQ(OneIntFiveDou().hasThisValueIn1(0), -1);
    EXPECT_TRUE(services.messages.empty());
}

// A missing row reads as -99999; a stored -99999 must not count as its twin.
TEST(OneIntFiveDou, SameAsMe1OfAMissingRowFindsNoTwin) {
    platform::RecordingServices services;
    const OneIntFiveDou a = withKeys({-99999, 3});
    EXPECT_EQ(a.sameAsMe1(5), -1);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception: OneIntFiveDou@Get1"});
}

TEST(OneIntFiveDou, RemoveTooBigValueKeepsKeysUpToTheLimit) {
    platform::RecordingServices services;
    OneIntFiveDou a = withKeys({3, 6, 5, 9});
    a.removeTooBigValue(5);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{0, 2}));
    expectRowsWhole(a);
    OneIntFiveDou empty;
    empty.removeTooBigValue(0);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());
}

TEST(OneIntFiveDou, ReverseAndSwap) {
    platform::RecordingServices services;
    OneIntFiveDou four = withKeys({1, 2, 3, 4});
    four.reverse();
    EXPECT_EQ(originsOf(four), (std::vector<int32_t>{3, 2, 1, 0}));
    OneIntFiveDou five = withKeys({1, 2, 3, 4, 5});
    five.reverse();
    EXPECT_EQ(originsOf(five), (std::vector<int32_t>{4, 3, 2, 1, 0}));
    OneIntFiveDou one = withKeys({1});
    one.reverse();
    EXPECT_EQ(originsOf(one), std::vector<int32_t>{0});
    OneIntFiveDou empty;
    empty.reverse();
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());

    OneIntFiveDou a = withKeys({1, 2, 3});
    a.swap(0, 2);
    a.swap(1, 1);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{2, 1, 0}));
    expectRowsWhole(a);
    const auto before = rowsOf(a);
    a.swap(0, 3);
    a.swap(-1, 1);
    EXPECT_EQ(rowsOf(a), before);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:OneIntFiveDou:swap", "Exception:OneIntFiveDou:swap"}));
}

TEST(OneIntFiveDou, CopyIntoMeCopiesAsFarAsBothReach) {
    platform::DoubleArray three;
    for (double v : {1.5, 2.5, 3.5}) three.Append(v);
    platform::DoubleArray ten;
    for (int32_t i = 0; i < 10; ++i) ten.Append(100.0 + i);

    OneIntFiveDou tall(9);
    tall.copyIntoMe(4, three);
    EXPECT_EQ(tall.ar4.Items(), (std::vector<double>{1.5, 2.5, 3.5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tall.ar3.Items(), std::vector<double>(10, 0.0));

    OneIntFiveDou shortOne(2);
    shortOne.copyIntoMe(4, ten);
    EXPECT_EQ(shortOne.ar4.Items(), (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(shortOne.uBound(), 2);

    shortOne.copyIntoMe(1, three);
    EXPECT_EQ(keysOf(shortOne), (std::vector<int32_t>{1, 2, 3}));

    platform::RecordingServices services;
    const auto before = rowsOf(shortOne);
    shortOne.copyIntoMe(7, ten);
    shortOne.copyIntoMe(0, ten);
    EXPECT_EQ(rowsOf(shortOne), before);
    EXPECT_TRUE(services.messages.empty());
}

TEST(OneIntFiveDou, CopyInternallyConvertsBetweenKeyAndReals) {
    OneIntFiveDou a;
    a.append(1, 2.75, 0, 0, 0, 0);
    a.append(2, -3.75, 0, 0, 0, 0);
    a.copyInternally(3, 1);
    EXPECT_EQ(a.ar3.Items(), (std::vector<double>{1, 2}));
    a.copyInternally(1, 2);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{2, -3}));
    a.copyInternally(6, 2);
    EXPECT_EQ(a.ar6.Items(), (std::vector<double>{2.75, -3.75}));
    const auto before = rowsOf(a);
    a.copyInternally(3, 3);
    a.copyInternally(0, 2);
    a.copyInternally(2, 7);
    EXPECT_EQ(rowsOf(a), before);
}

TEST(OneIntFiveDou, DisplaysShowTheRowsTheyName) {
    OneIntFiveDou a;
    for (int32_t r = 0; r < 10; ++r) a.append(r, r + 0.5, -r, 0, 1.25, 100);
    auto line = [](int32_t r) {
        // Under "-#.####" a value below 1 has no leading zero.
        return std::to_string(r) + "  " + (r == 0 ? "" : std::to_string(r)) + ".5  " +
               (r == 0 ? "0" : "-" + std::to_string(r)) +
               "  0  1.25  100\r";
    };
    auto box = [&](std::initializer_list<int32_t> rows) {
        std::string text;
        for (int32_t r : rows) text += line(r);
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[&] { a.displayLast(2); }, box({7, 8, 9})},
        {[&] { a.displayLast(0); }, box({9})},
        {[&] { a.displayFirst(2); }, box({0, 1})},
        {[&] { a.displayFirst(0); }, ""},
        {[&] { a.displayMid(5, 2); }, box({2})},
        {[&] { a.displayMid(-3, 20); }, box({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {[&] { a.displayMid(3, 4); }, box({3, 4})},
        {[&] { a.displayAll(); }, box({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {[&] { OneIntFiveDou().displayAll(); }, "No data in the OneIntFiveDou"},
        {[&] { OneIntFiveDou().displayMid(0, 3); }, ""},
        {[&] { OneIntFiveDou().displayLast(2); }, ""},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, std::vector<std::string>{c.text});
    }
}

TEST(OneIntFiveDou, DisplayOneAfterAnotherUsesElevenDecimals) {
    platform::RecordingServices services;
    OneIntFiveDou a;
    a.append(-4, 1.0 / 3.0, 0.1, -2, 2.5, 1e-12);
    a.append(5, 0, 0, 0, 0, 0);
    a.displayOneAfterAnother();
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"-4  .33333333333  .1  -2  2.5  0", "5  0  0  0  0  0"}));
    platform::RecordingServices none;
    OneIntFiveDou().displayOneAfterAnother();
    EXPECT_TRUE(none.messages.empty());
}

class OneIntFiveDouDump : public DebugDumpFixture {};

TEST_F(OneIntFiveDouDump, WritesEveryRowToAStampedFile) {
    OneIntFiveDou a;
    a.sNameForDebug = "hull a/b";
    a.append(120, 1.23456, -2, 0, 3.5, 100000);
    a.append(-7, 0, 0, 0, 0, 0.00004);
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_hull_a_b";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"OneIntFiveDou", "hull a/b",
                                        "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6",
                                        "0\t120\t1.2346\t-2\t0\t3.5\t100000", "1\t-7\t0\t0\t0\t0\t0"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OneIntFiveDouDump, LongNamesAreCutToTwelveCharactersInTheFileNameOnly) {
    OneIntFiveDou a;
    a.sNameForDebug = "abcdefghijklmnopqrst";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_abcdefghijkl";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"OneIntFiveDou", "abcdefghijklmnopqrst",
                                        "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6"}));
}

TEST_F(OneIntFiveDouDump, AFailureReachesTheCallerAndAnEarlierDumpIsKept) {
    OneIntFiveDou a = withKeys({1});
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_";
    const auto first = readLines(debugFolder() / name);
    a.set1(0, 2);
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
    EXPECT_EQ(readLines(debugFolder() / name), first);
    EXPECT_EQ(dumpNames(), std::vector<std::string>{name});

    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
