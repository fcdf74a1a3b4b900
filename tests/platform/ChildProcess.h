#pragma once
// Work run in a forked child, as a second copy of the program would run it: the
// child may wait at a start gate, runs the work, and hands back a text. The
// child ends with _exit, so nothing of the test framework runs twice.
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <functional>
#include <string>

namespace platformtest {

// One start signal for many children: opening it releases them all at once.
class StartGate {
public:
    StartGate() {
        if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
    }
    ~StartGate() {
        Open();
        if (fds_[0] >= 0) ::close(fds_[0]);
    }
    StartGate(const StartGate&) = delete;
    StartGate& operator=(const StartGate&) = delete;
    void Open() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        fds_[1] = -1;
    }
    // In a child: its own copy of the write end would keep the gate shut.
    void WaitInChild() {
        if (fds_[1] >= 0) ::close(fds_[1]);
        char c;
        while (::read(fds_[0], &c, 1) < 0 && errno == EINTR) {
        }
    }

private:
    int fds_[2];
};

class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& work, StartGate* gate = nullptr) {
        int out[2];
        if (::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(out[0]);
            if (gate) gate->WaitInChild();
            std::string result;
            try {
                result = work();
            } catch (const std::exception& e) {
                result = std::string("exception: ") + e.what();
            }
            for (size_t done = 0; done < result.size();) {
                const ssize_t n = ::write(out[1], result.data() + done, result.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            ::_exit(0);
        }
        ::close(out[1]);
        fd_ = pid_ > 0 ? out[0] : -1;
        if (pid_ <= 0) ::close(out[0]);
    }
    ~ChildProcess() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // What the child handed back, once it has ended.
    std::string Result() {
        std::string text;
        char buffer[4096];
        for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buffer, static_cast<size_t>(n));
        }
        if (pid_ > 0 && !ended_) ::waitpid(pid_, nullptr, 0);
        ended_ = true;
        return text;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
};

// Runs `work` in a child with a mount namespace of its own, once `mount` has
// changed what it sees, so the test's view stays as it was. "skip" when the
// system grants no such mount (only the superuser may).
inline std::string WithMounts(const std::function<bool()>& mount, const std::function<std::string()>& work) {
    ChildProcess child([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mount())
            return std::string("skip");
        return work();
    });
    return child.Started() ? child.Result() : std::string("skip");
}

// In a child that sees `folder` as a read-only file system: a bind mount.
inline std::string OnReadOnlyFolder(const std::string& folder, const std::function<std::string()>& work) {
    return WithMounts(
        [&] {
            return ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                   ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        },
        work);
}

// In a child without /proc, as a container or a chroot may be: an empty file
// system over it.
inline std::string WithoutProc(const std::function<std::string()>& work) {
    return WithMounts([] { return ::mount("none", "/proc", "tmpfs", MS_RDONLY, nullptr) == 0; }, work);
}

}  // namespace platformtest
