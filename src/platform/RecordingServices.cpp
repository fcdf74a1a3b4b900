/*
 * Plays back answers a test has queued and records what was asked. Each question or chooser takes
 * at most one entry from the front of its queue; an empty queue gives false, Cancel or nothing, so
 * a short script never stalls a test. Yes/no and OK/Cancel questions share one queue, so their
 * answers must be queued in the order the questions come.
 */
#include "platform/RecordingServices.h"

#include <algorithm>

namespace platform {

bool RecordingServices::ask(const char* kind, const std::string& m, int32_t d, const std::string& t) {
    bool answer = false;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    questions.push_back(Question{kind, m, d, t, answer});
    return answer;
}

Services::SaveAnswer RecordingServices::AskSaveChanges(const std::string& message, const std::string& title) {
    SaveAnswer answer = SaveAnswer::Cancel;
    if (!saveAnswers.empty()) {
        answer = saveAnswers.front();
        saveAnswers.pop_front();
    }
    // Default button 3: Cancel, the third.
    questions.push_back(Question{"SaveChanges", message, 3, title, answer != SaveAnswer::Cancel});
    // Kept besides the question because its bool is true for both Save and DontSave.
    saveChangesAnswers.push_back(answer);
    return answer;
}

bool RecordingServices::KeyDown(int32_t keyCode) {
    return std::find(keysDown.begin(), keysDown.end(), keyCode) != keysDown.end();
}

bool RecordingServices::PickColor(Color& colour, const std::string& prompt) {
    pickPrompts.push_back(prompt);
    if (pickedColors.empty()) return false;
    const auto next = pickedColors.front();
    pickedColors.pop_front();
    // A queued nullopt is used up as one cancel and leaves colour untouched, so a script can
    // cancel first and pick later.
    if (!next) return false;
    colour = *next;
    return true;
}

std::optional<Path> RecordingServices::ChooseOpenFile(const std::vector<FileType>&, const Path& startFolder) {
    openFolders.push_back(startFolder);
    if (openChoices.empty()) return std::nullopt;
    auto next = openChoices.front();
    openChoices.pop_front();
    return next;
}

std::optional<Path> RecordingServices::ChooseSaveFile(const std::string&, const FileType&, const Path& startFolder) {
    saveFolders.push_back(startFolder);
    if (saveChoices.empty()) return std::nullopt;
    auto next = saveChoices.front();
    saveChoices.pop_front();
    return next;
}

}  // namespace platform
