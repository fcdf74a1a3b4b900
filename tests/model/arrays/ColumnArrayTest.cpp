// What every row-keeping column array does alike, run for each one: sizes,
// inserting, the guarded getters and setters with their messages and bad-row
// answers, the Shell sort on column 1, reversing, exchanging two rows and the
// message-box dumps. Each array's own operations are tested beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/arrays/FourIntegerArray.h"
#include "model/arrays/FourSingleArray.h"
#include "model/arrays/OneIntFiveDou.h"
#include "model/arrays/ThreeSingleArray.h"
#include "model/arrays/TwoIntArray.h"
#include "model/arrays/TwoRealArray.h"
#include "model/arrays/TwoSingleArray.h"
#include "platform/RecordingServices.h"

namespace {

using Values = std::vector<double>;
using Messages = std::vector<std::string>;

// A getter or setter of one array with the message it shows for a missing row;
// no message: a missing row throws the column's out-of-bounds error.
template <class A>
struct Getter {
    std::function<double(const A&, int32_t)> read;
    const char* message;
};
template <class A>
struct Setter {
    std::function<void(A&, int32_t, const Values&)> write;
    const char* message;
    int32_t column;  // 0 for every column
};

// What differs between the arrays: their columns, their accessors and messages.
template <class A>
struct Traits;

template <>
struct Traits<TwoSingleArray> {
    static constexpr bool kWholeNumbers = false;
    static constexpr double kBadRow = 0;
    static auto columns(const TwoSingleArray& a) { return std::tie(a.ar1, a.ar2); }
    static void append(TwoSingleArray& a, const Values& v) { a.append(float(v[0]), float(v[1])); }
    static void insert(TwoSingleArray& a, int32_t r, const Values& v) { a.insert(r, float(v[0]), float(v[1])); }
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
    static Messages swapMissing() { return {"Exception:TwoSingleArray:get1", "Exception:TwoSingleArray:get2"}; }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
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
    static Messages swapMissing() { return {"Error: FourSingleArray@Get1", "Exception:FourSingleArray:swap"}; }
    static constexpr const char* kInsertRefused = "Exception:FourSingleArray:insert";
    static constexpr const char* kRedimRefused = "Exception:FourSingleArray:myRedim";
    static constexpr const char* kNoData = "No data in the FourSingleArray";
};

template <>
struct Traits<FourIntegerArray> {
    static constexpr bool kWholeNumbers = true;
    static constexpr double kBadRow = -99999;
    static auto columns(const FourIntegerArray& a) { return std::tie(a.ai1, a.ai2, a.ai3, a.ai4); }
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
    static Messages swapMissing() { return {"Exception:TwoIntArray:get1", "Exception:TwoIntArray:get2"}; }
    static constexpr const char* kInsertRefused = nullptr;
    static constexpr const char* kRedimRefused = nullptr;
    static constexpr const char* kNoData = "";
};

template <>
struct Traits<TwoRealArray> {
    static constexpr bool kWholeNumbers = false;
    static constexpr double kBadRow = -99999;
    static auto columns(const TwoRealArray& a) { return std::tie(a.arOne, a.arTwo); }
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
    static auto columns(const OneIntFiveDou& a) { return std::tie(a.ai1, a.ar2, a.ar3, a.ar4, a.ar5, a.ar6); }
    static void append(OneIntFiveDou& a, const Values& v) { a.append(v[0], v[1], v[2], v[3], v[4], v[5]); }
    static void insert(OneIntFiveDou& a, int32_t r, const Values& v) {
        a.insert(r, int32_t(v[0]), v[1], v[2], v[3], v[4], v[5]);
    }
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
    static Messages swapMissing() { return {"Exception:OneIntFiveDou:swap"}; }
    static constexpr const char* kInsertRefused = "Exception:OneIntFiveDou:insert";
    static constexpr const char* kRedimRefused = "Exception:OneIntFiveDou:myRedim";
    static constexpr const char* kNoData = "No data in the OneIntFiveDou";
};

template <class A>
constexpr size_t kColumns = std::tuple_size_v<decltype(Traits<A>::columns(std::declval<const A&>()))>;

// Every row's cells, column 1 first.
template <class A>
std::vector<Values> rowsOf(const A& a) {
    std::vector<Values> rows;
    for (int32_t r = 0; r <= a.uBound(); ++r)
        rows.push_back(std::apply([r](const auto&... c) { return Values{double(c[r])...}; }, Traits<A>::columns(a)));
    return rows;
}

template <class A>
std::vector<int32_t> boundsOf(const A& a) {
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
Values rowOf(double key, int32_t r, size_t columns) {
    Values v{key};
    for (size_t c = 2; c <= columns; ++c) v.push_back(100.0 * double(c - 2) + r);
    return v;
}

template <class A>
A withKeys(const Values& keys) {
    A a;
    for (size_t r = 0; r < keys.size(); ++r) Traits<A>::append(a, rowOf(keys[r], int32_t(r), kColumns<A>));
    return a;
}

// Where each row started, read from column 2; every later column must agree.
template <class A>
std::vector<int32_t> originsOf(const A& a) {
    std::vector<int32_t> origins;
    for (const Values& row : rowsOf(a)) {
        origins.push_back(int32_t(row[1]));
        for (size_t c = 2; c < row.size(); ++c) EXPECT_EQ(row[c], 100.0 * double(c - 1) + row[1]);
    }
    return origins;
}

void expectRefused(const char* message, const std::function<void()>& act) {
    platform::RecordingServices services;
    if (message) {
        act();
        EXPECT_EQ(services.messages, Messages{message});
    } else {
        EXPECT_THROW(act(), platform::OutOfBoundsException);
        EXPECT_TRUE(services.messages.empty());
    }
}

template <class A>
class ColumnArrayRows : public ::testing::Test {};

using RowArrays =
    ::testing::Types<TwoSingleArray, ThreeSingleArray, FourSingleArray, FourIntegerArray, TwoIntArray, TwoRealArray,
                     OneIntFiveDou>;

class ArrayNames {
public:
    template <class A>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<A, TwoSingleArray>) return "TwoSingleArray";
        if constexpr (std::is_same_v<A, ThreeSingleArray>) return "ThreeSingleArray";
        if constexpr (std::is_same_v<A, FourSingleArray>) return "FourSingleArray";
        if constexpr (std::is_same_v<A, FourIntegerArray>) return "FourIntegerArray";
        if constexpr (std::is_same_v<A, TwoIntArray>) return "TwoIntArray";
        if constexpr (std::is_same_v<A, TwoRealArray>) return "TwoRealArray";
        if constexpr (std::is_same_v<A, OneIntFiveDou>) return "OneIntFiveDou";
        return "";
    }
};

