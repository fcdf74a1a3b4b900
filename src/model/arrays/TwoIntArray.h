#pragma once
// Pairs of 32-bit integers kept as two parallel columns, rows 0..uBound; column 1
// is the key of the sort and of most searches (deck points: location, height;
// volume-by-waterline tables). The column getters and setters report a bad row
// with their own message box; a getter then answers -99999.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class TwoIntArray : public ColumnArray<TwoIntArray> {
public:
    TwoIntArray() = default;
    explicit TwoIntArray(int32_t n);

    platform::IntArray aiTwo;  // column 2
    platform::IntArray aiOne;  // column 1, the key
    std::string sNameForDebug;

    void myRedim(int32_t n);
    void set(int32_t row, int32_t value1, int32_t value2);
    int32_t get1(int32_t row) const;
    int32_t get2(int32_t row) const;
    void insert(int32_t row, int32_t value1, int32_t value2);
    void append(int32_t value1, int32_t value2);
    void remove(int32_t row);
    int32_t uBound() const;
    void swap(int32_t rowA, int32_t rowB);
    void set1(int32_t row, int32_t value);
    void set2(int32_t row, int32_t value);
    // Moves the row whose key has just changed to its place among rows otherwise
    // ascending on column 1; answers its new index.
    int32_t putMeInOrder(int32_t row);
    // The lowest other row with the same key, or -1.
    int32_t sameOneAsMe(int32_t row) const;
    // The first row whose key equals the value, or -1.
    int32_t hasThisOneValue(int32_t value) const;
    // The largest column-2 value; -99999 when empty.
    int32_t maxTwo() const;
    int32_t size() const;
    void diskAllDebug() const;
    // Searches column 1 (column == 1) or column 2 (any other number), which need
    // not be sorted, for the value or its nearest neighbours. Answers 0 found
    // (below = its first row), 2 bracketed (below, above), 1 nothing above
    // (below only), -1 nothing below (below = above), -2 no row to search.
    int32_t findUnsorted(int32_t column, bool skipFirst, int32_t value, int32_t& below, int32_t& above) const;
    // Removes every row whose key is greater than the limit.
    void removeTooBigValue(int32_t limit);

private:
    friend class ColumnArray<TwoIntArray>;
    static constexpr int32_t kBadRow = -99999;
    // The columns, key first.
    auto columns() { return std::tie(aiOne, aiTwo); }
    auto columns() const { return std::tie(aiOne, aiTwo); }
};
