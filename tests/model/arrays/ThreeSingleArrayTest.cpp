// Rows of three Singles: guarded accessors answering 0, resizing, the Shell
// sort, the search within 0.0001, reversing, message-box dumps, debug file.
#include "model/arrays/ThreeSingleArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::array<float, 3>;

ThreeSingleArray withKeys(const std::vector<float>& keys) {
    ThreeSingleArray a;
    for (size_t i = 0; i < keys.size(); ++i) a.append(keys[i], static_cast<float>(i), 10.0f + static_cast<float>(i));
    return a;
}

std::vector<Row> rowsOf(const ThreeSingleArray& a) {
    std::vector<Row> rows;
    for (int32_t i = 0; i <= a.ar1.UBound(); ++i) rows.push_back({a.ar1[i], a.ar2[i], a.ar3[i]});
    return rows;
}

}  // namespace

TEST(ThreeSingleArray, NewArrayAndBadRows) {
    platform::RecordingServices services;
    ThreeSingleArray a;
    EXPECT_EQ(a.uBound(), -1);
    EXPECT_EQ(a.numElement(), 0);
    EXPECT_TRUE(a.sNameForDebug.empty());
    EXPECT_EQ(a.get1(0), 0.0f);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:ThreeSingleArray:get1"});

    ThreeSingleArray b = withKeys({5, 6, 7});
    struct Case {
        std::function<void()> act;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[&] { EXPECT_EQ(b.get1(3), 0.0f); }, "Exception:ThreeSingleArray:get1"},
        {[&] { EXPECT_EQ(b.get2(-1), 0.0f); }, "Exception:ThreeSingleArray:get2"},
        {[&] { EXPECT_EQ(b.get3(3), 0.0f); }, "Exception:ThreeSingleArray:get3"},
        {[&] { b.set1(3, 1); }, "Exception:ThreeSingleArray:set1"},
        {[&] { b.set2(-1, 1); }, "Exception:ThreeSingleArray:set2"},
        {[&] { b.set3(3, 1); }, "Exception:ThreeSingleArray:set3"},
        {[&] { b.set(5, 1, 2, 3); }, "Exception:ThreeSingleArray:set"},
    };
    for (const Case& c : cases) {
        platform::RecordingServices inner;
        c.act();
        EXPECT_EQ(inner.messages, std::vector<std::string>{c.message});
    }
    EXPECT_EQ(rowsOf(b), rowsOf(withKeys({5, 6, 7})));

    platform::RecordingServices inner;
    b.set(1, 0.25f, 0.5f, 0.75f);
    b.set3(2, -4);
    EXPECT_EQ(rowsOf(b), (std::vector<Row>{{5, 0, 10}, {0.25f, 0.5f, 0.75f}, {7, 2, -4}}));
    EXPECT_EQ(b.get2(1), 0.5f);
    EXPECT_TRUE(inner.messages.empty());
}

