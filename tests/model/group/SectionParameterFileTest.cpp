// The section-parameter file: its name (stamp, "Quack_", the design name), its
// header of 35 column names, one line for every station and the extra
// section's line, the number forms of its columns, and the fault that the
// design name went into the file name unchanged, so that "/" and ".." could
// put the file outside the desktop folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/design/UpToDateManager.h"
#include "model/design/Kayak.h"
#include "model/curves/MathMethods.h"
#include "model/group/XsecGroup.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/ChildProcess.h"
#include "support/TestFolders.h"
#include "platform/NumberText.h"
#include "support/FreshDesign.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    EXPECT_EQ(start, line.size()) << "every field, the last one too, is followed by its tab";
    return out;
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ParameterFile : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        desktop_ = Folder() / "Desktop";
        fs::create_directories(desktop_);
        platform::Files::SetDesktopFolder(desktop_);
        platform::Clock::SetNowSource([] { return platform::DateTime{2026, 3, 7, 9, 5, 42}; });
        K().UM->MarkStale(DesignResult::allXS);
        K().XG->UpdateAllXS();
    }
    void TearDown() override {
        platform::Clock::SetNowSource({});
        testsupport::RestoreRunFolders();
        FreshDesign::TearDown();
    }
    std::vector<fs::path> Written() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(desktop_)) files.push_back(e.path());
        return files;
    }
    fs::path desktop_;
};

TEST_F(ParameterFile, NamedByStampAndDesignInTheDesktopFolder) {
    K().sName = "My Boat";
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    EXPECT_TRUE(fs::exists(desktop_ / "260307_0905Quack_My Boat")) << "blanks are kept";
    EXPECT_EQ(Written().size(), 1u) << "no temporary file is left behind";
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(ParameterFile, HeaderStationsAndExtraSection) {
    const XsecGroup& g = *K().XG;
    ASSERT_TRUE(g.XS_ParametersFile());
    const std::vector<std::string> lines = Lines(desktop_ / "260307_0905Quack_Generic");
    ASSERT_EQ(lines.size(), static_cast<size_t>(g.iLenCM) + 3);  // 503 for 500 cm

    const std::vector<std::string> header = Fields(lines[0]);
    const std::vector<std::string> names = {
        "iPoint (mm) ",     "iPoint (cm) ",      "rDeckHt ",        "rSeamHt ",         "rSeamHalfWth ",
        "rWatHalfWth ",     "rDraft ",           "Area ",           "rIsoAngle ",       "rQuadAngle ",
        "Diagonal ",        "rQuadChord ",       "rQuadDiaArcArea ", "rQuadIsoArcArea ", "rQuadArea ",
        "rQuadNearCorner ", "X_ip ",             "Y_ip ",           "X_sp ",            "Y_sp ",
        "TypeBottom ",      "Typeintersection ", "ActualWatAngle ", "Wet Surface ",     "rMaxKeelAng-deg ",
        "rMaxWatAng-deg ",  "rMaxKA-rad ",       "rMaxWA-rad ",     "angEnd ",          "angStart ",
        "rRadius ",         "xCenter ",          "yCenter ",        "xFirst ",          "yFirst "};
    EXPECT_EQ(header, names);

    for (int32_t i = 0; i <= g.iLenCM; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> f = Fields(lines[static_cast<size_t>(i) + 1]);
        ASSERT_EQ(f.size(), 35u);
        EXPECT_EQ(f[0], std::to_string(10 * i));
        EXPECT_EQ(f[1], std::to_string(i));
    }

    // A station amidships, column by column against its section.
    const CrossSection& xs = g.axXS[250];
    const std::vector<std::string> f = Fields(lines[251]);
    EXPECT_EQ(f[7], platform::Format(xs.rArea, "-#0.0"));
    EXPECT_EQ(f[10], platform::Format(std::hypot(xs.rWatHalfWth, xs.rDraft), "-#0.0"));
    EXPECT_EQ(f[20], std::to_string(xs.iTypeBottom));
    EXPECT_EQ(f[22], platform::Format(xs.rActualWatAng, "-#0.00"));
    EXPECT_EQ(f[23], platform::Format(xs.rWetSurOneSec, "#0.0"));
    // Right-angle limits: 90.0 degrees, 1.6 radians.
    EXPECT_EQ(f[24], "90.0");
    EXPECT_EQ(f[25], "90.0");
    EXPECT_EQ(f[26], "1.6");
    EXPECT_EQ(f[27], "1.6");
    // Below the waterline the y columns carry a minus sign.
    ASSERT_LT(xs.Y_ip, -0.05);
    EXPECT_EQ(f[17], platform::Format(xs.Y_ip, "-#0.0"));
    EXPECT_EQ(f[17].front(), '-');

    // The extra section, never computed: an empty section.
    const std::vector<std::string> extra = Fields(lines.back());
    ASSERT_EQ(extra.size(), 35u);
    for (size_t c = 0; c < extra.size(); ++c) {
        SCOPED_TRACE(c);
        const bool whole = c == 0 || c == 1 || c == 20 || c == 21;
        const bool two = c == 22 || c >= 28;
        EXPECT_EQ(extra[c], whole ? "0" : two ? "0.00" : "0.0");
    }
}

TEST_F(ParameterFile, ExtraSectionLineGivesItsCentimetres) {
    K().XG->iPointXS = 1234;
    K().UM->MarkStale(DesignResult::specificXS);
    K().XG->UpdateSpecificXS();
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    const std::vector<std::string> f = Fields(Lines(desktop_ / "260307_0905Quack_Generic").back());
    EXPECT_EQ(f[0], "1234");
    EXPECT_EQ(f[1], "123.4");
    EXPECT_EQ(f[7], platform::Format(K().XG->SpecificXS.rArea, "-#0.0"));
}

TEST_F(ParameterFile, SecondFileOfTheMinuteReplacesTheFirst) {
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    K().XG->iLenCM = 300;
    K().XG->myRedim();
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    EXPECT_EQ(Lines(desktop_ / "260307_0905Quack_Generic").size(), 303u);
    EXPECT_EQ(Written().size(), 1u);
}

// The fault: the design name is typed by the person or read from a file, and
// went into the file name as it was.
TEST_F(ParameterFile, DesignNameCannotLeaveTheDesktopFolder) {
    const fs::path outside = Folder() / "escaped";
    fs::create_directories(outside);
    // Dots stay, even leading ones: behind the stamp they neither hide the file
    // nor name a folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../escaped/boat", "..escapedboat"}, {"../../tmp/x", "....tmpx"},  {"..", ".."},
        {"/etc/passwd", "etcpasswd"},         {"a\\..\\b", "a..b"},     {".hidden", ".hidden"},
        {".Boat.v2", ".Boat.v2"},
    };
    for (const auto& [name, kept] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(desktop_);
        fs::create_directories(desktop_);
        K().sName = name;
        ASSERT_TRUE(K().XG->XS_ParametersFile());
        const std::vector<fs::path> files = Written();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].parent_path(), desktop_);
        EXPECT_EQ(files[0].filename().string(), "260307_0905Quack_" + kept);
        EXPECT_TRUE(fs::is_empty(outside));
    }
}

