#pragma once
// While one lives, the move, mode, flush and look calls answer as the
// FileMoves::Answers given (a file system without a call, a network folder's
// failed look, a name limit), in this process and in children forked meanwhile.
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
