#pragma once
// Line-by-line text input accepting LF, CRLF and a lone CR as line ends.
// Only regular files are opened: a pipe or a device could block the open or
// the reads for ever, or never end. A line and the whole file are capped, so
// no input can make the reader wait or grow without bound.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Files.h"

namespace platform {

class TextInput {
public:
    // Far beyond any line or file the program writes (a design file is a few
    // kilobytes, its longest line the note).
    static constexpr std::uintmax_t kMaxLineBytes = 64u * 1024u;
    static constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;

    // Throws FileError when the file cannot be opened, is not a regular file
    // (a folder, pipe, device or socket) or is larger than maxFileBytes.
    explicit TextInput(const Path& file, std::uintmax_t maxLineBytes = kMaxLineBytes,
                       std::uintmax_t maxFileBytes = kMaxFileBytes);

    // The next line without its line end; "" beyond the end of the file.
    // Throws FileError for a line longer than the cap, or when the bytes read
    // pass the file cap (a file that grows while it is read).
    std::string ReadLine();
    // True when no further line can be read.
    bool EndOfFile();

private:
    std::ifstream in_;
    Path file_;
    std::uintmax_t maxLine_;
    std::uintmax_t maxFile_;
    std::uintmax_t read_ = 0;
};

}  // namespace platform
