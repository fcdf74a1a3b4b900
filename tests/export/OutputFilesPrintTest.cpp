// The print files: the cross-section file at its scales with and without the
// skin line (rows worked by hand on a straight bottom), no stroke to a missing
// outline point, the older millimetre file, the bow and stern profile file
// with its clamped length, and the closing messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OutputFilesFixture.h"
#include "export/OutputFiles.h"
#include "model/curves/Sideview.h"
#include "platform/NumberText.h"

namespace {

using OutputFiles::OutputOptions;


// Checks the line lists built for the print files and the files written from them, on hand-made
// sections. Tests take the lines from the builder functions and compare fixed indices, so an added
// or dropped header line shifts the expectations after it. The file-writing functions are then
// checked for name, folder and closing message. All PrintFileTest cases start from one long-named
// design with a worked section at 2500 mm, and add further stations where they need them.
class PrintFileTest : public OutputFilesTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it fills the section list that Put writes into, and a
        // section placed earlier would be replaced by its blank ones.
        OutputFilesTest::SetUp();
        K().sName = "Greenland Expedition";
        // Station 250 lies at 2500 mm, since stations are 10 mm apart. Its bottom runs straight
        // from (0, -140) to (300, 0); as seam and waterline half-widths are both 300, the side
        // above is vertical up to the seam at (300, 200).
        Put(250, 300, 300, 200, 350, 140);
    }
};

// The fast two-decimal text must equal the runtime's masks everywhere,
// halves judged on the 15-digit text included.
TEST(TwoDecimalsTest, SameAsTheMasks) {
    std::vector<double> values = {0.0,    -0.0,  0.004,  -0.004, 0.005,   -0.005, 1.005,  2.675, -2.675,
                                  0.125,  -0.125, 75.0,  -35.0,  18.75,   99.995, -99.995, 1e7,  -1e7 - 0.5,
                                  123456.785, 0.0049999999, -0.0050000001, 9999999.994};
    // A fixed seed gives the same numbers in each run, so a failing value can be reproduced. The
    // multiplication is meant to wrap modulo 2^64, which unsigned arithmetic defines.
    uint64_t seed = 12345;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2^53 give a double from 0 up to but not including 1, with no
        // rounding.
        const double unit = static_cast<double>(seed >> 11) / 9007199254740992.0;
        // Odd rounds stay within 1000 of zero, even rounds within a million, so short and long
        // integer parts both occur.
        values.push_back((unit - 0.5) * (i % 2 ? 2000.0 : 2e6));
        // A number of three decimals within 100 of zero, shifted by -0.005, 0 or 0.005 in turn.
        // This lands many values on or next to a rounding half: 12.34 becomes 12.345, for example.
        values.push_back(std::round((unit - 0.5) * 200000.0) / 1000.0 + 0.005 * (i % 3 - 1));
    }
    for (double v : values) {
        EXPECT_EQ(OutputFiles::TwoDecimals(v), platform::Format(v, "-0.00")) << v;
        EXPECT_EQ(OutputFiles::TwoDecimals(v), platform::Format(v, "0.00")) << v;
    }
}

// Scale numbers count from 1, the arrays from 0, hence i - 1. The factors are compared exactly, so
// a sixth and two thirds must be the nearest doubles and not shortened decimals.
TEST_F(PrintFileTest, ScaleTable) {
    const char* labels[] = {"1/16 size", "1/10 size", "1/8 size", "1/6 size", "1/5 size",
                            "1/4 size",  "1/2 size",  "2/3 size", "3/4 size", "Lifesize"};
    const double factors[] = {0.0625, 0.1, 0.125, 1.0 / 6.0, 0.2, 0.25, 0.5, 2.0 / 3.0, 0.75, 1.0};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_STREQ(OutputFiles::ScaleOf(i).label, labels[i - 1]);
        EXPECT_EQ(OutputFiles::ScaleOf(i).factor, factors[i - 1]);
    }
}

