#pragma once
// The last steps of a safe write, in the folder itself: a move that never
// replaces what holds the new name, and the flush that makes a move last.
// Each returns 0 or the errno of its failure.
#include "platform/Files.h"

namespace platform::FileMoves {

// Gives the file the new name unless something holds it already (EEXIST then).
// A file system without the kernel's no-replace rename gets LinkThenUnlink.
int MoveNoReplace(const Path& from, const Path& to);

// The same by a hard link to the new name and the removal of the old one: the
// link is refused when the name is taken, so nothing is replaced either. Where
// the file system has no hard links, a rename to a name found free just before.
int LinkThenUnlink(const Path& from, const Path& to);

// Writes the folder's entries to the disk, so that a name made or changed
// there survives a power cut. A file system that cannot flush a folder, or a
// folder this process may not read, counts as flushed.
int FlushFolder(const Path& folder);

}  // namespace platform::FileMoves
