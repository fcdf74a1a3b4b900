// The particulars file: its name with the clock fixed (never an earlier file
// replaced), its lines exactly, the parameter and measurement stretches, the
// name kept inside the folder and a failure reported with no confirmation.
#include "analysis/ParticularsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/TextInput.h"
#include "platform/ChildProcess.h"
#include "support/FreshDesign.h"

namespace {

using platform::DateTime;

// Binary mode keeps a carriage return inside a line, and the split is at newlines alone. A final
// newline adds no empty last element. A file that cannot be opened gives an empty vector, so a
// later at() throws instead of reading out of range.
std::vector<std::string> readLines(const platform::Path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Runs the tests on a fresh design with the clock standing still. Time never advances between two
// saves, so the choice of a free name rests on the previous stamp and on the names already taken.
class ParticularsFileTest : public FreshDesign {
protected:
    void SetUp() override {
        FreshDesign::SetUp();
        // 12 May 2007, 14:30:15. The minute stamp is therefore 070512_1430 and the longer one with
        // seconds 070512_143015; the expected names below are built from these two.
        platform::Clock::SetNowSource([] { return DateTime{2007, 5, 12, 14, 30, 15}; });
    }
    void TearDown() override {
        // The source is set on the clock itself and not on this fixture, so it has to be taken
        // back here or the fixed time would reach into later tests.
        platform::Clock::SetNowSource({});
        FreshDesign::TearDown();
    }
    // Stands in for a folder in which no name is taken, so that ChooseName decides from the
    // design's name and the last stamp alone.
    static bool none(const std::string&) { return false; }
    platform::Path Reports() const { return Folder() / "StrakeonParticulars"; }
};

TEST_F(ParticularsFileTest, NamesFromTheStampAndTheDesign) {
    struct Case {
        std::string design, last, expected;
    };
    // Long names are cut so that the whole file name has 29 characters. The minute stamp (11) and
    // "p_" (2) leave 16, "Sea Touring Kaya"; the stamp with seconds (13) leaves 14, "Sea Touring
    // Ka". An empty design name gives the fixed "pFileSTP_" instead, while a name that merely
    // loses all its characters, such as "/" or a tab, keeps the plain "p_".
    const Case cases[] = {
        {"Generic", "", "070512_1430p_Generic"},
        {"Generic", "070512_1430", "070512_143015p_Generic"},
        {"Sea Touring Kayak Mark II", "", "070512_1430p_Sea Touring Kaya"},
        {"Sea Touring Kayak Mark II", "070512_1430", "070512_143015p_Sea Touring Ka"},
        {"", "", "070512_1430pFileSTP_"},
        {"", "070512_1430", "070512_143015pFileSTP_"},
        // Separators go: the name can never reach outside the folder. Every dot
        // stays behind "p_": ".." is no design without a name.
        {"a/../b", "", "070512_1430p_a..b"},
        {"../../etc/x", "", "070512_1430p_....etcx"},
        {".Boat.v2", "", "070512_1430p_.Boat.v2"},
        {".Boat.v2", "070512_1430", "070512_143015p_.Boat.v2"},
        {"..", "", "070512_1430p_.."},
        {"..", "070512_1430", "070512_143015p_.."},
        // Named still where nothing of the name can stand in a file name.
        {"/", "", "070512_1430p_"},
        {"\t", "070512_1430", "070512_143015p_"},
    };
    for (const Case& c : cases) {
        const ParticularsFile::Name n = ParticularsFile::ChooseName(c.design, c.last, none);
        EXPECT_EQ(n.fileName, c.expected) << c.design;
        // The stamp handed back is the one used in the name. A last stamp equal to the current
        // minute forces the seconds, even though the exists test reports nothing as taken.
        EXPECT_EQ(n.stamp, c.last.empty() ? "070512_1430" : "070512_143015") << c.design;
    }
}

TEST_F(ParticularsFileTest, ATakenNameGetsTheSecondsThenANumber) {
    std::set<std::string> taken = {"070512_1430p_Generic"};
    // The set is captured by reference, so names inserted further down count as taken in the next
    // call.
    auto exists = [&taken](const std::string& n) { return taken.count(n) > 0; };
    ParticularsFile::Name n = ParticularsFile::ChooseName("Generic", "", exists);
    EXPECT_EQ(n.fileName, "070512_143015p_Generic");
    EXPECT_EQ(n.stamp, "070512_143015");
    taken.insert(n.fileName);
    // The last stamp is empty again, so the minute name is tried, then the one with seconds; both
    // are taken and the number starts at 2. The call after it begins with the seconds because of
    // its last stamp, finds the plain name and "-2" taken, and ends at "-3".
    n = ParticularsFile::ChooseName("Generic", "", exists);
    EXPECT_EQ(n.fileName, "070512_143015p_Generic-2");
    taken.insert(n.fileName);
    EXPECT_EQ(ParticularsFile::ChooseName("Generic", "070512_1430", exists).fileName, "070512_143015p_Generic-3");
}

TEST_F(ParticularsFileTest, ThreeSavesInAMinuteMakeThreeFiles) {
    // Save reads this stamp and writes it back, so the same variable must be carried through the
    // loop. The first save leaves the minute there, which sends the second to the seconds; the
    // third finds that name on disk and takes "-2".
    std::string last;
    std::vector<platform::Path> written;
    for (int i = 0; i < 3; ++i) {
        const auto file = ParticularsFile::Save(K(), {{"stLenMet", "500.0"}}, "", last);
        ASSERT_TRUE(file) << i;
        written.push_back(*file);
    }
    EXPECT_EQ(written[0].filename(), "070512_1430p_Generic");
    EXPECT_EQ(written[1].filename(), "070512_143015p_Generic");
    EXPECT_EQ(written[2].filename(), "070512_143015p_Generic-2");
    for (const auto& f : written) {
        EXPECT_TRUE(std::filesystem::is_regular_file(f));
        EXPECT_EQ(f.parent_path(), Reports());
        // The third line must name the file as finally chosen, with seconds or number, and not the
        // first candidate.
        EXPECT_EQ(readLines(f).at(2), "File Name: " + f.filename().string());
    }
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0], std::string(ParticularsFile::kSaved) + written[0].string());
}

