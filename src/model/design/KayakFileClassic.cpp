// The Classic design file of the earlier edition: one value per line, whole
// centimetres and square centimetres, exponents as fractions, no note; 87 + 2n
// lines for n deck points.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Pref.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "model/design/KayakFileLines.h"
#include "model/design/KayakFileValues.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextInput.h"
#include "platform/TextOutput.h"

namespace {

// The lines of the file, in order.
std::vector<std::string> classicLines(const Kayak& k) {
    using platform::Str;
    std::vector<std::string> out;
    auto put = [&](int32_t v) { out.push_back(Str(v)); };
    // Millimetres to whole centimetres, square millimetres to whole square centimetres.
    auto cm = [&](int32_t mm) { out.push_back(Str(platform::RoundToInt32(mm / 10.0))); };
    auto cm2 = [&](int32_t mm2) { out.push_back(Str(platform::RoundToInt32(mm2 / 100.0))); };
    // Hundredths as a fraction, not rounded.
    auto fraction = [&](int32_t hundredths) { out.push_back(KayakFileLines::RealText(hundredths / 100.0)); };
    auto zeros = [&](int count) { out.insert(out.end(), static_cast<size_t>(count), "0"); };
    const CurveArea& ca = *k.CA;
    const Birdview& bv = *k.BV;
    const Sideview& sv = *k.SV;
    const XsecGroup& xg = *k.XG;
    out.push_back("Zentoro");
    out.push_back(k.sName);
    for (int32_t v : {ca.iEnter, ca.iLeave, ca.iLen, ca.iLocMaxArea}) cm(v);
    cm2(ca.iMaxArea);
    for (int32_t v : {ca.iAb, ca.iAmb, ca.iAms, ca.iAs}) fraction(v);
    cm(bv.iMaxSeamWth);
    cm(bv.iLocMaxSeamWth);
    for (int32_t v : {bv.iPb, bv.iPmb, bv.iPms, bv.iPs}) fraction(v);
    cm(bv.iMaxWL_Wth);
    cm(bv.iLocMaxWL_Wth);
    for (int32_t v : {bv.iWb, bv.iWmb, bv.iWms, bv.iWs}) fraction(v);
    for (int32_t v : {sv.iSeamHtBow, sv.iSeamHtLow, sv.iSeamHtStern, sv.iLocSeamHtLow}) cm(v);
    for (int32_t v : {sv.iSb, sv.iSmb, sv.iSms, sv.iSs}) fraction(v);
    cm(sv.iLocLowRk);
    cm(sv.iDft);
    // Display preferences, one digit each: units the bow side, hundreds the imperial echo.
    const Pref* prefer = App::Get().Prefer;
    int32_t display = 0;
    display = GeneralMethods::rjLongStore(display, 1, prefer ? prefer->BowSternLeftRight : 0);
    display = GeneralMethods::rjLongStore(display, 2, 0);
    display = GeneralMethods::rjLongStore(display, 3, prefer ? prefer->Imperial : 1);
    put(display);
    zeros(1);
    for (int32_t v : {sv.iRb, sv.iRmb, sv.iRms, sv.iRs}) fraction(v);
    put(xg.iSideType);
    put(xg.iDeckType);
    put(xg.iPeak);
    // Least widths as full widths, whole millimetres.
    out.push_back(Str(int64_t{2} * bv.iMinKeelHalf));
    out.push_back(Str(int64_t{2} * bv.iMinSeamHalf));
    cm(xg.iFairArchDeck);
    cm(xg.iFairStraightSide);
    for (int32_t v : {xg.iSideWatCp, xg.iSideSeamCp, xg.iDeckSeamCp, xg.iDeckPeakCp, sv.iDeckSoft}) put(v);
    for (double fixed : {0.6, 0.5, 0.8, 0.7, 0.4, 0.8, 0.7}) out.push_back(KayakFileLines::RealText(fixed));
    zeros(16);
    out.push_back(KayakFileLines::RealText(xg.rMaxWatAng));
    out.push_back(KayakFileLines::RealText(xg.rMaxKeelAng));
    zeros(3);
    fraction(xg.iAreaTooSmallForAng);
    put(xg.iAddAngSide);
    zeros(3);
    const int32_t n = sv.aiDeckLocHt.size();
    put(n);
    for (int32_t row = 0; row < n; ++row) {
        cm(sv.aiDeckLocHt.get1(row));
        cm(sv.aiDeckLocHt.get2(row));
    }
    zeros(2);
    return out;
}

// Reads lines 2 to the last deck point into the record, in model units; false,
// with the reason kept by the lines, at the first line that is missing or not a
// number. The two closing lines are not read.
bool readClassic(KayakFileLines& in, KayakFileValues& v) {
    auto mm = [&](const char* what, int32_t& out) { in.Scaled(what, 10.0, out); };
    auto hundredths = [&](const char* what, int32_t& out) { in.Scaled(what, 100.0, out); };
    in.Text("name", v.sName);
    mm("entry", v.iEnter);
    mm("exit", v.iLeave);
    mm("length", v.iLen);
    mm("location of the maximum area", v.iLocMaxArea);
    hundredths("maximum sectional area", v.iMaxArea);
    hundredths("bow area exponent", v.iAb);
    hundredths("mid-bow area exponent", v.iAmb);
    hundredths("mid-stern area exponent", v.iAms);
    hundredths("stern area exponent", v.iAs);
    mm("maximum seam width", v.iMaxSeamWth);
    mm("location of the maximum seam width", v.iLocMaxSeamWth);
    hundredths("bow seam exponent", v.iPb);
    hundredths("mid-bow seam exponent", v.iPmb);
    hundredths("mid-stern seam exponent", v.iPms);
    hundredths("stern seam exponent", v.iPs);
    mm("maximum waterline width", v.iMaxWL_Wth);
    mm("location of the maximum waterline width", v.iLocMaxWL_Wth);
    hundredths("bow waterline exponent", v.iWb);
    hundredths("mid-bow waterline exponent", v.iWmb);
    hundredths("mid-stern waterline exponent", v.iWms);
    hundredths("stern waterline exponent", v.iWs);
    mm("seam height at the bow", v.iSeamHtBow);
    mm("lowest seam height", v.iSeamHtLow);
    mm("seam height at the stern", v.iSeamHtStern);
    mm("location of the lowest seam height", v.iLocSeamHtLow);
    hundredths("bow seam height exponent", v.iSb);
    hundredths("mid-bow seam height exponent", v.iSmb);
    hundredths("mid-stern seam height exponent", v.iSms);
    hundredths("stern seam height exponent", v.iSs);
    mm("location of the deepest keel point", v.iLocLowRk);
    mm("draft", v.iDft);
    in.Skip(2);  // the display preferences are not applied, and a reserved line
    hundredths("bow rocker exponent", v.iRb);
    hundredths("mid-bow rocker exponent", v.iRmb);
    hundredths("mid-stern rocker exponent", v.iRms);
    hundredths("stern rocker exponent", v.iRs);
    in.Integer("side shape", v.iSideType);
    in.Integer("deck shape", v.iDeckType);
    in.Integer("arch deck peak", v.iPeak);
    double keelWidth = 0.0, seamWidth = 0.0;
    // Full widths on the line, half widths in the model.
    if (in.Real("least keel width", keelWidth)) {
        v.iMinKeelHalf = platform::ToInt32(keelWidth / 2.0);
        in.Label("least keel half width", 0.5);
    }
    if (in.Real("least seam width", seamWidth)) {
        v.iMinSeamHalf = platform::ToInt32(seamWidth / 2.0);
        in.Label("least seam half width", 0.5);
    }
    mm("arch deck fairness", v.iFairArchDeck);
    mm("straight side fairness", v.iFairStraightSide);
    in.Integer("side Bezier control at the waterline", v.iSideWatCp);
    in.Integer("side Bezier control at the seam", v.iSideSeamCp);
    in.Integer("deck Bezier control at the seam", v.iDeckSeamCp);
    in.Integer("deck Bezier control at the peak", v.iDeckPeakCp);
    in.Integer("deck softness", v.iDeckSoft);
    // The earlier edition's sponson side is read as a Bezier side with middle controls.
    if (v.iSideType == 3) {
        v.iSideWatCp = 5;
        v.iSideSeamCp = 5;
        v.iSideType = 2;
    }
    in.Skip(23);
    in.Real("waterline angle limit", v.rMaxWatAng);
    in.Real("keel angle limit", v.rMaxKeelAng);
    in.Skip(3);
    hundredths("area too small for a waterline angle", v.iAreaTooSmallForAng);
    in.Integer("additional side angle", v.iAddAngSide);
    in.Skip(3);
    const int32_t countLine = in.NextLineNumber();
    int32_t n = 0;
    if (!in.Integer("number of deck points", n)) return false;
    if (n < 0 || n > KayakFileLines::kMaxDeckPoints || 2 * n > in.Remaining())
        return in.Fail("line " + std::to_string(countLine) + " names " + std::to_string(n) +
                       " deck points; the file does not hold that many.");
    v.deck.myRedim(n - 1);
    for (int32_t row = 0; row < n; ++row) {
        int32_t x = 0, y = 0;
        mm("deck point location", x);
        mm("deck point height", y);
        v.deck.set(row, x, y);
    }
    return !in.Failed();
}

}  // namespace

bool Kayak::OpenKayakClassic(platform::TextInput& stream) { return KayakFileValues::ReadInto(*this, stream, readClassic); }

bool Kayak::SaveKayakClassic(const platform::Path& file) const {
    return KayakFileValues::WriteLines(file, classicLines(*this));
}
