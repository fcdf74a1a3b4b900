#pragma once
// The GUI half of the application object: binds the menu's commands to their
// handlers, runs the menu-enabling pass (before a menu opens, before a shortcut
// acts and after every command) and carries out the commands. The core half,
// App, holds the design, the preferences and the window manager's state.
//
// One window is open at a time: a window command shows its window, then closes
// the one that was in front. The curve-of-areas window is the home window that
// opening a design, restoring the generic one and declining to quit end on.
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

class Kayak;
class QWidget;

class AppGui : public QObject {
    Q_OBJECT

public:
    static AppGui& Get();

    // Start-up after the toolkit and its services: the menu is built, every
    // command bound, the welcome window made as the default window; once the
    // event loop runs, App opens (preferences, design, window manager) and the
    // welcome window shows.
    void StartUp();

    // The enabling pass. While no window has announced itself (code 100) only
    // Quit is available; afterwards every command whose window exists, Save only
    // while the design in front has unsaved changes, less the item of the
    // window in front.
    void EnableMenuItems();

    // Runs the command of a menu item, then the enabling pass; Quit answered Yes
    // ends the program through the quit action.
    void Dispatch(const std::string& itemName);

    // The window a command opens, by its item name. A command whose window does
    // not exist yet has none and stays disabled.
    using WindowAccessor = std::function<QWidget*()>;
    void SetWindowAccessor(const std::string& itemName, WindowAccessor accessor);
    bool HasWindow(const std::string& itemName) const;

    // Shows the home window (the curve-of-areas window); null when the program has none.
    QWidget* ShowHomeWindow();

    // Asked before a command throws the design away (Quit, File > Open, the
    // Shift+Control quit of a window): true when the command may go on. The window
    // in front first brings the unsaved-changes mark up to date; only while the
    // design has unsaved changes is there one question: Save (the save dialog
    // runs, and the command goes on only if it saved), Don't Save, or Cancel, the
    // safe answer. `action` ends the question: "quitting", "opening another design".
    // The design is the one of the window in front (the application's when that
    // window shows none) unless one is given.
    bool MayDiscardChanges(const std::string& action, Kayak* design = nullptr);

    // What Quit does after Yes; the toolkit's quit unless a test replaces it.
    std::function<void()> QuitAction;

    // The commands. Each answers false, except Quit when the person declines to quit.
    bool _AppleAbout_Action();
    bool _ToolDefaultColor_Action();
    bool _ToolDragSpreadsheet_Action();
    bool _ToolParticular_Action();
    bool _FileSave_Action();
    bool _ToolConstrainCrossSection_Action();
    bool _FileOpen_Action();
    bool _ToolRestoreGeneric_Action();
    bool _FileOutput_Action();
    bool _FileSaveAs_Action();
    bool _VisualizeSlice_Action();
    bool _DesignCurveOfAreas_Action();
    bool _DesignBirdview_Action();
    bool _DesignSideview_Action();
    bool _DesignCrossX_Action();
    bool _VisualizeStable_Action();
    bool _FileQuit_Action();
    bool _FilePref_Action();
    bool _VisualizeThreeD_Action();
    bool _ToolWettedSurface_Action();

    // The questions' texts.
    static constexpr const char* kQuitQuestion = "Do you really want to quit StrakeonPro?";
    static constexpr const char* kQuitTitle = "Confirm Quit";
    static std::string SecondChanceQuestion();
    static constexpr const char* kSecondChanceTitle = "Loosen Restrictions on Files";
    static constexpr const char* kRestoreQuestion = "Are you sure that you wish to restore the Generic values?";
    static std::string SaveChangesQuestion(const std::string& designName, const std::string& action);
    static constexpr const char* kSaveChangesTitle = "Unsaved Changes";
    static constexpr const char* kRestoreTitle = "Decide Whether to Restore Generic parameters";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppGui();
    bool available(const std::string& itemName) const;
    // The rule for a window command: focus cleared where asked, sections brought
    // up to date where asked, the window shown, the one behind it closed.
    bool openWindow(const std::string& itemName, bool clearFocus, bool allXS);
    // The save dialog on the design; true when it saved it.
    bool runSaveDialog(Kayak& design);

    std::map<std::string, std::function<bool()>> handlers_;
    std::map<std::string, WindowAccessor> windows_;
    const QEvent* lastShortcutEvent_ = nullptr;
    QPointer<QObject> lastShortcutReceiver_;
};
