#pragma once
// Rows of four 32-bit integers kept as four parallel columns, rows 0..uBound;
// column 1 is the key of the sort. A section polygon keeps its outline in one
// (half-width, height, distance from the origin, enclosed area). The column
// getters and setters report a bad row with their own message box; a getter
// then answers -99999.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class FourIntegerArray : public ColumnArray<FourIntegerArray> {
public:
    FourIntegerArray() = default;
    explicit FourIntegerArray(int32_t n);

    platform::IntArray ai1;  // the key
    platform::IntArray ai2;
    platform::IntArray ai3;
    platform::IntArray ai4;
    std::string sNameForDebug;

    void append(int32_t v1, int32_t v2, int32_t v3, int32_t v4);
    void diskAllDebug() const;
    int32_t get1(int32_t row) const;
    int32_t get2(int32_t row) const;
    int32_t get3(int32_t row) const;
    int32_t get4(int32_t row) const;
    void insert(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
    void myRedim(int32_t n);
    void set(int32_t row, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
    void set1(int32_t row, int32_t value);
    void set2(int32_t row, int32_t value);
    void set3(int32_t row, int32_t value);
    void set4(int32_t row, int32_t value);
    void swap(int32_t a, int32_t b);
    int32_t uBound() const;

private:
    friend class ColumnArray<FourIntegerArray>;
    static constexpr int32_t kBadRow = -99999;
    // The columns, key first.
    auto columns() { return std::tie(ai1, ai2, ai3, ai4); }
    auto columns() const { return std::tie(ai1, ai2, ai3, ai4); }
};
