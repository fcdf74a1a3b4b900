#pragma once
// The file types the program registers, in registration order: every file (the
// open chooser's second try), the type the save chooser names, and design files
// (the open chooser's first try). Design files carry no extension, so the
// first try tells them by their first line; the second offers every file.
#include <optional>
#include <string>

#include "platform/Services.h"

namespace FileTypes {

platform::FileType AnyFile();
platform::FileType KayakPC();
platform::FileType KayakMac();

// A registered type by its name ("AnyFile", "KayakPC", "KayakMac"), letter case
// ignored: the save chooser asks for "kayakPC".
std::optional<platform::FileType> ByName(const std::string& name);

}  // namespace FileTypes
