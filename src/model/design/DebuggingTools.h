#pragma once
// Debugging aids: speak a text, show a value.
#include <cstdint>
#include <string>

namespace DebuggingTools {

// Starts speaking the text and returns at once. Waiting for the speech to end
// would have to spin the event loop, which is unsafe inside a handler.
void say(const std::string& text);

// Shows the value's text in a message box.
void dixplay(const std::string& value);
void dixplay(const char* value);
void dixplay(int32_t value);
void dixplay(double value);

}  // namespace DebuggingTools
