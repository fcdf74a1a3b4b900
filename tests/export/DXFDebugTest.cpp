// Debug dumps of the meshing arrays into the "DeBug" folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DXFTestSupport.h"
#include "export/DXF.h"
#include "platform/Clock.h"

namespace {

// Each test fills a DXF object with its own sample data, calls one or more Disk routines and reads
// the text files back line by line. The clock is held at one moment, so the stamp that opens every
// file name is known in advance. The collected messages show whether a dump failed. Dump only
// builds the path where a file is expected and creates nothing.
class DXFDebugTest : public dxftest::DXFFolderTest {
protected:
    void SetUp() override {
        DXFFolderTest::SetUp();
        // Appears in the file names as 081231_235959: year, month and day in two digits each, an
        // underscore, then hours, minutes and seconds.
        now = {2008, 12, 31, 23, 59, 59};
    }
    std::filesystem::path Dump(const std::string& name) const { return temp.Path() / "DeBug" / name; }
};

TEST_F(DXFDebugTest, GenericWritersNameTheirFilesAndListTheValues) {
    DXF m;
    m.TestFillAct();
    m.DiskPreArrays();
    m.DiskBZ();
    const std::vector<std::string> pre = dxftest::Lines(Dump("081231_235959PreDeck_Y_Dbl"));
    ASSERT_EQ(pre.size(), 3u + 499u);
    EXPECT_EQ(pre[0], "081231_235959PreDeck_Y_Dbl");
    EXPECT_EQ(pre[1], "PreDeck Y");
    EXPECT_EQ(pre[2], "Index\tValue");
    // A search limited to position 0 tests only how the line begins, so the computed value after
    // the tab is left open.
    EXPECT_EQ(pre[3].rfind("0\t", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(Dump("081231_235959PreWater_X_Dbl")));
    const std::vector<std::string> bz = dxftest::Lines(Dump("081231_235959BZ_Int"));
    ASSERT_EQ(bz.size(), 9u);
    EXPECT_EQ(bz[3], "0\t200");
    EXPECT_EQ(bz[8], "5\t4950");
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DXFDebugTest, PointListsLieAcrossOneLineEach) {
    DXF m;
    m.TestFillAct();
    m.DiskDK_SD_UW();
    const std::vector<std::string> side = dxftest::Lines(Dump("081231_235959Side_TRA"));
    ASSERT_EQ(side.size(), 3u + 6u);
    EXPECT_EQ(side[2], "Index\t\tValue0 One\tValue0 Two\t\tValue1 One\tValue1 Two\t");
    EXPECT_EQ(side[3].rfind("0\t\t", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(Dump("081231_235959UnderWater_TRA")));
    // An empty list array: the two name lines, then the failure message.
    DXF empty;
    empty.DiskArrayTwoReal(empty.DK, "Nothing");
    EXPECT_EQ(dxftest::Lines(Dump("081231_235959Nothing_TRA")).size(), 2u);
    // The single message belongs to the empty object, so the dump of the filled one above ended
    // without any.
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Exception:DXF:ArrayTwoRealToDisk");
}

TEST_F(DXFDebugTest, SectionSampleDumpsOneLinePerBulkhead) {
    DXF m;
    m.TestFillAct();
    m.DimensionXS_Arrays();
    m.TestFillActXS();
    m.DiskActDK_Y();
    m.DiskActUW_Y();
    const std::vector<std::string> deck = dxftest::Lines(Dump("081231_235959_ActDK_Y"));
    // Seven heading lines, then one row for each of the bulkheads 0 to 5. The underwater dump
    // below has as many heading lines but only TotUW = 4 rows.
    ASSERT_EQ(deck.size(), 7u + 6u);
    EXPECT_EQ(deck[3], "self.TotBulk: 6");
    EXPECT_EQ(deck[4], "self.TotalVertexNum: 200");
    EXPECT_EQ(deck[5], "");
    EXPECT_EQ(deck[6].rfind("Bulkhead#\t\t0\t1\t2", 0), 0u);
    EXPECT_EQ(deck[7].rfind("0\t\t", 0), 0u);
    const std::vector<std::string> under = dxftest::Lines(Dump("081231_235959_ActUW_Y"));
    ASSERT_EQ(under.size(), 7u + 4u);
    EXPECT_EQ(under[3], "self.TotBulk: 6      self.TotUW: 4");
    EXPECT_EQ(under[7].rfind("1\t", 0), 0u);  // numbered as bulkheads of the whole hull
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"DeckArrays to disk: ActDK_Y", "UnderwaterArrays to disk: DiskActUW_Y"}));
    // After the section release the bulkheads have no samples: the failure replaces the completion.
    m.FreeXSMemory();
    m.DiskActDK_Y();
    EXPECT_EQ(services.messages.back(), "Exception:DXF:DiskActDK_Y");
}

TEST_F(DXFDebugTest, ListDumpOfOneKindPairsXAndYLines) {
    DXF m;
    m.TestFillAct();
    m.DiskDK1SD2UW3(3);
    const std::vector<std::string> lines = dxftest::Lines(Dump("081231_235959Underwater"));
    ASSERT_EQ(lines.size(), 3u + 2u * 4u);
    EXPECT_EQ(lines[1], "Underwater");
    EXPECT_EQ(lines[2], "\tIndex\tZ position\t\tIndex 0");
    EXPECT_EQ(lines[3], "X\t0\t2800\t\t20");  // underwater list 0 belongs to the bulkhead at 2800
    EXPECT_EQ(lines[4].rfind("Y\t\t\t\t-99.107", 0), 0u);
    EXPECT_EQ(lines[4].back(), '\r');
}

}  // namespace
