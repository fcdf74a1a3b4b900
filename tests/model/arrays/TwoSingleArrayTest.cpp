// Rows of two Singles: guarded accessors answering 0, resizing, the Shell sort,
// the search within a millionth in double precision, reversing, message-box
// dumps and the debug file with its three checks.
#include "model/arrays/TwoSingleArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::pair<float, float>;

TwoSingleArray withKeys(const std::vector<float>& keys) {
    TwoSingleArray a;
    for (size_t i = 0; i < keys.size(); ++i) a.append(keys[i], static_cast<float>(i));
    return a;
}

std::vector<Row> rowsOf(const TwoSingleArray& a) {
    std::vector<Row> rows;
    for (int32_t i = 0; i <= a.ar1.UBound(); ++i) rows.emplace_back(a.ar1[i], a.ar2[i]);
    return rows;
}

}  // namespace

TEST(TwoSingleArray, NewArrayAndBadRows) {
    platform::RecordingServices services;
    TwoSingleArray a;
    EXPECT_EQ(a.uBound(), -1);
    EXPECT_EQ(a.numElement(), 0);
    EXPECT_EQ(a.get1(0), 0.0f);
    EXPECT_EQ(a.get2(0), 0.0f);
    TwoSingleArray b = withKeys({4, 5});
    b.set1(2, 1);
    b.set2(-1, 1);
    b.set(2, 1, 1);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:TwoSingleArray:get1", "Exception:TwoSingleArray:get2",
                                        "Exception:TwoSingleArray:set1", "Exception:TwoSingleArray:set2",
                                        "Exception:TwoSingleArray:set"}));
    EXPECT_EQ(rowsOf(b), (std::vector<Row>{{4, 0}, {5, 1}}));
    services.messages.clear();
    b.set(0, 0.5f, -0.5f);
    b.set2(1, 3);
    EXPECT_EQ(rowsOf(b), (std::vector<Row>{{0.5f, -0.5f}, {5, 3}}));
    EXPECT_EQ(b.get1(1), 5.0f);
    EXPECT_TRUE(services.messages.empty());
}

TEST(TwoSingleArray, ConstructorsInsertAndMyRedim) {
    EXPECT_EQ(rowsOf(TwoSingleArray(1)), (std::vector<Row>{{0, 0}, {0, 0}}));
    TwoSingleArray a = withKeys({1, 2});
    a.insert(0, 7, 7);
    a.insert(3, 8, 8);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{7, 7}, {1, 0}, {2, 1}, {8, 8}}));
    EXPECT_THROW(a.insert(-1, 0, 0), platform::OutOfBoundsException);
    a.myRedim(5);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{7, 7}, {1, 0}, {2, 1}, {8, 8}, {0, 0}, {0, 0}}));
    a.myRedim(1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{7, 7}, {1, 0}}));
    a.myRedim(-1);
    EXPECT_EQ(a.numElement(), 0);
    EXPECT_EQ(a.ar2.UBound(), -1);
}

TEST(TwoSingleArray, SortOnColumnOneByHand) {
    struct Case {
        std::vector<float> keys, keysAfter, origins;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{1}, {1}, {0}},
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}},
        {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 3, 2, 1}},
        {{-2, -1, 0}, {-2, -1, 0}, {0, 1, 2}},
        {{4, 3, 2, 1}, {1, 2, 3, 4}, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        TwoSingleArray a = withKeys(c.keys);
        a.sort();
        EXPECT_EQ(a.ar1.Items(), c.keysAfter);
        EXPECT_EQ(a.ar2.Items(), c.origins);
    }
}

TEST(TwoSingleArray, SortAgreesWithTheStandardSortOnDistinctKeys) {
    std::mt19937 random(19);
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<float> keys;
        for (int32_t i = 0; i < n; ++i) keys.push_back(static_cast<float>(i) * 1.25f - 9.0f);
        std::shuffle(keys.begin(), keys.end(), random);
        TwoSingleArray a = withKeys(keys);
        auto expected = rowsOf(a);
        std::sort(expected.begin(), expected.end());
        a.sort();
        EXPECT_EQ(rowsOf(a), expected);
    }
}

