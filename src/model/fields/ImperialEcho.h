#pragma once
// The imperial echo beside a metric field or readout, by the unit preference:
// the text a window shows next to a length or an area in millimetres.
#include <cstdint>
#include <optional>
#include <string>

namespace ImperialEcho {

// The echo of a length in mm by the unit preference: 0 the empty text, 1 feet
// and inches, 2 decimal feet; nothing for any other preference (the echo keeps
// its text).
std::optional<std::string> LengthEcho(double mm, int32_t imperial);
// The same for an area in whole mm²: square inches or square feet.
std::optional<std::string> AreaEcho(int32_t mm2, int32_t imperial);

}  // namespace ImperialEcho
