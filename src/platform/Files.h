#pragma once
// Folder and file items. "Beside the application" means the executable's folder
// when it is writable, else the user's data folder; the desktop falls back to the
// home folder. Start-up (and tests) may set these locations explicitly.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

using Path = std::filesystem::path;

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& what) : std::runtime_error(what) {}
};

namespace Files {
// Folder in which items "beside the application" live.
Path ApplicationFolder();
// The item of that name beside the application (a file or folder; it need not exist).
// A name that is absolute or climbs out with ".." throws FileError.
Path BesideApplication(std::string_view name);
// The user's desktop, or the home folder when there is no desktop folder.
Path DesktopFolder();

// Overrides, used at start-up with the toolkit's standard locations and by tests
// to point the program at a temporary folder. An empty path restores the default.
void SetApplicationFolder(const Path& folder);
void SetDataFallbackFolder(const Path& folder);
void SetDesktopFolder(const Path& folder);

bool Exists(const Path& item);
bool IsFolder(const Path& item);
// Creates the folder (and its parents) when missing; true when it exists afterwards.
bool CreateFolder(const Path& folder);
// True when the file can be opened for writing now (no other program holds it
// exclusively) and its folder can take the temporary file that replaces it; false
// for folders, pipes and devices. Never creates or changes the file.
bool CanOpenForWriting(const Path& file);
}  // namespace Files

}  // namespace platform
