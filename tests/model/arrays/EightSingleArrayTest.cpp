// Eight curves side by side: resizing and deleting a column.
#include "model/arrays/EightSingleArray.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/RecordingServices.h"

namespace {

// Maps a one-based column number to the matching public member. The index is not checked, so k
// must stay within 1 to 8.
std::vector<float> col(EightSingleArray& a, int32_t k) {
    platform::SingleArray* cols[] = {&a.ar1, &a.ar2, &a.ar3, &a.ar4, &a.ar5, &a.ar6, &a.ar7, &a.ar8};
    return cols[k - 1]->Items();
}

// Columns 1..8 hold curves "A".."H": column k row i holds 10k + i.
EightSingleArray lettered(int32_t rows) {
    // The constructor takes the last row index, not a count, so lettered(4) makes rows 0 to 3.
    EightSingleArray a(rows - 1);
    platform::SingleArray* cols[] = {&a.ar1, &a.ar2, &a.ar3, &a.ar4, &a.ar5, &a.ar6, &a.ar7, &a.ar8};
    // Column 3 row 2 holds 32. Long curves share values (column 1 row 10 equals column 2 row 0),
    // so the tests compare whole columns, whose first values differ.
    for (int32_t k = 1; k <= 8; ++k)
        for (int32_t i = 0; i < rows; ++i) (*cols[k - 1])[i] = static_cast<float>(10 * k + i);
    return a;
}

// Expected contents of a column that holds curve k, built apart from the array class by the same
// formula as lettered.
std::vector<float> curve(int32_t k, int32_t rows) {
    std::vector<float> v;
    for (int32_t i = 0; i < rows; ++i) v.push_back(static_cast<float>(10 * k + i));
    return v;
}

platform::SingleArray arrayOf(int32_t count, float start) {
    platform::SingleArray v;
    for (int32_t i = 0; i < count; ++i) v.Append(start + static_cast<float>(i));
    return v;
}

}  // namespace

TEST(EightSingleArray, ConstructorsAndMyRedim) {
    platform::RecordingServices services;
    EightSingleArray none;
    EXPECT_EQ(none.uBound(), -1);
    EightSingleArray a(90);
    EXPECT_EQ(a.uBound(), 90);
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(col(a, k), std::vector<float>(91, 0.0f));

    EightSingleArray b = lettered(91);
    // Shrinking to last index 2 keeps rows 0 to 2.
    b.myRedim(2);
    for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(col(b, k), curve(k, 3));
    // Growing again must give zeros: in column 1 the old 13 and 14 must not come back.
    b.myRedim(4);
    for (int32_t k = 1; k <= 8; ++k)
        EXPECT_EQ(col(b, k), (std::vector<float>{10.0f * k, 10.0f * k + 1, 10.0f * k + 2, 0, 0}));
    // A bound of -1 is the valid way to ask for no rows, so it leaves no message.
    b.myRedim(-1);
    for (int32_t k = 1; k <= 8; ++k) EXPECT_TRUE(col(b, k).empty());
    EXPECT_TRUE(services.messages.empty());

    // Anything below -1 is refused with a message, and the bound stays as it was.
    b.myRedim(-3);
    EXPECT_EQ(services.messages, std::vector<std::string>{"Exception:EightSingleArray:myRedim"});
    EXPECT_EQ(b.uBound(), -1);
}

TEST(EightSingleArray, DeleteAnArrayAndFillGap) {
    platform::RecordingServices services;
    struct Case {
        int32_t k;
        std::vector<int32_t> curves;  // which curve each column holds; 0 for zeros
    };
    // Columns from k on take their right neighbour. The last column has none and keeps its values,
    // so deleting 3 leaves curve 8 in both columns 7 and 8. Deleting 8 itself clears it to zeros.
    // 0 acts like 1, while -1 and 9 change nothing.
    const std::vector<Case> cases = {
        {3, {1, 2, 4, 5, 6, 7, 8, 8}},
        {1, {2, 3, 4, 5, 6, 7, 8, 8}},
        {7, {1, 2, 3, 4, 5, 6, 8, 8}},
        {8, {1, 2, 3, 4, 5, 6, 7, 0}},
        {0, {2, 3, 4, 5, 6, 7, 8, 8}},
        {-1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        EightSingleArray a = lettered(4);
        a.DeleteAnArrayAndFillGap(c.k);
        for (int32_t k = 1; k <= 8; ++k) {
            const int32_t holds = c.curves[static_cast<size_t>(k - 1)];
            EXPECT_EQ(col(a, k), holds ? curve(holds, 4) : std::vector<float>(4, 0.0f)) << "k " << c.k;
        }
    }
    EightSingleArray empty;
    empty.DeleteAnArrayAndFillGap(8);
    EXPECT_TRUE(col(empty, 8).empty());
    EXPECT_TRUE(services.messages.empty());
}

// How the store of prior curves uses it: shift the oldest curve out, then copy

// the new one into the last column.

TEST(EightSingleArray, RememberingANinthCurveDropsTheOldest) {
    EightSingleArray a = lettered(5);
    // The target column comes first. The order must ascend: starting with 7 from 8, then 6 from 7,
    // would spread curve 8 over every column.
    for (int32_t i = 1; i <= 7; ++i) a.CopyInternally(i, i + 1);
    a.CopyIntoMe(8, arrayOf(5, 90.0f));
    for (int32_t k = 1; k <= 7; ++k) EXPECT_EQ(col(a, k), curve(k + 1, 5));
    EXPECT_EQ(col(a, 8), curve(9, 5));
}
