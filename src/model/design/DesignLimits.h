#pragma once
// The limits of the design's values as the windows' fields and arrows, the
// design's order rules and its consistency passes leave them. The windows set
// their fields from these rows and the design files' reader checks against the
// same rows, so every design the windows can make is one the reader takes.
#include <cstdint>

namespace DesignLimits {

struct Span {
    int32_t min;
    int32_t max;
};

// ---- Length, entry and exit (mm) ----
constexpr int32_t kLongest = 9999;  // every length field
// The curve-of-areas window's shortest length: entry 10, the maximum 20 after
// it and the length 40 after that.
constexpr int32_t kShortest = 70;
constexpr int32_t kShortestTypedInPlanOrSide = 200;  // the plan and side windows' length fields
// The order rules: the entry lies this far behind the bow tip at least, the
// exit this far before the stern tip, and an entry closer than kLeastWaterline
// to the exit is moved back to that distance.
constexpr int32_t kEntryBehindBow = 10;
constexpr int32_t kExitBeforeStern = 10;
constexpr int32_t kLeastWaterline = 200;

// ---- Shapes ----
constexpr Span kExponent{1, 500};      // hundredth-powers; the arrows reach 500 on every exponent
constexpr int32_t kEndSeamTyped = 200;  // the side window's bow and stern seam-height exponent fields

// ---- Plan view (mm) ----
constexpr Span kWidth{100, 9900};  // maximum seam and waterline widths, fields and arrows
// The seam-waterline overlap pass narrows the waterline below the fields'
// least width, down to twice the least keel half-width and never below this.
constexpr int32_t kNarrowestWaterline = 2;
constexpr Span kLeastHalfWidth{0, 20};  // least keel and seam half-widths

// ---- Profile (mm) ----
constexpr Span kDraft{10, 500};
constexpr int32_t kLowestSeam = 10;      // the lowest seam height's field
constexpr int32_t kLeastEndHeight = 20;  // keeps the lowest seam 10 mm below the ends at 10 or more
constexpr int32_t kMostEndHeight = 600;
constexpr Span kDeckHeight{10, 999};  // the deck-point height field: 1 to 99.9 cm

// ---- Size of the curve of areas ----
constexpr Span kMaxAreaTyped{1000, 999999};          // mm², the maximum-area field
constexpr Span kDisplacementTyped{5000, 2550330};    // g (cm³), the displacement field
// What the reader always takes for the maximum area, whatever the curve: the
// displacement field's largest value gives more on a full, short curve.
constexpr int32_t kMaxAreaAlwaysRead = 1000000;

// ---- Section constraints ----
constexpr Span kAngleDegrees{60, 90};  // waterline and keel angle limits
constexpr Span kAdditionalSideAngle{0, 9};
constexpr Span kAreaTooSmall{0, 9900};  // hundredths of a cm² as the field holds them

}  // namespace DesignLimits