TEST(SectionParameterFileName, CleaningTheDesignName) {
    struct Case {
        std::string name, cleaned;
    };
    const std::vector<Case> cases = {
        {"Generic", "Generic"},
        {"My Boat 2", "My Boat 2"},
        // Separators go; every dot stays, behind the stamp it cannot hide the
        // file or lead out of its folder.
        {"../../evil", "....evil"},
        {"a/b\\c", "abc"},
        {"...", "..."},
        {".profile", ".profile"},
        {".Boat.v2", ".Boat.v2"},
        {"tab\there\nline\r\x7f!", "tabhereline!"},
        {"v1.2", "v1.2"},
        // Not shortened: the file takes the whole name, accents and all.
        {std::string(300, 'x'), std::string(300, 'x')},
        {std::string(20, '/') + "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(XsecGroup::sCleanFileNamePart(c.name), c.cleaned) << c.name;
    EXPECT_EQ(XsecGroup::sParametersFileName("260307_0905", "a/b"), "260307_0905Quack_ab");
    EXPECT_EQ(XsecGroup::sParametersFileName("260307_0905", ".."), "260307_0905Quack_..");
}

// Before: a name over 100 bytes was cut, so a 150-character name gave a file
// name of 117 bytes where its whole 167 fit.
TEST_F(ParameterFile, ALongDesignNameIsWrittenWholeAndOneTheFileSystemRefusesIsReported) {
    K().sName = std::string(150, 'L');
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    ASSERT_EQ(Written().size(), 1u);
    EXPECT_EQ(Written()[0].filename().string(), "260307_0905Quack_" + std::string(150, 'L'));
    EXPECT_TRUE(services.messages.empty());

    // 17 + 250 bytes: past the 255 of a name on the usual file systems.
    fs::remove_all(desktop_);
    fs::create_directories(desktop_);
    K().sName = std::string(250, 'L');
    EXPECT_FALSE(K().XG->XS_ParametersFile());
    const std::string file = (desktop_ / ("260307_0905Quack_" + std::string(250, 'L'))).string();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "The section parameter file could not be written: " + file + "\r\r" + file +
                                        " cannot be examined: File name too long");
    EXPECT_TRUE(Written().empty()) << "no temporary left";
}

TEST_F(ParameterFile, MissingDesktopIsReportedAndNothingIsWritten) {
    platform::Files::SetDesktopFolder(Folder() / "no such folder");
    EXPECT_FALSE(K().XG->XS_ParametersFile());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].rfind("The section parameter file could not be written", 0), 0u);
    EXPECT_FALSE(fs::exists(Folder() / "no such folder"));
}

// Before: the message said which file and dropped why.
TEST_F(ParameterFile, AFileThatCannotBeWrittenIsReportedWithItsCause) {
    const std::string message = platformtest::OnReadOnlyFolder(desktop_.string(), [&] {
        EXPECT_FALSE(K().XG->XS_ParametersFile());
        return services.messages.size() == 1 ? services.messages[0] : std::string("not one message");
    });
    if (message == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    const std::string file = (desktop_ / "260307_0905Quack_Generic").string();
    EXPECT_EQ(message, "The section parameter file could not be written: " + file + "\r\rCannot create the file " +
                           file + ": Read-only file system");
}

TEST_F(ParameterFile, StationsMissingFromTheGroupAreReportedNotWritten) {
    ASSERT_TRUE(K().XG->XS_ParametersFile());
    const auto before = Lines(desktop_ / "260307_0905Quack_Generic");
    K().XG->iLenCM = 600;  // more stations than the group holds
    EXPECT_FALSE(K().XG->XS_ParametersFile());
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(Lines(desktop_ / "260307_0905Quack_Generic"), before) << "the earlier file stays";
    EXPECT_EQ(Written().size(), 1u);
}

}  // namespace
