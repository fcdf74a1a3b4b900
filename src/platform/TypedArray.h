#pragma once
// Growable typed array with the program's indexing rules: rows 0..UBound(),
// UBound() == -1 when empty, and an index outside the array is an error the
// caller can catch (never undefined behaviour).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class OutOfBoundsException : public std::out_of_range {
public:
    explicit OutOfBoundsException(const std::string& what) : std::out_of_range(what) {}
};

template <class T>
class TypedArray {
public:
    TypedArray() = default;
    explicit TypedArray(int32_t upperBound) { Redim(upperBound); }

    int32_t UBound() const { return static_cast<int32_t>(items_.size()) - 1; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    T& operator[](int32_t i) { check(i); return items_[static_cast<size_t>(i)]; }
    const T& operator[](int32_t i) const { check(i); return items_[static_cast<size_t>(i)]; }

    // Inserting at Count() appends.
    void Insert(int32_t i, T value) {
        if (i < 0 || i > Count()) throw OutOfBoundsException(message("Insert", i));
        items_.insert(items_.begin() + i, std::move(value));
    }
    void Remove(int32_t i) {
        check(i);
        items_.erase(items_.begin() + i);
    }
    void Append(T value) { items_.push_back(std::move(value)); }

    // New rows hold zero; rows above the bound are dropped; -1 empties.
    void Redim(int32_t upperBound) {
        if (upperBound < -1) throw OutOfBoundsException(message("Redim", upperBound));
        items_.resize(static_cast<size_t>(upperBound) + 1, T{});
    }

    // Unchecked access for hot loops that have checked their range once.
    const std::vector<T>& Items() const { return items_; }
    std::vector<T>& Items() { return items_; }

private:
    void check(int32_t i) const {
        if (i < 0 || i >= Count()) throw OutOfBoundsException(message("index", i));
    }
    std::string message(const char* op, int32_t i) const {
        return std::string("Out of bounds: ") + op + " " + std::to_string(i) + " with upper bound " +
               std::to_string(UBound());
    }
    std::vector<T> items_;
};

using IntArray = TypedArray<int32_t>;
using DoubleArray = TypedArray<double>;
using SingleArray = TypedArray<float>;

}  // namespace platform
