/*
 * Stores rows of four integers by forwarding to the base template, which works on the columns
 * together. Failures take two routes: the cell accessors, set and swap show a message and carry
 * on, while append, insert and myRedim let an exception reach the caller.
 */
#include "model/arrays/FourIntegerArray.h"

FourIntegerArray::FourIntegerArray(int32_t n) { myRedim(n); }

void FourIntegerArray::append(int32_t v1, int32_t v2, int32_t v3, int32_t v4) { appendRow(v1, v2, v3, v4); }

void FourIntegerArray::insert(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    insertRow(row, v1, v2, v3, v4);
}

void FourIntegerArray::myRedim(int32_t n) { redimAll(n); }
int32_t FourIntegerArray::uBound() const { return upper(); }

// A stored -99999 looks the same as the answer for a missing row, so only the message tells them
// apart.
int32_t FourIntegerArray::get1(int32_t row) const { return cell<0>(row, "Exception:FourIntegerArray:get1"); }
int32_t FourIntegerArray::get2(int32_t row) const { return cell<1>(row, "Exception:FourIntegerArray:get2"); }
int32_t FourIntegerArray::get3(int32_t row) const { return cell<2>(row, "Exception:FourIntegerArray:get3"); }
int32_t FourIntegerArray::get4(int32_t row) const { return cell<3>(row, "Exception:FourIntegerArray:get4"); }

void FourIntegerArray::set1(int32_t row, int32_t value) {
    setCell<0>(row, value, "Exception:FourIntegerArray:set1");
}
void FourIntegerArray::set2(int32_t row, int32_t value) {
    setCell<1>(row, value, "Exception:FourIntegerArray:set2");
}
void FourIntegerArray::set3(int32_t row, int32_t value) {
    setCell<2>(row, value, "Exception:FourIntegerArray:set3");
}
void FourIntegerArray::set4(int32_t row, int32_t value) {
    setCell<3>(row, value, "Exception:FourIntegerArray:set4");
}

void FourIntegerArray::set(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    // The key column is written first, so a missing row throws before any cell has changed.
    reported("Exception:FourIntegerArray:set", [&] { setRow(row, v1, v2, v3, v4); });
}

void FourIntegerArray::swap(int32_t a, int32_t b) {
    // With rows 0..5, swap(2, 9) shows four messages, one for each column of row 9, and exchanges
    // nothing.
    swapReported(a, b, &FourIntegerArray::get1, &FourIntegerArray::get2, &FourIntegerArray::get3,
                 &FourIntegerArray::get4);
}

void FourIntegerArray::diskAllDebug() const {
    DebugDump::Write("_4IntAry_", sNameForDebug,
                     dumpLines("FourIntegerArray", sNameForDebug, "index\tInteger1\tInteger2\tInteger3\tInteger4"));
}
