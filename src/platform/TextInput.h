#pragma once
// Line-by-line text input accepting LF, CRLF and a lone CR as line ends.
#include <fstream>
#include <string>

#include "platform/Files.h"

namespace platform {

class TextInput {
public:
    // Throws FileError when the file cannot be opened.
    explicit TextInput(const Path& file);

    // The next line without its line end; "" beyond the end of the file.
    std::string ReadLine();
    // True when no further line can be read.
    bool EndOfFile();

private:
    std::ifstream in_;
};

}  // namespace platform
