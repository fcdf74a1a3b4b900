/*
 * Speaks a text and waits for its end, or shows a value in a message box.
 */
#include "model/design/DebuggingTools.h"

#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/Services.h"

namespace DebuggingTools {

void say(const std::string& text) {
    platform::Services& svc = platform::Svc();
    svc.Speak(text);
    // The count is tested first, so after 3000 polls the busy state is not asked again.
    for (int32_t polls = 0; polls < kMaxSpeechPolls && svc.SpeechBusy(); ++polls) svc.YieldToEvents();
}

void dixplay(const std::string& value) { platform::ShowMessage(value); }
// Null shows an empty text, as std::string cannot be built from it.
void dixplay(const char* value) { platform::ShowMessage(value ? std::string(value) : std::string()); }
void dixplay(int32_t value) { platform::ShowMessage(platform::Str(value)); }
void dixplay(double value) { platform::ShowMessage(platform::Str(value)); }

}  // namespace DebuggingTools
