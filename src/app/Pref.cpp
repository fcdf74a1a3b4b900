#include "app/Pref.h"

#include <cstdint>
#include <exception>
#include <string>

#include "platform/Files.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextInput.h"
#include "platform/TextOutput.h"

namespace {

constexpr const char* kUnreadable =
    "Something unexpected happened to your StrakeonPreference file. This is not very serious.";
constexpr std::uintmax_t kMaxLineBytes = 1024;
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
constexpr const char* kHeld = "Some other program has StrakeonPreference open.";

// Any other failure names its cause and the file, as the other writers do.
std::string unwritable(const std::string& cause) {
    return "The preferences could not be saved: " + cause + ". Any earlier StrakeonPreference file is unchanged.";
}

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
    const platform::Path file = FilePath();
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

platform::Path Pref::FilePath() { return platform::Files::PreferencesFolder() / kFileName; }

void Pref::SavePref() {
    const platform::Path file = FilePath();
    // A folder that cannot be made says so by its own message, naming the folder.
    if (const std::string problem = platform::Files::PrepareFolder(file.parent_path()); !problem.empty()) {
        platform::ShowMessage(problem);
        return;
    }
    // Another program holding the file, or something that is no file (a folder,
    // a pipe, a device), stops the save before the old content is touched.
    bool held = false;
    if (const std::string problem = platform::TextOutput::ReplaceProblem(file, &held); !problem.empty()) {
        platform::ShowMessage(held ? kHeld : unwritable(problem));
        return;
    }
    try {
        platform::TextOutput out(file, platform::TextOutput::Existing::Replace);
        out.WriteLine(platform::Str(Imperial));
        out.WriteLine(platform::Str(Disp_MaxArea));
        out.WriteLine(platform::Str(BowSternLeftRight));
        out.Close();
    } catch (const platform::ToldInFull& e) {
        platform::ShowMessage(e.what());  // it says what is left, and where
    } catch (const std::exception& e) {
        platform::ShowMessage(unwritable(e.what()));
    } catch (...) {
        platform::ShowMessage(unwritable("the file " + file.string() + " could not be written"));
    }
}
