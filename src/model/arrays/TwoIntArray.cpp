#include "model/arrays/TwoIntArray.h"

#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
constexpr int32_t kBadRow = -99999;
constexpr int32_t kNotFound = 1999999999;
}  // namespace

TwoIntArray::TwoIntArray(int32_t n) { myRedim(n); }

void TwoIntArray::myRedim(int32_t n) {
    aiOne.Redim(n);
    aiTwo.Redim(n);
}

void TwoIntArray::sort() {
    const int32_t end = aiOne.UBound();
    for (int32_t gap = (end + 1) / 2; gap > 0; gap /= 2) {
        for (int32_t i = gap; i <= end; ++i) {
            for (int32_t j = i, k = i - gap; k >= 0 && aiOne[j] < aiOne[k]; j = k, k -= gap) {
                std::swap(aiOne[j], aiOne[k]);
                std::swap(aiTwo[j], aiTwo[k]);
            }
        }
    }
}

void TwoIntArray::set(int32_t row, int32_t value1, int32_t value2) {
    try {
        aiOne[row] = value1;
        aiTwo[row] = value2;
    } catch (...) {
        platform::ShowMessage("Exception:TwoIntArray:set");
    }
}

int32_t TwoIntArray::get1(int32_t row) const {
    try {
        return aiOne[row];
    } catch (...) {
        platform::ShowMessage("Exception:TwoIntArray:get1");
        return kBadRow;
    }
}

int32_t TwoIntArray::get2(int32_t row) const {
    try {
        return aiTwo[row];
    } catch (...) {
        platform::ShowMessage("Exception:TwoIntArray:get2");
        return kBadRow;
    }
}

void TwoIntArray::set1(int32_t row, int32_t value) {
    try {
        aiOne[row] = value;
    } catch (...) {
        platform::ShowMessage("Exception:TwoIntArray:set1");
    }
}

void TwoIntArray::set2(int32_t row, int32_t value) {
    try {
        aiTwo[row] = value;
    } catch (...) {
        platform::ShowMessage("Exception:TwoIntArray:set2");
    }
}

void TwoIntArray::insert(int32_t row, int32_t value1, int32_t value2) {
    aiOne.Insert(row, value1);
    aiTwo.Insert(row, value2);
}

void TwoIntArray::append(int32_t value1, int32_t value2) {
    aiOne.Append(value1);
    aiTwo.Append(value2);
}

void TwoIntArray::remove(int32_t row) {
    aiOne.Remove(row);
    aiTwo.Remove(row);
}

int32_t TwoIntArray::uBound() const { return aiOne.UBound(); }

int32_t TwoIntArray::size() const { return uBound() + 1; }

void TwoIntArray::swap(int32_t rowA, int32_t rowB) {
    const int32_t a1 = get1(rowA), a2 = get2(rowA);
    const int32_t b1 = get1(rowB), b2 = get2(rowB);
    // A getter answers -99999 for a missing row; writing that into the other,
    // existing row would corrupt it, so only two existing rows are exchanged.
    if (!hasRow(rowA) || !hasRow(rowB)) return;
    set1(rowA, b1);
    set1(rowB, a1);
    set2(rowA, b2);
    set2(rowB, a2);
}

void TwoIntArray::reverse() {
    const int32_t ub = uBound();
    if (ub < 0) return;
    for (int32_t i = 0; i <= ub / 2; ++i) swap(i, ub - i);
}

int32_t TwoIntArray::putMeInOrder(int32_t row) {
    const int32_t v = get1(row);
    const int32_t ub = uBound();
    // A missing row stays where it is (get1 has reported it).
    if (ub < 1 || row > ub || row < 0) return row;
    bool left = false, right = false;
    if (row == 0)
        right = true;
    else if (row == ub)
        left = true;
    else {
        const int32_t leftValue = get1(row - 1);
        const int32_t rightValue = get1(row + 1);
        left = v < leftValue;
        right = !left && rightValue < v;
    }
    if (left) {
        while (row > 0 && v < get1(row - 1)) {
            swap(row, row - 1);
            --row;
        }
    } else if (right) {
        while (row < ub && get1(row + 1) < v) {
            swap(row, row + 1);
            ++row;
        }
    }
    return row;
}

int32_t TwoIntArray::sameOneAsMe(int32_t row) const {
    const int32_t v = get1(row);
    const int32_t ub = uBound();
    // A missing row has no value that another row could share.
    if (!hasRow(row)) return -1;
    for (int32_t i = 0; i < row; ++i)
        if (aiOne[i] == v) return i;
    for (int32_t i = row + 1; i <= ub; ++i)
        if (aiOne[i] == v) return i;
    return -1;
}

int32_t TwoIntArray::hasThisOneValue(int32_t value) const {
    const int32_t ub = uBound();
    for (int32_t i = 0; i <= ub; ++i)
        if (aiOne[i] == value) return i;
    return -1;
}

int32_t TwoIntArray::maxTwo() const {
    const int32_t ub = uBound();
    if (ub == -1) return kBadRow;
    int32_t best = aiTwo[0];
    for (int32_t i = 1; i <= ub; ++i)
        if (aiTwo[i] > best) best = aiTwo[i];
    return best;
}

int32_t TwoIntArray::findUnsorted(int32_t column, bool skipFirst, int32_t value, int32_t& below,
                                  int32_t& above) const {
    const platform::IntArray& searched = column == 1 ? aiOne : aiTwo;
    const int32_t start = skipFirst ? 1 : 0;
    const int32_t ub = uBound();
    if (ub < start) return -2;
    int32_t bestBelow = -kNotFound, bestAbove = kNotFound;
    for (int32_t i = start; i <= ub; ++i) {
        const int32_t x = searched[i];
        if (x == value) {
            below = i;
            return 0;
        }
        if (x < value && x > bestBelow) {
            below = i;
            bestBelow = x;
        } else if (x > value && x < bestAbove) {
            above = i;
            bestAbove = x;
        }
    }
    if (bestBelow == -kNotFound) {
        below = above;
        return -1;
    }
    if (bestAbove == kNotFound) return 1;
    return 2;
}

void TwoIntArray::removeTooBigValue(int32_t limit) {
    // Downwards, so the rows still to examine keep their indices.
    for (int32_t i = uBound(); i >= 0; --i)
        if (aiOne[i] > limit) remove(i);
}

std::string TwoIntArray::rowText(int32_t row) const {
    return platform::Format(aiOne[row], "-#") + "  " + platform::Format(aiTwo[row], "-#");
}

void TwoIntArray::display() const {
    const int32_t ub = uBound();
    for (int32_t i = 0; i <= ub; ++i) platform::ShowMessage(rowText(i));
}

void TwoIntArray::displayAll() const {
    std::vector<std::string> lines;
    const int32_t ub = uBound();
    for (int32_t i = 0; i <= ub; ++i) lines.push_back(rowText(i));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void TwoIntArray::diskAllDebug() const {
    std::vector<std::string> lines{"TwoIntArray", sNameForDebug, "index\tInteger1\tInteger2"};
    const int32_t ub = uBound();
    for (int32_t i = 0; i <= ub; ++i)
        lines.push_back(platform::Format(i, "-#") + "\t" + platform::Format(aiOne[i], "-#") + "\t" +
                        platform::Format(aiTwo[i], "-#"));
    DebugDump::Write("_2IntAry_", sNameForDebug, lines);
}
