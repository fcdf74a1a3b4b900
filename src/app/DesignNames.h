#pragma once
// The rules of the save dialog for design names and design-file names: which
// typed keys the name field takes, the clean-up of a name before it becomes part
// of a file name, and the search for a free time-stamped name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/StampedShape.h"

namespace DesignNames {

// What the name field does with a typed character code.
enum class KeyVerdict {
    Accept,            // the field takes it
    Refuse,            // dropped silently
    RefuseDigitFirst,  // dropped with the message kDigitFirst
};
KeyVerdict NameKey(uint32_t code, int32_t selectionStart);

inline constexpr const char* kDigitFirst = "The name has to start with an letter not a number.";

// The clean-up of the name field when it is left: leading characters below
// "A" go, then every character but 0-9, A-Z, a-z and "_". Nothing is cut. The
// save applies it itself, whatever reached the field, so no path separator,
// control character or dot reaches a file name; a name the file system cannot
// hold fails the save with its cause.
std::string CleanName(const std::string& text);


// The number a stamp carries from its 10th character on (two at most): the
// minutes, or the number a previous search step wrote there.
int32_t StampNumber(const std::string& stamp);
// One search step: the stamp with that number plus one in its place.
std::string NextStamp(const std::string& stamp);

// The free name the time-stamp search settles on for `name`, starting from
// `freshStamp`: the first of the stepped stamps whose file does not exist,
// trying until the number reaches 99. When even the 99th is taken, that name
// comes back with `taken` set, and the caller must ask before replacing it.
struct StampedName {
    std::string fileName;
    bool taken = false;
};
StampedName FreeStampedName(const std::string& freshStamp, const std::string& name,
                            const std::function<bool(const std::string& fileName)>& exists);

// The names the time-stamped save gives the design's file at any time: a
// minute stamp or a search step's (whose number may have one digit), then the
// name; never a "-N".
platform::FileNames::StampedShape StampedShape(const std::string& freshStamp, const std::string& name);
// The names of a file whose name holds no digit but its stamps' (the generic
// design's "Generic020508_1345", the chooser's "020508_1345Generic020508_1345"),
// as `fileName` is now: any digit in their places.
platform::FileNames::StampedShape StampsOnlyShape(const std::string& fileName);

}  // namespace DesignNames
