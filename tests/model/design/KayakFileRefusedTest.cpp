// Files that are not design files, or design files that are short, truncated,
// non-numeric, out of range or self-contradictory: each is refused with a
// message, the open design stays exactly as it was, and nothing crashes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "model/design/KayakFileTestSupport.h"
#include "support/FreshDesign.h"

namespace {

using namespace kayakfiletest;

// Opens the refusal of a file whose first line was accepted as a tag. The table holds only what
// follows it, and rows marked whole compare a complete message that does not begin this way.
constexpr const char* kRefused = "This kayak file cannot be read: ";

// One row of the table below: how to build a bad file, and which message must answer it. The
// function takes both line lists by value, so a row may edit its copy without spoiling the lines
// for the rows after it.
struct BadFile {
    const char* what;
    // The file's bytes, made from the generic design's Pro and Classic lines.
    std::function<std::string(std::vector<std::string> pro, std::vector<std::string> classic)> bytes;
    // The whole message, or the start of it after kRefused.
    const char* message;
    // When true the message must equal the text exactly, and the sentence about the unchanged
    // design is not looked for. When false the text need only follow kRefused, and more may come
    // after it.
    bool whole = false;
};

// Cuts a file short after the given number of lines. The count must stay below the file's own
// length, since resize would pad a shorter list with empty lines instead of cutting: of the 103
// Pro lines, first(p, 102) drops just the last.
std::vector<std::string> first(std::vector<std::string> lines, size_t count) {
    lines.resize(count);
    return lines;
}

// Makes a row's function that replaces one line of the Pro file, counted from 1 as in the
// messages, and leaves the rest valid, so the refusal can come only from that line. Number and
// text are captured by value because the function runs long after the table was built.
std::function<std::string(std::vector<std::string>, std::vector<std::string>)> proWith(size_t n, std::string text) {
    return [n, text](std::vector<std::string> pro, std::vector<std::string>) {
        Line(pro, n) = text;
        return Join(pro);
    };
}

std::function<std::string(std::vector<std::string>, std::vector<std::string>)> classicWith(size_t n,
                                                                                           std::string text) {
    return [n, text](std::vector<std::string>, std::vector<std::string> classic) {
        Line(classic, n) = text;
        return Join(classic);
    };
}

using Lines = std::vector<std::string>;

const BadFile kBadFiles[] = {
    {"empty file", [](Lines, Lines) { return std::string(); }, "This is not a kayak file", true},
    {"a blank line only", [](Lines, Lines) { return std::string("\n"); }, "This is not a kayak file", true},
    {"tag with a trailing blank", [](Lines p, Lines) { Line(p, 1) = "ZentoroPro "; return Join(p); },
     "This is not a kayak file", true},
    {"Classic tag with a leading blank", [](Lines, Lines c) { Line(c, 1) = " Zentoro"; return Join(c); },
     "This is not a kayak file", true},
    {"tag in other letter case", [](Lines p, Lines) { Line(p, 1) = "zentoropro"; return Join(p); },
     "This is not a kayak file", true},
    {"some other text file", [](Lines, Lines) { return std::string("Dear reader,\nthis is a letter.\n"); },
     "This is not a kayak file", true},
    {"only the Pro tag", [](Lines, Lines) { return std::string("ZentoroPro\n"); }, "line 2 (name) is missing"},
    {"only the Classic tag, no line end", [](Lines, Lines) { return std::string("Zentoro"); },
     "line 2 (name) is missing"},
    {"Pro cut after the name", [](Lines p, Lines) { return Join(first(p, 2)); }, "line 3 (entry) is missing"},
    {"Pro cut inside the plan view", [](Lines p, Lines) { return Join(first(p, 20)); },
     "line 21 (stern seam exponent) is missing"},
    {"Pro cut inside the section shapes", [](Lines p, Lines) { return Join(first(p, 55)); },
     "line 56 (straight side fairness) is missing"},
    {"Pro cut before the deck count", [](Lines p, Lines) { return Join(first(p, 85)); },
     "line 86 (number of deck points) is missing"},
    {"Pro cut inside the deck points", [](Lines p, Lines) { return Join(first(p, 94)); },
     "line 86 names 6 deck points; the file does not hold that many."},
    {"Pro missing its last line", [](Lines p, Lines) { return Join(first(p, 102)); },
     "line 86 names 6 deck points; the file does not hold that many."},
    {"Classic cut at line 40", [](Lines, Lines c) { return Join(first(c, 40)); },
     "line 41 (deck shape) is missing"},
    {"Classic cut before the angle limits", [](Lines, Lines c) { return Join(first(c, 74)); },
     "line 75 (waterline angle limit) is missing"},
    {"Classic cut inside the deck points", [](Lines, Lines c) { return Join(first(c, 92)); },
     "line 85 names 6 deck points; the file does not hold that many."},
    {"letters for the length", proWith(5, "five metres"), "line 5 (length) is not a number."},
    {"an empty line for the draft", proWith(41, ""), "line 41 (draft) is not a number."},
    {"letters in a deck point", proWith(89, "abc"), "line 89 (deck point location) is not a number."},
    {"a sign without digits", proWith(7, "-"), "line 7 (maximum sectional area) is not a number."},
    {"an angle written as a formula", proWith(66, "pi/2"), "line 66 (waterline angle limit) is not a number."},
    {"an empty switch", proWith(74, ""), "line 74 (dual control of the deck Bezier) is not a number."},
    {"Classic exponent in words", classicWith(8, "a quarter"), "line 8 (bow area exponent) is not a number."},
    {"binary bytes after the tag",
     [](Lines, Lines) { return std::string("ZentoroPro\n\x01\x02\xff\xfe\n\x7f\x80\n", 19); },
     "line 3 (entry) is not a number."},
    {"a length of 100 km", proWith(5, "100000000"), "the length (100000000) is outside 70 to 9999."},
    {"a length past the int range", proWith(5, "1e300"), "the length (1e300) is outside 70 to 9999."},
    {"a length just over the limit", proWith(5, "10000"), "the length (10000) is outside 70 to 9999."},
    {"a length under 20 mm", proWith(5, "15"), "the length (15) is outside 70 to 9999."},
    {"a negative length", proWith(5, "-5000"), "the length (-5000) is outside 70 to 9999."},
    {"a negative entry", proWith(3, "-5"), "the entry (-5) is outside 10 to 9999."},
    {"a negative area", proWith(7, "-1"), "the maximum sectional area (-1) is outside 0 to 1000000."},
    {"a zero exponent", proWith(8, "0"), "the bow area exponent (0) is outside 1 to 500."},
    {"a huge exponent", proWith(45, "100000"), "the stern rocker exponent (100000) is outside 1 to 500."},
    {"Classic huge length", classicWith(5, "1e9"), "the length (1e9) is outside 7 to 1000."},
    {"Classic exponent of 6", classicWith(9, "6"), "the mid-bow area exponent (6) is outside 0.01 to 5."},
    {"side shape 9", proWith(50, "9"), "the side shape (9) is outside 0 to 4."},
    {"softness 0", proWith(61, "0"), "the deck softness (0) is outside 1 to 10."},
    {"an angle limit of 0", proWith(66, "0"), "the waterline angle limit (0) is outside 1.0385 to 1.5795 rad (60 to 90 degrees)."},
    {"a keel angle over 90 degrees", proWith(67, "1.6"),
     "the keel angle limit (1.6) is outside 1.0385 to 1.5795 rad (60 to 90 degrees)."},
    {"seam maximum beyond the hull", proWith(17, "5001"),
     "the location of the maximum seam width (5001) is outside 0 to 5000."},
    {"entry after the maximum", proWith(3, "3300"),
     "the entry (3300), the location of the maximum area (3200), the exit (4950) and the length (5000) must rise"},
    {"exit at the stern tip", proWith(4, "5000"), "the exit (5000) is outside 10 to 4990."},
    {"exit before the maximum", proWith(4, "3100"),
     "the entry (200), the location of the maximum area (3200), the exit (3100) and the length (5000) must rise"},
    {"a negative deck count", proWith(86, "-1"), "line 86 names -1 deck points; a count cannot be below zero."},
    {"one deck point past the limit", proWith(86, "10001"),
     "line 86 names 10001 deck points; a design holds at most 10000."},
    {"one deck point more than the file holds", proWith(86, "7"),
     "line 86 names 7 deck points; the file does not hold that many."},
    {"a billion deck points", proWith(86, "1000000000"),
     "line 86 names 1000000000 deck points; a design holds at most 10000."},
    // Before: a count past 32 bits was quoted as the saturated 2147483647.
    {"a deck count past 32 bits", proWith(86, "99999999999"),
     "line 86 names 99999999999 deck points; a design holds at most 10000."},
    {"a deck count in exponent form", proWith(86, "-1e12"),
     "line 86 names -1e12 deck points; a count cannot be below zero."},
    {"Classic deck count larger than the file", classicWith(85, "8"),
     "line 85 names 8 deck points; the file does not hold that many."},
    {"deck points out of order", proWith(87, "2000"), "the deck points' locations must rise"},
    {"a deck point past the stern", proWith(97, "5100"), "the deck points' locations must rise"},
    {"a deck point of 100 m", proWith(98, "100000"), "the deck point height (100000) is outside 10 to 999."},
    // Each value within the range of the control that sets it.
    {"a negative draft", proWith(41, "-140"), "the draft (-140) is outside 10 to 500."},
    {"a draft over 50 cm", proWith(41, "501"), "the draft (501) is outside 10 to 500."},
    {"Classic negative draft, in cm", classicWith(33, "-14"), "the draft (-14) is outside 1 to 50."},
    {"a bow seam of 70 cm", proWith(32, "700"), "the seam height at the bow (700) is outside 10 to 600."},
    {"a stern seam at the waterline", proWith(34, "0"), "the seam height at the stern (0) is outside 10 to 600."},
    {"a lowest seam below 1 cm", proWith(33, "5"), "the lowest seam height (5) is outside 10 to 600."},
    {"a seam 5 cm wide", proWith(16, "50"), "the maximum seam width (50) is outside 100 to 9900."},
    {"a waterline 1 mm wide", proWith(22, "1"), "the maximum waterline width (1) is outside 2 to 9900."},
    {"a keel end 5 cm wide", proWith(53, "25"), "the least keel half width (25) is outside 0 to 20."},
    {"Classic keel end, a full width", classicWith(43, "50"),
     "the least keel half width (50) is outside 0 to 40."},
    {"deepest keel point before the entry", proWith(40, "150"),
     "the location of the deepest keel point (150) is outside 200 to 4950."},
    {"widest waterline past the exit", proWith(23, "4960"),
     "the location of the maximum waterline width (4960) is outside 200 to 4950."},
    {"a deck point under the waterline", proWith(98, "-20"), "the deck point height (-20) is outside 10 to 999."},
    {"Classic deck point, in cm", classicWith(91, "120"), "the deck point height (120) is outside 1 to 100."},
    // The message quotes the line as the file holds it.
    {"1e400 on an integer line", proWith(41, "1e400"), "the draft (1e400) is outside 10 to 500."},
    {"1e308 on an angle line", proWith(66, "1e308"),
     "the waterline angle limit (1e308) is outside 1.0385 to 1.5795 rad (60 to 90 degrees)."},
    {"1e-400 on an angle line", proWith(66, "1e-400"),
     "the waterline angle limit (1e-400) is outside 1.0385 to 1.5795 rad (60 to 90 degrees)."},
    {"blanks around the number", proWith(41, "  -140 "), "the draft (-140) is outside 10 to 500."},
    {"a 400-digit length", proWith(5, std::string(400, '9')),
     "the length (999999999999999999999999...) is outside 70 to 9999."},
};

class KayakFileRefusedTest : public FreshDesign {};

// Writes the generic design once in each format, then for each row damages a copy, opens it over a
// different design and compares that design with a snapshot taken just before.
TEST_F(KayakFileRefusedTest, EachBadFileIsRefusedAndTheDesignStaysAsItWas) {
    const auto file = Folder() / "file.txt";
    // Both saves go to the same path, so the Pro lines must be read before the Classic save
    // replaces them. The rows overwrite this file again, by which time both lists are in memory.
    ASSERT_TRUE(K().SaveKayakPro(file));
    const std::vector<std::string> pro = ReadLines(file);
    ASSERT_TRUE(K().SaveKayakClassic(file));
    const std::vector<std::string> classic = ReadLines(file);
    for (const BadFile& bad : kBadFiles) {
        // Starts each row from a newly opened design, so that a row which did change something
        // cannot upset the rows after it.
        App::Get().Open();
        // The open design must differ from the generic one the bad files are made from. Otherwise
        // a reader that stored some values before it met the fault would write the same values
        // back, and the snapshots would still agree.
        MakeDistinct(K());
        // Set by hand after MakeDistinct. 4000 lies inside its hull of 4321 mm, so it is a valid
        // location that a refused file has no reason to move.
        K().iLocation = 4000;
        K().UM->allXS_Up2D = true;
        // Kept to be compared by itself after the refusal: a refused file must not mark the
        // sections out of date either.
        const bool allXS = K().UM->allXS_Up2D;
        // Has to come after the last change made here on purpose, and before the open.
        const Snapshot before = Take(K());
        WriteBytes(file, bad.bytes(pro, classic));
        // Dropped so that the count of one below covers this open alone.
        services.messages.clear();
        EXPECT_FALSE(K().OpenKayak(file)) << bad.what;
        // Stops the whole test instead of going on, because the next line reads the first message
        // and an empty list has none.
        ASSERT_EQ(services.messages.size(), 1u) << bad.what;
        const std::string& message = services.messages[0];
        if (bad.whole) {
            EXPECT_EQ(message, bad.message) << bad.what;
        } else {
            // A search from the end that may start only at position 0 finds nothing but a match at
            // the very beginning, so this asks whether the message starts with the expected text.
            EXPECT_EQ(message.rfind(std::string(kRefused) + bad.message, 0), 0u) << bad.what << ": " << message;
            // Needed on top of the prefix: the user must also be told that the open design is
            // still the one from before.
            EXPECT_NE(message.find("The design was not changed."), std::string::npos) << bad.what;
        }
        EXPECT_EQ(Take(K()), before) << bad.what;
        EXPECT_EQ(K().UM->allXS_Up2D, allXS) << bad.what;
    }
}

// Each refusal above has a twin that reads: the guards are not simply closed.
TEST_F(KayakFileRefusedTest, TheLimitsThemselvesAreAccepted) {
    // Changes one line at a time in an otherwise valid Pro file to a value at the edge of its
    // range, or just inside it, and expects a silent read.
    const auto file = Folder() / "file.txt";
    ASSERT_TRUE(K().SaveKayakPro(file));
    const std::vector<std::string> pro = ReadLines(file);
    // 1.0472 is 60 degrees in radians, and 1.5708 is 90 degrees rounded up, a little more than
    // half of pi, so the reader has to leave room for rounding above the right angle. 201 and 4949
    // lie one millimetre inside the generic entry 200 and exit 4950. The last deck point may sit
    // at 5000, the length itself, while 5100 is refused above.
    struct Edge {
        size_t line;
        const char* text;
    } edges[] = {{5, "9999"}, {3, "10"}, {8, "1"}, {45, "500"}, {7, "0"}, {50, "4"}, {61, "1"}, {17, "5000"},
                 {66, "1.0472"}, {67, "1.5708"}, {4, "4990"}, {3, "2699"}, {97, "5000"}, {98, "999"},
                 {98, "10"},  {41, "10"},  {41, "500"}, {32, "600"}, {34, "10"}, {33, "10"},
                 {16, "100"}, {22, "9900"}, {53, "20"}, {40, "201"}, {40, "4949"}, {23, "4949"}};
    for (const Edge& e : edges) {
        // A new copy for each edge, so the values do not add up: an entry of 2699 is tried against
        // the generic exit, not against the 4990 of an earlier row.
        std::vector<std::string> lines = pro;
        Line(lines, e.line) = e.text;
        WriteBytes(file, Join(lines));
        App::Get().Open();
        K().UM->allXS_Up2D = true;  // reading is under test, not the sections of odd hulls
        services.messages.clear();
        EXPECT_TRUE(K().OpenKayak(file)) << "line " << e.line << " " << e.text;
        // The text after the check is built only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(services.messages.empty()) << "line " << e.line << ": " << services.messages.front();
    }
}

// The messages are not cleared between the three attempts, so the expected count climbs from 1 to
// 3 and each attempt must add just one. The single snapshot at the top is compared at the end and
// so covers all three.
TEST_F(KayakFileRefusedTest, AFileThatCannotBeOpenedOrIsFarTooLarge) {
    MakeDistinct(K());
    const Snapshot before = Take(K());
    EXPECT_FALSE(K().OpenKayak(Folder() / "no such file.txt"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].rfind("The file could not be opened", 0), 0u);
    // A folder exists and has a path like a file, but it must be refused with a message too.
    EXPECT_FALSE(K().OpenKayak(Folder()));
    ASSERT_EQ(services.messages.size(), 2u);

    // A design file is some kilobytes; this one begins like one but never ends a line.
    const auto huge = Folder() / "huge.txt";
    // The tag line is right and the second line runs for 5 MiB. The answer expected is the one for
    // a foreign file, not the one about a long line that a line of 100 KiB gets in the next test.
    WriteBytes(huge, "ZentoroPro\n" + std::string(5 * 1024 * 1024, '7'));
    EXPECT_FALSE(K().OpenKayak(huge));
    ASSERT_EQ(services.messages.size(), 3u);
    EXPECT_EQ(services.messages[2], "This is not a kayak file");
    EXPECT_EQ(Take(K()), before);
}

// Before: /dev/zero was read for ever, a pipe nobody writes blocked the open,
// and a file of one huge line was held in memory whole. Each is refused at once
// with one message and the design stays as it was; a design with a long note
// within the cap still reads.
TEST_F(KayakFileRefusedTest, OnlyRegularFilesOfBoundedLinesAreRead) {
    const auto pipe = Folder() / "pipe";
    // Nothing ever opens the writing end, so a plain open for reading would wait here without end.
    // The test stops if the pipe cannot be made, as its row would then prove nothing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto longLine = Folder() / "long line.txt";
    ASSERT_TRUE(K().SaveKayakPro(longLine));
    std::vector<std::string> pro = ReadLines(longLine);
    // 102400 characters, above the limit of 65536. The file must be written before the same line
    // is replaced by the shorter note of 61440 characters, which is within it.
    Line(pro, 73) = std::string(100 * 1024, 'n');  // the note
    WriteBytes(longLine, Join(pro));
    const auto longNote = Folder() / "long note.txt";
    Line(pro, 73) = std::string(60 * 1024, 'n');
    WriteBytes(longNote, Join(pro));
    struct Case {
        std::filesystem::path file;
        const char* said;  // part of the message; empty: the file reads
    } cases[] = {
        {pipe, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {Folder(), "is not a regular file"},
        {longLine, "has a line longer than 65536 characters"},
        {longNote, ""},
    };
    for (const Case& c : cases) {
        App::Get().Open();
        MakeDistinct(K());
        K().UM->allXS_Up2D = true;
        const Snapshot before = Take(K());
        services.messages.clear();
        // Opens on another thread so that a read which never ends shows up as a timeout and not as
        // a silent hang. This thread only waits meanwhile, so the design is used by one thread at
        // a time.
        auto opened = std::async(std::launch::async, [&] { return K().OpenKayak(c.file); });
        ASSERT_EQ(opened.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.file << " blocked";
        // Kept in a variable because a future gives its result only once.
        const bool read = opened.get();
        // The one row that reads replaces the design, so the checks on the refusal and the
        // snapshot do not apply to it. The note has no quotes, which reading would drop, and so
        // keeps its full length.
        if (*c.said == '\0') {
            EXPECT_TRUE(read) << c.file;
            EXPECT_EQ(K().sNote.size(), 60u * 1024u);
            continue;
        }
        EXPECT_FALSE(read) << c.file;
        ASSERT_EQ(services.messages.size(), 1u) << c.file;
        EXPECT_NE(services.messages[0].find(c.said), std::string::npos) << services.messages[0];
        EXPECT_EQ(Take(K()), before) << c.file;
    }
}

// What the open chooser's first try lists: a file that begins as a Pro or
// Classic design does, told from its first line alone, never from a pipe or
// device, and without a message.
TEST_F(KayakFileRefusedTest, DesignFilesAreToldByTheirFirstLine) {
    const auto pro = Folder() / "pro";
    const auto classic = Folder() / "classic";
    ASSERT_TRUE(K().SaveKayakPro(pro));
    ASSERT_TRUE(K().SaveKayakClassic(classic));
    // Writes a file and returns its path, so that a row of the table can create its own file where
    // it is listed.
    const auto write = [&](const char* name, const std::string& bytes) {
        WriteBytes(Folder() / name, bytes);
        return Folder() / name;
    };
    const auto pipe = Folder() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Rows that are true need not be readable designs: the quoted one has two lines and another
    // only the tag, since the first line alone decides. The near miss shows that part of a tag is
    // not enough, and the long first line that a tag followed by 100 KiB of blanks is not taken.
    const struct {
        std::filesystem::path file;
        bool design;
    } cases[] = {
        {pro, true},
        {classic, true},
        {write("quoted crlf", "\"ZentoroPro\"\r\n5000\r\n"), true},  // the tag as the readers take it
        {write("tag alone", "Zentoro"), true},
        {write("text", "Some notes about a hull\n5000\n"), false},
        {write("empty", ""), false},
        {write("near miss", "ZentoroPr\n"), false},
        {write("tag later", "\nZentoroPro\n"), false},
        {write("long first line", "ZentoroPro" + std::string(100 * 1024, ' ') + "\n"), false},
        {pipe, false},
        {"/dev/zero", false},
        {Folder(), false},
        {Folder() / "missing", false},
    };
    for (const auto& c : cases) {
        // The pipe and the endless device could block this call as they could a full read, so it
        // gets the same ten-second limit.
        auto told = std::async(std::launch::async, [&] { return Kayak::IsDesignFile(c.file); });
        ASSERT_EQ(told.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.file << " blocked";
        EXPECT_EQ(told.get(), c.design) << c.file;
    }
    // Looks back over the whole test, the two saves included, as the list is not cleared on the
    // way.
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