TEST_F(ParticularsFileTest, HeaderTableAndNoteExactly) {
    // The values are keyed by the names of the fields that show them and are already formatted
    // text. They go into the file as they stand, thousands commas included, except that "512 kg"
    // loses its unit because the caption of that row already names it.
    std::map<std::string, std::string> shown = {
        {"stLenMet", "500.0"},          {"stWthMet", "58.0"},        {"stWaterlineLenMet", "475.0"},
        {"stBeamAtWL_Met", "53.0"},     {"stDftMet", "14.0"},        {"stCenterBuoyMet", "287.7"},
        {"stLongCenterFloatMet", "263.9"}, {"stCenterLateralMet", "270.0"}, {"stWaterplaneMet", "16,722"},
        {"stLateralPlaneMet", "4,512"}, {"stTotWetSurMet", "20,635"}, {"stDispMet", "130.1"},
        {"stTotalVolumeCubeM", "0.512"}, {"stTotalVolume_", "512 kg"}, {"stCOB_WL_Len_", "56.4"},
        {"stLCF_WL_Len_", "51.3"},      {"stMSC_", "0.687"},         {"stBC_", "0.369"},
        {"stWaterPlaneCo_", "0.664"},   {"stLateralPlaneCo_", "0.678"}, {"stPrisC_", "0.537"},
        {"stBowPrisC_", "0.500"},       {"stSternPrisC_", "0.580"},  {"stHalfAngEnt_", "20.1"},
        {"stHalfAngExit_", "30.2"},     {"stDispLenRatio_", "33.8"}, {"stFatnessRatio_", "1.21"}};
    // The carriage return in the note does not split it: the note stays one element of the vector,
    // which is why 47 lines are expected below.
    const std::vector<std::string> lines = ParticularsFile::ParticularsLines(
        "Generic", "070512_1430p_Generic", "05/12/07  14:30", shown, "Light, fast\rDay trips");
    const std::vector<std::string> expected = {
        "Generic: PARTICULARS",
        "",
        "File Name: 070512_1430p_Generic",
        "TAB Delimited File",
        "Created: 05/12/07  14:30",
        "KayakName: Generic",
        "Unless otherwise indicated all values expressed in metric units (cm) & (kg)",
        "Positions are expressed as distances from the bow of the boat",
        "Heights are expressed as distances from the waterline",
        "Heights expressed as negative numbers represent distances below the waterline",
        "",
        "Length (LOA)\t500.0",
        "Width (BOA)\t58.0",
        "Waterline Length (LWL)\t475.0",
        "Beam at Waterline (BWL)\t53.0",
        "Draft\t14.0",
        "",
        "Center of Buoyancy (LCB)\t287.7",
        "Center of Flotation (LCF)\t263.9",
        "Center of Lateral Area\t270.0",
        "",
        "Waterplace Area\t16,722",
        "Lateral Plane Area\t4,512",
        "",
        "Total Wetted Surface\t20,635",
        "Displacement (kg)\t130.1",
        "Total Volume (meters^3)\t0.512",
        "Total Volume (kg of water)\t512",
        "",
        "Center of Buoyancy % Waterline\t56.4",
        "Center of Flotation % Waterline\t51.3",
        "",
        "Midship Section Coefficient (Cm)\t0.687",
        "Block Coefficient (Cb)\t0.369",
        "Waterplane Coefficient (Cwp)\t0.664",
        "Lateral Place Coefficient\t0.678",
        "",
        "Prismatic Coefficient\t0.537",
        "Bow Prismatic Coefficient\t0.500",
        "Stern Prismatic Coefficient\t0.580",
        "",
        "Half Angle of Entry (le)\t20.1",
        "Half Angle of Exit (lx)\t30.2",
        "Displacement Length Ratio\t33.8",
        "Fatness Ratio\t1.21",
        "",
        "Design Notes\tLight, fast\rDay trips",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines.size(), 47u);
    // An empty name and note.
    const auto unnamed = ParticularsFile::ParticularsLines("", "070512_1430pFileSTP_", "x", shown, "");
    EXPECT_EQ(unnamed[0], ": PARTICULARS");
    EXPECT_EQ(unnamed[5], "KayakName: ");
    EXPECT_EQ(unnamed[46], "Design Notes\t");
}

