/*
 * Holds a list of points as two columns of Doubles, with the row work left to the ColumnArray
 * base. Adding, setting, displaying and dumping are guarded and end in a message on failure,
 * whereas insert, myRedim, uBound and numElement pass a failure on. The debug dump checks its
 * target first and writes only to a name not yet in use.
 */
#include "model/arrays/TwoRealArray.h"

#include <cmath>
#include <vector>

TwoRealArray::TwoRealArray(int32_t n) { myRedim(n); }

void TwoRealArray::append(double x, double y) {
    reported("Exception:TwoRealArray:append", [&] { appendRow(x, y); });
}

double TwoRealArray::get1(int32_t row) const { return cell<0>(row, "Exception:TwoRealArray:get1"); }
double TwoRealArray::get2(int32_t row) const { return cell<1>(row, "Exception:TwoRealArray:get2"); }

void TwoRealArray::set(int32_t row, double x, double y) {
    reported("Exception:TwoRealArray:set", [&] { setRow(row, x, y); });
}

void TwoRealArray::set1(int32_t row, double x) { setCell<0>(row, x, "Exception:TwoRealArray:set1"); }
void TwoRealArray::set2(int32_t row, double y) { setCell<1>(row, y, "Exception:TwoRealArray:set2"); }

void TwoRealArray::insert(int32_t row, double x, double y) { insertRow(row, x, y); }
void TwoRealArray::myRedim(int32_t n) { redimAll(n); }
int32_t TwoRealArray::uBound() const { return upper(); }
int32_t TwoRealArray::numElement() const { return uBound() + 1; }

int32_t TwoRealArray::hasThisOneValue(double value) const {
    // The tolerance absorbs rounding in computed coordinates: 2.0000005 matches 2.0, and 2.00001
    // does not. The lowest matching row wins, even if a later one is closer.
    return firstRow([&](int32_t r) { return std::fabs(value - get1(r)) < 0.000001; });
}

void TwoRealArray::swap(int32_t rowA, int32_t rowB) {
    swapReported(rowA, rowB, &TwoRealArray::get1, &TwoRealArray::get2);
}

void TwoRealArray::display() const {
    reported("Exception:TwoRealArray:display", [&] { showEachRow(); });
}

void TwoRealArray::displayAll() const {
    reported("Exception:TwoRealArray:displayAll", [&] { showRange(0, uBound()); });
}

void TwoRealArray::diskAllDebug() const {
    // The guard covers the whole dump, so an exception while naming, building or writing the file
    // ends in this message instead of reaching the caller.
    reported("Exception:TwoRealArray:diskAllDebug", [&] {
        const platform::Path folder = DebugDump::Folder();
        const platform::Path file = folder / DebugDump::FileName("_2RealAry_", sNameForDebug);
        // A name already taken (two dumps within one second) keeps the earlier file.
        if (!platform::Files::IsFolder(folder) || platform::Files::Exists(file)) {
            // A missing folder and a taken name get the same beep, with no text to tell them
            // apart.
            platform::SystemBeep();
            return;
        }
        DebugDump::WriteNewFile(file, dumpLines("TwoRealArray", sNameForDebug, "index\tReal1\tReal2"));
    });
}
