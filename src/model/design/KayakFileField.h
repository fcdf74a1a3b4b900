#pragma once
// One value of the design files: the label its messages use, where the design
// holds it, how the Classic file scales it, the range a reader accepts and the
// reserved lines that follow it in each format. All() lists them in file order;
// that one list drives both readers, both writers and the checks, so a value
// added to the formats is one row there.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "model/design/Kayak.h"

struct KayakFileField {
    // The length, entry and exit: read into the design's own value, which the
    // design copies into its parts, and written from the curve of areas' copy.
    struct Shared {
        int32_t Kayak::*own;
        int32_t CurveArea::*copy;
        bool operator==(const Shared&) const = default;
    };
    using Member = std::variant<Shared, int32_t CurveArea::*, int32_t Birdview::*, int32_t Sideview::*,
                                int32_t XsecGroup::*, double XsecGroup::*, std::string Kayak::*,
                                bool DesignPreferences::*>;

    // The value's unit in the Classic file against the model's (and the Pro file's).
    enum class Classic : uint8_t {
        Same,
        Centimetres,        // millimetres / 10, rounded to a whole number
        SquareCentimetres,  // square millimetres / 100, rounded
        Fraction,           // hundredths / 100, not rounded
        FullWidth,          // a half width, written doubled; the line's label drops "half"
        Absent,             // only the Pro file holds it
    };

    // A limit: a number, or a number added to the entry, exit or length read
    // from the same file.
    enum class Anchor : uint8_t { None, Entry, Exit, Length };
    struct Bound {
        constexpr Bound(double value = 0.0) : offset(value) {}
        constexpr Bound(Anchor to, double value = 0.0) : anchor(to), offset(value) {}
        Anchor anchor = Anchor::None;
        double offset;
    };
    struct Range {
        Bound low, high;
        bool checked = true;
    };

    // What the Classic file writes on the reserved lines after a value.
    enum class Gap : uint8_t {
        Zeros,
        DisplayPreferences,  // the packed display preferences, then zeros
        FixedValues,         // the earlier edition's seven fixed values, then zeros
    };

    const char* label;
    Member member;
    Classic classic = Classic::Same;
    Range range{0.0, 0.0, false};  // none: text and switches
    uint8_t proSkip = 0;      // reserved lines after it in the Pro file
    uint8_t classicSkip = 0;  // and in the Classic file
    Gap classicGap = Gap::Zeros;

    static std::span<const KayakFileField> All();
};
