#pragma once
// Everything that talks to the person goes through this interface. The program
// installs the Qt implementation at start-up; tests install RecordingServices,
// which answers from a script and keeps every message. Until something is
// installed, a headless implementation answers every question with the safe
// answer and writes messages to standard error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Files.h"

namespace platform {

// A file type offered by the open and save choosers.
struct FileType {
    std::string name;                     // shown to the person
    std::vector<std::string> extensions;  // without the dot; empty means any file
    // Where names cannot tell (files without extension), whether a file's
    // content is of this type; empty means every file. Must not block: it is
    // asked for each file a chooser lists.
    std::function<bool(const Path& file)> accepts = nullptr;
};

// Key codes the program asks about (the classic virtual key codes).
namespace KeyCode {
constexpr int32_t Return = 36;
constexpr int32_t Tab = 48;
constexpr int32_t Space = 49;
constexpr int32_t Backspace = 51;
constexpr int32_t KeypadEnter = 76;
constexpr int32_t LeftArrow = 123;
constexpr int32_t RightArrow = 124;
constexpr int32_t DownArrow = 125;
constexpr int32_t UpArrow = 126;
}  // namespace KeyCode

class Services {
public:
    virtual ~Services() = default;

    // Modal message box with an OK button; carriage returns are line breaks.
    virtual void MessageBox(const std::string& text) = 0;
    // Modal questions. defaultButton: 1 the first (Yes/OK), 2 the second (No/Cancel),
    // anything else none. A closed window counts as No/Cancel.
    virtual bool AskYesNo(const std::string& message, int32_t defaultButton, const std::string& title) = 0;
    virtual bool AskOKCancel(const std::string& message, int32_t defaultButton, const std::string& title) = 0;
    virtual void Beep() = 0;
    // Modal question before unsaved changes would be lost: Save, Don't Save or
    // Cancel. Cancel is the default and the answer to Escape or a closed window.
    enum class SaveAnswer { Save, DontSave, Cancel };
    virtual SaveAnswer AskSaveChanges(const std::string& message, const std::string& title) {
        (void)message;
        (void)title;
        return SaveAnswer::Cancel;
    }

    // Key state at this moment (in the Qt layer: of the key event being handled).
    virtual bool KeyDown(int32_t keyCode) = 0;
    virtual bool ShiftDown() = 0;
    virtual bool ControlDown() = 0;
    // Takes the keyboard focus from the front window's controls; the focused
    // field's lost-focus handling has run when this returns.
    virtual void ClearFocus() = 0;

    // Modal colour picker starting on `colour`; true and the new colour in
    // `colour` when one was chosen; on cancel `colour` is unchanged.
    virtual bool PickColor(Color& colour, const std::string& prompt) = 0;
    // Open chooser with the given types, starting in `startFolder` (empty: the
    // toolkit's choice); nothing when cancelled.
    virtual std::optional<Path> ChooseOpenFile(const std::vector<FileType>& types, const Path& startFolder = {}) = 0;
    // Save chooser starting on a suggested name in `startFolder`; nothing when cancelled.
    virtual std::optional<Path> ChooseSaveFile(const std::string& suggestedName, const FileType& type,
                                               const Path& startFolder = {}) = 0;

    // Class names of the program's open windows, front to back ("winCurveArea", ...).
    virtual std::vector<std::string> OpenWindowClasses() = 0;

    // Speech: starts speaking and returns at once; SpeechBusy tells whether it goes on.
    virtual void Speak(const std::string& text) = 0;
    virtual bool SpeechBusy() = 0;
    // Lets the interface handle what is pending for a short moment, the person's
    // input excepted (nothing they do acts in between); what a wait for the
    // speech's end polls with.
    virtual void YieldToEvents() = 0;
};

// What the question windows show and answer: the last question's text, default
// button (1 first, 2 second, other none), title and answer. Filled before a
// question is asked; nothing clears it between questions.
struct DialogChannel {
    std::string sGlobalMessage;
    int32_t iGlobalInteger = 0;
    std::string sGlobalWindowTitle;
    bool fGlobalBoolean = false;
};
DialogChannel& Dialog();

// The installed services (never null).
Services& Svc();
// Installs services; null restores the headless default. The caller keeps ownership.
void InstallServices(Services* services);

}  // namespace platform
