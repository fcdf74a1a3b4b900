#include "app/DesignNames.h"

#include <algorithm>

#include "platform/NumberText.h"

namespace DesignNames {
namespace {

bool keptBySecondPass(unsigned char c) {
    if (c < 48 || c > 122) return false;
    if (c >= 58 && c <= 64) return false;
    if (c >= 91 && c <= 96 && c != 95) return false;
    return true;
}

}  // namespace

KeyVerdict NameKey(uint32_t code, int32_t selectionStart) {
    if (code < 32 || code == 127) return KeyVerdict::Accept;
    if (code < 48 || code > 122) return KeyVerdict::Refuse;
    if (code >= 58 && code <= 64) return KeyVerdict::Refuse;
    if (code >= 91 && code <= 96 && code != 95) return KeyVerdict::Refuse;
    if (code >= 48 && code <= 57 && selectionStart == 0) return KeyVerdict::RefuseDigitFirst;
    return KeyVerdict::Accept;
}

std::string CleanName(const std::string& text) {
    // Byte by byte: every byte of a UTF-8 character beyond ASCII is above 122,
    // as is the character's code, so both passes treat it as the character.
    size_t first = 0;
    while (first < text.size() && static_cast<unsigned char>(text[first]) < 65) ++first;
    std::string out;
    for (size_t i = first; i < text.size(); ++i)
        if (keptBySecondPass(static_cast<unsigned char>(text[i]))) out.push_back(text[i]);
    return out;
}

int32_t StampNumber(const std::string& stamp) {
    if (stamp.size() < 10) return 0;
    return platform::ToInt32(platform::Val(stamp.substr(9, 2)));
}

std::string NextStamp(const std::string& stamp) {
    const std::string head = stamp.substr(0, std::min<size_t>(stamp.size(), 9));
    return head + platform::Str(StampNumber(stamp) + 1);
}

StampedName FreeStampedName(const std::string& freshStamp, const std::string& name,
                            const std::function<bool(const std::string&)>& exists) {
    std::string stamp = freshStamp;
    std::string fileName;
    // The number rises by one a step from the minutes (at most 59) and the search
    // stops at 99; the step count bounds a stamp of any other shape as well.
    for (int32_t step = 0; step < 100; ++step) {
        stamp = NextStamp(stamp);
        fileName = stamp + name;
        if (!exists(fileName)) return {fileName, false};
        if (StampNumber(stamp) >= 99) break;
    }
    return {fileName, true};
}

platform::FileNames::StampedShape StampedShape(const std::string& freshStamp, const std::string& name) {
    platform::FileNames::StampedShape shape{{{freshStamp, name}}, "", false};
    // NextStamp writes the number after the stamp's first nine characters.
    if (freshStamp.size() > 9) shape.forms.push_back({freshStamp.substr(0, 10), name});
    return shape;
}

platform::FileNames::StampedShape StampsOnlyShape(const std::string& fileName) { return {{{fileName, ""}}, "", false}; }

}  // namespace DesignNames