// Indices used below: 0 to 15 are the header and the hull's titles, 16 the hull count, 17 to 93
// its rows, 94 to 96 the deck's titles and count, and 97 onwards the deck rows.
TEST_F(PrintFileTest, HeaderAndRowsAtAQuarter) {
    OutputOptions o;
    o.positions = {2500};
    o.scale = 6;
    o.intervalText = "5";
    const auto l = OutputFiles::PrintSectionsLines(K(), o);
    const std::vector<std::string> head = {"xsSTPF - Strakeon Print File", "Greenland Expedition", "03/05/08  14:07",
                                           "Skin NO", "0", "Cross-sections", "1", "Interval", "5", "Scale",
                                           "1/4 size", "0.25", "250", "POINT250", "HULL250",
                                           "Points on circumference"};
    ASSERT_GT(l.size(), head.size());
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]) << i;
    // Hull: keel, walked points at x = 1, 5, ..., 297 (the bottom rises 1.87 mm
    // per 4 mm, so every step is along x), seam: 77 rows.
    EXPECT_EQ(l[16], "77");
    EXPECT_EQ(l[17], "0.00\t-35.00");
    EXPECT_EQ(l[18], "0.25\t-34.88");  // (1, -139.533) / 4
    EXPECT_EQ(l[93], "75.00\t50.00");  // seam (300, 200) / 4
    EXPECT_EQ(l[94], "DECK250");
    EXPECT_EQ(l[95], "Points on circumference");
    EXPECT_EQ(l[97], "0.00\t87.50");
    EXPECT_EQ(l.back(), "75.00\t50.00");
    // The deck count must match the rows that really follow, here those from index 97 to the end.
    EXPECT_EQ(std::stoul(l[96]), l.size() - 97);
    // Titles and counts hold no tab, so the tab picks out the point rows; without a skin these
    // carry x and y alone.
    for (size_t i = 17; i < l.size(); ++i)
        if (l[i].find('\t') != std::string::npos) {
            EXPECT_EQ(Fields(l[i], '\t').size(), 2u) << l[i];
        }

    // At 1/16 the seam is (300, 200) / 16 and still sits at index 93: the walk steps over the
    // full-size outline, so the scale changes the values but not the number of rows.
    o.scale = 1;
    EXPECT_EQ(OutputFiles::PrintSectionsLines(K(), o)[93], "18.75\t12.50");
}

// No scale is set, so this also pins the default, lifesize with factor 1. With a skin each point
// row has four values: outer x and y, then inner x and y.
TEST_F(PrintFileTest, SkinLineLifesize) {
    OutputOptions o;
    o.positions = {2500};
    o.paperSkin = true;
    o.paperSkinMm = 3;
    const auto l = OutputFiles::PrintSectionsLines(K(), o);
    EXPECT_EQ(l[3], "Skin YES");
    EXPECT_EQ(l[4], "3");
    EXPECT_EQ(l[11], "1");
    // End points do not use a chord normal. The keel moves straight up by the skin, the deck
    // centre straight down (350 to 347), and the seam straight inwards at the same height (300 to
    // 297).
    EXPECT_EQ(l[17], "0.00\t-140.00\t0.00\t-137.00");
    // Second walked point (5, -137.667) over the chord from the keel: midpoint
    // (2.5, -138.833), chord 5.5177 long, moved 3 up its normal: (1.231, -136.115).
    EXPECT_EQ(l[19], "5.00\t-137.67\t1.23\t-136.11");
    EXPECT_EQ(l[93], "300.00\t200.00\t297.00\t200.00");
    EXPECT_EQ(l[97], "0.00\t350.00\t0.00\t347.00");
    EXPECT_EQ(l.back(), "300.00\t200.00\t297.00\t200.00");
    for (size_t i = 17; i < l.size(); ++i) {
        if (l[i].find('\t') == std::string::npos) continue;
        {
            const auto f = Fields(l[i], '\t');
            ASSERT_EQ(f.size(), 4u) << l[i];
            // Inner points never leave the half they belong to.
            EXPECT_GE(platform::Val(f[2]), 0.0);
            // Rows before 94 belong to the hull and must stay at or below the seam height of 200;
            // rows after 96 belong to the deck and must stay at or above it.
            if (i < 94) {
                EXPECT_LE(platform::Val(f[3]), 200.0);
            }
            if (i > 96) {
                EXPECT_GE(platform::Val(f[3]), 200.0);
            }
        }
    }
}

