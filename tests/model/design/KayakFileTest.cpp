// The Pro and Classic design files: what the writers put on each line, and
// that a file read back gives the design that was written (rounded to whole
// centimetres in the Classic format).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/design/KayakFileTestSupport.h"
#include "support/FreshDesign.h"

namespace {

using namespace kayakfiletest;

// A value read back and the value worked out for it, both as doubles.
struct ValueRow {
    // A template, so that a row may mix whole numbers, sizes and doubles: a plain braced list
    // would reject the narrowing from a size to a double. A 32-bit whole number fits a double
    // exactly, so comparing the two with == loses nothing.
    template <class A, class E>
    ValueRow(const char* w, A a, E e) : what(w), actual(static_cast<double>(a)), expected(static_cast<double>(e)) {}
    const char* what;
    double actual, expected;
};

class KayakFileTest : public FreshDesign {
protected:
    std::filesystem::path File(const std::string& name) const { return Folder() / name; }
};

// Pins the Pro layout by line number. Readers find values by position alone, so one line added or
// dropped in the writer would shift all that follow and make older files unreadable.
TEST_F(KayakFileTest, GenericDesignAsProHasItsValuesOnTheirLines) {
    const auto file = File("generic.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 103u);  // 91 + 2 x 6 deck points
    EXPECT_EQ(Line(lines, 1), "ZentoroPro");
    EXPECT_EQ(Line(lines, 2), "Generic");
    const std::vector<std::string> areaLines = {"200", "4950", "5000", "3200", "51000", "26", "91", "86", "38"};
    for (size_t i = 0; i < areaLines.size(); ++i) EXPECT_EQ(Line(lines, 3 + i), areaLines[i]) << "line " << 3 + i;
    const std::vector<std::string> deckLines = {"6",    "50",  "390",  "1800", "220", "2350", "260",
                                                "2800", "190", "3000", "270",  "4980", "200"};
    for (size_t i = 0; i < deckLines.size(); ++i) EXPECT_EQ(Line(lines, 86 + i), deckLines[i]) << "line " << 86 + i;
    for (size_t n : {12, 15, 28, 31, 46, 49, 62, 65, 70, 72, 76, 85, 99, 103}) EXPECT_EQ(Line(lines, n), "0") << n;
    EXPECT_EQ(Line(lines, 16), "580");   // seam width
    EXPECT_EQ(Line(lines, 41), "140");   // draft
    EXPECT_EQ(Line(lines, 50), "2");     // Bezier side
    EXPECT_EQ(Line(lines, 61), "10");    // deck softness
    // A quarter turn in radians with 13 decimals. The digits matter, as the angle is read back
    // from this text.
    EXPECT_EQ(Line(lines, 66), "1.5707963267948");
    EXPECT_EQ(Line(lines, 68), "1500");
    EXPECT_EQ(Line(lines, 73), "");      // no note
    EXPECT_EQ(Line(lines, 74), "0");
    EXPECT_EQ(Line(lines, 75), "0");
}

TEST_F(KayakFileTest, GenericDesignAsClassicHasItsValuesOnTheirLines) {
    const auto file = File("generic-classic.txt");
    ASSERT_TRUE(K().SaveKayakClassic(file));
    std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 99u);  // 87 + 2 x 6 deck points
    EXPECT_EQ(Line(lines, 1), "Zentoro");
    EXPECT_EQ(Line(lines, 2), "Generic");
    // Whole centimetres; 51000 mm² as 510 cm²; exponents as fractions.
    const std::vector<std::string> first = {"20", "495", "500", "320", "510", "0.26", "0.91", "0.86", "0.38", "58"};
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Line(lines, 3 + i), first[i]) << "line " << 3 + i;
    EXPECT_EQ(Line(lines, 33), "14");    // draft 140 mm
    EXPECT_EQ(Line(lines, 34), "100");   // feet and inches, bow on the left
    EXPECT_EQ(Line(lines, 35), "0");
    EXPECT_EQ(Line(lines, 36), "0.5");   // rocker exponent 50
    EXPECT_EQ(Line(lines, 37), "1.4");
    EXPECT_EQ(Line(lines, 43), "0");     // least keel width, full width in mm
    EXPECT_EQ(Line(lines, 45), "10");    // fairness 100 / 10
    const std::vector<std::string> fixed = {"0.6", "0.5", "0.8", "0.7", "0.4", "0.8", "0.7"};
    for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(Line(lines, 52 + i), fixed[i]) << "line " << 52 + i;
    for (size_t n = 59; n <= 74; ++n) EXPECT_EQ(Line(lines, n), "0") << n;
    EXPECT_EQ(Line(lines, 75), "1.5707963267948");
    EXPECT_EQ(Line(lines, 76), "1.5707963267948");
    EXPECT_EQ(Line(lines, 80), "15");    // 1500 mm² as 15 cm²
    const std::vector<std::string> deck = {"6",   "5",  "39", "180", "22",  "235", "26",
                                           "280", "19", "300", "27", "498", "20",  "0", "0"};
    for (size_t i = 0; i < deck.size(); ++i) EXPECT_EQ(Line(lines, 85 + i), deck[i]) << "line " << 85 + i;
}

