/*
 * Builds the file-type records for the choosers and looks one up by name; a name that matches none
 * gives nullopt.
 */
#include "app/FileTypes.h"

#include <algorithm>
#include <cctype>

#include "model/design/Kayak.h"

namespace FileTypes {
namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The size test must come first, since this std::equal reads as many characters from b as a
    // holds; the unsigned char casts keep tolower defined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

platform::FileType AnyFile() { return {"All Files", {}}; }
platform::FileType KayakPC() { return {"Kayak Design", {}}; }
platform::FileType KayakMac() { return {"Kayak Designs", {}, Kayak::IsDesignFile}; }

std::optional<platform::FileType> ByName(const std::string& name) {
    if (sameIgnoringCase(name, "AnyFile")) return AnyFile();
    if (sameIgnoringCase(name, "KayakPC")) return KayakPC();
    if (sameIgnoringCase(name, "KayakMac")) return KayakMac();
    return std::nullopt;
}

}  // namespace FileTypes
