/*
 * Lets one typed test run against arrays whose columns, cell types, method names and messages
 * differ. Traits turns each array into a tuple of columns plus lists of getters and setters, with
 * cells passed as doubles, and KeyedOps does the same for the searches on whole-number keys.
 * withKeys builds an array through Traits and marks the cells of each row with its starting
 * number; after an operation, rowsOf, keysOf and originsOf read the table back and show where each
 * row went. The marks stay readable only for arrays filled this way. expectRefused covers both
 * ways of refusing a call, a message or an exception.
 */
#pragma once
// The typed column-array suites' view of each array: its columns, accessors,
// messages and bad-row answers, and helpers that build rows whose cells tell
// where each row started.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/arrays/FourIntegerArray.h"
#include "model/arrays/FourSingleArray.h"
#include "model/arrays/OneIntFiveDou.h"
#include "model/arrays/ThreeSingleArray.h"
#include "model/arrays/TwoIntArray.h"
#include "model/arrays/TwoRealArray.h"
#include "model/arrays/TwoSingleArray.h"
#include "platform/RecordingServices.h"

namespace arraytest {


using Values = std::vector<double>;
using Messages = std::vector<std::string>;

// A getter or setter of one array with the message it shows for a missing row;
// no message: a missing row throws the column's out-of-bounds error.
template <class A>
struct Getter {
    // Answers a double for any cell type; an int32_t or a Single fits into one without loss, so
    // results can be compared exactly.
    std::function<double(const A&, int32_t)> read;
    const char* message;
};
template <class A>
struct Setter {
    // Takes a full row of values, and each setter picks the cells for its own column. The tests
    // can so pass the same row to all of them.
    std::function<void(A&, int32_t, const Values&)> write;
    const char* message;
    int32_t column;  // 0 for every column
};

// What differs between the arrays: their columns, their accessors and messages.
template <class A>
struct Traits;

// The members named here are needed in each specialization, because the suites use them without
// asking which array they have.
template <>
struct Traits<TwoSingleArray> {
    // True when column 1 holds whole numbers; the suites then leave out fractional keys and the
    // rounding test.
    static constexpr bool kWholeNumbers = false;
    // What a getter returns after its message for a missing row. A stored 0 looks the same, so a
    // test that wants to tell them apart has to read a cell that isn't 0.
    static constexpr double kBadRow = 0;
    // A tuple of references into the array, valid as long as the array is. Its order fixes which
    // column counts as 1, 2 and so on, and its length gives kColumns.
    static auto columns(const TwoSingleArray& a) { return std::tie(a.ar1, a.ar2); }
    // The casts narrow a double to a Single, so 0.1 comes back slightly changed. v needs one value
    // for each column; its length isn't checked.
    static void append(TwoSingleArray& a, const Values& v) { a.append(float(v[0]), float(v[1])); }
    static void insert(TwoSingleArray& a, int32_t r, const Values& v) { a.insert(r, float(v[0]), float(v[1])); }
    // One getter for each column, in column order, because the tests compare entry c with cell c.
    static std::vector<Getter<TwoSingleArray>> getters() {
        return {{[](const TwoSingleArray& a, int32_t r) { return a.get1(r); }, "Exception:TwoSingleArray:get1"},
                {[](const TwoSingleArray& a, int32_t r) { return a.get2(r); }, "Exception:TwoSingleArray:get2"}};
    }
    static std::vector<Setter<TwoSingleArray>> setters() {
        return {{[](TwoSingleArray& a, int32_t r, const Values& v) { a.set(r, float(v[0]), float(v[1])); },
                 "Exception:TwoSingleArray:set", 0},
                {[](TwoSingleArray& a, int32_t r, const Values& v) { a.set1(r, float(v[0])); },
                 "Exception:TwoSingleArray:set1", 1},
                {[](TwoSingleArray& a, int32_t r, const Values& v) { a.set2(r, float(v[1])); },
                 "Exception:TwoSingleArray:set2", 2}};
    }
    // The full list that one swap with a missing row shows, in this order: one message from each
    // getter.
    static Messages swapMissing() { return {"Exception:TwoSingleArray:get1", "Exception:TwoSingleArray:get2"}; }
    // Null here and in the next line means that the column throws its out-of-bounds error instead
    // of the array showing a message.
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    // The text displayAll shows for an array without rows: a box does appear, but it is empty.
    static constexpr const char* kNoData = "";
};

template <>
struct Traits<ThreeSingleArray> {
    static constexpr bool kWholeNumbers = false;
    static constexpr double kBadRow = 0;
    static auto columns(const ThreeSingleArray& a) { return std::tie(a.ar1, a.ar2, a.ar3); }
    static void append(ThreeSingleArray& a, const Values& v) { a.append(float(v[0]), float(v[1]), float(v[2])); }
    static void insert(ThreeSingleArray& a, int32_t r, const Values& v) {
        a.insert(r, float(v[0]), float(v[1]), float(v[2]));
    }
    static std::vector<Getter<ThreeSingleArray>> getters() {
        return {{[](const ThreeSingleArray& a, int32_t r) { return a.get1(r); }, "Exception:ThreeSingleArray:get1"},
                {[](const ThreeSingleArray& a, int32_t r) { return a.get2(r); }, "Exception:ThreeSingleArray:get2"},
                {[](const ThreeSingleArray& a, int32_t r) { return a.get3(r); }, "Exception:ThreeSingleArray:get3"}};
    }
    // The setter for the whole row comes first with column 0; the others give the number of the
    // one column they change.
    static std::vector<Setter<ThreeSingleArray>> setters() {
        return {{[](ThreeSingleArray& a, int32_t r, const Values& v) {
                     a.set(r, float(v[0]), float(v[1]), float(v[2]));
                 },
                 "Exception:ThreeSingleArray:set", 0},
                {[](ThreeSingleArray& a, int32_t r, const Values& v) { a.set1(r, float(v[0])); },
                 "Exception:ThreeSingleArray:set1", 1},
                {[](ThreeSingleArray& a, int32_t r, const Values& v) { a.set2(r, float(v[1])); },
                 "Exception:ThreeSingleArray:set2", 2},
                {[](ThreeSingleArray& a, int32_t r, const Values& v) { a.set3(r, float(v[2])); },
                 "Exception:ThreeSingleArray:set3", 3}};
    }
    // Grows with the columns: three getters, three messages for one swap.
    static Messages swapMissing() {
        return {"Exception:ThreeSingleArray:get1", "Exception:ThreeSingleArray:get2",
                "Exception:ThreeSingleArray:get3"};
    }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    static constexpr const char* kNoData = "";
};

// get1 checks its row; get2..get4 leave a missing row to the column.
template <>
struct Traits<FourSingleArray> {
    static constexpr bool kWholeNumbers = false;
    static constexpr double kBadRow = 0;
    static auto columns(const FourSingleArray& a) { return std::tie(a.ar1, a.ar2, a.ar3, a.ar4); }
    static void append(FourSingleArray& a, const Values& v) {
        a.append(float(v[0]), float(v[1]), float(v[2]), float(v[3]));
    }
    static void insert(FourSingleArray& a, int32_t r, const Values& v) {
        a.insert(r, float(v[0]), float(v[1]), float(v[2]), float(v[3]));
    }
    // The null entries make the getter test expect an exception where get1 gives a message and 0.
    static std::vector<Getter<FourSingleArray>> getters() {
        return {{[](const FourSingleArray& a, int32_t r) { return a.get1(r); }, "Error: FourSingleArray@Get1"},
                {[](const FourSingleArray& a, int32_t r) { return a.get2(r); }, nullptr},
                {[](const FourSingleArray& a, int32_t r) { return a.get3(r); }, nullptr},
                {[](const FourSingleArray& a, int32_t r) { return a.get4(r); }, nullptr}};
    }
    static std::vector<Setter<FourSingleArray>> setters() {
        return {{[](FourSingleArray& a, int32_t r, const Values& v) {
                     a.set(r, float(v[0]), float(v[1]), float(v[2]), float(v[3]));
                 },
                 "Exception:FourSingleArray:set", 0},
                {[](FourSingleArray& a, int32_t r, const Values& v) { a.set1(r, float(v[0])); },
                 "Exception:FourSingleArray:set1", 1},
                {[](FourSingleArray& a, int32_t r, const Values& v) { a.set2(r, float(v[1])); },
                 "Exception:FourSingleArray:set2", 2},
                {[](FourSingleArray& a, int32_t r, const Values& v) { a.set3(r, float(v[2])); },
                 "Exception:FourSingleArray:set3", 3},
                {[](FourSingleArray& a, int32_t r, const Values& v) { a.set4(r, float(v[3])); },
                 "Exception:FourSingleArray:set4", 4}};
    }
    // Of the getters here get1 alone shows a message, so the second one carries the name of swap
    // itself.
    static Messages swapMissing() { return {"Error: FourSingleArray@Get1", "Exception:FourSingleArray:swap"}; }
    // Not null, so insert and myRedim must show these texts and return, without an exception
    // reaching the caller.
    static constexpr const char* kInsertRefused = "Exception:FourSingleArray:insert";
    static constexpr const char* kRedimRefused = "Exception:FourSingleArray:myRedim";
    // An empty array names itself in the box instead of showing an empty text.
    static constexpr const char* kNoData = "No data in the FourSingleArray";
};

template <>
struct Traits<FourIntegerArray> {
    static constexpr bool kWholeNumbers = true;
    // Lies outside the values the tests store in these rows, so unlike 0 it can't be taken for a
    // cell of theirs.
    static constexpr double kBadRow = -99999;
    static auto columns(const FourIntegerArray& a) { return std::tie(a.ai1, a.ai2, a.ai3, a.ai4); }
    // The casts to int32_t cut off any fraction, which is why the suites give this array whole
    // keys only.
    static void append(FourIntegerArray& a, const Values& v) {
        a.append(int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
    }
    static void insert(FourIntegerArray& a, int32_t r, const Values& v) {
        a.insert(r, int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
    }
    static std::vector<Getter<FourIntegerArray>> getters() {
        return {{[](const FourIntegerArray& a, int32_t r) { return a.get1(r); }, "Exception:FourIntegerArray:get1"},
                {[](const FourIntegerArray& a, int32_t r) { return a.get2(r); }, "Exception:FourIntegerArray:get2"},
                {[](const FourIntegerArray& a, int32_t r) { return a.get3(r); }, "Exception:FourIntegerArray:get3"},
                {[](const FourIntegerArray& a, int32_t r) { return a.get4(r); }, "Exception:FourIntegerArray:get4"}};
    }
    static std::vector<Setter<FourIntegerArray>> setters() {
        return {{[](FourIntegerArray& a, int32_t r, const Values& v) {
                     a.set(r, int32_t(v[0]), int32_t(v[1]), int32_t(v[2]), int32_t(v[3]));
                 },
                 "Exception:FourIntegerArray:set", 0},
                {[](FourIntegerArray& a, int32_t r, const Values& v) { a.set1(r, int32_t(v[0])); },
                 "Exception:FourIntegerArray:set1", 1},
                {[](FourIntegerArray& a, int32_t r, const Values& v) { a.set2(r, int32_t(v[1])); },
                 "Exception:FourIntegerArray:set2", 2},
                {[](FourIntegerArray& a, int32_t r, const Values& v) { a.set3(r, int32_t(v[2])); },
                 "Exception:FourIntegerArray:set3", 3},
                {[](FourIntegerArray& a, int32_t r, const Values& v) { a.set4(r, int32_t(v[3])); },
                 "Exception:FourIntegerArray:set4", 4}};
    }
    // Four getters that each check the row, so four messages for one swap.
    static Messages swapMissing() {
        return {"Exception:FourIntegerArray:get1", "Exception:FourIntegerArray:get2",
                "Exception:FourIntegerArray:get3", "Exception:FourIntegerArray:get4"};
    }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    static constexpr const char* kNoData = "";
};

template <>
struct Traits<TwoIntArray> {
    static constexpr bool kWholeNumbers = true;
    static constexpr double kBadRow = -99999;
    // The columns have other names in this array; the tuple hides that from the tests.
    static auto columns(const TwoIntArray& a) { return std::tie(a.aiOne, a.aiTwo); }
    static void append(TwoIntArray& a, const Values& v) { a.append(int32_t(v[0]), int32_t(v[1])); }
    static void insert(TwoIntArray& a, int32_t r, const Values& v) { a.insert(r, int32_t(v[0]), int32_t(v[1])); }
    static std::vector<Getter<TwoIntArray>> getters() {
        return {{[](const TwoIntArray& a, int32_t r) { return a.get1(r); }, "Exception:TwoIntArray:get1"},
                {[](const TwoIntArray& a, int32_t r) { return a.get2(r); }, "Exception:TwoIntArray:get2"}};
    }
    static std::vector<Setter<TwoIntArray>> setters() {
        return {{[](TwoIntArray& a, int32_t r, const Values& v) { a.set(r, int32_t(v[0]), int32_t(v[1])); },
                 "Exception:TwoIntArray:set", 0},
                {[](TwoIntArray& a, int32_t r, const Values& v) { a.set1(r, int32_t(v[0])); },
                 "Exception:TwoIntArray:set1", 1},
                {[](TwoIntArray& a, int32_t r, const Values& v) { a.set2(r, int32_t(v[1])); },
                 "Exception:TwoIntArray:set2", 2}};
    }
    // Two messages whether the first or the second row of the swap is missing.
    static Messages swapMissing() { return {"Exception:TwoIntArray:get1", "Exception:TwoIntArray:get2"}; }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    static constexpr const char* kNoData = "";
};

template <>
struct Traits<TwoRealArray> {
    static constexpr bool kWholeNumbers = false;
    // The bad-row answer of the whole-number arrays, though the cells here take fractions; the two
    // constants are independent of each other.
    static constexpr double kBadRow = -99999;
    static auto columns(const TwoRealArray& a) { return std::tie(a.arOne, a.arTwo); }
    // The values go in as doubles without a cast, so the column doesn't round them to a Single on
    // the way.
    static void append(TwoRealArray& a, const Values& v) { a.append(v[0], v[1]); }
    static void insert(TwoRealArray& a, int32_t r, const Values& v) { a.insert(r, v[0], v[1]); }
    static std::vector<Getter<TwoRealArray>> getters() {
        return {{[](const TwoRealArray& a, int32_t r) { return a.get1(r); }, "Exception:TwoRealArray:get1"},
                {[](const TwoRealArray& a, int32_t r) { return a.get2(r); }, "Exception:TwoRealArray:get2"}};
    }
    static std::vector<Setter<TwoRealArray>> setters() {
        return {{[](TwoRealArray& a, int32_t r, const Values& v) { a.set(r, v[0], v[1]); },
                 "Exception:TwoRealArray:set", 0},
                {[](TwoRealArray& a, int32_t r, const Values& v) { a.set1(r, v[0]); },
                 "Exception:TwoRealArray:set1", 1},
                {[](TwoRealArray& a, int32_t r, const Values& v) { a.set2(r, v[1]); },
                 "Exception:TwoRealArray:set2", 2}};
    }
    static Messages swapMissing() { return {"Exception:TwoRealArray:get1", "Exception:TwoRealArray:get2"}; }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    static constexpr const char* kNoData = "";
};

template <>
struct Traits<OneIntFiveDou> {
    static constexpr bool kWholeNumbers = true;  // the key
    static constexpr double kBadRow = -99999;
    // Column 1 is the whole-number key and the other five hold the values that must move along
    // with it.
    static auto columns(const OneIntFiveDou& a) { return std::tie(a.ai1, a.ar2, a.ar3, a.ar4, a.ar5, a.ar6); }
    // append is handed the key as a double, while insert and set below get it as an int32_t.
    static void append(OneIntFiveDou& a, const Values& v) { a.append(v[0], v[1], v[2], v[3], v[4], v[5]); }
    static void insert(OneIntFiveDou& a, int32_t r, const Values& v) {
        a.insert(r, int32_t(v[0]), v[1], v[2], v[3], v[4], v[5]);
    }
    // Six getters in column order, then get(column, row) for columns 1, 2 and 6. The added ones
    // must stay at the end, or entry c would no longer read column c. The texts are compared
    // letter by letter, so their differing capitals matter.
    static std::vector<Getter<OneIntFiveDou>> getters() {
        return {{[](const OneIntFiveDou& a, int32_t r) { return a.get1(r); }, "Exception: OneIntFiveDou@Get1"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get2(r); }, "Exception: OneIntFiveDou@Get2"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get3(r); }, "Exception: OneIntFiveDou@Get3"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get4(r); }, "Exception: OneIntFiveDou@Get4"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get5(r); }, "Exception: OneIntFiveDou@Get5"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get6(r); }, "Exception: OneIntFiveDou@get6"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get(1, r); }, "Exception: OneIntFiveDou@Get"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get(2, r); }, "Exception: OneIntFiveDou@Get"},
                {[](const OneIntFiveDou& a, int32_t r) { return a.get(6, r); }, "Exception: OneIntFiveDou@Get"}};
    }
    // These texts have no blank after the first colon and a colon before the method, unlike the
    // getters' texts above.
    static std::vector<Setter<OneIntFiveDou>> setters() {
        return {{[](OneIntFiveDou& a, int32_t r, const Values& v) {
                     a.set(r, int32_t(v[0]), v[1], v[2], v[3], v[4], v[5]);
                 },
                 "Exception:OneIntFiveDou:set", 0},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set1(r, int32_t(v[0])); },
                 "Exception:OneIntFiveDou:set1", 1},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set2(r, v[1]); }, "Exception:OneIntFiveDou:set2",
                 2},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set3(r, v[2]); }, "Exception:OneIntFiveDou:set3",
                 3},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set4(r, v[3]); }, "Exception:OneIntFiveDou:set4",
                 4},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set5(r, v[4]); }, "Exception:OneIntFiveDou:set5",
                 5},
                {[](OneIntFiveDou& a, int32_t r, const Values& v) { a.set6(r, v[5]); }, "Exception:OneIntFiveDou:set6",
                 6}};
    }
    // One message for the whole swap, not one for each of the six columns.
    static Messages swapMissing() { return {"Exception:OneIntFiveDou:swap"}; }
    static constexpr const char* kInsertRefused = "Exception:OneIntFiveDou:insert";
    static constexpr const char* kRedimRefused = "Exception:OneIntFiveDou:myRedim";
    static constexpr const char* kNoData = "No data in the OneIntFiveDou";
};

