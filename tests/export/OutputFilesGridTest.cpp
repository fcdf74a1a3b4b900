// The grid text files: names (cleaned, never replacing an earlier file), the
// X-Y pair file byte for byte on a hand-worked design, the positions, the end
// rows, the XYZ and Y-in-X layouts, and a failure that is never shown as success.
#include "export/OutputFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <functional>
#include <locale>

#include "OutputFilesFixture.h"
#include "model/curves/CurveArea.h"
#include "model/design/UpToDateManager.h"
#include "platform/NumberText.h"
#include "support/SeededDesign.h"
#include "model/curves/Birdview.h"
#include "model/curves/GeneralMethods.h"
#include "model/curves/Sideview.h"

namespace {

using OutputFiles::OutputOptions;

TEST_F(OutputFilesTest, FileNamesFromStampNameAndTag) {
    struct Case {
        std::string design;
        int32_t form;
        size_t chars;
        std::string tag, expected;
    };
    const Case cases[] = {
        {"Greenland Expedition", 3, 15, "DEFA", "080305_1407Greenland Exped_DEFA"},
        {"Greenland Expedition", 5, 13, "xsSTPF", "0803051407Greenland Exp_xsSTPF"},
        {"Greenland Expedition", 5, 13, "pfSTPF", "0803051407Greenland Exp_pfSTPF"},
        {"Greenland Expedition", 5, 15, "STPF", "0803051407Greenland Exped_STPF"},
        {"", 3, 15, "DEFA", "080305_1407_DEFA"},
        // A path separator becomes "_", so the file stays in its folder and the
        // cut falls where it falls for a name without one; control characters
        // go before the cut. Every dot stays, leading ones too: behind the
        // stamp they neither hide the file nor name a folder.
        {"Sea/Kayak", 3, 15, "DEFA", "080305_1407Sea_Kayak_DEFA"},
        {"Greenland/Expedition", 3, 15, "DEFA", "080305_1407Greenland_Exped_DEFA"},
        {"Greenland\\Expedition", 5, 13, "xsSTPF", "0803051407Greenland_Exp_xsSTPF"},
        {"a/../b", 3, 15, "DEFA", "080305_1407a_.._b_DEFA"},
        {"../..\\x\ty", 3, 15, "XYZ", "080305_1407.._.._xy_XYZ"},
        {"..\t\t..Long Name Here", 3, 15, "YXcl", "080305_1407....Long Name H_YXcl"},
        {".Boat.v2", 3, 15, "DEFA", "080305_1407.Boat.v2_DEFA"},
        {".Boat.v2", 5, 13, "xsSTPF", "0803051407.Boat.v2_xsSTPF"},
        {"..", 3, 15, "DEFA", "080305_1407.._DEFA"},
        {"..", 5, 13, "pfSTPF", "0803051407.._pfSTPF"},
        {"/", 5, 15, "STPF", "0803051407__STPF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OutputFiles::BaseName(c.design, c.form, c.chars, c.tag), c.expected) << c.design;
        // The sweep of killed writes knows the name, and its "-N", as the writer's own.
        const platform::FileNames::StampedShape shape = OutputFiles::BaseShape(c.design, c.form, c.chars, c.tag);
        EXPECT_TRUE(shape.Has(c.expected)) << c.design;
        EXPECT_TRUE(shape.Has(c.expected + "-2")) << c.design;
    }
}

TEST_F(OutputFilesTest, CentimetreTexts) {
    struct Case {
        double mm;
        int32_t decimals;
        const char* text;
    };
    const Case cases[] = {{2350, 0, "235"},       {2345.6, 2, "234.56"}, {5, 2, ".50"},
                          {-123, 2, "-12.30"},    {0, 2, ".00"},         {-32.5, 2, "-3.25"},
                          {-14.66, 2, "-1.47"},   {-99999, 2, "-9999.90"}, {412, 2, "41.20"}};
    for (const Case& c : cases) EXPECT_EQ(GeneralMethods::sMm2Cm(c.mm, c.decimals), c.text) << c.mm;
}

TEST_F(OutputFilesTest, PairPositions) {
    struct Case {
        int32_t start, end, interval;
        std::vector<int32_t> cm;
    };
    const Case cases[] = {{0, 50, 10, {10, 20, 30, 40, 50}},
                          {0, 3, 5, {1}},
                          {12, 40, 10, {12, 22, 32}},
                          {30, 20, 5, {}},
                          {5, 5, 5, {5}}};
    for (const Case& c : cases)
        EXPECT_EQ(OutputFiles::PairPositionsCm(c.start, c.end, c.interval), c.cm) << c.start << " " << c.end;
}

// Deck: S + (D - S) sqrt(1 - (x/W)^2); with W 250, D 400, S 300 that is 400,
// 397.08, 387.73, 369.40 and 328.00 mm at 0, 60, ..., 240. Hull type 6 with F
// 100, no keel strip, w 250: -100 + 100 x / 250.
TEST_F(OutputFilesTest, PairFileWholeText) {
    K().sName = "Tiny";
    Put(10, 250, 250, 300, 400, 100);
    Put(20, 50, 50, 300, 350, 40);
    OutputOptions o;
    o.startCm = 10;
    o.endCm = 20;
    o.intervalCm = 10;
    o.gridStep = 60;
    const auto path = OutputFiles::CreateGridFile(K(), o);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path().string(), (Folder() / "StrakeonGrids").string());
    EXPECT_EQ(path->filename().string(), "080305_1407Tiny_DEFA");
    const std::string heading = "DECK/HULL\tPosition(Z)\tDepth\tMidline Height\t1/2 Waterline Width\t\t\t\n";
    const std::string expected =
        "DEFA: COMPLETE VALUES AT POSITION\n"
        "DEFA: DEFAult Output\n"
        "File Name: 080305_1407Tiny_DEFA\n"
        "TAB Delimited File\n"
        "Created: 03/05/08  14:07\n"
        "KayakName: Tiny\n"
        "All values expressed in metric units (cm)\n"
        "Positions are expressed as distances from the bow of the boat\n"
        "Heights are expressed as distances from the waterline\n"
        "Heights expressed as negative numbers represent distances below the waterline\n"
        "Y Values are the heights\n"
        "X Values are the widths\n"
        "Z Values are the positions from the bow, zero is the bow\n"
        "Each pair of lines in the spreadsheet numerically describes a cross-section of the kayak by providing a "
        "grid of X and Y values\n"
        "\n\nDECK VALUES -- hull values are further down\n\n\n" +
        heading +
        "DECK\t10\t-10.00\t40.00\t25.00\tSeam Width\t25.00\tX (Width)\t.0\t6.0\t12.0\t18.0\t24.0\n"
        "\t\t\t\t\tSeam Height\t30.00\tY (Height)\t40.00\t39.71\t38.77\t36.94\t32.80\n"
        "DECK\t20\t-4.00\t35.00\t5.00\tSeam Width\t5.00\tX (Width)\t.0\n"
        "\t\t\t\t\tSeam Height\t30.00\tY (Height)\t35.00\n"
        "\n\nHULL VALUES -- deck values are above\n\n\n" +
        heading +
        "HULL\t10\t-10.00\t40.00\t25.00\tSeam Width\t25.00\tX (Width)\t.0\t6.0\t12.0\t18.0\t24.0\n"
        "\t\t\t\t\tSeam Height\t30.00\tY (Height)\t-10.00\t-7.60\t-5.20\t-2.80\t-.40\n"
        "HULL\t20\t-4.00\t35.00\t5.00\tSeam Width\t5.00\tX (Width)\t.0\n"
        "\t\t\t\t\tSeam Height\t30.00\tY (Height)\t-4.00\n";
    EXPECT_EQ(ReadAll(*path), expected);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Data on this kayak saved as a text file \r\r" + path->string() +
                                        "\r\rin the folder StrakeonGrids. This file may be examined with programs "
                                        "such as Excel or Word.");
}

