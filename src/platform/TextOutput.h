#pragma once
// Text output that never leaves a half-written file: lines go to a temporary file
// in the target's folder, and Close() moves it to the target only when every
// write succeeded. Destroying an unclosed output discards the temporary file.
//
// The temporary file is made new under a name no one can guess (never opened if
// anything, a symbolic link above all, already has its name), readable by its
// owner alone while it is written, locked (flock) for as long as its writer holds
// it, and given the target's permissions just before the move (where the file
// system holds modes). Every step, from the temporary to the move and its
// undoing, is made in the folder the output opened, wherever it moves meanwhile.
// Making one also sweeps what killed writers of the target left, and for a
// stamped name those of the writer's names of other times
// (FileNames::StampedShape): a temporary long unchanged goes; what a take-back
// killed meanwhile left aside goes to a name the person sees. Nothing is ever
// moved to a name or removed at one but by the write of that name itself: on a
// memory stick or a network folder nothing tells a killed save's empty
// reservation (FileMoves) from a file the person made.
//
// An output either keeps whatever holds the target's name (a name chosen as
// free: another writer may take it between the choice and the end) or replaces
// it (the person agreed, or replacing is the point); a replacing output writes
// through a symbolic link of the person's own to the file it names.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/StampedShape.h"

namespace platform {

// The target's name was taken by another item before the output could have it.
class NameTaken : public FileError {
public:
    using FileError::FileError;
};

// A failed save whose message says in full what it left at the name and
// where, as it stands: no caller adds that an earlier file is unchanged.
class ToldInFull : public FileError {
public:
    using FileError::FileError;
};

class TextOutput {
public:
    enum class Existing {
        Keep,     // never replace: a name that is taken throws NameTaken
        Replace,  // replace the file (through a link of the person's own)
    };

    // How many temporary names are tried before the output gives up: each has
    // a random part of kRandomChars letters and digits, so names planted in a
    // shared folder stop a save only by chance (62^-12 a try).
    static constexpr int kTemporaryAttempts = 100;
    static constexpr size_t kRandomChars = 12;
    // A temporary file of the target unchanged for this long, held by no writer,
    // is left over from a killed save. Hours: a writer on a slow or shared folder
    // may leave seconds between its writes.
    static constexpr std::chrono::hours kStaleAge{6};
    // Links followed to the real file before the output gives up (as the system does).
    static constexpr int kMostLinks = 40;

    // Throws FileError when the temporary file cannot be created, NameTaken when
    // a kept name is taken already. `shape` holds the writer's names of other
    // times (none: only the target's own name is swept).
    explicit TextOutput(const Path& target, Existing existing = Existing::Keep,
                        const FileNames::StampedShape& shape = {});
    ~TextOutput();
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    // Writes the text followed by the line end ("\n").
    void WriteLine(std::string_view line);
    // Writes the text as it is, without a line end.
    void Write(std::string_view text);
    // Flushes, moves the file into place and flushes its folder; throws FileError
    // (and removes the temporary file) when anything failed, NameTaken when a
    // kept name was taken meanwhile, when an earlier file to replace or the
    // folder could not be looked at (the cause named), or when the folder was
    // moved or removed before the file was in place, or a new name's folder was
    // seen moved after (it then keeps nothing of the save); ToldInFull when
    // the folder was removed after (a new name is taken back all the same,
    // where it still holds the file). A take-back removes only the file
    // written (FileMoves::TakeBack); where it leaves that file at the name, or
    // another item put there meanwhile elsewhere, ToldInFull says where. Once
    // the file is in place, a folder that cannot be flushed or looked at, a
    // replaced file's folder moved meanwhile, or a path that leads to another
    // folder now, is no failed save: a message says so, naming where the file
    // is where the system names it (a folder not seen leaves it unconfirmed;
    // so does a flush that finds no folder, whose message then names no place,
    // and a folder whose path leads nowhere where nothing tells a removal
    // from a move: no place named by the system, no links since its opening).
    // Closing twice is a no-op.
    void Close();
    // Whether Close() has told where the file is (its folder moved or
    // not seen, or not found by its flush), so that a caller names no place
    // of its own; true wherever it closed a file it could not confirm.
    bool ToldWhere() const { return toldWhere_; }
    // Whether Close() has confirmed the file in place: false before, after a
    // failure, where its folder could not be seen after the move, or where
    // its flush found no folder. The
    // file may stand all the same; a caller that marks something saved does
    // not. `note`, when set before Close(), ends the message that says so.
    bool Confirmed() const { return confirmed_; }
    void WhenUnconfirmed(std::string note) { unconfirmedNote_ = std::move(note); }

