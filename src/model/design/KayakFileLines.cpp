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

int32_t KayakFileLines::Remaining() const { return static_cast<int32_t>(lines_.size() - next_); }

int32_t KayakFileLines::NextLineNumber() const { return static_cast<int32_t>(next_) + 2; }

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

bool KayakFileLines::number(const char* what, double& out) {
    const int32_t lineNumber = NextLineNumber();
    std::string line;
    if (!take(what, line)) return false;
    if (!IsNumber(line))
        return Fail("line " + std::to_string(lineNumber) + " (" + what + ") is not a number.");
    out = platform::Val(line);
    return true;
}

bool KayakFileLines::Integer(const char* what, int32_t& out) {
    double value = 0.0;
    if (!number(what, value)) return false;
    out = platform::ToInt32(value);  // saturates: a huge value stays huge for the range checks
    return true;
}

bool KayakFileLines::Scaled(const char* what, double factor, int32_t& out) {
    double value = 0.0;
    if (!number(what, value)) return false;
    out = platform::RoundToInt32(value * factor);
    return true;
}

bool KayakFileLines::Real(const char* what, double& out) { return number(what, out); }

bool KayakFileLines::Skip(int32_t count) {
    std::string line;
    for (int32_t i = 0; i < count; ++i)
        if (!take("reserved", line)) return false;
    return true;
}

bool KayakFileLines::IsNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

std::string KayakFileLines::RealText(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0.0) return "0";  // also -0
    // The shortest fixed-point text that reads back as the same double.
    std::array<char, 400> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
    return std::string(buf.data(), r.ptr);
}
