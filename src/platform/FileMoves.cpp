#include "platform/FileMoves.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    // The file has its new name now; an old name left behind would be swept later.
    ::unlink(from.c_str());
    return 0;
}

int FlushFolder(const Path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
    ::close(fd);
    return error;
}

}  // namespace platform::FileMoves
