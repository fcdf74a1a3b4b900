/*
 * Hands out a design file's lines in order as text or numbers, and remembers the numeric ones by
 * name so that later messages can quote what the file says. Everything that consumes a line goes
 * through take, the one place where next_ moves. Integer, Scaled and Real share number, which
 * fills taken_; Quote and Factor look things up there once the reading is done.
 */
#include "model/design/KayakFileLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/NumberText.h"
#include "platform/TextInput.h"

KayakFileLines::KayakFileLines(platform::TextInput& in) {
    while (!in.EndOfFile() && lines_.size() < static_cast<size_t>(kMaxLines)) lines_.push_back(in.ReadLine());
}

// The subtraction cannot wrap, because take never moves next_ past the end.
int32_t KayakFileLines::Remaining() const { return static_cast<int32_t>(lines_.size() - next_); }

int32_t KayakFileLines::NextLineNumber() const { return static_cast<int32_t>(next_) + 2; }

// Returns false so that a caller can fail and return in one statement. The reason must not be
// empty, as Failed() goes by its text.
bool KayakFileLines::Fail(const std::string& reason) {
    if (problem_.empty()) problem_ = reason;
    return false;
}

bool KayakFileLines::take(const char* what, std::string& line) {
    if (Failed()) return false;
    if (next_ >= lines_.size())
        return Fail("line " + std::to_string(NextLineNumber()) + " (" + what + ") is missing: the file ends early.");
    line = lines_[next_++];
    return true;
}

bool KayakFileLines::Text(const char* what, std::string& out) {
    std::string line;
    if (!take(what, line)) return false;
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    out = std::move(line);
    return true;
}

bool KayakFileLines::number(const char* what, double& out, double factor) {
    // Fetched before take, which moves on to the next line.
    const int32_t lineNumber = NextLineNumber();
    std::string line;
    if (!take(what, line)) return false;
    Taken& t = taken_[what];
    // Recorded before the check, so a bad line can be quoted too. Lines taken under one name pile
    // up in order: the fourth deck point height is index 3.
    t.texts.push_back(line);
    t.factor = factor;
    lastText_ = line;
    if (!IsNumber(line))
        return Fail("line " + std::to_string(lineNumber) + " (" + what + ") is not a number.");
    out = platform::Val(line);
    return true;
}

bool KayakFileLines::Integer(const char* what, int32_t& out) {
    double value = 0.0;
    if (!number(what, value, 1.0)) return false;
    out = platform::ToInt32(value);  // saturates: a huge value stays huge for the range checks
    return true;
}

bool KayakFileLines::Scaled(const char* what, double factor, int32_t& out) {
    double value = 0.0;
    if (!number(what, value, factor)) return false;
    out = platform::RoundToInt32(value * factor);
    return true;
}

bool KayakFileLines::Real(const char* what, double& out) { return number(what, out, 1.0); }

// Relies on lastText_, so it must directly follow a successful numeric take. A full width of 50
// filed with factor 0.5 lets a model limit of 25 be shown as 50.
void KayakFileLines::Label(const char* valueName, double factor) {
    Taken& t = taken_[valueName];
    t.texts.push_back(lastText_);
    t.factor = factor;
}

std::string KayakFileLines::Quote(const std::string& what, size_t index) const {
    const auto found = taken_.find(what);
    if (found == taken_.end() || index >= found->second.texts.size()) return {};
    const std::string& line = found->second.texts[index];
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = line.find_last_not_of(" \t");
    std::string text = line.substr(first, last - first + 1);
    // Enough for any number a person would mean; a runaway line stays readable.
    constexpr size_t kLongest = 24;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    // The cast keeps bytes above 0x7f from counting as negative, and so as control characters,
    // where char is signed.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

double KayakFileLines::Factor(const std::string& what) const {
    const auto found = taken_.find(what);
    return found == taken_.end() ? 1.0 : found->second.factor;
}

// A count of 0 returns true even after a failure, so a caller must still ask Failed().
bool KayakFileLines::Skip(int32_t count) {
    std::string line;
    for (int32_t i = 0; i < count; ++i)
        if (!take("reserved", line)) return false;
    return true;
}

// Only the start is looked at: "-.5" and "12 cm" pass, while "", "-" and "." do not.
bool KayakFileLines::IsNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

std::string KayakFileLines::RealText(double value) {
    // Infinity and NaN would come out as words, which IsNumber refuses on reading back.
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";  // also -0
    // The shortest fixed-point text that reads back as the same double.
    std::array<char, 400> buf{};
    // A double needs fewer than 330 characters in this form, so the buffer is large enough and the
    // result's error code is not looked at.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), r.ptr);
}
