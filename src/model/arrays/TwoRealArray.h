#pragma once
// The point list: rows of two Doubles (x in column 1, y in column 2), rows
// 0..uBound; column 1 is the key of the sort and the search. The guarded
// accessors report a bad row with their own message box; a getter then answers
// -99999.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class TwoRealArray : public ColumnArray<TwoRealArray> {
public:
    TwoRealArray() = default;
    explicit TwoRealArray(int32_t n);

    platform::DoubleArray arOne;  // x, the key
    platform::DoubleArray arTwo;  // y
    std::string sNameForDebug;

    void append(double x, double y);
    void display() const;
    double get1(int32_t row) const;
    double get2(int32_t row) const;
    // The first row whose x lies within 0.000001 of the value, or -1.
    int32_t hasThisOneValue(double value) const;
    void insert(int32_t row, double x, double y);
    void myRedim(int32_t n);
    // Kept for callers of the full interface; they change nothing.
    void putMeInOrder() {}
    void remove() {}
    void removeTooBigValue() {}
    void set(int32_t row, double x, double y);
    void set1(int32_t row, double x);
    void set2(int32_t row, double y);
    void swap(int32_t rowA, int32_t rowB);
    int32_t uBound() const;
    void displayAll() const;
    int32_t numElement() const;
    void diskAllDebug() const;

private:
    friend class ColumnArray<TwoRealArray>;
    static constexpr double kBadRow = -99999.0;
    // The columns, key first.
    auto columns() { return std::tie(arOne, arTwo); }
    auto columns() const { return std::tie(arOne, arTwo); }
};
