#include "platform/TextInput.h"

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

std::string cause(int error) { return std::error_code(error, std::generic_category()).message(); }

// Why an item that does not show as a file cannot be opened, in the person's words for links.
std::string whyMissing(const Path& file, const std::error_code& ec) {
    if (ec.value() == ELOOP) return "too many levels of links";
    std::error_code own;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, own))) return "the link points to nothing";
    return ec ? ec.message() : cause(ENOENT);
}

}  // namespace

TextInput::TextInput(const Path& file, std::uintmax_t maxLineBytes, std::uintmax_t maxFileBytes)
    : file_(file), maxLine_(maxLineBytes), maxFile_(maxFileBytes) {
    // Looked at before opening: opening a named pipe for reading waits for a writer.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status))
        throw FileError("Cannot open the file " + file.string() + ": " + whyMissing(file, ec));
    if (!std::filesystem::is_regular_file(status))
        throw FileError(file.string() + " is not a regular file (a folder, pipe or device is never read)");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxFile_)
        throw FileError(file.string() + " is too large to read (" + std::to_string(size) + " bytes, at most " +
                        std::to_string(maxFile_) + ")");
    // The stream does not say why it failed; the open(2) beneath it leaves errno.
    errno = 0;
    in_.open(file, std::ios::in | std::ios::binary);
    if (!in_) {
        const int error = errno;
        throw FileError("Cannot open the file " + file.string() + (error != 0 ? ": " + cause(error) : std::string()));
    }
}

std::string TextInput::ReadLine() {
    std::string line;
    int c;
    while ((c = in_.get()) != std::char_traits<char>::eof()) {
        if (++read_ > maxFile_)
            throw FileError(file_.string() + " is too large to read (more than " + std::to_string(maxFile_) +
                            " bytes)");
        if (c == '\n') return line;
        if (c == '\r') {
            if (in_.peek() == '\n') {
                in_.get();
                ++read_;
            }
            return line;
        }
        if (line.size() >= maxLine_)
            throw FileError(file_.string() + " has a line longer than " + std::to_string(maxLine_) + " characters");
        line += static_cast<char>(c);
    }
    return line;
}

bool TextInput::EndOfFile() { return in_.peek() == std::char_traits<char>::eof(); }

}  // namespace platform
