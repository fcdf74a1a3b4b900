// The shell's menu enabling, window rule and command handlers.
#include <QApplication>
#include <cstdint>
#include <optional>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include <QKeySequence>

#include "ShellFixture.h"
#include "app/Pref.h"
#include "controls/squColor.h"
#include "platform/TextInput.h"
#include "windows/about/winAbout.h"
#include "windows/preferences/winPref.h"
#include "windows/save/winSave.h"
#include "windows/welcome/winWelcome.h"

using platform::qt::SingleInstance;

namespace {

const char* const kCommands[] = {
    "AppleAbout",        "ToolDefaultColor", "ToolDragSpreadsheet", "ToolParticular",   "FileSave",
    "ToolConstrainCrossSection", "FileOpen", "ToolRestoreGeneric",  "FileOutput",       "FileSaveAs",
    "VisualizeSlice",    "DesignCurveOfAreas", "DesignBirdview",    "DesignSideview",   "DesignCrossX",
    "VisualizeStable",   "FileQuit",         "FilePref",            "VisualizeThreeD",  "ToolWettedSurface",
};

std::vector<std::string> enabledItems() {
    std::vector<std::string> on;
    for (const Menu::Entry& e : Menu::Get().Entries())
        if (e.action && !e.action->isSeparator() && e.action->isEnabled()) on.push_back(e.name);
    return on;
}

QWidget* showAbout() {
    AppGui::Get().Dispatch("AppleAbout");
    return platform::qt::WindowList::Instance().Front();
}

}  // namespace

class AppGuiTest : public ShellFixture {};

// ---- Start-up state ----

TEST_F(AppGuiTest, AfterOpenTheDesignIsCleanAndNoWindowHasAnnouncedItself) {
    EXPECT_FALSE(K().fDirty);
    EXPECT_EQ(App::Get().WM->currentWindow, 100);
    EXPECT_TRUE(K().UM->dimXG_Up2D);
    EXPECT_TRUE(K().UM->seamWaterOverlapUp2D);
    EXPECT_FALSE(K().UM->allXS_Up2D);
}

// ---- Enabling pass ----

TEST_F(AppGuiTest, WhileTheCodeIs100OnlyQuitIsEnabledEvenWithUnsavedChanges) {
    K().fDirty = true;
    SingleInstance<winWelcome>::Get().show();
    AppGui::Get().EnableMenuItems();
    EXPECT_EQ(App::Get().WM->currentWindow, 100);  // the welcome window announces nothing
    EXPECT_EQ(enabledItems(), std::vector<std::string>{"FileQuit"});
}

TEST_F(AppGuiTest, OnceAWindowHasAnnouncedItselfTheAvailableCommandsAreEnabledLessTheWindowInFront) {
    UseTestHome();
    showAbout();
    EXPECT_EQ(App::Get().WM->currentWindow, 15);
    // The About item is greyed (its window is in front), Save too (nothing
    // unsaved), and the commands whose windows the program does not have yet.
    std::vector<std::string> expected = {"FileOpen",         "FileSaveAs",        "FilePref", "FileQuit",
                                         "ToolDefaultColor", "ToolRestoreGeneric", "DesignCurveOfAreas"};
    std::vector<std::string> on = enabledItems();
    std::sort(expected.begin(), expected.end());
    std::sort(on.begin(), on.end());
    EXPECT_EQ(on, expected);
}

TEST_F(AppGuiTest, SaveFollowsTheUnsavedChangesFromOnePassToTheNext) {
    showAbout();
    EXPECT_FALSE(Enabled("FileSave"));
    K().fDirty = true;
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Enabled("FileSave"));
    K().fDirty = false;
    AppGui::Get().EnableMenuItems();
    EXPECT_FALSE(Enabled("FileSave"));
}

