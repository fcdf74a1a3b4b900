#pragma once
// Folder and file items. Everything the program writes "beside the application"
// lives in one per-user folder: the folder named by STRAKEON_HOME when that is
// set, else "Strakeon" in the user's documents folder. Never the build tree or
// the executable's folder, so a rebuild or a clean checkout loses no design. The
// preferences live in the per-user configuration folder; the desktop falls back
// to the home folder. Start-up supplies the toolkit's standard locations; tests
// point every one of them at a temporary folder.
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
// The environment variable that names the per-user folder.
constexpr const char* kHomeVariable = "STRAKEON_HOME";
// Its name inside the documents folder when the variable is not set.
constexpr const char* kHomeName = "Strakeon";

// The per-user folder in which items "beside the application" live. It need not
// exist yet: PrepareFolder makes it on the way to a subfolder.
Path ApplicationFolder();
// The item of that name beside the application (a file or folder; it need not exist).
// A name that is absolute or climbs out with ".." throws FileError.
Path BesideApplication(std::string_view name);
// The user's documents folder (as start-up supplied it, else ~/Documents).
Path DocumentsFolder();
// The per-user configuration folder that holds the preferences file.
Path PreferencesFolder();
// The user's desktop, or the home folder when there is no desktop folder.
Path DesktopFolder();

// Overrides. The application folder's override stands above STRAKEON_HOME (tests
// use it); the others are the toolkit's standard locations, given at start-up.
// An empty path restores the default.
void SetApplicationFolder(const Path& folder);
void SetDocumentsFolder(const Path& folder);
void SetPreferencesFolder(const Path& folder);
void SetDesktopFolder(const Path& folder);

// Makes the folder (and its parents) when missing and checks that it takes new
// files. Empty when the folder is ready; else a message for the person that
// names the folder and what to do.
std::string PrepareFolder(const Path& folder);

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
