#pragma once
// File names made from outside text (a design's name): cleaned so that they
// stay in their folder, and kept from replacing an earlier file.
#include <cstddef>
#include <functional>
#include <string>

namespace platform::FileNames {

// Longest cleaned part, in bytes (whole UTF-8 characters).
inline constexpr size_t kPartMax = 100;

// A name made safe as part of a file name: no path separators, no control
// characters, no leading dots, at most kPartMax bytes. Spaces stay.
std::string CleanPart(const std::string& name);

// The name when `taken` says it is free, else the first free one of name-2,
// name-3, ... Throws FileError when none up to name-9999 is free.
std::string Unused(const std::string& name, const std::function<bool(const std::string&)>& taken);

}  // namespace platform::FileNames