TYPED_TEST_SUITE(ColumnArrayRows, RowArrays, ArrayNames);

}  // namespace

TYPED_TEST(ColumnArrayRows, NewAndSizedArrays) {
    using A = TypeParam;
    platform::RecordingServices services;
    const A none;
    EXPECT_EQ(none.uBound(), -1);
    EXPECT_TRUE(none.sNameForDebug.empty());
    EXPECT_TRUE(rowsOf(none).empty());
    for (int32_t n : {0, 2, 3, 5, 90}) {
        const A sized(n);
        EXPECT_EQ(sized.uBound(), n);
        EXPECT_EQ(rowsOf(sized), std::vector<Values>(size_t(n) + 1, Values(kColumns<A>, 0.0)));
        if constexpr (requires { sized.numElement(); }) {
            EXPECT_EQ(sized.numElement(), n + 1);
        }
        if constexpr (requires { sized.size(); }) {
            EXPECT_EQ(sized.size(), n + 1);
        }
    }
    EXPECT_EQ(A(-1).uBound(), -1);
    if constexpr (requires { none.numElement(); }) {
        EXPECT_EQ(none.numElement(), 0);
    }
    if constexpr (requires { none.size(); }) {
        EXPECT_EQ(none.size(), 0);
    }
    EXPECT_TRUE(services.messages.empty());

    // A bound below -1 is refused, by the column or by the array's own guard.
    for (int32_t n : {-2, -5}) {
        if constexpr (Traits<A>::kRedimRefused != nullptr) {
            platform::RecordingServices refused;
            EXPECT_EQ(A(n).uBound(), -1);
            EXPECT_EQ(refused.messages, Messages{Traits<A>::kRedimRefused});
        } else {
            EXPECT_THROW((void)A{n}, platform::OutOfBoundsException);
        }
    }
}