TEST_F(OutputFilesTest, PairFileCommaSkinLinesAndBowEndRows) {
    K().SV->iSeamHtBow = 412;
    for (int s = 1; s <= 5; ++s) Put(s, 100, 100, 300, 400, 100);
    OutputOptions o;
    o.delimiter = ",";
    o.startCm = 0;
    o.endCm = 3;
    o.intervalCm = 5;
    o.gridSkin = true;
    o.gridSkinMm = 3;
    const auto lines = OutputFiles::PairFileLines(K(), o, "x");
    ASSERT_GE(lines.size(), 30u);
    EXPECT_EQ(lines[3], "COMMA Delimited File");
    EXPECT_EQ(lines[14], "** A SKIN thickness has been specified: 3 mm **");
    EXPECT_EQ(lines[15], "** Therefore the values represent a surface that is 3 mm deep to the outside design surface ** ");
    EXPECT_EQ(lines[16],
              "** The reference values on the left (Depth, Midline Height etc) still refer to the outer surface of the "
              "design ** ");
    EXPECT_EQ(lines[19], "DECK VALUES -- hull values are further down");
    EXPECT_EQ(lines[22], "DECK/HULL,Position(Z),Depth,Midline Height,1/2 Waterline Width,,,");
    EXPECT_EQ(lines[23], "DECK,0,41.20,41.20,0,Seam Width,0,X (Width),0");
    EXPECT_EQ(lines[24], ",,,,,Seam Height,41.20,Y (Height),41.20");
    // One position, 1 cm; with the skin the X values stop at W - 3 = 97 mm.
    EXPECT_EQ(lines[25], "DECK,1,-10.00,40.00,10.00,Seam Width,10.00,X (Width),.0,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,9.0");
    EXPECT_EQ(Fields(lines[26], ',').size(), 18u);
    EXPECT_EQ(lines[27], "");
    EXPECT_EQ(lines[29], "HULL VALUES -- deck values are above");
    EXPECT_EQ(lines[33].substr(0, 7), "HULL,1,");
    EXPECT_EQ(lines.size(), 35u);  // no end rows in the hull block
}

