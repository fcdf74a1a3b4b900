// Rows of one key and five reals: reading by column number, the key's
// conversion, removing, column copies, displays with decimals and the debug file.
#include "model/arrays/OneIntFiveDou.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "model/design/DebugDumpFixture.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"

namespace {

using Row = std::tuple<int32_t, double, double, double, double, double>;

// Each row's reals name the row they started in (10r+2 ... 10r+6), so a test can
// see that whole rows moved together.
OneIntFiveDou withKeys(const std::vector<int32_t>& keys) {
    OneIntFiveDou a;
    for (size_t r = 0; r < keys.size(); ++r) {
        // Row 2 has base 20, so its reals are 22 to 26, and the last digit names the column.
        const double base = 10.0 * static_cast<double>(r);
        a.append(keys[r], base + 2, base + 3, base + 4, base + 5, base + 6);
    }
    return a;
}

std::vector<int32_t> keysOf(const OneIntFiveDou& a) { return a.ai1.Items(); }

// Snapshot of the whole table, used to prove that a refused call changed nothing. The key column's
// bound drives the loop, so the columns must have equal length.
std::vector<Row> rowsOf(const OneIntFiveDou& a) {
    std::vector<Row> rows;
    for (int32_t r = 0; r <= a.ai1.UBound(); ++r)
        rows.emplace_back(a.ai1[r], a.ar2[r], a.ar3[r], a.ar4[r], a.ar5[r], a.ar6[r]);
    return rows;
}

}  // namespace

// Column 1 is the integer key, returned as a double, and 2 to 6 are the reals. A column number
// outside that range gives -99999 and one message per call.
TEST(OneIntFiveDou, GetByColumnNumber) {
    platform::RecordingServices services;
    OneIntFiveDou a;
    a.append(42, 1.5, 2.5, 3.5, 4.5, 5.5);
    EXPECT_EQ(a.get(1, 0), 42.0);
    EXPECT_EQ(a.get(2, 0), 1.5);
    EXPECT_EQ(a.get(6, 0), 5.5);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(a.get(0, 0), -99999.0);
    EXPECT_EQ(a.get(7, 0), -99999.0);
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"Exception: OneIntFiveDou@Get", "Exception: OneIntFiveDou@Get"}));
}

// The key is cut towards zero, not rounded or floored: 12.9 gives 12, and -12.9 gives -12 rather
// than -13.
TEST(OneIntFiveDou, AppendDropsTheFractionOfTheKey) {
    OneIntFiveDou a;
    a.append(12.9, 0, 0, 0, 0, 0);
    a.append(-12.9, 0, 0, 0, 0, 0);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{12, -12}));
}

TEST(OneIntFiveDou, ASizedArrayReadsZeroInEveryColumnByNumber) {
    platform::RecordingServices services;
    // The argument is the last row index, so this table has four rows.
    const OneIntFiveDou three(3);
    EXPECT_EQ(three.uBound(), 3);
    for (int32_t r = 0; r <= 3; ++r)
        for (int32_t c = 1; c <= 6; ++c) EXPECT_EQ(three.get(c, r), 0.0);
    EXPECT_TRUE(services.messages.empty());
}

TEST(OneIntFiveDou, RemoveMovesLaterRowsDownAndRefusesAMissingRow) {
    platform::RecordingServices services;
    OneIntFiveDou a = withKeys({1, 2, 3});
    a.remove(1);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{1, 3}));
    // The fourth column held 4, 14 and 24. Losing 14 shows that the reals moved along with the
    // keys.
    EXPECT_EQ(a.ar4.Items(), (std::vector<double>{4, 24}));
    // Two rows are left, so index 2 is now just past the end: the call leaves a message and the
    // rows stay.
    a.remove(2);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception: OneIntFiveDou@remove"});
}

// Sorted by hand with gaps (u + 1) / 2, halved, exchanging only on a strictly

// smaller later key.

// Second method: with distinct keys the sorted table is unique, so it must equal

// the rows ordered by std::sort.

// A missing row reads as -99999; a stored -99999 must not count as its twin.