TYPED_TEST(ColumnArrayRows, MyRedimKeepsAddsAndDropsRowsInEveryColumn) {
    using A = TypeParam;
    const std::vector<double> keys{5, 6, 7, 8};
    for (int32_t n : {0, 1, 2, 3, 4, 5, 6, -1}) {
        platform::RecordingServices services;
        A a = withKeys<A>(keys);
        a.myRedim(n);
        std::vector<Values> expected;
        for (int32_t r = 0; r <= n; ++r)
            expected.push_back(r < 4 ? rowOf(keys[size_t(r)], r, kColumns<A>) : Values(kColumns<A>, 0.0));
        EXPECT_EQ(rowsOf(a), expected) << "n " << n;
        EXPECT_EQ(boundsOf(a), std::vector<int32_t>(kColumns<A>, n));
        EXPECT_TRUE(services.messages.empty());
    }
    for (int32_t n : {-2, -3}) {
        A a = withKeys<A>({1, 2});
        expectRefused(Traits<A>::kRedimRefused, [&] { a.myRedim(n); });
        EXPECT_EQ(rowsOf(a), rowsOf(withKeys<A>({1, 2})));
    }
}

TYPED_TEST(ColumnArrayRows, AppendAndInsertAtEveryPlace) {
    using A = TypeParam;
    constexpr size_t n = kColumns<A>;
    platform::RecordingServices services;
    A a;
    Traits<A>::insert(a, 0, rowOf(1, 1, n));  // into an empty array
    EXPECT_EQ(a.uBound(), 0);
    Traits<A>::append(a, rowOf(2, 2, n));
    Traits<A>::insert(a, 2, rowOf(4, 4, n));  // upper bound + 1 appends
    Traits<A>::insert(a, 2, rowOf(3, 3, n));
    Traits<A>::insert(a, 0, rowOf(0, 0, n));
    EXPECT_EQ(rowsOf(a), (std::vector<Values>{rowOf(0, 0, n), rowOf(1, 1, n), rowOf(2, 2, n), rowOf(3, 3, n),
                                              rowOf(4, 4, n)}));
    EXPECT_TRUE(services.messages.empty());

    // The key column refuses a bad row first, so a refused insert changes nothing.
    const auto before = rowsOf(a);
    for (int32_t row : {6, 7, -1}) {
        expectRefused(Traits<A>::kInsertRefused, [&] { Traits<A>::insert(a, row, rowOf(9, 9, n)); });
        EXPECT_EQ(rowsOf(a), before);
        EXPECT_EQ(boundsOf(a), std::vector<int32_t>(kColumns<A>, 4));
    }
}

TYPED_TEST(ColumnArrayRows, GettersAnswerTheBadRowWithTheirOwnMessage) {
    using A = TypeParam;
    const A empty;
    const A a = withKeys<A>({7, 8});
    for (const Getter<A>& g : Traits<A>::getters()) {
        for (const auto& [array, row] : std::vector<std::pair<const A*, int32_t>>{{&empty, 0}, {&a, 2}, {&a, -1}}) {
            platform::RecordingServices services;
            if (g.message) {
                EXPECT_EQ(g.read(*array, row), Traits<A>::kBadRow) << g.message << " row " << row;
                EXPECT_EQ(services.messages, Messages{g.message});
            } else {
                EXPECT_THROW(g.read(*array, row), platform::OutOfBoundsException);
                EXPECT_TRUE(services.messages.empty());
            }
        }
        platform::RecordingServices services;
        EXPECT_NE(g.read(a, 1), Traits<A>::kBadRow);
        EXPECT_TRUE(services.messages.empty());
    }
    // Each column getter reads its own column.
    const auto getters = Traits<A>::getters();
    for (size_t c = 0; c < kColumns<A>; ++c) {
        EXPECT_EQ(getters[c].read(a, 0), rowOf(7, 0, kColumns<A>)[c]);
        EXPECT_EQ(getters[c].read(a, 1), rowOf(8, 1, kColumns<A>)[c]);
    }
    EXPECT_EQ(rowsOf(a), rowsOf(withKeys<A>({7, 8})));
}

