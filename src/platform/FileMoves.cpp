#include "platform/FileMoves.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

#include "platform/FileNames.h"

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

// How many fresh names a take-back tries for the move aside, and how many
// names the person sees a move to them tries.
constexpr int kAsideNames = 100;
constexpr int kSeenAsideNames = 100;

bool same(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// An item a take-back moved aside: looked at and, where it opens, held open
// and locked for as long as the take-back holds it, so that its identity
// passes to no other item and another save's pass over the aside names
// leaves it (its shared lock refused).
class AsideItem {
public:
    AsideItem(int folder, const std::string& name) : error_(StatName(folder, name, st_)) {
        if (error_ != 0) return;
        fd_ = OpenToLock(folder, name, st_);
        if (fd_ < 0) return;
        // Refused where another program holds a lock: the item is known all the same.
        if (::fstat(fd_, &st_) == 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    }
    ~AsideItem() {
        if (fd_ >= 0) ::close(fd_);
    }
    AsideItem(const AsideItem&) = delete;
    AsideItem& operator=(const AsideItem&) = delete;
    int Error() const { return error_; }
    const struct stat& Stat() const { return st_; }

private:
    struct stat st_ {};
    int error_;
    int fd_ = -1;
};

// What a take-back left of the file as the names stand now, after a step
// whose end is not known (`why`): the name holding the file (kept); nothing
// left at the aside name `at` (freed: the name holds whatever it holds);
// else what could not be seen and where.
TakeBackEnd whatStands(int folder, const std::string& name, const std::string& at, const struct stat& file,
                       int why) {
    using Kind = TakeBackEnd::Kind;
    struct stat st {};
    const int look = StatName(folder, name, st);
    if (look == 0 && same(st, file)) return {Kind::Kept, why, {}};
    const int aside = StatName(folder, at, st);
    if (aside == ENOENT) return look == 0 || look == ENOENT ? TakeBackEnd{} : TakeBackEnd{Kind::Unseen, look, name};
    return {Kind::Unseen, aside == 0 ? why : aside, at};
}

// Where an item the take-back could not move from its aside name `at` is:
// still there (`refused` the cause); at a seen aside name, moved there by
// another save of the name; or not seen.
TakeBackEnd whereNow(int folder, const std::string& name, const std::string& at, const struct stat& item,
                     int refused) {
    using Kind = TakeBackEnd::Kind;
    struct stat st {};
    const int look = StatName(folder, at, st);
    if (look == 0 && same(st, item)) return {Kind::MovedAside, refused, at};
    if (look != 0 && look != ENOENT) return {Kind::OtherUnseen, look, at};
    const size_t longest = LongestName(folder);
    for (int n = 1; n <= kSeenAsideNames; ++n)
        if (const std::string seen = SeenAsideName(name, n, longest); Holds(folder, seen, item))
            return {Kind::MovedOn, 0, seen};
    return {Kind::MovedOn, 0, {}};
}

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
    if (const int error = forcedCounted(forcedNow.statName, forcedNow.statNameLooks); error >= 0) return error;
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

bool Holds(int folder, const std::string& name, const struct stat& item) {
    struct stat now {};
    return ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && same(now, item);
}

size_t LongestName(int folder) {
    const long most = NameMax(folder);
    return most > 0 ? std::min(static_cast<size_t>(most), size_t{NAME_MAX}) : NAME_MAX;
}

std::string SeenAsideName(const std::string& name, int n, size_t longest) {
    const std::string added = " (moved aside" + (n == 1 ? std::string() : " " + std::to_string(n)) + ")";
    return FileNames::FirstBytes(name, longest > added.size() ? longest - added.size() : 0) + added;
}

int MoveToSeenName(int folder, const std::string& from, const std::string& name, const struct stat& item,
                   std::string& to) {
    const size_t longest = LongestName(folder);
    int refused = EEXIST;
    for (int n = 1; n <= kSeenAsideNames && refused == EEXIST; ++n) {
        to = SeenAsideName(name, n, longest);
        refused = renameNoReplace(folder, from, to);
        // A lost answer: the name holds the item all the same.
        if (refused != 0 && Holds(folder, to, item)) refused = 0;
    }
    if (refused != 0) to.clear();
    return refused;
}

int OpenToLock(int folder, const std::string& name, const struct stat& item) {
    if (!S_ISREG(item.st_mode) && !S_ISDIR(item.st_mode)) return -1;
    const int flags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | (S_ISDIR(item.st_mode) ? O_DIRECTORY : 0);
    return ::openat(folder, name.c_str(), flags);
}

TakeBackEnd TakeBack(int folder, const std::string& name, const struct stat& written,
                     const std::function<std::string()>& aside) {
    using Kind = TakeBackEnd::Kind;
    // The inode its writer holds passes to no file or folder made at the name
    // meanwhile; only a regular file is ever the file written.
    const auto isWritten = [&written](const struct stat& st) { return S_ISREG(st.st_mode) && same(st, written); };
    // Whatever holds the name goes aside whole, to a fresh name, in one step
    // that replaces nothing.
    std::string at;
    int error = EEXIST;
    for (int attempt = 0; attempt < kAsideNames && error == EEXIST; ++attempt) {
        at = aside();
        struct stat st {};
        if (::fstatat(folder, at.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            at.clear();  // taken already: nothing is moved there
            continue;
        }
        error = renameNoReplace(folder, name, at);
        // A network folder may answer a move made with an error: a fresh name
        // holds only what the move put there.
        if (error != 0 && ::fstatat(folder, at.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) error = 0;
    }
    if (error != 0) return whatStands(folder, name, at, written, error);
    Reached(Step::AsideMoved);
    const AsideItem moved(folder, at);
    // What moved cannot be told from the file: it goes back as it is.
    if (moved.Error() != 0) {
        renameNoReplace(folder, at, name);
        return whatStands(folder, name, at, written, moved.Error());
    }
    Reached(Step::TakingBack);
    // Removed by its aside name, which nothing else can have taken: a file put
    // at the name meanwhile stays.
    if (isWritten(moved.Stat())) {
        if (::unlinkat(folder, at.c_str(), 0) == 0) return {};
        const int refused = errno;
        renameNoReplace(folder, at, name);
        return whatStands(folder, name, at, written, refused);
    }
    // Back where it was (a lost answer: it is there all the same), else where the person sees it.
    if (renameNoReplace(folder, at, name) == 0 || Holds(folder, name, moved.Stat())) return {};
    int refused = 0;
    if (Holds(folder, at, moved.Stat())) {
        Reached(Step::BeforeSeenName);
        std::string seen;
        refused = MoveToSeenName(folder, at, name, moved.Stat(), seen);
        if (refused == 0) return {Kind::MovedAside, 0, seen};
    }
    return whereNow(folder, name, at, moved.Stat(), refused);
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
