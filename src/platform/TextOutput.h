#pragma once
// Text output that never leaves a half-written file: lines go to a temporary file
// in the target's folder, and Close() renames it over the target only when every
// write succeeded. Destroying an unclosed output discards the temporary file.
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace platform {

class TextOutput {
public:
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

private:
    void discard() noexcept;
    // Hands the collected lines to the stream: one write for many short lines
    // instead of a stream call for each.
    void flushPending();
    Path target_;
    Path temp_;
    std::ofstream out_;
    std::string pending_;
    bool closed_ = false;
};

}  // namespace platform
