#pragma once
// The values a design file defines, as a reader took them, in the model's units:
// one slot for each value of the file table (KayakFileField) and the deck
// points. A reader fills this scratch record; only when Problem() finds nothing
// are the values copied into the design, so a refused file changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "model/arrays/TwoIntArray.h"
#include "model/design/KayakFileField.h"
#include "platform/Files.h"
#include "platform/TextOutput.h"

class Kayak;
class KayakFileLines;
namespace platform {
class TextInput;
}

struct KayakFileValues {
    enum class Format : uint8_t { Pro, Classic };
    // The first line of a file of that format.
    static const char* Tag(Format format) { return format == Format::Classic ? "Zentoro" : "ZentoroPro"; }

    struct Slot {
        bool taken = false;  // a Pro-only value is never taken from a Classic file
        int32_t whole = 0;   // whole numbers and switches
        double real = 0.0;
        std::string text;
    };
    std::vector<Slot> slots = std::vector<Slot>(KayakFileField::All().size());
    Format format = Format::Pro;  // of the file read: a Classic file's values are rounded to its units
    TwoIntArray deck;  // location, height (mm)

    // Takes lines 2 to the end into the slots and the deck points; false, with
    // the reason kept by the lines, at the first line that is missing or not a
    // number, or at a deck-point count the file cannot hold.
    bool Read(KayakFileLines& lines, Format format);
    // Every line of the design's file in that format, the tag first.
    static std::vector<std::string> Lines(const Kayak& design, Format format);

    // The slot of the value the design holds in that member of a part.
    template <class Member>
    Slot& Of(Member member) {
        return slots[IndexOf(KayakFileField::Member(member))];
    }
    template <class Member>
    const Slot& Of(Member member) const {
        return slots[IndexOf(KayakFileField::Member(member))];
    }
    static size_t IndexOf(const KayakFileField::Member& member);

    // Why these values cannot make a design (a value outside its limits, the
    // entry, maximum, exit and length out of order, deck points out of order or
    // beyond the hull); empty when they can. Given the lines they were read
    // from, it quotes a line's own text and states limits in its units.
    std::string Problem(const KayakFileLines* lines = nullptr) const;
    // The largest maximum area these values may hold: what the area field takes,
    // or what the displacement field's largest value gives on this curve.
    int32_t LargestMaxArea() const;
    // Copies the values taken into the design (the length, entry and exit into
    // the design's own, then into its parts) and the Pro switches into the
    // preferences. Only for values that passed Problem().
    void ApplyTo(Kayak& design) const;

    // Reads the stream with a format's reader and applies what it read only when
    // both the lines and the values pass; otherwise says why once and leaves the
    // design as it was.
    using Reader = bool (*)(KayakFileLines& lines, KayakFileValues& values);
    static bool ReadInto(Kayak& design, platform::TextInput& stream, Reader read);
    // Writes a design's lines through a temporary file; a failure is said and the
    // earlier file of that name stays. A kept name that is taken is the caller's
    // to handle: platform::NameTaken passes through, unsaid. `shape` holds the
    // file's names of other times (a time-stamped save's). `toldWhere`, when
    // given, is set when the writer has told where the file is. False as well
    // for a file written that the writer could not confirm (its message says
    // the design still counts as unsaved, kUnconfirmed).
    static constexpr const char* kUnconfirmed = "The design still counts as unsaved.";
    static bool WriteLines(const platform::Path& file, const std::vector<std::string>& lines,
                           platform::TextOutput::Existing existing,
                           const platform::FileNames::StampedShape& shape = {}, bool* toldWhere = nullptr);
};
