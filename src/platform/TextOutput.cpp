#include "platform/TextOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <charconv>
#include <climits>
#include <cstdint>
#include <dirent.h>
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

constexpr char kTemporaryMark[] = ".tmp";
// What a take-back moves aside goes to ".NAME.aside" and a random part: after
// its last ".tmp" such a name holds a ".", which no temporary's random part,
// digest or earlier form does, so no sweep ever takes it for a temporary.
constexpr char kAsideMark[] = ".aside";
constexpr const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kAlphabetSize = sizeof kAlphabet - 1;

std::vector<std::string> fixedParts;

Path folderOf(const Path& target) { return target.has_parent_path() ? target.parent_path() : Path("."); }

// FNV-1a (64 bits) of the whole name in hexadecimal, which a cut temporary's
// name holds after ".tmp": only a write of that very name takes it for its own.
constexpr size_t kDigestChars = 16;
std::string digestOf(const std::string& name) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    std::string hex(kDigestChars, '0');
    for (size_t i = kDigestChars; i-- > 0; hash >>= 4) hex[i] = "0123456789abcdef"[hash & 15];
    return hex;
}

// What the target's temporary names hold of it, as the sweep compares it: all
// of its name where ".", the mark (".tmp") and the random part leave room
// within the longest name the folder takes (`longest`); else its first bytes,
// cut between characters (a file system that checks its names, NTFS among
// them, refuses a cut one), "/" (in no name) and the digest. The names a
// take-back moves aside to are cut the same way for their own mark.
std::string targetPart(const std::string& name, size_t longest, std::string_view mark = kTemporaryMark) {
    const size_t added = 1 + mark.size() + TextOutput::kRandomChars;
    const size_t room = longest > added ? longest - added : 0;
    if (name.size() <= room) return name;
    return FileNames::FirstBytes(name, room > kDigestChars ? room - kDigestChars : 0) + "/" + digestOf(name);
}

// The names' start for that part: ".NAME.tmp", or ".CUT.tmp" and the digest
// (or with the mark given).
std::string temporaryHead(const std::string& part, std::string_view mark = kTemporaryMark) {
    const size_t slash = part.find('/');
    if (slash == std::string::npos) return "." + part + std::string(mark);
    return "." + part.substr(0, slash) + std::string(mark) + part.substr(slash + 1);
}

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

bool hexOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool randomOnly(std::string_view text) {
    return text.size() == TextOutput::kRandomChars && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// The random part followed by "-<inode>-<seconds>-<nanoseconds>" in lower-case
// hexadecimal: a whole temporary that the last version renamed for the empty
// file it had reserved at the name, left by a kill before its move. It is
// swept as any temporary; nothing is moved onto the name any more.
bool markedByTheLastVersion(std::string_view text) {
    if (text.size() <= TextOutput::kRandomChars || !randomOnly(text.substr(0, TextOutput::kRandomChars)))
        return false;
    text.remove_prefix(TextOutput::kRandomChars);
    for (int field = 0; field < 3; ++field) {
        if (text.empty() || text[0] != '-') return false;
        text.remove_prefix(1);
        const std::string_view digits = text.substr(0, text.find('-'));
        if (digits.empty() || digits.size() > 16 || !hexOnly(digits)) return false;
        text.remove_prefix(digits.size());
    }
    return text.empty();
}

// The target a temporary name belongs to, as targetPart gives it: ".NAME.tmp"
// and a random part, ".CUT.tmp", a digest and a random part, or the forms of
// earlier versions ("<pid>_<n>", or a random part marked for a reservation);
// nothing for another program's look-alike.
std::optional<std::string> targetOf(const std::string& name) {
    const size_t at = name.rfind(kTemporaryMark);
    if (name.empty() || name[0] != '.' || at == std::string::npos || at < 2) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(at + sizeof kTemporaryMark - 1);
    if (rest.size() == kDigestChars + TextOutput::kRandomChars && hexOnly(rest.substr(0, kDigestChars)) &&
        randomOnly(rest.substr(kDigestChars)))
        return name.substr(1, at - 1) + "/" + std::string(rest.substr(0, kDigestChars));
    const size_t cut = rest.find('_');
    const bool earlier = cut != std::string_view::npos && digitsOnly(rest.substr(0, cut)) &&
                         digitsOnly(rest.substr(cut + 1));
    if (!earlier && !randomOnly(rest) && !markedByTheLastVersion(rest)) return std::nullopt;
    return name.substr(1, at - 1);
}

std::chrono::system_clock::time_point modified(const struct stat& st) {
    return std::chrono::system_clock::from_time_t(st.st_mtime);
}

// Removes the item of the folder when it is a temporary file a killed writer
// left: the person's own, unchanged for kStaleAge, held by no writer. The lock
// is asked for on the very file looked at, shared: writers hold theirs
// exclusive, and NFS grants a shared one on a file opened to read (an exclusive
// one only on a file opened to write). A writer never opens an existing
// temporary name again.
void sweepIfLeft(int folder, const std::string& name) noexcept {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() ||
        std::chrono::system_clock::now() - modified(st) < TextOutput::kStaleAge)
        return;
    const int fd = FileMoves::OpenToLock(folder, name, st);
    if (fd < 0) return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
        ::flock(fd, LOCK_SH | LOCK_NB) == 0)
        ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
}

