#include "platform/FileMoves.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace platform::FileMoves {
namespace {

// What the tests force, from the writing thread itself (a step may change it).
Answers forcedNow;
Step actStep = Step::None;
std::function<void()> stepAct;

// The answer a test forces, or -1 to make the call.
int forced(int error) {
    if (error == 0) return -1;
    errno = error;
    return error;
}

// The answer a test forces for a look it may count: after the last of
// `looks` (0: no count) the real calls again.
int forcedCounted(int& error, int& looks) {
    const int answer = forced(error);
    if (answer < 0) return answer;
    if (looks == 1) error = 0;
    if (looks > 0) --looks;
    return answer;
}

// What a move call answers: its errno, or, made, 0 (or the lost answer a test forces).
int answer(bool made) { return made ? forcedNow.lostAnswer : errno; }

// The kernel's no-replace rename alone, as a test may answer it.
int renameNoReplace(int folder, const std::string& from, const std::string& to) {
    const int error = forced(forcedNow.renameNoReplace);
    if (error >= 0) return error;
    return answer(::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0);
}

// How many names a take-back tries for an item it cannot put back.
constexpr int kAsideNames = 100;

}  // namespace

bool MissingCall(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

void AtStep(Step step, std::function<void()> act) {
    actStep = step;
    stepAct = std::move(act);
}

void Reached(Step step) {
    if (step == Step::None || step != actStep || !stepAct) return;
    // A copy: the act may ask for the next step, which replaces it.
    const std::function<void()> act = stepAct;
    act();
}

void ForceAnswers(const Answers& answers) { forcedNow = answers; }

int StatPath(const char* path, struct stat& st) {
    if (const int error = forcedCounted(forcedNow.statPath, forcedNow.statPathLooks); error >= 0) return error;
    return ::stat(path, &st) == 0 ? 0 : errno;
}

int StatPlace(const char* place, struct stat& st) {
    if (const int error = forced(forcedNow.statPlace); error >= 0) return error;
    return ::stat(place, &st) == 0 ? 0 : errno;
}

int StatOpened(int folder, struct stat& st) {
    if (const int error = forcedCounted(forcedNow.statOpened, forcedNow.statOpenedLooks); error >= 0) return error;
    if (::fstat(folder, &st) != 0) return errno;
    if (forcedNow.openedNoLinks) st.st_nlink = 0;
    return 0;
}

int StatName(int folder, const std::string& name, struct stat& st) {
    if (const int error = forced(forcedNow.statName); error >= 0) return error;
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

long NameMax(int folder) {
    if (const long most = forcedNow.nameMax; most != 0) return most;
    return ::fpathconf(folder, _PC_NAME_MAX);
}

int MoveNoReplace(int folder, const std::string& from, const std::string& to) {
    const int error = renameNoReplace(folder, from, to);
    // Older kernels and some file systems (FUSE and network ones above all) do not know the flag.
    if (MissingCall(error)) return LinkThenUnlink(folder, from, to);
    return error;
}

int LinkThenUnlink(int folder, const std::string& from, const std::string& to) {
    int error = forced(forcedNow.link);
    if (error < 0) error = answer(::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0);
    // FAT on a memory stick and many network file systems have no hard links.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) return ReserveThenRename(folder, from, to);
    if (error != 0) return error;
    // The file has its new name now; an old name left behind would be swept later.
    ::unlinkat(folder, from.c_str(), 0);
    return 0;
}

int ReserveThenRename(int folder, const std::string& from, const std::string& to) {
    // The exclusive create is the one step every file system makes atomic: of
    // two writers only one has the name, the other finds it taken.
    const int fd = ::openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    struct stat reserved {};
    const bool known = ::fstat(fd, &reserved) == 0;
    ::close(fd);
    Reached(Step::AfterReservation);
    const int error = answer(::renameat(folder, from.c_str(), folder, to.c_str()) == 0);
    // The reservation goes with a failed move, unless something else has its name by now.
    if (error != 0 && known && Holds(folder, to, reserved)) ::unlinkat(folder, to.c_str(), 0);
    return error;
}

int Replace(int folder, const std::string& from, const std::string& to) {
    return answer(::renameat(folder, from.c_str(), folder, to.c_str()) == 0);
}

bool Holds(int folder, const std::string& name, const struct stat& file) {
    struct stat now {};
    return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == file.st_dev &&
           now.st_ino == file.st_ino;
}

TakeBackEnd TakeBack(int folder, const std::string& name, const struct stat& file,
                     const std::function<std::string()>& aside) {
    // Whatever holds the name goes aside whole, in one step that replaces nothing.
    std::string at;
    int error = EEXIST;
    for (int attempt = 0; attempt < kAsideNames && error == EEXIST; ++attempt) {
        at = aside();
        error = renameNoReplace(folder, name, at);
        // A network folder may answer a move made with an error: the aside name holds the file then.
        if (error != 0 && Holds(folder, at, file)) error = 0;
    }
    if (error == ENOENT) return {};  // nothing at the name, or no folder any more
    if (error != 0) return Holds(folder, name, file) ? TakeBackEnd{TakeBackEnd::Kind::Kept, error, {}} : TakeBackEnd{};
    struct stat moved {};
    const bool ours = ::fstatat(folder, at.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 &&
                      moved.st_dev == file.st_dev && moved.st_ino == file.st_ino;
    Reached(Step::TakingBack);
    // Removed by its aside name, which nothing else can have taken: a file put
    // at the name meanwhile stays.
    if (ours) {
        ::unlinkat(folder, at.c_str(), 0);
        return {};
    }
    // Back where it was (a lost answer: it is there all the same).
    if (renameNoReplace(folder, at, name) == 0 || Holds(folder, name, moved)) return {};
    for (int n = 1; n <= kAsideNames; ++n) {
        const std::string seen = name + " (moved aside" + (n == 1 ? std::string() : " " + std::to_string(n)) + ")";
        const int refused = renameNoReplace(folder, at, seen);
        if (refused == 0) return {TakeBackEnd::Kind::MovedAside, 0, seen};
        if (refused != EEXIST) break;
    }
    return {TakeBackEnd::Kind::MovedAside, 0, at};
}

int SetMode(int fd, mode_t mode) {
    int error = forced(forcedNow.setMode);
    if (error < 0) error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    // A file system without modes answers so; its files keep the mode it gives them.
    if (error == ENOSYS || error == EPERM || error == EOPNOTSUPP) return 0;
    return error;
}

int FlushFolder(int folder) {
    if (const int error = forced(forcedNow.flushFolder); error >= 0) return error;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that takes files but cannot be read (write and search rights
    // only) cannot be flushed from here; the file is in place all the same.
    if (fd < 0) return errno == EACCES ? 0 : errno;
    int error = 0;
    if (::fsync(fd) != 0 && !MissingCall(errno) && errno != EROFS) error = errno;
    ::close(fd);
    return error;
}

}  // namespace platform::FileMoves
