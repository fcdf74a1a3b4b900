/*
 * Wraps a three-column table of Singles, leaving the row work to the ColumnArray base. Some
 * methods pass through reported or answered and turn a failure into a message; insert, myRedim and
 * uBound call the base directly, so a failure there travels on to the caller. The search goes
 * through get1 and accepts a small distance from the key instead of asking for equality.
 */
#include "model/arrays/ThreeSingleArray.h"

#include <cmath>

// Sizes through myRedim, which is not guarded, so a refused size leaves the constructor as an
// exception.
ThreeSingleArray::ThreeSingleArray(int32_t n) { myRedim(n); }

float ThreeSingleArray::get1(int32_t row) const { return cell<0>(row, "Exception:ThreeSingleArray:get1"); }
float ThreeSingleArray::get2(int32_t row) const { return cell<1>(row, "Exception:ThreeSingleArray:get2"); }
float ThreeSingleArray::get3(int32_t row) const { return cell<2>(row, "Exception:ThreeSingleArray:get3"); }

void ThreeSingleArray::set1(int32_t row, float value) { setCell<0>(row, value, "Exception:ThreeSingleArray:set1"); }
void ThreeSingleArray::set2(int32_t row, float value) { setCell<1>(row, value, "Exception:ThreeSingleArray:set2"); }
void ThreeSingleArray::set3(int32_t row, float value) { setCell<2>(row, value, "Exception:ThreeSingleArray:set3"); }

void ThreeSingleArray::set(int32_t row, float v1, float v2, float v3) {
    reported("Exception:ThreeSingleArray:set", [&] { setRow(row, v1, v2, v3); });
}

void ThreeSingleArray::append(float v1, float v2, float v3) {
    reported("Exception:ThreeSingleArray:append", [&] { appendRow(v1, v2, v3); });
}

void ThreeSingleArray::insert(int32_t row, float v1, float v2, float v3) { insertRow(row, v1, v2, v3); }
void ThreeSingleArray::myRedim(int32_t n) { redimAll(n); }
int32_t ThreeSingleArray::uBound() const { return upper(); }

int32_t ThreeSingleArray::numElement() const {
    // Asks upper() directly inside the guard, because uBound has no guard of its own. An empty
    // table has bound -1 and so counts 0, the same answer as after a failure.
    return answered("Exception:ThreeSingleArray:numElement", 0, [&] { return upper() + 1; });
}

void ThreeSingleArray::swap(int32_t a, int32_t b) {
    // The getters are passed one for each column, so a column added to the class needs its getter
    // added here too.
    swapReported(a, b, &ThreeSingleArray::get1, &ThreeSingleArray::get2, &ThreeSingleArray::get3);
}

void ThreeSingleArray::reverse() {
    reported("Exception:ThreeSingleArray:reverse", [&] { reverseRows(); });
}

int32_t ThreeSingleArray::hasThis1Value(float value) const {
    return firstRow([&](int32_t r) {
        // The difference is taken in single precision and widened afterwards. A key of 1.00005
        // matches 1.0, and 1.0002 does not. Near 10000 neighbouring Singles lie about 0.001 apart,
        // so there the test amounts to equality.
        const float d = value - get1(r);
        return std::fabs(static_cast<double>(d)) < 0.0001;
    });
}

void ThreeSingleArray::display() const {
    reported("Exception:ThreeSingleArray:display", [&] { showEachRow(); });
}

void ThreeSingleArray::displayFirst(int32_t n) const {
    reported("Exception:ThreeSingleArray:displayFirst", [&] { showFirst(n); });
}

void ThreeSingleArray::displayLast(int32_t n) const {
    reported("Exception:ThreeSingleArray:displayLast", [&] { showLast(n); });
}

void ThreeSingleArray::diskAllDebug() const {
    reported("Exception:ThreeSingleArray:diskAllDebug", [&] {
        DebugDump::Write("_3SinAry_", sNameForDebug,
                         dumpLines("ThreeSingleArray", sNameForDebug, "index\tSingle1\tSingle2\tSingle3"));
    });
}
