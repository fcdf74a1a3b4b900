#include "platform/TextOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/FileMoves.h"

namespace platform {
namespace {

constexpr const char* kTemporaryMark = ".tmp";

Path folderOf(const Path& target) { return target.has_parent_path() ? target.parent_path() : Path("."); }

// The part of every temporary name of the target before its pid: ".NAME.tmp".
// The name is cut so that the suffix cannot push it past the file system's
// limit (255 bytes) for a target whose own name is near that limit.
std::string temporaryHead(const Path& target) {
    return "." + target.filename().string().substr(0, 200) + kTemporaryMark;
}

std::string temporaryName(const Path& target, int attempt) {
    return temporaryHead(target) + std::to_string(::getpid()) + "_" + std::to_string(attempt);
}

bool digitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the name is one of the target's own temporary names, ".NAME.tmp<pid>_<n>"
// whatever pid and n; another program's look-alike of another target is not.
bool temporaryOf(const std::string& name, const std::string& head) {
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return false;
    const std::string_view rest = std::string_view(name).substr(head.size());
    const size_t mark = rest.find('_');
    return mark != std::string_view::npos && digitsOnly(rest.substr(0, mark)) && digitsOnly(rest.substr(mark + 1));
}

// Removes the item when it is a temporary file left over from a killed writer:
// a regular file of the person's own, unchanged for kStaleAge, that no writer
// holds. The lock is taken before the removal and held through it, so no writer
// can be holding it then; a writer never opens an existing temporary name again.
void removeIfStale(const Path& item) noexcept {
    struct stat st {};
    if (::lstat(item.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    if (age < TextOutput::kStaleAge) return;
    const int fd = ::open(item.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat opened {};
    // Still the file looked at, and no writer's lock on it.
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(item.c_str());
    ::close(fd);
}

// Removes the target's own temporary files that killed writers left; never
// another target's, never another program's file that looks like one.
void removeStaleTemporaries(const Path& target) noexcept {
    const std::string head = temporaryHead(target);
    std::error_code ec;
    std::filesystem::directory_iterator it(folderOf(target), ec), end;
    for (; !ec && it != end; it.increment(ec))
        if (temporaryOf(it->path().filename().string(), head)) removeIfStale(it->path());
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

// The file a replacing output writes: the target, or what the target's links
// lead to. Only links of the person's own are followed; a link to nothing is
// refused, since writing would make a file the person never named.
Path resolveLinks(const Path& target) {
    Path at = target;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            const int error = errno;
            if (error == ENOENT && links == 0) return at;  // a new file
            if (error == ENOENT)
                throw FileError("Cannot write the file " + target.string() + ": the link points to nothing (" +
                                at.string() + " does not exist)");
            throw FileError("Cannot create the file " + at.string() + ": " + cause(error));
        }
        if (!S_ISLNK(st.st_mode)) return at;
        if (links == TextOutput::kMostLinks)
            throw FileError("Cannot write the file " + target.string() + ": too many levels of links");
        if (st.st_uid != ::geteuid())
            throw FileError("Cannot write the file " + target.string() + ": " + at.string() +
                            " is a link that another user made, and it is not followed");
        std::error_code ec;
        const Path next = std::filesystem::read_symlink(at, ec);
        if (ec) throw FileError("Cannot write the file " + target.string() + ": " + ec.message());
        at = next.is_absolute() ? next : folderOf(at) / next;
    }
}

// Why a kept name cannot be had: it is taken, or it is a link to nothing (which
// a free-name search never picks, so it came from the person).
void checkFree(const Path& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return;
    struct stat end {};
    if (S_ISLNK(st.st_mode) && ::stat(target.c_str(), &end) != 0 && errno == ENOENT) {
        std::error_code ec;
        const Path to = std::filesystem::read_symlink(target, ec);
        throw FileError("Cannot write the file " + target.string() + ": the link points to nothing (" +
                        (ec ? std::string("its target") : (to.is_absolute() ? to : folderOf(target) / to).string()) +
                        " does not exist)");
    }
    throw NameTaken("Cannot create the file " + target.string() + ": another item has taken its name");
}

}  // namespace

std::vector<Path> TextOutput::TemporaryNames(const Path& target) {
    std::vector<Path> names;
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
        names.push_back(folderOf(target) / temporaryName(target, attempt));
    return names;
}

TextOutput::TextOutput(const Path& target, Existing existing) : target_(target), existing_(existing) {
    if (target.filename().empty()) throw FileError("No file name given");
    if (existing == Existing::Replace) {
        real_ = resolveLinks(target);
    } else {
        checkFree(target);
        real_ = target;
    }
    removeStaleTemporaries(real_);
    const Path folder = folderOf(real_);
    int error = EEXIST;
    // A name that exists is never opened: O_EXCL refuses it and O_NOFOLLOW a link
    // at it, so a planted link cannot send the data elsewhere; the next name is tried.
    for (int attempt = 0; attempt < kTemporaryAttempts && error == EEXIST; ++attempt) {
        const Path temp = folder / temporaryName(real_, attempt);
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error = errno;
            continue;
        }
        temp_ = temp;
        // Held until the file is closed: the sweep of any copy of the program,
        // in any process namespace, leaves a held temporary alone. A file system
        // without locks still writes; its temporaries are kept by their age.
        const int locked = ::flock(fd_, LOCK_EX | LOCK_NB);
        (void)locked;
        return;
    }
    if (error == EEXIST)
        throw FileError("Cannot create the file " + real_.string() +
                        ": every temporary name beside it is taken by another item");
    throw FileError("Cannot create the file " + real_.string() + ": " + cause(error));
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
    // The data must be on the disk before the move makes it the file: otherwise
    // a crash right after Close() could leave an empty file where the old one was.
    if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
    if (error_ == 0) {
        // A replaced file keeps its permissions (not a set-user-ID bit); a new one
        // gets those of a plain create.
        std::error_code ec;
        const auto old = std::filesystem::status(real_, ec);
        const mode_t mode = existing_ == Existing::Replace && !ec && std::filesystem::is_regular_file(old)
                                ? static_cast<mode_t>(old.permissions() & std::filesystem::perms::all)
                                : newFileMode();
        if (::fchmod(fd_, mode) != 0) error_ = errno;
    }
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;  // NFS reports a failed write only here
    fd_ = -1;
    if (error_ != 0) {
        const int error = error_;
        discard();
        throw FileError("Could not write the file " + real_.string() + ": " + cause(error));
    }
    const int error = moveIntoPlace();
    if (error == EEXIST && existing_ == Existing::Keep) {
        discard();
        throw NameTaken("Could not write the file " + real_.string() + ": another writer has taken its name");
    }
    if (error != 0) {
        discard();
        throw FileError("Could not replace the file " + real_.string() + ": " + cause(error));
    }
    temp_.clear();
    // The new name is on the disk only once its folder is.
    if (const int flush = FileMoves::FlushFolder(folderOf(real_)); flush != 0)
        throw FileError("Could not write the file " + real_.string() + ": " + cause(flush));
}

int TextOutput::moveIntoPlace() {
    if (existing_ == Existing::Keep) return FileMoves::MoveNoReplace(temp_, real_);
    // rename() replaces a link at the real target itself, never what it points to.
    return ::rename(temp_.c_str(), real_.c_str()) == 0 ? 0 : errno;
}

void TextOutput::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (temp_.empty()) return;
    ::unlink(temp_.c_str());
    temp_.clear();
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