TEST_F(AppGuiTest, WithoutAHomeWindowOpenAndRestoreGenericStayDisabled) {
    showAbout();
    EXPECT_FALSE(Enabled("FileOpen"));
    EXPECT_FALSE(Enabled("ToolRestoreGeneric"));
    EXPECT_FALSE(Enabled("DesignCurveOfAreas"));
    EXPECT_TRUE(Enabled("FilePref"));
}

TEST_F(AppGuiTest, TheItemOfTheWindowInFrontIsGreyedAndOnlyThatOne) {
    AppGui::Get().Dispatch("FilePref");
    EXPECT_EQ(App::Get().WM->currentWindow, 30);
    EXPECT_FALSE(Enabled("FilePref"));
    EXPECT_TRUE(Enabled("AppleAbout"));
    showAbout();
    EXPECT_FALSE(Enabled("AppleAbout"));
    EXPECT_TRUE(Enabled("FilePref"));
}

TEST_F(AppGuiTest, OpeningAMenuRunsThePassFirst) {
    QWidget* about = showAbout();
    K().fDirty = true;  // changed since the last pass
    EXPECT_FALSE(Enabled("FileSave"));
    auto* file = about->findChild<QMenu*>("UntitledMenu0");
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    EXPECT_TRUE(Enabled("FileSave"));
}

TEST_F(AppGuiTest, AShortcutKeyRunsThePassBeforeTheShortcutIsMatched) {
    // A stale pass left Save disabled; Ctrl+S must find it enabled.
    QWidget* about = showAbout();
    K().fDirty = true;
    EXPECT_FALSE(Enabled("FileSave"));
    QKeyEvent overrideEvent(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    QApplication::sendEvent(about, &overrideEvent);
    EXPECT_TRUE(Enabled("FileSave"));
}

TEST_F(AppGuiTest, AShortcutAfterTheControlKeysOwnEventStillRunsThePass) {
    // The Control key's own press comes without the Control modifier; the next
    // key's event may then lie at the same address. It must not pass for the
    // same event.
    QWidget* about = showAbout();
    std::optional<QKeyEvent> event;
    event.emplace(QEvent::ShortcutOverride, Qt::Key_Control, Qt::NoModifier);
    const void* first = &*event;
    QApplication::sendEvent(about, &*event);
    K().fDirty = false;
    AppGui::Get().EnableMenuItems();
    ASSERT_FALSE(Enabled("FileSave"));
    K().fDirty = true;  // changed since that pass
    event.reset();
    event.emplace(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    ASSERT_EQ(first, static_cast<const void*>(&*event));
    QApplication::sendEvent(about, &*event);
    EXPECT_TRUE(Enabled("FileSave"));
}

namespace {

// What the toolkit does with a key press: the shortcut-override event, built on
// the stack at the same address for every key, goes up from the focused widget;
// unless a widget takes the key, the action bound to it acts if it is enabled.
// Returns the event's address, as a number: a pointer to the local event would
// be no address at all once the call returns.
std::uintptr_t toolkitKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, key, modifiers, text);
    shortcutOverride.ignore();
    QApplication::sendEvent(target, &shortcutOverride);
    if (shortcutOverride.isAccepted()) return reinterpret_cast<std::uintptr_t>(&shortcutOverride);
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
    for (const char* item : {"FileOpen", "FileSave", "FileQuit", "DesignCurveOfAreas"}) {
        QAction* action = Menu::Get().Item(item);
        if (action->shortcut() == pressed && action->isEnabled()) action->trigger();
    }
    return reinterpret_cast<std::uintptr_t>(&shortcutOverride);
}

}  // namespace

