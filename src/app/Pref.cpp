#include "app/Pref.h"

#include <cstdint>
#include <exception>

#include "platform/Files.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextInput.h"
#include "platform/TextOutput.h"

namespace {

constexpr const char* kNoItem = "GetFolderItem passed an invalid pathname";
constexpr const char* kUnreadable =
    "Something unexpected happened to your StrakeonPreference file. This is not very serious.";
constexpr std::uintmax_t kMaxLineBytes = 1024;
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr const char* kUnwritable = "Some other program has StrakeonPreference open.";

// The leading number of a line as a whole number (fraction dropped), stored only
// when it lies in 0 .. largest.
void take(const std::string& line, int32_t largest, int32_t& into) {
    const int32_t value = platform::ToInt32(platform::Val(line));
    if (value >= 0 && value <= largest) into = value;
}

}  // namespace

Pref::Pref() {
    Imperial = 1;
    Disp_MaxArea = 0;
    BowSternLeftRight = 0;
    DualDeckBezier = false;
    DualSideBezier = false;
    platform::Path file;
    try {
        file = platform::Files::BesideApplication(kFileName);
    } catch (...) {
    }
    if (file.empty()) {
        platform::ShowMessage(kNoItem);
        return;
    }
    try {
        if (!platform::Files::Exists(file)) {
            SavePref();
            return;
        }
        // Three short lines: anything much longer is not a preferences file, and
        // the reader refuses it (and any folder, pipe or device) at once.
        platform::TextInput in(file, kMaxLineBytes, kMaxFileBytes);
        take(in.ReadLine(), 2, Imperial);
        take(in.ReadLine(), 1, Disp_MaxArea);
        take(in.ReadLine(), 1, BowSternLeftRight);
    } catch (...) {
        platform::ShowMessage(kUnreadable);
    }
}

void Pref::SavePref() {
    try {
        const platform::Path file = platform::Files::BesideApplication(kFileName);
        if (file.empty()) throw platform::FileError("no item");
        // Another program holding the file stops the save before the old content is touched.
        if (platform::Files::Exists(file) && !platform::Files::CanOpenForWriting(file))
            throw platform::FileError("held by another program");
        platform::TextOutput out(file);
        out.WriteLine(platform::Str(Imperial));
        out.WriteLine(platform::Str(Disp_MaxArea));
        out.WriteLine(platform::Str(BowSternLeftRight));
        out.Close();
    } catch (...) {
        platform::ShowMessage(kUnwritable);
    }
}