TYPED_TEST(ColumnArrayRows, SettersWriteOneRowAndRefuseAMissingRow) {
    using A = TypeParam;
    constexpr size_t n = kColumns<A>;
    Values values;
    for (size_t c = 0; c < n; ++c) values.push_back(Traits<A>::kWholeNumbers ? -1.0 - c : -0.25 - 0.5 * c);
    const A a = withKeys<A>({1, 2});
    for (const Setter<A>& s : Traits<A>::setters()) {
        for (int32_t row : {0, 1}) {
            platform::RecordingServices services;
            A b = a;
            s.write(b, 2, values);
            s.write(b, -1, values);
            EXPECT_EQ(rowsOf(b), rowsOf(a)) << s.message;
            EXPECT_EQ(services.messages, (Messages{s.message, s.message}));
            services.messages.clear();
            s.write(b, row, values);
            Values expected = rowsOf(a)[size_t(row)];
            for (size_t c = 0; c < n; ++c)
                if (s.column == 0 || size_t(s.column) == c + 1) expected[c] = values[c];
            EXPECT_EQ(rowsOf(b)[size_t(row)], expected) << s.message;
            EXPECT_EQ(rowsOf(b)[size_t(1 - row)], rowsOf(a)[size_t(1 - row)]) << s.message;
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

TYPED_TEST(ColumnArrayRows, SortOnColumnOneByHand) {
    using A = TypeParam;
    struct Case {
        Values keys, keysAfter;
        std::vector<int32_t> origins;
        bool fractional = false;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{1}, {1}, {0}},
        {{5, 3}, {3, 5}, {1, 0}},
        {{9, 9}, {9, 9}, {0, 1}},
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}},
        {{2, 2, 2}, {2, 2, 2}, {0, 1, 2}},
        {{1, 1, 1}, {1, 1, 1}, {0, 1, 2}},
        {{-2, -1, 0}, {-2, -1, 0}, {0, 1, 2}},
        // Equal keys: the gap-2 pass moves row 3 ahead of rows 2 and 0.
        {{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 3, 2, 1}},
        {{40, 50, 40, 40}, {40, 40, 40, 50}, {0, 3, 2, 1}},
        {{5, 3, 5, 1}, {1, 3, 5, 5}, {3, 1, 0, 2}},
        {{1, 1, 2, 3}, {1, 1, 2, 3}, {0, 1, 2, 3}},
        {{1, 2, 2, 3}, {1, 2, 2, 3}, {0, 1, 2, 3}},
        {{4, 3, 2, 1}, {1, 2, 3, 4}, {3, 2, 1, 0}},
        {{3, 2, 1, 0}, {0, 1, 2, 3}, {3, 2, 1, 0}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
        {{4, 3, 2, 1, 0}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}},
        {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}, {5, 4, 3, 2, 1, 0}},
        {{-3, 7, -3, 0, 7, -10}, {-10, -3, -3, 0, 7, 7}, {5, 0, 2, 3, 1, 4}},
        {{-1, 0, 0, 2.5}, {-1, 0, 0, 2.5}, {0, 1, 2, 3}, true},
        {{0.3, 0.2, 0.1, -0.1}, {-0.1, 0.1, 0.2, 0.3}, {3, 2, 1, 0}, true},
        {{0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, {0, 1, 2}, true},
        {{2.5, -1, 2.5, 0}, {-1, 0, 2.5, 2.5}, {1, 3, 0, 2}, true},
    };
    for (const Case& c : cases) {
        if (c.fractional && Traits<A>::kWholeNumbers) continue;
        platform::RecordingServices services;
        A a = withKeys<A>(c.keys);
        a.sort();
        // The keys as the column holds them (0.1 as a Single, say).
        EXPECT_EQ(keysOf(a), keysOf(withKeys<A>(c.keysAfter)));
        EXPECT_EQ(originsOf(a), c.origins);
        EXPECT_TRUE(services.messages.empty());
    }
}

// With distinct keys the sorted table is unique, so it must equal the rows
// ordered by std::sort.
TYPED_TEST(ColumnArrayRows, SortAgreesWithTheStandardSortOnDistinctKeys) {
    using A = TypeParam;
    std::mt19937 random(7);
    std::vector<int32_t> sizes;
    for (int32_t n = 0; n <= 40; ++n) sizes.push_back(n);
    for (int32_t n = 42; n <= 91; n += 7) sizes.push_back(n);
    const std::vector<std::function<double(int32_t)>> keyMakers = {
        [](int32_t i) { return 7.0 * i - 100; },
        [](int32_t i) { return Traits<A>::kWholeNumbers ? 13.0 * i - 200 : 0.75 * i - 20; },
    };
    for (const auto& key : keyMakers) {
        for (int32_t n : sizes) {
            Values keys;
            for (int32_t i = 0; i < n; ++i) keys.push_back(key(i));
            std::shuffle(keys.begin(), keys.end(), random);
            A a = withKeys<A>(keys);
            auto expected = rowsOf(a);
            std::sort(expected.begin(), expected.end());
            a.sort();
            EXPECT_EQ(rowsOf(a), expected) << "n " << n;
        }
    }
}