TEST_F(PrintFileTest, MissingOutlinePointsAreLeftOut) {
    // Bottom type 0: the underwater hull has no point between centre and waterline.
    Put(260, 250, 250, 200, 350, 140, 0);
    OutputOptions o;
    o.positions = {2600};
    o.paperSkin = true;
    // The real coordinates here reach 350 mm at most, so a limit of 1000 catches the missing-point
    // marker even after the skin has moved it. Header lines pass through the same check.
    for (const auto& lines : {OutputFiles::PrintSectionsLines(K(), o), OutputFiles::PrintSectionsOlderLines(K(), o)})
        for (const std::string& line : lines)
            for (const std::string& f : Fields(line, '\t'))
                EXPECT_LT(std::fabs(platform::Val(f)), 1000.0) << line;
    const auto l = OutputFiles::PrintSectionsLines(K(), o);
    EXPECT_EQ(l[16], "2");  // keel and seam
}

TEST_F(PrintFileTest, TinyDeckKeepsCentreAndSeamOnly) {
    // Seam half-width 0.5 mm: the first walked point, 1 mm out, has no deck point
    // and is left out rather than written as -99999.
    Put(270, 0.5, 0.5, 200, 210, 10);
    OutputOptions o;
    o.positions = {2700};
    const auto l = OutputFiles::PrintSectionsLines(K(), o);
    const auto deck = std::find(l.begin(), l.end(), "DECK270");
    ASSERT_NE(deck, l.end());
    // Title, caption, count and two rows. The assertion stops the test before the fixed offsets
    // below could read past the end.
    ASSERT_EQ(l.end() - deck, 5);
    EXPECT_EQ(deck[2], "2");
    EXPECT_EQ(deck[3], "0.00\t210.00");
    EXPECT_EQ(deck[4], "0.50\t200.00");
}

TEST_F(PrintFileTest, OlderFileAlwaysFourValues) {
    Put(120, 300, 300, 150, 300, 120);
    OutputOptions o;
    o.positions = {1200, 2500};
    // The skin switch stays off, so the header says NO and 0, yet the inner values are still moved
    // by this 1 mm: the keel goes from -120 to -119.
    o.paperSkinMm = 1;
    const auto l = OutputFiles::PrintSectionsOlderLines(K(), o);
    const std::vector<std::string> head = {"STPF - Strakeon Print File", "Greenland Expedition", "03/05/08  14:07",
                                           "Skin NO", "0", "Number of cross-sections", "2", "120", "250",
                                           "POINT120", "HULL120", "0.00\t-120.00\t0.00\t-119.00"};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[i], head[i]) << i;
    int blocks = 0;
    // Blocks start at index 9, after seven header lines and one line for each of the two
    // positions. This layout has no point counts, so a line is either a block title or a row of
    // four values.
    for (size_t i = 9; i < l.size(); ++i) {
        if (l[i].rfind("POINT", 0) == 0 || l[i].rfind("HULL", 0) == 0 || l[i].rfind("DECK", 0) == 0) {
            ++blocks;
            continue;
        }
        EXPECT_EQ(Fields(l[i], '\t').size(), 4u) << i << " " << l[i];
    }
    // Three titles, POINT, HULL and DECK, for each of the two positions.
    EXPECT_EQ(blocks, 6);
    EXPECT_EQ(l.back(), "300.00\t200.00\t299.00\t200.00");
}

