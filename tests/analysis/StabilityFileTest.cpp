// The stability file: its name from the stamp and the cleaned design name, its
// 118 lines with the fixed texts as they stand, a name inside its folder
// whatever the design is called, an earlier file never replaced, and a folder
// that cannot be made reported as a failure, never as success.
#include "analysis/StabilityFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "model/arrays/FourSingleArray.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/ChildProcess.h"
#include "support/FreshDesign.h"

namespace {

// Splits at each newline, so a newline after the last line adds no empty entry and the count of
// 118 holds either way. A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const platform::Path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class StabilityFileTest : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        // Holding the clock at one second makes the stamp 261215_001530 predictable, and lets two
        // writes in one test collide on the same name.
        platform::Clock::SetNowSource([] { return platform::DateTime{2026, 12, 15, 0, 15, 30}; });
        curve.myRedim(90);
        // Columns 1 to 4 are xCB, yCB, waterline and GZ, in mm. The file gives cm with GZ first:
        // degree 1 holds -1.5, -41, 2 and 10 and is written as 1.000, -.150, -4.100 and, last,
        // .200.
        for (int32_t t = 1; t <= 90; ++t) curve.set(t, -t * 1.5f, -40.0f - t, 2.0f * t, 10.0f * t);
        data.designName = "Generic";
        data.designWt = 120.7;
        data.draft = 120;
        data.seatOverDraft = 30;
        data.htFromBottomOfBoat = 250;
        data.htFromSeat = 220;
        data.testWt = 100;
        data.akFlatCentroidY = -43.25;
        data.allWaterline = -12.5;
        // The data keeps only a pointer, so the curve is a member of the fixture and outlives each
        // write.
        data.curve = &curve;
    }
    void TearDown() override {
        // The source is global to the process; left in place, the fixed time would carry over into
        // later tests.
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }
    // Hides the base class's function of the same name; without the qualifier the call would
    // recurse without end.
    platform::Path Folder() const { return FreshDesign::Folder() / "StrakeonStable"; }
    FourSingleArray curve;
    StabilityFileData data;
};

TEST_F(StabilityFileTest, NameLinesAndMessage) {
    const auto w = StabilityFile::Write(data);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.path, Folder() / "261215_001530Generic_Stbl");
    const auto lines = ReadLines(w.path);
    // 27 lines of heading, then one for each degree from 0 to 90: 27 + 91 = 118, so degree t
    // stands at index 27 + t.
    ASSERT_EQ(lines.size(), 118u);
    EXPECT_EQ(lines[0], "Stbl: STABILITY DATA");
    EXPECT_EQ(lines[1], "File Name\t261215_001530Generic_Stbl");
    EXPECT_EQ(lines[2], "Created\t12/15/26  00:15:30");
    EXPECT_EQ(lines[3], "KayakName\tGeneric");
    EXPECT_EQ(lines[4], "Design Weight(kg)\t120.7");
    EXPECT_EQ(lines[9], "CB = Center of Bouyancy\tCG = Center of Gravity (mass)");
    EXPECT_EQ(lines[14],
              "Arbitrarily, the kayak is considered to be rolling to the left  as viewed from the bow (as seen in the "
              "graphics). Distances to the left are expressed as negative numbers.");
    EXPECT_EQ(lines[16], "Feet Per Centimeter\t.033");
    EXPECT_EQ(lines[17], "Pounds Per Kilogram\t2.205");
    EXPECT_EQ(lines[22], "Test Weight(kg)\t100.0");
    EXPECT_EQ(lines[26], "Angle\tGZ cm\txCB\tyCB\txCG\tyCG\tWaterline Variance");
    // d = 250 - 120 = 130 mm.
    EXPECT_EQ(lines[27], "0\t0\t0\t-4.325\t0\t13.000\t-1.25");
    // The centre of gravity turns with the hull to (-d sin, d cos), here about -0.227 and 12.998
    // cm.
    EXPECT_EQ(lines[28], "1\t1.000\t-.150\t-4.100\t" + platform::Format(-130 * std::sin(0.017453293) * 0.1, "-###,###.000") +
                             "\t" + platform::Format(130 * std::cos(0.017453293) * 0.1, "-###,###.000") + "\t.200");
    // At 90 degrees the centre of gravity lies level at -d, and its height must round to .000 with
    // no minus sign.
    EXPECT_EQ(lines[117], "90\t90.000\t-13.500\t-13.000\t-13.000\t.000\t18.000");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Stabilty data on this kayak saved as a text file \r\r" +
                                        (Folder() / "261215_001530Generic_Stbl").string() +
                                        "\r\rin the folder StrakeonStable. This file may be examined with "
                                        "programs such as Excel or Word.");
    EXPECT_NE(services.messages[0].find("Stabilty data"), std::string::npos);
    EXPECT_NE(services.messages[0].find(w.path.string()), std::string::npos);
}

