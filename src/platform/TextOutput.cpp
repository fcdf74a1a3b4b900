#include "platform/TextOutput.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// A name in the target's own folder, so the final rename never crosses devices.
Path temporaryBeside(const Path& target) {
    static std::atomic<unsigned> counter{0};
    const Path folder = target.has_parent_path() ? target.parent_path() : Path(".");
    return folder / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                     std::to_string(counter++));
}

}  // namespace

TextOutput::TextOutput(const Path& target) : target_(target), temp_(temporaryBeside(target)) {
    if (target.filename().empty()) throw FileError("No file name given");
    out_.open(temp_, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out_) throw FileError("Cannot create the file " + target.string());
}

TextOutput::~TextOutput() {
    if (!closed_) discard();
}

void TextOutput::WriteLine(std::string_view line) {
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.put('\n');
}

void TextOutput::Write(std::string_view text) { out_.write(text.data(), static_cast<std::streamsize>(text.size())); }

void TextOutput::Close() {
    if (closed_) return;
    closed_ = true;
    out_.flush();
    const bool written = static_cast<bool>(out_);
    out_.close();
    if (!written || out_.fail()) {
        discard();
        throw FileError("Could not write the file " + target_.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        discard();
        throw FileError("Could not replace the file " + target_.string() + ": " + ec.message());
    }
}

void TextOutput::discard() noexcept {
    if (out_.is_open()) out_.close();
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
}

}  // namespace platform
