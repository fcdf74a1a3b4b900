// The key filters decide on the key being handled: digits (and the point where
// allowed) and the editing keys pass, Return is refused, Tab and keypad Enter
// end the editing where the field says so; the note drops its reserved
// characters silently and refuses growth at its limit with a message at most
// once a second.
#include <gtest/gtest.h>

#include "model/fields/FieldKeys.h"
#include "platform/Services.h"

namespace {

using FieldKeys::Answer;
namespace Key = platform::KeyCode;

// Stands for no editing key held: as long as no key code is -1, the key test then says no to each
// code asked, and the answer must come from the text alone.
constexpr int32_t kNone = -1;

// Builds a keyboard on which exactly one key is down. The code is captured by value, so the
// returned test stays usable after this function has ended.
FieldKeys::KeyTest held(int32_t code) {
    return [code](int32_t asked) { return asked == code; };
}

// One key press as the filter sees it. Text and key are both needed: Return and keypad Enter each
// deliver "\r", and just the key code tells the refused one from the accepted one.
struct NumberCase {
    const char* what;
    const char* text;
    int32_t key;
    // The minus and comma rows run with this true, to show that allowing the point lets no other
    // sign through.
    bool acceptPoint;
    // When false, Tab and keypad Enter give Pass instead of ClearFocusThenPass; Return is refused
    // either way.
    bool tabEndsEditing;
    Answer answer;
};

// The arrow keys come with empty text, so left and right pass by their key code while up and down
// are refused. "77" is refused although a single 7 passes: the text must be one character.
const NumberCase kNumberCases[] = {
    {"digit 7", "7", kNone, false, true, Answer::Pass},
    {"digit 0", "0", kNone, false, true, Answer::Pass},
    {"digit 9", "9", kNone, false, true, Answer::Pass},
    {"point in a whole field", ".", kNone, false, true, Answer::Refuse},
    {"point in a one-decimal field", ".", kNone, true, true, Answer::Pass},
    {"minus", "-", kNone, true, true, Answer::Refuse},
    {"comma", ",", kNone, true, true, Answer::Refuse},
    {"letter", "a", kNone, false, true, Answer::Refuse},
    {"space", " ", kNone, false, true, Answer::Refuse},
    {"two digits at once", "77", kNone, false, true, Answer::Refuse},
    {"Return", "\r", Key::Return, false, true, Answer::Refuse},
    {"up arrow", "", Key::UpArrow, false, true, Answer::Refuse},
    {"down arrow", "", Key::DownArrow, false, true, Answer::Refuse},
    {"forward delete", "\x7f", kNone, false, true, Answer::Refuse},
    {"Escape", "\x1b", kNone, false, true, Answer::Refuse},
    {"Backspace", "\b", Key::Backspace, false, true, Answer::Pass},
    {"left arrow", "", Key::LeftArrow, false, true, Answer::Pass},
    {"right arrow", "", Key::RightArrow, false, true, Answer::Pass},
    {"Tab ends editing", "\t", Key::Tab, false, true, Answer::ClearFocusThenPass},
    {"keypad Enter ends editing", "\r", Key::KeypadEnter, false, true, Answer::ClearFocusThenPass},
    {"Tab in a field that keeps the focus", "\t", Key::Tab, true, false, Answer::Pass},
    {"keypad Enter in a field that keeps the focus", "\r", Key::KeypadEnter, true, false, Answer::Pass},
    {"Return still refused where Tab does not end editing", "\r", Key::Return, true, false, Answer::Refuse},
};

TEST(FieldKeys, NumberFieldFilter) {
    for (const NumberCase& c : kNumberCases) {
        // A failed row does not stop the loop, so the streamed name is what tells which row went
        // wrong.
        EXPECT_EQ(FieldKeys::NumberField(c.text, held(c.key), c.acceptPoint, c.tabEndsEditing), c.answer) << c.what;
    }
}

struct NoteCase {
    const char* what;
    const char* text;
    int32_t key;
    // Characters in the note before this key. Growth is refused once this reaches maxChar: 4 of 5
    // passes, 5 of 5 and 7 of 5 do not.
    int32_t length;
    int32_t maxChar;
    Answer answer;
};

// The order of the checks shows in "~" at 10 of 10: reserved characters are dropped before the
// length is looked at, so no message is due. At the limit the editing keys still pass, or a full
// note could not be shortened; up arrow and forward delete are not among them and count as growth.
// A limit of 0 refuses the first letter.
const NoteCase kNoteCases[] = {
    {"backslash", "\\", kNone, 0, 10, Answer::Drop},
    {"tilde", "~", kNone, 0, 10, Answer::Drop},
    {"double quote", "\"", kNone, 0, 10, Answer::Drop},
    {"vertical bar", "|", kNone, 0, 10, Answer::Drop},
    {"accented letter", "\xc3\xa9", kNone, 0, 10, Answer::Drop},
    {"reserved at the limit is still silent", "~", kNone, 10, 10, Answer::Drop},
    {"letter below the limit", "a", kNone, 4, 5, Answer::Pass},
    {"comma below the limit", ",", kNone, 0, 5, Answer::Pass},
    {"Return below the limit", "\r", Key::Return, 0, 5, Answer::Pass},
    {"letter at the limit", "a", kNone, 5, 5, Answer::RefuseForLength},
    {"letter beyond the limit", "a", kNone, 7, 5, Answer::RefuseForLength},
    {"Return at the limit", "\r", Key::Return, 5, 5, Answer::RefuseForLength},
    {"up arrow at the limit", "", Key::UpArrow, 5, 5, Answer::RefuseForLength},
    {"forward delete at the limit", "\x7f", kNone, 5, 5, Answer::RefuseForLength},
    {"keypad Enter at the limit", "\r", Key::KeypadEnter, 5, 5, Answer::Pass},
    {"left arrow at the limit", "", Key::LeftArrow, 5, 5, Answer::Pass},
    {"right arrow at the limit", "", Key::RightArrow, 5, 5, Answer::Pass},
    {"Backspace at the limit", "\b", Key::Backspace, 5, 5, Answer::Pass},
    {"Tab at the limit", "\t", Key::Tab, 5, 5, Answer::Pass},
    {"limit never set", "a", kNone, 0, 0, Answer::RefuseForLength},
};

TEST(FieldKeys, NoteFieldFilter) {
    for (const NoteCase& c : kNoteCases) {
        EXPECT_EQ(FieldKeys::NoteField(c.text, held(c.key), c.length, c.maxChar), c.answer) << c.what;
    }
}

TEST(FieldKeys, LengthMessageAtMostOnceASecond) {
    // Times are in ticks, sixty to the second, the last message first and the present second: 160
    // - 100 = 60 is not yet due, 161 - 100 = 61 is.
    EXPECT_FALSE(FieldKeys::LengthMessageDue(100, 160)) << "exactly one second is not more than one";
    EXPECT_TRUE(FieldKeys::LengthMessageDue(100, 161));
    EXPECT_TRUE(FieldKeys::LengthMessageDue(0, 61)) << "the first refusal after start-up";
    // With 0 as the last time, a refusal within the first second of the count stays without a
    // message.
    EXPECT_FALSE(FieldKeys::LengthMessageDue(0, 30));
    EXPECT_EQ(FieldKeys::LengthMessage(5), "Edit field restricted to 5 or fewer characters.");
    EXPECT_EQ(FieldKeys::LengthMessage(0), "Edit field restricted to 0 or fewer characters.");
}

}  // namespace