// What a save looks at as it starts, listed whole first (a file system that
// numbers its entries by their place may pass one over once another has
// gone): the temporary files that killed writers left of the target (`own`,
// as its temporaries hold it) or of the writer's names of other times (a
// stamped name is new each minute, so its own leftovers would never be looked
// at again), never another target's, never another program's file that looks
// like one; and what a take-back of the target moved aside (`asideHead` and a
// random part).
struct Leftovers {
    std::vector<std::string> temporaries, aside;
};
Leftovers leftoversOf(int folder, const std::string& own, const FileNames::StampedShape& shape,
                      const std::string& asideHead) {
    Leftovers left;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0) ::close(fd);
        return left;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::optional<std::string> of = targetOf(name);
        if (of && (*of == own || shape.Has(*of))) left.temporaries.push_back(name);
        else if (name.size() == asideHead.size() + TextOutput::kRandomChars && name.rfind(asideHead, 0) == 0 &&
                 randomOnly(std::string_view(name).substr(asideHead.size())))
            left.aside.push_back(name);
    }
    ::closedir(dir);
    return left;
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
    return 0600;  // the temporary's own: never more open than the umask may have asked
}

std::string cause(int error) { return std::error_code(error, std::generic_category()).message(); }

// The opened folder's place as the system names it (Linux, through /proc), a
// removed one's followed by kRemovedMark; empty where the system cannot say.
constexpr char kRemovedMark[] = " (deleted)";
std::string placeOf(int folder) {
    std::error_code ec;
    const Path now = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder), ec);
    return ec || !now.is_absolute() ? std::string() : now.string();
}

// Why a folder whose path leads nowhere, with no place named for it and no
// links since its opening, is not seen.
constexpr const char* kRemovalOrMove =
    "the system names no place for it and its file system keeps no links, so a removal cannot be told from a move";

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
    const Path folder = folderOf(target);
    const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const size_t longest = fd < 0 ? NAME_MAX : FileMoves::LongestName(fd);
    if (fd >= 0) ::close(fd);
    const std::string head = temporaryHead(targetPart(target.filename().string(), longest));
    std::vector<Path> names;
    for (const std::string& part : fixedParts) names.push_back(folder / (head + part));
    return names;
}

