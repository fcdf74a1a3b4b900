#pragma once
// The rules every writer shares for the file names it makes: a name typed by
// the person or read from a file is cleaned before it becomes part of a file
// name, and a name already taken in its folder is never replaced silently.
#include <cstddef>
#include <string>

#include "platform/Files.h"

namespace platform::FileNames {

// A name made safe as part of a file name: no path separators, no control
// characters, no leading dots, at most maxBytes bytes (whole UTF-8 characters).
std::string CleanPart(const std::string& name, size_t maxBytes = 100);

// The first `count` characters of the text, counting a UTF-8 sequence as one.
std::string FirstCharacters(const std::string& text, size_t count);

// The path in `folder` for base + extension, or, when that is taken,
// base + "-2" + extension, "-3", ... Throws FileError when even "-999" is taken.
Path Untaken(const Path& folder, const std::string& base, const std::string& extension = {});

}  // namespace platform::FileNames
