// The point list: guarded accessors, resizing, the Shell sort on x, the search
// on x, reversing, message-box dumps and the debug file.
#include "model/arrays/TwoRealArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Point = std::pair<double, double>;

TwoRealArray withPoints(const std::vector<Point>& points) {
    TwoRealArray a;
    for (const auto& [x, y] : points) a.append(x, y);
    return a;
}

std::vector<Point> pointsOf(const TwoRealArray& a) {
    std::vector<Point> points;
    for (int32_t i = 0; i <= a.uBound(); ++i) points.emplace_back(a.arOne[i], a.arTwo[i]);
    return points;
}

}  // namespace

TEST(TwoRealArray, ConstructorsAndAppend) {
    const TwoRealArray none;
    EXPECT_EQ(none.uBound(), -1);
    EXPECT_EQ(none.numElement(), 0);
    const TwoRealArray four(3);
    EXPECT_EQ(four.uBound(), 3);
    EXPECT_EQ(pointsOf(four), std::vector<Point>(4, Point{0.0, 0.0}));

    platform::RecordingServices services;
    TwoRealArray a;
    a.append(1.5, -2.25);
    EXPECT_EQ(a.uBound(), 0);
    EXPECT_EQ(a.get1(0), 1.5);
    EXPECT_EQ(a.get2(0), -2.25);
    EXPECT_TRUE(services.messages.empty());
}

TEST(TwoRealArray, MissingRowsReadAsMinus99999AndAreNeverWritten) {
    platform::RecordingServices services;
    TwoRealArray a = withPoints({{1, 2}, {3, 4}});
    EXPECT_EQ(a.get1(2), -99999.0);
    EXPECT_EQ(a.get2(-1), -99999.0);
    a.set(2, 1.0, 2.0);
    a.set1(-1, 5);
    a.set2(2, 5);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:TwoRealArray:get1", "Exception:TwoRealArray:get2",
                                        "Exception:TwoRealArray:set", "Exception:TwoRealArray:set1",
                                        "Exception:TwoRealArray:set2"}));
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{1, 2}, {3, 4}}));
    services.messages.clear();
    a.set(1, 7.5, 8.5);
    a.set1(0, -1);
    a.set2(0, -2);
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{-1, -2}, {7.5, 8.5}}));
    EXPECT_TRUE(services.messages.empty());
}

TEST(TwoRealArray, InsertAndMyRedim) {
    TwoRealArray a = withPoints({{1, 1}, {2, 2}});
    a.insert(0, 9, 9);
    a.insert(3, 4, 4);
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{9, 9}, {1, 1}, {2, 2}, {4, 4}}));
    EXPECT_THROW(a.insert(5, 0, 0), platform::OutOfBoundsException);
    EXPECT_THROW(a.insert(-1, 0, 0), platform::OutOfBoundsException);

    struct Case {
        int32_t n;
        std::vector<Point> points;
    };
    for (const Case& c : std::vector<Case>{{1, {{9, 9}, {1, 1}}},
                                           {5, {{9, 9}, {1, 1}, {2, 2}, {4, 4}, {0, 0}, {0, 0}}},
                                           {-1, {}}}) {
        TwoRealArray b = a;
        b.myRedim(c.n);
        EXPECT_EQ(pointsOf(b), c.points);
        EXPECT_EQ(b.arTwo.UBound(), c.n);
    }
    EXPECT_THROW(a.myRedim(-2), platform::OutOfBoundsException);
}

