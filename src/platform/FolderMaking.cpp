#include "platform/FolderMaking.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#include "platform/FileMoves.h"

namespace platform::FolderMaking {

std::string Make(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct stat st {};
    const int look = FileMoves::StatPath(folder.c_str(), st);
    if (look == 0 && S_ISDIR(st.st_mode)) return {};
    // create_directories reports no error for an item in the way that is no
    // folder; a look that failed is its own cause.
    if (!ec) ec = std::error_code(look != 0 ? look : ENOTDIR, std::generic_category());
    return ec.message();
}

}  // namespace platform::FolderMaking
