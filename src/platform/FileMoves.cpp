#include "platform/FileMoves.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::FileMoves {

int MoveNoReplace(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int error = errno;
    // Older kernels and some file systems (network ones above all) do not know the flag.
    if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) return LinkThenUnlink(from, to);
    return error;
}

int LinkThenUnlink(const Path& from, const Path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        // Some file systems (FAT on a memory stick, many network ones) have no
        // hard links either: there a free name checked just before the rename is
        // the best that can be had, rather than no save at all.
        if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS) return error;
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) return EEXIST;
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    // The file has its new name now; an old name left behind would be swept later.
    ::unlink(from.c_str());
    return 0;
}

int FlushFolder(const Path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that takes files but cannot be read (write and search rights
    // only) cannot be flushed from here; the file is in place all the same.
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
    ::close(fd);
    return error;
}

}  // namespace platform::FileMoves
