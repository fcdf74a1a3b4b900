// The point list: the search on x, the operations kept empty and the debug file.
#include "model/arrays/TwoRealArray.h"

#include <gtest/gtest.h>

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
    // The upper bound is inclusive because uBound is an index, not a count.
    for (int32_t i = 0; i <= a.uBound(); ++i) points.emplace_back(a.arOne[i], a.arTwo[i]);
    return points;
}

}  // namespace

TEST(TwoRealArray, HasThisOneValueWithinAMillionth) {
    // Every y is 0, so only x can tell the rows apart.
    const TwoRealArray a = withPoints({{0.0, 0}, {1.0000005, 0}, {2.0, 0}});
    struct Case {
        double value;
        int32_t row;
    };
    // 1.0 is 5e-7 from row 1 and matches. -0.0000009 matches row 0 from the other side, so the
    // distance counts in both directions; 2.0000011 is 1.1e-6 off and finds nothing.
    for (const Case& c : std::vector<Case>{{1.0, 1}, {1.5, -1}, {2.0, 2}, {-0.0000009, 0}, {2.0000011, -1}})
        EXPECT_EQ(a.hasThisOneValue(c.value), c.row) << c.value;
    EXPECT_EQ(TwoRealArray().hasThisOneValue(0.0), -1);
}

TEST(TwoRealArray, TheEmptyOperationsChangeNothing) {
    // The x values start out of order, so any sorting would show in the final comparison.
    TwoRealArray a = withPoints({{3, 1}, {1, 2}});
    a.putMeInOrder();
    a.remove();
    a.removeTooBigValue();
    EXPECT_EQ(pointsOf(a), (std::vector<Point>{{3, 1}, {1, 2}}));
}

class TwoRealArrayDump : public DebugDumpFixture {};

TEST_F(TwoRealArrayDump, WritesWholeNumbers) {
    // Halves round away from zero: -3.5 becomes -4 and 250.5 becomes 251, where rounding halves to
    // even would give 250.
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
    // The added point makes the two dumps differ: a file with headings only proves that the second
    // one was not written over it.
    a.append(1, 1);
    a.diskAllDebug();
    // A taken name gives one beep and no exception, unlike the integer array, which throws
    // FileError.
    EXPECT_EQ(services.beeps, 1);
    EXPECT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name), (std::vector<std::string>{"TwoRealArray", "", "index\tReal1\tReal2"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(TwoRealArrayDump, ANameLongerThanTwelveCharactersIsCut) {
    TwoRealArray a;
    // Sixteen characters, of which the file name keeps the first twelve.
    a.sNameForDebug = "0123456789abcdef";
    a.diskAllDebug();
    EXPECT_EQ(dumpNames(), std::vector<std::string>{std::string(kStamp) + "_2RealAry_0123456789ab"});
}

TEST_F(TwoRealArrayDump, AFolderThatCannotBeMadeBeeps) {
    makeFolderUnusable();
    // The call must return normally; an exception here would fail the test before the beep is
    // counted.
    TwoRealArray().diskAllDebug();
    EXPECT_EQ(services.beeps, 1);
    EXPECT_TRUE(services.messages.empty());
}
