/*
 * Builds one set of named menu entries and their QActions, and hangs those same actions in a
 * separate menu bar for each window that asks. The constructor fills the entry list through add,
 * and the list does not change afterwards; lookups by name or key and the building of bars read it
 * in its order. Choosing an item in whichever bar, or by its shortcut, emits Chosen with the
 * item's name, and a menu about to open emits AboutToShow, so listeners need not know the window.
 */
#include "app/gui/Menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <map>

Menu& Menu::Get() {
    // Never destroyed: windows being deleted as the program ends still hold its actions.
    static Menu* menu = new Menu;
    return *menu;
}

Menu::Menu() {
    using K = Kind;
    const QString ellipsis = QString(QChar(0x2026));
    // The order of these calls is the order on screen, and a top-level menu must come before its
    // items: NewBarFor drops an item whose parent it has not met yet. Names must be unique, since
    // Find returns the first match.
    add("UntitledMenu3", "", K::MenuItem, "Edit", "");
    add("EditUndo", "UntitledMenu3", K::MenuItem, "Undo", "Cmd+Z");
    add("UntitledMenu4", "UntitledMenu3", K::MenuItem, "-", "");
    add("EditCut", "UntitledMenu3", K::MenuItem, "Cut", "Cmd+X");
    add("EditCopy", "UntitledMenu3", K::MenuItem, "Copy", "Cmd+C");
    add("EditPaste", "UntitledMenu3", K::MenuItem, "Paste", "Cmd+V");
    add("EditClear", "UntitledMenu3", K::MenuItem, "Clear", "");
    add("UntitledMenu0", "", K::MenuItem, "File", "");
    add("FileOpen", "UntitledMenu0", K::MenuItem, "Open", "Cmd+O");
    add("UntitledMenu2", "UntitledMenu0", K::MenuItem, "-", "");
    add("FileSave", "UntitledMenu0", K::MenuItem, "Save", "Cmd+S");
    add("FileSaveAs", "UntitledMenu0", K::MenuItem, "Save As" + ellipsis, "");
    add("UntitledMenu1", "UntitledMenu0", K::MenuItem, "-", "");
    add("FileOutput", "UntitledMenu0", K::MenuItem, "Output" + ellipsis, "");
    add("FilePref", "UntitledMenu0", K::PrefsMenuItem, "Preferences" + ellipsis, "");
    add("FileQuit", "UntitledMenu0", K::QuitMenuItem, "Quit Strakeon", "Cmd+Q");
    add("mbTool", "", K::MenuItem, "Tool", "");
    add("ToolDefaultColor", "mbTool", K::MenuItem, "Restore Default Colors", "");
    add("ToolDragSpreadsheet", "mbTool", K::MenuItem, "Drag Spreadsheet", "");
    add("ToolParticular", "mbTool", K::MenuItem, "Particulars", "");
    add("ToolConstrainCrossSection", "mbTool", K::MenuItem, "Constrain Cross-Section", "");
    add("ToolRestoreGeneric", "mbTool", K::MenuItem, "Restore Generic Kayak" + ellipsis, "");
    add("ToolWettedSurface", "mbTool", K::MenuItem, "Wetted Surface", "");
    add("mbDesign", "", K::MenuItem, "Design", "");
    add("DesignCurveOfAreas", "mbDesign", K::MenuItem, "Curve of Areas", "Cmd+1");
    add("LineSeparator", "mbDesign", K::MenuItem, "-", "");
    add("DesignBirdview", "mbDesign", K::MenuItem, "Birdview", "Cmd+2");
    add("DesignSideview", "mbDesign", K::MenuItem, "Sideview", "Cmd+3");
    add("DesignCrossX", "mbDesign", K::MenuItem, "Cross-Section", "Cmd+4");
    add("mbVisualize", "", K::MenuItem, "Visualize", "");
    add("VisualizeSlice", "mbVisualize", K::MenuItem, "Slice", "");
    add("VisualizeThreeD", "mbVisualize", K::MenuItem, "3D", "");
    add("VisualizeStable", "mbVisualize", K::MenuItem, "Stability", "");
    add("mbMisc", "", K::MenuItem, "", "");
    add("AppleAbout", "mbMisc", K::AppleMenuItem, "About Strakeon Pro" + ellipsis, "");
}

