#pragma once
// The last steps of a safe write, in the folder itself: a move that never
// replaces what holds the new name, the mode a finished file gets, and the
// flush that makes a move last. Each returns 0 or the errno of its failure.
//
// A file system mounted through FUSE (FAT on a memory stick, a phone, many
// network and synced folders) may lack the kernel's no-replace rename, hard
// links or file modes; each step then takes the next safe way:
//   no-replace rename  -> a hard link to the new name, then the old name removed
//   no hard links      -> the new name reserved by an exclusive create, then the
//                         file renamed over that reservation of its own
//   no file modes      -> the file keeps the file system's own mode
#include <cstdint>
#include <optional>
#include <string_view>
#include <sys/types.h>

#include "platform/Files.h"

namespace platform::FileMoves {

// Gives the file the new name unless something holds it already (EEXIST then).
// A file system without the kernel's no-replace rename gets LinkThenUnlink.
int MoveNoReplace(const Path& from, const Path& to);

// The same by a hard link to the new name and the removal of the old one: the
// link is refused when the name is taken, so nothing is replaced either. Where
// the file system has no hard links, ReserveThenRename.
int LinkThenUnlink(const Path& from, const Path& to);

// The same where only an exclusive create is atomic: the new name is made as an
// empty file of this writer's own (EEXIST when it is taken), locked while it is
// held, and the file is renamed over it. The file must be whole (flushed) before:
// once the reservation is made, the file's name gets the reservation's Mark, so
// that a kill before the rename leaves a file that names its own reservation,
// whose move the sweep of a later write may finish (see TextOutput). A kill
// before the mark leaves the empty reservation and the file as they are.
int ReserveThenRename(const Path& from, const Path& to);

// What a marked file's name ends with: the reservation made for it, told apart
// from any other file at that name by its inode and the time it was made.
struct Mark {
    uint64_t inode = 0;
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
};
// The mark that ends a name's `end` (its text from the mark on), if it is one.
std::optional<Mark> ReadMark(std::string_view end);
// Whether the open file is still the reservation the mark names: the same
// inode, empty, and made when the mark says (its birth time where the file
// system keeps one; elsewhere, unchanged since, as a file made or written
// later is newer).
bool IsMarkedReservation(int fd, const Mark& mark);

// Gives the open file its mode; a file system that holds no modes (FAT, many
// FUSE ones) keeps its own and counts as done.
int SetMode(int fd, mode_t mode);

// Writes the folder's entries to the disk, so that a name made or changed
// there survives a power cut. A file system that cannot flush a folder, or a
// folder this process may not read, counts as flushed.
int FlushFolder(const Path& folder);

// For tests: the errno each call answers with instead of being made, as a file
// system without it answers (0: the real call). Kept across fork, so copies of
// the program started from a test answer the same.
struct Answers {
    int renameNoReplace = 0;
    int link = 0;
    int setMode = 0;
    int flushFolder = 0;
};
void ForceAnswers(const Answers& answers);

// For tests: the step of a save at which this process ends itself as a kill
// would (SIGKILL); kept across fork, so a forked copy of the program dies there.
enum class Step {
    None,
    BeforeMove,        // the file whole and closed, nothing done at its name yet
    AfterReservation,  // the name reserved, the file not marked yet
    BeforeRename,      // the file marked for its reservation, not renamed yet
};
void KillAt(Step step);
// Where a writer passes a step: ends the process when a test asked for it.
void Reached(Step step);

}  // namespace platform::FileMoves
