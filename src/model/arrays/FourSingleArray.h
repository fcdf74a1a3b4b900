#pragma once
// Rows of four Singles kept as four parallel columns (ar1..ar4), rows
// 0..uBound; column 1 is the key of the sort. The stability window keeps its
// heeled-hull results in one. get1 checks its row and answers 0 with a message;
// get2..get4 and get leave a bad row to the column's out-of-bounds error.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class FourSingleArray : public ColumnArray<FourSingleArray> {
public:
    FourSingleArray() = default;
    explicit FourSingleArray(int32_t n);

    platform::SingleArray ar1;  // the key
    platform::SingleArray ar2;
    platform::SingleArray ar3;
    platform::SingleArray ar4;
    std::string sNameForDebug;

    void append(float v1, float v2, float v3, float v4);
    void diskAllDebug() const;
    void displayAll() const;
    float get1(int32_t row) const;
    float get2(int32_t row) const;
    float get3(int32_t row) const;
    float get4(int32_t row) const;
    void insert(int32_t row, float v1, float v2, float v3, float v4);
    void myRedim(int32_t n);
    void reverse();
    void set(int32_t row, float v1, float v2, float v3, float v4);
    void set1(int32_t row, float value);
    void set2(int32_t row, float value);
    void set3(int32_t row, float value);
    void set4(int32_t row, float value);
    void sort();
    void swap(int32_t rowA, int32_t rowB);
    // 0 after its message on failure.
    int32_t uBound() const;
    // Rows 0..min(uBound, source's upper bound) of the column take the source's
    // elements; a column outside 1..4 copies nothing.
    void CopyTo(int32_t column, const platform::SingleArray& source);
    // Column `destination` takes every row of column `source`; equal numbers or
    // numbers outside 1..4 do nothing.
    void CopyToInternal(int32_t destination, int32_t source);
    // 0 for a column number outside 1..4.
    float get(int32_t column, int32_t row) const;

private:
    friend class ColumnArray<FourSingleArray>;
    static constexpr float kBadRow = 0.0f;
    // The columns, key first.
    auto columns() { return std::tie(ar1, ar2, ar3, ar4); }
    auto columns() const { return std::tie(ar1, ar2, ar3, ar4); }
};
