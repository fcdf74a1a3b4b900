/*
 * Wraps the base template's row work for four float columns. Resizing, inserting, reordering and
 * setting cells end in a message on failure, but append, the column copies and get2 to get4 pass
 * an exception to the caller, so code using those getters needs a row it knows to exist.
 */
#include "model/arrays/FourSingleArray.h"

FourSingleArray::FourSingleArray(int32_t n) { myRedim(n); }

void FourSingleArray::append(float v1, float v2, float v3, float v4) { appendRow(v1, v2, v3, v4); }

void FourSingleArray::insert(int32_t row, float v1, float v2, float v3, float v4) {
    reported("Exception:FourSingleArray:insert", [&] { insertRow(row, v1, v2, v3, v4); });
}

void FourSingleArray::myRedim(int32_t n) {
    reported("Exception:FourSingleArray:myRedim", [&] { redimAll(n); });
}

int32_t FourSingleArray::uBound() const {
    // The failure answer 0 is also the upper bound of a one-row array, so only the message tells
    // them apart.
    return answered("Exception:FourSingleArray:uBound", 0, [&] { return upper(); });
}

float FourSingleArray::get1(int32_t row) const {
    if (!hasRow(row)) {
        platform::ShowMessage("Error: FourSingleArray@Get1");
        return kBadRow;
    }
    return ar1[row];
}

float FourSingleArray::get2(int32_t row) const { return ar2[row]; }
float FourSingleArray::get3(int32_t row) const { return ar3[row]; }
float FourSingleArray::get4(int32_t row) const { return ar4[row]; }

float FourSingleArray::get(int32_t number, int32_t row) const {
    // numbered() has only a non-const form, hence the cast; the column is just read here. A bad
    // column number quietly gives 0, while a bad row throws.
    const platform::SingleArray* c = const_cast<FourSingleArray*>(this)->numbered(number);
    return c ? (*c)[row] : 0.0f;
}

void FourSingleArray::set(int32_t row, float v1, float v2, float v3, float v4) {
    reported("Exception:FourSingleArray:set", [&] { setRow(row, v1, v2, v3, v4); });
}

void FourSingleArray::set1(int32_t row, float value) { setCell<0>(row, value, "Exception:FourSingleArray:set1"); }
void FourSingleArray::set2(int32_t row, float value) { setCell<1>(row, value, "Exception:FourSingleArray:set2"); }
void FourSingleArray::set3(int32_t row, float value) { setCell<2>(row, value, "Exception:FourSingleArray:set3"); }
void FourSingleArray::set4(int32_t row, float value) { setCell<3>(row, value, "Exception:FourSingleArray:set4"); }

void FourSingleArray::swap(int32_t rowA, int32_t rowB) {
    // get2 of a missing row throws, so a bad row ends the exchange with nothing changed.
    reported("Exception:FourSingleArray:swap", [&] {
        // For swap(2, 9) on rows 0..5, get1 shows its own message for row 9 and get2 then throws,
        // so two messages appear.
        swapReported(rowA, rowB, &FourSingleArray::get1, &FourSingleArray::get2, &FourSingleArray::get3,
                     &FourSingleArray::get4);
    });
}

void FourSingleArray::reverse() {
    // Five rows exchange 0 with 4 and 1 with 3, then the middle row with itself, which changes
    // nothing.
    reported("Exception:FourSingleArray:reverse", [&] { reverseRows(); });
}

void FourSingleArray::sort() {
    // Whole rows move with their key; five rows are sorted with a gap of 2, then 1.
    reported("Exception:FourSingleArray:sort", [&] { sortOnKey(); });
}

void FourSingleArray::CopyTo(int32_t number, const platform::SingleArray& source) { copyIntoColumn(number, source); }

void FourSingleArray::CopyToInternal(int32_t destination, int32_t source) { copyColumn(destination, source); }

void FourSingleArray::displayAll() const {
    if (upper() < 0) {
        platform::ShowMessage("No data in the FourSingleArray");
        return;
    }
    showRange(0, upper());
}

void FourSingleArray::diskAllDebug() const {
    DebugDump::Write("_4SinAry_", sNameForDebug,
                     dumpLines("FourSingleArray", sNameForDebug, "index\tSingle1\tSingle2\tSingle3\tSingle4"));
}
