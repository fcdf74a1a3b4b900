#pragma once
// The last steps of a safe write, each relative to the folder the write opened
// (`folder`, a descriptor), so that a folder moved or removed meanwhile gets
// nothing of the write somewhere else: a move that never replaces what holds the
// new name, the mode a finished file gets, and the flush that makes a move last.
// Each returns 0 or the errno of its failure.
//
// A file system mounted through FUSE (FAT on a memory stick, a phone, many
// network and synced folders) may lack the kernel's no-replace rename, hard
// links or file modes; each step then takes the next safe way:
//   no-replace rename  -> a hard link to the new name, then the old name removed
//   no hard links      -> the new name reserved by an exclusive create, then the
//                         file renamed over that reservation of its own
//   no file modes      -> the file keeps the file system's own mode
#include <cstddef>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::FileMoves {

// Gives the file `from` the name `to` unless something holds it already (EEXIST
// then). A file system without the kernel's no-replace rename gets LinkThenUnlink.
int MoveNoReplace(int folder, const std::string& from, const std::string& to);

// The same by a hard link to the new name and the removal of the old one: the
// link is refused when the name is taken, so nothing is replaced either. Where
// the file system has no hard links, ReserveThenRename.
int LinkThenUnlink(int folder, const std::string& from, const std::string& to);

// The same where only an exclusive create is atomic: the new name is made as an
// empty file (EEXIST when it is taken), then the file is renamed over it. A kill
// between the two leaves that empty file at the name and the file beside it; as
// nothing tells it from an empty file the person made, no later write touches it.
// A failed rename takes the reservation back.
int ReserveThenRename(int folder, const std::string& from, const std::string& to);

// Gives the file `from` the name `to`, replacing what holds it (a link itself,
// never what the link points to).
int Replace(int folder, const std::string& from, const std::string& to);

// Whether the name holds the very item looked at as `item`: the same device,
// inode and kind.
bool Holds(int folder, const std::string& name, const struct stat& item);

// The longest name the opened folder takes, in bytes: what its file system
// reports, never past NAME_MAX (kernel FAT and exFAT report 1530, 255
// characters of up to 6 bytes, and refuse a longer name all the same).
size_t LongestName(int folder);

// The names a person sees for an item moved aside from `name`: "name (moved
// aside)" for n = 1, else "name (moved aside n)", `name` cut between
// characters so that the whole fits `longest` bytes.
std::string SeenAsideName(const std::string& name, int n, size_t longest);
// Moves the item at `from` (looked at as `item`) to the first free one of
// those names by the no-replace rename, never replacing anything: 0 and the
// name in `to`, or the errno of the refusal that ended the search (the item
// then stays at `from`). A move answered with an error counts where the name
// holds the item all the same.
int MoveToSeenName(int folder, const std::string& from, const std::string& name, const struct stat& item,
                   std::string& to);

// Opens the item at the name, looked at as `item`, for a lock: a file or a
// folder, read only, neither following a link nor waiting on it; -1 for any
// other kind or a failed open.
int OpenToLock(int folder, const std::string& name, const struct stat& item);