TYPED_TEST(ColumnArrayRows, ReverseMovesWholeRows) {
    using A = TypeParam;
    platform::RecordingServices services;
    struct Case {
        Values keys;
        std::vector<int32_t> origins;
    };
    for (const Case& c : std::vector<Case>{{{1, 2, 3, 4}, {3, 2, 1, 0}},
                                           {{1, 2, 3}, {2, 1, 0}},
                                           {{1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
                                           {{1}, {0}},
                                           {{}, {}}}) {
        A a = withKeys<A>(c.keys);
        a.reverse();
        EXPECT_EQ(originsOf(a), c.origins);
        Values reversed(c.keys.rbegin(), c.keys.rend());
        EXPECT_EQ(keysOf(a), reversed);
    }
    // Reversing an empty array is no exchange at all, so no message.
    EXPECT_TRUE(services.messages.empty());
}

// A getter's bad-row answer for the missing row is never written over the
// existing one: a swap with a missing row changes nothing.
TYPED_TEST(ColumnArrayRows, SwapExchangesTwoExistingRowsOnly) {
    using A = TypeParam;
    platform::RecordingServices services;
    A a = withKeys<A>({1, 2, 3});
    a.swap(0, 2);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{2, 1, 0}));
    a.swap(1, 0);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{1, 2, 0}));
    a.swap(1, 1);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(services.messages.empty());

    const auto before = rowsOf(a);
    for (const auto& [rowA, rowB] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 3}, {3, 0}, {-1, 1}, {1, -1}, {1, 5}, {5, 1}, {-1, 0}}) {
        platform::RecordingServices missing;
        a.swap(rowA, rowB);
        EXPECT_EQ(rowsOf(a), before) << rowA << " " << rowB;
        EXPECT_EQ(missing.messages, Traits<A>::swapMissing()) << rowA << " " << rowB;
    }
}

// Ten rows of whole numbers; every picture shows them alike.
TYPED_TEST(ColumnArrayRows, MessageBoxDumps) {
    using A = TypeParam;
    constexpr size_t n = kColumns<A>;
    A a;
    for (int32_t r = 0; r < 10; ++r) {
        Values v{100.0 * r, -1.0 * r};
        while (v.size() < n) v.push_back(v.size() % 2 ? 0.0 : 1000.0);
        Traits<A>::append(a, v);
    }
    auto line = [](int32_t r) {
        std::string text = std::to_string(100 * r) + "  " + (r ? "-" : "") + std::to_string(r);
        for (size_t c = 2; c < n; ++c) text += c % 2 ? "  0" : "  1000";
        return text;
    };
    auto box = [&](int32_t from, int32_t to) {
        std::string text;
        for (int32_t r = from; r <= to; ++r) text += line(r) + "\r";
        return text;
    };
    Messages each;
    for (int32_t r = 0; r < 10; ++r) each.push_back(line(r));
    auto showEach = [](const A& array) {
        if constexpr (requires { array.displayOneAfterAnother(); })
            array.displayOneAfterAnother();
        else
            array.display();
    };
    struct Case {
        std::function<void()> show;
        Messages messages;
    };
    std::vector<Case> cases = {
        {[&] { showEach(a); }, each},
        {[&] { a.displayAll(); }, {box(0, 9)}},
        {[&] { showEach(A()); }, {}},
        {[&] { A().displayAll(); }, {Traits<A>::kNoData}},
    };
    if constexpr (requires { a.displayFirst(1); }) {
        const std::vector<Case> firstAndLast = {
            {[&] { a.displayFirst(0); }, {""}},
            {[&] { a.displayFirst(-4); }, {""}},
            {[&] { a.displayFirst(2); }, {box(0, 1)}},
            {[&] { a.displayFirst(3); }, {box(0, 2)}},
            {[&] { a.displayFirst(30); }, {box(0, 9)}},
            {[&] { a.displayLast(-1); }, {""}},
            {[&] { a.displayLast(0); }, {box(9, 9)}},
            {[&] { a.displayLast(1); }, {box(8, 9)}},
            {[&] { a.displayLast(2); }, {box(7, 9)}},
            {[&] { a.displayLast(3); }, {box(6, 9)}},
            {[&] { a.displayLast(10); }, {box(0, 9)}},
            {[&] { a.displayLast(12); }, {box(0, 9)}},
            {[&] { A().displayFirst(3); }, {""}},
            {[&] { A().displayLast(2); }, {""}},
            {[&] { A().displayLast(3); }, {""}},
        };
        cases.insert(cases.end(), firstAndLast.begin(), firstAndLast.end());
    }
    for (const Case& c : cases) {
        platform::RecordingServices services;
        c.show();
        EXPECT_EQ(services.messages, c.messages);
    }
}

