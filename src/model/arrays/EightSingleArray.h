#pragma once
// Up to eight curves of Singles side by side, one per column (ar1..ar8), rows
// 0..uBound. Works on whole columns: copies between columns, copies an array
// into a column, deletes a column by moving the later ones down. Every
// operation but the constructors reports a failure with its own message box.
#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class EightSingleArray : public ColumnArray<EightSingleArray> {
public:
    EightSingleArray() = default;
    explicit EightSingleArray(int32_t n);

    platform::SingleArray ar1, ar2, ar3, ar4, ar5, ar6, ar7, ar8;
    std::string sNameForDebug;

    // -99999 after its message on failure.
    int32_t uBound() const;
    // Column `destination` takes every row of column `source`; numbers outside
    // 1..8, or equal numbers, do nothing.
    void CopyInternally(int32_t destination, int32_t source);
    // Rows 0..min(uBound, values' upper bound) of the column take the values.
    void CopyIntoMe(int32_t column, const platform::SingleArray& values);
    void myRedim(int32_t n);
    // Column k's curve goes; the later columns move down one (column 8 then
    // stays as it was); k = 8 makes column 8 all zeros.
    void DeleteAnArrayAndFillGap(int32_t column);

private:
    friend class ColumnArray<EightSingleArray>;
    static constexpr float kBadRow = 0.0f;
    // The columns, key first.
    auto columns() { return std::tie(ar1, ar2, ar3, ar4, ar5, ar6, ar7, ar8); }
    auto columns() const { return std::tie(ar1, ar2, ar3, ar4, ar5, ar6, ar7, ar8); }
};
