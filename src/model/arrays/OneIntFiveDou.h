/*
 * Declares a table that supplies its columns to a shared base, which does the row work on them.
 * The base is given the class itself as template argument and reaches the columns through
 * columns(), so no virtual calls are needed. Callers can go through the guarded methods or touch
 * the public arrays directly, in which case keeping the six lengths equal is up to them.
 */
#pragma once
// Rows of one Integer and five Doubles kept as six parallel columns, rows
// 0..uBound. Column 1 is the key of the sort and the searches. Guarded
// operations report a failure with their own message box and return; a guarded
// getter then answers -99999.
#include <cstdint>
#include <string>
#include <tuple>

#include "model/arrays/ColumnArray.h"
#include "platform/TypedArray.h"

class OneIntFiveDou : public ColumnArray<OneIntFiveDou> {
public:
    OneIntFiveDou() = default;
    explicit OneIntFiveDou(int32_t n);

    // The six arrays must stay equally long, since copyInternally takes the bound of this one for
    // whichever columns it copies.
    platform::IntArray ai1;
    platform::DoubleArray ar2;
    platform::DoubleArray ar3;
    platform::DoubleArray ar4;
    platform::DoubleArray ar5;
    std::string sNameForDebug;
    // Declared after the name, but still the sixth column: the order comes from columns(), not
    // from the declarations.
    platform::DoubleArray ar6;

    // Takes the key as a double and converts it, while insert and set expect an integer key.
    void append(double v1, double v2, double v3, double v4, double v5, double v6);
    void copyIntoMe(int32_t col, const platform::DoubleArray& values);
    void copyInternally(int32_t toCol, int32_t fromCol);
    void diskAllDebug() const;
    void displayOneAfterAnother() const;
    void displayAll() const;
    void displayFirst(int32_t n) const;
    void displayLast(int32_t n) const;
    void displayMid(int32_t first, int32_t last) const;
    double get(int32_t col, int32_t row) const;
    int32_t get1(int32_t row) const;
    double get2(int32_t row) const;
    double get3(int32_t row) const;
    double get4(int32_t row) const;
    double get5(int32_t row) const;
    double get6(int32_t row) const;
    void insert(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6);
    void myRedim(int32_t n);
    void reverse();
    void set(int32_t row, int32_t key, double v2, double v3, double v4, double v5, double v6);
    void set1(int32_t row, int32_t key);
    void set2(int32_t row, double value);
    void set3(int32_t row, double value);
    void set4(int32_t row, double value);
    void set5(int32_t row, double value);
    void set6(int32_t row, double value);
    void sort();
    void swap(int32_t a, int32_t b);
    int32_t uBound() const;
    int32_t putMeInOrder(int32_t row);
    int32_t sameAsMe1(int32_t row) const;
    void removeTooBigValue(int32_t x);
    void remove(int32_t row);
    int32_t hasThisValueIn1(int32_t key) const;

private:
    // Lets the base reach the private columns() and kBadRow.
    friend class ColumnArray<OneIntFiveDou>;
    static constexpr int32_t kBadRow = -99999;
    // The columns, key first.
    auto columns() { return std::tie(ai1, ar2, ar3, ar4, ar5, ar6); }
    // Both overloads must list the same arrays in the same order, because cell<0> to cell<5> and
    // setCell<0> to setCell<5> pick a column by its position here.
    auto columns() const { return std::tie(ai1, ar2, ar3, ar4, ar5, ar6); }
    platform::DoubleArray* realColumn(int32_t col);
    const platform::DoubleArray* realColumn(int32_t col) const;
};
