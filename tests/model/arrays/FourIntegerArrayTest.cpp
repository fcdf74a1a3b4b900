// Rows of four integers (section outlines): guarded accessors, resizing, the
// Shell sort, reversing, message-box dumps and the debug file.
#include "model/arrays/FourIntegerArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::array<int32_t, 4>;

FourIntegerArray withRows(const std::vector<Row>& rows) {
    FourIntegerArray a;
    for (const Row& r : rows) a.append(r[0], r[1], r[2], r[3]);
    return a;
}

// Column 2 holds the starting index; columns 3 and 4 derive from it.
FourIntegerArray withKeys(const std::vector<int32_t>& keys) {
    FourIntegerArray a;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto r = static_cast<int32_t>(i);
        a.append(keys[i], r, 100 + r, -r);
    }
    return a;
}

std::vector<Row> rowsOf(const FourIntegerArray& a) {
    std::vector<Row> rows;
    for (int32_t i = 0; i <= a.uBound(); ++i) rows.push_back({a.ai1[i], a.ai2[i], a.ai3[i], a.ai4[i]});
    return rows;
}

}  // namespace

TEST(FourIntegerArray, ConstructorsAppendInsertAndMyRedim) {
    EXPECT_EQ(FourIntegerArray().uBound(), -1);
    EXPECT_EQ(rowsOf(FourIntegerArray(3)), std::vector<Row>(4, Row{0, 0, 0, 0}));
    EXPECT_EQ(FourIntegerArray(-1).uBound(), -1);

    platform::RecordingServices services;
    FourIntegerArray a;
    a.append(1, 2, 3, 4);
    EXPECT_EQ(a.uBound(), 0);
    EXPECT_EQ(a.get3(0), 3);
    a.insert(0, 5, 6, 7, 8);
    a.insert(2, 9, 10, 11, 12);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}, {9, 10, 11, 12}}));
    EXPECT_THROW(a.insert(4, 0, 0, 0, 0), platform::OutOfBoundsException);
    EXPECT_EQ(a.uBound(), 2);
    EXPECT_TRUE(services.messages.empty());

    struct Case {
        int32_t n;
        std::vector<int32_t> keys;
    };
    for (const Case& c : std::vector<Case>{{2, {1, 2, 3}}, {6, {1, 2, 3, 4, 5, 0, 0}}, {-1, {}}}) {
        FourIntegerArray b = withKeys({1, 2, 3, 4, 5});
        b.myRedim(c.n);
        EXPECT_EQ(b.ai1.Items(), c.keys);
        for (int32_t i = 0; i <= c.n; ++i) EXPECT_EQ(b.ai3[i], i < 5 ? 100 + i : 0);
        EXPECT_EQ(b.ai4.UBound(), c.n);
    }
}

TEST(FourIntegerArray, MissingRowsReadAsMinus99999AndAreNeverWritten) {
    struct Getter {
        std::function<int32_t(const FourIntegerArray&, int32_t)> read;
        const char* message;
    };
    const std::vector<Getter> getters = {
        {[](const FourIntegerArray& a, int32_t r) { return a.get1(r); }, "Exception:FourIntegerArray:get1"},
        {[](const FourIntegerArray& a, int32_t r) { return a.get2(r); }, "Exception:FourIntegerArray:get2"},
        {[](const FourIntegerArray& a, int32_t r) { return a.get3(r); }, "Exception:FourIntegerArray:get3"},
        {[](const FourIntegerArray& a, int32_t r) { return a.get4(r); }, "Exception:FourIntegerArray:get4"},
    };
    const FourIntegerArray a = withRows({{1, 2, 3, 4}, {5, 6, 7, 8}});
    for (const Getter& g : getters) {
        platform::RecordingServices services;
        EXPECT_EQ(g.read(a, 2), -99999);
        EXPECT_EQ(g.read(a, -1), -99999);
        EXPECT_EQ(services.messages, (std::vector<std::string>{g.message, g.message}));
    }
    EXPECT_EQ(a.get4(1), 8);

    struct Setter {
        std::function<void(FourIntegerArray&, int32_t)> write;
        const char* message;
    };
    const std::vector<Setter> setters = {
        {[](FourIntegerArray& b, int32_t r) { b.set(r, 9, 9, 9, 9); }, "Exception:FourIntegerArray:set"},
        {[](FourIntegerArray& b, int32_t r) { b.set1(r, 9); }, "Exception:FourIntegerArray:set1"},
        {[](FourIntegerArray& b, int32_t r) { b.set2(r, 9); }, "Exception:FourIntegerArray:set2"},
        {[](FourIntegerArray& b, int32_t r) { b.set3(r, 9); }, "Exception:FourIntegerArray:set3"},
        {[](FourIntegerArray& b, int32_t r) { b.set4(r, 9); }, "Exception:FourIntegerArray:set4"},
    };
    for (const Setter& s : setters) {
        platform::RecordingServices services;
        FourIntegerArray b = a;
        s.write(b, 2);
        EXPECT_EQ(rowsOf(b), rowsOf(a));
        EXPECT_EQ(services.messages, std::vector<std::string>{s.message});
        s.write(b, 0);
        EXPECT_NE(rowsOf(b)[0], rowsOf(a)[0]);
        EXPECT_EQ(rowsOf(b)[1], rowsOf(a)[1]);
    }
    FourIntegerArray b = a;
    b.set(1, -1, -2, -3, -4);
    EXPECT_EQ(rowsOf(b)[1], (Row{-1, -2, -3, -4}));
}

