#pragma once
// The design's note in its escaped, one-line form: commas, carriage returns and
// line feeds stand as "~", "\" and "|", so the note can never hold those three
// reserved characters of its own (nor the double quote); the note field keeps
// them out of its text.
#include <cstdint>
#include <string>
#include <string_view>

namespace NoteText {

// Backslash, tilde, double quote and vertical bar.
bool IsReserved(int32_t code);

std::string RemoveCommaReturn(std::string_view text);
std::string RestoreCommaReturn(std::string_view text);

// Text that a paste or drop may put into the note field: every reserved
// character and every character above code 127 removed, line breaks as single
// line feeds (as the field holds them), then cut to `room` characters (nothing
// when `room` is 0 or less). `wasCut` tells whether anything was cut for length.
std::string CleanInsertion(std::string_view text, int32_t room, bool* wasCut = nullptr);

}  // namespace NoteText
