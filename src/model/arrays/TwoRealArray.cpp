#include "model/arrays/TwoRealArray.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
constexpr double kBadRow = -99999;
}

TwoRealArray::TwoRealArray(int32_t n) { myRedim(n); }

void TwoRealArray::append(double x, double y) {
    try {
        arOne.Append(x);
        arTwo.Append(y);
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:append");
    }
}

double TwoRealArray::get1(int32_t row) const {
    try {
        return arOne[row];
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:get1");
        return kBadRow;
    }
}

double TwoRealArray::get2(int32_t row) const {
    try {
        return arTwo[row];
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:get2");
        return kBadRow;
    }
}

void TwoRealArray::set(int32_t row, double x, double y) {
    try {
        arOne[row] = x;
        arTwo[row] = y;
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:set");
    }
}

void TwoRealArray::set1(int32_t row, double x) {
    try {
        arOne[row] = x;
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:set1");
    }
}

void TwoRealArray::set2(int32_t row, double y) {
    try {
        arTwo[row] = y;
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:set2");
    }
}

void TwoRealArray::insert(int32_t row, double x, double y) {
    arOne.Insert(row, x);
    arTwo.Insert(row, y);
}

void TwoRealArray::myRedim(int32_t n) {
    arOne.Redim(n);
    arTwo.Redim(n);
}

int32_t TwoRealArray::uBound() const { return arOne.UBound(); }

int32_t TwoRealArray::numElement() const { return uBound() + 1; }

int32_t TwoRealArray::hasThisOneValue(double value) const {
    const int32_t u = uBound();
    for (int32_t i = 0; i <= u; ++i)
        if (std::fabs(value - get1(i)) < 0.000001) return i;
    return -1;
}

void TwoRealArray::swap(int32_t rowA, int32_t rowB) {
    const double ax = get1(rowA), ay = get2(rowA);
    const double bx = get1(rowB), by = get2(rowB);
    // A getter answers -99999 for a missing row; writing that into the other,
    // existing row would corrupt a point, so only two existing rows are exchanged.
    if (!hasRow(rowA) || !hasRow(rowB)) return;
    set1(rowA, bx);
    set1(rowB, ax);
    set2(rowA, by);
    set2(rowB, ay);
}

void TwoRealArray::reverse() {
    const int32_t u = uBound();
    if (u < 0) return;
    for (int32_t i = 0; i <= u / 2; ++i) swap(i, u - i);
}

void TwoRealArray::sort() {
    const int32_t u = uBound();
    for (int32_t gap = (u + 1) / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i <= u; ++i) {
            for (int32_t j = i, k = i - gap; k >= 0 && arOne[j] < arOne[k]; j = k, k -= gap) {
                std::swap(arOne[j], arOne[k]);
                std::swap(arTwo[j], arTwo[k]);
            }
        }
    }
}

std::string TwoRealArray::rowText(int32_t row) const {
    return platform::Format(get1(row), "-#") + "  " + platform::Format(get2(row), "-#");
}

void TwoRealArray::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last && r <= uBound(); ++r)
        lines.push_back(rowText(static_cast<int32_t>(r)));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void TwoRealArray::display() const {
    try {
        const int32_t u = uBound();
        for (int32_t i = 0; i <= u; ++i) platform::ShowMessage(rowText(i));
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:display");
    }
}

void TwoRealArray::displayAll() const {
    try {
        showRange(0, uBound());
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:displayAll");
    }
}

void TwoRealArray::displayFirst(int32_t n) const { showRange(0, std::min<int64_t>(uBound(), int64_t{n} - 1)); }

void TwoRealArray::displayLast(int32_t n) const {
    const int32_t u = uBound();
    showRange(std::max<int64_t>(0, int64_t{u} - n), u);
}

void TwoRealArray::diskAllDebug() const {
    try {
        const platform::Path folder = DebugDump::Folder();
        const platform::Path file = folder / DebugDump::FileName("_2RealAry_", sNameForDebug);
        // A name already taken (two dumps within one second) keeps the earlier file.
        if (!platform::Files::IsFolder(folder) || platform::Files::Exists(file)) {
            platform::SystemBeep();
            return;
        }
        std::vector<std::string> lines{"TwoRealArray", sNameForDebug, "index\tReal1\tReal2"};
        const int32_t u = uBound();
        for (int32_t r = 0; r <= u; ++r)
            lines.push_back(platform::Format(r, "-#") + "\t" + platform::Format(get1(r), "-#") + "\t" +
                            platform::Format(get2(r), "-#"));
        DebugDump::WriteNewFile(file, lines);
    } catch (...) {
        platform::ShowMessage("Exception:TwoRealArray:diskAllDebug");
    }
}
