#pragma once
// The values a design file defines, as a reader took them, in the model's units.
// A reader fills this scratch record; only when Problem() finds nothing are the
// values copied into the design, so a refused file changes nothing.
#include <cstdint>
#include <string>

#include <vector>

#include "model/arrays/TwoIntArray.h"
#include "platform/Files.h"

class Kayak;
class KayakFileLines;
namespace platform {
class TextInput;
}

struct KayakFileValues {
    std::string sName;
    int32_t iEnter = 0, iLeave = 0, iLen = 0;
    // Curve of areas
    int32_t iLocMaxArea = 0, iMaxArea = 0, iAb = 0, iAmb = 0, iAms = 0, iAs = 0;
    // Plan view
    int32_t iMaxSeamWth = 0, iLocMaxSeamWth = 0, iPb = 0, iPmb = 0, iPms = 0, iPs = 0;
    int32_t iMaxWL_Wth = 0, iLocMaxWL_Wth = 0, iWb = 0, iWmb = 0, iWms = 0, iWs = 0;
    int32_t iMinKeelHalf = 0, iMinSeamHalf = 0;
    // Profile
    int32_t iSeamHtBow = 0, iSeamHtLow = 0, iSeamHtStern = 0, iLocSeamHtLow = 0;
    int32_t iSb = 0, iSmb = 0, iSms = 0, iSs = 0;
    int32_t iLocLowRk = 0, iDft = 0, iRb = 0, iRmb = 0, iRms = 0, iRs = 0;
    int32_t iDeckSoft = 0;
    TwoIntArray deck;  // location, height (mm)
    // Cross-section group
    int32_t iSideType = 0, iDeckType = 0, iPeak = 0, iFairArchDeck = 0, iFairStraightSide = 0;
    int32_t iSideWatCp = 0, iSideSeamCp = 0, iDeckSeamCp = 0, iDeckPeakCp = 0;
    double rMaxWatAng = 0.0, rMaxKeelAng = 0.0;
    int32_t iAreaTooSmallForAng = 0, iAddAngSide = 0;
    // Only the Pro format carries the note and the two Bezier switches.
    bool fHasNoteAndSwitches = false;
    std::string sNote;
    bool DualDeckBezier = false, DualSideBezier = false;

    // Why these values cannot make a design (a value outside its limits, the
    // entry, maximum, exit and length out of order, deck points out of order or
    // beyond the hull); empty when they can. Given the lines they were read
    // from, it quotes a line's own text and states limits in its units.
    std::string Problem(const KayakFileLines* lines = nullptr) const;
    // Copies the values into the design (the length, entry and exit into the
    // design's own, then into its parts) and the Pro switches into the
    // preferences. Only for values that passed Problem().
    void ApplyTo(Kayak& design) const;

    // Reads the stream with a format's reader and applies what it read only when
    // both the lines and the values pass; otherwise says why once and leaves the
    // design as it was.
    using Reader = bool (*)(KayakFileLines& lines, KayakFileValues& values);
    static bool ReadInto(Kayak& design, platform::TextInput& stream, Reader read);
    // Writes a design's lines through a temporary file; a failure is said and the
    // earlier file of that name stays.
    static bool WriteLines(const platform::Path& file, const std::vector<std::string>& lines);

    // Limits, in the model's units. The length's are those of the length
    // fields: never above 9999 mm, and never below 70 mm, the least that the
    // curve of areas accepts (entry at 10, maximum 20 after it, length 40 after).
    static constexpr int32_t kMinLength = 70;
    static constexpr int32_t kMaxLength = 9999;
};
