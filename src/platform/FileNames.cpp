/*
 * Turns free text into parts of file names, finds names nothing in a folder holds yet, and tells
 * whether a name fits a stamped shape. Finding a name reserves nothing: Untaken asks Taken about
 * one candidate after another through Unused, and another program may take the answer right after.
 * WriteNew therefore treats the choice as provisional and chooses again when the writer throws
 * NameTaken.
 */
#include "platform/FileNames.h"

#include <system_error>

namespace platform::FileNames {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool digit(char c) { return c >= '0' && c <= '9'; }

size_t characters(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += continuation(c) ? 0 : 1;
    return n;
}

// Where the "-N" of a taken name ("-2", "-3", ...) starts at the end of the
// text; npos when there is none.
size_t numberAt(const std::string& text) {
    size_t start = text.size();
    while (start > 0 && digit(text[start - 1])) --start;
    // Only a number Unused can append counts: "Name-12" gives 4, the place of the hyphen, while
    // "Name-1", "Name-02" and "-2", with nothing before its hyphen, give npos.
    if (start == text.size() || start < 2 || text[start - 1] != '-' || text[start] == '0' ||
        text.compare(start, std::string::npos, "1") == 0)
        return std::string::npos;
    return start - 1;
}

// A digit in the stamp stands for any digit and every other character for itself, so "00-00" fits
// "12-34 Kayak" but not "12_34 Kayak".
bool stampAt(const std::string& name, const std::string& stamp) {
    if (name.size() < stamp.size()) return false;
    for (size_t i = 0; i < stamp.size(); ++i)
        if (digit(stamp[i]) ? !digit(name[i]) : name[i] != stamp[i]) return false;
    return true;
}

}  // namespace

std::string CleanPart(const std::string& name, size_t maxBytes, Separators separators) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        // Unsigned, because the bytes of a UTF-8 sequence may be negative as char and would then
        // be dropped below as control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') {  // a separator would name another folder
            if (separators == Separators::Underscore) out += '_';
            continue;
        }
        if (u < 32 || u == 127) continue;  // control characters
        out += c;
    }
    // Cut last, so that dropped characters use up none of the bytes.
    return FirstBytes(out, maxBytes);
}

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t n = 0; end < text.size() && n < count; ++n) {
        ++end;
        while (end < text.size() && continuation(text[end])) ++end;
    }
    return text.substr(0, end);
}

std::string FirstBytes(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte left out. For "aé" (three bytes) and a limit of 2 it is a
    // continuation byte, so the cut moves to 1 and "a" remains.
    size_t cut = maxBytes;
    // Not inside a UTF-8 sequence: step back over continuation bytes.
    while (cut > 0 && continuation(text[cut])) --cut;
    return text.substr(0, cut);
}

std::string Unused(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    if (!taken(name)) return name;
    for (int n = 2; n <= 9999; ++n) {
        std::string candidate = name + "-" + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
    throw FileError("No free file name for " + name);
}

bool Taken(const Path& item) {
    std::error_code ec;
    // The link itself is looked at, not its target. A look that fails for another reason than a
    // missing item gives a different type and so counts as taken.
    return std::filesystem::symlink_status(item, ec).type() != std::filesystem::file_type::not_found;
}

Path Untaken(const Path& folder, const std::string& base, const std::string& extension) {
    const std::string name =
        Unused(base, [&](const std::string& candidate) { return Taken(folder / (candidate + extension)); });
    return folder / (name + extension);
}

bool StampedShape::Has(const std::string& name) const {
    for (const Form& form : forms) {
        if (!stampAt(name, form.stamp)) continue;
        std::string rest = name.substr(form.stamp.size());
        if (rest.size() < extension.size() ||
            rest.compare(rest.size() - extension.size(), std::string::npos, extension) != 0)
            continue;
        rest.resize(rest.size() - extension.size());
        // What is left is the body with perhaps a "-N". With a cut of 10, "Name-2" has only 6
        // characters and is refused as ambiguous; a cut of 0 turns that test off.
        const size_t number = numbered ? numberAt(rest) : std::string::npos;
        // Within the cut, "Name-2" may be this design's second file or design "Name-2"'s first.
        if (number != std::string::npos && form.cut > 0 && characters(rest) <= form.cut) continue;
        if (rest == form.body || (number == form.body.size() && rest.compare(0, number, form.body) == 0)) return true;
    }
    return false;
}

Path WriteNew(const std::function<Path()>& choose, const std::function<void(TextOutput&)>& write,
              const StampedShape& shape, bool* writerTold) {
    for (int attempt = 1;; ++attempt) {
        const Path file = choose();
        try {
            // Opened inside the try, so a name lost at opening, writing or closing leads to
            // another round; `write` may thus run several times and must give the whole text each
            // time.
            TextOutput out(file, TextOutput::Existing::Keep, shape);
            write(out);
            out.Close();
            if (writerTold) *writerTold = out.ToldWhere();
            return file;
        } catch (const NameTaken&) {
            if (attempt == kWriteAttempts) throw;
        }
    }
}

}  // namespace platform::FileNames
