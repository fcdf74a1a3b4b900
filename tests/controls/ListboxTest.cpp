// The list of the deck points: its choice changes are told whether a click or
// code made them, never for an unchanged choice; the headings take no clicks.
#include "controls/Listbox.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>

namespace {

struct Filled {
    Listbox list;
    int changes = 0;
    Filled() {
        list.SetColumns({"Location", "Height"}, {55, 45});
        for (const char* loc : {"5", "180", "235"}) list.AddRow(loc);
        QObject::connect(&list, &Listbox::Change, [this] { ++changes; });
    }
};

TEST(Listbox, ChoiceChangesAreToldAlsoWhenCodeMakesThem) {
    Filled f;
    EXPECT_EQ(f.list.ListIndex(), -1);
    f.list.SetListIndex(1);
    EXPECT_EQ(f.list.ListIndex(), 1);
    EXPECT_EQ(f.changes, 1);
    f.list.SetListIndex(1);  // the same row: nothing to tell
    EXPECT_EQ(f.changes, 1);
    f.list.SetListIndex(-1);
    EXPECT_EQ(f.changes, 2);
    f.list.SetListIndex(7);  // no such row: no choice, already none
    EXPECT_EQ(f.changes, 2);
}

TEST(Listbox, RemovingOrEmptyingAwayTheChosenRowTellsOnce) {
    Filled f;
    f.list.SetListIndex(2);
    f.changes = 0;
    f.list.RemoveRow(2);
    EXPECT_EQ(f.list.ListIndex(), -1);
    EXPECT_EQ(f.changes, 1);
    f.list.SetListIndex(0);
    f.changes = 0;
    f.list.DeleteAllRows();
    EXPECT_EQ(f.list.ListCount(), 0);
    EXPECT_EQ(f.changes, 1);
    f.list.DeleteAllRows();  // nothing chosen: nothing told
    EXPECT_EQ(f.changes, 1);
}

TEST(Listbox, CellsAndTheFixedHeadings) {
    Filled f;
    f.list.SetCell(1, 1, "22.0");
    EXPECT_EQ(f.list.Cell(1, 0), "180");
    EXPECT_EQ(f.list.Cell(1, 1), "22.0");
    EXPECT_EQ(f.list.Cell(9, 0), "");
    EXPECT_FALSE(f.list.header()->sectionsClickable());
    EXPECT_FALSE(f.list.isSortingEnabled());
}

// The first and last pixel column, within [from, to), where the first row's
// text is drawn: pixels much darker than the row's background.
std::pair<int, int> InkColumns(Listbox& list, int from, int to) {
    const QRect row = list.visualItemRect(list.topLevelItem(0));
    const QImage picture = list.viewport()->grab().toImage();
    const QRgb background = picture.pixel(from + 1, row.top() + 1);
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            if (qGray(picture.pixel(x, y)) + 60 < qGray(background)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The alignment offset moves the drawn text by exactly its pixels, left for a
// negative offset, right for a positive one, and leaves the other column alone.
TEST(Listbox, AlignmentOffsetsMoveTheTextByTheirPixels) {
    Listbox list;
    list.resize(125, 151);
    list.SetColumns({"Location", "Height"}, {55, 45});
    list.AddRow("498");
    list.SetCell(0, 1, "20.0");
    list.SetColumnAlignment(0, Qt::AlignRight);
    list.SetColumnAlignment(1, Qt::AlignLeft);
    list.show();
    const int split = list.columnWidth(0);
    const int end = list.viewport()->width();
    const auto location = InkColumns(list, 0, split);
    const auto height = InkColumns(list, split, end);
    ASSERT_GE(location.first, 0);
    ASSERT_GE(height.first, 0);

    list.SetColumnAlignmentOffset(0, -3);
    list.SetColumnAlignmentOffset(1, 3);
    EXPECT_EQ(list.ColumnAlignmentOffset(0), -3);
    EXPECT_EQ(list.ColumnAlignmentOffset(1), 3);
    const auto locationMoved = InkColumns(list, 0, split);
    const auto heightMoved = InkColumns(list, split, end);
    EXPECT_EQ(locationMoved.first, location.first - 3);
    EXPECT_EQ(locationMoved.second, location.second - 3);
    EXPECT_EQ(heightMoved.first, height.first + 3);
    EXPECT_EQ(heightMoved.second, height.second + 3);

    list.SetColumnAlignmentOffset(0, 0);
    EXPECT_EQ(InkColumns(list, 0, split), location) << "offset 0 draws as before";
    EXPECT_EQ(list.ColumnAlignmentOffset(5), 0) << "no such column";
}

}  // namespace
