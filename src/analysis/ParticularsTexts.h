#pragma once
// The particulars of a design as the particulars window shows them: each text
// keyed by the name of the static text that shows it. The particulars file
// copies these texts, so their formats are also the file's.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Kayak;

namespace ParticularsTexts {

using Texts = std::map<std::string, std::string>;

// The 25 metric and coefficient texts, in the order they are written.
const std::vector<std::string>& MetricNames();
// The twelve imperial echoes, in the order they are written.
const std::vector<std::string>& ImperialNames();
// The five volume controls (the caption first), in the order they are shown.
const std::vector<std::string>& VolumeNames();

// Brings the results the particulars read up to date (the sections when stale;
// centre of buoyancy, waterplane and lateral plane always), then computes the
// metric texts and, by the preference (0 empty, 1 feet and inches, 2 decimal
// feet; any other: none written), the imperial ones. The half angles are
// computed anew between the block coefficient and the half-angle texts. A
// quotient whose divisor is 0 gives an empty text.
Texts Compute(Kayak& design, int32_t imperial);
// The texts from the results as they stand, nothing recomputed.
Texts FromResults(const Kayak& design, int32_t imperial);

// The volume texts of a total of `kg` kilograms of fresh water: kilograms and
// cubic metres always, pounds and cubic feet under preferences other than 0
// (empty under 0).
Texts Volume(double kg, int32_t imperial);

}  // namespace ParticularsTexts
