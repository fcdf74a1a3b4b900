// The list of the deck points: its choice changes are told whether a click or
// code made them, never for an unchanged choice; the headings take no clicks.
#include "controls/Listbox.h"

#include <gtest/gtest.h>

#include <QHeaderView>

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

}  // namespace
