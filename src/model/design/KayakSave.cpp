/*
 * Turns a design into the text lines of the chosen format and passes them to the shared file
 * writer, whose answer is returned unchanged.
 */
#include "model/design/KayakSave.h"

#include "model/design/Kayak.h"
#include "model/design/KayakFileValues.h"

namespace KayakSave {

bool Write(const Kayak& design, const platform::Path& file, bool classic, platform::TextOutput::Existing existing,
           const platform::FileNames::StampedShape& shape, bool* toldWhere) {
    const auto format = classic ? KayakFileValues::Format::Classic : KayakFileValues::Format::Pro;
    // The lines are complete before the writer is called.
    return KayakFileValues::WriteLines(file, KayakFileValues::Lines(design, format), existing, shape, toldWhere);
}

}  // namespace KayakSave