TEST_F(OutputFilesTest, PairRowCountsAndSternEndRows) {
    struct Case {
        double W;
        size_t values;
    };
    const Case cases[] = {{297.4, 30}, {300.0, 31}, {7.0, 1}};
    OutputOptions o;
    for (const Case& c : cases) {
        Put(10, c.W, c.W, 300, 400, 100);
        const auto rows = OutputFiles::PairRows(K(), 100, "HULL", o, std::nullopt);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(Fields(rows[0], '\t').size(), 8 + c.values) << c.W;
        EXPECT_EQ(Fields(rows[1], '\t').size(), 8 + c.values) << c.W;
    }
    const int32_t last = K().iLen / 10;
    K().SV->iSeamHtStern = 250;
    Put(last, 0, 0, 250, 250, -250);
    EXPECT_EQ(OutputFiles::PairRows(K(), K().iLen, "HULL", o, std::nullopt).size(), 2u);
    const auto deck = OutputFiles::PairRows(K(), K().iLen, "DECK", o, std::nullopt);
    ASSERT_EQ(deck.size(), 4u);
    EXPECT_EQ(deck[2], "DECK\t500\t25.00\t25.00\t0\tSeam Width\t0\tX (Width)\t0");
    EXPECT_TRUE(OutputFiles::PairEndRows(K(), 2500, "\t").empty());
}

