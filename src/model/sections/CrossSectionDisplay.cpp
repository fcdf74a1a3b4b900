// The section's values in one message, for diagnosing a failed bottom.
#include <string>

#include "model/sections/CrossSection.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

// Reads the stored fields as they stand and recomputes no geometry, so the message shows the state
// the section was left in.
void CrossSection::DisplayParameters() {
    using platform::Format;
    using platform::Str;
    std::string text;
    // Appends to the one text by reference; each label brings its own trailing space.
    const auto line = [&text](const char* label, const std::string& value) {
        text += label;
        text += value;
        text += '\r';
    };
    line("iPoint (mm) ", Str(iPoint));
    // The cast comes before the division to keep the tenth: 1234 mm gives 123.4, where
    // whole-number division would give 123.
    line("iPoint (cm) ", Str(static_cast<double>(iPoint) / 10.0));
    line("rDeckHt ", Format(rDeckHt, "#0.0"));
    line("rSeamHt ", Format(rSeamHt, "#0.0"));
    line("rSeamHalfWth ", Format(rSeamHalfWth, "#0.0"));
    line("rWatHalfWth ", Format(rWatHalfWth, "#0.0"));
    // When negative, the side starts at height -rDraft and half-breadth rMinHalfKeel instead of at
    // the waterline point.
    line("rDraft ", Format(rDraft, "#0.0"));
    line("Area ", Format(rArea, "#0.0"));
    line("rIsoAngle ", Format(rIsoAngle, "#0.0"));
    line("rQuadAngle ", Format(rQuadAngle, "#0.0"));
    line("rQuadChord ", Format(rQuadChord, "#0.0"));
    line("rQuadDiaArcArea ", Format(rQuadDiaArcArea, "#0.0"));
    line("rQuadIsoArcArea ", Format(rQuadIsoArcArea, "#0.0"));
    line("rQuadArea ", Format(rQuadArea, "#0.0"));
    line("rQuadNearCorner ", Format(rQuadNearCorner, "#0.0"));
    line("X_ip ", Format(X_ip, "-#0.0"));
    line("Y_ip ", Format(Y_ip, "-#0.0"));
    line("X_sp ", Format(X_sp, "-#0.0"));
    line("Y_sp ", Format(Y_sp, "-#0.0"));
    // The hull outline branches on this: 6 is one straight run, 12 and 13 meet at a corner.
    line("TypeBottom ", Str(iTypeBottom));
    line("Typeintersection ", Str(iTypeIntersection));
    line("ActualWatAngle ", Str(rActualWatAng));
    line("Wet Surface ", Str(rWetSurOneSec));
    platform::ShowMessage(text);
}
