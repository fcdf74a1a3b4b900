#include "platform/FileMoves.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::FileMoves {
namespace {

std::atomic<int> forcedRename{0}, forcedLink{0}, forcedMode{0}, forcedFlush{0};

// The answer a test forces, or -1 to make the call.
int forced(const std::atomic<int>& answer) {
    const int error = answer.load(std::memory_order_relaxed);
    if (error == 0) return -1;
    errno = error;
    return error;
}

bool missingCall(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

}  // namespace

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
    int error = ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    if (error != 0) {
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
