#include "app/gui/AppGui.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/WindowManager.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/Menu.h"
#include "app/gui/ShellWindow.h"
#include "app/gui/WindowManagerGui.h"
#include "controls/squColor.h"
#include "model/curves/GeneralMethods.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/MessageBatch.h"
#include "platform/Services.h"
#include "platform/qt/GuardedCall.h"
#include "platform/qt/ModalGuard.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "windows/WindowMenuItems.h"
#include "windows/about/winAbout.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/preferences/winPref.h"
#include "windows/save/winSave.h"
#include "windows/welcome/winWelcome.h"

namespace {

using platform::qt::SingleInstance;
using platform::qt::WindowList;

// Enabled by the pass in this order once a window has announced itself.
const char* const kEnableOrder[] = {
    "AppleAbout",         "FileOpen",           "FileSave",         "FileSaveAs",
    "FileOutput",         "FilePref",           "FileQuit",         "ToolDefaultColor",
    "ToolDragSpreadsheet", "ToolParticular",    "ToolConstrainCrossSection",
    "ToolRestoreGeneric", "ToolWettedSurface",  "DesignCurveOfAreas", "DesignBirdview",
    "DesignSideview",     "DesignCrossX",       "VisualizeSlice",   "VisualizeThreeD",
    "VisualizeStable",
};

constexpr const char* kHome = "DesignCurveOfAreas";
constexpr int32_t kCorrectionNoteSeconds = 8;

App& app() { return App::Get(); }

Kayak* designInFront() { return ShellWindow::DesignShownBy(WindowList::Instance().Front()); }

}  // namespace

AppGui& AppGui::Get() {
    // Never destroyed: its actions and windows may report to it while the program ends.
    static AppGui* gui = new AppGui;
    return *gui;
}

AppGui::AppGui() {
    setObjectName(QStringLiteral("App"));
    QuitAction = [] { QCoreApplication::quit(); };
    handlers_ = {
        {"AppleAbout", [this] { return _AppleAbout_Action(); }},
        {"ToolDefaultColor", [this] { return _ToolDefaultColor_Action(); }},
        {"ToolDragSpreadsheet", [this] { return _ToolDragSpreadsheet_Action(); }},
        {"ToolParticular", [this] { return _ToolParticular_Action(); }},
        {"FileSave", [this] { return _FileSave_Action(); }},
        {"ToolConstrainCrossSection", [this] { return _ToolConstrainCrossSection_Action(); }},
        {"FileOpen", [this] { return _FileOpen_Action(); }},
        {"ToolRestoreGeneric", [this] { return _ToolRestoreGeneric_Action(); }},
        {"FileOutput", [this] { return _FileOutput_Action(); }},
        {"FileSaveAs", [this] { return _FileSaveAs_Action(); }},
        {"VisualizeSlice", [this] { return _VisualizeSlice_Action(); }},
        {"DesignCurveOfAreas", [this] { return _DesignCurveOfAreas_Action(); }},
        {"DesignBirdview", [this] { return _DesignBirdview_Action(); }},
        {"DesignSideview", [this] { return _DesignSideview_Action(); }},
        {"DesignCrossX", [this] { return _DesignCrossX_Action(); }},
        {"VisualizeStable", [this] { return _VisualizeStable_Action(); }},
        {"FileQuit", [this] { return _FileQuit_Action(); }},
        {"FilePref", [this] { return _FilePref_Action(); }},
        {"VisualizeThreeD", [this] { return _VisualizeThreeD_Action(); }},
        {"ToolWettedSurface", [this] { return _ToolWettedSurface_Action(); }},
    };
    // About and Preferences are listed here; the design windows' accessors are
    // added at start-up from one table (WindowMenuItems::RegisterAll).
    windows_["AppleAbout"] = [] { return &SingleInstance<winAbout>::Get(); };
    windows_["FilePref"] = [] { return &SingleInstance<winPref>::Get(App::Get().Inputs()); };

    Menu& menu = Menu::Get();
    connect(&menu, &Menu::Chosen, this, [this](const std::string& name) { Dispatch(name); });
    connect(&menu, &Menu::AboutToShow, this, [this] { EnableMenuItems(); });
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

void AppGui::StartUp() {
    QApplication::setQuitOnLastWindowClosed(false);  // only Quit ends the program
    WindowMenuItems::RegisterAll();
    SingleInstance<winWelcome>::Get();
    QTimer::singleShot(0, this, [this] {
        app().Open();
        SingleInstance<winWelcome>::Get().show();
        EnableMenuItems();
    });
}

bool AppGui::eventFilter(QObject* watched, QEvent* event) {
    // A shortcut is matched against the actions' enabled states right after
    // this event, so bringing them up to date here lets a shortcut act on the
    // state of this moment. Only a key that is a command's shortcut runs the
    // pass, which commits the field being typed in: Control alone and a field's
    // own editing keys (select all, copy, paste, cut) reach the field. The event passes each widget up the parent chain,
    // and one pass per key is enough; but the toolkit builds every key's event
    // at the same address, so the same event is recognised by its receivers
    // climbing the chain, never by its address alone.
    if (event->type() == QEvent::ShortcutOverride) {
        const bool sameKey = event == lastShortcutEvent_ && lastShortcutReceiver_ && watched != lastShortcutReceiver_ &&
                             lastShortcutReceiver_->isWidgetType() && watched->isWidgetType() &&
                             static_cast<QWidget*>(watched)->isAncestorOf(
                                 static_cast<QWidget*>(lastShortcutReceiver_.data()));
        lastShortcutEvent_ = event;
        lastShortcutReceiver_ = watched;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!sameKey && (key->modifiers() & Qt::ControlModifier) && handlers_.count(Menu::Get().ItemForKey(*key)))
            EnableMenuItems();
    }
    return QObject::eventFilter(watched, event);
}

