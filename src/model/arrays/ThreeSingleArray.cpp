#include "model/arrays/ThreeSingleArray.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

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

ThreeSingleArray::ThreeSingleArray(int32_t n) { myRedim(n); }

float ThreeSingleArray::get1(int32_t row) const { return guardedGet(ar1, row, "Exception:ThreeSingleArray:get1"); }
float ThreeSingleArray::get2(int32_t row) const { return guardedGet(ar2, row, "Exception:ThreeSingleArray:get2"); }
float ThreeSingleArray::get3(int32_t row) const { return guardedGet(ar3, row, "Exception:ThreeSingleArray:get3"); }

void ThreeSingleArray::set1(int32_t row, float value) { guardedSet(ar1, row, value, "Exception:ThreeSingleArray:set1"); }
void ThreeSingleArray::set2(int32_t row, float value) { guardedSet(ar2, row, value, "Exception:ThreeSingleArray:set2"); }
void ThreeSingleArray::set3(int32_t row, float value) { guardedSet(ar3, row, value, "Exception:ThreeSingleArray:set3"); }

void ThreeSingleArray::set(int32_t row, float v1, float v2, float v3) {
    try {
        ar1[row] = v1;
        ar2[row] = v2;
        ar3[row] = v3;
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:set");
    }
}

void ThreeSingleArray::append(float v1, float v2, float v3) {
    try {
        ar1.Append(v1);
        ar2.Append(v2);
        ar3.Append(v3);
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:append");
    }
}

void ThreeSingleArray::insert(int32_t row, float v1, float v2, float v3) {
    ar1.Insert(row, v1);
    ar2.Insert(row, v2);
    ar3.Insert(row, v3);
}

void ThreeSingleArray::myRedim(int32_t n) {
    ar1.Redim(n);
    ar2.Redim(n);
    ar3.Redim(n);
}

int32_t ThreeSingleArray::uBound() const { return ar1.UBound(); }

int32_t ThreeSingleArray::numElement() const {
    try {
        return ar1.UBound() + 1;
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:numElement");
        return 0;
    }
}

void ThreeSingleArray::swap(int32_t a, int32_t b) {
    const float a1 = get1(a), a2 = get2(a), a3 = get3(a);
    const float b1 = get1(b), b2 = get2(b), b3 = get3(b);
    // A getter answers 0 for a missing row; writing that into the other,
    // existing row would corrupt it, so only two existing rows are exchanged.
    if (!hasRow(a) || !hasRow(b)) return;
    set1(a, b1);
    set1(b, a1);
    set2(a, b2);
    set2(b, a2);
    set3(a, b3);
    set3(b, a3);
}

void ThreeSingleArray::reverse() {
    try {
        const int32_t u = uBound();
        // An empty array has no row to exchange; asking for rows 0 and -1 would
        // only raise a run of messages.
        if (u < 0) return;
        for (int32_t i = 0; i <= u / 2; ++i) swap(i, u - i);
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:reverse");
    }
}

void ThreeSingleArray::sort() {
    const int32_t n = uBound() + 1;
    for (int32_t gap = n / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i < n; ++i) {
            for (int32_t k = i, j = i - gap; j >= 0 && ar1[k] < ar1[j]; k = j, j -= gap) {
                std::swap(ar1[j], ar1[k]);
                std::swap(ar2[j], ar2[k]);
                std::swap(ar3[j], ar3[k]);
            }
        }
    }
}

int32_t ThreeSingleArray::hasThis1Value(float value) const {
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i) {
        const float d = value - get1(i);
        if (std::fabs(static_cast<double>(d)) < 0.0001) return i;
    }
    return -1;
}

std::string ThreeSingleArray::rowText(int32_t row) const {
    return DebugDump::Joined(
        {platform::Format(get1(row), "-#"), platform::Format(get2(row), "-#"), platform::Format(get3(row), "-#")},
        "  ");
}

void ThreeSingleArray::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last; ++r) lines.push_back(rowText(static_cast<int32_t>(r)));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void ThreeSingleArray::display() const {
    try {
        const int32_t u = uBound();
        for (int32_t i = 0; i <= u; ++i) platform::ShowMessage(rowText(i));
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:display");
    }
}

void ThreeSingleArray::displayAll() const { showRange(0, uBound()); }

void ThreeSingleArray::displayFirst(int32_t n) const {
    try {
        showRange(0, std::min<int64_t>(uBound(), int64_t{n} - 1));
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:displayFirst");
    }
}

void ThreeSingleArray::displayLast(int32_t n) const {
    try {
        const int32_t u = uBound();
        showRange(std::max<int64_t>(0, int64_t{u} - n), u);
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:displayLast");
    }
}

void ThreeSingleArray::diskAllDebug() const {
    try {
        std::vector<std::string> lines{"ThreeSingleArray", sNameForDebug, "index\tSingle1\tSingle2\tSingle3"};
        const int32_t u = uBound();
        for (int32_t i = 0; i <= u; ++i)
            lines.push_back(DebugDump::Joined({platform::Format(i, "-#"), platform::Format(get1(i), "-#"),
                                               platform::Format(get2(i), "-#"), platform::Format(get3(i), "-#")},
                                              "\t"));
        DebugDump::Write("_3SinAry_", sNameForDebug, lines);
    } catch (...) {
        platform::ShowMessage("Exception:ThreeSingleArray:diskAllDebug");
    }
}