// Seam 287.46, waterline 265.3, draft 120, g 10 (hull line from (0, -120) to
// (265.3, 0)).
TEST_F(OutputFilesTest, XyzRows) {
    Put(250, 287.46, 265.3, 300, 400, 120);
    OutputOptions o;
    o.positions = {2500};
    const auto lines = OutputFiles::XyzFileLines(K(), o);
    ASSERT_EQ(lines.size(), 29u + 1 + 27 + 1 + 2);
    std::vector<std::string> x;
    for (const std::string& l : lines) {
        const auto f = Fields(l, '\t');
        ASSERT_EQ(f.size(), 3u) << l;
        EXPECT_EQ(f[2], "250");
        x.push_back(f[0]);
    }
    EXPECT_EQ(x[0], ".0");
    EXPECT_EQ(x[28], "28.0");
    EXPECT_EQ(x[29], "28.75");
    EXPECT_EQ(lines[30], ".0\t-12.00\t250");
    EXPECT_EQ(x[56], "26.0");
    EXPECT_EQ(lines[57], "26.53\t.00\t250");
    EXPECT_EQ(x[58], "27.0");
    EXPECT_EQ(x[59], "28.0");

    struct NoSeamRow {
        double W;
        int32_t g;
        size_t deckRows;
    };
    for (const NoSeamRow& c : {NoSeamRow{291.0, 20, 15}, NoSeamRow{290.004, 10, 30}}) {
        Put(250, c.W, 100, 300, 400, 0);
        o.gridStep = c.g;
        o.delimiter = ",";
        const auto l = OutputFiles::XyzFileLines(K(), o);
        // Deck rows only on the grid; the hull block follows with X ".0".
        EXPECT_EQ(l[c.deckRows - 1].substr(0, 5), c.g == 20 ? "28.0," : "29.0,") << c.W;
        EXPECT_EQ(l[c.deckRows].substr(0, 3), ".0,") << c.W;
    }
    o.positions.clear();
    EXPECT_TRUE(OutputFiles::XyzFileLines(K(), o).empty());
}

TEST_F(OutputFilesTest, ColumnFileHeadsAndRows) {
    Put(250, 250, 250, 300, 400, 100);
    Put(260, 45, 45, 300, 400, 100);
    OutputOptions o;
    o.positions = {2500, 2600};
    K().BV->iMaxSeamWth = 580;
    auto lines = OutputFiles::ColumnFileLines(K(), o, "f");
    ASSERT_EQ(lines.size(), 14u + 4 + 2 + 2 + 5 + 2 + 2 + 1);
    EXPECT_EQ(lines[1], "YXcl: YX Columns");
    EXPECT_EQ(lines[13], "There are columns of Y values at given X values. The X values are at the head of the column");
    EXPECT_EQ(lines[16], "COLUMNS OF Y DECK VALUES AT SPECIFIED X VALUES -- hull values are further down");
    EXPECT_EQ(lines[18], "\t\t\t\t\t\tHeight(Y) values at Width(X) intervals of 1.0 cm");
    const auto heads = Fields(lines[19], '\t');
    ASSERT_EQ(heads.size(), 37u);  // 36 cells and the empty text after the trailing delimiter
    EXPECT_EQ(heads[5], "Width(X)->");
    EXPECT_EQ(heads[6], ".0");
    EXPECT_EQ(heads[35], "29.0");
    EXPECT_EQ(heads[36], "");
    // Rows: five cells, an empty one, a height per 10 mm up to the seam, no trailing delimiter.
    EXPECT_EQ(Fields(lines[20], '\t').size(), 6u + 26);
    EXPECT_EQ(lines[20].substr(0, 39), "DECK\t250\t25.00\t25.00\t30.00\t\t40.00\t39.99");
    EXPECT_EQ(lines[21], "DECK\t260\t4.50\t4.50\t30.00\t\t40.00\t39.75\t38.96\t37.45\t34.58");
    EXPECT_EQ(Fields(lines[21], '\t').size(), 6u + 5);
    EXPECT_NE(lines[21].back(), '\t');
    EXPECT_EQ(lines[25], "COLUMNS OF Y HULL VALUES AT SPECIFIED X VALUES -- deck values are above");
    EXPECT_EQ(lines[29].substr(0, 34), "HULL\t250\t25.00\t25.00\t30.00\t\t-10.00");
    EXPECT_EQ(lines.back(), "");

    K().BV->iMaxSeamWth = 581;
    o.gridStep = 20;
    o.delimiter = ",";
    lines = OutputFiles::ColumnFileLines(K(), o, "f");
    EXPECT_EQ(lines[3], "COMMA Delimited File");
    EXPECT_EQ(lines[18].substr(0, 7), ",,,,,,H");
    EXPECT_EQ(Fields(lines[19], ',').size(), 6u + 15 + 1);
}