// Counts the columns from the type that Traits::columns returns, without calling it, so no array
// is needed and the number can be used at compile time.
template <class A>
constexpr size_t kColumns = std::tuple_size_v<decltype(Traits<A>::columns(std::declval<const A&>()))>;

// Every row's cells, column 1 first.
template <class A>
std::vector<Values> rowsOf(const A& a) {
    std::vector<Values> rows;
    // Converts cell r of each column to double and lines them up in column order. An empty array
    // has the bound -1, so the loop doesn't run. The number of rows comes from uBound, not from
    // the single columns.
    for (int32_t r = 0; r <= a.uBound(); ++r)
        rows.push_back(std::apply([r](const auto&... c) { return Values{double(c[r])...}; }, Traits<A>::columns(a)));
    return rows;
}

template <class A>
std::vector<int32_t> boundsOf(const A& a) {
    // Asks each column itself, which shows when an operation has changed the length of some
    // columns but not of others.
    return std::apply([](const auto&... c) { return std::vector<int32_t>{c.UBound()...}; }, Traits<A>::columns(a));
}

template <class A>
Values keysOf(const A& a) {
    Values keys;
    for (const Values& row : rowsOf(a)) keys.push_back(row[0]);
    return keys;
}

// The cells of a row that started as row r: column c (from 2) holds 100 (c - 2) + r,
// so a test sees where each row came from and that it moved whole.
inline Values rowOf(double key, int32_t r, size_t columns) {
    // rowOf(7, 1, 4) gives 7, 1, 101, 201. Row numbers must stay below 100 to keep the columns
    // apart: row 100 would put 100 into column 2, the same as row 0 has in column 3.
    Values v{key};
    for (size_t c = 2; c <= columns; ++c) v.push_back(100.0 * double(c - 2) + r);
    return v;
}

