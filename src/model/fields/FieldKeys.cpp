/*
 * Decides what becomes of one key press in a numeric or a note field, and when the full-note
 * message may show again. The filters keep no state: they weigh the key's text and the caller's
 * key test and return an Answer for the widget to carry out. The order of the tests matters, since
 * the first that applies settles the key.
 */
#include "model/fields/FieldKeys.h"

#include "model/fields/NoteText.h"
#include "platform/Services.h"

namespace FieldKeys {
namespace {

using platform::KeyCode::Backspace;
using platform::KeyCode::KeypadEnter;
using platform::KeyCode::LeftArrow;
using platform::KeyCode::RightArrow;
using platform::KeyCode::Tab;

bool isDigit(std::string_view text) { return text.size() == 1 && text[0] >= '0' && text[0] <= '9'; }

// Code of the first character; a first byte at or above 0x80 starts a
// character above 127 in UTF-8.
int32_t firstCode(std::string_view text) { return text.empty() ? 0 : static_cast<unsigned char>(text[0]); }

}  // namespace

Answer NumberField(std::string_view text, const KeyTest& is, bool acceptPoint, bool tabEndsEditing) {
    const bool passes = isDigit(text) || (acceptPoint && text == ".") || is(Backspace) || is(LeftArrow) ||
                        is(RightArrow) || is(KeypadEnter) || is(Tab);
    if (!passes) return Answer::Refuse;
    if (tabEndsEditing && (is(Tab) || is(KeypadEnter))) return Answer::ClearFocusThenPass;
    return Answer::Pass;
}

Answer NoteField(std::string_view text, const KeyTest& is, int32_t length, int32_t maxChar) {
    const int32_t code = firstCode(text);
    // Stands before the arrows and keypad Enter, so a key with reserved or non-ASCII text is
    // dropped whatever the key test says.
    if (code > 127 || NoteText::IsReserved(code)) return Answer::Drop;
    if (is(KeypadEnter) || is(RightArrow) || is(LeftArrow)) return Answer::Pass;
    // Tab and Backspace are told by character codes 9 and 8, ahead of the length test, so a full
    // note can still be shortened.
    if (code == 9 || code == 8) return Answer::Pass;
    if (length >= maxChar) return Answer::RefuseForLength;
    return Answer::Pass;
}

// The comparison is strict: after a message at tick 100, tick 160 stays silent and 161 shows it.
bool LengthMessageDue(int64_t lastShowedTicks, int64_t nowTicks) { return lastShowedTicks + 60 < nowTicks; }

std::string LengthMessage(int32_t maxChar) {
    return "Edit field restricted to " + std::to_string(maxChar) + " or fewer characters.";
}

}  // namespace FieldKeys
