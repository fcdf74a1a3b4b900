/*
 * Keeps pairs of integers in two parallel columns and searches them, with row handling left to the
 * ColumnArray base. Single-cell access, set and swap report their failures, while resizing,
 * inserting, appending and removing let them through to the caller. The searches read the arrays
 * directly, and findUnsorted makes one pass that works on rows in any order.
 */
#include "model/arrays/TwoIntArray.h"

namespace {
// Starting mark for findUnsorted, used with both signs. A value becomes a neighbour only if it
// lies strictly between the two marks.
constexpr int32_t kNotFound = 1999999999;
}  // namespace

TwoIntArray::TwoIntArray(int32_t n) { myRedim(n); }

void TwoIntArray::myRedim(int32_t n) { redimAll(n); }

void TwoIntArray::set(int32_t row, int32_t value1, int32_t value2) {
    reported("Exception:TwoIntArray:set", [&] { setRow(row, value1, value2); });
}

int32_t TwoIntArray::get1(int32_t row) const { return cell<0>(row, "Exception:TwoIntArray:get1"); }
int32_t TwoIntArray::get2(int32_t row) const { return cell<1>(row, "Exception:TwoIntArray:get2"); }

void TwoIntArray::set1(int32_t row, int32_t value) { setCell<0>(row, value, "Exception:TwoIntArray:set1"); }
void TwoIntArray::set2(int32_t row, int32_t value) { setCell<1>(row, value, "Exception:TwoIntArray:set2"); }

void TwoIntArray::insert(int32_t row, int32_t value1, int32_t value2) { insertRow(row, value1, value2); }
void TwoIntArray::append(int32_t value1, int32_t value2) { appendRow(value1, value2); }
void TwoIntArray::remove(int32_t row) { removeRow(row); }

int32_t TwoIntArray::uBound() const { return upper(); }
int32_t TwoIntArray::size() const { return uBound() + 1; }

void TwoIntArray::swap(int32_t rowA, int32_t rowB) {
    swapReported(rowA, rowB, &TwoIntArray::get1, &TwoIntArray::get2);
}

int32_t TwoIntArray::putMeInOrder(int32_t row) { return moveIntoOrder(row); }
int32_t TwoIntArray::sameOneAsMe(int32_t row) const { return otherRowWithKey(row); }

int32_t TwoIntArray::hasThisOneValue(int32_t value) const {
    return firstRow([&](int32_t r) { return aiOne[r] == value; });
}

int32_t TwoIntArray::maxTwo() const {
    const int32_t ub = uBound();
    // Must come before aiTwo[0] is read, since an empty table has no row 0.
    if (ub == -1) return kBadRow;
    int32_t best = aiTwo[0];
    for (int32_t i = 1; i <= ub; ++i)
        if (aiTwo[i] > best) best = aiTwo[i];
    return best;
}

// Tracks the closest smaller and closest larger value in one pass. For 25 in 30, 10, 20, 40, above
// becomes row 0, below moves from row 1 to row 2, and 40 is ignored because 30 is nearer; the
// answer is 2.
int32_t TwoIntArray::findUnsorted(int32_t column, bool skipFirst, int32_t value, int32_t& below,
                                  int32_t& above) const {
    const platform::IntArray& searched = column == 1 ? aiOne : aiTwo;
    const int32_t start = skipFirst ? 1 : 0;
    const int32_t ub = uBound();
    // With skipFirst a table of one row has nothing left to search. Neither below nor above is
    // written here.
    if (ub < start) return -2;
    int32_t bestBelow = -kNotFound, bestAbove = kNotFound;
    for (int32_t i = start; i <= ub; ++i) {
        const int32_t x = searched[i];
        // Ends the pass at once, so above may still hold a row noted earlier and means nothing
        // when the answer is 0.
        if (x == value) {
            below = i;
            return 0;
        }
        // The strict comparisons keep the first row among equal neighbours.
        if (x < value && x > bestBelow) {
            below = i;
            bestBelow = x;
        } else if (x > value && x < bestAbove) {
            above = i;
            bestAbove = x;
        }
    }
    // The mark is unchanged, so no smaller value was taken.
    if (bestBelow == -kNotFound) {
        below = above;
        return -1;
    }
    if (bestAbove == kNotFound) return 1;
    return 2;
}

void TwoIntArray::removeTooBigValue(int32_t limit) {
    removeKeysAbove(limit, [this](int32_t r) { remove(r); });
}

void TwoIntArray::diskAllDebug() const {
    DebugDump::Write("_2IntAry_", sNameForDebug,
                     dumpLines("TwoIntArray", sNameForDebug, "index\tInteger1\tInteger2"));
}
