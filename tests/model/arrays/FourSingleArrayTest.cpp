// Rows of four Singles (heeled-hull results): the checked and unchecked
// getters, guarded setters and resizing, the Shell sort, reversing, copies,
// message-box dumps and the debug file.
#include "model/arrays/FourSingleArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::array<float, 4>;

FourSingleArray withRows(const std::vector<Row>& rows) {
    FourSingleArray a;
    for (const Row& r : rows) a.append(r[0], r[1], r[2], r[3]);
    return a;
}

// Column 2 holds the starting index; columns 3 and 4 derive from it.
FourSingleArray withKeys(const std::vector<float>& keys) {
    FourSingleArray a;
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto r = static_cast<float>(i);
        a.append(keys[i], r, 0.5f + r, -r);
    }
    return a;
}

std::vector<Row> rowsOf(const FourSingleArray& a) {
    std::vector<Row> rows;
    for (int32_t i = 0; i <= a.ar1.UBound(); ++i) rows.push_back({a.ar1[i], a.ar2[i], a.ar3[i], a.ar4[i]});
    return rows;
}

platform::SingleArray arrayOf(int32_t count, float start) {
    platform::SingleArray v;
    for (int32_t i = 0; i < count; ++i) v.Append(start + static_cast<float>(i));
    return v;
}

}  // namespace

