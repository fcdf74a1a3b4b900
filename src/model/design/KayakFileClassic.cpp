// The Classic design file of the earlier edition: one value per line, whole
// centimetres and square centimetres, exponents as fractions, no note; 87 + 2n
// lines for n deck points.
#include "model/design/Kayak.h"
#include "model/design/KayakFileValues.h"

namespace {

bool readClassic(KayakFileLines& in, KayakFileValues& v) {
    if (!v.Read(in, KayakFileValues::Format::Classic)) return false;
    // The earlier edition's sponson side is read as a Bezier side with middle controls.
    int32_t& side = v.Of(&XsecGroup::iSideType).whole;
    if (side == 3) {
        v.Of(&XsecGroup::iSideWatCp).whole = 5;
        v.Of(&XsecGroup::iSideSeamCp).whole = 5;
        side = 2;
    }
    return true;
}

}  // namespace

bool Kayak::OpenKayakClassic(platform::TextInput& stream) {
    return KayakFileValues::ReadInto(*this, stream, readClassic);
}

bool Kayak::SaveKayakClassic(const platform::Path& file) const {
    return KayakFileValues::WriteLines(file, KayakFileValues::Lines(*this, KayakFileValues::Format::Classic),
                                       platform::TextOutput::Existing::Replace);
}
