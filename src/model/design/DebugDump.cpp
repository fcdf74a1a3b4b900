/*
 * Builds the text of debugging dumps and writes them out as new files. Write runs the chain: it
 * asks for the folder, makes a name from stamp, tag and debug name, and passes both to
 * WriteNewFile. That splits the name again through Shape, so the stamp has to stay at its front.
 */
#include "model/design/DebugDump.h"

#include "model/curves/GeneralMethods.h"
#include "platform/TextOutput.h"

namespace DebugDump {

std::string BoxText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\r';
    }
    return text;
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        // An empty part keeps its separator, so columns stay in step: "a", "", "b" give a, two
        // separators, b.
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

platform::Path Folder() {
    const platform::Path folder = platform::Files::BesideApplication("DeBug");
    platform::Files::CreateFolder(folder);
    return folder;
}

std::string FileName(std::string_view tag, const std::string& debugName) {
    std::string name =
        GeneralMethods::rsCorrectFileName(GeneralMethods::sAlphaDateTime(4) + std::string(tag) + debugName, 35);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and become "_"
    // too.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '_';
    return name;
}

platform::FileNames::StampedShape Shape(const std::string& fileName) {
    // Only the length of this fresh stamp counts, not its time.
    const size_t stamp = GeneralMethods::sAlphaDateTime(4).size();
    if (fileName.size() < stamp) return {};
    return {{{fileName.substr(0, stamp), fileName.substr(stamp)}}, "", false};
}

void WriteNewFile(const platform::Path& file, const std::vector<std::string>& lines) {
    if (platform::Files::Exists(file)) throw platform::FileError("The file " + file.string() + " exists already");
    platform::TextOutput out(file, platform::TextOutput::Existing::Keep, Shape(file.filename().string()));
    for (const std::string& line : lines) out.WriteLine(line);
    out.Close();
}

void Write(std::string_view tag, const std::string& debugName, const std::vector<std::string>& lines) {
    const platform::Path folder = Folder();
    WriteNewFile(folder / FileName(tag, debugName), lines);
}

}  // namespace DebugDump
