#include "platform/FolderMaking.h"

#include <system_error>

namespace platform::FolderMaking {

std::string Make(const Path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (Files::IsFolder(folder)) return {};
    // create_directories reports no error for an item in the way that is no folder.
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return ec.message();
}

}  // namespace platform::FolderMaking
