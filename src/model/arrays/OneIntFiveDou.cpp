#include "model/arrays/OneIntFiveDou.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"

namespace {
constexpr int32_t kBadRow = -99999;
}

OneIntFiveDou::OneIntFiveDou(int32_t n) { myRedim(n); }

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
    return const_cast<OneIntFiveDou*>(this)->realColumn(col);
}

void OneIntFiveDou::append(double v1, double v2, double v3, double v4, double v5, double v6) {
    // Converted before anything is added, so a refused key adds no partial row.
    const int32_t key = platform::ToInt32(v1);
    ai1.Append(key);
    ar2.Append(v2);
    ar3.Append(v3);
    ar4.Append(v4);
    ar5.Append(v5);
    ar6.Append(v6);
}

void OneIntFiveDou::insert(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6) {
    try {
        // Column 1 refuses a bad row first, so a refused insert changes nothing.
        ai1.Insert(row, key);
        ar2.Insert(row, v2);
        ar3.Insert(row, v3);
        ar4.Insert(row, v4);
        ar5.Insert(row, v5);
        ar6.Insert(row, v6);
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:insert");
    }
}

void OneIntFiveDou::remove(int32_t row) {
    try {
        ai1.Remove(row);
        ar2.Remove(row);
        ar3.Remove(row);
        ar4.Remove(row);
        ar5.Remove(row);
        ar6.Remove(row);
    } catch (...) {
        platform::ShowMessage("Exception: OneIntFiveDou@remove");
    }
}

void OneIntFiveDou::myRedim(int32_t n) {
    try {
        ai1.Redim(n);
        ar2.Redim(n);
        ar3.Redim(n);
        ar4.Redim(n);
        ar5.Redim(n);
        ar6.Redim(n);
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:myRedim");
    }
}

int32_t OneIntFiveDou::uBound() const {
    try {
        return ai1.UBound();
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:uBound");
        return kBadRow;
    }
}

double OneIntFiveDou::get(int32_t col, int32_t row) const {
    try {
        if (col == 1) return static_cast<double>(ai1[row]);
        const platform::DoubleArray* column = realColumn(col);
        if (!column) throw platform::OutOfBoundsException("column " + std::to_string(col));
        return (*column)[row];
    } catch (...) {
        platform::ShowMessage("Exception: OneIntFiveDou@Get");
        return kBadRow;
    }
}

int32_t OneIntFiveDou::get1(int32_t row) const {
    try {
        return ai1[row];
    } catch (...) {
        platform::ShowMessage("Exception: OneIntFiveDou@Get1");
        return kBadRow;
    }
}

namespace {
double guardedGet(const platform::DoubleArray& column, int32_t row, const char* message) {
    try {
        return column[row];
    } catch (...) {
        platform::ShowMessage(message);
        return kBadRow;
    }
}

void guardedSet(platform::DoubleArray& column, int32_t row, double value, const char* message) {
    try {
        column[row] = value;
    } catch (...) {
        platform::ShowMessage(message);
    }
}
}  // namespace

double OneIntFiveDou::get2(int32_t row) const { return guardedGet(ar2, row, "Exception: OneIntFiveDou@Get2"); }
double OneIntFiveDou::get3(int32_t row) const { return guardedGet(ar3, row, "Exception: OneIntFiveDou@Get3"); }
double OneIntFiveDou::get4(int32_t row) const { return guardedGet(ar4, row, "Exception: OneIntFiveDou@Get4"); }
double OneIntFiveDou::get5(int32_t row) const { return guardedGet(ar5, row, "Exception: OneIntFiveDou@Get5"); }
double OneIntFiveDou::get6(int32_t row) const { return guardedGet(ar6, row, "Exception: OneIntFiveDou@get6"); }

void OneIntFiveDou::set(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6) {
    try {
        ai1[row] = key;
        ar2[row] = v2;
        ar3[row] = v3;
        ar4[row] = v4;
        ar5[row] = v5;
        ar6[row] = v6;
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:set");
    }
}

void OneIntFiveDou::set1(int32_t row, int32_t key) {
    try {
        ai1[row] = key;
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:set1");
    }
}

