// Copies between whole columns and of an array into a column, run for both
// arrays whose columns all hold Singles.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/arrays/EightSingleArray.h"
#include "model/arrays/FourSingleArray.h"
#include "platform/RecordingServices.h"

namespace {

// Gives both arrays one set of calls, since their copy methods differ in name: CopyInternally and
// CopyIntoMe on one, CopyToInternal and CopyTo on the other. The primary template has no body, so
// a type without a specialization fails to compile.
template <class A>
struct CopyOps;

template <>
struct CopyOps<EightSingleArray> {
    static constexpr int32_t kColumns = 8;
    // Pointers, not copies, so lettered can write through them into the caller's array. They hold
    // only while that array lives.
    static std::vector<platform::SingleArray*> columns(EightSingleArray& a) {
        return {&a.ar1, &a.ar2, &a.ar3, &a.ar4, &a.ar5, &a.ar6, &a.ar7, &a.ar8};
    }
    static void copyColumn(EightSingleArray& a, int32_t to, int32_t from) { a.CopyInternally(to, from); }
    static void copyInto(EightSingleArray& a, int32_t k, const platform::SingleArray& v) { a.CopyIntoMe(k, v); }
};

template <>
struct CopyOps<FourSingleArray> {
    static constexpr int32_t kColumns = 4;
    static std::vector<platform::SingleArray*> columns(FourSingleArray& a) { return {&a.ar1, &a.ar2, &a.ar3, &a.ar4}; }
    static void copyColumn(FourSingleArray& a, int32_t to, int32_t from) { a.CopyToInternal(to, from); }
    static void copyInto(FourSingleArray& a, int32_t k, const platform::SingleArray& v) { a.CopyTo(k, v); }
};

// k counts from 1 like the arrays' own column numbers, hence the k - 1.
template <class A>
std::vector<float> col(A& a, int32_t k) {
    return CopyOps<A>::columns(a)[size_t(k - 1)]->Items();
}

// Column k row i holds 10k + i: the columns hold curves "A", "B", ...
template <class A>
A lettered(int32_t rows) {
    // The constructor takes an upper bound, not a count: 3 rows need a bound of 2.
    A a(rows - 1);
    // Row counts must stay at 10 or below, or two columns would share values: column 1 row 10
    // would be 20, the same as column 2 row 0.
    for (int32_t k = 1; k <= CopyOps<A>::kColumns; ++k)
        for (int32_t i = 0; i < rows; ++i) (*CopyOps<A>::columns(a)[size_t(k - 1)])[i] = float(10 * k + i);
    return a;
}

// The expected content of column k after lettered, so curve(2, 3) is 20, 21, 22.
std::vector<float> curve(int32_t k, int32_t rows) {
    std::vector<float> v;
    for (int32_t i = 0; i < rows; ++i) v.push_back(float(10 * k + i));
    return v;
}

platform::SingleArray arrayOf(int32_t count, float start) {
    platform::SingleArray v;
    for (int32_t i = 0; i < count; ++i) v.Append(start + float(i));
    return v;
}

template <class A>
class ColumnArrayCopies : public ::testing::Test {};

using SingleColumnArrays = ::testing::Types<EightSingleArray, FourSingleArray>;

class CopyNames {
public:
    template <class A>
    static std::string GetName(int) {
        // Any type but the first is called FourSingleArray, so a third array in the list needs its
        // own branch here.
        return std::is_same_v<A, EightSingleArray> ? "EightSingleArray" : "FourSingleArray";
    }
};

TYPED_TEST_SUITE(ColumnArrayCopies, SingleColumnArrays, CopyNames);

}  // namespace

