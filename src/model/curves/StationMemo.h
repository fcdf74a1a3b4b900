#pragma once
// The answers a curve evaluator has given per whole-millimetre station, kept
// while the inputs they were worked out from stay the same: every section of a
// recompute asks the profile and plan curves again although an edit elsewhere
// left them as they were. A change of any input forgets every kept answer at
// once. An answer whose working raised a message is not kept, so that asking
// again reports it again as before.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/MessageBatch.h"

template <size_t N>
class StationMemo {
public:
    using Inputs = std::array<int32_t, N>;

    // Beyond this station (100 m) nothing is kept: a damaged length must not ask
    // for megabytes per curve.
    static constexpr int32_t kMostKeptStations = 100000;

    // The answer at `station` for these inputs: the kept one, or compute()'s.
    template <class Compute>
    double At(const Inputs& inputs, int32_t station, Compute compute) {
        if (!valid_ || inputs != inputs_) {
            Forget();
            inputs_ = inputs;
            valid_ = true;
        }
        if (station < 0 || station >= kMostKeptStations) return compute();
        const size_t s = static_cast<size_t>(station);
        if (s < kept_.size() && kept_[s].round == round_) return kept_[s].value;
        const uint64_t messages = platform::MessagesRaised();
        const double value = compute();
        if (platform::MessagesRaised() != messages) return value;
        if (s >= kept_.size()) kept_.resize(s + 1);
        kept_[s] = {value, round_};
        return value;
    }

    // Drops every kept answer, for an input the array does not hold.
    void Forget() {
        // A new round leaves the old answers unread; only a wrapped count clears them.
        if (++round_ == 0) {
            kept_.clear();
            round_ = 1;
        }
    }

private:
    struct Kept {
        double value = 0.0;
        uint32_t round = 0;  // never a live round: nothing kept
    };
    Inputs inputs_{};
    bool valid_ = false;
    uint32_t round_ = 1;
    std::vector<Kept> kept_;
};
