#pragma once
// The curve-of-areas window's rules that need no widget: the texts of its
// readouts and imperial echoes, and the arithmetic of its graph (click to
// location, the stations of the limit area).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CurveAreaText {

// num / den in the picture; the empty text where den is 0 or the quotient is
// not a number, so no infinity or NaN ever reaches the screen.
std::string Ratio(double num, double den, const char* picture);

// The echo of a length in mm by the unit preference: 0 the empty text, 1 feet
// and inches, 2 decimal feet; nothing for any other preference (the echo keeps
// its text).
std::optional<std::string> LengthEcho(double mm, int32_t imperial);
// The same for an area in whole mm²: square inches or square feet.
std::optional<std::string> AreaEcho(int32_t mm2, int32_t imperial);
// The same for a displacement in cm³: pounds in both imperial units.
std::optional<std::string> WeightEcho(double cm3, int32_t imperial);

// The waterline length in cm, whole when it is a whole number of centimetres.
std::string WaterlineLength(int32_t lwlMm);

// The location a click at column x of a graph `width` pixels wide stands for on
// a hull of `length` mm: length × x / width rounded, then to the nearest 10 mm
// (halves upwards), held within 0 .. length.
int32_t ClickLocation(int32_t length, int32_t x, int32_t width);

// The stations of the limit area: entry + 50, entry + 100, ... while not past
// exit + 50, the first one past the length taken at the length and ending the run.
std::vector<int32_t> LimitStations(int32_t entry, int32_t exit, int32_t length);

}  // namespace CurveAreaText