// Two preferences share one number: the unit choice times 100 plus the bow side, so 2 and 1 give
// 201. With both at 0 the line is a plain 0, not padded to three digits.
TEST_F(KayakFileTest, ClassicDisplayPreferenceLine) {
    struct Case {
        int32_t imperial, bowRight;
        const char* line;
    } cases[] = {{1, 0, "100"}, {2, 1, "201"}, {0, 0, "0"}};
    for (const Case& c : cases) {
        // Set before the save, because the writer takes both from the preferences and not from the
        // design.
        App::Get().Prefer->Imperial = c.imperial;
        App::Get().Prefer->BowSternLeftRight = c.bowRight;
        const auto file = File("prefs.txt");
        ASSERT_TRUE(K().SaveKayakClassic(file));
        std::vector<std::string> lines = ReadLines(file);
        EXPECT_EQ(Line(lines, 34), c.line);
        // Opening never applies it.
        App::Get().Prefer->Imperial = 1;
        App::Get().Prefer->BowSternLeftRight = 0;
        ASSERT_TRUE(K().OpenKayak(file));
        EXPECT_EQ(App::Get().Prefer->Imperial, 1);
        EXPECT_EQ(App::Get().Prefer->BowSternLeftRight, 0);
    }
}

// The full round trip: a design with values unlike the generic ones is saved, replaced by a fresh
// one and read back, and the two snapshots must be equal.
TEST_F(KayakFileTest, ProReadsBackTheDesignThatWasWritten) {
    Kayak& k = K();
    MakeDistinct(k);
    const Snapshot written = Take(k);
    const auto file = File("distinct.txt");
    ASSERT_TRUE(k.SaveKayakPro(file));
    // 91 lines and three pairs. The count also shows that the note takes up just one line, so the
    // lines after it keep their numbers.
    EXPECT_EQ(ReadLines(file).size(), 97u);  // three deck points
    std::vector<std::string> lines = ReadLines(file);
    // The note as it is stored, on a single line. In the file there is one backslash before the
    // bar; the second belongs to the C++ literal.
    EXPECT_EQ(Line(lines, 73), "first line~ with a comma\\|second");

    App::Get().Open();  // a generic design and fresh preferences in its place
    ASSERT_FALSE(App::Get().Prefer->DualDeckBezier);
    // Goes through K() again instead of the reference above, because Open has put another design
    // in place since that was taken.
    ASSERT_TRUE(K().OpenKayak(file));
    EXPECT_EQ(Take(K()), written);
    // Turns any message into a failure that shows its text, and adds nothing when there was none.
    for (const std::string& m : services.messages) ADD_FAILURE() << m;
}

