#include "model/design/KayakFileValues.h"

#include <cmath>

#include "model/design/Kayak.h"
#include "model/design/KayakFileLines.h"
#include "platform/MessageBatch.h"
#include "platform/TextOutput.h"

namespace {

struct Limit {
    const char* what;
    int32_t value;
    int32_t low;
    int32_t high;
};

std::string outside(const char* what, const std::string& value, const std::string& low, const std::string& high) {
    return std::string("the ") + what + " (" + value + ") is outside " + low + " to " + high + ".";
}

// Angle limits the constraints window shows as 60 to 90 whole degrees.
constexpr double kDegree = 0.017453292519943295;
constexpr double kLeastAngle = 59.5 * kDegree;
constexpr double kGreatestAngle = 90.5 * kDegree;

}  // namespace

std::string KayakFileValues::Problem() const {
    // Every exponent is a hundredth-power of a superellipse quadrant: the
    // design windows offer 1 to 500.
    constexpr int32_t kExpLow = 1, kExpHigh = 500;
    constexpr int32_t kHeight = 9999;  // mm either side of the design waterline
    const Limit limits[] = {
        {"length", iLen, kMinLength, kMaxLength},
        {"entry", iEnter, 0, kMaxLength},
        {"exit", iLeave, 0, kMaxLength},
        {"location of the maximum area", iLocMaxArea, 0, kMaxLength},
        {"maximum sectional area", iMaxArea, 0, 1000000},
        {"bow area exponent", iAb, kExpLow, kExpHigh},
        {"mid-bow area exponent", iAmb, kExpLow, kExpHigh},
        {"mid-stern area exponent", iAms, kExpLow, kExpHigh},
        {"stern area exponent", iAs, kExpLow, kExpHigh},
        {"maximum seam width", iMaxSeamWth, 0, 9900},
        {"location of the maximum seam width", iLocMaxSeamWth, 0, iLen},
        {"bow seam exponent", iPb, kExpLow, kExpHigh},
        {"mid-bow seam exponent", iPmb, kExpLow, kExpHigh},
        {"mid-stern seam exponent", iPms, kExpLow, kExpHigh},
        {"stern seam exponent", iPs, kExpLow, kExpHigh},
        {"maximum waterline width", iMaxWL_Wth, 0, 9900},
        {"location of the maximum waterline width", iLocMaxWL_Wth, 0, iLen},
        {"bow waterline exponent", iWb, kExpLow, kExpHigh},
        {"mid-bow waterline exponent", iWmb, kExpLow, kExpHigh},
        {"mid-stern waterline exponent", iWms, kExpLow, kExpHigh},
        {"stern waterline exponent", iWs, kExpLow, kExpHigh},
        {"least keel half width", iMinKeelHalf, 0, 4950},
        {"least seam half width", iMinSeamHalf, 0, 4950},
        {"seam height at the bow", iSeamHtBow, -kHeight, kHeight},
        {"lowest seam height", iSeamHtLow, -kHeight, kHeight},
        {"seam height at the stern", iSeamHtStern, -kHeight, kHeight},
        {"location of the lowest seam height", iLocSeamHtLow, 0, iLen},
        {"bow seam height exponent", iSb, kExpLow, kExpHigh},
        {"mid-bow seam height exponent", iSmb, kExpLow, kExpHigh},
        {"mid-stern seam height exponent", iSms, kExpLow, kExpHigh},
        {"stern seam height exponent", iSs, kExpLow, kExpHigh},
        {"location of the deepest keel point", iLocLowRk, 0, iLen},
        {"draft", iDft, -kHeight, kHeight},
        {"bow rocker exponent", iRb, kExpLow, kExpHigh},
        {"mid-bow rocker exponent", iRmb, kExpLow, kExpHigh},
        {"mid-stern rocker exponent", iRms, kExpLow, kExpHigh},
        {"stern rocker exponent", iRs, kExpLow, kExpHigh},
        {"deck softness", iDeckSoft, 1, 10},
        {"side shape", iSideType, 0, 4},
        {"deck shape", iDeckType, 0, 2},
        {"arch deck peak", iPeak, 0, 30},
        {"arch deck fairness", iFairArchDeck, 5, 100},
        {"straight side fairness", iFairStraightSide, 10, 100},
        {"side Bezier control at the waterline", iSideWatCp, 1, 9},
        {"side Bezier control at the seam", iSideSeamCp, 1, 9},
        {"deck Bezier control at the seam", iDeckSeamCp, 1, 9},
        {"deck Bezier control at the peak", iDeckPeakCp, 1, 9},
        {"area too small for a waterline angle", iAreaTooSmallForAng, 0, 9900},
        {"additional side angle", iAddAngSide, 0, 9},
    };
    for (const Limit& l : limits)
        if (l.value < l.low || l.value > l.high)
            return outside(l.what, std::to_string(l.value), std::to_string(l.low), std::to_string(l.high));

    const struct {
        const char* what;
        double value;
    } angles[] = {{"waterline angle limit", rMaxWatAng}, {"keel angle limit", rMaxKeelAng}};
    for (const auto& a : angles)
        if (!(a.value >= kLeastAngle && a.value <= kGreatestAngle))
            return outside(a.what, KayakFileLines::RealText(a.value) + " rad", "60", "90 degrees");

    if (!(iEnter < iLocMaxArea && iLocMaxArea < iLeave && iLeave < iLen))
        return "the entry (" + std::to_string(iEnter) + "), the location of the maximum area (" +
               std::to_string(iLocMaxArea) + "), the exit (" + std::to_string(iLeave) + ") and the length (" +
               std::to_string(iLen) + ") must rise in that order.";

    for (int32_t row = 0; row <= deck.uBound(); ++row)
        if (deck.get2(row) < -kHeight || deck.get2(row) > kHeight)
            return outside("height of a deck point", std::to_string(deck.get2(row)), std::to_string(-kHeight),
                           std::to_string(kHeight));
    if (!Sideview::fDeckPointsUsable(deck, iLen))
        return "the deck points' locations must rise from bow to stern, each once, within the length of the hull.";
    return {};
}

