/*
 * Works out the per-user folders and answers questions about files and folders. Each location is
 * resolved anew at every call, an override first and then the environment or the home folder, and
 * asking for one creates nothing. The overrides are shared by the whole process without a lock, so
 * they are to be set while no other thread asks. Only PrepareFolder and CreateFolder make folders,
 * both through FolderMaking::Make.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/FolderMaking.h"

namespace platform::Files {
namespace {

Path appOverride;
Path documentsOverride;
Path preferencesOverride;
Path desktopOverride;

Path homeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The temporary folder then stands in, and finding that one may
    // throw.
    return home && *home ? Path(home) : std::filesystem::temp_directory_path();
}

Path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::error_code ec;
    // A relative value is taken from the working directory of the moment, so a change of directory
    // between two calls changes the result.
    const Path absolute = std::filesystem::absolute(Path(value), ec);
    return ec ? Path(value) : absolute;
}

bool writableFolder(const Path& folder) {
    // A new entry needs both write and search permission on the folder. The errno of a refusal is
    // left for PrepareFolder to read.
    return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string cause(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

Path ApplicationFolder() {
    if (!appOverride.empty()) return appOverride;
    const Path named = fromEnvironment(kHomeVariable);
    if (!named.empty()) return named;
    return DocumentsFolder() / kHomeName;
}

Path BesideApplication(std::string_view name) {
    // An absolute name would replace the folder under operator/, and ".." would
    // climb out of it: neither is an item beside the application.
    const Path item{std::string(name)};
    if (item.has_root_path()) throw FileError("Not a name beside the application: " + std::string(name));
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const auto& part : item)
        if (part == "..") throw FileError("Not a name beside the application: " + std::string(name));
    return ApplicationFolder() / item;
}

Path DocumentsFolder() {
    if (!documentsOverride.empty()) return documentsOverride;
    return homeFolder() / "Documents";
}

Path PreferencesFolder() {
    if (!preferencesOverride.empty()) return preferencesOverride;
    const Path xdg = fromEnvironment("XDG_CONFIG_HOME");
    // The program's own subfolder is added in both cases; without the variable the result is
    // ~/.config/Strakeon.
    return (xdg.empty() ? homeFolder() / ".config" : xdg) / kHomeName;
}

Path DesktopFolder() {
    if (!desktopOverride.empty()) return desktopOverride;
    const Path desktop = homeFolder() / "Desktop";
    // Only this default is checked for existence; an override is returned as it is.
    return IsFolder(desktop) ? desktop : homeFolder();
}

void SetApplicationFolder(const Path& folder) { appOverride = folder; }
void SetDocumentsFolder(const Path& folder) { documentsOverride = folder; }
void SetPreferencesFolder(const Path& folder) { preferencesOverride = folder; }
void SetDesktopFolder(const Path& folder) { desktopOverride = folder; }

std::string PrepareFolder(const Path& folder) {
    std::string why = FolderMaking::Make(folder);
    if (why.empty()) {
        if (writableFolder(folder)) return {};
        // Read straight after the failed check, before another call can overwrite errno.
        why = cause(errno);
    }
    return "The folder " + folder.string() + " could not be made or does not take new files (" + why +
           "), so nothing was written there. Make it writable, or set " + kHomeVariable +
           " to a folder you may write to, and try again.";
}

bool Exists(const Path& item) {
    std::error_code ec;
    return std::filesystem::exists(item, ec);
}

bool IsFolder(const Path& item) {
    std::error_code ec;
    return std::filesystem::is_directory(item, ec);
}

// Says nothing about whether the folder takes new files; PrepareFolder checks that too.
bool CreateFolder(const Path& folder) { return FolderMaking::Make(folder).empty(); }

// A bare name such as "a.txt" has no parent path, so the working directory is checked in its
// place.
bool CanOpenForWriting(const Path& file) {
    // Our writers replace a file through a temporary one beside it, so the folder
    // must take a new entry as well.
    if (!writableFolder(file.parent_path().empty() ? Path(".") : file.parent_path())) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Asked before `ec`, which a missing file may set as well; the other order would refuse new
    // files. As links are followed, a link to nothing also ends here.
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