TEST_F(ParticularsFileTest, ATwoParagraphNoteContinuesOnTheNextLineOfTheFile) {
    std::string last;
    // No shown values are passed, yet the rows keep their places: the note is still at index 46.
    // Its newline becomes a real line break in the file, so the parameters start at index 48
    // instead of 47.
    const auto file = ParticularsFile::Save(K(), {}, "Light, fast\nDay trips", last);
    ASSERT_TRUE(file);
    const std::vector<std::string> lines = readLines(*file);
    EXPECT_EQ(lines.at(46), "Design Notes\tLight, fast");
    EXPECT_EQ(lines.at(47), "Day trips");
    EXPECT_EQ(lines.at(48), "");  // the parameters' opening empty line
    EXPECT_EQ(lines.at(49), "Curve of Areas");
}

TEST_F(ParticularsFileTest, DesignParameters) {
    TwoIntArray deck;
    deck.append(3000, 400);
    deck.append(100, 5);  // out of order: written as stored
    K().SV->aiDeckLocHt = deck;
    // Stored lengths are in millimetres and areas in square millimetres, written in cm and cm².
    // 51049 / 100 = 510.49 is written as 510, and the half seam of 12 mm is doubled to 24 mm,
    // written 2.4.
    K().CA->iMaxArea = 51049;
    K().BV->iMinSeamHalf = 12;
    const std::vector<std::string> l = ParticularsFile::ParameterLines(K());
    ASSERT_EQ(l.size(), 52u);  // 50 fixed lines, one per deck point
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "Curve of Areas");
    EXPECT_EQ(l[2], "\tBow Parameter\t26");
    EXPECT_EQ(l[7], "\tLength\t500.0");
    EXPECT_EQ(l[8], "\tEnter\t20.0");
    EXPECT_EQ(l[11], "\tMaximum Area (cm^2)\t510");
    EXPECT_EQ(l[14], "Birdview");
    EXPECT_EQ(l[15], "\tSeam Bow Parameter\t50");
    EXPECT_EQ(l[28], "\tMinimum Seam Width\t2.4");
    EXPECT_EQ(l[29], "\tMinimum Keel Width\t.0");
    // The number format has no leading zero: nought is ".0", and a deck height of 5 mm is ".5"
    // further down.
    EXPECT_EQ(l[32], "Sideview");
    EXPECT_EQ(l[33], "\tSeam Bow Parameter\t60");
    EXPECT_EQ(l[47], "\tDeepest Draft\t14.0");
    EXPECT_EQ(l[49], "\tDeck Heights & Location");
    EXPECT_EQ(l[50], "\tLocation\t300.0\tHeight\t40.0");
    EXPECT_EQ(l[51], "\tLocation\t10.0\tHeight\t.5");
    // Without deck points the heading at index 49 remains and is the last line, so the stretch
    // does not shrink below its 50 fixed lines.
    K().SV->aiDeckLocHt = TwoIntArray();
    EXPECT_EQ(ParticularsFile::ParameterLines(K()).size(), 50u);
    K().CA->iLen = 12000;
    EXPECT_EQ(ParticularsFile::ParameterLines(K())[7], "\tLength\t1200.0");
}