TEST_F(PrintFileTest, FilesAndMessages) {
    OutputOptions o;
    o.positions = {2500};
    const auto one = OutputFiles::PrintSectionsFile(K(), o);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->filename().string(), "0803051407Greenland Exp_xsSTPF");
    EXPECT_EQ(one->parent_path().string(), (Folder() / "StrakeonPrint").string());
    // An empty position list is not a failure: the file is written with its 12 header lines, up to
    // the scale factor, and the message takes the plural wording. The clock stands still, so the
    // second name gets "-2".
    o.positions.clear();
    const auto none = OutputFiles::PrintSectionsFile(K(), o);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->filename().string(), "0803051407Greenland Exp_xsSTPF-2");
    EXPECT_EQ(ReadLines(*none).size(), 12u);
    const auto older = OutputFiles::PrintSectionsFileOlder(K(), o);
    ASSERT_TRUE(older);
    // The older file keeps 15 characters of the design name where the newer one keeps 13. Its name
    // is therefore still free and needs no number.
    EXPECT_EQ(older->filename().string(), "0803051407Greenland Exped_STPF");
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[0], "Data on the cross-section at position 250 saved as a text file \r\r" +
                                        one->string() +
                                        "\r\rthis file can be used by StrakeonPrint to print out a paper cross-section.");
    EXPECT_EQ(services.messages[1], "Data on these cross-sections saved as a text file \r\r" + none->string() +
                                        "\r\rthis file can be used by StrakeonPrint to print out paper cross-sections.");
}

TEST_F(PrintFileTest, ProfileBlocks) {
    struct Case {
        bool bow, stern;
        int32_t length, lengthCm;
        const char* ends;
        const char* firstStern;
        const char* lastStern;
    };
    const Case cases[] = {
        {true, false, 5000, 30, "Bow", nullptr, nullptr},
        {false, true, 5000, 30, "Stern", "470.00", "500.00"},
        {false, true, 5003, 30, "Stern", "470.30", "500.30"},
        {true, true, 5000, 15, "Bow & Stern", "485.00", "500.00"},
    };
    for (const Case& c : cases) {
        // The stern block starts at the hull length less the profile length, with the odd
        // millimetres kept: 5003 mm and 30 cm give 500.3 - 30 = 470.30.
        K().iLen = c.length;
        OutputOptions o;
        // A comma is asked for, but the profile rows are expected to be separated by tabs all the
        // same.
        o.delimiter = ",";
        o.bow = c.bow;
        o.stern = c.stern;
        o.profileLengthCm = c.lengthCm;
        const auto l = OutputFiles::ProfileLines(K(), o, "name");
        // One row per half centimetre with both ends included: 30 cm gives 61 rows, 15 cm gives
        // 31.
        const size_t rows = 2 * c.lengthCm + 1;
        EXPECT_EQ(l[0], "pfSTPF - profile Strakeon Print File");
        EXPECT_EQ(l[1], "name");
        EXPECT_EQ(l[2], "Greenland Expedition");
        EXPECT_EQ(l[4], "Length of Profile");
        EXPECT_EQ(l[5], platform::Str(c.lengthCm) + " cm");
        EXPECT_EQ(l[6], "Number of Values");
        EXPECT_EQ(l[7], platform::Str(static_cast<int32_t>(rows)));
        EXPECT_EQ(l[8], c.ends);
        size_t at = 9;
        if (c.bow) {
            EXPECT_EQ(l[at], "BOW VALUES");
            EXPECT_EQ(l[at + 1], "0.00\t33.00\t33.00");
            EXPECT_EQ(l[at + 2].substr(0, 5), "0.50\t");
            EXPECT_EQ(l[at + rows].substr(0, 6), platform::Str(c.lengthCm) + ".00\t");
            // Steps over the block title and its rows, to the stern title or to the end of the
            // list.
            at += rows + 1;
        }
        // The expected stern texts are null in the bow-only case, so they may be read only here.
        if (c.stern) {
            EXPECT_EQ(l[at], "STERN VALUES");
            EXPECT_EQ(Fields(l[at + 1], '\t')[0], c.firstStern);
            EXPECT_EQ(Fields(l[at + rows], '\t')[0], c.lastStern);
            at += rows + 1;
        }
        EXPECT_EQ(l.size(), at) << c.ends;
        for (size_t i = 9; i < l.size(); ++i)
            if (l[i].find("VALUES") == std::string::npos) {
                EXPECT_EQ(Fields(l[i], '\t').size(), 3u) << l[i];
            }
    }
}