TEST_F(AppGuiTest, CtrlSAfterAPlainKeyOpensTheSaveDialogEveryTime) {
    // The pass was skipped for a shortcut event at the address of the one
    // before, and the toolkit builds every key's event at one address: Ctrl+S
    // right after an edit did nothing until a menu had been opened.
    UseTestHome();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    QWidget* home = platform::qt::WindowList::Instance().Front();
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(Enabled("FileSave"));
    K().fDirty = true;  // an edit since the last pass
    const std::uintptr_t plain = toolkitKey(home, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    int dialogs = 0;
    for (int press = 0; press < 2; ++press) {
        testing_qt::OnNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<winSave*>(modal)) {
                ++dialogs;
                dialog->pbCancel->click();
            }
        });
        const std::uintptr_t address = toolkitKey(home, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
        EXPECT_EQ(address, plain) << "the fault needs the events at one address";
        EXPECT_EQ(dialogs, press + 1) << "Ctrl+S number " << press + 1;
    }
}

TEST_F(AppGuiTest, EveryCommandEndsWithAPass) {
    UseTestHome();
    showAbout();
    K().fDirty = true;
    AppGui::Get().Dispatch("ToolDefaultColor");  // opens nothing
    EXPECT_TRUE(Enabled("FileSave"));
}

TEST_F(AppGuiTest, TheMenuItemsCarryTheirCommands) {
    // Choosing the item (as the mouse or its shortcut does) runs its handler.
    UseTestHome();
    showAbout();
    Menu::Get().Item("FilePref")->trigger();
    EXPECT_EQ(Open(), std::vector<std::string>{"winPref"});
}

// ---- The window rule ----

TEST_F(AppGuiTest, EachWindowCommandLeavesExactlyItsWindowOpen) {
    UseTestHome();
    AppGui::Get().Dispatch("AppleAbout");
    EXPECT_EQ(Open(), std::vector<std::string>{"winAbout"});
    AppGui::Get().Dispatch("FilePref");
    EXPECT_EQ(Open(), std::vector<std::string>{"winPref"});
    EXPECT_EQ(App::Get().WM->lastWindow, 15);
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    AppGui::Get().Dispatch("AppleAbout");
    EXPECT_EQ(Open(), std::vector<std::string>{"winAbout"});
}

TEST_F(AppGuiTest, LeavingThePreferencesWindowSavesThePreferencesFile) {
    AppGui::Get().Dispatch("FilePref");
    App::Get().Prefer->Imperial = 2;
    AppGui::Get().Dispatch("AppleAbout");
    platform::TextInput in(Folder() / "StrakeonPreference");
    EXPECT_EQ(in.ReadLine(), "2");
}

TEST_F(AppGuiTest, CommandsWhoseWindowDoesNotExistDoNothing) {
    showAbout();
    for (const char* item : {"ToolDragSpreadsheet", "ToolParticular", "ToolConstrainCrossSection", "FileOutput",
                             "VisualizeSlice", "DesignBirdview", "DesignSideview", "DesignCrossX",
                             "VisualizeStable", "VisualizeThreeD", "ToolWettedSurface"}) {
        AppGui::Get().Dispatch(item);
        EXPECT_EQ(Open(), std::vector<std::string>{"winAbout"}) << item;
        EXPECT_FALSE(Enabled(item)) << item;
    }
}

TEST_F(AppGuiTest, WindowCommandsClearTheFocusExceptAboutAndPreferences) {
    UseTestHome();
    const int32_t before = services.focusClears;
    AppGui::Get().Dispatch("AppleAbout");
    AppGui::Get().Dispatch("FilePref");
    EXPECT_EQ(services.focusClears, before);
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    EXPECT_EQ(services.focusClears, before + 1);
}

// ---- Quit ----

TEST_F(AppGuiTest, QuitClosesTheWindowInFrontBeforeAskingAndNoBringsBackTheHomeWindow) {
    UseTestHome();
    showAbout();
    services.answers = {false};
    AppGui::Get().Dispatch("FileQuit");
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].message, "Do you really want to quit StrakeonPro?");
    EXPECT_EQ(services.questions[0].title, "Confirm Quit");
    EXPECT_EQ(services.questions[0].defaultButton, 2);
    EXPECT_TRUE(services.windowsAtQuestion[0].empty());
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
    EXPECT_EQ(quits_, 0);
}

