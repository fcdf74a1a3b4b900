#include "model/fields/NoteText.h"

namespace NoteText {
namespace {

std::string replaceChar(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out)
        if (c == from) c = to;
    return out;
}

}  // namespace

bool IsReserved(int32_t code) { return code == 92 || code == 126 || code == 34 || code == 124; }

std::string RemoveCommaReturn(std::string_view text) {
    std::string s = replaceChar(text, ',', '~');
    s = replaceChar(s, '\r', '\\');
    return replaceChar(s, '\n', '|');
}

std::string RestoreCommaReturn(std::string_view text) {
    std::string s = replaceChar(text, '~', ',');
    s = replaceChar(s, '\\', '\r');
    return replaceChar(s, '|', '\n');
}

std::string CleanInsertion(std::string_view text, int32_t room, bool* wasCut) {
    std::string clean;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code > 127 || IsReserved(code)) continue;
        if (code == '\r') {
            // The line feed of a pair is skipped here, so CR LF yields one break, as a lone CR
            // does.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            clean += '\n';
            continue;
        }
        clean += static_cast<char>(code);
    }
    // The room is spent on cleaned characters only, and a negative room becomes 0 before it could
    // turn into a huge unsigned size.
    const size_t limit = room > 0 ? static_cast<size_t>(room) : 0;
    const bool cut = clean.size() > limit;
    if (cut) clean.resize(limit);
    if (wasCut) *wasCut = cut;
    return clean;
}

}  // namespace NoteText