// An empty parent makes a top-level menu, which gets no action here because each bar builds its
// own QMenu for it.
void Menu::add(const char* name, const char* parent, Kind kind, const QString& caption, const char* shortcut) {
    Entry e;
    e.name = name;
    e.parent = parent;
    e.kind = kind;
    e.caption = caption;
    // Told by the name, not by the kind: an item renamed from this would start disabled and be
    // greyed by each enabling pass.
    e.autoEnable = e.name == "FileQuit";
    if (!e.parent.empty()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromStdString(e.name));
        // A separator gets no text, shortcut or signal, so it can neither be chosen nor match a
        // key.
        if (caption == "-") {
            action->setSeparator(true);
        } else {
            action->setText(caption);
            e.shortcut = QString::fromLatin1(shortcut);
            if (!e.shortcut.isEmpty()) action->setShortcut(QKeySequence(PlatformShortcut(e.shortcut)));
            // NoRole matters for plain items: by default Qt on macOS guesses a role from the
            // caption and may move the item to the application menu.
            switch (kind) {
                case Kind::PrefsMenuItem: action->setMenuRole(QAction::PreferencesRole); break;
                case Kind::QuitMenuItem: action->setMenuRole(QAction::QuitRole); break;
                case Kind::AppleMenuItem: action->setMenuRole(QAction::AboutRole); break;
                case Kind::MenuItem: action->setMenuRole(QAction::NoRole); break;
            }
            // Copied into the handler by value, because e is local and is moved from below.
            const std::string itemName = e.name;
            connect(action, &QAction::triggered, this, [this, itemName] { emit Chosen(itemName); });
        }
        action->setEnabled(e.autoEnable);
        e.action = action;
    }
    entries_.push_back(std::move(e));
}

QString Menu::PlatformShortcut(const QString& shortcut) {
    QString s = shortcut;
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return s;
}

// The pointer leads into entries_, and stays valid because nothing is added after construction.
const Menu::Entry* Menu::Find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

QAction* Menu::Item(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? e->action : nullptr;
}

std::string Menu::ItemForKey(const QKeyEvent& key) const {
    // The combination includes the modifiers, so Ctrl+S finds FileSave but Ctrl+Shift+S finds
    // nothing. A disabled item is still returned; the caller has to check whether it may run.
    const QKeySequence pressed(key.keyCombination());
    for (const Entry& e : entries_)
        if (e.action && !e.action->shortcut().isEmpty() && e.action->shortcut() == pressed) return e.name;
    return {};
}

QMenuBar* Menu::NewBarFor(QWidget* window) {
    auto* bar = new QMenuBar(window);
    std::map<std::string, QMenu*> menus;
    for (const Entry& e : entries_) {
        if (e.parent.empty()) {
            // The menu without a title holds only the About item; Linux has no
            // application menu for it, so it shows where About usually is.
            const QString title = e.caption.isEmpty() ? QStringLiteral("Help") : e.caption;
            QMenu* menu = bar->addMenu(title);
            menu->setObjectName(QString::fromStdString(e.name));
            connect(menu, &QMenu::aboutToShow, this, &Menu::AboutToShow);
            menus[e.name] = menu;
        } else if (QMenu* menu = menus[e.parent]) {
            menu->addAction(e.action);
        }
    }
    return bar;
}

// Whatever applies must be enabled again after this, as a disabled action ignores its shortcut
// too.
void Menu::BeginEnablingPass() {
    for (const Entry& e : entries_)
        if (e.action && !e.autoEnable && !e.action->isSeparator()) e.action->setEnabled(false);
}