TEST_F(ParticularsFileTest, SectionShapesConstraintsAndMeasurements) {
    std::vector<std::string> l = ParticularsFile::SectionLines(K());
    ASSERT_EQ(l.size(), 27u);
    EXPECT_EQ(l[0], "\tFlat_Angular\t1.0");
    EXPECT_EQ(l[3], "Cross-Section");
    EXPECT_EQ(l[4], "\tSide Type\tBezier");
    EXPECT_EQ(l[5], "\t\tStraight: Angular_Smooth\tNot Applicable");
    EXPECT_EQ(l[6], "\t\tBezier: Shallow_Full\t5");
    EXPECT_EQ(l[7], "\t\tBezier: 2nd\t5");
    EXPECT_EQ(l[8], "\tDeck Type\tSemiEllipse");
    // Rows that do not fit the chosen type are filled with "Not Applicable" and not left out, so
    // the indexes below hold for all types.
    for (size_t i = 9; i <= 12; ++i) EXPECT_NE(l[i].find("\tNot Applicable"), std::string::npos) << i;
    EXPECT_EQ(l[13], "\tConstraints");
    EXPECT_EQ(l[14], "\t\tMaximum Water Angle\t1.5707963267948");
    // Half of pi in radians, cut after 13 decimals; rounding would have ended it in 7949.
    EXPECT_EQ(l[15], "\t\tMaximum Keel Angle\t1.5707963267948");
    EXPECT_EQ(l[16], "\t\tArea Too Small To Specify Angle\t1500");
    EXPECT_EQ(l[17], "\t\tExtra Angle When Side Contraint\t0");
    EXPECT_EQ(l[20], "\tMeasurements (cm) at Representative Positions along Boat");
    // 5000 mm: 0 .. 2250 and 2750 .. 5000 every 250 mm, never the middle.
    std::string positions = "\tPosition from Bow";
    for (int p = 0; p <= 2250; p += 250) positions += "\t" + platform::Format(p * 0.1, "-#.#");
    for (int p = 2750; p <= 5000; p += 250) positions += "\t" + platform::Format(p * 0.1, "-#.#");
    EXPECT_EQ(l[21], positions);
    EXPECT_EQ(l[21].substr(0, 26), "\tPosition from Bow\t0\t25\t50");
    // At the bow tip deck and seam heights are the bow seam height, the draft its negative.
    auto cellsOf = [](const std::string& line) {
        // The rows begin with a tab, so cell 0 is empty, cell 1 the caption and cell 2 the value
        // at the bow tip.
        std::vector<std::string> c;
        std::istringstream in(line);
        std::string cell;
        while (std::getline(in, cell, '\t')) c.push_back(cell);
        return c;
    };
    EXPECT_EQ(cellsOf(l[22]).at(2), "33");
    EXPECT_EQ(cellsOf(l[23]).at(2), "33");
    EXPECT_EQ(cellsOf(l[26]).at(2), "-33");
    EXPECT_EQ(cellsOf(l[25]).at(2), "0");  // no waterline before the entry
    for (size_t i = 21; i <= 26; ++i) EXPECT_EQ(cellsOf(l[i]).size(), 22u) << i;  // empty, caption, 20 cells

    struct Case {
        int32_t length;
        size_t positions;
    };
    // Positions step 250 mm aft from the bow and forward from the stern, both stopping short of
    // the middle. For 5100 that is 0 to 2500 and 2600 to 5100, 11 each, so 22; for 5001 it is 0 to
    // 2250 (10) and 2501 to 5001 (11), so 21. A length of 0 gives no position, not even the bow.
    for (const Case c : {Case{5100, 22}, Case{5001, 21}, Case{0, 0}}) {
        K().CA->iLen = c.length;
        l = ParticularsFile::SectionLines(K());
        EXPECT_EQ(cellsOf(l[21]).size(), c.positions + 2) << c.length;
    }
    K().CA->iLen = 5100;
    EXPECT_NE(ParticularsFile::SectionLines(K())[21].find("\t250\t260\t285"), std::string::npos);
    K().CA->iLen = 5001;
    // 2500 is missing although the true middle is 2500.5: the result is that of a half length cut
    // to the whole number 2500, which is itself left out.
    EXPECT_NE(ParticularsFile::SectionLines(K())[21].find("\t225\t250.1\t275.1"), std::string::npos);
    K().CA->iLen = 0;
    EXPECT_EQ(ParticularsFile::SectionLines(K())[26], "\tDraft");
}

