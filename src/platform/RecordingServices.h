#pragma once
// Services for tests: questions are answered from a script (then the safe
// answer), every message, question and beep is kept for assertions, key state
// and choosers are set by the test. Installs itself while it lives.
#include <deque>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

class RecordingServices : public Services {
public:
    struct Question {
        std::string kind;  // "YesNo", "OKCancel" or "SaveChanges"
        std::string message;
        int32_t defaultButton;
        std::string title;
        bool answer;  // for "SaveChanges": true for Save or Don't Save, false for Cancel
    };

    RecordingServices() { InstallServices(this); }
    ~RecordingServices() override { InstallServices(nullptr); }

    // Script
    std::deque<bool> answers;                      // next question answers; empty: false
    std::deque<SaveAnswer> saveAnswers;            // next save-changes answers; empty: Cancel
    std::deque<std::optional<Color>> pickedColors;  // next picker results; empty: cancel
    std::deque<std::optional<Path>> openChoices;
    std::deque<std::optional<Path>> saveChoices;
    std::vector<int32_t> keysDown;
    std::vector<std::string> openWindows;  // front to back
    bool shift = false;
    int32_t speechBusyPolls = 0;  // polls of SpeechBusy that answer true first
    bool control = false;

    // Record
    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::vector<std::string> spoken;
    std::vector<Path> openFolders;  // the start folder of each open chooser
    std::vector<Path> saveFolders;  // and of each save chooser
    std::vector<SaveAnswer> saveChangesAnswers;  // the answer to each save-changes question
    std::vector<std::string> pickPrompts;        // the prompt of each colour picker opened
    int32_t beeps = 0;
    int32_t focusClears = 0;
    int32_t yields = 0;  // calls of YieldToEvents

    void MessageBox(const std::string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::string& m, int32_t d, const std::string& t) override { return ask("YesNo", m, d, t); }
    bool AskOKCancel(const std::string& m, int32_t d, const std::string& t) override {
        return ask("OKCancel", m, d, t);
    }
    void Beep() override { ++beeps; }
    SaveAnswer AskSaveChanges(const std::string& message, const std::string& title) override;
    bool KeyDown(int32_t keyCode) override;
    bool ShiftDown() override { return shift; }
    bool ControlDown() override { return control; }
    void ClearFocus() override { ++focusClears; }
    bool PickColor(Color& colour, const std::string& prompt) override;
    std::optional<Path> ChooseOpenFile(const std::vector<FileType>& types, const Path& startFolder = {}) override;
    std::optional<Path> ChooseSaveFile(const std::string& suggestedName, const FileType& type,
                                       const Path& startFolder = {}) override;
    std::vector<std::string> OpenWindowClasses() override { return openWindows; }
    void Speak(const std::string& text) override { spoken.push_back(text); }
    // Busy for the scripted number of polls, then done: a wait never blocks.
    bool SpeechBusy() override {
        if (speechBusyPolls <= 0) return false;
        --speechBusyPolls;
        return true;
    }
    void YieldToEvents() override { ++yields; }

private:
    bool ask(const char* kind, const std::string& m, int32_t d, const std::string& t);
};

}  // namespace platform
