#pragma once
// Rows of three Singles kept as three parallel columns (ar1..ar3), rows
// 0..uBound; column 1 is the key of the sort and the search (3D station
// outlines, stability tables). The column getters and setters report a bad row
// with their own message box; a getter then answers 0.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class ThreeSingleArray : public ColumnArray<ThreeSingleArray> {
public:
    ThreeSingleArray() = default;
    explicit ThreeSingleArray(int32_t n);

    platform::SingleArray ar1;  // the key
    platform::SingleArray ar2;
    platform::SingleArray ar3;
    std::string sNameForDebug;

    void set1(int32_t row, float value);
    void set2(int32_t row, float value);
    void set3(int32_t row, float value);
    void swap(int32_t a, int32_t b);
    float get1(int32_t row) const;
    float get2(int32_t row) const;
    float get3(int32_t row) const;
    void append(float v1, float v2, float v3);
    void display() const;
    void displayFirst(int32_t n) const;
    void displayLast(int32_t n) const;
    // The first row whose column 1 lies within 0.0001 of the value, or -1.
    int32_t hasThis1Value(float value) const;
    void insert(int32_t row, float v1, float v2, float v3);
    void myRedim(int32_t n);
    void reverse();
    void set(int32_t row, float v1, float v2, float v3);
    int32_t uBound() const;
    void diskAllDebug() const;
    // 0 after its message on failure.
    int32_t numElement() const;

private:
    friend class ColumnArray<ThreeSingleArray>;
    static constexpr float kBadRow = 0.0f;
    // The columns, key first.
    auto columns() { return std::tie(ar1, ar2, ar3); }
    auto columns() const { return std::tie(ar1, ar2, ar3); }
};