TEST_F(ParticularsFileTest, ShapeRowsByType) {
    // Type 1 is the straight side and the arched deck. Their own rows take values and the Bezier
    // rows turn to "Not Applicable", the reverse of what the default side type gives.
    K().XG->iSideType = 1;
    K().XG->iDeckType = 1;
    std::vector<std::string> l = ParticularsFile::SectionLines(K());
    EXPECT_EQ(l[5], "\t\tStraight: Angular_Smooth\t100");
    EXPECT_EQ(l[6], "\t\tBezier: Shallow_Full\tNot Applicable");
    EXPECT_EQ(l[9], "\t\tBezier: Shallow_Full\tNot Applicable");
    EXPECT_EQ(l[11], "\t\tArch: Arched_Flat\t0");
    EXPECT_EQ(l[12], "\t\tArch: Sharp_Round\t100");
    K().XG->iSideType = 3;
    K().XG->iDeckType = 2;
    l = ParticularsFile::SectionLines(K());
    EXPECT_EQ(l[4], "\tSide Type\tSponson");
    for (size_t i = 5; i <= 7; ++i) EXPECT_NE(l[i].find("Not Applicable"), std::string::npos);
    EXPECT_EQ(l[9], "\t\tBezier: Shallow_Full\t5");
    EXPECT_EQ(l[12], "\t\tArch: Sharp_Round\tNot Applicable");
    // A type number outside the known ones is written as "Unspecified" and does not stop the
    // report.
    K().XG->iSideType = 7;
    EXPECT_EQ(ParticularsFile::SectionLines(K())[4], "\tSide Type\tUnspecified");
}