// The other direction, which catches leftovers: six deck points must replace three, and the empty
// note of the file must clear the one that was there.
TEST_F(KayakFileTest, GenericDesignReadsBackOverADistinctOne) {
    const Snapshot generic = Take(K());
    const auto file = File("generic.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    MakeDistinct(K());
    App::Get().Prefer->DualDeckBezier = false;  // as when the generic file was written
    ASSERT_TRUE(K().OpenKayak(file));
    EXPECT_EQ(Take(K()), generic);
}

// Classic keeps lengths in whole centimetres, so the design cannot come back equal. Each value is
// compared with its rounded form instead of a snapshot.
TEST_F(KayakFileTest, ClassicReadsBackRoundedToWholeCentimetres) {
    Kayak& k = K();
    MakeDistinct(k);
    const auto file = File("distinct-classic.txt");
    ASSERT_TRUE(k.SaveKayakClassic(file));
    EXPECT_EQ(ReadLines(file).size(), 93u);  // 87 + 2 x 3

    App::Get().Open();
    Kayak& r = K();
    // Set before the read because Classic has no line for a note. The one already open must
    // survive, which the check near the end confirms.
    r.sNote = "the note of the design open before";
    ASSERT_TRUE(r.OpenKayak(file));
    // Each expected value worked by hand from MakeDistinct: millimetres to whole
    // centimetres (halves away from zero) and back; exponents and the area
    // threshold exact (0.29 x 100 is 28.999... in binary and must read 29).
    const ValueRow rows[] = {
        {"length 4321", r.iLen, 4320},          {"entry 187", r.iEnter, 190},
        {"exit 4203", r.iLeave, 4200},          {"maximum at 2457", r.CA->iLocMaxArea, 2460},
        {"area 47123 mm²", r.CA->iMaxArea, 47100}, {"iAb 29", r.CA->iAb, 29},
        {"iAmb 57", r.CA->iAmb, 57},            {"iAs 100", r.CA->iAs, 100},
        {"seam width 601", r.BV->iMaxSeamWth, 600}, {"seam maximum at 2389", r.BV->iLocMaxSeamWth, 2390},
        {"waterline 524", r.BV->iMaxWL_Wth, 520}, {"waterline maximum at 2233", r.BV->iLocMaxWL_Wth, 2230},
        {"iWb 37", r.BV->iWb, 37},              {"keel half 19 as 38", r.BV->iMinKeelHalf, 19},
        {"seam half 12 as 24", r.BV->iMinSeamHalf, 12}, {"bow seam 318", r.SV->iSeamHtBow, 320},
        {"low seam 147", r.SV->iSeamHtLow, 150}, {"stern seam 176", r.SV->iSeamHtStern, 180},
        {"low seam at 2614", r.SV->iLocSeamHtLow, 2610}, {"iSms 210", r.SV->iSms, 210},
        {"deepest at 2555", r.SV->iLocLowRk, 2560}, {"draft 143", r.SV->iDft, 140},
        {"iRs 131", r.SV->iRs, 131},            {"softness", r.SV->iDeckSoft, 6},
        {"side shape", r.XG->iSideType, 1},     {"deck shape", r.XG->iDeckType, 1},
        {"peak", r.XG->iPeak, 7},               {"arch fairness 35", r.XG->iFairArchDeck, 40},
        {"straight fairness 60", r.XG->iFairStraightSide, 60}, {"side waterline control", r.XG->iSideWatCp, 3},
        {"side seam control", r.XG->iSideSeamCp, 4}, {"deck seam control", r.XG->iDeckSeamCp, 6},
        {"deck peak control", r.XG->iDeckPeakCp, 7}, {"area threshold 1550", r.XG->iAreaTooSmallForAng, 1550},
        {"side angle", r.XG->iAddAngSide, 3},   {"water angle", r.XG->rMaxWatAng, 75 * 0.017453293},
        {"keel angle", r.XG->rMaxKeelAng, 70 * 0.017453293},
        {"deck points", r.SV->aiDeckLocHt.size(), 3},
        // (503, 377) (2001, 231) (4100, 215): 50, 38; 200, 23; 410, 22 (21.5 away from zero).
        {"deck 1", r.SV->aiDeckLocHt.get1(0), 500}, {"deck 1 height", r.SV->aiDeckLocHt.get2(0), 380},
        {"deck 2", r.SV->aiDeckLocHt.get1(1), 2000}, {"deck 2 height", r.SV->aiDeckLocHt.get2(1), 230},
        {"deck 3", r.SV->aiDeckLocHt.get1(2), 4100}, {"deck 3 height", r.SV->aiDeckLocHt.get2(2), 220},
        {"profile length", r.SV->iLen, 4320},   {"plan exit", r.BV->iLeave, 4200},
        {"curve entry", r.CA->iEnter, 190},     {"stations", static_cast<double>(r.XG->axXS.size()), 433},
    };
    // Compared without a tolerance, the two angles included.
    for (const ValueRow& row : rows) EXPECT_EQ(row.actual, row.expected) << row.what;
    EXPECT_EQ(r.sName, "Distinct");
    EXPECT_EQ(r.sNote, "the note of the design open before");
    EXPECT_FALSE(App::Get().Prefer->DualDeckBezier);  // the switches travel only in Pro files
    EXPECT_TRUE(services.messages.empty());
}

// Side code 3 has no counterpart in the design after reading: it becomes type 2, the Bezier side,
// with both side controls set to 5. Codes 4 and 0 are kept with the controls the file gives.
TEST_F(KayakFileTest, ClassicSponsonSideComesBackAsBezierWithMiddleControls) {
    const auto file = File("sponson.txt");
    ASSERT_TRUE(K().SaveKayakClassic(file));
    struct Case {
        const char* code;
        int32_t wantType, wantWat, wantSeam;
    } cases[] = {{"3", 2, 5, 5}, {"4", 4, 8, 2}, {"0", 0, 8, 2}};
    for (const Case& c : cases) {
        // Read anew from the saved file for each code. The edited lines go to a second file, so
        // the first stays as written.
        std::vector<std::string> lines = ReadLines(file);
        Line(lines, 40) = c.code;
        Line(lines, 47) = "8";
        Line(lines, 48) = "2";
        Line(lines, 49) = "4";
        WriteBytes(File("edited.txt"), Join(lines));
        ASSERT_TRUE(K().OpenKayak(File("edited.txt"))) << c.code;
        EXPECT_EQ(K().XG->iSideType, c.wantType) << c.code;
        EXPECT_EQ(K().XG->iSideWatCp, c.wantWat) << c.code;
        EXPECT_EQ(K().XG->iSideSeamCp, c.wantSeam) << c.code;
        EXPECT_EQ(K().XG->iDeckSeamCp, 4) << c.code;
    }
}

TEST_F(KayakFileTest, DesignWithoutDeckPoints) {
    // An upper bound of -1 is the empty list, which is also what must come back after reading.
    K().SV->aiDeckLocHt.myRedim(-1);
    struct Case {
        // A pointer to the writer, so that both formats go through the same checks.
        bool (Kayak::*save)(const platform::Path&) const;
        size_t lines, countLine;
    } cases[] = {{&Kayak::SaveKayakPro, 91, 86}, {&Kayak::SaveKayakClassic, 87, 85}};
    for (const Case& c : cases) {
        const auto file = File("nodeck.txt");
        // The outer brackets are required, as a call binds tighter than the member pointer
        // operator.
        ASSERT_TRUE((K().*c.save)(file));
        std::vector<std::string> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(Line(lines, c.countLine), "0");
        // Puts three deck points back, so an empty list after the read can come only from the
        // count of 0 in the file. That read also leaves the design without points again, as the
        // second format's save needs it.
        MakeDistinct(K());
        ASSERT_TRUE(K().OpenKayak(file));
        EXPECT_EQ(K().SV->aiDeckLocHt.uBound(), -1);
    }
}

// Harmless variations that older or hand-edited files may show. Each must read as the generic
// design, here checked by its name, length, draft and last deck point.
TEST_F(KayakFileTest, QuotesTagsLineEndsAndReservedLines) {
    const auto file = File("generic.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    const std::vector<std::string> pro = ReadLines(file);
    ASSERT_TRUE(K().SaveKayakClassic(file));
    const std::vector<std::string> classic = ReadLines(file);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        // The line end that Join puts after the lines, separate from the text so that the same
        // lines can be tried with each kind.
        std::string end;
        std::string name;
    };
    std::vector<Case> cases;
    // Takes the lines by value and returns the changed copy, so calls can be nested to change two
    // lines and the originals stay whole.
    auto with = [](std::vector<std::string> lines, size_t n, const std::string& text) {
        Line(lines, n) = text;
        return lines;
    };
    cases.push_back({"quoted Pro tag", with(pro, 1, "\"ZentoroPro\""), "\n", "Generic"});
    cases.push_back({"quoted Classic tag", with(classic, 1, "\"Zentoro\""), "\n", "Generic"});
    // Quotes inside the name are dropped along with the outer ones.
    cases.push_back({"quotes in the name", with(pro, 2, "\"My \"best\" boat\""), "\n", "My best boat"});
    cases.push_back({"CRLF line ends", pro, "\r\n", "Generic"});
    cases.push_back({"CR line ends", classic, "\r", "Generic"});
    cases.push_back({"text on a reserved Pro line", with(with(pro, 12, "hello"), 99, "x"), "\n", "Generic"});
    cases.push_back({"other fixed values in Classic", with(with(classic, 52, "0.9"), 59, "text"), "\n", "Generic"});
    // The number at the start of the line counts and the rest is ignored. A line that begins with
    // letters, such as one for the length, is refused instead.
    cases.push_back({"a number followed by text", with(pro, 41, "140 mm"), "\n", "Generic"});
    for (const Case& c : cases) {
        // Loads values that differ from the file's before each read, so that a read which did
        // nothing could not pass.
        MakeDistinct(K());
        App::Get().Prefer->DualDeckBezier = false;
        WriteBytes(File("case.txt"), Join(c.lines, c.end));
        ASSERT_TRUE(K().OpenKayak(File("case.txt"))) << c.what;
        EXPECT_EQ(K().sName, c.name) << c.what;
        EXPECT_EQ(K().iLen, 5000) << c.what;
        EXPECT_EQ(K().SV->iDft, 140) << c.what;
        EXPECT_EQ(K().SV->aiDeckLocHt.size(), 6) << c.what;
        // Index 5 is the sixth point. Both formats give 4980, as Classic holds it as 498 cm
        // without loss.
        EXPECT_EQ(K().SV->aiDeckLocHt.get1(5), 4980) << c.what;
    }
    EXPECT_TRUE(services.messages.empty());
}

// A switch is on for any whole number but 0, so 7 and -2 turn it on. 0.5 counts as 0 and leaves it
// off; it is not rounded up.
TEST_F(KayakFileTest, NoteAndSwitchesOfAProFile) {
    const auto file = File("generic.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    struct Case {
        const char* deck;
        const char* side;
        bool wantDeck, wantSide;
    } cases[] = {{"1", "0", true, false}, {"0", "1", false, true}, {"7", "-2", true, true}, {"0.5", "0", false, false}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = ReadLines(file);
        // The note loses its quotes on reading, but the tilde and the backslash stay as they are
        // in the file.
        Line(lines, 73) = "a \"quoted\" note~ and\\more";
        Line(lines, 74) = c.deck;
        Line(lines, 75) = c.side;
        WriteBytes(File("case.txt"), Join(lines));
        ASSERT_TRUE(K().OpenKayak(File("case.txt"))) << c.deck;
        EXPECT_EQ(K().sNote, "a quoted note~ and\\more");  // unquoted, still escaped
        EXPECT_EQ(App::Get().Prefer->DualDeckBezier, c.wantDeck) << c.deck;
        EXPECT_EQ(App::Get().Prefer->DualSideBezier, c.wantSide) << c.side;
    }
}

// The writers do not check ranges, so a design with a seam or deck point below the waterline can
// be saved. Only the reader refuses it.
TEST_F(KayakFileTest, NegativeWholeNumbersKeepTheirSign) {
    K().SV->iSeamHtStern = -25;
    K().SV->aiDeckLocHt.set2(5, -40);
    const auto file = File("negative.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    std::vector<std::string> lines = ReadLines(file);
    EXPECT_EQ(Line(lines, 34), "-25");
    EXPECT_EQ(Line(lines, 98), "-40");
    // No control gives a seam or deck below the waterline: the reader refuses
    // both, quoting each with its sign.
    App::Get().Open();
    K().UM->allXS_Up2D = true;  // read only: no sections over such a hull
    services.messages.clear();
    EXPECT_FALSE(K().OpenKayak(file));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find("the seam height at the stern (-25) is outside 10 to 600."),
              std::string::npos)
        << services.messages[0];
    // One open reports one fault, here the seam, which hid the deck point. With the seam put
    // right, the second open gets as far as the height. The messages are not cleared, so it is
    // number two.
    Line(lines, 34) = "176";
    WriteBytes(file, Join(lines));
    EXPECT_FALSE(K().OpenKayak(file));
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_NE(services.messages[1].find("the deck point height (-40) is outside 10 to 999."), std::string::npos)
        << services.messages[1];
}

TEST_F(KayakFileTest, UnorderedDeckPointsAreWrittenInListOrder) {
    TwoIntArray deck;
    deck.append(3000, 270);
    deck.append(50, 390);
    K().SV->aiDeckLocHt = deck;
    const auto file = File("unordered.txt");
    ASSERT_TRUE(K().SaveKayakPro(file));
    std::vector<std::string> lines = ReadLines(file);
    EXPECT_EQ(Line(lines, 87), "3000");
    EXPECT_EQ(Line(lines, 89), "50");
}

// The old file has 500 lines, the new one 99. Writing over the start without cutting the rest
// would leave the old tail, and the line count would show it.
TEST_F(KayakFileTest, SavingReplacesALongerFileWhole) {
    const auto file = File("replace.txt");
    WriteBytes(file, Join(std::vector<std::string>(500, "an older, longer file")));
    ASSERT_TRUE(K().SaveKayakClassic(file));
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 99u);
    EXPECT_EQ(lines.back(), "0");
}

