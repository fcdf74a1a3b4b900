#pragma once
// The design in the units and codes of an external drag-estimation spreadsheet:
// feet, square feet, inches, salt-water pounds, degrees and small codes, each
// keyed by the name of the field that shows it, the metric counterparts beside
// them, and the 23 cells joined by tabs for pasting at the sheet's cell A9.
#include <cstdint>
#include <map>
#include <string>

class Kayak;

namespace DragSpreadsheet {

struct Values {
    std::map<std::string, std::string> texts;  // fields and counterparts by control name
    std::string row;                           // 23 cells, 22 tabs, no line end
};

// Brings the sections (when stale), the centre of buoyancy with the prismatic
// coefficients and the half angles up to date, then computes every value. A
// quotient whose divisor is 0 gives an empty cell; the cell count stays 23.
Values Compute(Kayak& design);
// The values from the results as they stand, nothing recomputed.
Values FromResults(const Kayak& design);

// Overall beam over waterline beam: below 1.015 "0", below 1.04 "1", else "2"
// (an infinite or undefined ratio too).
std::string FlareCode(double ratio);
// A prismatic coefficient as held (single precision, widened): below 0.515 "-2",
// below 0.53 "-1", below 0.55 "0", up to 0.565 "1", else "2".
std::string FinenessCode(float prismatic);
// The name as one cell: tabs and line breaks become spaces.
std::string NameCell(const std::string& name);

}  // namespace DragSpreadsheet
