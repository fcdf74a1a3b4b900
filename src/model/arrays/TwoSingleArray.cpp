#include "model/arrays/TwoSingleArray.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TextOutput.h"

namespace {
float guardedGet(const platform::SingleArray& column, int32_t row, const char* message) {
    try {
        return column[row];
    } catch (...) {
        platform::ShowMessage(message);
        return 0.0f;
    }
}

void guardedSet(platform::SingleArray& column, int32_t row, float value, const char* message) {
    try {
        column[row] = value;
    } catch (...) {
        platform::ShowMessage(message);
    }
}
}  // namespace

TwoSingleArray::TwoSingleArray(int32_t n) { myRedim(n); }

float TwoSingleArray::get1(int32_t row) const { return guardedGet(ar1, row, "Exception:TwoSingleArray:get1"); }
float TwoSingleArray::get2(int32_t row) const { return guardedGet(ar2, row, "Exception:TwoSingleArray:get2"); }

void TwoSingleArray::set1(int32_t row, float value) { guardedSet(ar1, row, value, "Exception:TwoSingleArray:set1"); }
void TwoSingleArray::set2(int32_t row, float value) { guardedSet(ar2, row, value, "Exception:TwoSingleArray:set2"); }

void TwoSingleArray::set(int32_t row, float v1, float v2) {
    try {
        ar1[row] = v1;
        ar2[row] = v2;
    } catch (...) {
        platform::ShowMessage("Exception:TwoSingleArray:set");
    }
}

void TwoSingleArray::append(float v1, float v2) {
    ar1.Append(v1);
    ar2.Append(v2);
}

void TwoSingleArray::insert(int32_t row, float v1, float v2) {
    ar1.Insert(row, v1);
    ar2.Insert(row, v2);
}

void TwoSingleArray::myRedim(int32_t n) {
    ar1.Redim(n);
    ar2.Redim(n);
}

int32_t TwoSingleArray::uBound() const {
    try {
        return ar1.UBound();
    } catch (...) {
        platform::ShowMessage("Exception:TwoSingleArray:uBound");
        return 0;
    }
}

int32_t TwoSingleArray::numElement() const {
    try {
        return ar1.UBound() + 1;
    } catch (...) {
        platform::ShowMessage("Exception:TwoSingleArray:numElement");
        return 0;
    }
}

void TwoSingleArray::swap(int32_t a, int32_t b) {
    const float a1 = get1(a), a2 = get2(a);
    const float b1 = get1(b), b2 = get2(b);
    // A getter answers 0 for a missing row; writing that into the other,
    // existing row would corrupt it, so only two existing rows are exchanged.
    if (!hasRow(a) || !hasRow(b)) return;
    set1(a, b1);
    set1(b, a1);
    set2(a, b2);
    set2(b, a2);
}

void TwoSingleArray::reverse() {
    const int32_t u = uBound();
    // An empty array has no row to exchange; asking for rows 0 and -1 would
    // only raise a run of messages.
    if (u < 0) return;
    for (int32_t i = 0; i <= u / 2; ++i) swap(i, u - i);
}

void TwoSingleArray::sort() {
    const int32_t n = uBound() + 1;
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i < n; ++i) {
            for (int32_t k = i, j = i - gap; j >= 0 && ar1[k] < ar1[j]; k = j, j -= gap) {
                std::swap(ar1[j], ar1[k]);
                std::swap(ar2[j], ar2[k]);
            }
        }
    }
}

int32_t TwoSingleArray::hasThis1Value(double value) const {
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i)
        if (std::fabs(value - static_cast<double>(get1(i))) < 0.000001) return i;
    return -1;
}

std::string TwoSingleArray::rowText(int32_t row) const {
    return platform::Format(get1(row), "-#") + "  " + platform::Format(get2(row), "-#");
}

void TwoSingleArray::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last; ++r) lines.push_back(rowText(static_cast<int32_t>(r)));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void TwoSingleArray::display() const {
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i) platform::ShowMessage(rowText(i));
}

void TwoSingleArray::displayAll() const { showRange(0, uBound()); }

void TwoSingleArray::displayFirst(int32_t n) const { showRange(0, std::min<int64_t>(uBound(), int64_t{n} - 1)); }

void TwoSingleArray::displayLast(int32_t n) const {
    const int32_t u = uBound();
    showRange(std::max<int64_t>(0, int64_t{u} - n), u);
}

void TwoSingleArray::DiskAllDebug() const {
    const platform::Path folder = DebugDump::Folder();
    if (folder.empty()) {
        platform::ShowMessage("Nil Folder:  DeBug");
        return;
    }
    if (!platform::Files::IsFolder(folder)) {
        platform::ShowMessage("Nil File:  actualData");
        return;
    }
    const platform::Path file = folder / DebugDump::FileName("_2SinAry_", sNameForDebug);
    std::vector<std::string> lines{"TwoSingleArray", sNameForDebug, "index\tSingle1\tSingle2"};
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i)
        lines.push_back(platform::Format(i, "-#") + "\t" + platform::Format(get1(i), "-#") + "\t" +
                        platform::Format(get2(i), "-#"));
    // An earlier dump of the same name (same second) is kept: a new file
    // cannot be had then.
    if (platform::Files::Exists(file)) {
        platform::ShowMessage("Nil File:  tos");
        return;
    }
    std::unique_ptr<platform::TextOutput> out;
    try {
        out = std::make_unique<platform::TextOutput>(file);
    } catch (const platform::FileError&) {
        platform::ShowMessage("Nil File:  tos");
        return;
    }
    for (const std::string& line : lines) out->WriteLine(line);
    out->Close();  // a failed write reaches the caller as a FileError
}
