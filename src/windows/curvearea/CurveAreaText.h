#pragma once
// The curve-of-areas window's rules that need no widget: the texts of its
// readouts and imperial echoes, and the arithmetic of its graph (the stations
// of the limit area).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace CurveAreaText {

// num / den in the picture; the empty text where den is 0 or the quotient is
// not a number, so no infinity or NaN ever reaches the screen.
std::string Ratio(double num, double den, const char* picture);

// The echo of a displacement in cm³ by the unit preference: 0 the empty text,
// pounds in both imperial units; nothing for any other preference. The length
// and area echoes are the location panel's (LocationPanel).
std::optional<std::string> WeightEcho(double cm3, int32_t imperial);

// The note shown while some sections cannot hold the curve's area: the
// stations (cm) as runs, and the volume the hull lacks in kg, with pounds
// under both imperial units. Empty when every section holds its area, or when
// the hull lacks less than kLeastShownLackCm3 (0.05 kg, the least that reads
// 0.1 kg): the design then holds its displacement as far as the window shows.
inline constexpr double kLeastShownLackCm3 = 50.0;
std::string ShortfallNote(const std::vector<int32_t>& stations, double volumeCm3, int32_t imperial);
// In place of that note while the sections are being computed again.
std::string SectionsPendingNote();

// The waterline length in cm, whole when it is a whole number of centimetres.
std::string WaterlineLength(int32_t lwlMm);

// The stations of the limit area: entry + 50, entry + 100, ... while not past
// exit + 50, the first one past the length taken at the length and ending the run.
std::vector<int32_t> LimitStations(int32_t entry, int32_t exit, int32_t length);

}  // namespace CurveAreaText