void KayakFileValues::ApplyTo(Kayak& k) const {
    k.sName = sName;
    if (fHasNoteAndSwitches) k.sNote = sNote;
    k.iEnter = iEnter;
    k.iLeave = iLeave;
    k.iLen = iLen;

    CurveArea& ca = *k.CA;
    ca.iLocMaxArea = iLocMaxArea;
    ca.iMaxArea = iMaxArea;
    ca.iAb = iAb;
    ca.iAmb = iAmb;
    ca.iAms = iAms;
    ca.iAs = iAs;

    Birdview& bv = *k.BV;
    bv.iMaxSeamWth = iMaxSeamWth;
    bv.iLocMaxSeamWth = iLocMaxSeamWth;
    bv.iPb = iPb;
    bv.iPmb = iPmb;
    bv.iPms = iPms;
    bv.iPs = iPs;
    bv.iMaxWL_Wth = iMaxWL_Wth;
    bv.iLocMaxWL_Wth = iLocMaxWL_Wth;
    bv.iWb = iWb;
    bv.iWmb = iWmb;
    bv.iWms = iWms;
    bv.iWs = iWs;
    bv.iMinKeelHalf = iMinKeelHalf;
    bv.iMinSeamHalf = iMinSeamHalf;

    Sideview& sv = *k.SV;
    sv.iSeamHtBow = iSeamHtBow;
    sv.iSeamHtLow = iSeamHtLow;
    sv.iSeamHtStern = iSeamHtStern;
    sv.iLocSeamHtLow = iLocSeamHtLow;
    sv.iSb = iSb;
    sv.iSmb = iSmb;
    sv.iSms = iSms;
    sv.iSs = iSs;
    sv.iLocLowRk = iLocLowRk;
    sv.iDft = iDft;
    sv.iRb = iRb;
    sv.iRmb = iRmb;
    sv.iRms = iRms;
    sv.iRs = iRs;
    sv.iDeckSoft = iDeckSoft;

    XsecGroup& xg = *k.XG;
    xg.iSideType = iSideType;
    xg.iDeckType = iDeckType;
    xg.iPeak = iPeak;
    xg.iFairArchDeck = iFairArchDeck;
    xg.iFairStraightSide = iFairStraightSide;
    xg.iSideWatCp = iSideWatCp;
    xg.iSideSeamCp = iSideSeamCp;
    xg.iDeckSeamCp = iDeckSeamCp;
    xg.iDeckPeakCp = iDeckPeakCp;
    xg.rMaxWatAng = rMaxWatAng;
    xg.rMaxKeelAng = rMaxKeelAng;
    xg.iAreaTooSmallForAng = iAreaTooSmallForAng;
    xg.iAddAngSide = iAddAngSide;

    if (fHasNoteAndSwitches) {
        k.Prefer->DualDeckBezier = DualDeckBezier;
        k.Prefer->DualSideBezier = DualSideBezier;
    }

    // The deck points are checked against the profile's length, which must be
    // the new one; Problem() has checked them with the same rule.
    k.RedundantUpdate();
    sv.SetDeckPoints(deck);
}

bool KayakFileValues::ReadInto(Kayak& design, platform::TextInput& stream, Reader read) {
    KayakFileLines lines(stream);
    KayakFileValues values;
    std::string problem;
    if (!read(lines, values)) problem = lines.Problem();
    if (problem.empty()) problem = values.Problem();
    if (!problem.empty()) {
        platform::ShowMessage("This kayak file cannot be read: " + problem + " The design was not changed.");
        return false;
    }
    values.ApplyTo(design);
    return true;
}

bool KayakFileValues::WriteLines(const platform::Path& file, const std::vector<std::string>& lines) {
    try {
        platform::TextOutput out(file);
        for (const std::string& line : lines) out.WriteLine(line);
        out.Close();
        return true;
    } catch (const std::exception& e) {
        platform::ShowMessage(std::string("The design could not be saved: ") + e.what() +
                              ". Any earlier file of that name is unchanged.");
        return false;
    }
}
