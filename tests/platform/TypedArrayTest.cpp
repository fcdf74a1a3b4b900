// The column arrays rely on a bad index being an error they can catch, never
// undefined behaviour, and on Redim's rules (new rows zero, -1 empties).
#include "platform/TypedArray.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {
namespace {


std::vector<int32_t> rows(const IntArray& a) { return a.Items(); }

TEST(TypedArray, ElementTypesAreTheProgramsIntegerDoubleAndSingle) {
    static_assert(std::is_same_v<decltype(IntArray{}[0]), int32_t&>);
    static_assert(std::is_same_v<decltype(DoubleArray{}[0]), double&>);
    static_assert(std::is_same_v<decltype(SingleArray{}[0]), float&>);
}

TEST(TypedArray, EmptyArrayHasUpperBoundMinusOne) {
    IntArray a;
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_TRUE(a.Empty());
    EXPECT_THROW(a[0], OutOfBoundsException);
}

TEST(TypedArray, BadIndexIsAnErrorTheCallerCatches) {
    DoubleArray a(3);  // rows 0..3
    const DoubleArray& ca = a;
    for (int32_t bad : {-1, 4, 100, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        EXPECT_THROW(a[bad], OutOfBoundsException) << bad;
        EXPECT_THROW(ca[bad], OutOfBoundsException) << bad;
    }
    // Caught as the program's catch-all handlers catch it, and it tells what failed.
    std::string what;
    try {
        a[4] = 1.0;
    } catch (const std::exception& e) {
        what = e.what();
    }
    EXPECT_NE(what.find('4'), std::string::npos) << what;
    // Nothing was written by the failed access.
    for (int32_t i = 0; i <= a.UBound(); ++i) EXPECT_EQ(a[i], 0.0);
    // The good rows at both ends work.
    a[0] = 1.5;
    a[3] = -2.5;
    EXPECT_EQ(ca[0], 1.5);
    EXPECT_EQ(ca[3], -2.5);
}

TEST(TypedArray, RedimKeepsRowsZeroesNewOnesAndEmptiesAtMinusOne) {
    IntArray a(3);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(rows(a), (std::vector<int32_t>{0, 0, 0, 0}));  // new rows hold zero
    for (int32_t i = 0; i <= 3; ++i) a[i] = 10 + i;
    a.Redim(1);  // rows above the bound are dropped
    EXPECT_EQ(rows(a), (std::vector<int32_t>{10, 11}));
    a.Redim(3);  // rows that come back are zero, not the dropped values
    EXPECT_EQ(rows(a), (std::vector<int32_t>{10, 11, 0, 0}));
    a.Redim(-1);
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_TRUE(a.Empty());
}

TEST(TypedArray, RedimBelowMinusOneIsRefusedAndChangesNothing) {
    SingleArray a(2);
    a[2] = 7.5f;
    EXPECT_THROW(a.Redim(-2), OutOfBoundsException);
    EXPECT_THROW(SingleArray(-5), OutOfBoundsException);
    EXPECT_EQ(a.UBound(), 2);
    EXPECT_EQ(a[2], 7.5f);
}

TEST(TypedArray, InsertShiftsRowsUpAndAtCountAppends) {
    IntArray a;
    a.Insert(0, 2);  // into an empty array
    a.Insert(0, 1);  // at the front
    a.Insert(2, 4);  // at Count(): appends
    a.Insert(2, 3);  // in the middle
    EXPECT_EQ(rows(a), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_THROW(a.Insert(5, 9), OutOfBoundsException);  // beyond Count()
    EXPECT_THROW(a.Insert(-1, 9), OutOfBoundsException);
    EXPECT_EQ(rows(a), (std::vector<int32_t>{1, 2, 3, 4}));
    a.Append(5);
    EXPECT_EQ(a.UBound(), 4);
    EXPECT_EQ(a[4], 5);
}

TEST(TypedArray, RemoveShiftsRowsDownAndRefusesBadRows) {
    IntArray a;
    for (int32_t v : {1, 2, 3, 4}) a.Append(v);
    a.Remove(1);
    EXPECT_EQ(rows(a), (std::vector<int32_t>{1, 3, 4}));
    a.Remove(a.UBound());
    EXPECT_EQ(rows(a), (std::vector<int32_t>{1, 3}));
    EXPECT_THROW(a.Remove(2), OutOfBoundsException);
    EXPECT_THROW(a.Remove(-1), OutOfBoundsException);
    a.Remove(0);
    a.Remove(0);
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_THROW(a.Remove(0), OutOfBoundsException);
}

}  // namespace
}  // namespace platform
