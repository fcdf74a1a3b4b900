#pragma once
// A copy of the program killed during a save, as a person's machine kills one
// (a crash, a kill, a power cut of the program alone): the save runs in a forked
// child that dies either in the middle of writing its file, when the file
// reaches `bytes` (the system ends a process that writes past its file size
// limit), or at a step of its move (FileMoves::AtStep). And a save on a full
// disk: every write past the first byte fails.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/ChildProcess.h"
#include "platform/FileMoves.h"

namespace platformtest {

// The signal that ended the child (0: it ended by itself).
inline int EndedBy(const std::function<void()>& setUp, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        setUp();
        try {
            save();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

inline void limitFileSize(rlim_t bytes) {
    const struct rlimit size = {bytes, bytes}, core = {0, 0};
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::setrlimit(RLIMIT_CORE, &core);
}

// Killed once its file holds `bytes`: SIGXFSZ ends it at its next write.
inline int KilledWriting(size_t bytes, const std::function<void()>& save) {
    return EndedBy(
        [bytes] {
            ::signal(SIGXFSZ, SIG_DFL);
            limitFileSize(bytes);
        },
        save);
}

inline int KilledAt(platform::FileMoves::Step step, const std::function<void()>& save) {
    return EndedBy([step] { platform::FileMoves::AtStep(step, [] { ::kill(::getpid(), SIGKILL); }); }, save);
}

// What `save` hands back when no file can grow past one byte ("File too large").
inline std::string OnAFullDisk(const std::function<std::string()>& save) {
    ChildProcess child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        limitFileSize(1);
        return save();
    });
    return child.Started() ? child.Result() : std::string();
}

}  // namespace platformtest