void OneIntFiveDou::set2(int32_t row, double value) { guardedSet(ar2, row, value, "Exception:OneIntFiveDou:set2"); }
void OneIntFiveDou::set3(int32_t row, double value) { guardedSet(ar3, row, value, "Exception:OneIntFiveDou:set3"); }
void OneIntFiveDou::set4(int32_t row, double value) { guardedSet(ar4, row, value, "Exception:OneIntFiveDou:set4"); }
void OneIntFiveDou::set5(int32_t row, double value) { guardedSet(ar5, row, value, "Exception:OneIntFiveDou:set5"); }
void OneIntFiveDou::set6(int32_t row, double value) { guardedSet(ar6, row, value, "Exception:OneIntFiveDou:set6"); }

// Reads both rows before writing either, so a missing row changes nothing.
void OneIntFiveDou::exchangeRows(int32_t a, int32_t b) {
    const int32_t keyA = ai1[a], keyB = ai1[b];
    double valuesA[5], valuesB[5];
    for (int32_t c = 0; c < 5; ++c) {
        valuesA[c] = (*realColumn(c + 2))[a];
        valuesB[c] = (*realColumn(c + 2))[b];
    }
    ai1[a] = keyB;
    ai1[b] = keyA;
    for (int32_t c = 0; c < 5; ++c) {
        (*realColumn(c + 2))[a] = valuesB[c];
        (*realColumn(c + 2))[b] = valuesA[c];
    }
}

void OneIntFiveDou::swap(int32_t a, int32_t b) {
    try {
        exchangeRows(a, b);
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:swap");
    }
}

void OneIntFiveDou::reverse() {
    try {
        const int32_t u = ai1.UBound();
        // An empty array has no row to exchange (0 and -1 would both be missing).
        if (u < 0) return;
        for (int32_t i = 0; i <= u / 2; ++i) exchangeRows(i, u - i);
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:reverse");
    }
}

void OneIntFiveDou::sort() {
    try {
        const int32_t u = ai1.UBound();
        for (int32_t gap = (u + 1) / 2; gap >= 1; gap /= 2) {
            for (int32_t i = gap; i <= u; ++i) {
                for (int32_t j = i, k = i - gap; k >= 0 && ai1[j] < ai1[k]; j = k, k -= gap) exchangeRows(j, k);
            }
        }
    } catch (...) {
        platform::ShowMessage("Exception:OneIntFiveDou:sort");
    }
}

int32_t OneIntFiveDou::putMeInOrder(int32_t row) {
    const int32_t key = get1(row);
    const int32_t u = uBound();
    // A row that does not exist stays where it is (get1 has said so).
    if (u <= 0 || row > u || row < 0) return row;
    bool up = false, down = false;
    if (row == 0)
        down = true;
    else if (row == u)
        up = true;
    else {
        const int32_t before = get1(row - 1);
        const int32_t after = get1(row + 1);
        if (key < before)
            up = true;
        else if (after < key)
            down = true;
        else
            return row;
    }
    int32_t p = row;
    if (up) {
        while (p > 0 && key < get1(p - 1)) {
            swap(p, p - 1);
            --p;
        }
    } else if (down) {
        while (p < u && get1(p + 1) < key) {
            swap(p, p + 1);
            ++p;
        }
    }
    return p;
}

int32_t OneIntFiveDou::hasThisValueIn1(int32_t key) const {
    const int32_t u = uBound();
    for (int32_t r = 0; r <= u; ++r)
        if (get1(r) == key) return r;
    return -1;
}

int32_t OneIntFiveDou::sameAsMe1(int32_t row) const {
    const int32_t key = get1(row);
    const int32_t u = uBound();
    // A missing row has no key that another row could share.
    if (row < 0 || row > u) return -1;
    for (int32_t r = 0; r < row; ++r)
        if (get1(r) == key) return r;
    for (int32_t r = row + 1; r <= u; ++r)
        if (get1(r) == key) return r;
    return -1;
}

void OneIntFiveDou::removeTooBigValue(int32_t x) {
    try {
        // Downwards, so the rows still to visit keep their indices.
        for (int32_t r = ai1.UBound(); r >= 0; --r)
            if (ai1[r] > x) remove(r);
    } catch (...) {
        platform::ShowMessage("Exception: OneIntFiveDou@removeTooBigValue");
    }
}

