/*
 * Take flattens a Kayak and its parts into an ordered list of name and text pairs, so one equality
 * check compares two designs and a mismatch names the value. MakeDistinct overwrites a Kayak in
 * place and ends with the update calls that carry the new values into the parts. ReadLines, Line,
 * Join and WriteBytes form a separate chain: split a file, edit one line by number, glue the lines
 * together and write the bytes back. Take and MakeDistinct also reach the application's Pref,
 * which is not part of the Kayak passed in.
 */
#pragma once
// Shared by the design-file tests: a design's file-borne values as one
// comparable list, a second design unlike the generic one, and line files.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/Pref.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"

namespace kayakfiletest {

using Snapshot = std::vector<std::pair<std::string, std::string>>;

// Everything a design file carries, the parts' copies of the shared values, the
// derived displacement and the stations, and what a file never touches.
inline Snapshot Take(const Kayak& k) {
    Snapshot s;
    auto add = [&](const char* name, double v) { s.emplace_back(name, platform::Str(v)); };
    auto text = [&](const char* name, const std::string& v) { s.emplace_back(name, v); };
    text("sName", k.sName);
    text("sNote", k.sNote);
    // Only the first element spells out std::pair; the list's type is deduced from it and the
    // other braces convert to it. A new list must start the same way, and its values must fit one
    // type.
    for (auto [n, v] : {std::pair{"iLen", k.iLen}, {"iEnter", k.iEnter}, {"iLeave", k.iLeave},
                        {"iLocation", k.iLocation}, {"LOC.iLocation", k.LOC->iLocation}})
        add(n, v);
    const CurveArea& ca = *k.CA;
    for (auto [n, v] : {std::pair{"CA.iLen", ca.iLen}, {"CA.iEnter", ca.iEnter}, {"CA.iLeave", ca.iLeave},
                        {"CA.iLocMaxArea", ca.iLocMaxArea}, {"CA.iMaxArea", ca.iMaxArea}, {"CA.iAb", ca.iAb},
                        {"CA.iAmb", ca.iAmb}, {"CA.iAms", ca.iAms}, {"CA.iAs", ca.iAs}})
        add(n, v);
    // For a floating value std::to_string prints six decimals, so smaller differences in
    // displacement do not show, unlike those in the angles further down.
    s.emplace_back("CA.rDisplacement", std::to_string(ca.rDisplacement));
    const Birdview& bv = *k.BV;
    for (auto [n, v] :
         {std::pair{"BV.iLen", bv.iLen}, {"BV.iEnter", bv.iEnter}, {"BV.iLeave", bv.iLeave},
          {"BV.iMaxSeamWth", bv.iMaxSeamWth}, {"BV.iLocMaxSeamWth", bv.iLocMaxSeamWth}, {"BV.iPb", bv.iPb},
          {"BV.iPmb", bv.iPmb}, {"BV.iPms", bv.iPms}, {"BV.iPs", bv.iPs}, {"BV.iMaxWL_Wth", bv.iMaxWL_Wth},
          {"BV.iLocMaxWL_Wth", bv.iLocMaxWL_Wth}, {"BV.iWb", bv.iWb}, {"BV.iWmb", bv.iWmb}, {"BV.iWms", bv.iWms},
          {"BV.iWs", bv.iWs}, {"BV.iMinKeelHalf", bv.iMinKeelHalf}, {"BV.iMinSeamHalf", bv.iMinSeamHalf}})
        add(n, v);
    const Sideview& sv = *k.SV;
    for (auto [n, v] :
         {std::pair{"SV.iLen", sv.iLen}, {"SV.iEnter", sv.iEnter}, {"SV.iLeave", sv.iLeave},
          {"SV.iSeamHtBow", sv.iSeamHtBow}, {"SV.iSeamHtLow", sv.iSeamHtLow}, {"SV.iSeamHtStern", sv.iSeamHtStern},
          {"SV.iLocSeamHtLow", sv.iLocSeamHtLow}, {"SV.iSb", sv.iSb}, {"SV.iSmb", sv.iSmb}, {"SV.iSms", sv.iSms},
          {"SV.iSs", sv.iSs}, {"SV.iLocLowRk", sv.iLocLowRk}, {"SV.iDft", sv.iDft}, {"SV.iRb", sv.iRb},
          {"SV.iRmb", sv.iRmb}, {"SV.iRms", sv.iRms}, {"SV.iRs", sv.iRs}, {"SV.iDeckSoft", sv.iDeckSoft}})
        add(n, v);
    // The row count goes in ahead of the rows. The rows repeat the same two names, so only their
    // position tells them apart: three points give 3 and then six values.
    add("deck rows", sv.aiDeckLocHt.size());
    for (int32_t r = 0; r < sv.aiDeckLocHt.size(); ++r) {
        add("deck location", sv.aiDeckLocHt.get1(r));
        add("deck height", sv.aiDeckLocHt.get2(r));
    }
    const XsecGroup& xg = *k.XG;
    for (auto [n, v] :
         {std::pair{"XG.iSideType", xg.iSideType}, {"XG.iDeckType", xg.iDeckType}, {"XG.iPeak", xg.iPeak},
          {"XG.iFairArchDeck", xg.iFairArchDeck}, {"XG.iFairStraightSide", xg.iFairStraightSide},
          {"XG.iSideWatCp", xg.iSideWatCp}, {"XG.iSideSeamCp", xg.iSideSeamCp}, {"XG.iDeckSeamCp", xg.iDeckSeamCp},
          {"XG.iDeckPeakCp", xg.iDeckPeakCp}, {"XG.iAreaTooSmallForAng", xg.iAreaTooSmallForAng},
          {"XG.iAddAngSide", xg.iAddAngSide}, {"XG.iLenCM", xg.iLenCM}, {"XG.iMinKeelHalf", xg.iMinKeelHalf},
          {"XG.iMinSeamHalf", xg.iMinSeamHalf}, {"XG.iSideConstraint", xg.iSideConstraint}})
        add(n, v);
    // Seventeen significant digits tell any two doubles apart.
    auto exact = [&](const char* name, double v) {
        // The longest %.17g result is 24 characters (sign, digit, point, 16 digits, e-308), so 40
        // bytes hold it with its terminating null.
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        s.emplace_back(name, buf);
    };
    exact("XG.rMaxWatAng", xg.rMaxWatAng);
    exact("XG.rMaxKeelAng", xg.rMaxKeelAng);
    // Only the number of stations is taken, not their contents. It shows whether the sections were
    // resized to the length: 5000 mm needs 501.
    add("stations", static_cast<double>(xg.axXS.size()));
    // These come from the application as it stands now, so a snapshot meant as the reference must
    // be taken before anything changes the preferences.
    const Pref& pref = *App::Get().Prefer;
    for (auto [n, v] : {std::pair{"DualDeckBezier", pref.DualDeckBezier}, {"DualSideBezier", pref.DualSideBezier}})
        add(n, v ? 1 : 0);
    for (auto [n, v] : {std::pair{"Imperial", pref.Imperial}, {"BowSternLeftRight", pref.BowSternLeftRight}})
        add(n, v);
    return s;
}

// A design unlike the generic one in every value a file carries, consistent
// and within every limit; values chosen off whole centimetres where the
// Classic format rounds.
inline void MakeDistinct(Kayak& k) {
    k.sName = "Distinct";
    // The note holds a tilde, a comma, a backslash and a bar, characters easily mistaken for
    // separators. The doubled backslash is a single one in the string.
    k.sNote = "first line~ with a comma\\|second";
    // The three values keep the order LocationConsistant enforces: the exit 4203 is at most 4321 -
    // 10 = 4311, and the entry 187 is at most 4203 - 200 = 4003. Otherwise a consistency pass
    // would move them.
    k.iLen = 4321;
    k.iEnter = 187;
    k.iLeave = 4203;
    CurveArea& ca = *k.CA;
    ca.iLocMaxArea = 2457;
    ca.iMaxArea = 47123;
    ca.iAb = 29;
    ca.iAmb = 57;
    ca.iAms = 81;
    ca.iAs = 100;
    Birdview& bv = *k.BV;
    bv.iMaxSeamWth = 601;
    bv.iLocMaxSeamWth = 2389;
    bv.iPb = 55;
    bv.iPmb = 160;
    bv.iPms = 95;
    bv.iPs = 60;
    // Less than the seam's 601, since a waterline wider than the seam would be narrowed by the
    // order rules.
    bv.iMaxWL_Wth = 524;
    bv.iLocMaxWL_Wth = 2233;
    bv.iWb = 37;
    bv.iWmb = 141;
    bv.iWms = 88;
    bv.iWs = 52;
    bv.iMinKeelHalf = 19;
    bv.iMinSeamHalf = 12;
    Sideview& sv = *k.SV;
    sv.iSeamHtBow = 318;
    sv.iSeamHtLow = 147;
    sv.iSeamHtStern = 176;
    sv.iLocSeamHtLow = 2614;
    sv.iSb = 62;
    sv.iSmb = 83;
    sv.iSms = 210;
    sv.iSs = 48;
    sv.iLocLowRk = 2555;
    sv.iDft = 143;
    sv.iRb = 52;
    sv.iRmb = 135;
    sv.iRms = 145;
    sv.iRs = 131;
    sv.iDeckSoft = 6;
    // A new array is assigned whole, because appending to the existing one would keep the generic
    // deck points. Locations ascend and the last, 4100, lies before the stern at 4321.
    TwoIntArray deck;
    deck.append(503, 377);
    deck.append(2001, 231);
    deck.append(4100, 215);
    sv.aiDeckLocHt = deck;
    XsecGroup& xg = *k.XG;
    xg.iSideType = 1;
    xg.iDeckType = 1;
    xg.iPeak = 7;
    xg.iFairArchDeck = 35;
    xg.iFairStraightSide = 60;
    xg.iSideWatCp = 3;
    xg.iSideSeamCp = 4;
    xg.iDeckSeamCp = 6;
    xg.iDeckPeakCp = 7;
    // The rounded factor matters: 75 x 0.017453293 = 1.308996975, while full precision gives
    // 1.308996939, and the snapshot's exact text tells the two apart.
    xg.rMaxWatAng = 75 * 0.017453293;  // as the constraints window writes 75 degrees
    xg.rMaxKeelAng = 70 * 0.017453293;
    xg.iAreaTooSmallForAng = 1550;
    xg.iAddAngSide = 3;
    // This comes first so that the calls on the parts find the new length, entry and exit instead
    // of 5000, 200 and 4950. It sets iLenCM to 432 but leaves the number of stations alone, hence
    // the later myRedim.
    k.RedundantUpdate();
    k.CA->DisplacementFromMaxArea();
    k.UM->ItemChanged(DesignItem::iLen);
    k.XG->myRedim();
    // These stay set in the application after k is done with. One is true and the other false, so
    // a swap of the two shows.
    App::Get().Prefer->DualDeckBezier = true;
    App::Get().Prefer->DualSideBezier = false;
}

// Splits at '\n' only, so a '\r' stays at the end of its line. "a\nb" and "a\nb\n" both give two
// lines, and a file that cannot be opened gives an empty list, just as an empty file does.
inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps '\n' from becoming "\r\n" on Windows, so the bytes on disk are exactly
    // those given.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The ending follows the last line too: "a" and "b" give "a\nb\n", and no lines give an empty
// string. Lines from ReadLines that still carry '\r' need the default ending, or the '\r' is
// doubled.
inline std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + end;
    return bytes;
}

// Line n of a file, counted from 1 as the formats count them.
inline std::string& Line(std::vector<std::string>& lines, size_t n) { return lines.at(n - 1); }

}  // namespace kayakfiletest