void AppGui::SetWindowAccessor(const std::string& itemName, WindowAccessor accessor) {
    if (accessor)
        windows_[itemName] = std::move(accessor);
    else
        windows_.erase(itemName);
}

bool AppGui::HasWindow(const std::string& itemName) const { return windows_.count(itemName) > 0; }

bool AppGui::available(const std::string& itemName) const {
    if (itemName == "FileSave" || itemName == "FileSaveAs" || itemName == "FileQuit" ||
        itemName == "ToolDefaultColor")
        return true;
    // Both end on the home window.
    if (itemName == "FileOpen" || itemName == "ToolRestoreGeneric") return HasWindow(kHome);
    return HasWindow(itemName);
}

void AppGui::EnableMenuItems() {
    if (auto* front = dynamic_cast<ShellWindow*>(WindowList::Instance().Front()))
        platform::qt::GuardedCall(front, "EnableMenuItems", [front] { front->EnableMenuItems(); });
    Menu& menu = Menu::Get();
    menu.BeginEnablingPass();
    // Under an open question no command acts, Quit included: the question's own
    // menu bar shows every item greyed until the next pass after it closes.
    const bool underQuestion = platform::qt::ModalGuard::Active();
    if (QAction* quit = menu.Item("FileQuit")) quit->setEnabled(!underQuestion);
    if (underQuestion) return;
    const App& a = app();
    if (!a.WM || a.WM->currentWindow == windowManager::kNoWindow) return;
    const Kayak* saved = designInFront();
    for (const char* name : kEnableOrder) {
        if (std::string(name) == "FileSave" && !(saved && saved->fDirty)) continue;
        if (!available(name)) continue;
        if (QAction* item = menu.Item(name)) item->setEnabled(true);
    }
    WindowManagerGui::DisableMenuItems();
}

void AppGui::Dispatch(const std::string& itemName) {
    const auto handler = handlers_.find(itemName);
    if (handler == handlers_.end()) return;
    bool handled = true;
    platform::qt::GuardedCall(this, handler->first.c_str(), [&] { handled = handler->second(); });
    if (itemName == "FileQuit" && !handled) {
        if (QuitAction) QuitAction();
        return;
    }
    EnableMenuItems();
}

QWidget* AppGui::ShowHomeWindow() {
    const auto home = windows_.find(kHome);
    if (home == windows_.end()) return nullptr;
    QWidget* window = home->second();
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return window;
}

bool AppGui::openWindow(const std::string& itemName, bool clearFocus, bool allXS) {
    const auto accessor = windows_.find(itemName);
    if (accessor == windows_.end()) return false;
    if (clearFocus) platform::Svc().ClearFocus();
    if (allXS) app().Oskra->UM->UpdateIfNecessary(DesignResult::allXS);
    if (itemName == "ToolConstrainCrossSection") app().WindowCompletelyOpen = false;
    QWidget* window = accessor->second();
    if (!window) return false;
    window->show();
    window->raise();
    window->activateWindow();
    if (QWidget* behind = WindowList::Instance().At(1)) behind->close();
    return false;
}

