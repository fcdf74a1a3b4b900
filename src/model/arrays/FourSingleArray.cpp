#include "model/arrays/FourSingleArray.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
void guardedSet(platform::SingleArray& column, int32_t row, float value, const char* message) {
    try {
        column[row] = value;
    } catch (...) {
        platform::ShowMessage(message);
    }
}
}  // namespace

FourSingleArray::FourSingleArray(int32_t n) { myRedim(n); }

platform::SingleArray* FourSingleArray::column(int32_t number) {
    switch (number) {
        case 1: return &ar1;
        case 2: return &ar2;
        case 3: return &ar3;
        case 4: return &ar4;
        default: return nullptr;
    }
}

const platform::SingleArray* FourSingleArray::column(int32_t number) const {
    return const_cast<FourSingleArray*>(this)->column(number);
}

void FourSingleArray::append(float v1, float v2, float v3, float v4) {
    ar1.Append(v1);
    ar2.Append(v2);
    ar3.Append(v3);
    ar4.Append(v4);
}

void FourSingleArray::insert(int32_t row, float v1, float v2, float v3, float v4) {
    try {
        // Column 1 refuses a bad row first, so nothing changes.
        ar1.Insert(row, v1);
        ar2.Insert(row, v2);
        ar3.Insert(row, v3);
        ar4.Insert(row, v4);
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:insert");
    }
}

void FourSingleArray::myRedim(int32_t n) {
    try {
        ar1.Redim(n);
        ar2.Redim(n);
        ar3.Redim(n);
        ar4.Redim(n);
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:myRedim");
    }
}

int32_t FourSingleArray::uBound() const {
    try {
        return ar1.UBound();
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:uBound");
        return 0;
    }
}

float FourSingleArray::get1(int32_t row) const {
    if (row < 0 || row > ar1.UBound()) {
        platform::ShowMessage("Error: FourSingleArray@Get1");
        return 0;
    }
    return ar1[row];
}

float FourSingleArray::get2(int32_t row) const { return ar2[row]; }
float FourSingleArray::get3(int32_t row) const { return ar3[row]; }
float FourSingleArray::get4(int32_t row) const { return ar4[row]; }

float FourSingleArray::get(int32_t number, int32_t row) const {
    const platform::SingleArray* c = column(number);
    return c ? (*c)[row] : 0.0f;
}

void FourSingleArray::set(int32_t row, float v1, float v2, float v3, float v4) {
    try {
        ar1[row] = v1;
        ar2[row] = v2;
        ar3[row] = v3;
        ar4[row] = v4;
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:set");
    }
}

void FourSingleArray::set1(int32_t row, float value) { guardedSet(ar1, row, value, "Exception:FourSingleArray:set1"); }
void FourSingleArray::set2(int32_t row, float value) { guardedSet(ar2, row, value, "Exception:FourSingleArray:set2"); }
void FourSingleArray::set3(int32_t row, float value) { guardedSet(ar3, row, value, "Exception:FourSingleArray:set3"); }
void FourSingleArray::set4(int32_t row, float value) { guardedSet(ar4, row, value, "Exception:FourSingleArray:set4"); }

void FourSingleArray::swap(int32_t rowA, int32_t rowB) {
    try {
        // Both rows are read in full before anything is written: get2 of a
        // missing row throws, so a bad row ends the exchange with nothing changed.
        const float a1 = get1(rowA), a2 = get2(rowA), a3 = get3(rowA), a4 = get4(rowA);
        const float b1 = get1(rowB), b2 = get2(rowB), b3 = get3(rowB), b4 = get4(rowB);
        set1(rowA, b1);
        set1(rowB, a1);
        set2(rowA, b2);
        set2(rowB, a2);
        set3(rowA, b3);
        set3(rowB, a3);
        set4(rowA, b4);
        set4(rowB, a4);
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:swap");
    }
}

void FourSingleArray::reverse() {
    try {
        const int32_t n = ar1.UBound();
        if (n < 0) return;
        for (int32_t i = 0; i <= n / 2; ++i) swap(i, n - i);
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:reverse");
    }
}

void FourSingleArray::sort() {
    try {
        const int32_t n = ar1.UBound();
        for (int32_t gap = (n + 1) / 2; gap > 0; gap /= 2) {
            for (int32_t i = gap; i <= n; ++i) {
                for (int32_t j = i, k = i - gap; k >= 0 && ar1[j] < ar1[k]; j = k, k -= gap) {
                    std::swap(ar1[j], ar1[k]);
                    std::swap(ar2[j], ar2[k]);
                    std::swap(ar3[j], ar3[k]);
                    std::swap(ar4[j], ar4[k]);
                }
            }
        }
    } catch (...) {
        platform::ShowMessage("Exception:FourSingleArray:sort");
    }
}

void FourSingleArray::CopyTo(int32_t number, const platform::SingleArray& source) {
    platform::SingleArray* to = column(number);
    if (!to) return;
    const int32_t count = std::min(ar1.UBound(), source.UBound());
    for (int32_t i = 0; i <= count; ++i) (*to)[i] = source[i];
}

void FourSingleArray::CopyToInternal(int32_t destination, int32_t source) {
    if (destination == source) return;
    platform::SingleArray* to = column(destination);
    const platform::SingleArray* from = column(source);
    if (!to || !from) return;
    const int32_t u = ar1.UBound();
    for (int32_t i = 0; i <= u; ++i) (*to)[i] = (*from)[i];
}

std::string FourSingleArray::rowText(int32_t row) const {
    return DebugDump::Joined({platform::Format(ar1[row], "-#"), platform::Format(ar2[row], "-#"),
                              platform::Format(ar3[row], "-#"), platform::Format(ar4[row], "-#")},
                             "  ");
}

void FourSingleArray::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last && r <= ar1.UBound(); ++r)
        lines.push_back(rowText(static_cast<int32_t>(r)));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void FourSingleArray::display() const {
    const int32_t u = ar1.UBound();
    for (int32_t i = 0; i <= u; ++i) platform::ShowMessage(rowText(i));
}

void FourSingleArray::displayAll() const {
    if (ar1.UBound() < 0) {
        platform::ShowMessage("No data in the FourSingleArray");
        return;
    }
    showRange(0, ar1.UBound());
}

void FourSingleArray::displayFirst(int32_t n) const {
    showRange(0, std::min<int64_t>(ar1.UBound(), int64_t{n} - 1));
}

void FourSingleArray::displayLast(int32_t n) const {
    const int32_t u = ar1.UBound();
    showRange(std::max<int64_t>(0, int64_t{u} - n), u);
}

void FourSingleArray::diskAllDebug() const {
    std::vector<std::string> lines{"FourSingleArray", sNameForDebug, "index\tSingle1\tSingle2\tSingle3\tSingle4"};
    const int32_t u = ar1.UBound();
    for (int32_t r = 0; r <= u; ++r)
        lines.push_back(DebugDump::Joined({platform::Str(r), platform::Format(ar1[r], "-#"),
                                           platform::Format(ar2[r], "-#"), platform::Format(ar3[r], "-#"),
                                           platform::Format(ar4[r], "-#")},
                                          "\t"));
    DebugDump::Write("_4SinAry_", sNameForDebug, lines);
}
