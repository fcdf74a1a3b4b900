// The Pro design file: one value per line, the model's own units, the note and
// the two Bezier switches of the preferences; 91 + 2n lines for n deck points.
#include <string>
#include <vector>

#include "model/design/Kayak.h"
#include "model/design/KayakFileLines.h"
#include "model/design/KayakFileValues.h"
#include "model/curves/MathMethods.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextInput.h"
#include "platform/TextOutput.h"

namespace {

// The lines of the file, in order.
std::vector<std::string> proLines(const Kayak& k) {
    using platform::Str;
    std::vector<std::string> out;
    auto put = [&](int32_t v) { out.push_back(Str(v)); };
    auto reserved = [&](int count) { out.insert(out.end(), static_cast<size_t>(count), "0"); };
    const CurveArea& ca = *k.CA;
    const Birdview& bv = *k.BV;
    const Sideview& sv = *k.SV;
    const XsecGroup& xg = *k.XG;
    out.push_back("ZentoroPro");
    out.push_back(k.sName);
    for (int32_t v : {ca.iEnter, ca.iLeave, ca.iLen, ca.iLocMaxArea, ca.iMaxArea, ca.iAb, ca.iAmb, ca.iAms, ca.iAs})
        put(v);
    reserved(4);
    for (int32_t v : {bv.iMaxSeamWth, bv.iLocMaxSeamWth, bv.iPb, bv.iPmb, bv.iPms, bv.iPs, bv.iMaxWL_Wth,
                      bv.iLocMaxWL_Wth, bv.iWb, bv.iWmb, bv.iWms, bv.iWs})
        put(v);
    reserved(4);
    for (int32_t v : {sv.iSeamHtBow, sv.iSeamHtLow, sv.iSeamHtStern, sv.iLocSeamHtLow, sv.iSb, sv.iSmb, sv.iSms,
                      sv.iSs, sv.iLocLowRk, sv.iDft, sv.iRb, sv.iRmb, sv.iRms, sv.iRs})
        put(v);
    reserved(4);
    for (int32_t v : {xg.iSideType, xg.iDeckType, xg.iPeak, bv.iMinKeelHalf, bv.iMinSeamHalf, xg.iFairArchDeck,
                      xg.iFairStraightSide, xg.iSideWatCp, xg.iSideSeamCp, xg.iDeckSeamCp, xg.iDeckPeakCp,
                      sv.iDeckSoft})
        put(v);
    reserved(4);
    out.push_back(KayakFileLines::RealText(xg.rMaxWatAng));
    out.push_back(KayakFileLines::RealText(xg.rMaxKeelAng));
    put(xg.iAreaTooSmallForAng);
    put(xg.iAddAngSide);
    reserved(3);
    out.push_back(k.sNote);
    put(MathMethods::iBooleanZeroOne(k.Prefer->DualDeckBezier));
    put(MathMethods::iBooleanZeroOne(k.Prefer->DualSideBezier));
    reserved(10);
    const int32_t n = sv.aiDeckLocHt.size();
    put(n);
    for (int32_t row = 0; row < n; ++row) {
        put(sv.aiDeckLocHt.get1(row));
        put(sv.aiDeckLocHt.get2(row));
    }
    reserved(5);  // the counts of five reserved lists, each empty
    return out;
}

// Reads lines 2 to the end into the record; false, with the reason kept by
// the lines, at the first line that is missing or not a number.
bool readPro(KayakFileLines& in, KayakFileValues& v) {
    in.Text("name", v.sName);
    in.Integer("entry", v.iEnter);
    in.Integer("exit", v.iLeave);
    in.Integer("length", v.iLen);
    in.Integer("location of the maximum area", v.iLocMaxArea);
    in.Integer("maximum sectional area", v.iMaxArea);
    in.Integer("bow area exponent", v.iAb);
    in.Integer("mid-bow area exponent", v.iAmb);
    in.Integer("mid-stern area exponent", v.iAms);
    in.Integer("stern area exponent", v.iAs);
    in.Skip(4);
    in.Integer("maximum seam width", v.iMaxSeamWth);
    in.Integer("location of the maximum seam width", v.iLocMaxSeamWth);
    in.Integer("bow seam exponent", v.iPb);
    in.Integer("mid-bow seam exponent", v.iPmb);
    in.Integer("mid-stern seam exponent", v.iPms);
    in.Integer("stern seam exponent", v.iPs);
    in.Integer("maximum waterline width", v.iMaxWL_Wth);
    in.Integer("location of the maximum waterline width", v.iLocMaxWL_Wth);
    in.Integer("bow waterline exponent", v.iWb);
    in.Integer("mid-bow waterline exponent", v.iWmb);
    in.Integer("mid-stern waterline exponent", v.iWms);
    in.Integer("stern waterline exponent", v.iWs);
    in.Skip(4);
    in.Integer("seam height at the bow", v.iSeamHtBow);
    in.Integer("lowest seam height", v.iSeamHtLow);
    in.Integer("seam height at the stern", v.iSeamHtStern);
    in.Integer("location of the lowest seam height", v.iLocSeamHtLow);
    in.Integer("bow seam height exponent", v.iSb);
    in.Integer("mid-bow seam height exponent", v.iSmb);
    in.Integer("mid-stern seam height exponent", v.iSms);
    in.Integer("stern seam height exponent", v.iSs);
    in.Integer("location of the deepest keel point", v.iLocLowRk);
    in.Integer("draft", v.iDft);
    in.Integer("bow rocker exponent", v.iRb);
    in.Integer("mid-bow rocker exponent", v.iRmb);
    in.Integer("mid-stern rocker exponent", v.iRms);
    in.Integer("stern rocker exponent", v.iRs);
    in.Skip(4);
    in.Integer("side shape", v.iSideType);
    in.Integer("deck shape", v.iDeckType);
    in.Integer("arch deck peak", v.iPeak);
    in.Integer("least keel half width", v.iMinKeelHalf);
    in.Integer("least seam half width", v.iMinSeamHalf);
    in.Integer("arch deck fairness", v.iFairArchDeck);
    in.Integer("straight side fairness", v.iFairStraightSide);
    in.Integer("side Bezier control at the waterline", v.iSideWatCp);
    in.Integer("side Bezier control at the seam", v.iSideSeamCp);
    in.Integer("deck Bezier control at the seam", v.iDeckSeamCp);
    in.Integer("deck Bezier control at the peak", v.iDeckPeakCp);
    in.Integer("deck softness", v.iDeckSoft);
    in.Skip(4);
    in.Real("waterline angle limit", v.rMaxWatAng);
    in.Real("keel angle limit", v.rMaxKeelAng);
    in.Integer("area too small for a waterline angle", v.iAreaTooSmallForAng);
    in.Integer("additional side angle", v.iAddAngSide);
    in.Skip(3);
    v.fHasNoteAndSwitches = true;
    in.Text("note", v.sNote);
    int32_t dualDeck = 0, dualSide = 0;
    in.Integer("dual control of the deck Bezier", dualDeck);
    in.Integer("dual control of the side Bezier", dualSide);
    v.DualDeckBezier = MathMethods::fNumberToBoolean(dualDeck);
    v.DualSideBezier = MathMethods::fNumberToBoolean(dualSide);
    in.Skip(10);
    const int32_t countLine = in.NextLineNumber();
    int32_t n = 0;
    if (!in.Integer("number of deck points", n)) return false;
    // Two lines a point and the five closing lines must follow.
    constexpr int32_t kClosing = 5;
    if (n < 0 || n > KayakFileLines::kMaxDeckPoints || 2 * n + kClosing > in.Remaining())
        return in.Fail("line " + std::to_string(countLine) + " names " + std::to_string(n) +
                       " deck points; the file does not hold that many.");
    v.deck.myRedim(n - 1);
    for (int32_t row = 0; row < n; ++row) {
        int32_t x = 0, y = 0;
        in.Integer("deck point location", x);
        in.Integer("deck point height", y);
        v.deck.set(row, x, y);
    }
    return in.Skip(kClosing);
}

}  // namespace

bool Kayak::OpenKayakPro(platform::TextInput& stream) { return KayakFileValues::ReadInto(*this, stream, readPro); }

bool Kayak::SaveKayakPro(const platform::Path& file) const {
    return KayakFileValues::WriteLines(file, proLines(*this));
}