TEST_F(StabilityFileTest, TwoPressesInOneSecondKeepBothFiles) {
    const auto a = StabilityFile::Write(data);
    data.testWt = 110;
    const auto b = StabilityFile::Write(data);
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(b.path, Folder() / "261215_001530Generic_Stbl-2");
    // The first file is read only after the second write, so a replaced file would show 110.0
    // here.
    EXPECT_EQ(ReadLines(a.path)[22], "Test Weight(kg)\t100.0");
    EXPECT_EQ(ReadLines(b.path)[22], "Test Weight(kg)\t110.0");
    EXPECT_EQ(ReadLines(b.path)[1], "File Name\t261215_001530Generic_Stbl-2");
}

TEST_F(StabilityFileTest, NamesAreCleanedAndCutButWrittenWhole) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"A very long design name", "261215_001530A very long des_Stbl"},
        {"a/../b", "261215_001530a..b_Stbl"},
        // Every dot stays behind the stamp: ".." is no design without a name.
        {"..", "261215_001530.._Stbl"},
        {".Boat.v2", "261215_001530.Boat.v2_Stbl"},
        {"../.hidden/x", "261215_001530...hiddenx_Stbl"},
        {"", "261215_001530_Stbl"},
    };
    for (const auto& c : cases) {
        data.designName = c.name;
        EXPECT_EQ(StabilityFile::FileName("261215_001530", c.name), c.file) << c.name;
        const auto w = StabilityFile::Write(data);
        ASSERT_TRUE(w.ok) << c.name;
        // A slash left in the name would move the file into another folder.
        EXPECT_EQ(w.path.parent_path(), Folder());
        EXPECT_EQ(ReadLines(w.path)[3], std::string("KayakName\t") + c.name);
    }
}

TEST_F(StabilityFileTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    // The unnamed stream closes at the end of this statement, so a plain file already holds the
    // folder's path when the write begins.
    std::ofstream(Folder()) << "a file where the folder should be";
    const auto w = StabilityFile::Write(data);
    EXPECT_FALSE(w.ok);
    ASSERT_EQ(services.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(services.messages[0].rfind(StabilityFile::kFailed, 0), 0u);
    // The success message contains this spelling, so its absence shows that no success was
    // reported.
    EXPECT_EQ(services.messages[0].find("Stabilty"), std::string::npos);
    EXPECT_EQ(services.messages[0], std::string(StabilityFile::kFailed) + Folder().string() +
                                        " is no folder that can be made.\r\rNot a directory");
}

// Before: the message said which file and dropped why.
TEST_F(StabilityFileTest, AFileThatCannotBeWrittenIsReportedWithItsCause) {
    // The folder is made beforehand, so that creating the file is the step that fails.
    std::filesystem::create_directories(Folder());
    const std::string message = platformtest::OnReadOnlyFolder(Folder().string(), [&] {
        EXPECT_FALSE(StabilityFile::Write(data).ok);
        // Any other number of messages returns a text that fails the comparison below, instead of
        // indexing an empty list.
        return services.messages.size() == 1 ? services.messages[0] : std::string("not one message");
    });
    if (message == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    const std::string file = (Folder() / "261215_001530Generic_Stbl").string();
    EXPECT_EQ(message, std::string(StabilityFile::kFailed) + file + "\r\rCannot create the file " + file +
                           ": Read-only file system");
}

}  // namespace
