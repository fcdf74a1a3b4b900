// What every row-keeping column array does alike, run for each one: sizes,
// inserting, the guarded getters and setters with their messages and bad-row
// answers, the Shell sort on column 1, reversing, exchanging two rows and the
// message-box dumps. Each array's own operations are tested beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/arrays/ColumnArrayTraits.h"

using namespace arraytest;

namespace {

// Holds no state: each test builds its own arrays, and the suite runs once for each type in
// RowArrays.
template <class A>
class ColumnArrayRows : public ::testing::Test {};

using RowArrays =
    ::testing::Types<TwoSingleArray, ThreeSingleArray, FourSingleArray, FourIntegerArray, TwoIntArray, TwoRealArray,
                     OneIntFiveDou>;
TYPED_TEST_SUITE(ColumnArrayRows, RowArrays, ArrayNames);

}  // namespace

TYPED_TEST(ColumnArrayRows, NewAndSizedArrays) {
    using A = TypeParam;
    platform::RecordingServices services;
    const A none;
    EXPECT_EQ(none.uBound(), -1);
    EXPECT_TRUE(none.sNameForDebug.empty());
    EXPECT_TRUE(rowsOf(none).empty());
    // The argument is an upper bound, so 0 makes one row and 90 makes 91.
    for (int32_t n : {0, 2, 3, 5, 90}) {
        const A sized(n);
        EXPECT_EQ(sized.uBound(), n);
        EXPECT_EQ(rowsOf(sized), std::vector<Values>(size_t(n) + 1, Values(kColumns<A>, 0.0)));
        // Not every array need have this method. The requires test drops the check at compile time
        // for a type that lacks it; a plain if would not compile.
        if constexpr (requires { sized.numElement(); }) {
            EXPECT_EQ(sized.numElement(), n + 1);
        }
        if constexpr (requires { sized.size(); }) {
            EXPECT_EQ(sized.size(), n + 1);
        }
    }
    // -1 is the lowest bound accepted and gives the same empty array as the default constructor.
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
        // A message in the traits means that the array shows it and stays empty. Null means that
        // the exception leaves the constructor, so there is no array left to look at.
        if constexpr (Traits<A>::kRedimRefused != nullptr) {
            // A recorder of its own, so the list holds what this one construction shows and
            // nothing from before.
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
    // Around the four rows of the start: 0 to 2 drop rows, 3 keeps all four, 4 to 6 add rows and
    // -1 empties the array.
    for (int32_t n : {0, 1, 2, 3, 4, 5, 6, -1}) {
        platform::RecordingServices services;
        A a = withKeys<A>(keys);
        a.myRedim(n);
        std::vector<Values> expected;
        // Old rows keep all their cells and new ones are zero throughout. For -1 the loop doesn't
        // run and no rows are expected.
        for (int32_t r = 0; r <= n; ++r)
            expected.push_back(r < 4 ? rowOf(keys[size_t(r)], r, kColumns<A>) : Values(kColumns<A>, 0.0));
        EXPECT_EQ(rowsOf(a), expected) << "n " << n;
        // rowsOf goes by uBound alone, so a column left longer than the others would pass the
        // check above; here each column is asked for its own bound.
        EXPECT_EQ(boundsOf(a), std::vector<int32_t>(kColumns<A>, n));
        EXPECT_TRUE(services.messages.empty());
    }
    for (int32_t n : {-2, -3}) {
        A a = withKeys<A>({1, 2});
        expectRefused(Traits<A>::kRedimRefused, [&] { a.myRedim(n); });
        // Holds for both kinds of refusal: after the message or the exception the two old rows are
        // still there.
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
    // Rows 1 and 2 stand at places 0 and 1, so place 2 is the end. The next insert at 2 pushes row
    // 4 down to place 3, and the last one at 0 moves them all.
    Traits<A>::insert(a, 2, rowOf(4, 4, n));  // upper bound + 1 appends
    Traits<A>::insert(a, 2, rowOf(3, 3, n));
    Traits<A>::insert(a, 0, rowOf(0, 0, n));
    EXPECT_EQ(rowsOf(a), (std::vector<Values>{rowOf(0, 0, n), rowOf(1, 1, n), rowOf(2, 2, n), rowOf(3, 3, n),
                                              rowOf(4, 4, n)}));
    EXPECT_TRUE(services.messages.empty());

    // The key column refuses a bad row first, so a refused insert changes nothing.
    const auto before = rowsOf(a);
    // The upper bound is 4 here and 5 would append, so 6 is the first place refused.
    for (int32_t row : {6, 7, -1}) {
        expectRefused(Traits<A>::kInsertRefused, [&] { Traits<A>::insert(a, row, rowOf(9, 9, n)); });
        EXPECT_EQ(rowsOf(a), before);
        // No column may have grown alone before the refusal, or later rows would be out of step.
        EXPECT_EQ(boundsOf(a), std::vector<int32_t>(kColumns<A>, 4));
    }
}

TYPED_TEST(ColumnArrayRows, GettersAnswerTheBadRowWithTheirOwnMessage) {
    using A = TypeParam;
    const A empty;
    const A a = withKeys<A>({7, 8});
    for (const Getter<A>& g : Traits<A>::getters()) {
        // Three ways to miss: any row of an empty array, the row just past the end and a negative
        // one.
        for (const auto& [array, row] : std::vector<std::pair<const A*, int32_t>>{{&empty, 0}, {&a, 2}, {&a, -1}}) {
            platform::RecordingServices services;
            if (g.message) {
                EXPECT_EQ(g.read(*array, row), Traits<A>::kBadRow) << g.message << " row " << row;
                EXPECT_EQ(services.messages, Messages{g.message});
            } else {
                // Without a message in the traits the column's own exception must come through,
                // and nothing may be shown before it.
                EXPECT_THROW(g.read(*array, row), platform::OutOfBoundsException);
                EXPECT_TRUE(services.messages.empty());
            }
        }
        platform::RecordingServices services;
        // Row 1 and not row 0: column 2 of row 0 holds 0, which is also the bad-row answer of the
        // Single arrays.
        EXPECT_NE(g.read(a, 1), Traits<A>::kBadRow);
        EXPECT_TRUE(services.messages.empty());
    }
    // Each column getter reads its own column.
    const auto getters = Traits<A>::getters();
    // Relies on the first getters being listed in column order. Further ones, such as the three
    // get(column, row) entries of OneIntFiveDou, take part in the loop above but not here.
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
    // Negative, so they differ from each cell that withKeys stores. The steps are quarters and
    // halves, which a Single holds exactly: -0.25, -0.75, -1.25 and so on.
    for (size_t c = 0; c < n; ++c) values.push_back(Traits<A>::kWholeNumbers ? -1.0 - c : -0.25 - 0.5 * c);
    const A a = withKeys<A>({1, 2});
    for (const Setter<A>& s : Traits<A>::setters()) {
        for (int32_t row : {0, 1}) {
            platform::RecordingServices services;
            // Each setter and row starts from a copy, so one write can't be mistaken for another.
            A b = a;
            s.write(b, 2, values);
            s.write(b, -1, values);
            EXPECT_EQ(rowsOf(b), rowsOf(a)) << s.message;
            // One message for each of the two refused writes, with the rows unchanged.
            EXPECT_EQ(services.messages, (Messages{s.message, s.message}));
            // Cleared so that the last check below covers the valid write alone.
            services.messages.clear();
            s.write(b, row, values);
            Values expected = rowsOf(a)[size_t(row)];
            // column counts from 1 and c from 0, hence c + 1; a setter with column 0 changes the
            // whole row.
            for (size_t c = 0; c < n; ++c)
                if (s.column == 0 || size_t(s.column) == c + 1) expected[c] = values[c];
            EXPECT_EQ(rowsOf(b)[size_t(row)], expected) << s.message;
            // With two rows, 1 - row is the other one, which must not change.
            EXPECT_EQ(rowsOf(b)[size_t(1 - row)], rowsOf(a)[size_t(1 - row)]) << s.message;
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

TYPED_TEST(ColumnArrayRows, SortOnColumnOneByHand) {
    using A = TypeParam;
    // origins gives, for each place after sorting, the row that ended there. fractional marks keys
    // that a whole-number column can't hold.
    struct Case {
        Values keys, keysAfter;
        std::vector<int32_t> origins;
        bool fractional = false;
    };
    // Equal keys may change their order, so the origins pin down the exact steps of the sort. For
    // 0, 1, 0, 0 the pass with gap 2 finds 0 and 0 in rows 0 and 2, then exchanges 1 and 0 in rows
    // 1 and 3, giving the origins 0, 3, 2, 1. A stable sort would give 0, 2, 3, 1 and fail here.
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
    // A fixed seed, so that a failure comes back with the same shuffles on the next run.
    std::mt19937 random(7);
    std::vector<int32_t> sizes;
    // Each size from 0 to 40, then 42 to 91 in steps of 7, so both odd and even gaps come up.
    for (int32_t n = 0; n <= 40; ++n) sizes.push_back(n);
    for (int32_t n = 42; n <= 91; n += 7) sizes.push_back(n);
    // Both grow with i and so never repeat a key. Multiples of 0.75 in this range are exact in a
    // Single, so rounding can't make two keys equal either.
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
            // Taken before the sort. Rows compare cell by cell from column 1, and with distinct
            // keys the first cell settles it, so std::sort moves whole rows by key.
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
    // Even and odd counts: with an odd one the middle row stays where it is, as row 1 of three
    // does.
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
    // Each swap works on the result of the one before: 0, 1, 2 becomes 2, 1, 0 and then, by
    // exchanging places 1 and 0, 1, 2, 0.
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{2, 1, 0}));
    a.swap(1, 0);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{1, 2, 0}));
    a.swap(1, 1);
    EXPECT_EQ(originsOf(a), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_TRUE(services.messages.empty());

    const auto before = rowsOf(a);
    // The missing row comes first in some pairs and second in others, since a swap that writes one
    // side before reading the other would damage the row that exists.
    for (const auto& [rowA, rowB] : std::vector<std::pair<int32_t, int32_t>>{
             {0, 3}, {3, 0}, {-1, 1}, {1, -1}, {1, 5}, {5, 1}, {-1, 0}}) {
        platform::RecordingServices missing;
        a.swap(rowA, rowB);
        EXPECT_EQ(rowsOf(a), before) << rowA << " " << rowB;
        // The same list is expected whichever side is missing, so each message appears once for a
        // swap.
        EXPECT_EQ(missing.messages, Traits<A>::swapMissing()) << rowA << " " << rowB;
    }
}

// Ten rows of whole numbers; every picture shows them alike.
TYPED_TEST(ColumnArrayRows, MessageBoxDumps) {
    using A = TypeParam;
    constexpr size_t n = kColumns<A>;
    A a;
    for (int32_t r = 0; r < 10; ++r) {
        // Row 0 gets -0.0 in column 2 where the column is a floating-point one; it must show as 0
        // without a sign. From column 3 on, 1000 and 0 take turns.
        Values v{100.0 * r, -1.0 * r};
        while (v.size() < n) v.push_back(v.size() % 2 ? 0.0 : 1000.0);
        Traits<A>::append(a, v);
    }
    // Two blanks part the cells: with four columns row 3 reads "300  -3  1000  0".
    auto line = [](int32_t r) {
        std::string text = std::to_string(100 * r) + "  " + (r ? "-" : "") + std::to_string(r);
        for (size_t c = 2; c < n; ++c) text += c % 2 ? "  0" : "  1000";
        return text;
    };
    auto box = [&](int32_t from, int32_t to) {
        std::string text;
        // Each row ends in a carriage return, the last one too.
        for (int32_t r = from; r <= to; ++r) text += line(r) + "\r";
        return text;
    };
    Messages each;
    for (int32_t r = 0; r < 10; ++r) each.push_back(line(r));
    // The dump with one message for each row is called displayOneAfterAnother in some arrays and
    // display in others.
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
    // An empty array shows nothing row by row, but displayAll still shows one box, with the text
    // from the traits. The lambdas hold a by reference, so they must run before this test ends.
    std::vector<Case> cases = {
        {[&] { showEach(a); }, each},
        {[&] { a.displayAll(); }, {box(0, 9)}},
        {[&] { showEach(A()); }, {}},
        {[&] { A().displayAll(); }, {Traits<A>::kNoData}},
    };
    if constexpr (requires { a.displayFirst(1); }) {
        // The two arguments count differently: displayFirst(2) shows rows 0 and 1, while
        // displayLast(2) goes back two rows from the last and shows 7, 8 and 9. Arguments that are
        // too large stop at the ends of the array, and an argument that leaves no rows still gives
        // one box with empty text.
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
    // Whole-number arrays have nothing to round; for them the test has no body.
    if constexpr (!Traits<A>::kWholeNumbers) {
        struct Case {
            double one, two;
            std::string line;
        };
        // The halves are exact in a Single, so they are true ties: 2.5 gives 3 and -2.5 gives -3.
        // Other values go to the nearest whole number, as -2.25 to -2 and -0.6 to -1.
        const std::vector<Case> cases = {
            {2.5, -2.5, "3  -3"},  {0.4, 99.6, "0  100"}, {-0.6, 1000.4, "-1  1000"}, {0.5, -1.5, "1  -2"},
            {1.5, -2.25, "2  -2"}, {1.4, -250.6, "1  -251"}, {12.4, -3.5, "12  -4"},
        };
        A a;
        Messages lines;
        for (const Case& c : cases) {
            Values v{c.one, c.two};
            std::string line = c.line;
            // Fills the columns after the second with 0.2, which rounds to 0, so one table of
            // cases serves each column count.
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
