#pragma once
// The one menu of the program: six menus of named entries, built once. Linux
// has no global menu bar, so each window gets a QMenuBar of its own, made by
// NewBarFor from the same shared QActions; enabling an action enables it in
// every window. The application's enabling pass, the window manager's greying
// and the command binding find items by name.
#include <QObject>
#include <QString>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QMenuBar;
class QWidget;

class Menu : public QObject {
    Q_OBJECT

public:
    enum class Kind { MenuItem, PrefsMenuItem, QuitMenuItem, AppleMenuItem };

    struct Entry {
        std::string name;
        std::string parent;    // the top-level menu holding it; empty for a top-level menu
        Kind kind = Kind::MenuItem;
        QString caption;       // "-" for a separator
        QString shortcut;      // as written for the program ("Cmd+O"); empty for none
        bool autoEnable = false;
        QAction* action = nullptr;  // null for a top-level menu
    };

    // The menu, built on the first call.
    static Menu& Get();

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(const std::string& name) const;
    // The shared action of an item or separator; null for a top-level menu or an
    // unknown name.
    QAction* Item(const std::string& name) const;

    // A menu bar for `window` made of the shared actions; owned by the window.
    QMenuBar* NewBarFor(QWidget* window);

    // The start of an enabling pass: every entry whose automatic enabling is
    // off stands disabled.
    void BeginEnablingPass();

    // The item whose shortcut the key pressed is; empty for none (Control alone,
    // an editing key of a field).
    std::string ItemForKey(const QKeyEvent& key) const;

    // "Cmd+O" as the key sequence of this platform (Ctrl+O).
    static QString PlatformShortcut(const QString& shortcut);

signals:
    // A menu of some window's bar is about to open.
    void AboutToShow();
    // A command item was chosen (by mouse or shortcut), by its name.
    void Chosen(const std::string& name);

private:
    Menu();
    void add(const char* name, const char* parent, Kind kind, const QString& caption, const char* shortcut);

    std::vector<Entry> entries_;
};
