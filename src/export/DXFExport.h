#pragma once
// The whole DXF export of a design, stage after stage, for the output
// window's "Create DXF" button: the window hands over its model, the design and
// a progress callback, and shows nothing of its own.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Files.h"

class DXF;
class Kayak;

namespace DXFExport {

// Accuracies of the slider position v (0 to 100): section xs = (10 - sqrt(v)) * 3
// + 0.1, profile xs / 2; a higher position gives a finer mesh.
struct Accuracies {
    double profile;
    double section;
};
Accuracies FromSlider(int32_t position);

// The progress callback gets 10, 30 and 90 as the stages begin (show the bar
// at that value and repaint it at once), then kHideProgress.
inline constexpr int32_t kHideProgress = -1;
using Progress = std::function<void(int32_t)>;

// Runs one export of the design (its sections up to date) with the model's
// settings and writes the file into "StrakeonDXF". The model's arrays are
// emptied before and after, whatever happens. A failure anywhere is reported
// once as "DXF export failed: ..." and gives nothing; no file is replaced then.
std::optional<platform::Path> Export(DXF& model, Kayak& design, const Progress& progress);

}  // namespace DXFExport
