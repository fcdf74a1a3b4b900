/*
 * Drawing calls become entries in calls_: next supplies an entry stamped with the current colour,
 * and the record overloads fill in the rest. Beside that log, the colour, text size and a sparse
 * map of set pixels answer the queries. Clear empties the log but leaves this other state as it
 * is.
 */
#include "platform/RecordingGraphics.h"

#include <algorithm>

namespace platform {

std::vector<RecordingGraphics::Call> RecordingGraphics::CallsOf(const std::string& op) const {
    std::vector<Call> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const Call& c) { return c.op == op; });
    return out;
}

void RecordingGraphics::Clear() {
    spare_.reserve(spare_.size() + calls_.size());
    for (Call& c : calls_) spare_.push_back(std::move(c));
    calls_.clear();
}

// A reused entry still carries its old args and text, so both record overloads must overwrite
// them.
RecordingGraphics::Call& RecordingGraphics::next(const char* op) {
    if (spare_.empty()) {
        calls_.emplace_back();
    } else {
        calls_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    Call& c = calls_.back();
    c.op = op;
    c.colour = colour_;
    return c;
}

void RecordingGraphics::record(const char* op, std::initializer_list<int32_t> args, std::string text) {
    Call& c = next(op);
    c.args.assign(args);
    c.text = std::move(text);
}

void RecordingGraphics::record(const char* op, const std::vector<int32_t>& args) {
    Call& c = next(op);
    c.args.assign(args.begin(), args.end());
    c.text.clear();
}

void RecordingGraphics::SetColor(Color colour) {
    // Set before recording, so the SetColor entry carries the new colour.
    colour_ = colour;
    record("SetColor", {colour.red, colour.green, colour.blue});
}

void RecordingGraphics::ClearRect(int32_t l, int32_t t, int32_t w, int32_t h) {
    // Keep the pixel store consistent with what a real canvas would show.
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        const auto [x, y] = it->first;
        // Right and bottom edges are exclusive: l = 10, w = 5 clears x from 10 to 14. Continuing
        // from erase's result avoids advancing an invalidated iterator.
        it = (x >= l && x < l + w && y >= t && y < t + h) ? pixels_.erase(it) : std::next(it);
    }
    record("ClearRect", {l, t, w, h});
}

void RecordingGraphics::SetPixel(int32_t x, int32_t y, Color colour) {
    pixels_[{x, y}] = colour;
    record("SetPixel", {x, y, colour.red, colour.green, colour.blue});
}

Color RecordingGraphics::Pixel(int32_t x, int32_t y) const {
    const auto it = pixels_.find({x, y});
    // A pixel without an entry reads as white, which is why ClearRect can simply erase entries.
    return it == pixels_.end() ? Color::RGB(255, 255, 255) : it->second;
}

void RecordingGraphics::SetTextFont(const std::string& name) { record("SetTextFont", {}, name); }

int32_t RecordingGraphics::TextWidth(const std::string& text) const {
    // Integer division: size 12 gives 7 pixels, and size 1 gives 0, raised to 1.
    const int32_t perChar = std::max<int32_t>(1, textSize_ * 6 / 10);
    return perChar * static_cast<int32_t>(text.size());
}

void RecordingGraphics::DrawString(const std::string& text, int32_t x, int32_t y, int32_t wrapWidth,
                                   bool condense) {
    record("DrawString", {x, y, wrapWidth, condense ? 1 : 0}, text);
}

}  // namespace platform