    // The path as given, and the file it names once links are followed.
    const Path& Target() const { return target_; }
    const Path& RealTarget() const { return real_; }

    // The temporary file being written (empty once closed).
    const Path& Temporary() const { return temp_; }

    // For tests: every output tries temporary names with these parts instead
    // of random ones, in order (none: random ones again).
    static void FixTemporaryParts(std::vector<std::string> parts);
    // The temporary names an output of the target tries while the parts are
    // fixed, in order; empty otherwise.
    static std::vector<Path> TemporaryNames(const Path& target);

    // Why an output cannot replace the item now, naming it in full ("/x/y is a
    // named pipe, not a file"); empty when it is missing or a regular file that
    // opens for writing. `held` tells whether the cause is another program holding
    // the file (busy, or locked against writing). Never creates or changes the item.
    static std::string ReplaceProblem(const Path& file, bool* held = nullptr);

private:
    void discard() noexcept;
    // Hands the collected lines to the file: one write for many short lines
    // instead of a call for each.
    void flushPending();
    // Writes every byte unless a write failed before or fails now.
    void writeAll(const char* data, size_t size);
    // Where the folder the output opened is now, as one look sees it: where
    // it was; moved (to `place`, where the system names one); where it was,
    // but its path as given leads to another folder (it is at `place`);
    // removed; or not seen, for `cause`.
    enum class Folder { Same, Moved, Apart, Removed, Unseen };
    struct Look {
        Folder folder = Folder::Same;
        std::string cause;
        std::string place;
    };
    Look lookAtFolder() const;
    // Whether the item looked at is the folder the output opened.
    bool isOpened(const struct stat& st) const;
    // Takes a new name back from the file written (`written`, held), in the folder
    // the output opened (at `place`, where the system names it): what that
    // left, as a message's last sentences ("" where the name holds nothing of
    // the save and nothing else was touched).
    std::string takeBack(const struct stat& written, const std::string& place);
    // Moves what a take-back of the target stopped meanwhile left at its
    // aside names (`left`) to names the person sees ("NAME (moved aside)",
    // ...), and says where; leaves what a live take-back holds locked.
    void showLeftAside(const std::vector<std::string>& left);
    void releaseHeld() noexcept;
    // The opened folder's own descriptor looked at once more, after a look
    // that did not find the folder: whether it answers as a removed folder
    // does. No links count beside the removed mark on the place the system
    // names, read once more (`named`: where it names one), or else beside
    // the path that led elsewhere, and only where the folder had links when
    // it was opened (a file system may give a live folder none); "no such
    // file" or a stale handle (FUSE's and NFS's answers) only where the
    // descriptor, asked again, agrees. Otherwise `error` is 0 (the folder
    // lives) or the errno of the look that failed: where the two answers
    // disagree, the second's where it failed too, else the first's.
    bool descriptorGone(int& error, bool named) const;
    Path target_;
    Path real_;
    Existing existing_;
    std::string name_;  // the real target's name in its folder
    Path temp_;
    std::string tempName_;
    std::string asideHead_;  // what every name a take-back moves an item of the name aside to begins with
    int folder_ = -1;  // the folder the temporary was made in, wherever it moves
    std::string place_;  // where the system named it then (empty: it cannot say)
    dev_t device_ = 0;   // and what it is, wherever it goes
    ino_t inode_ = 0;
    bool hadLinks_ = false;  // whether it had links when opened: only then do none tell a removal
    int fd_ = -1;
    int held_ = -1;  // the file written, from its close to the save's end
    int error_ = 0;  // the first failed write's errno; later writes are dropped
    std::string pending_;
    bool closed_ = false;
    bool toldWhere_ = false;
    bool confirmed_ = false;  // only once Close() has confirmed the file
    std::string unconfirmedNote_;
};

}  // namespace platform