// Tries both writers on two targets that cannot be written. Each must return false with a single
// message and leave the folder's content alone.
TEST_F(KayakFileTest, AFailedSaveIsReportedAndLeavesWhatWasThere) {
    const auto folder = File("a folder");
    // The folder in the way is given something inside, so that its loss could be noticed at the
    // end.
    std::filesystem::create_directories(folder / "inside");
    struct Case {
        const char* what;
        std::filesystem::path target;
    } cases[] = {{"no such folder", File("missing") / "design.txt"}, {"over a folder", folder}};
    for (const Case& c : cases) {
        for (bool classic : {false, true}) {
            services.messages.clear();
            const bool saved = classic ? K().SaveKayakClassic(c.target) : K().SaveKayakPro(c.target);
            EXPECT_FALSE(saved) << c.what;
            ASSERT_EQ(services.messages.size(), 1u) << c.what;
            EXPECT_EQ(services.messages[0].rfind("The design could not be saved", 0), 0u) << services.messages[0];
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "inside"));
    // No temporary file is left beside the target.
    for (const auto& e : std::filesystem::directory_iterator(Folder()))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
}

// Opening always rebuilds the list of stations for the new length, but fills in their values only
// if the sections were marked out of date beforehand.
TEST_F(KayakFileTest, OpeningRebuildsTheStationsAndComputesThemOnlyWhenMarkedOutOfDate) {
    Kayak& k = K();
    MakeDistinct(k);
    const auto file = File("distinct.txt");
    ASSERT_TRUE(k.SaveKayakPro(file));
    for (bool allCurrent : {true, false}) {
        App::Get().Open();
        Kayak& r = K();
        // Must be set before the open, which reads this mark to decide whether to compute.
        r.UM->allXS_Up2D = allCurrent;
        r.UM->CB_Up2D = true;
        ASSERT_TRUE(r.OpenKayak(file));
        // One station every 10 mm: 4321 div 10 is 432, and with station 0 that makes 433. The last
        // one lies at 4320, short of the tip.
        ASSERT_EQ(r.XG->axXS.size(), 433u);  // stations 0 to 4321 div 10
        EXPECT_EQ(r.XG->axXS[432].iPoint, 4320);
        // Index 200 is the station at 2000 mm, which is why the plan view is asked for its half
        // width at that point.
        const double halfWidth = r.XG->axXS[200].rWatHalfWth;
        if (allCurrent)
            EXPECT_EQ(halfWidth, 0.0) << "left uncomputed until the caller marks the sections";
        else
            EXPECT_EQ(halfWidth, r.BV->rWatWthHalfAtPoint(2000));
        EXPECT_TRUE(r.UM->CB_Up2D) << "the opening step changes no mark";
        EXPECT_TRUE(r.UM->dimXG_Up2D);
    }
}