// "-#" rounds halves away from zero.
TYPED_TEST(ColumnArrayRows, WholeNumberPicturesRoundHalvesAwayFromZero) {
    using A = TypeParam;
    if constexpr (!Traits<A>::kWholeNumbers) {
        struct Case {
            double one, two;
            std::string line;
        };
        const std::vector<Case> cases = {
            {2.5, -2.5, "3  -3"},  {0.4, 99.6, "0  100"}, {-0.6, 1000.4, "-1  1000"}, {0.5, -1.5, "1  -2"},
            {1.5, -2.25, "2  -2"}, {1.4, -250.6, "1  -251"}, {12.4, -3.5, "12  -4"},
        };
        A a;
        Messages lines;
        for (const Case& c : cases) {
            Values v{c.one, c.two};
            std::string line = c.line;
            while (v.size() < kColumns<A>) {
                v.push_back(0.2);
                line += "  0";
            }
            Traits<A>::append(a, v);
            lines.push_back(line);
        }
        platform::RecordingServices services;
        a.display();
        EXPECT_EQ(services.messages, lines);
    }
}

namespace {

// The two arrays keyed on whole numbers place one row and search their keys alike.
template <class A>
struct KeyedOps;

template <>
struct KeyedOps<TwoIntArray> {
    static int32_t putMeInOrder(TwoIntArray& a, int32_t row) { return a.putMeInOrder(row); }
    static int32_t sameAsMe(const TwoIntArray& a, int32_t row) { return a.sameOneAsMe(row); }
    static int32_t hasKey(const TwoIntArray& a, int32_t key) { return a.hasThisOneValue(key); }
    static constexpr const char* kGet1 = "Exception:TwoIntArray:get1";
};

template <>
struct KeyedOps<OneIntFiveDou> {
    static int32_t putMeInOrder(OneIntFiveDou& a, int32_t row) { return a.putMeInOrder(row); }
    static int32_t sameAsMe(const OneIntFiveDou& a, int32_t row) { return a.sameAsMe1(row); }
    static int32_t hasKey(const OneIntFiveDou& a, int32_t key) { return a.hasThisValueIn1(key); }
    static constexpr const char* kGet1 = "Exception: OneIntFiveDou@Get1";
};

template <class A>
class ColumnArrayKeyed : public ::testing::Test {};

using KeyedArrays = ::testing::Types<TwoIntArray, OneIntFiveDou>;
TYPED_TEST_SUITE(ColumnArrayKeyed, KeyedArrays, ArrayNames);

// Each row still holds the key it started with.
template <class A>
void expectKeysStayWithTheirRows(const A& a, const Values& keys) {
    const Values now = keysOf(a);
    const std::vector<int32_t> origins = originsOf(a);
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], keys[size_t(origins[i])]);
}

}  // namespace

TYPED_TEST(ColumnArrayKeyed, PutMeInOrderMovesOneRowToItsPlace) {
    using A = TypeParam;
    struct Case {
        Values keys;
        int32_t row;
        Values keysAfter;
        int32_t answer;
    };
    const std::vector<Case> cases = {
        {{35, 20, 30, 40}, 0, {20, 30, 35, 40}, 2},  // first row moves down
        {{6, 3, 5, 7}, 0, {3, 5, 6, 7}, 2},
        {{1, 3, 5, 0}, 3, {0, 1, 3, 5}, 0},          // last row moves up
        {{10, 20, 30, 5}, 3, {5, 10, 20, 30}, 0},
        {{10, 20, 5, 30}, 2, {5, 10, 20, 30}, 0},    // middle row moves up
        {{10, 35, 20, 30}, 1, {10, 20, 30, 35}, 3},  // middle row moves down
        {{10, 40, 20, 30}, 1, {10, 20, 30, 40}, 3},
        {{10, 20, 20, 30}, 2, {10, 20, 20, 30}, 2},  // an equal neighbour stops it
        {{1, 3, 5, 7}, 2, {1, 3, 5, 7}, 2},          // already in place
        {{10, 20}, 1, {10, 20}, 1},
        {{15}, 0, {15}, 0},                          // one row
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        A a = withKeys<A>(c.keys);
        EXPECT_EQ(KeyedOps<A>::putMeInOrder(a, c.row), c.answer);
        EXPECT_EQ(keysOf(a), c.keysAfter);
        expectKeysStayWithTheirRows(a, c.keys);
        EXPECT_TRUE(services.messages.empty());
    }
}