TEST_F(AppGuiTest, QuitFromTheWelcomeWindowAnsweredNoWithoutAHomeWindowShowsTheWelcomeWindowAgain) {
    SingleInstance<winWelcome>::Get().show();
    services.answers = {false};
    EXPECT_TRUE(AppGui::Get()._FileQuit_Action());
    EXPECT_TRUE(services.windowsAtQuestion[0].empty());
    EXPECT_EQ(Open(), std::vector<std::string>{"winWelcome"});
}

TEST_F(AppGuiTest, QuitAsksAboutUnsavedChangesOnceAndEndsOnlyWhenNothingIsLost) {
    // Quit with Yes ended the program and threw the unsaved changes away.
    using Answer = platform::Services::SaveAnswer;
    struct Case {
        bool dirty;
        bool quitAnswer;  // to "Do you really want to quit", asked only without changes
        Answer answer;    // to the save question, asked only with changes
        int saveDialog;   // 0 none, 1 saves, 2 cancelled
        bool quits;
    };
    const Case cases[] = {
        {false, true, Answer::Cancel, 0, true},  {false, false, Answer::Cancel, 0, false},
        {true, false, Answer::DontSave, 0, true}, {true, false, Answer::Cancel, 0, false},
        {true, false, Answer::Save, 1, true},     {true, false, Answer::Save, 2, false},
    };
    UseTestHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dirty ? "dirty" : "clean") + " answer " + std::to_string(static_cast<int>(c.answer)) +
                     " dialog " + std::to_string(c.saveDialog));
        CloseAll();
        showAbout();
        K().sName = "Generic";
        K().fDirty = c.dirty;
        quits_ = 0;
        services.questions.clear();
        services.windowsAtQuestion.clear();
        services.answers = {c.quitAnswer};
        services.saveAnswers = {c.answer};
        bool dialogSeen = false;
        if (c.saveDialog != 0)
            testing_qt::OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<winSave*>(modal);
                dialogSeen = dialog != nullptr;
                if (!dialog) return;
                dialog->efName->setText(QStringLiteral("Keeper"));
                (c.saveDialog == 1 ? dialog->pbSave : dialog->pbCancel)->click();
            });
        AppGui::Get().Dispatch("FileQuit");
        EXPECT_EQ(dialogSeen, c.saveDialog != 0);
        ASSERT_EQ(services.questions.size(), 1u) << "one question, never two";
        EXPECT_EQ(services.questions[0].kind, c.dirty ? "SaveChanges" : "YesNo");
        if (c.dirty) {
            EXPECT_EQ(services.questions[0].message,
                      "Do you want to save the changes you made to Generic before quitting?\r\rYour changes will be "
                      "lost if you don't save them.");
        }
        EXPECT_TRUE(services.windowsAtQuestion[0].empty());  // the window in front closed first
        EXPECT_EQ(quits_, c.quits ? 1 : 0);
        EXPECT_EQ(Open(), c.quits ? std::vector<std::string>{} : std::vector<std::string>{"winCurveArea"});
        // Whatever the answer, changes are lost only where the person said so.
        EXPECT_EQ(K().fDirty, c.dirty && !(c.saveDialog == 1));
        if (c.saveDialog == 1) {
            EXPECT_TRUE(std::filesystem::exists(Folder() / "StrakeonDesigns" / "Keeper"));
        }
    }
}

