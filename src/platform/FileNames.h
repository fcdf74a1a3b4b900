#pragma once
// The rules every writer shares for the file names it makes: a name typed by
// the person or read from a file is cleaned before it becomes part of a file
// name, and a name already taken in its folder is never replaced silently.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/Files.h"
#include "platform/StampedShape.h"
#include "platform/TextOutput.h"

namespace platform::FileNames {

// Longest cleaned part, in bytes (whole UTF-8 characters).
inline constexpr size_t kPartMax = 100;

// What becomes of a path separator ("/" or "\\") in a cleaned name.
enum class Separators {
    Drop,        // "Sea/Kayak" gives "SeaKayak"
    Underscore,  // "Sea/Kayak" gives "Sea_Kayak": the name keeps its length
};

// A name made safe as part of a file name that the writer's own stamp or
// prefix begins: no path separators, no control characters, at most maxBytes
// bytes (whole UTF-8 characters). Spaces and dots stay, leading ones too:
// behind the writer's text a dot neither hides the file nor names a folder.
std::string CleanPart(const std::string& name, size_t maxBytes = kPartMax, Separators separators = Separators::Drop);

// The first `count` characters of the text, counting a UTF-8 sequence as one.
std::string FirstCharacters(const std::string& text, size_t count);

// The longest start of the text of at most maxBytes bytes that ends between
// UTF-8 characters, never inside one.
std::string FirstBytes(const std::string& text, size_t maxBytes);

// The name when `taken` says it is free, else the first free one of name-2,
// name-3, ... Throws FileError when none up to name-9999 is free.
std::string Unused(const std::string& name, const std::function<bool(const std::string&)>& taken);

// Whether anything holds the name, a link to nothing included.
bool Taken(const Path& item);

// The path in `folder` for base + extension, or, when that is taken, the first
// free one of base + "-2" + extension, "-3", ...
Path Untaken(const Path& folder, const std::string& base, const std::string& extension = {});

// How often WriteNew chooses a name again before it gives up.
inline constexpr int kWriteAttempts = 100;

// Writes a new file under the name `choose` gives (looking at the folder as it
// is now) with the text `write` makes for it, and never replaces a file: when
// another writer takes the name before this one is done, the name is chosen
// again and the text written anew. `shape` holds the writer's names of other
// times, whose killed writes' leftovers go too (TextOutput). The path written;
// throws FileError. `writerTold`, when given, is set when the writer has told
// where the file is or that it could not confirm it (TextOutput::ToldWhere):
// the caller then adds no success and no place of its own.
Path WriteNew(const std::function<Path()>& choose, const std::function<void(TextOutput&)>& write,
              const StampedShape& shape = {}, bool* writerTold = nullptr);

}  // namespace platform::FileNames
