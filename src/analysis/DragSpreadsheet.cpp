/*
 * Turns a design's stored results, whole millimetres in most lengths, into formatted texts in
 * feet, inches, pounds and codes, with metric counterparts beside them. Compute refreshes the
 * results and hands over to FromResults, which only reads the design. There each sheet value is
 * stored under its field name and then appended to the tab-joined row, so the order of the appends
 * is the column order and cannot change without shifting the pasted cells.
 */
#include "analysis/DragSpreadsheet.h"

#include <cmath>

#include "model/design/Kayak.h"
#include "platform/NumberText.h"

namespace DragSpreadsheet {
namespace {

constexpr double kFeetPerMm = 0.00328084;
constexpr double kSquareFeetPerCm2 = 0.001076391041670972;
constexpr double kLbsPerKg = 2.204623;
constexpr double kSaltOverFresh = 1.024;
constexpr double kInchesPerMm = 0.03937008;
constexpr const char* kThree = "###,##0.000";
constexpr const char* kOne = "###,##0.0";

// Tests the quotient as well as the divisor, so an overflow or NaN also gives an empty text
// instead of a number.
std::string quotient(double numerator, double denominator) {
    if (denominator == 0.0) return std::string();
    const double q = numerator / denominator;
    return std::isfinite(q) ? platform::Format(q, kThree) : std::string();
}

}  // namespace

std::string FlareCode(double ratio) {
    if (ratio < 1.015) return "0";
    if (ratio < 1.04) return "1";
    return "2";
}

// Widening keeps the single-precision rounding, which decides values on a limit: 0.53f widens to
// about 0.52999997 and gives "-1", while 0.55f widens to just above 0.55 and gives "1".
std::string FinenessCode(float prismatic) {
    const double p = prismatic;
    if (p < 0.515) return "-2";
    if (p < 0.53) return "-1";
    if (p < 0.55) return "0";
    if (p <= 0.565) return "1";
    return "2";
}

std::string NameCell(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

Values Compute(Kayak& k) {
    k.XG->UpdateAllXS();
    k.CA->CalcDispPrisCOB();
    k.BV->HalfAngleAutoCalc();
    return FromResults(k);
}

Values FromResults(const Kayak& k) {
    const CurveArea& ca = *k.CA;
    const Birdview& bv = *k.BV;
    const Sideview& sv = *k.SV;

    Values v;
    auto& t = v.texts;
    // The tab goes before the text, so an empty text still holds its column; the name starts the
    // row without one.
    auto cell = [&v](const std::string& text) {
        v.row += '\t';
        v.row += text;
    };
    t["efName"] = NameCell(k.sName);
    v.row = t["efName"];
    const int32_t L = k.iLeave - k.iEnter;
    t["efWaterlineLen"] = platform::Format(L * kFeetPerMm, kThree);
    t["stWaterlineLen_"] = platform::Str(L * 0.1);
    cell(t["efWaterlineLen"]);
    // The sheet takes the waterline length in two neighbouring cells.
    cell(t["efWaterlineLen"]);
    t["stBeamAtWL_"] = platform::Str(bv.iMaxWL_Wth * 0.1);
    t["efBeamAtWL"] = platform::Format(bv.iMaxWL_Wth * kFeetPerMm, kThree);
    cell(t["efBeamAtWL"]);
    t["stDft_"] = platform::Format(sv.iDft * 0.1, kOne);
    t["efDft"] = platform::Format(sv.iDft * kFeetPerMm, kThree);
    cell(t["efDft"]);
    const double S = k.XG->rTotalWettedSurface();
    t["stTotWetSur_"] = platform::Format(S, "###,##0");
    t["efTotWetSur"] = platform::Format(S * kSquareFeetPerCm2, kThree);
    cell(t["efTotWetSur"]);
    const double cp = ca.rPrismaticCoefficient();
    t["efPrisC"] = platform::Format(cp < 0.48 ? 0.48 : cp, kThree);
    // Beside it the coefficient before the sheet's floor, so the floor's change shows.
    t["stPrisC_"] = platform::Format(cp, kThree);
    cell(t["efPrisC"]);
    // 100 kg shows as 220.5 lb fresh, and the row gets 220.5 times 1.024, 225.8 lb.
    const double kg = ca.rDisplacement * 0.001;
    const double freshLbs = kg * kLbsPerKg;
    t["stDisp_"] = platform::Format(freshLbs, kOne);
    t["stDispMetric_"] = platform::Format(kg, kOne);
    t["efDisp"] = platform::Format(freshLbs * kSaltOverFresh, kOne);
    cell(t["efDisp"]);
    t["efHalfAngEnt"] = bv.sHalfAngleEntry;
    cell(t["efHalfAngEnt"]);
    t["efHalfAngExit"] = bv.sHalfAngleExit;
    cell(t["efHalfAngExit"]);
    // A fraction of the waterline length from its forward end: enter 100, leave 4100 and centre
    // 2140 give 2040 / 4000, "0.510".
    t["efCOB_WL_Len"] = quotient(static_cast<double>(static_cast<int64_t>(ca.iCenterBuoy) - k.iEnter), L);
    cell(t["efCOB_WL_Len"]);
    cell("0");
    t["stLen_"] = platform::Format(k.iLen * 0.1, kOne);
    t["efLen"] = platform::Format(k.iLen * kFeetPerMm, kThree);
    cell(t["efLen"]);
    t["stWth_"] = platform::Format(bv.iMaxSeamWth * 0.1, kOne);
    t["efWth"] = platform::Format(bv.iMaxSeamWth * kFeetPerMm, kThree);
    cell(t["efWth"]);
    cell("0");
    // 64 bits: the product of two widths in mm can pass 32 bits.
    const double midshipDivisor = static_cast<double>(static_cast<int64_t>(bv.iMaxWL_Wth) * sv.iDft);
    t["efMSC"] = quotient(ca.iMaxArea, midshipDivisor);
    cell(t["efMSC"]);
    // Worked out again as a number, so the product below is rounded once, not built from the
    // rounded text.
    const double m = midshipDivisor != 0.0 ? ca.iMaxArea / midshipDivisor : 0.0;
    t["efBC"] = midshipDivisor != 0.0 ? platform::Format(cp * m, kThree) : std::string();
    cell(t["efBC"]);
    // No waterline beam: the ratio is infinite or undefined, which the rule calls "2".
    t["efFlare"] = bv.iMaxWL_Wth != 0 ? FlareCode(static_cast<double>(bv.iMaxSeamWth) / bv.iMaxWL_Wth) : "2";
    cell(t["efFlare"]);
    cell("");
    t["efBowOver"] = platform::Format(k.iEnter * kInchesPerMm, kThree);
    cell(t["efBowOver"]);
    t["efSternOver"] = platform::Format((static_cast<int64_t>(k.iLen) - k.iLeave) * kInchesPerMm, kThree);
    cell(t["efSternOver"]);
    t["efBowFine"] = FinenessCode(ca.rBowPrismatic);
    cell(t["efBowFine"]);
    t["efSternFine"] = FinenessCode(ca.rSternPrismatic);
    cell(t["efSternFine"]);
    return v;
}

}  // namespace DragSpreadsheet