TYPED_TEST(ColumnArrayCopies, ACopyBetweenColumnsWritesTheFirstFromTheSecond) {
    using A = TypeParam;
    constexpr int32_t n = CopyOps<A>::kColumns;
    platform::RecordingServices services;
    A a = lettered<A>(3);
    // The target comes first: column 1 turns from 10, 11, 12 into 20, 21, 22 and column 2 stays as
    // it was.
    CopyOps<A>::copyColumn(a, 1, 2);
    EXPECT_EQ(col(a, 1), curve(2, 3));
    EXPECT_EQ(col(a, 2), curve(2, 3));
    for (int32_t k = 3; k <= n; ++k) EXPECT_EQ(col(a, k), curve(k, 3));

    // Every ordered pair of different columns.
    for (int32_t to = 1; to <= n; ++to)
        for (int32_t from = 1; from <= n; ++from) {
            if (to == from) continue;
            // A new array for each pair, so that an earlier copy can't hide or cause a difference.
            A b = lettered<A>(2);
            CopyOps<A>::copyColumn(b, to, from);
            for (int32_t k = 1; k <= n; ++k) EXPECT_EQ(col(b, k), curve(k == to ? from : k, 2));
        }

    // Equal numbers, or a number outside the columns, do nothing.
    for (auto [to, from] : std::vector<std::pair<int32_t, int32_t>>{
             {2, 2}, {3, 3}, {0, 2}, {0, 1}, {2, n + 1}, {1, n + 1}, {-1, 1}, {n + 1, 1}}) {
        // n + 1 is 5 or 9 here, the first number past the last column.
        A b = lettered<A>(3);
        CopyOps<A>::copyColumn(b, to, from);
        for (int32_t k = 1; k <= n; ++k) EXPECT_EQ(col(b, k), curve(k, 3)) << to << " " << from;
    }
    A empty;
    CopyOps<A>::copyColumn(empty, 1, 2);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());
}

TYPED_TEST(ColumnArrayCopies, ACopyIntoAColumnGoesAsFarAsBothReach) {
    using A = TypeParam;
    constexpr int32_t n = CopyOps<A>::kColumns;
    platform::RecordingServices services;
    A a(90);
    // The array has rows 0 to 90. The ten values 1.5 to 10.5 fill rows 0 to 9 and the other 81
    // rows keep their zeros.
    CopyOps<A>::copyInto(a, 4, arrayOf(10, 1.5f));
    std::vector<float> expected(91, 0.0f);
    for (int32_t i = 0; i < 10; ++i) expected[size_t(i)] = 1.5f + float(i);
    EXPECT_EQ(col(a, 4), expected);
    CopyOps<A>::copyInto(a, 2, arrayOf(3, 7));
    std::vector<float> three(91, 0.0f);
    three[0] = 7, three[1] = 8, three[2] = 9;
    EXPECT_EQ(col(a, 2), three);
    EXPECT_EQ(col(a, 1), std::vector<float>(91, 0.0f));
    EXPECT_EQ(col(a, 3), std::vector<float>(91, 0.0f));

    // The source is now the longer one: rows 0 to 90 take 100 to 190, and the other 109 values are
    // dropped without the column growing.
    CopyOps<A>::copyInto(a, 4, arrayOf(200, 100.0f));
    std::vector<float> first91;
    for (int32_t i = 0; i < 91; ++i) first91.push_back(100.0f + float(i));
    EXPECT_EQ(col(a, 4), first91);
    CopyOps<A>::copyInto(a, 2, arrayOf(200, 1));
    EXPECT_EQ(col(a, 2)[90], 91.0f);
    EXPECT_EQ(a.uBound(), 90);

    A b = lettered<A>(3);
    // The source is all zeros and lettered holds no zero, so a write to a wrong column would show.
    CopyOps<A>::copyInto(b, n + 1, arrayOf(3, 0));
    CopyOps<A>::copyInto(b, 0, arrayOf(3, 0));
    for (int32_t k = 1; k <= n; ++k) EXPECT_EQ(col(b, k), curve(k, 3));
    // An empty source reaches no row; it must not clear the column.
    CopyOps<A>::copyInto(b, n, platform::SingleArray());
    EXPECT_EQ(col(b, n), curve(n, 3));

    A empty;
    // With no rows in the target nothing is copied, so the copy must not add rows to make room.
    CopyOps<A>::copyInto(empty, 1, arrayOf(5, 1));
    EXPECT_TRUE(col(empty, 1).empty());
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(services.messages.empty());
}
