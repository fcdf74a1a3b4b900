#include "platform/FileNames.h"

#include <system_error>

namespace platform::FileNames {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool digit(char c) { return c >= '0' && c <= '9'; }

// Drops a "-<digits>" that ends text[0, end); whether there was one.
bool dropNumber(std::string& text, size_t end) {
    size_t start = end;
    while (start > 0 && digit(text[start - 1])) --start;
    if (start == end || start < 2 || text[start - 1] != '-') return false;
    text.erase(start - 1, end - start + 1);
    return true;
}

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
    return std::filesystem::symlink_status(item, ec).type() != std::filesystem::file_type::not_found;
}

Path Untaken(const Path& folder, const std::string& base, const std::string& extension) {
    const std::string name =
        Unused(base, [&](const std::string& candidate) { return Taken(folder / (candidate + extension)); });
    return folder / (name + extension);
}

std::string StampedShape(const std::string& name) {
    size_t end = 0, digits = 0;
    for (; end < name.size() && (digit(name[end]) || name[end] == '_'); ++end) digits += digit(name[end]) ? 1 : 0;
    constexpr size_t kStampDigits = 6;  // the shortest stamp is a date, YYMMDD
    if (digits < kStampDigits) return {};
    std::string rest = name.substr(end);
    // The number a taken name gets ends the name or stands before its extension.
    if (const size_t dot = rest.rfind('.'); !dropNumber(rest, rest.size()) && dot != std::string::npos)
        dropNumber(rest, dot);
    return "#" + rest;
}

Path WriteNew(const std::function<Path()>& choose, const std::function<void(TextOutput&)>& write) {
    for (int attempt = 1;; ++attempt) {
        const Path file = choose();
        try {
            TextOutput out(file, TextOutput::Existing::Keep);
            write(out);
            out.Close();
            return file;
        } catch (const NameTaken&) {
            if (attempt == kWriteAttempts) throw;
        }
    }
}

}  // namespace platform::FileNames
