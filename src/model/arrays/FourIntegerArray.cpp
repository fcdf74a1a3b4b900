#include "model/arrays/FourIntegerArray.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
constexpr int32_t kBadRow = -99999;

int32_t guardedGet(const platform::IntArray& column, int32_t row, const char* message) {
    try {
        return column[row];
    } catch (...) {
        platform::ShowMessage(message);
        return kBadRow;
    }
}

void guardedSet(platform::IntArray& column, int32_t row, int32_t value, const char* message) {
    try {
        column[row] = value;
    } catch (...) {
        platform::ShowMessage(message);
    }
}
}  // namespace

FourIntegerArray::FourIntegerArray(int32_t n) { myRedim(n); }

void FourIntegerArray::append(int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    ai1.Append(v1);
    ai2.Append(v2);
    ai3.Append(v3);
    ai4.Append(v4);
}

void FourIntegerArray::insert(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    ai1.Insert(row, v1);
    ai2.Insert(row, v2);
    ai3.Insert(row, v3);
    ai4.Insert(row, v4);
}

void FourIntegerArray::myRedim(int32_t n) {
    ai1.Redim(n);
    ai2.Redim(n);
    ai3.Redim(n);
    ai4.Redim(n);
}

int32_t FourIntegerArray::uBound() const { return ai1.UBound(); }

int32_t FourIntegerArray::get1(int32_t row) const { return guardedGet(ai1, row, "Exception:FourIntegerArray:get1"); }
int32_t FourIntegerArray::get2(int32_t row) const { return guardedGet(ai2, row, "Exception:FourIntegerArray:get2"); }
int32_t FourIntegerArray::get3(int32_t row) const { return guardedGet(ai3, row, "Exception:FourIntegerArray:get3"); }
int32_t FourIntegerArray::get4(int32_t row) const { return guardedGet(ai4, row, "Exception:FourIntegerArray:get4"); }

void FourIntegerArray::set1(int32_t row, int32_t value) {
    guardedSet(ai1, row, value, "Exception:FourIntegerArray:set1");
}
void FourIntegerArray::set2(int32_t row, int32_t value) {
    guardedSet(ai2, row, value, "Exception:FourIntegerArray:set2");
}
void FourIntegerArray::set3(int32_t row, int32_t value) {
    guardedSet(ai3, row, value, "Exception:FourIntegerArray:set3");
}
void FourIntegerArray::set4(int32_t row, int32_t value) {
    guardedSet(ai4, row, value, "Exception:FourIntegerArray:set4");
}

void FourIntegerArray::set(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    try {
        // Column 1 refuses a bad row first, so nothing is written.
        ai1[row] = v1;
        ai2[row] = v2;
        ai3[row] = v3;
        ai4[row] = v4;
    } catch (...) {
        platform::ShowMessage("Exception:FourIntegerArray:set");
    }
}

void FourIntegerArray::swap(int32_t a, int32_t b) {
    const int32_t a1 = get1(a), a2 = get2(a), a3 = get3(a), a4 = get4(a);
    const int32_t b1 = get1(b), b2 = get2(b), b3 = get3(b), b4 = get4(b);
    // A getter answers -99999 for a missing row; writing that into the other,
    // existing row would corrupt it, so only two existing rows are exchanged.
    if (!hasRow(a) || !hasRow(b)) return;
    set1(a, b1);
    set1(b, a1);
    set2(a, b2);
    set2(b, a2);
    set3(a, b3);
    set3(b, a3);
    set4(a, b4);
    set4(b, a4);
}

void FourIntegerArray::reverse() {
    const int32_t u = uBound();
    if (u < 0) return;
    for (int32_t i = 0; i <= u / 2; ++i) swap(i, u - i);
}

void FourIntegerArray::sort() {
    const int32_t u = uBound();
    for (int32_t gap = (u + 1) / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i <= u; ++i) {
            for (int32_t j = i, k = i - gap; k >= 0 && ai1[j] < ai1[k]; j = k, k -= gap) {
                std::swap(ai1[j], ai1[k]);
                std::swap(ai2[j], ai2[k]);
                std::swap(ai3[j], ai3[k]);
                std::swap(ai4[j], ai4[k]);
            }
        }
    }
}

std::string FourIntegerArray::rowText(int32_t row) const {
    return DebugDump::Joined({platform::Format(get1(row), "-#"), platform::Format(get2(row), "-#"),
                              platform::Format(get3(row), "-#"), platform::Format(get4(row), "-#")},
                             "  ");
}

void FourIntegerArray::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last && r <= uBound(); ++r)
        lines.push_back(rowText(static_cast<int32_t>(r)));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void FourIntegerArray::display() const {
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i) platform::ShowMessage(rowText(i));
}

void FourIntegerArray::displayAll() const { showRange(0, uBound()); }

void FourIntegerArray::displayFirst(int32_t n) const { showRange(0, std::min<int64_t>(uBound(), int64_t{n} - 1)); }

void FourIntegerArray::displayLast(int32_t n) const {
    const int32_t u = uBound();
    showRange(std::max<int64_t>(0, int64_t{u} - n), u);
}

void FourIntegerArray::diskAllDebug() const {
    std::vector<std::string> lines{"FourIntegerArray", sNameForDebug, "index\tInteger1\tInteger2\tInteger3\tInteger4"};
    const int32_t u = uBound();
    for (int32_t r = 0; r <= u; ++r)
        lines.push_back(DebugDump::Joined({platform::Str(r), platform::Format(get1(r), "-#"),
                                           platform::Format(get2(r), "-#"), platform::Format(get3(r), "-#"),
                                           platform::Format(get4(r), "-#")},
                                          "\t"));
    DebugDump::Write("_4IntAry_", sNameForDebug, lines);
}