// What a take-back did at the name.
struct TakeBackEnd {
    enum class Kind {
        Freed,       // the name holds nothing of the file, and anything else there is as it was
        Kept,        // the name was left holding the file, seen there: `error` says why
        Unseen,      // where the file is could not be seen (`error`): it may be at `movedTo`
        MovedAside,  // another item was at the name and could not go back: it is at
                     // `movedTo`, a name the person sees, or its aside name where every
                     // such name was refused (`error` the last refusal)
        MovedOn,     // that item was moved from its aside name meanwhile, as another
                     // save of the name moves what a killed take-back left: to
                     // `movedTo`, where a look found it (empty: found nowhere)
        OtherUnseen, // where that item is could not be seen (`error`): it may be at `movedTo`
    };
    Kind kind = Kind::Freed;
    int error = 0;
    std::string movedTo;
};
// Takes the name back from the file written, looked at as `file` through a
// descriptor of it that the caller holds until this returns (its inode then
// passes to no other item), and never from anything put there meanwhile: the
// name is moved aside to `aside()` (a fresh name of the caller's that no sweep
// removes, asked again while taken) by the no-replace rename, what moved is looked at, held open
// and locked where it opens (so that another save's pass over the aside names
// leaves it), and it is removed only if it is that file (a regular file);
// anything else goes back to the name, or, where the name is taken again by
// then, to the first free seen aside name, else stays at its aside name.
// Where the file system has no no-replace rename (EINVAL, ENOSYS or
// EOPNOTSUPP: its fallbacks remove a name that may have changed since it was
// looked at), or the move aside fails, the name is left. Where an answer may
// have been lost, what stands at the names tells the end.
TakeBackEnd TakeBack(int folder, const std::string& name, const struct stat& file,
                     const std::function<std::string()>& aside);
// Whether the errno is how a file system answers a call it does not have.
bool MissingCall(int error);

// Gives the open file its mode; a file system that holds no modes (FAT, many
// FUSE ones) keeps its own and counts as done.
int SetMode(int fd, mode_t mode);

// Writes the folder's entries to the disk, so that a name made or changed
// there survives a power cut. A file system that cannot flush a folder, or a
// folder this process may not read, counts as flushed.
int FlushFolder(int folder);

// A look at a folder: stat of its path, fstat of its open descriptor, stat
// of the place the system names for it; and at a name in the opened folder
// (not followed when a link); 0 or the errno of the failure.
int StatPath(const char* path, struct stat& st);
int StatOpened(int folder, struct stat& st);
int StatPlace(const char* place, struct stat& st);
int StatName(int folder, const std::string& name, struct stat& st);

// The longest name the opened folder's file system reports it takes, in
// bytes (0 when it reports none).
long NameMax(int folder);

// For tests: the errno each call answers with instead of being made, as a file
// system without it answers (0: the real call); the errno a move answers once
// made, as a network folder answers a call retried after its first answer was
// lost; the errno a look answers, as a network folder may answer one (the
// path's for its first statPathLooks looks only, the opened folder's for its
// first statOpenedLooks, a name's for its first statNameLooks, where that is
// not 0); an
// opened folder without links, as some file systems give a live one; and the
// longest name a folder reports (kernel FAT: 1530 bytes, 255 characters of up
// to 6). Kept across fork, so copies of the program started from a test
// answer the same.
struct Answers {
    int renameNoReplace = 0;
    int link = 0;
    int setMode = 0;
    int flushFolder = 0;
    int lostAnswer = 0;
    int statPath = 0;
    int statOpened = 0;
    int statPlace = 0;
    int statName = 0;
    int statPathLooks = 0;
    int statOpenedLooks = 0;
    bool openedNoLinks = false;
    long nameMax = 0;
    int statNameLooks = 0;
};
void ForceAnswers(const Answers& answers);

// The steps of a save at which a test may act (kill the process, move the
// folder); kept across fork, so a forked copy of the program acts there too.
enum class Step {
    None,
    BeforeMove,        // the file whole and closed, nothing done at its name yet
    AfterReservation,  // the name reserved, the file not renamed over it yet
    AfterMove,         // the file at its name, its folder not looked at again yet
    BetweenLooks,      // at each look at the folder: its descriptor looked at, its path not yet
    AtPlace,           // at each look where the system names the folder's place: read, not looked at yet
    AsideMoved,        // a take-back's name moved aside, not looked at yet
    TakingBack,        // a take-back's name moved aside and looked at, not yet removed or put back
    BeforeSeenName,    // a take-back's item refused at its name, not yet moved to a seen aside name
};
void AtStep(Step step, std::function<void()> act);  // an act may ask for the next step
// Where a writer passes a step: acts when a test asked for it.
void Reached(Step step);

}  // namespace platform::FileMoves
