#include "platform/TextOutput.h"

#include <atomic>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

// A name in the target's own folder, so the final rename never crosses devices.
Path temporaryBeside(const Path& target) {
    static std::atomic<unsigned> counter{0};
    const Path folder = target.has_parent_path() ? target.parent_path() : Path(".");
    // Cut the name so that the suffix cannot push it past the file system's limit
    // (255 bytes) for a target whose own name is near that limit.
    const std::string name = target.filename().string().substr(0, 200);
    return folder / ("." + name + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
}

// The data must be on the disk before the rename makes it the file: otherwise a
// crash right after Close() could leave an empty file where the old one was.
bool syncToDisk(const Path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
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

namespace {
// Large enough that the stream calls cost nothing beside the text, small
// enough to stay in the cache.
constexpr size_t kPendingBytes = 1 << 16;
}  // namespace

void TextOutput::flushPending() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void TextOutput::WriteLine(std::string_view line) {
    pending_.append(line);
    pending_.push_back('\n');
    if (pending_.size() >= kPendingBytes) flushPending();
}

void TextOutput::Write(std::string_view text) {
    pending_.append(text);
    if (pending_.size() >= kPendingBytes) flushPending();
}

void TextOutput::Close() {
    if (closed_) return;
    closed_ = true;
    flushPending();
    out_.flush();
    const bool written = static_cast<bool>(out_);
    out_.close();
    if (!written || out_.fail() || !syncToDisk(temp_)) {
        discard();
        throw FileError("Could not write the file " + target_.string());
    }
    std::error_code ec;
    // A replaced file keeps its permissions.
    const auto old = std::filesystem::status(target_, ec);
    if (!ec && std::filesystem::is_regular_file(old))
        std::filesystem::permissions(temp_, old.permissions(), ec);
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
