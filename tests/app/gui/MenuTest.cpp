// The menu: its entries, shortcuts and the bars each window gets.
#include "app/gui/Menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Checks the one shared menu table, reached through Menu::Get(), first as data (counts, shortcuts,
// captions, parents) and then as the bars built from it for two separate widgets. The tests share
// that single object, so the enabling pass run by the last one acts on the same actions that any
// other user of the menu sees.
TEST(MenuTest, IsBuiltOnceWithThirtyFiveEntries) {
    EXPECT_EQ(&Menu::Get(), &Menu::Get());
    const auto& entries = Menu::Get().Entries();
    ASSERT_EQ(entries.size(), 35u);
    int menus = 0, separators = 0, edit = 0, commands = 0;
    for (const Menu::Entry& e : entries) {
        // The order of these checks matters: a separator inside UntitledMenu3 counts as a
        // separator and not as an edit entry. Each entry falls into one group, so the four totals
        // add up to the table's size: 6 + 4 + 5 + 20 = 35.
        if (e.parent.empty())
            ++menus;
        else if (e.caption == "-")
            ++separators;
        else if (e.parent == "UntitledMenu3")
            ++edit;
        else
            ++commands;
    }
    EXPECT_EQ(menus, 6);
    EXPECT_EQ(separators, 4);
    EXPECT_EQ(edit, 5);
    EXPECT_EQ(commands, 20);
}

TEST(MenuTest, ElevenShortcutsAndOnlyQuitEnablesItself) {
    std::vector<std::string> withShortcut;
    for (const Menu::Entry& e : Menu::Get().Entries()) {
        if (!e.shortcut.isEmpty()) withShortcut.push_back(e.name + "=" + e.shortcut.toStdString());
        EXPECT_EQ(e.autoEnable, e.name == "FileQuit") << e.name;
    }
    // Comparing whole vectors pins the table's order as well as the eleven pairs, so moving an
    // entry that has a shortcut fails here.
    EXPECT_EQ(withShortcut, (std::vector<std::string>{"EditUndo=Cmd+Z", "EditCut=Cmd+X", "EditCopy=Cmd+C",
                                                      "EditPaste=Cmd+V", "FileOpen=Cmd+O", "FileSave=Cmd+S",
                                                      "FileQuit=Cmd+Q", "DesignCurveOfAreas=Cmd+1",
                                                      "DesignBirdview=Cmd+2", "DesignSideview=Cmd+3",
                                                      "DesignCrossX=Cmd+4"}));
    // The table spells the modifier Cmd, but the action must carry Qt's Ctrl, which Qt maps to the
    // Command key on macOS.
    EXPECT_EQ(Menu::Get().Item("FileSave")->shortcut(), QKeySequence("Ctrl+S"));
}

TEST(MenuTest, CaptionsAndPlaces) {
    const QString ellipsis(QChar(0x2026));
    EXPECT_EQ(Menu::Get().Find("FileSaveAs")->caption, "Save As" + ellipsis);
    EXPECT_EQ(Menu::Get().Find("AppleAbout")->caption, "About Strakeon Pro" + ellipsis);
    EXPECT_EQ(Menu::Get().Find("FileQuit")->caption, "Quit Strakeon");
    EXPECT_EQ(Menu::Get().Find("FileOutput")->parent, "UntitledMenu0");  // in File, not in Tool
    EXPECT_EQ(Menu::Get().Find("FilePref")->kind, Menu::Kind::PrefsMenuItem);
    // The caption is empty in the table, yet the bar must title its last menu Help, as the next
    // test expects.
    EXPECT_EQ(Menu::Get().Find("mbMisc")->caption, "");
}

TEST(MenuTest, EveryWindowsBarHoldsTheSameActionsInTheTablesOrder) {
    QWidget a, b;
    QMenuBar* barA = Menu::Get().NewBarFor(&a);
    QMenuBar* barB = Menu::Get().NewBarFor(&b);
    const auto menusA = barA->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(barA->actions().size(), 6);
    QStringList titles;
    for (QAction* m : barA->actions()) titles << m->text();
    EXPECT_EQ(titles, (QStringList{"Edit", "File", "Tool", "Design", "Visualize", "Help"}));
    auto* fileA = barA->findChild<QMenu*>("UntitledMenu0");
    auto* fileB = barB->findChild<QMenu*>("UntitledMenu0");
    ASSERT_TRUE(fileA && fileB);
    // QAction pointers are compared, so equal lists mean shared objects, not look-alike copies.
    EXPECT_EQ(fileA->actions(), fileB->actions());
    EXPECT_EQ(fileA->actions().size(), 8);
    EXPECT_EQ(fileA->actions().front(), Menu::Get().Item("FileOpen"));
    // Disabling the shared action disables it in every bar.
    Menu::Get().BeginEnablingPass();
    EXPECT_FALSE(fileB->actions().front()->isEnabled());
    EXPECT_TRUE(Menu::Get().Item("FileQuit")->isEnabled());
    (void)menusA;
}
