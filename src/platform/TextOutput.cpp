#include "platform/TextOutput.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

constexpr const char* kTemporaryMark = ".tmp";

// Temporary files this process has open: a sweep of the folder leaves them alone
// although their pid is the live one. The lock also covers the creation, so a
// sweep never sees a file that is made but not yet listed.
std::mutex& liveLock() {
    static std::mutex lock;
    return lock;
}
std::set<Path>& liveTemporaries() {
    static std::set<Path> live;
    return live;
}

Path folderOf(const Path& target) { return target.has_parent_path() ? target.parent_path() : Path("."); }

// Cut the name so that the suffix cannot push it past the file system's limit
// (255 bytes) for a target whose own name is near that limit.
std::string temporaryName(const Path& target, int attempt) {
    return "." + target.filename().string().substr(0, 200) + kTemporaryMark + std::to_string(::getpid()) + "_" +
           std::to_string(attempt);
}

// The pid in a name of the temporary pattern ".NAME.tmp<pid>_<n>", or 0.
pid_t writerOf(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return 0;
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark < 1) return 0;
    const char* p = name.data() + mark + std::strlen(kTemporaryMark);
    const char* end = name.data() + name.size();
    long long pid = 0;
    auto r = std::from_chars(p, end, pid);
    if (r.ec != std::errc() || r.ptr == p || r.ptr == end || *r.ptr != '_') return 0;
    const char* n = r.ptr + 1;
    unsigned long long attempt = 0;
    r = std::from_chars(n, end, attempt);
    if (r.ec != std::errc() || r.ptr == n || r.ptr != end) return 0;
    // kill() takes 0 and negative pids as process groups: never a writer's pid.
    if (pid <= 0 || pid > 0x3fffffff) return 0;
    return static_cast<pid_t>(pid);
}

// A process that is gone answers ESRCH; one of another user answers EPERM and runs.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the temporary files of writers that were killed before they could
// discard their own: regular files of the pattern whose process no longer runs,
// and this process's own that it no longer writes (a pid reused after a restart).
// Called with liveLock() held.
void removeStaleTemporaries(const Path& folder) noexcept {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    const pid_t self = ::getpid();
    for (; !ec && it != end; it.increment(ec)) {
        const Path item = it->path();
        const pid_t pid = writerOf(item.filename().string());
        if (pid == 0) continue;
        if (pid == self ? liveTemporaries().count(item) > 0 : processRuns(pid)) continue;
        std::error_code typeError;
        // Never a folder, a link or a device of that name: only what a writer makes.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        std::error_code removeError;
        std::filesystem::remove(item, removeError);
    }
}

// The mode a file made by a plain create would have (0666 less the umask); read
// without changing the umask, which other threads may be relying on.
mode_t newFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        unsigned mask = 0;
        const char* p = line.data() + 6;
        while (*p == ' ' || *p == '\t') ++p;
        const auto r = std::from_chars(p, line.data() + line.size(), mask, 8);
        if (r.ec == std::errc()) return static_cast<mode_t>(0666 & ~mask);
    }
    return 0644;  // the usual umask 022
}

std::string cause(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

std::vector<Path> TextOutput::TemporaryNames(const Path& target) {
    std::vector<Path> names;
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
        names.push_back(folderOf(target) / temporaryName(target, attempt));
    return names;
}

TextOutput::TextOutput(const Path& target) : target_(target) {
    if (target.filename().empty()) throw FileError("No file name given");
    const Path folder = folderOf(target);
    std::lock_guard<std::mutex> hold(liveLock());
    removeStaleTemporaries(folder);
    int error = EEXIST;
    // A name that exists is never opened: O_EXCL refuses it and O_NOFOLLOW a link
    // at it, so a planted link cannot send the data elsewhere; the next name is tried.
    for (int attempt = 0; attempt < kTemporaryAttempts && error == EEXIST; ++attempt) {
        const Path temp = folder / temporaryName(target, attempt);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            temp_ = temp;
            liveTemporaries().insert(temp_);
            return;
        }
        error = errno;
    }
    if (error == EEXIST)
        throw FileError("Cannot create the file " + target.string() +
                        ": every temporary name beside it is taken by another item");
    throw FileError("Cannot create the file " + target.string() + ": " + cause(error));
}

