// Rows of four Singles (heeled-hull results): the checked and unchecked
// getters, Doubles stored as Singles and the debug file.
#include "model/arrays/FourSingleArray.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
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

// The first column's bound drives the loop, so the four columns must have equal length.
std::vector<Row> rowsOf(const FourSingleArray& a) {
    std::vector<Row> rows;
    for (int32_t i = 0; i <= a.ar1.UBound(); ++i) rows.push_back({a.ar1[i], a.ar2[i], a.ar3[i], a.ar4[i]});
    return rows;
}

}  // namespace

// Pins two ways of handling a bad row: get1 reports a message and returns 0, while get2, get3 and
// get4 let the column's exception through. A caller of get1 therefore cannot tell a bad row from a
// stored 0 by the result alone.
TEST(FourSingleArray, Get1ChecksItsRowTheOtherGettersLeaveItToTheColumn) {
    platform::RecordingServices services;
    const FourSingleArray a = withRows({{1.5f, 2.5f, 3.5f, 4.5f}});
    EXPECT_EQ(a.get1(-1), 0.0f);
    EXPECT_EQ(a.get1(1), 0.0f);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Error: FourSingleArray@Get1", "Error: FourSingleArray@Get1"}));
    // Cleared so that the later check for no messages covers just the calls that follow.
    services.messages.clear();
    EXPECT_THROW(a.get2(1), platform::OutOfBoundsException);
    EXPECT_THROW(a.get3(-1), platform::OutOfBoundsException);
    EXPECT_THROW(a.get4(1), platform::OutOfBoundsException);
    // The column number comes first: this is column 2, row 1, and the table has row 0 alone.
    EXPECT_THROW(a.get(2, 1), platform::OutOfBoundsException);
    // A column number outside 1 to 4 gives 0 with neither message nor exception, unlike a bad row.
    EXPECT_EQ(a.get(0, 0), 0.0f);
    EXPECT_EQ(a.get(5, 0), 0.0f);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(a.get1(0), 1.5f);
    EXPECT_EQ(a.get2(0), 2.5f);
    EXPECT_EQ(a.get3(0), 3.5f);
    EXPECT_EQ(a.get4(0), 4.5f);
    // Column c of the row holds c + 0.5, so column 3 must read 3.5.
    for (int32_t c = 1; c <= 4; ++c) EXPECT_EQ(a.get(c, 0), 0.5f + static_cast<float>(c));
}

TEST(FourSingleArray, SetStoresTheNearestSingles) {
    // Doubles handed in are stored as the nearest Single.
    FourSingleArray c(0);
    // The bound 0 above made one row, and the first argument here is that row's index.
    c.set(0, 0.1f, 1e-3f, 123456.789f, -2.5f);
    EXPECT_EQ(rowsOf(c)[0], (Row{0.1f, 1e-3f, 123456.789f, -2.5f}));
}

class FourSingleArrayDump : public DebugDumpFixture {};

// The 22 characters checked below are the stamp and the tag, with nothing after them.
TEST_F(FourSingleArrayDump, EmptyTableWritesTheHeadLines) {
    FourSingleArray().diskAllDebug();
    const std::string name = std::string(kStamp) + "_4SinAry_";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(name.size(), 22u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourSingleArray", "", "index\tSingle1\tSingle2\tSingle3\tSingle4"}));
}

// Values are written rounded to whole numbers, with halves going away from zero: 12.5 becomes 13
// and -0.5 becomes -1, while -3.4 becomes -3.
TEST_F(FourSingleArrayDump, RowsAsWholeNumbers) {
    FourSingleArray a = withRows({{12.5f, -3.4f, 410.0f, 0.0f}, {-0.5f, 1.0f, 2.0f, 7.6f}});
    a.sNameForDebug = "heel/weight 80";
    a.diskAllDebug();
    // Both the slash and the space become underscores, and the cut after thirteen characters drops
    // the final 0 of "80". The heading inside the file keeps the name as given.
    const std::string name = std::string(kStamp) + "_4SinAry_heel_weight_8";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourSingleArray", "heel/weight 80", "index\tSingle1\tSingle2\tSingle3\tSingle4",
                                        "0\t13\t-3\t410\t0", "1\t-1\t1\t2\t8"}));
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