TEST_F(AppGuiTest, TheWindowInFrontReportsItsEditsBeforeTheQuestion) {
    // A window that has not told the design about its edits yet is asked first.
    class Unreported : public TestWindow {
    public:
        Unreported() : TestWindow("winUnreported", 2) {}
        void NoteUnsavedChanges() override { App::Get().Oskra->fDirty = true; }
    };
    auto* w = new Unreported;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_FALSE(K().fDirty);
    services.saveAnswers = {platform::Services::SaveAnswer::Cancel};
    EXPECT_FALSE(AppGui::Get().MayDiscardChanges("quitting"));
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].kind, "SaveChanges");
    // Without unsaved changes the routine asks nothing and lets the command go on.
    CloseAll();
    K().fDirty = false;
    services.questions.clear();
    EXPECT_TRUE(AppGui::Get().MayDiscardChanges("quitting"));
    EXPECT_TRUE(services.questions.empty());
}

// ---- Restore Generic Kayak ----

TEST_F(AppGuiTest, RestoreGenericAsksFirstAndCancelChangesNothing) {
    UseTestHome();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    K().sName = "Excalibur";
    K().iLen = 5200;
    K().fDirty = true;
    // The unsaved changes are asked about first (Don't Save), then the restore itself.
    services.saveAnswers = {platform::Services::SaveAnswer::DontSave};
    services.answers = {false};
    AppGui::Get().Dispatch("ToolRestoreGeneric");
    ASSERT_EQ(services.questions.size(), 2u);
    EXPECT_EQ(services.questions[0].kind, "SaveChanges");
    EXPECT_EQ(services.questions[1].kind, "OKCancel");
    EXPECT_EQ(services.questions[1].message, "Are you sure that you wish to restore the Generic values?");
    EXPECT_EQ(services.questions[1].title, "Decide Whether to Restore Generic parameters");
    EXPECT_EQ(services.questions[1].defaultButton, 2);
    EXPECT_EQ(K().sName, "Excalibur");
    EXPECT_EQ(K().iLen, 5200);
    EXPECT_TRUE(K().fDirty);
    EXPECT_EQ(TestWindow::closings, 0);
}

TEST_F(AppGuiTest, RestoreGenericWithUnsavedChangesOffersASaveFirst) {
    // Fault guarded: the restore asked only whether to restore, and OK threw the
    // unsaved design away without a word about saving it.
    using Answer = platform::Services::SaveAnswer;
    struct Case {
        const char* what;
        bool dirty;
        Answer answer;   // to the save question, asked only with changes
        int saveDialog;  // 0 none, 1 saves, 2 cancelled
        std::vector<std::string> questions;
        bool restored;   // the restore question is answered OK
    };
    const Case cases[] = {
        {"clean", false, Answer::Cancel, 0, {"OKCancel"}, true},
        {"cancel", true, Answer::Cancel, 0, {"SaveChanges"}, false},
        {"don't save", true, Answer::DontSave, 0, {"SaveChanges", "OKCancel"}, true},
        {"saved", true, Answer::Save, 1, {"SaveChanges", "OKCancel"}, true},
        {"save cancelled", true, Answer::Save, 2, {"SaveChanges"}, false},
    };
    UseTestHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CloseAll();
        AppGui::Get().Dispatch("DesignCurveOfAreas");
        K().sName = "Excalibur";
        K().iLen = 5200;
        K().fDirty = c.dirty;
        services.questions.clear();
        services.answers = {true};
        services.saveAnswers = {c.answer};
        if (c.saveDialog != 0)
            testing_qt::OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<winSave*>(modal);
                if (!dialog) return;
                dialog->efName->setText(QStringLiteral("Keeper"));
                (c.saveDialog == 1 ? dialog->pbSave : dialog->pbCancel)->click();
            });
        AppGui::Get().Dispatch("ToolRestoreGeneric");
        std::vector<std::string> kinds;
        for (const auto& q : services.questions) kinds.push_back(q.kind);
        EXPECT_EQ(kinds, c.questions);
        if (c.dirty) {
            EXPECT_EQ(services.questions[0].message,
                      "Do you want to save the changes you made to Excalibur before restoring the Generic values?"
                      "\r\rYour changes will be lost if you don't save them.");
        }
        EXPECT_EQ(K().iLen, c.restored ? 5000 : 5200);
        EXPECT_EQ(K().fDirty, c.restored ? false : c.dirty);
        if (c.saveDialog == 1) {
            EXPECT_TRUE(std::filesystem::exists(Folder() / "StrakeonDesigns" / "Keeper"));
        }
    }
}

