// Shared steps of the column arrays' dumps: box text, file names, new files only.
#include "model/design/DebugDump.h"

#include <gtest/gtest.h>

#include "model/design/DebugDumpFixture.h"

TEST(DebugDump, BoxTextEndsEveryLineWithACarriageReturn) {
    EXPECT_EQ(DebugDump::BoxText({}), "");
    EXPECT_EQ(DebugDump::BoxText({"1  2", "3  4"}), "1  2\r3  4\r");
    EXPECT_EQ(DebugDump::Joined({"a", "b", "c"}, "\t"), "a\tb\tc");
    EXPECT_EQ(DebugDump::Joined({}, "  "), "");
}

class DebugDumpFiles : public DebugDumpFixture {};

// A debug name is set by code, but a tab or line break in it must still not
// end up inside a file name.
TEST_F(DebugDumpFiles, FileNamesAreCleanedAndCut) {
    EXPECT_EQ(DebugDump::FileName("_2IntAry_", ""), std::string(kStamp) + "_2IntAry_");
    EXPECT_EQ(DebugDump::FileName("_2IntAry_", "a:b/c d"), std::string(kStamp) + "_2IntAry_a_b_c_d");
    EXPECT_EQ(DebugDump::FileName("_2IntAry_", "x\ty\nz"), std::string(kStamp) + "_2IntAry_x_y_z");
    EXPECT_EQ(DebugDump::FileName("_2IntAry_", "../../etc/passwd"), std::string(kStamp) + "_2IntAry_.._.._etc_pas");
}

TEST_F(DebugDumpFiles, WritesANewFileAndNeverReplacesOne) {
    DebugDump::Write("_tag_", "n", {"one", "two"});
    const platform::Path file = debugFolder() / (std::string(kStamp) + "_tag_n");
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"one", "two"}));
    EXPECT_THROW(DebugDump::WriteNewFile(file, {"three"}), platform::FileError);
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(dumpNames().size(), 1u);  // no temporary file left behind
}
