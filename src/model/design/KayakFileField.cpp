/*
 * Lays out both design file formats as one constant table and gives the limits its rows use.
 * KayakFileValues walks the rows in order to read and write, and keeps each value in a slot with
 * the same index as its row, so inserting, moving or removing a row shifts every later line of the
 * formats that hold it. A label is also the key under which KayakFileLines keeps a line's text for
 * messages, so two rows must not share one. Limits are in the model's units whichever format is
 * read, and anchored limits become numbers only after the whole file has been taken.
 */
#include "model/design/KayakFileField.h"

#include "model/design/DesignLimits.h"

namespace {

using F = KayakFileField;
using A = KayakFileField::Anchor;
using C = KayakFileField::Classic;
using Range = KayakFileField::Range;

// The ranges the windows' fields, arrows, order rules and consistency passes
// leave each value in (DesignLimits), so that the reader takes every design
// the windows can make.
namespace L = DesignLimits;
// Bounds the entry as well as the length. The entry's bound is loose on purpose of order:
// KayakFileValues::Problem() checks separately that the entry lies before the exit and the exit
// before the length.
constexpr double kMaxLength = L::kLongest;
// The false is what counts: Problem() passes over such a row before it looks at the two zeros. It
// is written out only where a reserved line count has to follow the range in the row.
constexpr Range kUnchecked{0, 0, false};
// In hundredths, as the model holds exponents: a Classic line of 0.75 is read as 75 before it
// meets these limits.
constexpr Range kExponent{L::kExponent.min, L::kExponent.max};
// In millimetres. For a Classic file the check first rounds both limits to whole centimetres, as
// the writer rounds the value: a limit of 457 would count as 460.
constexpr Range kSeamHeight{L::kLowestSeam, L::kMostEndHeight};
// Plain whole numbers with no unit in either format. The 5 that readClassic puts in for a sponson
// side is the middle of this range.
constexpr Range kBezierControl{1, 9};
// Limits of the half width, though the Classic line holds the full one. A line of 50 is checked as
// 25, and a message shows these limits doubled to match the line.
constexpr Range kHalfWidth{L::kLeastHalfWidth.min, L::kLeastHalfWidth.max};
constexpr Range kWidth{L::kWidth.min, L::kWidth.max};
constexpr Range kWaterlineWidth{L::kNarrowestWaterline, L::kWidth.max};
// The bare anchor becomes a bound with offset 0, so the upper limit is the length read from the
// same file: with a length of 5200, locations from 0 to 5200 pass. Problem() checks the length
// itself first, so this limit never rests on a length that was refused.
constexpr Range kInHull{0, A::Length};
// Between entry and exit, where the curves of the waterline and the keel meet:
// the order rule keeps a location there and lets it reach either end.
constexpr Range kInWaterline{{A::Entry, 0}, {A::Exit, 0}};
// The constraints window shows whole degrees; half a degree each way takes the
// radians of any of them.
constexpr double kDegree = 0.017453292519943295;
// Compared as real numbers and never rounded for a Classic file, since both formats hold the
// angles in radians. Limits of 60 and 90 degrees would give about 1.0385 to 1.5795.
constexpr Range kAngle{(L::kAngleDegrees.min - 0.5) * kDegree, (L::kAngleDegrees.max + 0.5) * kDegree};

// In file order; a reserved line count is the number of lines after the value.
constexpr KayakFileField kFields[] = {
    // label, member, Classic unit, range, reserved lines after it in the Pro and Classic file
    {"name", &Kayak::sName},
    {"entry", F::Shared{&Kayak::iEnter, &CurveArea::iEnter}, C::Centimetres, {L::kEntryBehindBow, kMaxLength}},
    {"exit", F::Shared{&Kayak::iLeave, &CurveArea::iLeave}, C::Centimetres,
     {L::kEntryBehindBow, {A::Length, -L::kExitBeforeStern}}},
    {"length", F::Shared{&Kayak::iLen, &CurveArea::iLen}, C::Centimetres, {L::kShortest, kMaxLength}},
    {"location of the maximum area", &CurveArea::iLocMaxArea, C::Centimetres, kInWaterline},
    {"maximum sectional area", &CurveArea::iMaxArea, C::SquareCentimetres, {0, L::kMaxAreaAlwaysRead}},
    {"bow area exponent", &CurveArea::iAb, C::Fraction, kExponent},
    {"mid-bow area exponent", &CurveArea::iAmb, C::Fraction, kExponent},
    {"mid-stern area exponent", &CurveArea::iAms, C::Fraction, kExponent},
    {"stern area exponent", &CurveArea::iAs, C::Fraction, kExponent, 4},
    {"maximum seam width", &Birdview::iMaxSeamWth, C::Centimetres, kWidth},
    {"location of the maximum seam width", &Birdview::iLocMaxSeamWth, C::Centimetres, kInHull},
    {"bow seam exponent", &Birdview::iPb, C::Fraction, kExponent},
    {"mid-bow seam exponent", &Birdview::iPmb, C::Fraction, kExponent},
    {"mid-stern seam exponent", &Birdview::iPms, C::Fraction, kExponent},
    {"stern seam exponent", &Birdview::iPs, C::Fraction, kExponent},
    {"maximum waterline width", &Birdview::iMaxWL_Wth, C::Centimetres, kWaterlineWidth},
    {"location of the maximum waterline width", &Birdview::iLocMaxWL_Wth, C::Centimetres, kInWaterline},
    {"bow waterline exponent", &Birdview::iWb, C::Fraction, kExponent},
    {"mid-bow waterline exponent", &Birdview::iWmb, C::Fraction, kExponent},
    {"mid-stern waterline exponent", &Birdview::iWms, C::Fraction, kExponent},
    {"stern waterline exponent", &Birdview::iWs, C::Fraction, kExponent, 4},
    {"seam height at the bow", &Sideview::iSeamHtBow, C::Centimetres, kSeamHeight},
    {"lowest seam height", &Sideview::iSeamHtLow, C::Centimetres, kSeamHeight},
    {"seam height at the stern", &Sideview::iSeamHtStern, C::Centimetres, kSeamHeight},
    {"location of the lowest seam height", &Sideview::iLocSeamHtLow, C::Centimetres, kInHull},
    {"bow seam height exponent", &Sideview::iSb, C::Fraction, kExponent},
    {"mid-bow seam height exponent", &Sideview::iSmb, C::Fraction, kExponent},
    {"mid-stern seam height exponent", &Sideview::iSms, C::Fraction, kExponent},
    {"stern seam height exponent", &Sideview::iSs, C::Fraction, kExponent},
    {"location of the deepest keel point", &Sideview::iLocLowRk, C::Centimetres, kInWaterline},
    {"draft", &Sideview::iDft, C::Centimetres, {L::kDraft.min, L::kDraft.max}, 0, 2, F::Gap::DisplayPreferences},
    {"bow rocker exponent", &Sideview::iRb, C::Fraction, kExponent},
    {"mid-bow rocker exponent", &Sideview::iRmb, C::Fraction, kExponent},
    {"mid-stern rocker exponent", &Sideview::iRms, C::Fraction, kExponent},
    {"stern rocker exponent", &Sideview::iRs, C::Fraction, kExponent, 4},
    {"side shape", &XsecGroup::iSideType, C::Same, {0, 4}},
    {"deck shape", &XsecGroup::iDeckType, C::Same, {0, 2}},
    {"arch deck peak", &XsecGroup::iPeak, C::Same, {0, 30}},
    {"least keel half width", &Birdview::iMinKeelHalf, C::FullWidth, kHalfWidth},
    {"least seam half width", &Birdview::iMinSeamHalf, C::FullWidth, kHalfWidth},
    {"arch deck fairness", &XsecGroup::iFairArchDeck, C::Centimetres, {5, 100}},
    {"straight side fairness", &XsecGroup::iFairStraightSide, C::Centimetres, {10, 100}},
    {"side Bezier control at the waterline", &XsecGroup::iSideWatCp, C::Same, kBezierControl},
    {"side Bezier control at the seam", &XsecGroup::iSideSeamCp, C::Same, kBezierControl},
    {"deck Bezier control at the seam", &XsecGroup::iDeckSeamCp, C::Same, kBezierControl},
    {"deck Bezier control at the peak", &XsecGroup::iDeckPeakCp, C::Same, kBezierControl},
    {"deck softness", &Sideview::iDeckSoft, C::Same, {1, 10}, 4, 23, F::Gap::FixedValues},
    {"waterline angle limit", &XsecGroup::rMaxWatAng, C::Same, kAngle},
    {"keel angle limit", &XsecGroup::rMaxKeelAng, C::Same, kAngle, 0, 3},
    {"area too small for a waterline angle", &XsecGroup::iAreaTooSmallForAng, C::Fraction,
     {L::kAreaTooSmall.min, L::kAreaTooSmall.max}},
    {"additional side angle", &XsecGroup::iAddAngSide, C::Same,
     {L::kAdditionalSideAngle.min, L::kAdditionalSideAngle.max}, 3, 3},
    {"note", &Kayak::sNote, C::Absent},
    {"dual control of the deck Bezier", &DesignPreferences::DualDeckBezier, C::Absent},
    {"dual control of the side Bezier", &DesignPreferences::DualSideBezier, C::Absent, kUnchecked, 10},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and rely on a row's index staying the same between reading, checking and applying.
std::span<const KayakFileField> KayakFileField::All() { return kFields; }