bool AppGui::runSaveDialog(Kayak& design) {
    QPointer<winSave> dialog = new winSave(design, WindowList::Instance().Front());
    dialog->ShowModal();
    const bool saved = dialog && dialog->result() == QDialog::Accepted;
    if (dialog) dialog->close();
    delete dialog.data();
    // A window manager may leave no window active once the dialog and its
    // message have gone; the window in front takes the keys again.
    if (QWidget* front = WindowList::Instance().Front()) front->activateWindow();
    return saved;
}

std::string AppGui::SaveChangesQuestion(const std::string& designName, const std::string& action) {
    return "Do you want to save the changes you made to " + designName + " before " + action +
           "?\r\rYour changes will be lost if you don't save them.";
}

bool AppGui::MayDiscardChanges(const std::string& action, Kayak* design) {
    // A value half typed in a field counts, and so does a window's own record of
    // edits that it reports to the design only when asked.
    platform::Svc().ClearFocus();
    if (auto* front = dynamic_cast<ShellWindow*>(WindowList::Instance().Front()))
        platform::qt::GuardedCall(front, "NoteUnsavedChanges", [front] { front->NoteUnsavedChanges(); });
    if (!design) design = designInFront();
    if (!design || !design->fDirty) return true;
    switch (platform::Svc().AskSaveChanges(SaveChangesQuestion(design->sName, action), kSaveChangesTitle)) {
        case platform::Services::SaveAnswer::Save: return runSaveDialog(*design);
        case platform::Services::SaveAnswer::DontSave: return true;
        case platform::Services::SaveAnswer::Cancel: break;
    }
    return false;
}

std::string AppGui::SecondChanceQuestion() {
    return std::string("If you could not find or access the kayak design that you wanted, I could remove some filters ") +
           "that are designed to prevent opening inappropriate files. Occasionally the filters prevent opening " +
           "a kayak design, usually one created on another computer. " + "Would you like a second chance?  ";
}

bool AppGui::_AppleAbout_Action() { return openWindow("AppleAbout", false, false); }

bool AppGui::_ToolDefaultColor_Action() {
    if (Kayak* design = designInFront()) design->PAL->SetDefaults();
    // Only an open curve-of-areas window, then an open side view, follow at once:
    // each restores its swatches and draws its pictures anew. Every other open
    // window keeps its swatches and pictures until it is opened again, and then
    // takes the defaults; an open cross-section window's presentation pop-ups
    // show the palette's reset rows at once, as they show the palette's rows
    // always. Their drawing leaves the focus where the menu left it.
    const DesignWindow::FocusHeld focusStays;
    auto& list = WindowList::Instance();
    for (const char* className : {"winCurveArea", "winSideview", "winCrossX"}) {
        for (int32_t i = 0; i < list.Count(); ++i) {
            auto* shell = dynamic_cast<ShellWindow*>(list.At(i));
            if (!shell || WindowList::ClassName(shell) != className) continue;
            platform::qt::GuardedCall(shell, "PaletteRestored", [shell] { shell->PaletteRestored(); });
            break;
        }
    }
    return false;
}

bool AppGui::_ToolDragSpreadsheet_Action() { return openWindow("ToolDragSpreadsheet", true, false); }
bool AppGui::_ToolParticular_Action() { return openWindow("ToolParticular", true, false); }

bool AppGui::_FileSave_Action() {
    platform::Svc().ClearFocus();
    if (Kayak* design = designInFront()) runSaveDialog(*design);
    return false;
}

bool AppGui::_ToolConstrainCrossSection_Action() { return openWindow("ToolConstrainCrossSection", true, true); }