TEST(OneIntFiveDou, CopyIntoMeCopiesAsFarAsBothReach) {
    platform::DoubleArray three;
    for (double v : {1.5, 2.5, 3.5}) three.Append(v);
    platform::DoubleArray ten;
    for (int32_t i = 0; i < 10; ++i) ten.Append(100.0 + i);

    OneIntFiveDou tall(9);
    // A source shorter than the table fills the leading rows and leaves the rest at zero. The next
    // check shows that a neighbouring column is untouched.
    tall.copyIntoMe(4, three);
    EXPECT_EQ(tall.ar4.Items(), (std::vector<double>{1.5, 2.5, 3.5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(tall.ar3.Items(), std::vector<double>(10, 0.0));

    OneIntFiveDou shortOne(2);
    // A longer source is cut to the table's three rows and the table does not grow.
    shortOne.copyIntoMe(4, ten);
    EXPECT_EQ(shortOne.ar4.Items(), (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(shortOne.uBound(), 2);

    // Writing to the key column drops fractions: 1.5, 2.5 and 3.5 become 1, 2 and 3.
    shortOne.copyIntoMe(1, three);
    EXPECT_EQ(keysOf(shortOne), (std::vector<int32_t>{1, 2, 3}));

    platform::RecordingServices services;
    const auto before = rowsOf(shortOne);
    // Column numbers outside 1 to 6 are ignored without a message, unlike in get.
    shortOne.copyIntoMe(7, ten);
    shortOne.copyIntoMe(0, ten);
    EXPECT_EQ(rowsOf(shortOne), before);
    EXPECT_TRUE(services.messages.empty());
}

TEST(OneIntFiveDou, CopyInternallyConvertsBetweenKeyAndReals) {
    OneIntFiveDou a;
    a.append(1, 2.75, 0, 0, 0, 0);
    a.append(2, -3.75, 0, 0, 0, 0);
    // The target comes first, then the source: the keys 1 and 2 go into column 3 as reals.
    a.copyInternally(3, 1);
    EXPECT_EQ(a.ar3.Items(), (std::vector<double>{1, 2}));
    // Real to key cuts towards zero, so 2.75 gives 2 and -3.75 gives -3.
    a.copyInternally(1, 2);
    EXPECT_EQ(keysOf(a), (std::vector<int32_t>{2, -3}));
    // Column 2 still holds its fractions, since the copy into the key did not alter its source.
    a.copyInternally(6, 2);
    EXPECT_EQ(a.ar6.Items(), (std::vector<double>{2.75, -3.75}));
    const auto before = rowsOf(a);
    // Copying a column onto itself, or naming a column outside 1 to 6 as target or source, must
    // leave the table as it is.
    a.copyInternally(3, 3);
    a.copyInternally(0, 2);
    a.copyInternally(2, 7);
    EXPECT_EQ(rowsOf(a), before);
}

TEST(OneIntFiveDou, DisplaysShowTheRowsTheyName) {
    OneIntFiveDou a;
    // The row number shows in three columns, so the text reveals which rows were displayed.
    // Negating the integer r gives a plain 0 in row 0, not a negative zero.
    for (int32_t r = 0; r < 10; ++r) a.append(r, r + 0.5, -r, 0, 1.25, 100);
    auto line = [](int32_t r) {
        // Under "-#.####" a value below 1 has no leading zero.
        return std::to_string(r) + "  " + (r == 0 ? "" : std::to_string(r)) + ".5  " +
               (r == 0 ? "0" : "-" + std::to_string(r)) +
               "  0  1.25  100\r";
    };
    // Joins the expected lines into one text, as a display puts its rows into a single message. An
    // empty list gives an empty text.
    auto box = [&](std::initializer_list<int32_t> rows) {
        std::string text;
        for (int32_t r : rows) text += line(r);
        return text;
    };
    struct Case {
        std::function<void()> show;
        std::string text;
    };
    // displayLast counts back from the last index, so 2 shows three rows (7, 8, 9) and 0 still
    // shows one. displayFirst takes a row count, so 2 shows two and 0 none. displayMid includes
    // both ends and clips them to the table; with the first past the last, as in 5 and 2, it shows
    // row 2 alone. On an empty table displayAll has its own text, while displayMid and displayLast
    // show an empty one.
    const std::vector<Case> cases = {
        {[&] { a.displayLast(2); }, box({7, 8, 9})},
        {[&] { a.displayLast(0); }, box({9})},
        {[&] { a.displayFirst(2); }, box({0, 1})},
        {[&] { a.displayFirst(0); }, ""},
        {[&] { a.displayMid(5, 2); }, box({2})},
        {[&] { a.displayMid(-3, 20); }, box({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {[&] { a.displayMid(3, 4); }, box({3, 4})},
        {[&] { a.displayAll(); }, box({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {[&] { OneIntFiveDou().displayAll(); }, "No data in the OneIntFiveDou"},
        {[&] { OneIntFiveDou().displayMid(0, 3); }, ""},
        {[&] { OneIntFiveDou().displayLast(2); }, ""},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        // Exactly one message is expected per call, even when its text is empty.
        EXPECT_EQ(services.messages, std::vector<std::string>{c.text});
    }
}

// One message per row, without the carriage return of the joined displays. 1/3 shows eleven
// threes, and 1e-12 is too small for eleven decimals and shows as 0. An empty table shows nothing,
// not even an empty message.
TEST(OneIntFiveDou, DisplayOneAfterAnotherUsesElevenDecimals) {
    platform::RecordingServices services;
    OneIntFiveDou a;
    a.append(-4, 1.0 / 3.0, 0.1, -2, 2.5, 1e-12);
    a.append(5, 0, 0, 0, 0, 0);
    a.displayOneAfterAnother();
    EXPECT_EQ(services.messages,
              (std::vector<std::string>{"-4  .33333333333  .1  -2  2.5  0", "5  0  0  0  0  0"}));
    platform::RecordingServices none;
    OneIntFiveDou().displayOneAfterAnother();
    EXPECT_TRUE(none.messages.empty());
}

class OneIntFiveDouDump : public DebugDumpFixture {};

// Reals are written with up to four decimals and no trailing zeros: 1.23456 becomes 1.2346, and
// 0.00004 becomes 0. The slash and the space of the name become underscores in the file name.
TEST_F(OneIntFiveDouDump, WritesEveryRowToAStampedFile) {
    OneIntFiveDou a;
    a.sNameForDebug = "hull a/b";
    a.append(120, 1.23456, -2, 0, 3.5, 100000);
    a.append(-7, 0, 0, 0, 0, 0.00004);
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_hull_a_b";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"OneIntFiveDou", "hull a/b",
                                        "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6",
                                        "0\t120\t1.2346\t-2\t0\t3.5\t100000", "1\t-7\t0\t0\t0\t0\t0"}));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OneIntFiveDouDump, LongNamesAreCutToTwelveCharactersInTheFileNameOnly) {
    OneIntFiveDou a;
    a.sNameForDebug = "abcdefghijklmnopqrst";
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_abcdefghijkl";
    ASSERT_EQ(dumpNames(), std::vector<std::string>{name});
    // Thirteen characters of stamp, ten of "_1Int5Dou_" and twelve of name make 35. The tag is one
    // longer than in the tables of Singles, and the name is cut one shorter.
    EXPECT_EQ(name.size(), 35u);
    EXPECT_EQ(readLines(debugFolder() / name),
              (std::vector<std::string>{"OneIntFiveDou", "abcdefghijklmnopqrst",
                                        "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6"}));
}

TEST_F(OneIntFiveDouDump, AFailureReachesTheCallerAndAnEarlierDumpIsKept) {
    OneIntFiveDou a = withKeys({1});
    a.diskAllDebug();
    const std::string name = std::string(kStamp) + "_1Int5Dou_";
    const auto first = readLines(debugFolder() / name);
    // The key changes between the dumps so that an overwritten file would differ from the lines
    // read before.
    a.set1(0, 2);
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
    EXPECT_EQ(readLines(debugFolder() / name), first);
    // The failed second dump must not leave a file under another name either.
    EXPECT_EQ(dumpNames(), std::vector<std::string>{name});

    makeFolderUnusable();
    EXPECT_THROW(a.diskAllDebug(), platform::FileError);
}