TextOutput::TextOutput(const Path& target, Existing existing, const FileNames::StampedShape& shape)
    : target_(target), existing_(existing) {
    if (target.filename().empty()) throw FileError("No file name given");
    real_ = existing == Existing::Replace ? resolveLinks(target) : target;
    name_ = real_.filename().string();
    const Path folder = folderOf(real_);
    // Every step from here on is made through the folder as opened now: one
    // moved meanwhile keeps no stray file, and gets none in its place.
    folder_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) throw FileError("Cannot create the file " + real_.string() + ": " + cause(errno));
    struct stat opened {};
    if (const int error = FileMoves::StatOpened(folder_, opened); error != 0) {
        ::close(folder_);
        folder_ = -1;
        throw FileError("Cannot create the file " + real_.string() + ": " + cause(error));
    }
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
    hadLinks_ = opened.st_nlink > 0;
    place_ = placeOf(folder_);
    const size_t longest = FileMoves::LongestName(folder_);
    const std::string own = targetPart(name_, longest);
    asideHead_ = temporaryHead(targetPart(name_, longest, kAsideMark), kAsideMark);
    const Leftovers left = leftoversOf(folder_, own, shape, asideHead_);
    for (const std::string& name : left.temporaries) sweepIfLeft(folder_, name);
    try {
        showLeftAside(left.aside);
        if (existing == Existing::Keep) checkFree(target);
    } catch (...) {
        ::close(folder_);
        throw;
    }
    const std::string head = temporaryHead(own);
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
    releaseHeld();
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
    struct stat written {};
    if (error_ == 0 && ::fstat(fd_, &written) != 0) error_ = errno;
    // Held until the save has ended, so that its inode passes to no file or
    // folder made at its name meanwhile: only it is ever taken for the file
    // written. A descriptor that opens nothing: a FUSE file system that keeps
    // an open file it is told to remove (".fuse_hidden…") would keep its
    // folder from being removed.
    if (error_ == 0) {
        held_ = ::openat(folder_, tempName_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat pinned {};
        if (held_ < 0) error_ = errno;
        else if (::fstat(held_, &pinned) != 0 || pinned.st_dev != written.st_dev || pinned.st_ino != written.st_ino)
            error_ = ESTALE;  // the temporary's name holds another item now
    }
    // A replaced file keeps its permissions (not a set-user-ID bit); a new one
    // gets those of a plain create. An earlier file that cannot be seen is no
    // new file: its mode would be lost, so the save is refused. A replacing
    // save that sees none keeps the temporary's own mode: that one answer may
    // have missed a file its owner keeps private.
    struct stat old {};
    const bool replace = existing_ == Existing::Replace;
    const int earlier = replace ? FileMoves::StatName(folder_, name_, old) : ENOENT;
    if (error_ == 0 && earlier != 0 && earlier != ENOENT) {
        discard();
        throw FileError("Could not replace the file " + real_.string() + ": it could not be looked at: " +
                        cause(earlier));
    }
    const bool replacing = earlier == 0;
    const mode_t mode = !replace ? newFileMode() : replacing && S_ISREG(old.st_mode) ? old.st_mode & 0777 : 0600;
    if (error_ == 0) error_ = FileMoves::SetMode(fd_, mode);
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;  // NFS reports a failed write only here
    fd_ = -1;
    if (error_ != 0) {
        const int error = error_;
        discard();
        throw FileError("Could not write the file " + real_.string() + ": " + cause(error));
    }
    // Every failure from here on opens so.
    const std::string failed = (replacing ? "Could not replace the file " : "Could not save the file ") +
                               real_.string() + ": ";
    const std::string folder = folderOf(real_).string();
    FileMoves::Reached(FileMoves::Step::BeforeMove);
    Look seen = lookAtFolder();
    if (seen.folder == Folder::Unseen) {
        discard();
        throw FileError(failed + "its folder " + folder + " could not be looked at: " + seen.cause);
    }
    // A folder still where it was opened takes the file, whatever its path leads to now.
    const bool there = seen.folder == Folder::Same || seen.folder == Folder::Apart;
    int error = !there                        ? ENOENT
                : existing_ == Existing::Keep ? FileMoves::MoveNoReplace(folder_, tempName_, name_)
                                              : FileMoves::Replace(folder_, tempName_, name_);
    // A network folder answers a call retried after its first answer was lost
    // with an error, the move made all the same: the name holds the very file.
    if (error != 0 && FileMoves::Holds(folder_, name_, written)) error = 0;
    if (error == 0) {
        FileMoves::Reached(FileMoves::Step::AfterMove);
        seen = lookAtFolder();
        // Where the system names no place, a folder that had no links when
        // opened answers as a live one when removed too: its "move" may be a
        // removal, so the file is not confirmed, and a new name stays.
        if (seen.folder == Folder::Moved && seen.place.empty() && !hadLinks_)
            seen = {Folder::Unseen, kRemovalOrMove, {}};
    }
    const std::string movedAway = failed + "its folder " + folder + " was moved or removed while the file was written";
    // A new name given in a folder seen moved is taken back, so that the
    // folder keeps nothing of a save that reports failure. Else the file is at
    // its name in the folder the output opened, and the save stands: a
    // replaced file cannot be given back, and a removed folder or a failed
    // look is told.
    if (error == 0 && seen.folder == Folder::Moved && existing_ == Existing::Keep) {
        const std::string left = takeBack(written, seen.place);
        discard();
        if (!left.empty()) throw ToldInFull(failed + "its folder " + folder + " was moved meanwhile." + left);
        throw FileError(movedAway);
    }
    if (error == EEXIST && existing_ == Existing::Keep) {
        discard();
        throw NameTaken("Could not write the file " + real_.string() + ": another writer has taken its name");
    }
    if (error != 0) {
        // A move call that found no folder may have lost it after the look.
        if (there && error == ENOENT) seen = lookAtFolder();
        discard();
        if (error == ENOENT && (seen.folder == Folder::Moved || seen.folder == Folder::Removed))
            throw FileError(movedAway);
        throw FileError(failed + cause(error));
    }
    // A folder removed with the file in it leaves no copy anywhere: no save.
    // A new name that holds the file all the same is taken back, so that the
    // failure leaves nothing, wherever the folder is.
    if (seen.folder == Folder::Removed) {
        const std::string left = existing_ == Existing::Keep ? takeBack(written, {}) : std::string();
        discard();
        if (!left.empty()) throw ToldInFull(failed + "its folder " + folder + " seemed removed meanwhile." + left);
        throw ToldInFull(failed + "its folder " + folder + " was removed meanwhile, with the file in it.");
    }
    releaseHeld();
    const std::string saved = "The file " + real_.string() + " was saved, but ";
    const std::string at = seen.place.empty() ? std::string() : (Path(seen.place) / name_).string();
    std::string told;
    if (seen.folder == Folder::Unseen)
        told = saved + "whether its folder " + folder + " was moved meanwhile could not be seen: " + seen.cause + ".";
    if (seen.folder == Folder::Moved)
        told = saved + "its folder " + folder + " was moved meanwhile: " +
               (at.empty() ? std::string("the file is in it, wherever it is now.") : "the file is now " + at + ".");
    if (seen.folder == Folder::Apart)
        told = saved + folder + " now leads to another folder: the file is at " + at + ".";
    // A link whose answer was lost leaves the temporary's own name as well.
    if (FileMoves::Holds(folder_, tempName_, written)) ::unlinkat(folder_, tempName_.c_str(), 0);
    temp_.clear();
    tempName_.clear();
    // The new name is on the disk only once its folder is. The file is in place
    // either way: a failed flush is told, not reported as a failed save.
    const int flush = FileMoves::FlushFolder(folder_);
    ::close(folder_);
    folder_ = -1;
    const auto noted = [this](const std::string& text) {
        return unconfirmedNote_.empty() ? text : text + " " + unconfirmedNote_;
    };
    // A flush that finds no folder: the folder may be gone, the file with it,
    // so nothing told of its place holds.
    if (flush == ENOENT || flush == ESTALE) {
        toldWhere_ = true;
        ShowMessage(noted("The file " + real_.string() + " could not be confirmed: its folder " + folder +
                          " was not found when it was flushed to the disk, so the file may be missing."));
        return;
    }
    // A folder not seen after the move may have gone with the file in it.
    confirmed_ = seen.folder != Folder::Unseen;
    toldWhere_ = !told.empty();
    if (toldWhere_) ShowMessage(confirmed_ ? told : noted(told));
    if (flush != 0)
        ShowMessage("The file " + real_.string() + " is in place, but its folder " + folder +
                    " could not be flushed to the disk: " + cause(flush) +
                    ". After a power cut the file may be missing.");
}