TEST(FourIntegerArray, SortOnColumnOneByHand) {
    struct Case {
        std::vector<int32_t> keys, keysAfter, origins;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{4}, {4}, {0}},
        {{5, 3}, {3, 5}, {1, 0}},
        {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 3, 2, 1}},
        {{1, 2, 2, 3}, {1, 2, 2, 3}, {0, 1, 2, 3}},
        {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}, {5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        FourIntegerArray a = withKeys(c.keys);
        a.sort();
        EXPECT_EQ(a.ai1.Items(), c.keysAfter);
        EXPECT_EQ(a.ai2.Items(), c.origins);
        for (int32_t i = 0; i <= a.uBound(); ++i) {
            EXPECT_EQ(a.ai3[i], 100 + a.ai2[i]);
            EXPECT_EQ(a.ai4[i], -a.ai2[i]);
        }
    }
}

TEST(FourIntegerArray, SortAgreesWithTheStandardSortOnDistinctKeys) {
    std::mt19937 random(3);
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < n; ++i) keys.push_back(i * 13 - 200);
        std::shuffle(keys.begin(), keys.end(), random);
        FourIntegerArray a = withKeys(keys);
        auto expected = rowsOf(a);
        std::sort(expected.begin(), expected.end());
        a.sort();
        EXPECT_EQ(rowsOf(a), expected);
    }
}

TEST(FourIntegerArray, ReverseAndSwap) {
    platform::RecordingServices services;
    struct Case {
        std::vector<int32_t> keys, after;
    };
    for (const Case& c : std::vector<Case>{{{1, 2, 3, 4}, {4, 3, 2, 1}}, {{1, 2, 3}, {3, 2, 1}}, {{1}, {1}}, {{}, {}}}) {
        FourIntegerArray a = withKeys(c.keys);
        a.reverse();
        EXPECT_EQ(a.ai1.Items(), c.after);
        for (int32_t i = 0; i <= a.uBound(); ++i) EXPECT_EQ(a.ai3[i], 100 + a.ai2[i]);
    }
    EXPECT_TRUE(services.messages.empty());

    FourIntegerArray a = withRows({{1, 2, 3, 4}, {5, 6, 7, 8}});
    a.swap(0, 1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}}));
    a.swap(1, 1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}}));
    // A missing row's -99999 is never written over the existing row.
    a.swap(1, 5);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}}));
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:FourIntegerArray:get1", "Exception:FourIntegerArray:get2",
                                        "Exception:FourIntegerArray:get3", "Exception:FourIntegerArray:get4"}));
}

TEST(FourIntegerArray, MessageBoxDumps) {
    FourIntegerArray a;
    for (int32_t i = 0; i < 5; ++i) a.append(i, -i, 10 * i, 0);
    auto line = [](int32_t i) {
        return std::to_string(i) + "  " + (i ? "-" : "") + std::to_string(i) + "  " + std::to_string(10 * i) + "  0";
    };
    auto box = [&](std::initializer_list<int32_t> rows) {
        std::string text;
        for (int32_t r : rows) text += line(r) + "\r";
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {[&] { a.display(); }, {line(0), line(1), line(2), line(3), line(4)}},
        {[&] { a.displayAll(); }, {box({0, 1, 2, 3, 4})}},
        {[&] { a.displayFirst(2); }, {box({0, 1})}},
        {[&] { a.displayFirst(-4); }, {""}},
        {[&] { a.displayLast(2); }, {box({2, 3, 4})}},
        {[&] { a.displayLast(0); }, {box({4})}},
        {[&] { FourIntegerArray().display(); }, {}},
        {[&] { FourIntegerArray().displayAll(); }, {""}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

class FourIntegerArrayDump : public DebugDumpFixture {};

TEST_F(FourIntegerArrayDump, EmptyTableWritesTheThreeHeadLines) {
    FourIntegerArray().diskAllDebug();
    const std::string name = std::string(kStamp) + "_4IntAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourIntegerArray", "", "index\tInteger1\tInteger2\tInteger3\tInteger4"}));
}

TEST_F(FourIntegerArrayDump, RowsAndALongName) {
    FourIntegerArray a = withRows({{120, -35, 124, 0}, {300, 80, 310, 41000}});
    a.sNameForDebug = "station 250 outline";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_4IntAry_station_250_o";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourIntegerArray", "station 250 outline",
                                        "index\tInteger1\tInteger2\tInteger3\tInteger4", "0\t120\t-35\t124\t0",
                                        "1\t300\t80\t310\t41000"}));
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);  // the earlier file stays
    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
