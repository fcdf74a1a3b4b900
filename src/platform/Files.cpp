#include "platform/Files.h"

#include <cstdlib>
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

Path BesideApplication(std::string_view name) { return ApplicationFolder() / Path(std::string(name)); }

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
    if (!Exists(file)) return writableFolder(file.parent_path().empty() ? Path(".") : file.parent_path());
    return ::access(file.c_str(), W_OK) == 0;
}

}  // namespace platform::Files
