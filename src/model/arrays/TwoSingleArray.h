#pragma once
// Rows of two Singles kept as two parallel columns (ar1, ar2), rows 0..uBound;
// column 1 is the key of the sort and the search (point lists of the 3D view,
// the heeled section polygon, polygons of the drawing canvas). The column
// getters and setters report a bad row with their own message box; a getter
// then answers 0.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class TwoSingleArray : public ColumnArray<TwoSingleArray> {
public:
    TwoSingleArray() = default;
    explicit TwoSingleArray(int32_t n);

    platform::SingleArray ar1;  // the key
    platform::SingleArray ar2;
    std::string sNameForDebug;

    void append(float v1, float v2);
    float get1(int32_t row) const;
    float get2(int32_t row) const;
    // The first row whose column 1 lies within 0.000001 of the value, compared
    // in double precision, or -1.
    int32_t hasThis1Value(double value) const;
    void insert(int32_t row, float v1, float v2);
    void myRedim(int32_t n);
    void set(int32_t row, float v1, float v2);
    void set1(int32_t row, float value);
    void set2(int32_t row, float value);
    void swap(int32_t a, int32_t b);
    // 0 after its message on failure.
    int32_t uBound() const;
    void DiskAllDebug() const;
    // 0 after its message on failure.
    int32_t numElement() const;

private:
    friend class ColumnArray<TwoSingleArray>;
    static constexpr float kBadRow = 0.0f;
    // The columns, key first.
    auto columns() { return std::tie(ar1, ar2); }
    auto columns() const { return std::tie(ar1, ar2); }
};