bool TextOutput::isOpened(const struct stat& st) const {
    return S_ISDIR(st.st_mode) && st.st_dev == device_ && st.st_ino == inode_;
}

namespace {
// Why a move that never replaces was refused.
std::string moveCause(int error) {
    return FileMoves::MissingCall(error) ? std::string("its file system has no move that never replaces")
                                         : cause(error);
}
}  // namespace

std::string TextOutput::takeBack(const struct stat& written, const std::string& place) {
    // Aside under a name of the target's own that no sweep removes: what a
    // kill leaves there, the next save of the name moves where it is seen.
    const FileMoves::TakeBackEnd end =
        FileMoves::TakeBack(folder_, name_, written, [this] { return asideHead_ + randomPart(); });
    const auto at = [&place](const std::string& entry) {
        return place.empty() ? "in it as " + entry + ", wherever it is now" : "at " + (Path(place) / entry).string();
    };
    const std::string other = " Another item put at its name meanwhile ";
    using Kind = FileMoves::TakeBackEnd::Kind;
    switch (end.kind) {
        case Kind::Freed: return {};
        case Kind::Kept:
            return " The file could not be taken back from it (" + moveCause(end.error) + "): it is " + at(name_) + ".";
        case Kind::Unseen:
            return " Whether the file was taken back from it could not be seen (" + cause(end.error) +
                   "): it may still be " + at(end.movedTo) + ".";
        case Kind::MovedAside:
            if (end.movedTo.rfind(asideHead_, 0) != 0)
                return other + "could not be put back: it is " + at(end.movedTo) + ".";
            return other + "could not be put back, nor given a name that is seen" +
                   (end.error != 0 ? " (" + moveCause(end.error) + ")" : std::string()) + ": it is " +
                   at(end.movedTo) + ", where no save removes it.";
        case Kind::MovedOn:
            if (end.movedTo.empty())
                return other + "was moved elsewhere while this save held it aside, as another save of that name "
                               "moves what it finds aside.";
            return other + "was moved by another save of that name while this one held it aside: it is " +
                   at(end.movedTo) + ".";
        case Kind::OtherUnseen:
            return other + "could not be put back, and where it is now could not be seen (" + cause(end.error) +
                   "): it may be " + at(end.movedTo) + ".";
    }
    return {};
}

