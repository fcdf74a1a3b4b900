#pragma once
// Shared small routines: date-time stamps and file names, unit display,
// questions, colours.
#include <cstdint>
#include <string>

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
