#pragma once
// Messages and beeps raised inside a long computation (all sections, polygons,
// meshing) are collected while a MessageBatch lives and shown once when the
// outermost batch ends: each distinct text once, with how often it was raised,
// and a single beep. Outside a batch they go straight to the services.
//
// Model code reports through ShowMessage and SystemBeep, never Svc() directly,
// so that a per-station failure cannot raise one modal box per station.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class MessageBatch {
public:
    MessageBatch();
    ~MessageBatch();
    MessageBatch(const MessageBatch&) = delete;
    MessageBatch& operator=(const MessageBatch&) = delete;

    static bool Active();
    // Distinct texts collected so far, in order of first appearance, with counts.
    static const std::vector<std::pair<std::string, int32_t>>& Pending();
};

void ShowMessage(const std::string& text);
void SystemBeep();
// How many messages and beeps have been raised so far, shown or collected: a
// caller that keeps answers can tell one whose working reported something.
uint64_t MessagesRaised();

}  // namespace platform