TEST(FourSingleArray, ConstructorsAndMyRedim) {
    platform::RecordingServices services;
    EXPECT_EQ(FourSingleArray().uBound(), -1);
    EXPECT_EQ(rowsOf(FourSingleArray(0)), (std::vector<Row>{{0, 0, 0, 0}}));
    EXPECT_EQ(FourSingleArray(90).uBound(), 90);

    FourSingleArray a = withKeys({1, 2, 3, 4, 5});
    a.myRedim(2);
    EXPECT_EQ(a.ar1.Items(), (std::vector<float>{1, 2, 3}));
    a.myRedim(7);
    EXPECT_EQ(a.ar1.Items(), (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.ar3.Items(), (std::vector<float>{0.5f, 1.5f, 2.5f, 0, 0, 0, 0, 0}));
    a.myRedim(-1);
    EXPECT_EQ(a.uBound(), -1);
    EXPECT_EQ(a.ar4.UBound(), -1);
    EXPECT_TRUE(services.messages.empty());

    FourSingleArray b = withKeys({1, 2});
    b.myRedim(-2);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:FourSingleArray:myRedim"});
    EXPECT_EQ(rowsOf(b), rowsOf(withKeys({1, 2})));
}

TEST(FourSingleArray, Get1ChecksItsRowTheOtherGettersLeaveItToTheColumn) {
    platform::RecordingServices services;
    const FourSingleArray a = withRows({{1.5f, 2.5f, 3.5f, 4.5f}});
    EXPECT_EQ(a.get1(-1), 0.0f);
    EXPECT_EQ(a.get1(1), 0.0f);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Error: FourSingleArray@Get1", "Error: FourSingleArray@Get1"}));
    services.messages.clear();
    EXPECT_THROW(a.get2(1), platform::OutOfBoundsException);
    EXPECT_THROW(a.get3(-1), platform::OutOfBoundsException);
    EXPECT_THROW(a.get4(1), platform::OutOfBoundsException);
    EXPECT_THROW(a.get(2, 1), platform::OutOfBoundsException);
    EXPECT_EQ(a.get(0, 0), 0.0f);
    EXPECT_EQ(a.get(5, 0), 0.0f);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(a.get1(0), 1.5f);
    EXPECT_EQ(a.get2(0), 2.5f);
    EXPECT_EQ(a.get3(0), 3.5f);
    EXPECT_EQ(a.get4(0), 4.5f);
    for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(a.get(c, 0), 0.5f + static_cast<float>(c));
}

TEST(FourSingleArray, SettersRefuseAMissingRowWithTheirMessage) {
    struct Setter {
        std::function<void(FourSingleArray&, int32_t)> write;
        const char* message;
    };
    const std::vector<Setter> setters = {
        {[](FourSingleArray& b, int32_t r) { b.set(r, 9, 9, 9, 9); }, "Exception:FourSingleArray:set"},
        {[](FourSingleArray& b, int32_t r) { b.set1(r, 9); }, "Exception:FourSingleArray:set1"},
        {[](FourSingleArray& b, int32_t r) { b.set2(r, 9); }, "Exception:FourSingleArray:set2"},
        {[](FourSingleArray& b, int32_t r) { b.set3(r, 9); }, "Exception:FourSingleArray:set3"},
        {[](FourSingleArray& b, int32_t r) { b.set4(r, 9); }, "Exception:FourSingleArray:set4"},
    };
    const FourSingleArray a = withKeys({1, 2});
    for (const Setter& s : setters) {
        platform::RecordingServices services;
        FourSingleArray b = a;
        s.write(b, 2);
        s.write(b, -1);
        EXPECT_EQ(rowsOf(b), rowsOf(a));
        EXPECT_EQ(services.messages, (std::vector<std::string>{s.message, s.message}));
        s.write(b, 1);
        EXPECT_NE(rowsOf(b)[1], rowsOf(a)[1]);
        EXPECT_EQ(rowsOf(b)[0], rowsOf(a)[0]);
    }
    // Doubles handed in are stored as the nearest Single.
    FourSingleArray c(0);
    c.set(0, 0.1f, 1e-3f, 123456.789f, -2.5f);
    EXPECT_EQ(rowsOf(c)[0], (Row{0.1f, 1e-3f, 123456.789f, -2.5f}));
}

TEST(FourSingleArray, InsertAndAppend) {
    platform::RecordingServices services;
    FourSingleArray a;
    a.insert(0, 1, 1, 1, 1);
    EXPECT_EQ(a.uBound(), 0);
    a.append(2, 2, 2, 2);
    a.insert(2, 4, 4, 4, 4);  // upper bound + 1 appends
    a.insert(2, 3, 3, 3, 3);
    EXPECT_EQ(a.ar1.Items(), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(a.ar4.Items(), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_TRUE(services.messages.empty());
    a.insert(5, 9, 9, 9, 9);
    a.insert(-1, 9, 9, 9, 9);
    EXPECT_EQ(a.ar1.Items(), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(a.ar4.UBound(), 3);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:FourSingleArray:insert", "Exception:FourSingleArray:insert"}));
}

TEST(FourSingleArray, SortOnColumnOneByHand) {
    struct Case {
        std::vector<float> keys, keysAfter, origins;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{4}, {4}, {0}},
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}},
        {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 3, 2, 1}},
        {{-1, 0, 0, 2.5f}, {-1, 0, 0, 2.5f}, {0, 1, 2, 3}},
        {{0.3f, 0.2f, 0.1f, -0.1f}, {-0.1f, 0.1f, 0.2f, 0.3f}, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        FourSingleArray a = withKeys(c.keys);
        a.sort();
        EXPECT_EQ(a.ar1.Items(), c.keysAfter);
        EXPECT_EQ(a.ar2.Items(), c.origins);
        for (int32_t i = 0; i <= a.uBound(); ++i) {
            EXPECT_EQ(a.ar3[i], 0.5f + a.ar2[i]);
            EXPECT_EQ(a.ar4[i], -a.ar2[i]);
        }
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST(FourSingleArray, SortAgreesWithTheStandardSortOnDistinctKeys) {
    std::mt19937 random(13);
    for (int32_t n = 0; n <= 91; n += 7) {
        std::vector<float> keys;
        for (int32_t i = 0; i < n; ++i) keys.push_back(0.75f * static_cast<float>(i) - 20.0f);
        std::shuffle(keys.begin(), keys.end(), random);
        FourSingleArray a = withKeys(keys);
        auto expected = rowsOf(a);
        std::sort(expected.begin(), expected.end());
        a.sort();
        EXPECT_EQ(rowsOf(a), expected);
    }
}

TEST(FourSingleArray, ReverseAndSwap) {
    platform::RecordingServices services;
    FourSingleArray five = withKeys({0, 1, 2, 3, 4});
    five.reverse();
    EXPECT_EQ(five.ar2.Items(), (std::vector<float>{4, 3, 2, 1, 0}));
    FourSingleArray empty;
    empty.reverse();
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());

    FourSingleArray a = withRows({{1, 2, 3, 4}, {5, 6, 7, 8}});
    a.swap(0, 1);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}}));
    a.swap(3, 0);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Error: FourSingleArray@Get1", "Exception:FourSingleArray:swap"}));
    // A missing second row ends the exchange before anything is written.
    services.messages.clear();
    a.swap(0, 3);
    EXPECT_EQ(rowsOf(a), (std::vector<Row>{{5, 6, 7, 8}, {1, 2, 3, 4}}));
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Error: FourSingleArray@Get1", "Exception:FourSingleArray:swap"}));
}

