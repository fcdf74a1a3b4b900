#include "platform/FileMoves.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::FileMoves {
namespace {

std::atomic<int> forcedRename{0}, forcedLink{0}, forcedMode{0}, forcedFlush{0};
std::atomic<Step> killStep{Step::None};

// The answer a test forces, or -1 to make the call.
int forced(const std::atomic<int>& answer) {
    const int error = answer.load(std::memory_order_relaxed);
    if (error == 0) return -1;
    errno = error;
    return error;
}

bool missingCall(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// The open file as the mark compares it; `born` when the time is its birth
// time, else its modification time.
struct Looked {
    bool regular = false;
    off_t size = 0;
    uint64_t inode = 0;
    bool born = false;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
};

std::optional<Looked> look(int fd) {
    Looked l;
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0) {
        l.regular = S_ISREG(sx.stx_mode);
        l.size = static_cast<off_t>(sx.stx_size);
        l.inode = sx.stx_ino;
        l.born = (sx.stx_mask & STATX_BTIME) != 0;
        const struct statx_timestamp& t = l.born ? sx.stx_btime : sx.stx_mtime;
        l.seconds = t.tv_sec;
        l.nanoseconds = t.tv_nsec;
        return l;
    }
    struct stat st {};  // a kernel without statx
    if (::fstat(fd, &st) != 0) return std::nullopt;
    l.regular = S_ISREG(st.st_mode);
    l.size = st.st_size;
    l.inode = st.st_ino;
    l.seconds = st.st_mtim.tv_sec;
    l.nanoseconds = st.st_mtim.tv_nsec;
    return l;
}

void appendHex(std::string& text, uint64_t value) {
    char digits[17];
    const auto r = std::to_chars(digits, digits + sizeof digits, value, 16);
    text += '-';
    text.append(digits, r.ptr);
}

// "-<inode>-<seconds>-<nanoseconds>" in hexadecimal, short so that a marked
// name stays within the file systems' 255 bytes (TextOutput cuts the target's
// part of a temporary's name to 200).
std::string markText(const Looked& l) {
    std::string text;
    appendHex(text, l.inode);
    appendHex(text, static_cast<uint64_t>(l.seconds));
    appendHex(text, static_cast<uint64_t>(l.nanoseconds));
    return text;
}

}  // namespace

std::optional<Mark> ReadMark(std::string_view end) {
    uint64_t fields[3];
    for (uint64_t& field : fields) {
        if (end.size() < 2 || end[0] != '-') return std::nullopt;
        const char* first = end.data() + 1;
        const char* last = end.data() + end.size();
        const auto r = std::from_chars(first, last, field, 16);
        if (r.ec != std::errc() || r.ptr == first || r.ptr - first > 16) return std::nullopt;
        for (const char* p = first; p < r.ptr; ++p)
            if (*p >= 'A' && *p <= 'F') return std::nullopt;  // as written: lower case
        end.remove_prefix(static_cast<size_t>(r.ptr - end.data()));
    }
    if (!end.empty()) return std::nullopt;
    return Mark{fields[0], static_cast<int64_t>(fields[1]), static_cast<int64_t>(fields[2])};
}

bool IsMarkedReservation(int fd, const Mark& mark) {
    const std::optional<Looked> l = look(fd);
    if (!l || !l->regular || l->size != 0 || l->inode != mark.inode) return false;
    if (l->born) return l->seconds == mark.seconds && l->nanoseconds == mark.nanoseconds;
    // Without a birth time: a file the person made at the name after the
    // reservation, or wrote to, is newer than the mark; the same inode
    // number can come back after a remount of a FUSE file system.
    return l->seconds < mark.seconds || (l->seconds == mark.seconds && l->nanoseconds <= mark.nanoseconds);
}

void KillAt(Step step) { killStep = step; }

void Reached(Step step) {
    if (step != Step::None && killStep.load(std::memory_order_relaxed) == step) ::kill(::getpid(), SIGKILL);
}

void ForceAnswers(const Answers& answers) {
    forcedRename = answers.renameNoReplace;
    forcedLink = answers.link;
    forcedMode = answers.setMode;
    forcedFlush = answers.flushFolder;
}

int MoveNoReplace(const Path& from, const Path& to) {
    int error = forced(forcedRename);
    if (error < 0)
        error = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    // Older kernels and some file systems (FUSE and network ones above all) do not know the flag.
    if (missingCall(error)) return LinkThenUnlink(from, to);
    return error;
}

int LinkThenUnlink(const Path& from, const Path& to) {
    int error = forced(forcedLink);
    if (error < 0) error = ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    // FAT on a memory stick and many network file systems have no hard links.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) return ReserveThenRename(from, to);
    if (error != 0) return error;
    // The file has its new name now; an old name left behind would be swept later.
    ::unlink(from.c_str());
    return 0;
}

int ReserveThenRename(const Path& from, const Path& to) {
    // The exclusive create is the one step every file system makes atomic: of
    // two writers only one has the name, the other finds it taken.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    // Held through the move: a sweep takes only a reservation no writer holds.
    const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
    (void)locked;
    struct stat mine {};
    const bool known = ::fstat(fd, &mine) == 0;
    Reached(Step::AfterReservation);
    // The file was whole before the name was reserved; its new name says so and
    // names this reservation, so that only this very move is ever finished for
    // it. Unmarked (a name too long, a failed rename), it moves all the same.
    Path moving = from;
    if (const std::optional<Looked> reservation = look(fd)) {
        const Path marked = from.string() + markText(*reservation);
        if (marked.filename().string().size() <= NAME_MAX && ::rename(from.c_str(), marked.c_str()) == 0)
            moving = marked;
    }
    Reached(Step::BeforeRename);
    int error = ::rename(moving.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (error != 0) {
        // Back under its name, where its writer removes it.
        if (moving != from) ::rename(moving.c_str(), from.c_str());
        // The reservation goes, unless something else has its name by now.
        struct stat now {};
        if (known && ::lstat(to.c_str(), &now) == 0 && now.st_dev == mine.st_dev && now.st_ino == mine.st_ino)
            ::unlink(to.c_str());
    }
    ::close(fd);
    return error;
}

int SetMode(int fd, mode_t mode) {
    int error = forced(forcedMode);
    if (error < 0) error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    // A file system without modes answers so; its files keep the mode it gives them.
    if (error == ENOSYS || error == EPERM || error == EOPNOTSUPP) return 0;
    return error;
}

int FlushFolder(const Path& folder) {
    if (const int error = forced(forcedFlush); error >= 0) return error;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that takes files but cannot be read (write and search rights
    // only) cannot be flushed from here; the file is in place all the same.
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int error = 0;
    if (::fsync(fd) != 0 && !missingCall(errno) && errno != EROFS) error = errno;
    ::close(fd);
    return error;
}

}  // namespace platform::FileMoves
