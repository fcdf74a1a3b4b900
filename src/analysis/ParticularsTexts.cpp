/*
 * Turns a design's hull results into the formatted texts of the particulars, keyed by control
 * name. Compute first refreshes the sections, displacement, waterplane, lateral plane and half
 * angles, then hands over to FromResults, which only reads what those steps left in the design.
 * FromResults fills the metric texts and coefficients first, then the imperial echoes that the
 * preference asks for. Volume stands apart and works from a weight alone.
 */
#include "analysis/ParticularsTexts.h"

#include <cmath>

#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/NumberText.h"

namespace ParticularsTexts {
namespace {

constexpr const char* kOne = "###,##0.0";
constexpr const char* kWhole = "###,##0";
constexpr const char* kThree = "###,##0.000";

// No divisor is 0 in a sound design; one that is gives no text rather than
// "INF" or "NaN".
std::string quotient(double numerator, double denominator, const char* mask) {
    // The exact zero test avoids the division; the finite test below it catches an overflowing
    // quotient or a numerator that is already NaN.
    if (denominator == 0.0) return std::string();
    const double q = numerator / denominator;
    return std::isfinite(q) ? platform::Format(q, mask) : std::string();
}

// Products of two lengths in mm can pass 32 bits on a long, wide hull.
double product(int32_t a, int32_t b) { return static_cast<double>(static_cast<int64_t>(a) * b); }

}  // namespace

const std::vector<std::string>& MetricNames() {
    static const std::vector<std::string> names = {
        "stLenMet",       "stWthMet",          "stWaterlineLenMet",    "stBeamAtWL_Met",     "stDftMet",
        "stCenterBuoyMet", "stCOB_WL_Len_",    "stLongCenterFloatMet", "stLCF_WL_Len_",      "stCenterLateralMet",
        "stWaterplaneMet", "stWaterPlaneCo_",  "stLateralPlaneMet",    "stLateralPlaneCo_",  "stTotWetSurMet",
        "stDispMet",      "stPrisC_",          "stBowPrisC_",          "stSternPrisC_",      "stMSC_",
        "stBC_",          "stHalfAngEnt_",     "stHalfAngExit_",       "stDispLenRatio_",    "stFatnessRatio_"};
    return names;
}

// The first eight names must stay in the order of the lengths array in FromResults, which pairs
// the two by index; the areas and the displacement that follow are set by name.
const std::vector<std::string>& ImperialNames() {
    static const std::vector<std::string> names = {
        "stLenImp",        "stWthImp",             "stWaterlineLenImp",  "stBeamAtWL_Imp",
        "stDftImp",        "stCenterBuoyImp",      "stLongCenterFloatImp", "stCenterLateralImp",
        "stWaterplaneImp", "stLateralPlaneImp",    "stTotWetSurImp",     "stDispImp"};
    return names;
}

const std::vector<std::string>& VolumeNames() {
    static const std::vector<std::string> names = {"stTotalVolume", "stTotalVolumeCubeM", "stTotalVolumeCubeFt",
                                                   "stTotalVolume_", "stTotalVolumeLbs"};
    return names;
}

Texts Compute(Kayak& k, int32_t imperial) {
    k.XG->UpdateAllXS();
    k.CA->CalcDispPrisCOB();
    k.BV->CalcWaterplane();
    k.SV->CalcLateralPlane();
    // The half angles read nothing the rows before them show, so computing them
    // first changes no text.
    k.BV->HalfAngleAutoCalc();
    return FromResults(k, imperial);
}

// Dereferences CA, BV, SV and XG untested, so all four must exist, and their results must be
// current or the texts will be stale.
Texts FromResults(const Kayak& k, int32_t imperial) {
    const CurveArea& ca = *k.CA;
    const Birdview& bv = *k.BV;
    const Sideview& sv = *k.SV;
    Texts t;
    const int32_t L = k.iLeave - k.iEnter;
    const double S = k.XG->rTotalWettedSurface();
    t["stLenMet"] = platform::Format(k.iLen * 0.1, kOne);
    t["stWthMet"] = platform::Format(bv.iMaxSeamWth * 0.1, kOne);
    t["stWaterlineLenMet"] = platform::Format(L * 0.1, kOne);
    t["stBeamAtWL_Met"] = platform::Format(bv.iMaxWL_Wth * 0.1, kOne);
    t["stDftMet"] = platform::Format(sv.iDft * 0.1, kOne);
    t["stCenterBuoyMet"] = platform::Format(ca.iCenterBuoy * 0.1, kOne);
    // Position as a percentage of the waterline length, measured from iEnter: with iEnter 200, a
    // centre at 2700 and L 5000 it is 100 * 2500 / 5000, shown as 50.0. Widening to 64 bits keeps
    // the subtraction from overflowing.
    t["stCOB_WL_Len_"] = quotient(100.0 * (static_cast<int64_t>(ca.iCenterBuoy) - k.iEnter), L, kOne);
    t["stLongCenterFloatMet"] = platform::Format(bv.iLongCenterFloat * 0.1, kOne);
    t["stLCF_WL_Len_"] = quotient(100.0 * (static_cast<int64_t>(bv.iLongCenterFloat) - k.iEnter), L, kOne);
    t["stCenterLateralMet"] = platform::Format(sv.iCenterLateralArea * 0.1, kOne);
    // Square millimetres to square centimetres. The wetted surface S is shown unscaled below
    // because it is already in square centimetres.
    t["stWaterplaneMet"] = platform::Format(bv.rWaterPlaneArea * 0.01, kWhole);
    t["stWaterPlaneCo_"] = quotient(bv.rWaterPlaneArea, product(bv.iMaxWL_Wth, L), kThree);
    t["stLateralPlaneMet"] = platform::Format(sv.rLateralPlaneArea * 0.01, kWhole);
    t["stLateralPlaneCo_"] = quotient(sv.rLateralPlaneArea, product(sv.iDft, L), kThree);
    t["stTotWetSurMet"] = platform::Format(S, kWhole);
    t["stDispMet"] = platform::Format(ca.rDisplacement * 0.001, kOne);
    t["stPrisC_"] = platform::Format(ca.rPrismaticCoefficient(), kThree);
    t["stBowPrisC_"] = platform::Format(ca.rBowPrismatic, kThree);
    t["stSternPrisC_"] = platform::Format(ca.rSternPrismatic, kThree);
    const double midshipDivisor = product(bv.iMaxWL_Wth, sv.iDft);
    // The 0.0 only keeps the division from happening; the block coefficient below tests the
    // divisor again and shows an empty text, not a zero.
    const double cm = midshipDivisor != 0.0 ? ca.iMaxArea / midshipDivisor : 0.0;
    t["stMSC_"] = quotient(ca.iMaxArea, midshipDivisor, kThree);
    t["stBC_"] = midshipDivisor != 0.0 ? platform::Format(cm * ca.rPrismaticCoefficient(), kThree) : std::string();
    t["stHalfAngEnt_"] = bv.sHalfAngleEntry;
    t["stHalfAngExit_"] = bv.sHalfAngleExit;
    // This length comes from the curve of areas' own iEnter and iLeave, not the design's as L
    // does. For 5000 mm it is 500 cm, cubed 125,000,000; a displacement of 100,000 then gives a
    // fatness ratio of 0.80.
    const double curveLengthCm3 = std::pow((ca.iLeave - ca.iEnter) * 0.1, 3.0);
    t["stDispLenRatio_"] = quotient(27870 * ca.rDisplacement, curveLengthCm3, "#,##0.0");
    t["stFatnessRatio_"] = quotient(1000 * ca.rDisplacement, curveLengthCm3, "#,##0.00");

    // Same order as the first eight entries of ImperialNames; a change to one needs the same
    // change in the other.
    const int32_t lengths[] = {k.iLen, bv.iMaxSeamWth, L, bv.iMaxWL_Wth,
                               sv.iDft, ca.iCenterBuoy, bv.iLongCenterFloat, sv.iCenterLateralArea};
    const std::vector<std::string>& imp = ImperialNames();
    // Preference 0 still creates every imperial key, with an empty text, whereas a value outside 0
    // to 2 leaves the keys absent from the map.
    if (imperial == 0) {
        for (const std::string& name : imp) t[name] = std::string();
    } else if (imperial == 1 || imperial == 2) {
        for (size_t i = 0; i < 8; ++i)
            t[imp[i]] = imperial == 1 ? GeneralMethods::sFeetInch(lengths[i]) : GeneralMethods::sDecimalFeet(lengths[i]);
        t["stWaterplaneImp"] = GeneralMethods::sDecimalFootSquared(platform::ToInt32(bv.rWaterPlaneArea));
        t["stLateralPlaneImp"] = GeneralMethods::sDecimalFootSquared(platform::ToInt32(sv.rLateralPlaneArea));
        // S times 100 returns to square millimetres, the unit in which the two areas above are
        // passed to the same function.
        t["stTotWetSurImp"] = GeneralMethods::sDecimalFootSquared(platform::ToInt32(S * 100));
        t["stDispImp"] = GeneralMethods::sLbsFromCM_Cube(ca.rDisplacement);
    }
    return t;
}

Texts Volume(double kg, int32_t imperial) {
    Texts t;
    t["stTotalVolume_"] = platform::Str(platform::RoundToInt32(kg)) + " kg";
    const double m3 = kg * 0.001;
    t["stTotalVolumeCubeM"] = platform::Format(m3, "###,##0.000");
    if (imperial == 0) {
        t["stTotalVolumeLbs"] = std::string();
        t["stTotalVolumeCubeFt"] = std::string();
    } else {
        t["stTotalVolumeLbs"] = GeneralMethods::sLbs(kg);
        t["stTotalVolumeCubeFt"] = platform::Format(m3 * 35.314667, "###,##0.00") + " ft^3";
    }
    return t;
}

}  // namespace ParticularsTexts
