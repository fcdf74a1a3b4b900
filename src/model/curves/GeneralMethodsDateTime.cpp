/*
 * Formats clock readings as stamps for file names and text lines, and turns free text into a file
 * name of limited length. Each public stamp function reads the clock once and takes all its fields
 * from that reading, so a stamp never mixes two moments, even at midnight.
 */
#include <algorithm>

#include "model/curves/GeneralMethods.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"

namespace GeneralMethods {
namespace {

std::string two(int32_t v) { return platform::Format(v, "0#"); }

// The year's decimal text from its third character on: the last two digits of a
// four-digit year.
std::string yearFromThird(int32_t year) {
    const std::string s = platform::Str(year);
    return s.size() > 2 ? s.substr(2) : std::string();
}

// Counts from the end, unlike yearFromThird: 12024 gives 24 here but 024 there, and a year of one
// or two digits comes back whole instead of empty.
std::string yearLastTwo(int32_t year) {
    const std::string s = platform::Str(year);
    return s.size() > 2 ? s.substr(s.size() - 2) : s;
}

std::string moDyYrHrMn(const platform::DateTime& t) {
    return two(t.month) + "/" + two(t.day) + "/" + yearLastTwo(t.year) + "  " + two(t.hour) + ":" + two(t.minute);
}

}  // namespace

std::string sAlphaDateTime(int32_t form) {
    const platform::DateTime t = platform::Clock::Now();
    const std::string date = yearFromThird(t.year) + two(t.month) + two(t.day);
    switch (form) {
        case 1: return date;
        case 2: return date + "_" + two(t.hour);
        case 3: return date + "_" + two(t.hour) + two(t.minute);
        case 5: return date + two(t.hour) + two(t.minute);
        default: return date + "_" + two(t.hour) + two(t.minute) + two(t.second);
    }
}

std::string sNowMoDyYrHrMn() { return moDyYrHrMn(platform::Clock::Now()); }

std::string sNowMoDyYrHrMnSc() {
    const platform::DateTime t = platform::Clock::Now();
    return moDyYrHrMn(t) + ":" + two(t.second);
}

std::string sAlphaTime() {
    const platform::DateTime t = platform::Clock::Now();
    return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

std::string rsCorrectFileName(const std::string& text, int32_t length) {
    std::string out = text;
    // Each replacement swaps one byte for one byte, and no byte of a multi-byte UTF-8 character
    // equals these three, so the character count stays the same.
    std::replace(out.begin(), out.end(), ':', '_');
    std::replace(out.begin(), out.end(), '/', '_');
    std::replace(out.begin(), out.end(), ' ', '_');
    // Cut after `length` characters, not bytes: a UTF-8 character is one lead
    // byte and its continuation bytes (10xxxxxx), and is never split.
    if (length <= 0) return std::string();
    int32_t characters = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(out[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        // Tested at a lead byte before it is counted, so the cut falls just after the last
        // character kept, continuation bytes included: "aéb" with length 2 stops at index 3 and
        // keeps "aé".
        if (characters >= length) {
            out.resize(i);
            break;
        }
        ++characters;
    }
    return out;
}

}  // namespace GeneralMethods
