#pragma once
// The units of the righting-arm graph's texts. The curve is always drawn in
// centimetres of righting arm; the unit changes the axis caption, the two range
// labels and the heel readout. The moments are those of the hull floating at
// the test weight T (kg): T × GZ × 0.01 metre-kilograms, and T × 2.204623 ×
// GZ × 0.0328084 foot-pounds, rounded to whole numbers.
#include <cstdint>
#include <string>

namespace StabilityUnits {

inline constexpr int32_t kRows = 4;
// The pop-up's items and the matching axis captions, by row 0..3.
const char* Item(int32_t row);
const char* Caption(int32_t row);

// A range end v (whole cm) in the unit; empty for no row.
std::string ConvertGZ_Unit(int32_t row, int32_t v, double testWt);
// The unit part of the heel readout (" GZ: 2.50", " RM: 18.0") for a righting
// arm in cm; empty for no row.
std::string UnitReadout(int32_t row, double gzCm, double testWt);
// The readout in the graph's lower left corner: "Angle: h" and the unit part at
// a heel h other than 0; at heel 0 with a known curve the upright centre of
// buoyancy (mm) in cm; otherwise nothing.
std::string HeelReadout(int32_t row, int32_t heel, double gzCm, double testWt, bool known, double flatCentroidY);

}  // namespace StabilityUnits
