#pragma once
// What the column arrays share: rows 0..uBound kept as parallel typed columns,
// column 1 being the key of the sort and the searches. A class names its own
// columns and lists them in columns() (a tuple of references, key first); this
// template does the work across them: resizing, appending, inserting and
// removing a row, exchanging rows, the Shell sort, the guarded cell access with
// its message and bad-row answer, and the text of the message-box and file
// dumps. Operations on every column visit the key column first, so a row the
// key column refuses leaves every column as it was.
//
// The class supplies `kBadRow`, the answer of a guarded getter for a missing row.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/design/DebugDump.h"
#include "platform/MessageBatch.h"
#include "platform/NumberText.h"
#include "platform/TypedArray.h"

template <class Derived>
class ColumnArray {
public:
    // The shows and reorderings that most classes take as they are; a class that
    // guards one with its own message declares its own, which hides this one.
    void display() const { showEachRow(); }
    void displayAll() const { showRange(0, self().uBound()); }
    void displayFirst(int32_t n) const { showFirst(n); }
    void displayLast(int32_t n) const { showLast(n); }
    void reverse() { reverseRows(); }
    void sort() { sortOnKey(); }

protected:
    ColumnArray() = default;

    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }

    const auto& key() const { return std::get<0>(self().columns()); }
    int32_t upper() const { return key().UBound(); }
    bool hasRow(int32_t row) const { return row >= 0 && row <= upper(); }
    bool rowInEveryColumn(int32_t row) const {
        return std::apply([row](const auto&... c) { return ((row >= 0 && row <= c.UBound()) && ...); },
                          self().columns());
    }

    // Runs the step; any failure in it shows the message instead.
    template <class Step>
    static void reported(const char* message, Step step) {
        try {
            step();
        } catch (...) {
            platform::ShowMessage(message);
        }
    }
    // The step's answer, or `failed` after the message.
    template <class Step, class Answer>
    static Answer answered(const char* message, Answer failed, Step step) {
        try {
            return step();
        } catch (...) {
            platform::ShowMessage(message);
            return failed;
        }
    }

    // Column I's cell, or kBadRow after the message for a missing row.
    template <size_t I>
    auto cell(int32_t row, const char* message) const {
        const auto& column = std::get<I>(self().columns());
        using Value = std::decay_t<decltype(column[0])>;
        return answered(message, static_cast<Value>(Derived::kBadRow), [&] { return column[row]; });
    }
    template <size_t I, class Value>
    void setCell(int32_t row, Value value, const char* message) {
        auto& column = std::get<I>(self().columns());
        reported(message, [&] { column[row] = value; });
    }

    void redimAll(int32_t n) {
        std::apply([n](auto&... c) { (c.Redim(n), ...); }, self().columns());
    }
    template <class... Value>
    void appendRow(Value... values) {
        std::apply([&](auto&... c) { (c.Append(values), ...); }, self().columns());
    }
    template <class... Value>
    void insertRow(int32_t row, Value... values) {
        std::apply([&](auto&... c) { (c.Insert(row, values), ...); }, self().columns());
    }
    template <class... Value>
    void setRow(int32_t row, Value... values) {
        std::apply([&](auto&... c) { ((c[row] = values), ...); }, self().columns());
    }
    void removeRow(int32_t row) {
        std::apply([row](auto&... c) { (c.Remove(row), ...); }, self().columns());
    }

    // Every cell of both rows is reached before any is written, so a missing
    // row throws with nothing changed.
    void exchangeRows(int32_t a, int32_t b) {
        std::apply(
            [a, b](auto&... c) {
                ((void)c[a], ...);
                ((void)c[b], ...);
                (std::swap(c[a], c[b]), ...);
            },
            self().columns());
    }
    // Reads both rows through the class's guarded getters, so each missing cell
    // reports itself, and exchanges them only when both exist: a getter's
    // bad-row answer is never written over an existing row.
    template <class... Getter>
    void swapReported(int32_t a, int32_t b, Getter... getters) {
        for (int32_t row : {a, b}) ((void)(self().*getters)(row), ...);
        if (rowInEveryColumn(a) && rowInEveryColumn(b)) exchangeRows(a, b);
    }
    void reverseRows() {
        const int32_t u = upper();
        // An empty array has no row to exchange (0 and -1 would both be missing).
        if (u < 0) return;
        for (int32_t i = 0; i <= u / 2; ++i) exchangeRows(i, u - i);
    }
    // Shell sort on the key, halving the gap; equal keys may change places.
    void sortOnKey() {
        const int32_t u = upper();
        for (int32_t gap = (u + 1) / 2; gap > 0; gap /= 2)
            for (int32_t i = gap; i <= u; ++i)
                for (int32_t j = i, k = i - gap; k >= 0 && key()[j] < key()[k]; j = k, k -= gap) exchangeRows(j, k);
    }
    // Downwards, so the rows still to visit keep their indices.
    template <class Key, class Remove>
    void removeKeysAbove(Key limit, Remove remove) {
        for (int32_t r = upper(); r >= 0; --r)
            if (key()[r] > limit) remove(r);
    }
    // The first row the test accepts, or -1.
    template <class Test>
    int32_t firstRow(Test test) const {
        const int32_t u = upper();
        for (int32_t r = 0; r <= u; ++r)
            if (test(r)) return r;
        return -1;
    }
    // The lowest other row whose key (read through the class's get1) equals
    // this row's, or -1; a missing row has none.
    int32_t otherRowWithKey(int32_t row) const {
        const auto mine = self().get1(row);
        if (!hasRow(row)) return -1;
        for (int32_t r = 0; r <= upper(); ++r)
            if (r != row && key()[r] == mine) return r;
        return -1;
    }
    // Moves the row whose key has just changed to its place among rows
    // otherwise ascending on the key; answers its new index. A missing row stays
    // where it is (get1 has reported it).
    int32_t moveIntoOrder(int32_t row) {
        const auto v = self().get1(row);
        const int32_t u = upper();
        if (u < 1 || row > u || row < 0) return row;
        const bool left = row == u || (row > 0 && v < key()[row - 1]);
        const bool right = !left && (row == 0 || key()[row + 1] < v);
        if (left) {
            for (; row > 0 && v < key()[row - 1]; --row) exchangeRows(row, row - 1);
        } else if (right) {
            for (; row < u && key()[row + 1] < v; ++row) exchangeRows(row, row + 1);
        }
        return row;
    }

    // Columns of one type only: the column by number from 1, or nullptr.
    auto numbered(int32_t number) {
        auto all = std::apply([](auto&... c) { return std::array{&c...}; }, self().columns());
        using Pointer = typename decltype(all)::value_type;
        if (number < 1 || number > static_cast<int32_t>(all.size())) return Pointer{nullptr};
        return all[static_cast<size_t>(number - 1)];
    }
    // Rows 0..last of `to` take those of `from`.
    template <class To, class From>
    static void copyRows(To& to, const From& from, int32_t last) {
        for (int32_t i = 0; i <= last; ++i) to[i] = from[i];
    }
    // Column `destination` takes every row of column `source`; equal numbers
    // or a number outside the columns do nothing.
    void copyColumn(int32_t destination, int32_t source) {
        if (destination == source) return;
        auto* to = numbered(destination);
        const auto* from = numbered(source);
        if (to && from) copyRows(*to, *from, upper());
    }
    // Rows 0..min(uBound, values' upper bound) of the column take the values.
    template <class Values>
    void copyIntoColumn(int32_t number, const Values& values) {
        auto* to = numbered(number);
        if (to) copyRows(*to, values, std::min(upper(), values.UBound()));
    }

    // One row's cells in the picture, the key's whole-number columns as "-#".
    std::vector<std::string> rowParts(int32_t row, const char* picture = "-#") const {
        return std::apply(
            [&](const auto&... c) {
                return std::vector<std::string>{platform::Format(c[row], pictureOf(c, picture))...};
            },
            self().columns());
    }
    std::string rowText(int32_t row, const char* picture = "-#") const {
        return DebugDump::Joined(rowParts(row, picture), "  ");
    }
    // One box with rows first..last that exist (an empty box when none does).
    void showRange(int64_t first, int64_t last, const char* picture = "-#") const {
        std::vector<std::string> lines;
        for (int64_t r = std::max<int64_t>(first, 0); r <= last && r <= upper(); ++r)
            lines.push_back(rowText(static_cast<int32_t>(r), picture));
        platform::ShowMessage(DebugDump::BoxText(lines));
    }
    void showEachRow(const char* picture = "-#") const {
        const int32_t u = upper();
        for (int32_t r = 0; r <= u; ++r) platform::ShowMessage(rowText(r, picture));
    }
    void showFirst(int32_t n, const char* picture = "-#") const {
        showRange(0, std::min<int64_t>(upper(), int64_t{n} - 1), picture);
    }
    void showLast(int32_t n, const char* picture = "-#") const {
        const int32_t u = upper();
        showRange(std::max<int64_t>(0, int64_t{u} - n), u, picture);
    }
    // The debug file's lines: the class, the debug name, the column heads, then
    // each row's index and cells separated by tabs.
    std::vector<std::string> dumpLines(const char* title, const std::string& debugName, const std::string& heads,
                                       const char* picture = "-#") const {
        std::vector<std::string> lines{title, debugName, heads};
        const int32_t u = upper();
        for (int32_t r = 0; r <= u; ++r) {
            std::vector<std::string> parts{platform::Str(r)};
            for (std::string& part : rowParts(r, picture)) parts.push_back(std::move(part));
            lines.push_back(DebugDump::Joined(parts, "\t"));
        }
        return lines;
    }

private:
    static const char* pictureOf(const platform::IntArray&, const char*) { return "-#"; }
    template <class Column>
    static const char* pictureOf(const Column&, const char* picture) {
        return picture;
    }
};