TYPED_TEST(ColumnArrayKeyed, PutMeInOrderLeavesAMissingRowAlone) {
    using A = TypeParam;
    for (int32_t row : {4, 9, -1}) {
        platform::RecordingServices services;
        A a = withKeys<A>({9, 1, 2, 3});
        EXPECT_EQ(KeyedOps<A>::putMeInOrder(a, row), row);
        EXPECT_EQ(keysOf(a), (Values{9, 1, 2, 3}));
        EXPECT_EQ(services.messages, Messages{KeyedOps<A>::kGet1});
    }
}

TYPED_TEST(ColumnArrayKeyed, SearchesForAKey) {
    using A = TypeParam;
    enum class Search { SameAsMe, HasKey };
    struct Case {
        Values keys;
        Search search;
        int32_t argument, answer;
    };
    const std::vector<Case> cases = {
        {{7, 3, 7, 7}, Search::SameAsMe, 2, 0}, {{7, 3, 7}, Search::SameAsMe, 0, 2},
        {{7, 3, 7}, Search::SameAsMe, 1, -1},   {{4, 7, 4, 4}, Search::SameAsMe, 2, 0},
        {{4, 7, 4, 4}, Search::SameAsMe, 0, 2}, {{4, 7, 4, 4}, Search::SameAsMe, 1, -1},
        {{7, 3, 7}, Search::HasKey, 7, 0},      {{7, 3, 7}, Search::HasKey, 3, 1},
        {{7, 3, 7}, Search::HasKey, 4, -1},     {{4, 7, 4, 4}, Search::HasKey, 4, 0},
        {{4, 7, 4, 4}, Search::HasKey, 7, 1},   {{4, 7, 4, 4}, Search::HasKey, 9, -1},
        {{}, Search::HasKey, 0, -1},
    };
    platform::RecordingServices services;
    for (const Case& c : cases) {
        const A a = withKeys<A>(c.keys);
        const int32_t answer = c.search == Search::SameAsMe ? KeyedOps<A>::sameAsMe(a, c.argument)
                                                            : KeyedOps<A>::hasKey(a, c.argument);
        EXPECT_EQ(answer, c.answer) << c.argument;
    }
    EXPECT_TRUE(services.messages.empty());
}

// A missing row reads as -99999; a stored -99999 must not count as its twin.
TYPED_TEST(ColumnArrayKeyed, SameAsMeOfAMissingRowFindsNoTwin) {
    using A = TypeParam;
    for (const auto& [keys, row] : std::vector<std::pair<Values, int32_t>>{{{-99999, 1}, 3}, {{-99999, 3}, 5}}) {
        platform::RecordingServices services;
        EXPECT_EQ(KeyedOps<A>::sameAsMe(withKeys<A>(keys), row), -1);
        EXPECT_EQ(services.messages, Messages{KeyedOps<A>::kGet1});
    }
}

TYPED_TEST(ColumnArrayKeyed, RemoveTooBigValueKeepsKeysUpToTheLimit) {
    using A = TypeParam;
    struct Case {
        Values keys;
        int32_t limit;
        Values keysAfter;
        std::vector<int32_t> origins;
    };
    const std::vector<Case> cases = {
        {{50, 1800, 3000, 4980}, 3000, {50, 1800, 3000}, {0, 1, 2}},
        {{9000, 10, 9001, 20}, 100, {10, 20}, {1, 3}},
        {{3, 6, 5, 9}, 5, {3, 5}, {0, 2}},
        {{}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        platform::RecordingServices services;
        A a = withKeys<A>(c.keys);
        a.removeTooBigValue(c.limit);
        EXPECT_EQ(keysOf(a), c.keysAfter);
        EXPECT_EQ(originsOf(a), c.origins);
        EXPECT_TRUE(services.messages.empty());
    }
}