void OneIntFiveDou::copyIntoMe(int32_t col, const platform::DoubleArray& values) {
    if (col < 1 || col > 6) return;
    const int32_t n = std::min(ai1.UBound(), values.UBound());
    if (col == 1) {
        // All keys are converted first, so a refused value leaves the column whole.
        std::vector<int32_t> keys;
        for (int32_t r = 0; r <= n; ++r) keys.push_back(platform::ToInt32(values[r]));
        for (int32_t r = 0; r <= n; ++r) ai1[r] = keys[static_cast<size_t>(r)];
        return;
    }
    platform::DoubleArray& column = *realColumn(col);
    for (int32_t r = 0; r <= n; ++r) column[r] = values[r];
}

void OneIntFiveDou::copyInternally(int32_t toCol, int32_t fromCol) {
    if (toCol == fromCol || toCol < 1 || toCol > 6 || fromCol < 1 || fromCol > 6) return;
    const int32_t u = ai1.UBound();
    if (toCol == 1) {
        const platform::DoubleArray& from = *realColumn(fromCol);
        std::vector<int32_t> keys;
        for (int32_t r = 0; r <= u; ++r) keys.push_back(platform::ToInt32(from[r]));
        for (int32_t r = 0; r <= u; ++r) ai1[r] = keys[static_cast<size_t>(r)];
        return;
    }
    platform::DoubleArray& to = *realColumn(toCol);
    for (int32_t r = 0; r <= u; ++r) to[r] = fromCol == 1 ? static_cast<double>(ai1[r]) : (*realColumn(fromCol))[r];
}

std::string OneIntFiveDou::rowText(int32_t row, const char* realPicture) const {
    std::vector<std::string> parts{platform::Format(ai1[row], "-#")};
    for (int32_t c = 2; c <= 6; ++c) parts.push_back(platform::Format((*realColumn(c))[row], realPicture));
    return DebugDump::Joined(parts, "  ");
}

void OneIntFiveDou::showRange(int64_t first, int64_t last) const {
    std::vector<std::string> lines;
    for (int64_t r = std::max<int64_t>(first, 0); r <= last && r <= ai1.UBound(); ++r)
        lines.push_back(rowText(static_cast<int32_t>(r), "-#.####"));
    platform::ShowMessage(DebugDump::BoxText(lines));
}

void OneIntFiveDou::displayOneAfterAnother() const {
    const int32_t u = uBound();
    for (int32_t r = 0; r <= u; ++r) platform::ShowMessage(rowText(r, "-#.###########"));
}

void OneIntFiveDou::displayAll() const {
    const int32_t u = uBound();
    if (u < 0) {
        platform::ShowMessage("No data in the OneIntFiveDou");
        return;
    }
    showRange(0, u);
}

void OneIntFiveDou::displayFirst(int32_t n) const {
    showRange(0, std::min<int64_t>(uBound(), int64_t{n} - 1));
}

void OneIntFiveDou::displayLast(int32_t n) const {
    const int32_t u = uBound();
    showRange(std::max<int64_t>(0, int64_t{u} - n), u);
}

void OneIntFiveDou::displayMid(int32_t first, int32_t last) const {
    const int32_t to = std::min(last, uBound());
    int32_t from = std::max(0, first);
    if (from > to) from = to;
    // With no row in range (empty array, negative last) the box is empty.
    showRange(from, to);
}

void OneIntFiveDou::diskAllDebug() const {
    std::vector<std::string> lines{"OneIntFiveDou", sNameForDebug,
                                   "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6"};
    const int32_t u = uBound();
    for (int32_t r = 0; r <= u; ++r) {
        std::vector<std::string> parts{platform::Str(r), platform::Format(ai1[r], "-#")};
        for (int32_t c = 2; c <= 6; ++c) parts.push_back(platform::Format((*realColumn(c))[r], "-#.####"));
        lines.push_back(DebugDump::Joined(parts, "\t"));
    }
    DebugDump::Write("_1Int5Dou_", sNameForDebug, lines);
}
