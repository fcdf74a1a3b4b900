#pragma once
// The file types the program registers, in registration order: every file (the
// open chooser's second try), the type the save chooser names, and design files
// (the open chooser's first try). Design files carry no extension, so on this
// platform each type offers every file; the names tell the person what is meant.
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
