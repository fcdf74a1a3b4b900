#pragma once
// A file system on a fresh image, mounted through FUSE as a person's machine
// mounts a memory stick, a camera, a phone or a disk of another system: FAT
// (fusefat: no hard links, no no-replace rename, no file modes, and inode
// numbers handed out afresh at each mount) or NTFS (ntfs-3g: hard links, no
// no-replace rename, names checked as UTF-8). The file system's process is a
// child of the test that ends with it, and the mount is undone when the test
// ends. Where FUSE or the file system's tools are missing, Why() says so and
// the test skips.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/TempFolder.h"

namespace platformtest {

class ImageFolder {
public:
    enum class Kind { Fat, Ntfs };

    explicit ImageFolder(Kind kind = Kind::Fat) : kind_(kind) {
        const bool fat = kind == Kind::Fat;
        const std::string server = fat ? "fusefat" : "ntfs-3g", make = fat ? "mkfs.vfat" : "mkntfs";
        if (!run("command -v " + server) || !run("command -v fusermount || command -v fusermount3")) {
            why_ = server + " (package " + server + ") is not installed";
            return;
        }
        if (!run("command -v " + make)) {
            why_ = make + " (package " + (fat ? "dosfstools" : "ntfs-3g") + ") is not installed";
            return;
        }
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) {
            why_ = "/dev/fuse cannot be opened here";
            return;
        }
        ::close(fuse);
        const std::filesystem::path image = temp_ / "disk.img";
        mount_ = temp_ / "stick";
        std::filesystem::create_directory(mount_);
        { std::ofstream(image, std::ios::binary).put('\0'); }
        std::filesystem::resize_file(image, 64u << 20);
        if (!run(fat ? "mkfs.vfat -F 16 " + quoted(image) : "mkntfs -F -f -q " + quoted(image))) {
            why_ = make + " could not make an image";
            return;
        }
        image_ = image;
        if (!mount(false)) {
            why_ = server + " could not mount the image (no FUSE mounts here, or not as this user)";
            return;
        }
        ready_ = true;
    }
    ~ImageFolder() { unmount(); }
    ImageFolder(const ImageFolder&) = delete;
    ImageFolder& operator=(const ImageFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return mount_; }
    std::filesystem::path operator/(const std::string& name) const { return mount_ / name; }

    // The same image mounted again read-only, as a locked memory stick or a
    // read-only share is: what was written stays readable, nothing can be
    // added, for the superuser too.
    bool RemountReadOnly() {
        unmount();
        ready_ = mount(true);
        return ready_;
    }
    // The same image unmounted and mounted again, as a stick pulled out and
    // put back in.
    bool Remount() {
        unmount();
        ready_ = mount(false);
        return ready_;
    }

private:
    static std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
    // A shell command, bounded in time so that a stuck tool fails the set-up instead of hanging it.
    static bool run(const std::string& command) {
        const std::string line = "PATH=\"$PATH:/usr/sbin:/sbin\"; timeout 60 sh -c \"" + command + "\" >/dev/null 2>&1";
        return std::system(line.c_str()) == 0;
    }
    void unmount() {
        if (server_ <= 0) return;
        if (mounted()) run("fusermount -u " + quoted(mount_) + " || fusermount3 -u " + quoted(mount_));
        // Its process ends once unmounted; one that does not is ended, and the
        // mount goes with it (auto_unmount).
        if (!ended(std::chrono::seconds(20))) {
            ::kill(server_, SIGKILL);
            ::waitpid(server_, nullptr, 0);
        }
        server_ = -1;
    }
    // Starts the file system's process in the foreground, as a child that the
    // system ends with the test, then waits until the mount is there. (ntfs-3g
    // brings its own FUSE, whose mount outlives a killed test as a dead one.)
    bool mount(bool readOnly) {
        const bool fat = kind_ == Kind::Fat;
        const std::string options = std::string(readOnly ? "ro" : fat ? "rw+" : "rw") +
                                    (fat ? ",auto_unmount" : ",no_detach");
        const pid_t parent = ::getpid();
        server_ = ::fork();
        if (server_ < 0) return false;
        if (server_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
            const int null = ::open("/dev/null", O_RDWR);
            for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
            // No descriptor of the test (a pipe another test waits on) stays open in it.
            for (int fd = 3; fd < 1024; ++fd) ::close(fd);
            if (fat)
                ::execlp("fusefat", "fusefat", "-f", "-o", options.c_str(), image_.c_str(), mount_.c_str(),
                         static_cast<char*>(nullptr));
            else
                ::execlp("ntfs-3g", "ntfs-3g", "-o", options.c_str(), image_.c_str(), mount_.c_str(),
                         static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!mounted()) {
            if (ended(std::chrono::seconds(0)) || std::chrono::steady_clock::now() > until) return false;
            const struct timespec step = {0, 10'000'000};  // polling for the mount, not a fixed wait
            ::nanosleep(&step, nullptr);
        }
        return true;
    }
    // Whether the file system's process has ended, waiting up to `most` for it.
    bool ended(std::chrono::seconds most) {
        const auto until = std::chrono::steady_clock::now() + most;
        for (;;) {
            const pid_t done = ::waitpid(server_, nullptr, WNOHANG);
            if (done == server_ || done < 0) {
                server_ = -1;
                return true;
            }
            if (std::chrono::steady_clock::now() >= until) return false;
            const struct timespec step = {0, 10'000'000};
            ::nanosleep(&step, nullptr);
        }
    }
    bool mounted() const {
        struct stat inside {}, outside {};
        return ::stat(mount_.c_str(), &inside) == 0 && ::stat(temp_.Path().c_str(), &outside) == 0 &&
               inside.st_dev != outside.st_dev;
    }
    Kind kind_;
    TempFolder temp_;  // removed last: after the unmount
    std::filesystem::path image_;
    std::filesystem::path mount_;
    pid_t server_ = -1;
    bool ready_ = false;
    std::string why_;
};

}  // namespace platformtest