bool AppGui::_FileOpen_Action() {
    platform::Svc().ClearFocus();
    // Every design with unsaved changes is asked about, the untitled generic one
    // too, and Cancel or a cancelled save stops the open.
    if (!MayDiscardChanges("opening another design")) return false;
    // The chooser starts where the save dialog puts the designs; reading asks
    // no write, so a read-only designs folder is the start all the same.
    const platform::Path designs = winSave::DesignsFolder();
    const platform::Path start =
        platform::Files::IsFolder(designs) || platform::Files::CreateFolder(designs) ? designs : platform::Path();
    std::optional<platform::Path> file = platform::Svc().ChooseOpenFile({FileTypes::KayakMac()}, start);
    if (!file) {
        if (GeneralMethods::fYesNo(SecondChanceQuestion(), 1, kSecondChanceTitle))
            file = platform::Svc().ChooseOpenFile({FileTypes::AnyFile()}, start);
        if (!file) return false;
    }
    // The window in front closes before the read, so its closing still concerns
    // the design it showed.
    if (QWidget* front = WindowList::Instance().At(0)) front->close();
    // A refused file leaves the design and its unsaved-changes mark as they were;
    // either way the home window shows the design as it now stands. What the read
    // and the home window's first sections raise is shown once, in one box.
    bool read = false;
    QWidget* home = nullptr;
    {
        platform::MessageBatch batch;
        read = app().OpenDesignFile(*file);
        home = ShowHomeWindow();
    }
    // An automatic correction of the file's values is noted in the title for a
    // few seconds, as after an edit; only a failure is a message box.
    if (auto* curveArea = dynamic_cast<winCurveArea*>(home); read && curveArea) {
        const std::string& note = app().Oskra->BV->sCorrectionNote;
        if (!note.empty()) curveArea->TitleMessage(note, kCorrectionNoteSeconds);
    }
    return false;
}

bool AppGui::_ToolRestoreGeneric_Action() {
    platform::Svc().ClearFocus();
    // The generic values replace the design: unsaved changes are offered a save
    // first, and Cancel or a cancelled save stops the restore.
    if (!MayDiscardChanges("restoring the Generic values")) return false;
    if (!GeneralMethods::fOKCancel(kRestoreQuestion, 2, kRestoreTitle)) return false;
    app().RestoreGenericDesign();
    // The window in front closes after the reset. Its comparison with the values
    // it opened on would mark the fresh generic design as changed; it has no
    // unsaved changes. Its closing stores its size (the stability window its
    // graph range too), as every closing does: the window manager is made anew
    // after it, so the windows open at their first sizes and range again.
    if (QWidget* front = WindowList::Instance().At(0)) front->close();
    app().Oskra->fDirty = false;
    app().RenewWindowManager();
    ShowHomeWindow();
    return false;
}

bool AppGui::_FileOutput_Action() { return openWindow("FileOutput", true, false); }

bool AppGui::_FileSaveAs_Action() {
    platform::Svc().ClearFocus();
    if (Kayak* design = designInFront()) runSaveDialog(*design);
    return false;
}

bool AppGui::_VisualizeSlice_Action() { return openWindow("VisualizeSlice", true, true); }
bool AppGui::_DesignCurveOfAreas_Action() { return openWindow("DesignCurveOfAreas", true, false); }
bool AppGui::_DesignBirdview_Action() { return openWindow("DesignBirdview", true, false); }
bool AppGui::_DesignSideview_Action() { return openWindow("DesignSideview", true, false); }
bool AppGui::_DesignCrossX_Action() { return openWindow("DesignCrossX", true, false); }
bool AppGui::_VisualizeStable_Action() { return openWindow("VisualizeStable", true, true); }

bool AppGui::_FileQuit_Action() {
    platform::Svc().ClearFocus();
    // The question concerns the design the window in front showed before it closed.
    QWidget* front = WindowList::Instance().At(0);
    Kayak* design = ShellWindow::DesignShownBy(front);
    if (front) front->close();
    // With unsaved changes the one question is whether to save them; without,
    // whether to quit at all.
    const bool quit = design && design->fDirty ? MayDiscardChanges("quitting", design)
                                               : GeneralMethods::fYesNo(kQuitQuestion, 2, kQuitTitle);
    if (quit) return false;
    // Until the program has its home window, the start-up window stands in for it.
    if (!ShowHomeWindow()) SingleInstance<winWelcome>::Get().show();
    return true;
}

bool AppGui::_FilePref_Action() { return openWindow("FilePref", false, false); }
bool AppGui::_VisualizeThreeD_Action() { return openWindow("VisualizeThreeD", true, true); }
bool AppGui::_ToolWettedSurface_Action() { return openWindow("ToolWettedSurface", true, true); }
