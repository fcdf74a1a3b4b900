#include "platform/FileNames.h"

namespace platform::FileNames {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string CleanPart(const std::string& name, size_t maxBytes) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') continue;    // a separator would name another folder
        if (u < 32 || u == 127) continue;       // control characters
        if (out.empty() && c == '.') continue;  // no hidden file, no "." or ".."
        out += c;
    }
    if (out.size() > maxBytes) {
        size_t cut = maxBytes;
        // Not inside a UTF-8 sequence: step back over continuation bytes.
        while (cut > 0 && continuation(out[cut])) --cut;
        out.resize(cut);
    }
    return out;
}

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t n = 0; end < text.size() && n < count; ++n) {
        ++end;
        while (end < text.size() && continuation(text[end])) ++end;
    }
    return text.substr(0, end);
}

Path Untaken(const Path& folder, const std::string& base, const std::string& extension) {
    Path candidate = folder / (base + extension);
    for (int n = 2; Files::Exists(candidate); ++n) {
        if (n > 999) throw FileError("Every name like " + (folder / (base + extension)).string() + " is taken");
        candidate = folder / (base + "-" + std::to_string(n) + extension);
    }
    return candidate;
}

}  // namespace platform::FileNames