// The stored Single is widened to double; 0.1f is 0.100000001490116..., so a
// double 0.1 lies 1.5e-9 from it and matches, while 0.100002 (2e-6 off) does not.
TEST(TwoSingleArray, HasThis1ValueWithinAMillionthInDoublePrecision) {
    const TwoSingleArray a = withKeys({0.1f, 2, -5});
    struct Case {
        double value;
        int32_t row;
    };
    for (const Case& c : std::vector<Case>{{0.1, 0}, {0.1000005, 0}, {0.100002, -1}, {2.0000009, 1}, {2.000001, -1},
                                           {-5, 2}, {3, -1}})
        EXPECT_EQ(a.hasThis1Value(c.value), c.row) << c.value;
    EXPECT_EQ(TwoSingleArray().hasThis1Value(0), -1);
}

TEST(TwoSingleArray, ReverseAndSwap) {
    platform::RecordingServices services;
    struct Case {
        std::vector<float> keys, after;
    };
    for (const Case& c :
         std::vector<Case>{{{1, 2, 3, 4}, {4, 3, 2, 1}}, {{1, 2, 3}, {3, 2, 1}}, {{1}, {1}}, {{}, {}}}) {
        TwoSingleArray a = withKeys(c.keys);
        a.reverse();
        EXPECT_EQ(a.ar1.Items(), c.after);
    }
    EXPECT_TRUE(services.messages.empty());
    TwoSingleArray a = withKeys({1, 2});
    a.swap(1, 0);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{2, 1}, {1, 0}}));
    a.swap(-1, 1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{2, 1}, {1, 0}}));
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:TwoSingleArray:get1", "Exception:TwoSingleArray:get2"}));
}

TEST(TwoSingleArray, MessageBoxDumps) {
    TwoSingleArray a;
    for (int32_t i = 0; i < 4; ++i) a.append(static_cast<float>(i) * 100.0f, -0.6f);
    auto line = [](int32_t i) { return std::to_string(i * 100) + "  -1"; };
    auto box = [&](int32_t from, int32_t to) {
        std::string text;
        for (int32_t r = from; r <= to; ++r) text += line(r) + "\r";
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {[&] { a.display(); }, {line(0), line(1), line(2), line(3)}},
        {[&] { a.displayAll(); }, {box(0, 3)}},
        {[&] { a.displayFirst(2); }, {box(0, 1)}},
        {[&] { a.displayLast(1); }, {box(2, 3)}},
        {[&] { a.displayLast(-1); }, {""}},
        {[&] { TwoSingleArray().displayAll(); }, {""}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

class TwoSingleArrayDump : public DebugDumpFixture {};

TEST_F(TwoSingleArrayDump, WritesEveryRow) {
    TwoSingleArray a = withKeys({-12.5f, 40.2f});
    a.sNameForDebug = "fill polygon";
    a.DiskAllDebug();
    const std::string name = std::string(kStamp) + "_2SinAry_fill_polygon";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"TwoSingleArray", "fill polygon", "index\tSingle1\tSingle2", "0\t-13\t0",
                                        "1\t40\t1"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TwoSingleArrayDump, TheThreeChecksReportWithTheirMessages) {
    TwoSingleArray a;
    a.DiskAllDebug();
    a.append(1, 1);
    a.DiskAllDebug();  // same name within the second: the first file stays
    const std::string name = std::string(kStamp) + "_2SinAry_";
    EXPECT_EQ(readLines(debugFolder() / name).size(), 3u);
    makeFolderUnusable();
    a.DiskAllDebug();
    EXPECT_EQ(services.messages, (std::vector<std::string>{"Nil File:  tos", "Nil File:  actualData"}));
}
