#pragma once
// Shared steps of the column arrays' debugging aids: the text of the message-box
// dumps and the tab-separated files in the "DeBug" folder beside the application.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/StampedShape.h"

namespace DebugDump {

// Lines of a message-box dump, each followed by a carriage return, the last too.
std::string BoxText(const std::vector<std::string>& lines);

// Parts joined by `separator` ("  " for the boxes, a tab for the files).
std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

// The "DeBug" folder beside the application; its creation is asked for on every
// call and an existing folder is used unchanged. Whether it exists afterwards is
// for the caller to test.
platform::Path Folder();

// Stamp (YYMMDD_HHMMSS), tag and debug name, cleaned and cut to 35 characters.
// Control characters become "_" as well, so the name is always one plain file
// name inside the folder.
std::string FileName(std::string_view tag, const std::string& debugName);

// The names of other seconds of a dump named so (its stamp first): for the
// sweep of what killed dumps of them left.
platform::FileNames::StampedShape Shape(const std::string& fileName);

// Writes the lines to a new file (a FileName) through a temporary file. Throws
// platform::FileError when a file of that name exists already (an earlier dump
// is never replaced), when the file cannot be created or when writing fails.
void WriteNewFile(const platform::Path& file, const std::vector<std::string>& lines);

// Folder(), FileName() and WriteNewFile() in one: the usual dump.
void Write(std::string_view tag, const std::string& debugName, const std::vector<std::string>& lines);

}  // namespace DebugDump