TEST_F(AppGuiTest, RestoreGenericFromTheHomeWindowLeavesTheFreshGenericDesignUnchanged) {
    // The home window's closing compares the design with the values it opened
    // on; after the reset they differ, yet nothing is unsaved.
    UseTestHome();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    K().sName = "Excalibur";
    K().sNote = "my~note";
    K().iLen = 5200;
    App::Get().WM->CurveWth = 1500;
    TestWindow::closingMarksDirty = true;
    Kayak* design = App::Get().Oskra;
    services.answers = {true};
    AppGui::Get().Dispatch("ToolRestoreGeneric");
    EXPECT_EQ(App::Get().Oskra, design);  // the same object, made generic again
    EXPECT_EQ(K().sName, "Generic");
    EXPECT_EQ(K().iLen, 5000);
    EXPECT_EQ(K().sNote, "my~note");
    EXPECT_FALSE(K().fDirty);
    EXPECT_TRUE(K().UM->dimXG_Up2D);
    // The old window closed into the new manager (code 100 at its closing) and
    // a new home window announced itself to it.
    EXPECT_EQ(TestWindow::closings, 1);
    EXPECT_EQ(TestWindow::codeAtClosing, 100);
    EXPECT_EQ(App::Get().WM->currentWindow, 1);
    EXPECT_EQ(App::Get().WM->CurveWth, 1020);
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
}

// ---- Restore Default Colors ----

namespace {

class SwatchWindow : public TestWindow {
public:
    SwatchWindow() : TestWindow("winSwatches", 2) {
        swatch = new squColor(Body());
        swatch->setGeometry(10, 10, 15, 15);
        swatch->SetPalette(App::Get().Oskra->PAL.get());
        swatch->SetPaletteColor(&Palette::cs01);
        swatch->OpenFromPalette();
    }
    squColor* swatch;
};

}  // namespace

// Only the palette changes for a window that is neither the curve of areas nor
// the side view: its picked swatch keeps its colour until the window opens again.
TEST_F(AppGuiTest, RestoreDefaultColorsLeavesTheSwatchesOfAnotherOpenWindow) {
    auto* window = new SwatchWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const platform::Color defaultColour = K().PAL->cs01;
    const platform::Color picked = platform::Color::RGB(200, 10, 20);
    // A colour picked through the swatch (Shift-click) goes into swatch and palette.
    services.shift = true;
    services.pickedColors = {picked};
    ASSERT_TRUE(window->swatch->PickOnShift());
    EXPECT_EQ(K().PAL->cs01, picked);
    AppGui::Get().Dispatch("ToolDefaultColor");
    EXPECT_EQ(K().PAL->cs01, defaultColour);
    EXPECT_EQ(window->swatch->MyColor, picked);
    EXPECT_EQ(TestWindow::paletteRestores, 0) << "the window is not asked to follow";
    EXPECT_EQ(Open(), std::vector<std::string>{"winSwatches"});  // no window opened or closed
}

// An open curve-of-areas window is asked to follow, and only once.
TEST_F(AppGuiTest, RestoreDefaultColorsAsksAnOpenCurveOfAreasWindowToFollow) {
    auto* home = new TestHome;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
    auto* other = new SwatchWindow;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    AppGui::Get().Dispatch("ToolDefaultColor");
    EXPECT_EQ(TestWindow::paletteRestores, 1);
}

