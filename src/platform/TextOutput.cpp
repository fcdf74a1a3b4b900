#include "platform/TextOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <random>
#include <sys/random.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/FileMoves.h"
#include "platform/FileNames.h"
#include "platform/MessageBatch.h"

namespace platform {
namespace {

constexpr const char* kTemporaryMark = ".tmp";
constexpr const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kAlphabetSize = sizeof kAlphabet - 1;
// A live writer renames its marked file over its reservation at once, but its
// lock may not reach this copy (another machine on a network folder, where
// FUSE keeps locks to itself): a reservation that has stood this long is no
// live writer's.
constexpr auto kReservationQuiet = std::chrono::minutes(1);

std::vector<std::string> fixedParts;

Path folderOf(const Path& target) { return target.has_parent_path() ? target.parent_path() : Path("."); }

// The longest part of the target's name a temporary name holds, so that the
// suffix cannot push it past the file system's limit (255 bytes).
constexpr size_t kHeadChars = 200;

// The part of every temporary name of the target before its random part: ".NAME.tmp".
std::string temporaryHead(const std::string& name) { return "." + name.substr(0, kHeadChars) + kTemporaryMark; }

// Random letters and digits from the system's generator, as mkstemp uses.
std::string randomPart() {
    unsigned char bytes[TextOutput::kRandomChars];
    size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR) break;
    }
    if (got < sizeof bytes) {
        std::random_device device;  // a kernel without getrandom
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    std::string part;
    for (const unsigned char b : bytes) part += kAlphabet[b % kAlphabetSize];
    return part;
}

bool digitsOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool randomOnly(std::string_view text) {
    return text.size() == TextOutput::kRandomChars && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// What a temporary name tells: the target name it belongs to (cut as
// temporaryHead cuts it), and the reservation it was marked for, if any.
struct Temporary {
    std::string target;
    std::optional<FileMoves::Mark> mark;
};

// ".NAME.tmp" and a random part, perhaps marked for its reservation, or the
// "<pid>_<n>" of earlier versions; nothing for another program's look-alike.
std::optional<Temporary> temporaryOf(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return std::nullopt;
    for (size_t at = name.rfind(kTemporaryMark); at != std::string::npos && at > 1;
         at = name.rfind(kTemporaryMark, at - 1)) {
        const std::string_view rest = std::string_view(name).substr(at + std::strlen(kTemporaryMark));
        const std::string target = name.substr(1, at - 1);
        const size_t cut = rest.find('_');
        if (cut != std::string_view::npos && digitsOnly(rest.substr(0, cut)) && digitsOnly(rest.substr(cut + 1)))
            return Temporary{target, std::nullopt};
        if (rest.size() < TextOutput::kRandomChars || !randomOnly(rest.substr(0, TextOutput::kRandomChars))) continue;
        if (rest.size() == TextOutput::kRandomChars) return Temporary{target, std::nullopt};
        if (const auto mark = FileMoves::ReadMark(rest.substr(TextOutput::kRandomChars)))
            return Temporary{target, mark};
    }
    return std::nullopt;
}

std::chrono::system_clock::time_point modified(const struct stat& st) {
    return std::chrono::system_clock::from_time_t(st.st_mtime);
}

// Opens the item looked at as `st` and takes its lock: -1 when it is another
// file by now or a writer holds it. Writers hold theirs exclusive; a shared
// one tells the same, and NFS grants it on a file opened to read (an
// exclusive one only on a file opened to write).
int lockUnheld(const Path& item, const struct stat& st) {
    const int fd = ::open(item.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        ::flock(fd, LOCK_SH | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
}

enum class Reservation { None, Held, Interrupted };

// Whether the item at the target's name is the very reservation the mark
// names, left by a writer killed before its rename: the person's own, standing
// a while, held by no writer. Its lock is left in `fd` for the move.
Reservation reservationAt(const Path& target, const FileMoves::Mark& mark, int& fd) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_ino != mark.inode)
        return Reservation::None;
    if (std::chrono::system_clock::now() - modified(st) < kReservationQuiet) return Reservation::Held;
    fd = lockUnheld(target, st);
    if (fd < 0) return Reservation::Held;
    // Told on the file locked, the one the move replaces.
    if (FileMoves::IsMarkedReservation(fd, mark)) return Reservation::Interrupted;
    ::close(fd);
    fd = -1;
    return Reservation::None;
}

// Deals with the item when it is a temporary file a killed writer left, held by
// no writer and of the person's own. Marked for the reservation at its target's
// name, and that is still the very reservation, it is moved over it: its writer
// was killed between the two, and the file appears whole as saved instead of an
// empty one. Otherwise, unchanged for kStaleAge, it is removed. The lock is
// taken before and held through, so no writer can be holding it then; a writer
// never opens an existing temporary name again.
void sweepIfLeft(const Path& item, const Temporary& of) noexcept {
    struct stat st {};
    if (::lstat(item.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
    const bool stale = std::chrono::system_clock::now() - modified(st) >= TextOutput::kStaleAge;
    // A cut name cannot tell its target.
    const bool named = of.target.size() < kHeadChars;
    // Most fresh temporaries are live writers' own, unmarked.
    if (!stale && !(of.mark && named)) return;
    const int fd = lockUnheld(item, st);
    if (fd < 0) return;
    int reserved = -1;
    const Path target = folderOf(item) / of.target;
    const Reservation reservation =
        of.mark && named ? reservationAt(target, *of.mark, reserved) : Reservation::None;
    if (reservation == Reservation::Interrupted) {
        ::rename(item.c_str(), target.c_str());
        ::close(reserved);
    } else if (reservation == Reservation::None && stale) {
        ::unlink(item.c_str());
    }  // a held reservation is a live writer's: its file stays for it
    ::close(fd);
}

// Removes the temporary files that killed writers left of the target or of
// the writer's names of other times (a stamped name is new each minute, so its
// own leftovers would never be looked at again); never another target's,
// never another program's file that looks like one. Listed first, so that no
// entry is passed over while others are renamed, and the newest first: of two
// marked for one name, the newer is the later save.
void removeStaleTemporaries(const Path& target, const FileNames::StampedShape& shape) noexcept {
    const std::string own = target.filename().string().substr(0, kHeadChars);
    struct Left {
        Path path;
        Temporary of;
        std::chrono::system_clock::time_point made;
    };
    std::vector<Left> left;
    std::error_code ec;
    std::filesystem::directory_iterator it(folderOf(target), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::optional<Temporary> of = temporaryOf(it->path().filename().string());
        struct stat st {};
        if (of && (of->target == own || shape.Has(of->target)) && ::lstat(it->path().c_str(), &st) == 0)
            left.push_back({it->path(), std::move(*of), modified(st)});
    }
    std::stable_sort(left.begin(), left.end(), [](const Left& a, const Left& b) { return a.made > b.made; });
    for (const Left& l : left) sweepIfLeft(l.path, l.of);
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

// The file as the system reaches it, its folder's ".." and links resolved, so
// that a message names the real place (a missing folder as far as it exists,
// the rest without its ".."); as it is when the folder cannot be looked at.
Path resolvedFolder(const Path& file) {
    std::error_code ec;
    const Path folder = std::filesystem::weakly_canonical(folderOf(file), ec);
    return ec ? file : folder / file.filename();
}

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
                                resolvedFolder(at).string() + " does not exist)");
            throw FileError("Cannot create the file " + at.string() + ": " + cause(error));
        }
        if (!S_ISLNK(st.st_mode)) return links == 0 ? at : resolvedFolder(at);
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
    const int error = S_ISLNK(st.st_mode) && ::stat(target.c_str(), &end) != 0 ? errno : 0;
    // A loop of links is no name another writer took: its error comes first.
    if (error == ELOOP) throw FileError("Cannot write the file " + target.string() + ": too many levels of links");
    if (error == ENOENT) {
        std::error_code ec;
        const Path to = std::filesystem::read_symlink(target, ec);
        throw FileError("Cannot write the file " + target.string() + ": the link points to nothing (" +
                        (ec ? std::string("its target")
                            : resolvedFolder(to.is_absolute() ? to : folderOf(target) / to).string()) +
                        " does not exist)");
    }
    throw NameTaken("Cannot create the file " + target.string() + ": another item has taken its name");
}

}  // namespace

void TextOutput::FixTemporaryParts(std::vector<std::string> parts) { fixedParts = std::move(parts); }

std::vector<Path> TextOutput::TemporaryNames(const Path& target) {
    std::vector<Path> names;
    for (const std::string& part : fixedParts)
        names.push_back(folderOf(target) / (temporaryHead(target.filename().string()) + part));
    return names;
}

TextOutput::TextOutput(const Path& target, Existing existing, const FileNames::StampedShape& shape)
    : target_(target), existing_(existing) {
    if (target.filename().empty()) throw FileError("No file name given");
    // The sweep comes first: it may finish a killed writer's move to this very name.
    if (existing == Existing::Replace) {
        real_ = resolveLinks(target);
        removeStaleTemporaries(real_, shape);
    } else {
        real_ = target;
        removeStaleTemporaries(real_, shape);
        checkFree(target);
    }
    const Path folder = folderOf(real_);
    // The temporary is made, and removed on failure, through the folder it is
    // made in: one moved meanwhile keeps no stray file.
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) throw FileError("Cannot create the file " + real_.string() + ": " + cause(errno));
    const std::string head = temporaryHead(real_.filename().string());
    const int attempts = fixedParts.empty() ? kTemporaryAttempts : static_cast<int>(fixedParts.size());
    int error = EEXIST;
    // A name that exists is never opened: O_EXCL refuses it and O_NOFOLLOW a link
    // at it, so a planted link cannot send the data elsewhere; the next name is tried.
    for (int attempt = 0; attempt < attempts && error == EEXIST; ++attempt) {
        const std::string name = head + (fixedParts.empty() ? randomPart() : fixedParts[static_cast<size_t>(attempt)]);
        fd_ = ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            error = errno;
            continue;
        }
        tempName_ = name;
        temp_ = folder / name;
        // Held until the file is closed: the sweep of any copy of the program,
        // in any process namespace, leaves a held temporary alone. A file system
        // without locks still writes; its temporaries are kept by their age.
        const int locked = ::flock(fd_, LOCK_EX | LOCK_NB);
        (void)locked;
        return;
    }
    ::close(folder_);
    folder_ = -1;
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
        error_ = FileMoves::SetMode(fd_, mode);
    }
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;  // NFS reports a failed write only here
    fd_ = -1;
    if (error_ != 0) {
        const int error = error_;
        discard();
        throw FileError("Could not write the file " + real_.string() + ": " + cause(error));
    }
    struct stat before {};
    const bool replacing = existing_ == Existing::Replace && ::lstat(real_.c_str(), &before) == 0;
    FileMoves::Reached(FileMoves::Step::BeforeMove);
    const int error = moveIntoPlace();
    if (error == EEXIST && existing_ == Existing::Keep) {
        discard();
        throw NameTaken("Could not write the file " + real_.string() + ": another writer has taken its name");
    }
    if (error != 0) {
        const bool moved = error == ENOENT && folderMoved();
        discard();
        if (moved)
            throw FileError("Could not save the file " + real_.string() + ": its folder " +
                            folderOf(real_).string() + " was moved or removed while the file was written");
        throw FileError((replacing ? "Could not replace the file " : "Could not save the file ") + real_.string() +
                        ": " + cause(error));
    }
    temp_.clear();
    tempName_.clear();
    ::close(folder_);
    folder_ = -1;
    // The new name is on the disk only once its folder is. The file is in place
    // either way: a failed flush is told, not reported as a failed save.
    if (const int flush = FileMoves::FlushFolder(folderOf(real_)); flush != 0)
        ShowMessage("The file " + real_.string() + " is in place, but its folder " + folderOf(real_).string() +
                    " could not be flushed to the disk: " + cause(flush) +
                    ". After a power cut the file may be missing.");
}

int TextOutput::moveIntoPlace() {
    if (existing_ == Existing::Keep) return FileMoves::MoveNoReplace(temp_, real_);
    // rename() replaces a link at the real target itself, never what it points to.
    return ::rename(temp_.c_str(), real_.c_str()) == 0 ? 0 : errno;
}

bool TextOutput::folderMoved() const {
    struct stat made {}, now {};
    if (folder_ < 0 || ::fstat(folder_, &made) != 0) return false;
    return ::stat(folderOf(real_).c_str(), &now) != 0 || now.st_dev != made.st_dev || now.st_ino != made.st_ino;
}

void TextOutput::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempName_.empty() && folder_ >= 0) ::unlinkat(folder_, tempName_.c_str(), 0);
    temp_.clear();
    tempName_.clear();
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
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