// The current location belongs to the open view and is not taken from the file, so a shorter hull
// can leave it beyond the stern.
TEST_F(KayakFileTest, ALocationBeyondAShorterHullIsBroughtInside) {
    Kayak& k = K();
    // A 3000 mm hull: the generic one cut short, every location inside it.
    k.iLen = 3000;
    k.iLeave = 2900;
    k.CA->iLocMaxArea = 1500;
    k.BV->iLocMaxSeamWth = 1500;
    k.BV->iLocMaxWL_Wth = 1500;
    k.SV->iLocSeamHtLow = 1500;
    k.SV->iLocLowRk = 1400;
    // The generic points at 3000 and 4980 lie past this limit. The one at 4980 would be beyond the
    // 3000 mm hull, and the reader would refuse the file.
    k.SV->aiDeckLocHt.removeTooBigValue(2990);
    // Follows the direct edits of the fields above, so that the values repeated in the views agree
    // before the design is saved.
    k.RedundantUpdate();
    const auto file = File("short.txt");
    ASSERT_TRUE(k.SaveKayakPro(file));

    App::Get().Open();
    Kayak& r = K();
    // The location is held in two places, and both must be brought inside. With a station every 10
    // mm, 4800 would mean index 480, while a 3000 mm hull ends at 300.
    r.iLocation = 4800;
    r.LOC->iLocation = 4800;
    ASSERT_TRUE(r.OpenKayak(file));
    EXPECT_EQ(r.iLocation, 1500);  // (3000 div 20) x 10
    EXPECT_EQ(r.LOC->iLocation, 1500);
    EXPECT_NO_THROW(r.LocationValues());

    // A location inside the new hull stays where it was.
    App::Get().Open();
    K().iLocation = 2100;
    ASSERT_TRUE(K().OpenKayak(file));
    EXPECT_EQ(K().iLocation, 2100);
}

}  // namespace
namespace {

TEST_F(KayakFileTest, AWaterlineEndMovedComesBackWithTheDisplacementItWasGiven) {
    // The plan and side views moved an end and left the maximum area as it was:
    // 130.1 kg shown before the save, 122.7 kg after reopening. The curve's mode
    // settles the derived value at once, so the reopened design is the one saved.
    for (int32_t mode : {0, 1}) {
        App::Get().Open();
        Kayak& k = K();
        // Mode 0 takes the displacement as input and derives the maximum area; mode 1 does the
        // reverse.
        k.CA->iDispOrMaxArea = mode;
        // Read before the exit moves, as the value to compare with afterwards.
        const double given = k.CA->rDisplacement;
        k.iLeave = 4700;
        // The order counts: the locations and the repeated values must first follow the new exit,
        // because DeriveByMode works out the area or the displacement from them.
        k.LocationConsistant();
        k.RedundantUpdate();
        k.CA->DeriveByMode();
        if (mode == 0) {
            EXPECT_EQ(k.CA->rDisplacement, given) << "the displacement is the input";
        } else {
            EXPECT_LT(k.CA->rDisplacement, given) << "a shorter waterline displaces less";
        }
        // Taken after the derivation, since these are the values that the file must bring back.
        const int32_t area = k.CA->iMaxArea;
        const double displacement = k.CA->rDisplacement;
        const auto file = File("moved-exit.txt");
        ASSERT_TRUE(k.SaveKayakPro(file));
        App::Get().Open();
        ASSERT_TRUE(K().OpenKayak(file));
        EXPECT_EQ(K().CA->iMaxArea, area) << mode;
        // Within what one mm² of the whole-number area displaces.
        EXPECT_NEAR(K().CA->rDisplacement, displacement, displacement / area) << mode;
    }
}

}  // namespace