TEST_F(AppGuiTest, RestoreDefaultColorsKeepsTheContourWorkingColour) {
    K().PAL->contourColor = platform::Color::RGB(1, 2, 3);
    K().PAL->cs05 = platform::Color::RGB(9, 9, 9);
    AppGui::Get()._ToolDefaultColor_Action();
    EXPECT_EQ(K().PAL->contourColor, platform::Color::RGB(1, 2, 3));
    EXPECT_EQ(K().PAL->cs05, platform::Color::RGB(0, 255, 255));
}

// ---- Commands that bring the sections up to date first ----

TEST_F(AppGuiTest, AnalysisCommandsComputeTheSectionsWhileTheOldWindowIsStillInFront) {
    struct Case {
        const char* item;
        bool allXS;
    };
    const Case cases[] = {{"ToolConstrainCrossSection", true}, {"VisualizeSlice", true},
                          {"VisualizeStable", true},           {"VisualizeThreeD", true},
                          {"ToolWettedSurface", true},         {"ToolParticular", false},
                          {"ToolDragSpreadsheet", false},      {"FileOutput", false}};
    for (const Case& c : cases) {
        App::Get().Open();
        showAbout();
        bool sectionsCurrent = false;
        std::vector<std::string> before;
        App::Get().WindowCompletelyOpen = true;
        bool completelyOpen = true;
        AppGui::Get().SetWindowAccessor(c.item, [&] {
            sectionsCurrent = K().UM->allXS_Up2D;
            before = Open();
            completelyOpen = App::Get().WindowCompletelyOpen;
            auto* w = new TestWindow("winTest", 12);
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
        AppGui::Get().Dispatch(c.item);
        AppGui::Get().SetWindowAccessor(c.item, nullptr);
        EXPECT_EQ(sectionsCurrent, c.allXS) << c.item;
        EXPECT_EQ(before, std::vector<std::string>{"winAbout"}) << c.item;
        EXPECT_EQ(completelyOpen, std::string(c.item) != "ToolConstrainCrossSection") << c.item;
        EXPECT_EQ(Open(), std::vector<std::string>{"winTest"}) << c.item;
        CloseAll();
    }
}

// ---- The window's own enabling, then the application's ----

namespace {

class EditingWindow : public TestWindow {
public:
    EditingWindow() : TestWindow("winEditing", 2) {}
    // As a design window does: an edit since the last pass marks the design.
    void EnableMenuItems() override { App::Get().Oskra->fDirty = true; }
};

}  // namespace

TEST_F(AppGuiTest, TheFrontWindowsEnablingRunsFirstSoSaveFollowsTheLatestEdit) {
    auto* w = new EditingWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_FALSE(K().fDirty);
    AppGui::Get().EnableMenuItems();
    EXPECT_TRUE(Enabled("FileSave"));
    EXPECT_FALSE(Enabled("DesignBirdview"));  // code 2 in front (and no such window yet)
}

// ---- Save and Save As ----

TEST_F(AppGuiTest, SaveShowsTheSaveDialogModallyAndTheTitleOfTheDesignWindowFollowsTheName) {
    UseTestHome();
    AppGui::Get().Dispatch("DesignCurveOfAreas");
    K().fDirty = true;
    for (const char* item : {"FileSave", "FileSaveAs"}) {
        testing_qt::OnNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<winSave*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->efName->setText(QStringLiteral("Excalibur"));
            dialog->pbSave->click();
        });
        AppGui::Get().Dispatch(item);
        EXPECT_EQ(K().sName, "Excalibur") << item;
        EXPECT_FALSE(K().fDirty);
        EXPECT_EQ(platform::qt::WindowList::Instance().Front()->windowTitle(), "Excalibur: Curve of Areas");
        EXPECT_FALSE(Enabled("FileSave"));
        EXPECT_EQ(services.messages.back(), "Design saved as " + (Folder() / "StrakeonDesigns" / "Excalibur").string());
        services.answers = {true};  // the second save replaces the first file
    }
    EXPECT_EQ(Open(), std::vector<std::string>{"winCurveArea"});
}