void TextOutput::showLeftAside(const std::vector<std::string>& left) {
    const Path folder = folderOf(real_);
    for (const std::string& aside : left) {
        struct stat st {};
        if (::fstatat(folder_, aside.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // A live take-back holds what it moved aside locked: it is left to it.
        const int fd = FileMoves::OpenToLock(folder_, aside, st);
        const bool live =
            fd >= 0 && (::fstat(fd, &st) != 0 || (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK));
        std::string to;
        const int refused = live ? 0 : FileMoves::MoveToSeenName(folder_, aside, name_, st, to);
        if (fd >= 0) ::close(fd);
        if (live) continue;
        // Its take-back was stopped, or holds nothing that locks: either way it is left unseen.
        const std::string what =
            "What an earlier save of " + real_.string() + " had moved aside from that name, as it took the name back, ";
        if (refused == 0)
            ShowMessage(what + "is now at " + (folder / to).string() + ".");
        else
            ShowMessage(what + "could not be given a name that is seen (" + moveCause(refused) + "): it stays at " +
                        (folder / aside).string() + ", where no save removes it.");
    }
}

namespace {
bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
// Whether the place the system names now bears the removed mark that the
// place named when the folder was opened did not (a folder may be named so).
bool marksRemoval(const std::string& place, const std::string& opened) {
    return place != opened && endsWith(place, kRemovedMark);
}
constexpr const char* kNotWhereNamed = "the system names it at a place where it is not";
constexpr const char* kPathElsewhere = "its path leads to another folder";
}  // namespace

bool TextOutput::descriptorGone(int& error, bool named) const {
    const auto gone = [&](int answer, const struct stat& st) {
        // A file system may give a live folder no links (it gave none at the
        // opening then); the kernel marks a removed one's place.
        return answer == ENOENT || answer == ESTALE ||
               (answer == 0 && hadLinks_ && st.st_nlink == 0 && (!named || marksRemoval(placeOf(folder_), place_)));
    };
    struct stat st {};
    error = FileMoves::StatOpened(folder_, st);
    if (error != ENOENT && error != ESTALE) return gone(error, st);
    // A network folder may answer a live folder so in passing: a removal
    // stays, so the answer is asked for again.
    const int first = error;
    error = FileMoves::StatOpened(folder_, st);
    if (gone(error, st)) return true;
    if (error == 0) error = first;  // a failed look all the same
    return false;
}

// One answer alone never undoes or fails a save that went through: every
// verdict but the same folder rests on a look that found the folder where it
// is, or on two answers that agree.
TextOutput::Look TextOutput::lookAtFolder() const {
    const std::string path = folderOf(real_).string();
    // A look at a place that found nothing there, something else, or another folder.
    const auto findsOther = [this](int error, const struct stat& st) {
        return error == ENOENT || error == ENOTDIR || (error == 0 && !isOpened(st));
    };
    struct stat made {}, now {};
    const int opened = FileMoves::StatOpened(folder_, made);
    FileMoves::Reached(FileMoves::Step::BetweenLooks);
    const int reached = FileMoves::StatPath(path.c_str(), now);
    const bool pathAway = findsOther(reached, now);
    // Where the system names the folder's place (Linux, through /proc), that
    // place counts where a look there finds the folder; else the folder's
    // own descriptor tells whether it was removed.
    if (const std::string place = place_.empty() ? std::string() : placeOf(folder_); !place.empty()) {
        FileMoves::Reached(FileMoves::Step::AtPlace);
        struct stat st {};
        const int there = FileMoves::StatPlace(place.c_str(), st);
        const bool marked = marksRemoval(place, place_);
        // A look refused on the way contradicts nothing: the place stands as named.
        if ((there == 0 && isOpened(st)) || (there == EACCES && !marked)) {
            if (place != place_) return {Folder::Moved, {}, place};
            if (reached == 0 && pathAway) return {Folder::Apart, {}, place};
            if (opened != 0 || reached != 0) return {Folder::Unseen, cause(opened != 0 ? opened : reached), {}};
            return {};
        }
        // The place holds nothing of the folder, its look failed, or it bears
        // the removed mark (a live folder may be named so): the folder's own
        // descriptor, asked after that look, tells a removal. A live one is
        // somewhere the look did not find.
        int again = 0;
        if (descriptorGone(again, true)) return {Folder::Removed, {}, {}};
        if (again != 0) return {Folder::Unseen, cause(again), {}};
        return {Folder::Unseen, findsOther(there, st) ? kNotWhereNamed : cause(there), {}};
    }
    // Elsewhere the path and the descriptor decide, and a removal or a move
    // needs two answers. The path first: a file system that counts no links
    // may give a live folder none.
    if (reached == 0 && !pathAway) return opened == 0 ? Look{} : Look{Folder::Unseen, cause(opened), {}};
    if (!pathAway) return {Folder::Unseen, cause(reached), {}};
    // The descriptor once more, after the path: a folder removed since its
    // first look has no links now, or answers as a removed item does (FUSE,
    // NFS's stale handle).
    int again = 0;
    if (descriptorGone(again, false)) return {Folder::Removed, {}, {}};
    if (again != 0) return {Folder::Unseen, cause(again), {}};
    // A live folder its path no longer leads to, twice over, was moved.
    struct stat then {};
    if (const int second = FileMoves::StatPath(path.c_str(), then); findsOther(second, then))
        return {Folder::Moved, {}, {}};
    return {Folder::Unseen, reached == 0 ? std::string(kPathElsewhere) : cause(reached), {}};
}

void TextOutput::releaseHeld() noexcept {
    if (held_ >= 0) ::close(held_);
    held_ = -1;
}

void TextOutput::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    releaseHeld();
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
