#pragma once
// A design file written with the caller's rule for a name that is taken: the
// design's own writers replace, the save dialog keeps a name it found free
// (platform::NameTaken then passes through for it to choose again).
#include "platform/Files.h"
#include "platform/TextOutput.h"

class Kayak;

namespace KayakSave {

// Pro, or Classic when `classic`; a failure is shown and answers false. `shape`
// holds the file's names of other times (a time-stamped save's), whose killed
// saves' leftovers go as well. `toldWhere`, when given, is set when the writer
// has told where the file is.
bool Write(const Kayak& design, const platform::Path& file, bool classic, platform::TextOutput::Existing existing,
           const platform::FileNames::StampedShape& shape = {}, bool* toldWhere = nullptr);

}  // namespace KayakSave
