#pragma once
// Shared small routines: date-time stamps and file names, unit display,
// questions, colours.
#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/TypedArray.h"

class Palette;

namespace platform {
class Graphics;
}

namespace GeneralMethods {

// ---- Date-time stamps and file names ----
// Compact stamp for the front of a file name, from one reading of the clock:
// 1 YYMMDD, 2 YYMMDD_hh, 3 YYMMDD_hhmm, 4 YYMMDD_hhmmss, 5 YYMMDDhhmm, other as 4.
std::string sAlphaDateTime(int32_t form);
// "MM/DD/YY  hh:mm" and "MM/DD/YY  hh:mm:ss" for lines inside files.
std::string sNowMoDyYrHrMn();
std::string sNowMoDyYrHrMnSc();
// "hh:mm:ss".
std::string sAlphaTime();
// ':' '/' and ' ' become '_'; the result is cut to `length` characters.
std::string rsCorrectFileName(const std::string& text, int32_t length);

}  // namespace GeneralMethods

namespace GeneralMethods {

// ---- Superellipse power primitives ----
// Exponents are whole hundredths: the cosine is raised to 1 / (e / 100), the sine
// to 100 / e. The thresholds are strict and deliberately a hair off pi/2 so that
// searches approaching a curve's extreme land exactly on it.
double rCosRadianExp(double angle, int32_t exponent);
double rSinRadianExp(double angle, int32_t exponent);
double rCosDegreeExp(int32_t angle, int32_t exponent);
double rSinDegreeExp(int32_t angle, int32_t exponent);

}  // namespace GeneralMethods

namespace GeneralMethods {

// ---- Metric and imperial display strings ----
// Imperial echoes of metric values; a zero length or area gives the empty text.
// Inches below 1 m ("39.3\""), feet and whole inches from 1 m on ("3' 3\"").
std::string sFeetInch(double mm);
// Decimal feet ending in "'".
std::string sDecimalFeet(int32_t mm);
// Square inches ending in " in^2".
std::string sDecimal_InchSquared(int32_t mm2);
// Square feet ending in " ft^2"; areas below 0.01 ft^2 in " in^2".
std::string sDecimalFootSquared(int32_t mm2);
// Pounds ending in " lbs" of a mass in kilograms, and of a volume of water in cm^3.
std::string sLbs(double kg);
std::string sLbsFromCM_Cube(double cm3);
// Centimetres with 0 to 6 decimals (any other count: 2), no grouping.
std::string sMm2Cm(double mm, int32_t decimals);
// Nearest whole degree; NaN gives 0.
int32_t Radian2IntegerDegree(double radians);

// ---- Questions, window queries and small helpers ----
// Modal questions through the dialog channel of App. defaultButton 1 is the first
// button (Yes/OK), 2 the second, anything else none. True for Yes/OK; a window
// closed any other way answers No/Cancel.
bool fYesNo(const std::string& message, int32_t defaultButton, const std::string& title);
bool fOKCancel(const std::string& message, int32_t defaultButton, const std::string& title);
bool CurveAreaWindowIsOpen();
bool SideviewWindowIsOpen();
// Erases the whole canvas to its background.
void ClearCanvas(platform::Graphics& canvas);
// The last of first, first + step, ... that does not pass last; step 0 gives first.
int32_t iLastSliceToDraw(int32_t first, int32_t last, int32_t step);
// value + digit * 10^(position - 1); position 1 or less is the units place.
// Saturates instead of overflowing.
int32_t rjLongStore(int32_t value, int32_t position, int32_t digit);
// Index of value in an ascending array by halving, or -1.
int32_t FindInSortedArray(const platform::IntArray& array, int32_t value);

// ---- Colour helpers ----
// Paler or richer colours of the same hue, by moving saturation and value.
platform::Color FadeColor(platform::Color colour);
platform::Color FadeLessColor(platform::Color colour);
platform::Color EnrichColor(platform::Color colour);
platform::Color EnrichLessColor(platform::Color colour);
// Fog: at 0 % the colour, at 100 % value 1 and saturation at most 0.15.
platform::Color FadePercentColor(platform::Color colour, int32_t percent);
// Sets the palette's contourColor to contour step n (1..12), else black.
void colorContour(Palette& pal, int32_t n);

}  // namespace GeneralMethods