template <class A>
A withKeys(const Values& keys) {
    A a;
    // Rows are appended in order, so the number written into the cells is also the place where the
    // row starts. No keys give an empty array.
    for (size_t r = 0; r < keys.size(); ++r) Traits<A>::append(a, rowOf(keys[r], int32_t(r), kColumns<A>));
    return a;
}

// Where each row started, read from column 2; every later column must agree.
template <class A>
std::vector<int32_t> originsOf(const A& a) {
    std::vector<int32_t> origins;
    for (const Values& row : rowsOf(a)) {
        origins.push_back(int32_t(row[1]));
        // c counts from 0 here and from 1 in rowOf, hence c - 1: in 7, 1, 101, 201 the cell with c
        // = 2 must be 100 + 1. A mismatch fails the test, but the origins are still returned.
        for (size_t c = 2; c < row.size(); ++c) EXPECT_EQ(row[c], 100.0 * double(c - 1) + row[1]);
    }
    return origins;
}

inline void expectRefused(const char* message, const std::function<void()>& act) {
    platform::RecordingServices services;
    // Tested first because a null pointer can't be made into a string. With a message, act must
    // return normally and show it exactly once; without one, it must throw and show nothing.
    if (message) {
        act();
        EXPECT_EQ(services.messages, Messages{message});
    } else {
        EXPECT_THROW(act(), platform::OutOfBoundsException);
        EXPECT_TRUE(services.messages.empty());
    }
}

