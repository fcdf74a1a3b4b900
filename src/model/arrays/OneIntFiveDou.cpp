/*
 * Fronts a six-column table whose row work (adding, removing, moving, showing) is done by the
 * ColumnArray base. Guarded methods choose the text to report under and, where one is needed, the
 * value to answer on failure, then hand the work over in a lambda. Access by column number reaches
 * the Doubles through realColumn, while the key column is handled apart because its type differs.
 * Doubles copied into the key column pass through takeKeys, which converts them to integers.
 */
#include "model/arrays/OneIntFiveDou.h"

#include <algorithm>
#include <vector>

namespace {
// All keys are converted first, so a refused value leaves the column whole.
void takeKeys(platform::IntArray& keys, const platform::DoubleArray& values, int32_t last) {
    // The results are held apart from keys: if the third of five values is refused, keys has not
    // been touched yet. With last at -1 neither loop runs.
    std::vector<int32_t> converted;
    for (int32_t r = 0; r <= last; ++r) converted.push_back(platform::ToInt32(values[r]));
    for (int32_t r = 0; r <= last; ++r) keys[r] = converted[static_cast<size_t>(r)];
}
}  // namespace

OneIntFiveDou::OneIntFiveDou(int32_t n) { myRedim(n); }

// Answers null for any number outside 2 to 6, 1 included, because the key column is an IntArray
// and cannot be returned through this pointer type. Callers must test for null or check the range
// first.
platform::DoubleArray* OneIntFiveDou::realColumn(int32_t col) {
    switch (col) {
        case 2: return &ar2;
        case 3: return &ar3;
        case 4: return &ar4;
        case 5: return &ar5;
        case 6: return &ar6;
        default: return nullptr;
    }
}

const platform::DoubleArray* OneIntFiveDou::realColumn(int32_t col) const {
    // The cast lets both overloads share one switch. The result turns back into a pointer to const
    // on return, so a const caller still cannot write through it.
    return const_cast<OneIntFiveDou*>(this)->realColumn(col);
}

void OneIntFiveDou::append(double v1, double v2, double v3, double v4, double v5, double v6) {
    // Converted before anything is added, so a refused key adds no partial row.
    appendRow(platform::ToInt32(v1), v2, v3, v4, v5, v6);
}

void OneIntFiveDou::insert(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6) {
    reported("Exception:OneIntFiveDou:insert", [&] { insertRow(row, key, v2, v3, v4, v5, v6); });
}

void OneIntFiveDou::remove(int32_t row) {
    reported("Exception: OneIntFiveDou@remove", [&] { removeRow(row); });
}

void OneIntFiveDou::myRedim(int32_t n) {
    reported("Exception:OneIntFiveDou:myRedim", [&] { redimAll(n); });
}

int32_t OneIntFiveDou::uBound() const {
    return answered("Exception:OneIntFiveDou:uBound", kBadRow, [&] { return upper(); });
}

double OneIntFiveDou::get(int32_t col, int32_t row) const {
    // The throw for an unknown column sits inside the guarded lambda, so column 7 ends like a bad
    // row: a message, then -99999. The key is widened to double, which holds any 32-bit integer
    // exactly.
    return answered("Exception: OneIntFiveDou@Get", static_cast<double>(kBadRow), [&] {
        if (col == 1) return static_cast<double>(ai1[row]);
        const platform::DoubleArray* column = realColumn(col);
        if (!column) throw platform::OutOfBoundsException("column " + std::to_string(col));
        return (*column)[row];
    });
}

int32_t OneIntFiveDou::get1(int32_t row) const { return cell<0>(row, "Exception: OneIntFiveDou@Get1"); }
double OneIntFiveDou::get2(int32_t row) const { return cell<1>(row, "Exception: OneIntFiveDou@Get2"); }
double OneIntFiveDou::get3(int32_t row) const { return cell<2>(row, "Exception: OneIntFiveDou@Get3"); }
double OneIntFiveDou::get4(int32_t row) const { return cell<3>(row, "Exception: OneIntFiveDou@Get4"); }
double OneIntFiveDou::get5(int32_t row) const { return cell<4>(row, "Exception: OneIntFiveDou@Get5"); }
double OneIntFiveDou::get6(int32_t row) const { return cell<5>(row, "Exception: OneIntFiveDou@get6"); }

void OneIntFiveDou::set(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6) {
    reported("Exception:OneIntFiveDou:set", [&] { setRow(row, key, v2, v3, v4, v5, v6); });
}

