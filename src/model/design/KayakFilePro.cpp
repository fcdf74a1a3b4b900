// The Pro design file: one value per line, the model's own units, the note and
// the two Bezier switches of the preferences; 91 + 2n lines for n deck points.
#include "model/design/Kayak.h"
#include "model/design/KayakFileValues.h"

bool Kayak::OpenKayakPro(platform::TextInput& stream) {
    return KayakFileValues::ReadInto(*this, stream, [](KayakFileLines& in, KayakFileValues& v) {
        return v.Read(in, KayakFileValues::Format::Pro);
    });
}

bool Kayak::SaveKayakPro(const platform::Path& file) const {
    return KayakFileValues::WriteLines(file, KayakFileValues::Lines(*this, KayakFileValues::Format::Pro),
                                       platform::TextOutput::Existing::Replace);
}