class ArrayNames {
public:
    template <class A>
    static std::string GetName(int) {
        // Goes by the type, so an array added to a suite needs its own line here.
        if constexpr (std::is_same_v<A, TwoSingleArray>) return "TwoSingleArray";
        if constexpr (std::is_same_v<A, ThreeSingleArray>) return "ThreeSingleArray";
        if constexpr (std::is_same_v<A, FourSingleArray>) return "FourSingleArray";
        if constexpr (std::is_same_v<A, FourIntegerArray>) return "FourIntegerArray";
        if constexpr (std::is_same_v<A, TwoIntArray>) return "TwoIntArray";
        if constexpr (std::is_same_v<A, TwoRealArray>) return "TwoRealArray";
        if constexpr (std::is_same_v<A, OneIntFiveDou>) return "OneIntFiveDou";
        // Reached by a type that isn't listed, which then has no name of its own in the test
        // output.
        return "";
    }
};

// The two arrays keyed on whole numbers place one row and search their keys alike.
template <class A>
struct KeyedOps;

// Maps sameOneAsMe and hasThisOneValue to the names the tests use; the other array calls the same
// searches sameAsMe1 and hasThisValueIn1.
template <>
struct KeyedOps<TwoIntArray> {
    static int32_t putMeInOrder(TwoIntArray& a, int32_t row) { return a.putMeInOrder(row); }
    static int32_t sameAsMe(const TwoIntArray& a, int32_t row) { return a.sameOneAsMe(row); }
    static int32_t hasKey(const TwoIntArray& a, int32_t key) { return a.hasThisOneValue(key); }
    // The text get1 shows for a missing row, the same as in the list of getters. The keyed
    // operations are expected to show it when their own row is missing.
    static constexpr const char* kGet1 = "Exception:TwoIntArray:get1";
};

template <>
struct KeyedOps<OneIntFiveDou> {
    static int32_t putMeInOrder(OneIntFiveDou& a, int32_t row) { return a.putMeInOrder(row); }
    static int32_t sameAsMe(const OneIntFiveDou& a, int32_t row) { return a.sameAsMe1(row); }
    static int32_t hasKey(const OneIntFiveDou& a, int32_t key) { return a.hasThisValueIn1(key); }
    static constexpr const char* kGet1 = "Exception: OneIntFiveDou@Get1";
};

// Each row still holds the key it started with.
template <class A>
void expectKeysStayWithTheirRows(const A& a, const Values& keys) {
    const Values now = keysOf(a);
    const std::vector<int32_t> origins = originsOf(a);
    // Needs the keys that withKeys was given. When 35, 20, 30, 40 becomes 20, 30, 35, 40 the
    // origins are 1, 2, 0, 3, and keys[1] is the 20 now in row 0. A key that moved without its row
    // would meet another row's origin and fail.
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], keys[size_t(origins[i])]);
}


}  // namespace arraytest