TEST_F(OutputFilesTest, SecondFileInTheSameMinuteGetsANewName) {
    K().sName = "Tiny";
    Put(10, 50, 50, 300, 350, 40);
    OutputOptions o;
    o.gridType = OutputFiles::GridType::XYZ;
    o.positions = {100};
    const auto first = OutputFiles::CreateGridFile(K(), o);
    const auto second = OutputFiles::CreateGridFile(K(), o);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename().string(), "080305_1407Tiny_XYZ");
    EXPECT_EQ(second->filename().string(), "080305_1407Tiny_XYZ-2");
    EXPECT_EQ(ReadLines(*first), ReadLines(*second));
    o.gridType = OutputFiles::GridType::Y_XColumn;
    const auto third = OutputFiles::CreateGridFile(K(), o);
    ASSERT_TRUE(third);
    EXPECT_EQ(ReadLines(*third)[2], "File Name: 080305_1407Tiny_YXcl");
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_NE(services.messages[1].find(second->string()), std::string::npos);
}

// Every file named from the design: a separator in the name is written as "_"
// in the name of a file that lies in the writer's own folder, the dots stay,
// and the file's own name line says that name.
TEST_F(OutputFilesTest, SeparatorsInTheDesignNameBecomeUnderscoresInEveryFileName) {
    K().sName = "../Sea/Kayak\\Mk2";
    Put(10, 50, 50, 300, 350, 40);
    OutputOptions o;
    o.positions = {100};
    o.bow = true;
    auto grid = [&](OutputFiles::GridType type) {
        o.gridType = type;
        return OutputFiles::CreateGridFile(K(), o);
    };
    struct Case {
        std::function<std::optional<platform::Path>()> write;
        const char* folder;
        const char* name;
        int nameLine;  // where the file names itself; -1 where it does not
    };
    const Case cases[] = {
        {[&] { return grid(OutputFiles::GridType::XY_Pair); }, "StrakeonGrids", "080305_1407.._Sea_Kayak_Mk_DEFA", 2},
        {[&] { return grid(OutputFiles::GridType::Y_XColumn); }, "StrakeonGrids", "080305_1407.._Sea_Kayak_Mk_YXcl", 2},
        {[&] { return grid(OutputFiles::GridType::XYZ); }, "StrakeonGrids", "080305_1407.._Sea_Kayak_Mk_XYZ", -1},
        {[&] { return OutputFiles::PrintSectionsFile(K(), o); }, "StrakeonPrint", "0803051407.._Sea_Kayak__xsSTPF", -1},
        {[&] { return OutputFiles::PrintProfileFile(K(), o); }, "StrakeonPrint", "0803051407.._Sea_Kayak__pfSTPF", 1},
        {[&] { return OutputFiles::PrintSectionsFileOlder(K(), o); }, "StrakeonPrint", "0803051407.._Sea_Kayak_Mk_STPF",
         -1},
    };
    for (const Case& c : cases) {
        const std::optional<platform::Path> written = c.write();
        ASSERT_TRUE(written) << c.name;
        EXPECT_EQ(*written, Folder() / c.folder / c.name);
        EXPECT_TRUE(std::filesystem::is_regular_file(*written)) << c.name;
        if (c.nameLine < 0) continue;
        const std::vector<std::string> lines = ReadLines(*written);
        ASSERT_GT(lines.size(), static_cast<size_t>(c.nameLine)) << c.name;
        EXPECT_NE(lines[static_cast<size_t>(c.nameLine)].find(c.name), std::string::npos) << c.name;
    }
    // Nothing made a folder of a piece of the name.
    for (const auto& e : std::filesystem::recursive_directory_iterator(Folder()))
        EXPECT_FALSE(e.is_directory() && e.path().parent_path() != Folder()) << e.path();
}

