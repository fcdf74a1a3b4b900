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

bool RecordingServices::KeyDown(int32_t keyCode) {
    return std::find(keysDown.begin(), keysDown.end(), keyCode) != keysDown.end();
}

bool RecordingServices::PickColor(Color& colour, const std::string&) {
    if (pickedColors.empty()) return false;
    const auto next = pickedColors.front();
    pickedColors.pop_front();
    if (!next) return false;
    colour = *next;
    return true;
}

std::optional<Path> RecordingServices::ChooseOpenFile(const std::vector<FileType>&) {
    if (openChoices.empty()) return std::nullopt;
    auto next = openChoices.front();
    openChoices.pop_front();
    return next;
}

std::optional<Path> RecordingServices::ChooseSaveFile(const std::string&, const FileType&) {
    if (saveChoices.empty()) return std::nullopt;
    auto next = saveChoices.front();
    saveChoices.pop_front();
    return next;
}

}  // namespace platform
