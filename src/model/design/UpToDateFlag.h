#pragma once
// One up-to-date flag of a design's derived results. It reads and writes as a
// bool; whoever shows something taken from the result may listen to it, so that
// what it shows is withdrawn the moment the result goes stale, whichever edit,
// command or computation clears the flag, and is shown again once the result is
// made anew.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class UpToDateFlag {
public:
    // Called with the flag's new value.
    using Listener = std::function<void(bool current)>;

    UpToDateFlag(bool current = false) : current_(current) {}
    // A flag belongs to its manager: its listeners are never copied with it.
    UpToDateFlag(const UpToDateFlag&) = delete;
    UpToDateFlag& operator=(const UpToDateFlag& other) { return *this = static_cast<bool>(other); }

    operator bool() const { return current_; }

    // Listeners hear a flag that is cleared and every setting of it: a result
    // made again while the flag stood may still differ from the one before.
    // Clearing a clear flag says nothing new.
    UpToDateFlag& operator=(bool current) {
        const bool news = current || current_;
        current_ = current;
        if (news && !listeners_.empty()) tell();
        return *this;
    }

    // Returns a number that Forget takes; numbers are never reused, so forgetting
    // one that is gone (or belongs to another flag) does nothing.
    int32_t Listen(Listener listener) {
        static int32_t last = 0;
        listeners_.emplace_back(++last, std::move(listener));
        return last;
    }
    void Forget(int32_t id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }

private:
    void tell() const {
        // A copy: a listener may listen or forget while it is told.
        const auto listeners = listeners_;
        for (const auto& entry : listeners) entry.second(current_);
    }

    bool current_;
    std::vector<std::pair<int32_t, Listener>> listeners_;
};