TEST_F(ParticularsFileTest, AFolderThatCannotBeMadeIsReportedAndNothingConfirmed) {
    // A file where the folder should be: the folder cannot be made.
    { std::ofstream(Reports()) << "x"; }
    std::string last;
    EXPECT_FALSE(ParticularsFile::Save(K(), {}, "", last));
    ASSERT_EQ(services.messages.size(), 1u);
    // rfind with position 0 looks at the start alone, so a result of 0 means that the message
    // begins with this text.
    EXPECT_EQ(services.messages[0].rfind(ParticularsFile::kNotSaved, 0), 0u);
    EXPECT_NE(services.messages[0].find(Reports().string()), std::string::npos);
    EXPECT_EQ(services.messages[0].find("saved in the folder"), std::string::npos);
    // The whole message: the fixed text, the folder's path, two carriage returns and the system's
    // reason.
    EXPECT_EQ(services.messages[0], std::string(ParticularsFile::kNotSaved) + Reports().string() + "\r\rNot a directory");
}

// Before: the message said which file and dropped why.
TEST_F(ParticularsFileTest, AFileThatCannotBeWrittenIsReportedWithItsCause) {
    // The folder has to exist before it becomes read-only; otherwise making it would fail first
    // and the test would not reach the writing of the file.
    std::filesystem::create_directories(Reports());
    // The lambda's findings come back as text. Should there be no message or several, "not one
    // message" is returned, which fails the comparisons below and shows up in their output.
    const std::string message = platformtest::OnReadOnlyFolder(Reports().string(), [&] {
        std::string last;
        EXPECT_FALSE(ParticularsFile::Save(K(), {}, "", last));
        return services.messages.size() == 1 ? services.messages[0] : std::string("not one message");
    });
    if (message == "skip") GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(message.rfind(std::string(ParticularsFile::kNotSaved) + Reports().string() + "/", 0), 0u) << message;
    EXPECT_NE(message.find("\r\rCannot create the file " + Reports().string() + "/"), std::string::npos) << message;
    // Compares the tail of the message, since the file name in the middle is not spelled out here.
    EXPECT_EQ(message.substr(message.size() - std::string(": Read-only file system").size()), ": Read-only file system")
        << message;
}

TEST_F(ParticularsFileTest, ASaveCreatesTheFolderAndLeavesOtherFilesAlone) {
    std::filesystem::create_directories(Reports());
    { std::ofstream(Reports() / "other") << "keep"; }
    std::string last;
    const auto file = ParticularsFile::Save(K(), {}, "", last);
    ASSERT_TRUE(file);
    EXPECT_EQ(readLines(Reports() / "other"), std::vector<std::string>{"keep"});
    // After a first save the caller's variable holds the minute stamp, ready for the next call.
    EXPECT_EQ(last, "070512_1430");
    // No temporary file stays beside the report.
    size_t count = 0;
    for (const auto& e : std::filesystem::directory_iterator(Reports())) (void)e, ++count;
    EXPECT_EQ(count, 2u);
    const auto lines = readLines(*file);
    // Particulars (47 with a note of one line), parameters (50 and one for each deck point, uBound
    // being the last index) and sections (27) follow one another with nothing added between them.
    EXPECT_EQ(lines.size(), 47u + 50u + static_cast<size_t>(K().SV->aiDeckLocHt.uBound() + 1) + 27u);
    EXPECT_EQ(lines.back().substr(0, 6), "\tDraft");
}

}  // namespace
