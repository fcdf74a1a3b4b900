#pragma once
// Text output that never leaves a half-written file: lines go to a temporary file
// in the target's folder, and Close() renames it over the target only when every
// write succeeded. Destroying an unclosed output discards the temporary file.
//
// The temporary file is made new (never opened if anything, a symbolic link
// above all, already has its name), readable by its owner alone while it is
// written, and given the target's permissions just before the rename. Making one
// also removes the temporary files that killed writers left in that folder.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace platform {

class TextOutput {
public:
    // How many temporary names are tried before the output gives up.
    static constexpr int kTemporaryAttempts = 16;

    // Throws FileError when the temporary file cannot be created.
    explicit TextOutput(const Path& target);
    ~TextOutput();
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    // Writes the text followed by the line end ("\n").
    void WriteLine(std::string_view line);
    // Writes the text as it is, without a line end.
    void Write(std::string_view text);
    // Flushes and renames over the target; throws FileError (and removes the
    // temporary file) when anything failed. Closing twice is a no-op.
    void Close();

    const Path& Target() const { return target_; }

    // The temporary names this process tries for the target, in order. Names of
    // this pattern whose process no longer runs are left over from a killed save.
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
    Path target_;
    Path temp_;
    int fd_ = -1;
    int error_ = 0;  // the first failed write's errno; later writes are dropped
    std::string pending_;
    bool closed_ = false;
};

}  // namespace platform
