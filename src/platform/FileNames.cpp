#include "platform/FileNames.h"

#include "platform/Files.h"

namespace platform::FileNames {

std::string CleanPart(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') continue;    // a separator would name another folder
        if (u < 32 || u == 127) continue;       // control characters
        if (out.empty() && c == '.') continue;  // no hidden file, no "." or ".."
        out += c;
    }
    if (out.size() > kPartMax) {
        size_t cut = kPartMax;
        // Not inside a UTF-8 sequence: step back over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

std::string Unused(const std::string& name, const std::function<bool(const std::string&)>& taken) {
    if (!taken(name)) return name;
    for (int n = 2; n <= 9999; ++n) {
        std::string candidate = name + "-" + std::to_string(n);
        if (!taken(candidate)) return candidate;
    }
    throw FileError("No free file name for " + name);
}

}  // namespace platform::FileNames
