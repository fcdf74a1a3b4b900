#pragma once
// A FAT file system on a fresh image, mounted through FUSE (fusefat) as a memory
// stick, a camera or a phone is: no hard links, no no-replace rename, no file
// modes. Unmounted (lazily when it is busy) when the test ends; where FUSE,
// fusefat or mkfs.vfat is missing, Why() says so and the test skips.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/TempFolder.h"

namespace platformtest {

class FatFolder {
public:
    FatFolder() {
        if (!run("command -v fusefat") || !run("command -v fusermount || command -v fusermount3")) {
            why_ = "fusefat (package fusefat) is not installed";
            return;
        }
        if (!run("command -v mkfs.vfat")) {
            why_ = "mkfs.vfat (package dosfstools) is not installed";
            return;
        }
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) {
            why_ = "/dev/fuse cannot be opened here";
            return;
        }
        ::close(fuse);
        const std::filesystem::path image = temp_ / "fat.img";
        mount_ = temp_ / "stick";
        std::filesystem::create_directory(mount_);
        { std::ofstream(image, std::ios::binary).put('\0'); }
        std::filesystem::resize_file(image, 64u << 20);
        if (!run("mkfs.vfat -F 16 " + quoted(image))) {
            why_ = "mkfs.vfat could not make a FAT image";
            return;
        }
        // fusefat mounts before it returns and serves the mount from the background.
        if (!run("fusefat -o rw+ " + quoted(image) + " " + quoted(mount_)) || !mounted()) {
            why_ = "fusefat could not mount the FAT image (no FUSE mounts here)";
            return;
        }
        ready_ = true;
    }
    ~FatFolder() {
        if (ready_ && !run("fusermount -u " + quoted(mount_) + " || fusermount3 -u " + quoted(mount_)))
            run("fusermount -u -z " + quoted(mount_) + " || fusermount3 -u -z " + quoted(mount_));
    }
    FatFolder(const FatFolder&) = delete;
    FatFolder& operator=(const FatFolder&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return mount_; }
    std::filesystem::path operator/(const std::string& name) const { return mount_ / name; }

private:
    static std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
    // A shell command, bounded in time so that a stuck tool fails the set-up instead of hanging it.
    static bool run(const std::string& command) {
        const std::string line = "PATH=\"$PATH:/usr/sbin:/sbin\"; timeout 60 sh -c \"" + command + "\" >/dev/null 2>&1";
        return std::system(line.c_str()) == 0;
    }
    bool mounted() const {
        struct stat inside {}, outside {};
        return ::stat(mount_.c_str(), &inside) == 0 && ::stat(temp_.Path().c_str(), &outside) == 0 &&
               inside.st_dev != outside.st_dev;
    }
    TempFolder temp_;  // destroyed last: after the unmount
    std::filesystem::path mount_;
    bool ready_ = false;
    std::string why_;
};

}  // namespace platformtest