TEST(TwoRealArray, SortOnXByHand) {
    struct Case {
        std::vector<Point> in, out;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{2, 1}}, {{2, 1}}},
        {{{2.5, 1}, {-1.0, 2}, {2.5, 3}, {0.0, 4}}, {{-1.0, 2}, {0.0, 4}, {2.5, 1}, {2.5, 3}}},
        {{{3.0, 30}, {1.0, 10}, {2.0, 20}}, {{1.0, 10}, {2.0, 20}, {3.0, 30}}},
        {{{0.1, 1}, {0.2, 2}, {0.3, 3}}, {{0.1, 1}, {0.2, 2}, {0.3, 3}}},
        {{{3, 0}, {2, 1}, {1, 2}, {0, 3}}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {{{1, 1}, {1, 2}, {1, 3}}, {{1, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        TwoRealArray a = withPoints(c.in);
        a.sort();
        EXPECT_EQ(pointsOf(a), c.out);
    }
}

TEST(TwoRealArray, SortAgreesWithTheStandardSortOnDistinctX) {
    std::mt19937 random(5);
    for (int32_t n = 0; n <= 40; ++n) {
        std::vector<Point> points;
        for (int32_t i = 0; i < n; ++i) points.emplace_back(0.25 * i - 3.0, static_cast<double>(i));
        std::shuffle(points.begin(), points.end(), random);
        TwoRealArray a = withPoints(points);
        std::sort(points.begin(), points.end());
        a.sort();
        EXPECT_EQ(pointsOf(a), points);
    }
}

TEST(TwoRealArray, HasThisOneValueWithinAMillionth) {
    const TwoRealArray a = withPoints({{0.0, 0}, {1.0000005, 0}, {2.0, 0}});
    struct Case {
        double value;
        int32_t row;
    };
    for (const Case& c : std::vector<Case>{{1.0, 1}, {1.5, -1}, {2.0, 2}, {-0.0000009, 0}, {2.0000011, -1}})
        EXPECT_EQ(a.hasThisOneValue(c.value), c.row) << c.value;
    EXPECT_EQ(TwoRealArray().hasThisOneValue(0.0), -1);
}

TEST(TwoRealArray, ReverseAndSwap) {
    platform::RecordingServices services;
    struct Case {
        std::vector<Point> in, out;
    };
    for (const Case& c : std::vector<Case>{{{{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{4, 4}, {3, 3}, {2, 2}, {1, 1}}},
                                           {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}},
                                            {{5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}}},
                                           {{{1, 1}}, {{1, 1}}},
                                           {{}, {}}}) {
        TwoRealArray a = withPoints(c.in);
        a.reverse();
        EXPECT_EQ(pointsOf(a), c.out);
    }
    EXPECT_TRUE(services.messages.empty());

    TwoRealArray a = withPoints({{1, 2}, {3, 4}});
    a.swap(0, 1);
    a.swap(1, 1);
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{3, 4}, {1, 2}}));
    // A missing row's stand-in -99999 is never written over an existing point.
    a.swap(0, 2);
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{3, 4}, {1, 2}}));
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception:TwoRealArray:get1", "Exception:TwoRealArray:get2"}));
}

TEST(TwoRealArray, TheEmptyOperationsChangeNothing) {
    TwoRealArray a = withPoints({{3, 1}, {1, 2}});
    a.putMeInOrder();
    a.remove();
    a.removeTooBigValue();
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{3, 1}, {1, 2}}));
}

TEST(TwoRealArray, MessageBoxDumpsShowWholeNumbers) {
    // "-#" rounds halves away from zero: 2.5 -> 3, -2.5 -> -3, 0.4 -> 0.
    TwoRealArray a = withPoints({{0, 0}, {1.5, -2.25}, {2.5, -2.5}, {0.4, 99.6}, {1000, -1}});
    auto box = [](std::initializer_list<const char*> lines) {
        std::string text;
        for (const char* l : lines) text += std::string(l) + "\r";
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {[&] { a.display(); }, {"0  0", "2  -2", "3  -3", "0  100", "1000  -1"}},
        {[&] { a.displayAll(); }, {box({"0  0", "2  -2", "3  -3", "0  100", "1000  -1"})}},
        {[&] { a.displayFirst(2); }, {box({"0  0", "2  -2"})}},
        {[&] { a.displayFirst(0); }, {""}},
        {[&] { a.displayLast(2); }, {box({"3  -3", "0  100", "1000  -1"})}},
        {[&] { a.displayLast(10); }, {box({"0  0", "2  -2", "3  -3", "0  100", "1000  -1"})}},
        {[&] { TwoRealArray().display(); }, {}},
        {[&] { TwoRealArray().displayAll(); }, {""}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

class TwoRealArrayDump : public DebugDumpFixture {};

TEST_F(TwoRealArrayDump, WritesWholeNumbers) {
    TwoRealArray a = withPoints({{12.4, -3.5}, {0, 250.5}});
    a.sNameForDebug = "side 3";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_2RealAry_side_3";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"TwoRealArray", "side 3", "index\tReal1\tReal2", "0\t12\t-4", "1\t0\t251"}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.beeps, 0);
}

TEST_F(TwoRealArrayDump, ANameAlreadyTakenBeepsAndKeepsTheFirstFile) {
    TwoRealArray a;
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_2RealAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    a.append(1, 1);
    a.diskAllDebug();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name), (std::vector<std::string>{"TwoRealArray", "", "index\tReal1\tReal2"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TwoRealArrayDump, ANameLongerThanTwelveCharactersIsCut) {
    TwoRealArray a;
    a.sNameForDebug = "0123456789abcdef";
    a.diskAllDebug();
    EXPECT_EQ(dumpNames(), std::vector<std::string>{std::string(kStamp) + "_2RealAry_0123456789ab"});
}

TEST_F(TwoRealArrayDump, AFolderThatCannotBeMadeBeeps) {
    makeFolderUnusable();
    TwoRealArray().diskAllDebug();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
}
