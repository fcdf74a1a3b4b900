#pragma once
// The key filters of the edit fields, as decisions on one key: its text and
// which of the program's keys (platform::KeyCode) the key event being handled
// is. The widgets carry the decision out (beep, clear the focus, show the
// length message).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace FieldKeys {

// Whether the key event being handled is the key with this program key code.
using KeyTest = std::function<bool(int32_t keyCode)>;

enum class Answer {
    Pass,                     // the field handles the key as usual
    ClearFocusThenPass,       // take the window's focus away first, then as Pass
    Refuse,                   // beep and swallow
    Drop,                     // swallow without a sound
    RefuseForLength,          // the note is full: swallow, beep and message when due
};

// Numeric fields: digits pass (and "." where `acceptPoint`); so do Backspace,
// the left and right arrows, keypad Enter and Tab. With `tabEndsEditing`, Tab
// and keypad Enter end the editing. Everything else, Return among it, is refused.
Answer NumberField(std::string_view text, const KeyTest& is, bool acceptPoint, bool tabEndsEditing);

// The note field: characters above code 127 and the four reserved characters
// are dropped; keypad Enter, the arrows, Tab and Backspace always pass; any
// other key passes only while the text is shorter than `maxChar` characters.
Answer NoteField(std::string_view text, const KeyTest& is, int32_t length, int32_t maxChar);

// A refusal for length shows the message only when more than one second
// (60 ticks) has passed since the last one.
bool LengthMessageDue(int64_t lastShowedTicks, int64_t nowTicks);
std::string LengthMessage(int32_t maxChar);

}  // namespace FieldKeys
