#include "platform/TextInput.h"

namespace platform {

TextInput::TextInput(const Path& file) : in_(file, std::ios::in | std::ios::binary) {
    // A folder opens like a file here but reads as nothing: refuse it plainly.
    if (!in_ || Files::IsFolder(file)) throw FileError("Cannot open the file " + file.string());
}

std::string TextInput::ReadLine() {
    std::string line;
    int c;
    while ((c = in_.get()) != std::char_traits<char>::eof()) {
        if (c == '\n') return line;
        if (c == '\r') {
            if (in_.peek() == '\n') in_.get();
            return line;
        }
        line += static_cast<char>(c);
    }
    return line;
}

bool TextInput::EndOfFile() { return in_.peek() == std::char_traits<char>::eof(); }

}  // namespace platform