TextOutput::~TextOutput() {
    if (!closed_) discard();
}

namespace {
// Large enough that the write calls cost nothing beside the text, small
// enough to stay in the cache.
constexpr size_t kPendingBytes = 1 << 16;
}  // namespace

void TextOutput::flushPending() {
    writeAll(pending_.data(), pending_.size());
    pending_.clear();
}

void TextOutput::writeAll(const char* p, size_t left) {
    while (left > 0 && error_ == 0 && fd_ >= 0) {
        const ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno != EINTR) error_ = errno;
            continue;
        }
        if (n == 0) {
            error_ = ENOSPC;  // a regular file takes nothing only when it cannot grow
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

void TextOutput::WriteLine(std::string_view line) {
    pending_.append(line);
    pending_.push_back('\n');
    if (pending_.size() >= kPendingBytes) flushPending();
}

void TextOutput::Write(std::string_view text) {
    // A whole file's text goes to the file as it is, not copied first.
    if (text.size() >= kPendingBytes) {
        flushPending();
        writeAll(text.data(), text.size());
        return;
    }
    pending_.append(text);
    if (pending_.size() >= kPendingBytes) flushPending();
}

void TextOutput::Close() {
    if (closed_) return;
    closed_ = true;
    flushPending();
    // The data must be on the disk before the rename makes it the file: otherwise
    // a crash right after Close() could leave an empty file where the old one was.
    if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
    if (error_ == 0) {
        // A replaced file keeps its permissions (not a set-user-ID bit); a new one
        // gets those of a plain create.
        std::error_code ec;
        const auto old = std::filesystem::status(target_, ec);
        const mode_t mode = !ec && std::filesystem::is_regular_file(old)
                                ? static_cast<mode_t>(old.permissions() & std::filesystem::perms::all)
                                : newFileMode();
        if (::fchmod(fd_, mode) != 0) error_ = errno;
    }
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;  // NFS reports a failed write only here
    fd_ = -1;
    if (error_ != 0) {
        const int error = error_;
        discard();
        throw FileError("Could not write the file " + target_.string() + ": " + cause(error));
    }
    // rename() replaces a link at the target itself, never what it points to.
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        discard();
        throw FileError("Could not replace the file " + target_.string() + ": " + ec.message());
    }
    std::lock_guard<std::mutex> hold(liveLock());
    liveTemporaries().erase(temp_);
}

void TextOutput::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (temp_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
    std::lock_guard<std::mutex> hold(liveLock());
    liveTemporaries().erase(temp_);
}

namespace {

const char* kindOf(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory: return "a folder";
        case std::filesystem::file_type::fifo: return "a named pipe";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "a device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return "something other than a file";
    }
}

// Whether another process holds a lock that a writer would have to wait for.
bool lockedByAnother(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

}  // namespace

std::string TextOutput::ReplaceProblem(const Path& file, bool* held) {
    if (held) *held = false;
    std::error_code ec;
    const auto own = std::filesystem::symlink_status(file, ec);
    if (own.type() == std::filesystem::file_type::not_found) return {};
    if (ec) return file.string() + " cannot be examined: " + ec.message();
    const auto status = std::filesystem::status(file, ec);
    const bool link = own.type() == std::filesystem::file_type::symlink;
    if (link && status.type() == std::filesystem::file_type::not_found) return {};  // a link to nothing yet
    if (ec) return file.string() + " cannot be examined: " + ec.message();
    if (status.type() != std::filesystem::file_type::regular)
        return file.string() + " is " + (link ? "a link to " : "") + kindOf(status.type()) + ", not a file";
    // A real open for writing that neither creates nor truncates; non-blocking so
    // that nothing can make it wait.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (held) *held = error == ETXTBSY || error == EBUSY;
        return file.string() + " cannot be opened for writing: " + cause(error);
    }
    const bool locked = lockedByAnother(fd);
    ::close(fd);
    if (!locked) return {};
    if (held) *held = true;
    return file.string() + " is locked by another program";
}

}  // namespace platform
