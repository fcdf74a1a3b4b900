/*
 * Nested batches share the file-level state below. While depth is above zero, ShowMessage and
 * SystemBeep only add to it; the destructor that brings depth back to zero hands it to flush.
 */
#include "platform/MessageBatch.h"

#include <algorithm>

#include "platform/Services.h"

namespace platform {
namespace {

int32_t depth = 0;
int32_t beeps = 0;
uint64_t raised = 0;
std::vector<std::pair<std::string, int32_t>> pending;

// Takes over and resets the collected state before any service call, so a box that throws leaves
// nothing behind for the next batch.
void flush() {
    auto messages = std::move(pending);
    pending.clear();
    const int32_t beepCount = beeps;
    beeps = 0;
    if (messages.empty()) {
        if (beepCount > 0) Svc().Beep();
        return;
    }
    std::string text;
    for (const auto& [message, count] : messages) {
        if (!text.empty()) text += "\r\r";
        text += message;
        // "A" raised three times, then "B" once, gives "A\r(3 times during this
        // calculation)\r\rB".
        if (count > 1) text += "\r(" + std::to_string(count) + " times during this calculation)";
    }
    if (beepCount > 0) Svc().Beep();
    Svc().MessageBox(text);
}

}  // namespace

MessageBatch::MessageBatch() { ++depth; }

MessageBatch::~MessageBatch() {
    if (--depth > 0) return;
    try {
        flush();
    } catch (...) {
        // A failing message box must not turn stack unwinding into termination.
    }
}

bool MessageBatch::Active() { return depth > 0; }

const std::vector<std::pair<std::string, int32_t>>& MessageBatch::Pending() { return pending; }

void ShowMessage(const std::string& text) {
    // Counted before the depth check, so repeats merged into one pending entry still count.
    ++raised;
    if (depth == 0) {
        Svc().MessageBox(text);
        return;
    }
    const auto it = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == text; });
    if (it == pending.end())
        pending.emplace_back(text, 1);
    else
        ++it->second;
}

void SystemBeep() {
    ++raised;
    if (depth == 0)
        Svc().Beep();
    else
        ++beeps;
}

uint64_t MessagesRaised() { return raised; }

}  // namespace platform
