#pragma once
// Making a folder with the reason when it cannot be had, for the messages of
// the writers that make their own folder.
#include <string>

#include "platform/Files.h"

namespace platform::FolderMaking {

// Creates the folder (and its parents) when missing. Empty when it exists
// afterwards; else why not ("Read-only file system", "Not a directory").
std::string Make(const Path& folder);

}  // namespace platform::FolderMaking
