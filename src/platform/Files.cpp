#include "platform/Files.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace platform::Files {
namespace {

Path appOverride;
Path dataOverride;
Path desktopOverride;

Path homeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? Path(home) : std::filesystem::temp_directory_path();
}

Path executableFolder() {
    std::error_code ec;
    const Path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? Path() : exe.parent_path();
}

bool writableFolder(const Path& folder) {
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

Path dataFallback() {
    if (!dataOverride.empty()) return dataOverride;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const Path base = xdg && *xdg ? Path(xdg) : homeFolder() / ".local" / "share";
    return base / "Strakeon";
}

}  // namespace

Path ApplicationFolder() {
    if (!appOverride.empty()) return appOverride;
    const Path exe = executableFolder();
    if (writableFolder(exe)) return exe;
    const Path data = dataFallback();
    CreateFolder(data);
    return data;
}

Path BesideApplication(std::string_view name) {
    // An absolute name would replace the folder under operator/, and ".." would
    // climb out of it: neither is an item beside the application.
    const Path item{std::string(name)};
    if (item.has_root_path()) throw FileError("Not a name beside the application: " + std::string(name));
    for (const auto& part : item)
        if (part == "..") throw FileError("Not a name beside the application: " + std::string(name));
    return ApplicationFolder() / item;
}

Path DesktopFolder() {
    if (!desktopOverride.empty()) return desktopOverride;
    const Path desktop = homeFolder() / "Desktop";
    return IsFolder(desktop) ? desktop : homeFolder();
}

void SetApplicationFolder(const Path& folder) { appOverride = folder; }
void SetDataFallbackFolder(const Path& folder) { dataOverride = folder; }
void SetDesktopFolder(const Path& folder) { desktopOverride = folder; }

bool Exists(const Path& item) {
    std::error_code ec;
    return std::filesystem::exists(item, ec);
}

bool IsFolder(const Path& item) {
    std::error_code ec;
    return std::filesystem::is_directory(item, ec);
}

bool CreateFolder(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return IsFolder(folder);
}

bool CanOpenForWriting(const Path& file) {
    // Our writers replace a file through a temporary one beside it, so the folder
    // must take a new entry as well.
    if (!writableFolder(file.parent_path().empty() ? Path(".") : file.parent_path())) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return true;  // a new file
    if (ec) return false;
    if (status.type() != std::filesystem::file_type::regular) return false;  // a folder, a pipe, a device
    // A real open for writing that neither creates nor truncates; non-blocking so
    // that nothing can make it wait.
    const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace platform::Files
