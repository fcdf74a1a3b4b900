#pragma once
// Debugging aids: speak a text, show a value.
#include <cstdint>
#include <string>

namespace DebuggingTools {

// Speaks the text and returns when the speech has ended, yielding to the
// interface between polls of its busy state. An engine stuck in its speaking
// state is given up on after kMaxSpeechPolls polls (about a minute at the
// interface's pace), so it cannot hang the program. Nothing calls it: the one
// place that would, a limit-area station past the hull's length, never comes
// about (the stations stop at the length).
void say(const std::string& text);
inline constexpr int32_t kMaxSpeechPolls = 3000;

// Shows the value's text in a message box.
void dixplay(const std::string& value);
void dixplay(const char* value);
void dixplay(int32_t value);
void dixplay(double value);

}  // namespace DebuggingTools
