#include "model/design/KayakFileValues.h"

#include <cmath>

#include "app/App.h"
#include "app/Pref.h"
#include "model/design/Kayak.h"
#include "model/design/KayakFileLines.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {

struct Limit {
    const char* what;
    int32_t value;
    int32_t low;
    int32_t high;
};

// Angle limits the constraints window shows as 60 to 90 whole degrees.
constexpr double kDegree = 0.017453292519943295;
constexpr double kLeastAngle = 59.5 * kDegree;
constexpr double kGreatestAngle = 90.5 * kDegree;

// Says what the file holds, not what the reader made of it: a saturated integer
// or a value in the model's units would name a number the file does not hold.
class Quoter {
public:
    explicit Quoter(const KayakFileLines* lines) : lines_(lines) {}

    std::string Value(const char* what, double modelValue, size_t index = 0) const {
        const std::string text = lines_ ? lines_->Quote(what, index) : std::string();
        return text.empty() ? KayakFileLines::RealText(modelValue) : text;
    }
    // A model limit in the unit of the line (centimetres on a Classic line).
    std::string Bound(const char* what, double modelLimit) const {
        const double factor = lines_ ? lines_->Factor(what) : 1.0;
        return KayakFileLines::RealText(modelLimit / factor);
    }
    std::string Outside(const char* what, double value, double low, double high, size_t index = 0,
                        const char* unit = "") const {
        return std::string("the ") + what + " (" + Value(what, value, index) + ") is outside " + Bound(what, low) +
               " to " + Bound(what, high) + unit + ".";
    }

private:
    const KayakFileLines* lines_;
};

}  // namespace

std::string KayakFileValues::Problem(const KayakFileLines* lines) const {
    const Quoter q(lines);
    // Every exponent is a hundredth-power of a superellipse quadrant: the
    // design windows offer 1 to 500.
    constexpr int32_t kExpLow = 1, kExpHigh = 500;
    // The ranges of the fields and steppers that set each value.
    const Limit limits[] = {
        {"location of the maximum area", iLocMaxArea, 0, kMaxLength},
        {"maximum sectional area", iMaxArea, 0, 1000000},
        {"bow area exponent", iAb, kExpLow, kExpHigh},
        {"mid-bow area exponent", iAmb, kExpLow, kExpHigh},
        {"mid-stern area exponent", iAms, kExpLow, kExpHigh},
        {"stern area exponent", iAs, kExpLow, kExpHigh},
        {"maximum seam width", iMaxSeamWth, 100, 9900},
        {"location of the maximum seam width", iLocMaxSeamWth, 0, iLen},
        {"bow seam exponent", iPb, kExpLow, kExpHigh},
        {"mid-bow seam exponent", iPmb, kExpLow, kExpHigh},
        {"mid-stern seam exponent", iPms, kExpLow, kExpHigh},
        {"stern seam exponent", iPs, kExpLow, kExpHigh},
        {"maximum waterline width", iMaxWL_Wth, 100, 9900},
        // Between entry and exit, where the curves of the waterline and the keel meet.
        {"location of the maximum waterline width", iLocMaxWL_Wth, iEnter + 1, iLeave - 1},
        {"bow waterline exponent", iWb, kExpLow, kExpHigh},
        {"mid-bow waterline exponent", iWmb, kExpLow, kExpHigh},
        {"mid-stern waterline exponent", iWms, kExpLow, kExpHigh},
        {"stern waterline exponent", iWs, kExpLow, kExpHigh},
        {"least keel half width", iMinKeelHalf, 0, 20},
        {"least seam half width", iMinSeamHalf, 0, 20},
        {"seam height at the bow", iSeamHtBow, 10, 600},
        {"lowest seam height", iSeamHtLow, 10, 600},
        {"seam height at the stern", iSeamHtStern, 10, 600},
        {"location of the lowest seam height", iLocSeamHtLow, 0, iLen},
        {"bow seam height exponent", iSb, kExpLow, kExpHigh},
        {"mid-bow seam height exponent", iSmb, kExpLow, kExpHigh},
        {"mid-stern seam height exponent", iSms, kExpLow, kExpHigh},
        {"stern seam height exponent", iSs, kExpLow, kExpHigh},
        {"location of the deepest keel point", iLocLowRk, iEnter + 1, iLeave - 1},
        {"draft", iDft, 10, 500},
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
    // The length, entry and exit first, then their order: the other limits are
    // taken from them.
    const Limit ends[] = {
        {"length", iLen, kMinLength, kMaxLength},
        {"entry", iEnter, 10, kMaxLength},
        {"exit", iLeave, 10, iLen - 10},
    };
    for (const Limit& l : ends)
        if (l.value < l.low || l.value > l.high) return q.Outside(l.what, l.value, l.low, l.high);
    if (!(iEnter < iLocMaxArea && iLocMaxArea < iLeave && iLeave < iLen))
        return "the entry (" + q.Value("entry", iEnter) + "), the location of the maximum area (" +
               q.Value("location of the maximum area", iLocMaxArea) + "), the exit (" + q.Value("exit", iLeave) +
               ") and the length (" + q.Value("length", iLen) + ") must rise in that order.";
    for (const Limit& l : limits)
        if (l.value < l.low || l.value > l.high) return q.Outside(l.what, l.value, l.low, l.high);

    const struct {
        const char* what;
        double value;
    } angles[] = {{"waterline angle limit", rMaxWatAng}, {"keel angle limit", rMaxKeelAng}};
    for (const auto& a : angles)
        if (!(a.value >= kLeastAngle && a.value <= kGreatestAngle))
            return std::string("the ") + a.what + " (" + q.Value(a.what, a.value) + ") is outside " +
                   platform::Format(kLeastAngle, "0.0000") + " to " + platform::Format(kGreatestAngle, "0.0000") +
                   " rad (60 to 90 degrees).";

    // The deck heights' fields take 1 to 99.9 cm.
    for (int32_t row = 0; row <= deck.uBound(); ++row)
        if (deck.get2(row) < 10 || deck.get2(row) > 999)
            return q.Outside("deck point height", deck.get2(row), 10, 999, static_cast<size_t>(row));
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
        if (Pref* prefer = App::Get().Prefer) {
            prefer->DualDeckBezier = DualDeckBezier;
            prefer->DualSideBezier = DualSideBezier;
        }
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
    if (problem.empty()) problem = values.Problem(&lines);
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