TEST_F(PrintFileTest, ProfileNeverLongerThanTheHull) {
    K().iLen = 950;
    OutputOptions o;
    o.bow = o.stern = true;
    o.profileLengthCm = 99;
    const auto l = OutputFiles::ProfileLines(K(), o, "n");
    // The hull is 95 cm long, so the 99 cm asked for are cut to 95, giving 2 * 95 + 1 = 191 rows.
    // Both blocks then cover the whole hull, and the stern block starts at 95 - 95 = 0.
    EXPECT_EQ(l[5], "95 cm");
    EXPECT_EQ(l[7], "191");
    EXPECT_EQ(l[9 + 191].substr(0, 6), "95.00\t");
    EXPECT_EQ(l[9 + 192], "STERN VALUES");
    EXPECT_EQ(l[9 + 193].substr(0, 5), "0.00\t");
    EXPECT_EQ(l.back().substr(0, 6), "95.00\t");
}

TEST_F(PrintFileTest, ProfileFileNameLineAndMessages) {
    struct Case {
        bool bow, stern;
        const char* text;
        const char* tail;
    };
    const Case cases[] = {
        {true, true, "Data on the bow and stern profiles saved as a text file ", "a profile for the bow and stern."},
        {true, false, "Data on the bow profile saved as a text file ", "a profile for the bow."},
        {false, true, "Data on the stern profile saved as a text file ", "a profile for the stern."},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        OutputOptions o;
        o.bow = c.bow;
        o.stern = c.stern;
        const auto path = OutputFiles::PrintProfileFile(K(), o);
        ASSERT_TRUE(path);
        names.push_back(path->filename().string());
        // The second line must repeat the final name, "-2" or "-3" included, so the content
        // depends on the name that was actually free.
        EXPECT_EQ(ReadLines(*path)[1], path->filename().string());
        EXPECT_EQ(services.messages.back(), std::string(c.text) + "\r\r" + path->string() +
                                                "\r\rthis file can be used by StrakeonPrint to print out " + c.tail);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"0803051407Greenland Exp_pfSTPF", "0803051407Greenland Exp_pfSTPF-2",
                                               "0803051407Greenland Exp_pfSTPF-3"}));
}

TEST_F(PrintFileTest, UnwritableFolderIsReportedOnce) {
    { std::ofstream(Folder() / "StrakeonPrint") << "x"; }
    OutputOptions o;
    o.bow = true;
    EXPECT_FALSE(OutputFiles::PrintProfileFile(K(), o));
    EXPECT_FALSE(OutputFiles::PrintSectionsFile(K(), o));
    // Two failed calls, two messages: each call reports its own failure once. Each text has to
    // begin with the failure wording and avoid the word "saved", so that it cannot be taken for
    // success.
    ASSERT_EQ(services.messages.size(), 2u);
    for (const std::string& m : services.messages) {
        EXPECT_EQ(m.rfind(OutputFiles::kNotWritten, 0), 0u);
        EXPECT_EQ(m.find("saved"), std::string::npos);
        // Before: the cause was dropped.
        EXPECT_TRUE(m.ends_with("\r\rThe folder " + (Folder() / "StrakeonPrint").string() +
                                " could not be made.\r\rNot a directory"))
            << m;
    }
}

}  // namespace
