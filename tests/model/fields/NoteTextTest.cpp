// The note's escaped form holds no comma and no line break, and reads back as
// the note; what a paste may put into the note field has no reserved character,
// nothing above code 127 and no more characters than the room left.
#include <gtest/gtest.h>

#include "model/fields/NoteText.h"

namespace {

TEST(NoteText, EscapingReplacesCommasAndLineBreaks) {
    const std::string note = "Bow, stern\rskeg\nend";
    const std::string escaped = NoteText::RemoveCommaReturn(note);
    EXPECT_EQ(escaped, "Bow~ stern\\skeg|end");
    EXPECT_EQ(escaped.find_first_of(",\r\n"), std::string::npos);
    EXPECT_EQ(NoteText::RestoreCommaReturn(escaped), note);
}

TEST(NoteText, CarriageReturnLineFeedBecomesBothMarks) {
    EXPECT_EQ(NoteText::RemoveCommaReturn("a\r\nb"), "a\\|b");
    EXPECT_EQ(NoteText::RestoreCommaReturn("a\\|b"), "a\r\nb");
}

TEST(NoteText, RoundTripOfTextsWithoutTheMarks) {
    for (const std::string note : {"", "plain", ",,,", "\r\r\n\n", "1,2\r3\n4, end", "tab\there"}) {
        EXPECT_EQ(NoteText::RestoreCommaReturn(NoteText::RemoveCommaReturn(note)), note) << note;
    }
}

TEST(NoteText, MarksThatStoodInTheTextComeBackAsWhatTheyStandFor) {
    EXPECT_EQ(NoteText::RestoreCommaReturn(NoteText::RemoveCommaReturn("a~b")), "a,b");
    EXPECT_EQ(NoteText::RestoreCommaReturn(NoteText::RemoveCommaReturn("a\\b|c")), "a\rb\nc");
}

TEST(NoteText, ReservedCodes) {
    for (int32_t code : {92, 126, 34, 124}) EXPECT_TRUE(NoteText::IsReserved(code)) << code;
    for (int32_t code : {44, 13, 10, 39, 47, 0, 127}) EXPECT_FALSE(NoteText::IsReserved(code)) << code;
}

struct InsertionCase {
    const char* what;
    const char* text;
    int32_t room;
    const char* clean;
    bool cut;
};

const InsertionCase kInsertions[] = {
    {"reserved characters removed", "a~b\\c\"d|e", 100, "abcde", false},
    {"characters above 127 removed whole", "na\xc3\xafve caf\xc3\xa9", 100, "nave caf", false},
    {"commas and tabs stay", "a,b\tc", 100, "a,b\tc", false},
    {"line breaks as line feeds", "x\r\ny\rz\n", 100, "x\ny\nz\n", false},
    {"cut to the room", "abcdef", 3, "abc", true},
    {"cut counts the cleaned text", "a~b~c~d", 3, "abc", true},
    {"exactly fits", "abc", 3, "abc", false},
    {"no room", "ab", 0, "", true},
    {"less than no room", "ab", -4, "", true},
    {"nothing to insert", "", 0, "", false},
    {"only reserved characters", "~|", 0, "", false},
};

TEST(NoteText, CleanInsertion) {
    for (const InsertionCase& c : kInsertions) {
        bool cut = !c.cut;
        EXPECT_EQ(NoteText::CleanInsertion(c.text, c.room, &cut), c.clean) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
    }
}

TEST(NoteText, CleanedTextSurvivesTheEscapeRoundTrip) {
    // The fault this guards against: a pasted "~" was stored as is and came
    // back from the design file as a comma.
    const std::string pasted = "width~ 60 | depth \"30\" \\ ok, fine";
    const std::string kept = NoteText::CleanInsertion(pasted, 5000);
    EXPECT_EQ(NoteText::RestoreCommaReturn(NoteText::RemoveCommaReturn(kept)), kept);
}

}  // namespace