TEST_F(OutputFilesTest, UnwritableFolderGivesOneFailureAndNoFile) {
    // A file where the folder should be: the folder cannot be made.
    { std::ofstream(Folder() / "StrakeonGrids") << "in the way"; }
    Put(10, 50, 50, 300, 350, 40);
    OutputOptions o;
    o.startCm = 10;
    o.endCm = 10;
    EXPECT_FALSE(OutputFiles::CreateGridFile(K(), o));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].rfind(OutputFiles::kNotWritten, 0), 0u);
    EXPECT_EQ(services.messages[0].find("saved"), std::string::npos);
    // Before: the cause was dropped.
    EXPECT_TRUE(services.messages[0].ends_with("\r\rThe folder " + (Folder() / "StrakeonGrids").string() +
                                               " could not be made.\r\rNot a directory"))
        << services.messages[0];
    EXPECT_EQ(ReadAll(Folder() / "StrakeonGrids"), "in the way");
}

TEST_F(OutputFilesTest, PositionOutsideTheHullIsAFailureNotACrash) {
    Put(10, 50, 50, 300, 350, 40);
    OutputOptions o;
    o.gridType = OutputFiles::GridType::XYZ;
    o.positions = {100, 999990};
    EXPECT_FALSE(OutputFiles::CreateGridFile(K(), o));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].rfind(OutputFiles::kNotWritten, 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "StrakeonGrids" / "080305_1407Generic_XYZ"));
    // Nothing half-written is left in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(Folder() / "StrakeonGrids"));
}

struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(OutputFilesTest, PointWhateverTheLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // A comma-decimal C locale where one is installed, and always a C++ global
    // locale with a comma decimal point and grouping.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    Put(10, 2500, 2500, 3000, 4000, 1000);
    OutputOptions o;
    o.gridStep = 20;
    const auto row = OutputFiles::ColumnRow(K(), 100, "DECK", o, std::nullopt);
    std::locale::global(previous);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(row.rfind("DECK\t10\t250.00\t250.00\t300.00\t\t400.00\t400.00\t399.99\t", 0), 0u) << row;
}

// An end section whose keel lies above the water has no underwater outline:
// the row without skin reads the marker there, and the row with a skin must
// read the same marker rather than -9998.90 (the marker moved by the skin) or
// heights drawn towards it, which a reader filtering on the marker misses.
// Random design 7, station 5, skin 10 mm, the default 10 mm grid.
class MissingPointRows : public FreshDesign {};

TEST_F(MissingPointRows, ColumnRowKeepsTheMarkerWithAndWithoutSkin) {
    Kayak& k = testsupport::SeededDesign(7);
    OutputOptions o;
    o.delimiter = ",";
    const std::string skin = OutputFiles::ColumnRow(k, 50, "HULL", o, 10);
    const std::string plain = OutputFiles::ColumnRow(k, 50, "HULL", o, std::nullopt);
    auto heights = [](const std::string& row) {
        std::vector<std::string> cells;
        std::string cell;
        for (char c : row + ",") {
            if (c != ',') {
                cell += c;
                continue;
            }
            cells.push_back(cell);
            cell.clear();
        }
        return std::vector<std::string>(cells.begin() + 6, cells.end());
    };
    const std::vector<std::string> withSkin = heights(skin), without = heights(plain);
    // The keel raised by the skin on the centreline, then the missing point
    // (it read -9998.90).
    ASSERT_GE(withSkin.size(), 3u) << skin;
    EXPECT_EQ(withSkin[0], "29.62") << skin;
    EXPECT_EQ(withSkin[1], "-9999.90") << skin;
    EXPECT_NE(std::find(without.begin(), without.end(), "-9999.90"), without.end()) << plain;
    // Every other cell of either row is a height of the hull, metres from the marker.
    for (const auto* cells : {&withSkin, &without}) {
        for (const std::string& c : *cells) {
            if (c == "-9999.90") continue;
            EXPECT_GT(platform::Val(c), -1000.0) << c;
        }
    }
    // The reference cells stay those of the outer surface.
    EXPECT_EQ(skin.substr(0, skin.find(",,")), plain.substr(0, plain.find(",,")));
}

}  // namespace
