// Rows of four integers (section outlines): the debug file.
#include "model/arrays/FourIntegerArray.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::array<int32_t, 4>;

// Builds the table through append, so row order in the dump follows the order of the list.
FourIntegerArray withRows(const std::vector<Row>& rows) {
    FourIntegerArray a;
    for (const Row& r : rows) a.append(r[0], r[1], r[2], r[3]);
    return a;
}

}  // namespace

class FourIntegerArrayDump : public DebugDumpFixture {};

// With no debug name set, the file name ends at the underscore after the type tag, and the second
// line of the file is blank.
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
    // The file name takes the first thirteen characters of the debug name, with spaces turned into
    // underscores: "station 250 o" becomes "station_250_o". The second line of the file keeps the
    // full name unchanged.
    const std::string name = std::string(kStamp) + "_4IntAry_station_250_o";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    // Thirteen characters of stamp, nine of "_4IntAry_" and thirteen of name make 35.
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"FourIntegerArray", "station 250 outline",
                                        "index\tInteger1\tInteger2\tInteger3\tInteger4", "0\t120\t-35\t124\t0",
                                        "1\t300\t80\t310\t41000"}));
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);  // the earlier file stays
    // A folder that cannot be used gives the same exception type as a name already taken.
    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
