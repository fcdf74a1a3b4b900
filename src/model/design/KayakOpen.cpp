// Opening a design file of either format into the current design.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/design/Kayak.h"
#include "model/design/KayakFileValues.h"
#include "platform/MessageBatch.h"
#include "platform/TextInput.h"

namespace {
// Far beyond the largest design file (about 20000 short lines and a note of a
// few thousand characters): a larger file is not read into memory at all.
constexpr std::uintmax_t kMaxFileBytes = 4u * 1024u * 1024u;
}  // namespace

bool Kayak::IsDesignFile(const platform::Path& file) {
    // The longer tag with its quotes and a line end fit well within this.
    constexpr std::uintmax_t kTagLineBytes = 256;
    try {
        platform::TextInput in(file, kTagLineBytes, kMaxFileBytes);
        std::string tag = in.ReadLine();
        tag.erase(std::remove(tag.begin(), tag.end(), '"'), tag.end());
        return tag == KayakFileValues::Tag(KayakFileValues::Format::Classic) ||
               tag == KayakFileValues::Tag(KayakFileValues::Format::Pro);
    } catch (const platform::FileError&) {
        return false;
    }
}

bool Kayak::OpenKayak(const platform::Path& file) {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (!ec && bytes > kMaxFileBytes) {
        platform::ShowMessage(kNotAKayakFile);
        return false;
    }
    bool read = false;
    try {
        platform::TextInput in(file);
        std::string tag = in.ReadLine();
        tag.erase(std::remove(tag.begin(), tag.end(), '"'), tag.end());
        if (tag == KayakFileValues::Tag(KayakFileValues::Format::Classic)) {
            read = OpenKayakClassic(in);
        } else if (tag == KayakFileValues::Tag(KayakFileValues::Format::Pro)) {
            read = OpenKayakPro(in);
        } else {
            platform::ShowMessage(kNotAKayakFile);
            return false;
        }
    } catch (const platform::FileError& e) {
        platform::ShowMessage(std::string("The file could not be opened: ") + e.what());
        return false;
    }
    if (!read) return false;
    RedundantUpdate();
    SV->ForgetRockerRuns();  // the rocker read is another shape, whatever its length
    // A shorter hull may have left the location where it has no station.
    const int32_t half = (iLen / 20) * 10;
    if (iLocation >= iLen || iLocation < 0) iLocation = half;
    if (LOC->iLocation >= iLen || LOC->iLocation < 10) LOC->iLocation = half;
    CA->DisplacementFromMaxArea();
    XG->myRedim();
    XG->UpdateAllXS();
    return true;
}