TEST(FourSingleArray, CopyToAndCopyToInternal) {
    FourSingleArray a(90);
    a.CopyTo(2, arrayOf(3, 7));
    EXPECT_EQ(a.ar2[0], 7.0f);
    EXPECT_EQ(a.ar2[2], 9.0f);
    EXPECT_EQ(a.ar2[3], 0.0f);
    EXPECT_EQ(a.ar1.Items(), std::vector<float>(91, 0.0f));
    a.CopyTo(2, arrayOf(200, 1));
    EXPECT_EQ(a.ar2[90], 91.0f);
    EXPECT_EQ(a.uBound(), 90);

    FourSingleArray b = withKeys({1, 2, 3});
    const auto before = rowsOf(b);
    b.CopyTo(0, arrayOf(3, 9));
    b.CopyTo(5, arrayOf(3, 9));
    b.CopyToInternal(3, 3);
    b.CopyToInternal(1, 5);
    b.CopyToInternal(0, 1);
    EXPECT_EQ(rowsOf(b), before);
    b.CopyToInternal(1, 2);
    EXPECT_EQ(b.ar1.Items(), b.ar2.Items());
    EXPECT_EQ(b.ar2.Items(), (std::vector<float>{0, 1, 2}));
    FourSingleArray empty;
    empty.CopyTo(1, arrayOf(4, 1));
    EXPECT_EQ(empty.uBound(), -1);
}

TEST(FourSingleArray, MessageBoxDumps) {
    FourSingleArray a;
    for (int32_t i = 0; i < 10; ++i) a.append(static_cast<float>(i), 0.5f, -1.5f, 1000.4f);
    auto line = [](int32_t i) { return std::to_string(i) + "  1  -2  1000"; };
    auto box = [&](int32_t from, int32_t to) {
        std::string text;
        for (int32_t r = from; r <= to; ++r) text += line(r) + "\r";
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::vector<std::string> messages;
    };
    std::vector<std::string> each;
    for (int32_t i = 0; i < 10; ++i) each.push_back(line(i));
    const std::vector<Case> cases = {
        {[&] { a.display(); }, each},
        {[&] { a.displayAll(); }, {box(0, 9)}},
        {[&] { a.displayLast(3); }, {box(6, 9)}},
        {[&] { a.displayFirst(3); }, {box(0, 2)}},
        {[&] { FourSingleArray().displayLast(3); }, {""}},
        {[&] { FourSingleArray().displayFirst(3); }, {""}},
        {[&] { FourSingleArray().display(); }, {}},
        {[&] { FourSingleArray().displayAll(); }, {"No data in the FourSingleArray"}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

class FourSingleArrayDump : public DebugDumpFixture {};

TEST_F(FourSingleArrayDump, EmptyTableWritesTheHeadLines) {
    FourSingleArray().diskAllDebug();
    const std::string name = std::string(kStamp) + "_4SinAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 22u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourSingleArray", "", "index\tSingle1\tSingle2\tSingle3\tSingle4"}));
}

TEST_F(FourSingleArrayDump, RowsAsWholeNumbers) {
    FourSingleArray a = withRows({{12.5f, -3.4f, 410.0f, 0.0f}, {-0.5f, 1.0f, 2.0f, 7.6f}});
    a.sNameForDebug = "heel/weight 80";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_4SinAry_heel_weight_8";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourSingleArray", "heel/weight 80", "index\tSingle1\tSingle2\tSingle3\tSingle4",
                                        "0\t13\t-3\t410\t0", "1\t-1\t1\t2\t8"}));
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