void OneIntFiveDou::set1(int32_t row, int32_t key) { setCell<0>(row, key, "Exception:OneIntFiveDou:set1"); }
void OneIntFiveDou::set2(int32_t row, double value) { setCell<1>(row, value, "Exception:OneIntFiveDou:set2"); }
void OneIntFiveDou::set3(int32_t row, double value) { setCell<2>(row, value, "Exception:OneIntFiveDou:set3"); }
void OneIntFiveDou::set4(int32_t row, double value) { setCell<3>(row, value, "Exception:OneIntFiveDou:set4"); }
void OneIntFiveDou::set5(int32_t row, double value) { setCell<4>(row, value, "Exception:OneIntFiveDou:set5"); }
void OneIntFiveDou::set6(int32_t row, double value) { setCell<5>(row, value, "Exception:OneIntFiveDou:set6"); }

void OneIntFiveDou::swap(int32_t a, int32_t b) {
    reported("Exception:OneIntFiveDou:swap", [&] { exchangeRows(a, b); });
}

void OneIntFiveDou::reverse() {
    reported("Exception:OneIntFiveDou:reverse", [&] { reverseRows(); });
}

void OneIntFiveDou::sort() {
    reported("Exception:OneIntFiveDou:sort", [&] { sortOnKey(); });
}

int32_t OneIntFiveDou::putMeInOrder(int32_t row) { return moveIntoOrder(row); }

int32_t OneIntFiveDou::hasThisValueIn1(int32_t key) const {
    return firstRow([&](int32_t r) { return get1(r) == key; });
}

int32_t OneIntFiveDou::sameAsMe1(int32_t row) const { return otherRowWithKey(row); }

void OneIntFiveDou::removeTooBigValue(int32_t x) {
    // The base picks the rows and calls back to remove, so a removal that fails is reported by
    // remove under its own text.
    reported("Exception: OneIntFiveDou@removeTooBigValue",
             [&] { removeKeysAbove(x, [this](int32_t r) { remove(r); }); });
}

void OneIntFiveDou::copyIntoMe(int32_t col, const platform::DoubleArray& values) {
    // This test must come first: realColumn answers null outside 2 to 6, and its result is
    // dereferenced below without a check.
    if (col < 1 || col > 6) return;
    // The shorter side sets the count: with bounds 9 here and 4 in values, rows 0 to 4 are
    // overwritten and rows 5 to 9 keep their content.
    const int32_t n = std::min(ai1.UBound(), values.UBound());
    if (col == 1)
        takeKeys(ai1, values, n);
    else
        copyRows(*realColumn(col), values, n);
}

void OneIntFiveDou::copyInternally(int32_t toCol, int32_t fromCol) {
    if (toCol == fromCol || toCol < 1 || toCol > 6 || fromCol < 1 || fromCol > 6) return;
    // The key column's bound stands for both columns, which holds as long as all six have the same
    // length.
    const int32_t u = ai1.UBound();
    // The types make three cases: doubles going into the key must be converted and may be refused,
    // integers from the key become doubles, and between two Double columns nothing is converted.
    if (toCol == 1)
        takeKeys(ai1, *realColumn(fromCol), u);
    else if (fromCol == 1)
        copyRows(*realColumn(toCol), ai1, u);
    else
        copyRows(*realColumn(toCol), *realColumn(fromCol), u);
}

void OneIntFiveDou::displayOneAfterAnother() const { showEachRow("-#.###########"); }

void OneIntFiveDou::displayAll() const {
    // A negative bound is either -1 for an empty array or -99999 after a reported failure; both
    // end in the message below.
    const int32_t u = uBound();
    if (u < 0) {
        platform::ShowMessage("No data in the OneIntFiveDou");
        return;
    }
    showRange(0, u, "-#.####");
}

void OneIntFiveDou::displayFirst(int32_t n) const { showFirst(n, "-#.####"); }
void OneIntFiveDou::displayLast(int32_t n) const { showLast(n, "-#.####"); }

void OneIntFiveDou::displayMid(int32_t first, int32_t last) const {
    // Both ends are pulled into the table: with rows 0 to 9, a request for 8 to 20 shows 8 and 9.
    // For 15 to 20, from drops to 9 and the last row is shown.
    const int32_t to = std::min(last, uBound());
    int32_t from = std::max(0, first);
    if (from > to) from = to;
    // With no row in range (empty array, negative last) the box is empty.
    showRange(from, to, "-#.####");
}

void OneIntFiveDou::diskAllDebug() const {
    DebugDump::Write("_1Int5Dou_", sNameForDebug,
                     dumpLines("OneIntFiveDou", sNameForDebug,
                               "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6", "-#.####"));
}
