#pragma once
// While one lives, the move, mode and flush calls answer as a file system
// without them answers (FileMoves::Answers), in this process and in children
// forked meanwhile.
#include "platform/FileMoves.h"

namespace platformtest {

class ForcedAnswers {
public:
    explicit ForcedAnswers(const platform::FileMoves::Answers& answers) { platform::FileMoves::ForceAnswers(answers); }
    ~ForcedAnswers() { platform::FileMoves::ForceAnswers({}); }
    ForcedAnswers(const ForcedAnswers&) = delete;
    ForcedAnswers& operator=(const ForcedAnswers&) = delete;
};

// What FAT through FUSE answers: no no-replace rename, no hard links, no modes.
inline constexpr platform::FileMoves::Answers kFatAnswers{EINVAL, EPERM, ENOSYS, 0};

}  // namespace platformtest