TEST(ThreeSingleArray, ConstructorsInsertAndMyRedim) {
    EXPECT_EQ(rowsOf(ThreeSingleArray(2)), std::vector<Row>(3, Row{0, 0, 0}));
    EXPECT_EQ(ThreeSingleArray(2).numElement(), 3);

    ThreeSingleArray a = withKeys({1, 2});
    a.insert(2, 3, 3, 3);
    a.insert(0, 0, 9, 9);
    EXPECT_EQ(a.ar1.Items(), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(a.ar2.Items(), (std::vector<float>{9, 0, 1, 3}));
    EXPECT_EQ(a.ar3.Items(), (std::vector<float>{9, 10, 11, 3}));
    EXPECT_THROW(a.insert(5, 0, 0, 0), platform::OutOfBoundsException);

    ThreeSingleArray b = withKeys({1, 2});
    b.myRedim(4);
    EXPECT_EQ(rowsOf(b), (std::vector<Row>{{1, 0, 10}, {2, 1, 11}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    b.myRedim(0);
    EXPECT_EQ(rowsOf(b), (std::vector<Row>{{1, 0, 10}}));
    b.myRedim(-1);
    EXPECT_EQ(b.numElement(), 0);
    EXPECT_EQ(b.ar3.UBound(), -1);
    EXPECT_THROW(b.myRedim(-2), platform::OutOfBoundsException);
}

TEST(ThreeSingleArray, SortOnColumnOneByHand) {
    struct Case {
        std::vector<float> keys, keysAfter, origins;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{1}, {1}, {0}},
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}},
        {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 3, 2, 1}},
        {{1, 1, 2, 3}, {1, 1, 2, 3}, {0, 1, 2, 3}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        ThreeSingleArray a = withKeys(c.keys);
        a.sort();
        EXPECT_EQ(a.ar1.Items(), c.keysAfter);
        EXPECT_EQ(a.ar2.Items(), c.origins);
        for (int32_t i = 0; i <= a.uBound(); ++i) EXPECT_EQ(a.ar3[i], 10.0f + a.ar2[i]);
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST(ThreeSingleArray, SortAgreesWithTheStandardSortOnDistinctKeys) {
    std::mt19937 random(17);
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<float> keys;
        for (int32_t i = 0; i < n; ++i) keys.push_back(static_cast<float>(i) * 0.5f - 7.0f);
        std::shuffle(keys.begin(), keys.end(), random);
        ThreeSingleArray a = withKeys(keys);
        auto expected = rowsOf(a);
        std::sort(expected.begin(), expected.end());
        a.sort();
        EXPECT_EQ(rowsOf(a), expected);
    }
}

TEST(ThreeSingleArray, HasThis1ValueWithinATenThousandth) {
    const ThreeSingleArray a = withKeys({0, 2, -3.5f});
    struct Case {
        float value;
        int32_t row;
    };
    for (const Case& c : std::vector<Case>{{2.00005f, 1}, {2.0002f, -1}, {1.99995f, 1}, {-3.5f, 2}, {0.00009f, 0},
                                           {7, -1}})
        EXPECT_EQ(a.hasThis1Value(c.value), c.row) << c.value;
    EXPECT_EQ(ThreeSingleArray().hasThis1Value(0), -1);
}

TEST(ThreeSingleArray, ReverseAndSwap) {
    platform::RecordingServices services;
    struct Case {
        std::vector<float> keys, after;
    };
    for (const Case& c : std::vector<Case>{{{1, 2, 3, 4}, {4, 3, 2, 1}}, {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
                                           {{1}, {1}}}) {
        ThreeSingleArray a = withKeys(c.keys);
        a.reverse();
        EXPECT_EQ(a.ar1.Items(), c.after);
        for (int32_t i = 0; i <= a.uBound(); ++i) EXPECT_EQ(a.ar3[i], 10.0f + a.ar2[i]);
    }
    // Reversing an empty array is no exchange at all, so no message.
    ThreeSingleArray empty;
    empty.reverse();
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());

    ThreeSingleArray a = withKeys({1, 2});
    a.swap(0, 1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{2, 1, 11}, {1, 0, 10}}));
    // A getter's 0 for the missing row is not written over row 0.
    a.swap(0, 2);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{2, 1, 11}, {1, 0, 10}}));
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:ThreeSingleArray:get1", "Exception:ThreeSingleArray:get2",
                                        "Exception:ThreeSingleArray:get3"}));
}

TEST(ThreeSingleArray, MessageBoxDumps) {
    ThreeSingleArray a;
    for (int32_t i = 0; i < 10; ++i) a.append(static_cast<float>(i), -2.5f, 0.2f);
    auto line = [](int32_t i) { return std::to_string(i) + "  -3  0"; };
    auto box = [&](int32_t from, int32_t to) {
        std::string text;
        for (int32_t r = from; r <= to; ++r) text += line(r) + "\r";
        return text;
    };
    std::vector<std::string> each;
    for (int32_t i = 0; i < 10; ++i) each.push_back(line(i));
    struct Case {
        std::function<void()> show;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {[&] { a.display(); }, each},
        {[&] { a.displayAll(); }, {box(0, 9)}},
        {[&] { a.displayFirst(0); }, {""}},
        {[&] { a.displayFirst(3); }, {box(0, 2)}},
        {[&] { a.displayFirst(30); }, {box(0, 9)}},
        {[&] { a.displayLast(0); }, {box(9, 9)}},
        {[&] { a.displayLast(2); }, {box(7, 9)}},
        {[&] { ThreeSingleArray().displayAll(); }, {""}},
        {[&] { ThreeSingleArray().display(); }, {}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

class ThreeSingleArrayDump : public DebugDumpFixture {};

TEST_F(ThreeSingleArrayDump, WritesWholeNumbersAndCutsTheName) {
    ThreeSingleArray a = withKeys({1.4f, -250.6f});
    a.sNameForDebug = "station: 12 outline";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_3SinAry_station__12_o";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"ThreeSingleArray", "station: 12 outline", "index\tSingle1\tSingle2\tSingle3",
                                        "0\t1\t0\t10", "1\t-251\t1\t11"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ThreeSingleArrayDump, FailuresShowTheDumpMessage) {
    ThreeSingleArray a;
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_3SinAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    a.append(1, 1, 1);
    a.diskAllDebug();  // same name within the second: the first file stays
    EXPECT_EQ(readLines(debugFolder() / name).size(), 3u);
    makeFolderUnusable();
    a.diskAllDebug();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Exception:ThreeSingleArray:diskAllDebug",
                                                           "Exception:ThreeSingleArray:diskAllDebug"}));
}
