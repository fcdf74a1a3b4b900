// The frame's rules over every design window, from one table: a window added or
// changed later inherits each rule's test by its row.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <ostream>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "app/gui/DesignWindow.h"
#include "app/gui/Menu.h"
#include "app/gui/TextFit.h"
#include "app/Pref.h"
#include "controls/ArrowLimited.h"
#include "controls/IsotropicCanvas.h"
#include "controls/squColor.h"
#include "model/curves/Birdview.h"
#include "model/curves/CurveArea.h"
#include "model/curves/Sideview.h"
#include "model/design/Kayak.h"
#include "model/group/XsecGroup.h"
#include "model/group/PriorStability.h"
#include "platform/TypedArray.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "support/AppWindow.h"
#include "windows/WindowFixture.h"
#include "app/gui/EveryWindow.h"
#include "app/gui/ResizableWindows.h"
#include "windows/birdview/winBirdview.h"
#include "windows/constraint/winConstraint.h"
#include "windows/crossx/winCrossX.h"
#include "windows/curvearea/winCurveArea.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/output/winOutput.h"
#include "windows/particulars/winParticular.h"
#include "windows/sideview/winSideview.h"
#include "windows/slice/winSlice.h"
#include "windows/stable/winStable.h"
#include "windows/threed/win3D.h"
#include "windows/wetted/winWettedSurface.h"

// Places in failure messages as x,y.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }
// Rectangles as x,y widthxheight.
static void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

using platform::qt::SingleInstance;
using namespace every_window;

// The fields a person can type in, in the order they were made.
std::vector<QLineEdit*> EditableFields(QWidget* window) {
    std::vector<QLineEdit*> fields;
    for (QLineEdit* f : window->findChildren<QLineEdit*>()) {
        // A spin box's or pop-up's own text is no field of the window.
        if (f->parentWidget() && f->parentWidget()->inherits("QAbstractSpinBox")) continue;
        if (f->parentWidget() && f->parentWidget()->inherits("QComboBox")) continue;
        if (f->isVisible() && f->isEnabled() && !f->isReadOnly() && (f->focusPolicy() & Qt::ClickFocus))
            fields.push_back(f);
    }
    return fields;
}

// A key as the toolkit delivers it: the shortcut-override event goes to the
// focused widget first; a widget that takes it gets the key, otherwise the
// enabled action bound to the key acts.
void ToolkitKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString()) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, key, modifiers, text);
    shortcutOverride.ignore();
    QApplication::sendEvent(target, &shortcutOverride);
    if (!shortcutOverride.isAccepted()) {
        const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
        for (const Menu::Entry& e : Menu::Get().Entries())
            if (e.action && e.action->shortcut() == pressed && e.action->isEnabled()) {
                e.action->trigger();
                return;
            }
    }
    testing_windows::Press(target, key, text, modifiers);
}

class EveryDesignWindow : public WindowFixture<winCurveArea>, public ::testing::WithParamInterface<WindowCase> {
protected:
    DesignWindow& Show() {
        DesignWindow* w = GetParam().make(nullptr);
        testing_windows::ShowInFront(*w);
        return *w;
    }
    // Types into the field and leaves it for the window, as a click elsewhere would.
    static void EnterIn(DesignWindow& w, QLineEdit* field, const std::string& typed) {
        testing_windows::TypeInto(field, typed);
        w.setFocus(Qt::MouseFocusReason);
    }
};

// The rules that need a control of the window, each over the rows that have it.
class WindowsWithAField : public EveryDesignWindow {};
class WindowsWithTwoFields : public EveryDesignWindow {};
class WindowsCountingUnsavedEdits : public EveryDesignWindow {};
class WindowsWithStoredChoices : public EveryDesignWindow {};
class WindowsWithReadoutEdits : public EveryDesignWindow {};
class WindowsAtTheLayoutsPlace : public EveryDesignWindow {};

TEST_P(EveryDesignWindow, TheTableCountsTheFieldsAPersonCanTypeIn) {
    // The field rules run over the rows by this count: a window whose row
    // undercounts its fields would lose those rules.
    DesignWindow& w = Show();
    const size_t fields = EditableFields(&w).size();
    EXPECT_EQ(std::min<size_t>(fields, 2), static_cast<size_t>(GetParam().fields)) << fields << " fields";
}

TEST_P(WindowsWithAField, EditingKeysInAFieldEditItAndKeepTheFocus) {
    // The enabling pass ran for every key with Control and took the focus:
    // Ctrl+A, Ctrl+C and Ctrl+V did nothing, and Control alone committed the
    // half-typed value.
    DesignWindow& w = Show();
    const std::vector<QLineEdit*> fields = EditableFields(&w);
    ASSERT_FALSE(fields.empty()) << "no field to type in";
    QLineEdit* field = fields.front();
    Type(field, "123");
    ASSERT_TRUE(field->hasFocus());
    const std::string typed = field->text().toStdString();  // as much as the field takes
    ASSERT_FALSE(typed.empty());

    ToolkitKey(&w, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(field->hasFocus()) << "Control alone";
    ToolkitKey(&w, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_EQ(field->selectedText().toStdString(), typed) << "Ctrl+A";
    ToolkitKey(&w, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), typed) << "Ctrl+C";
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    field->selectAll();
    ToolkitKey(&w, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(field->text().toStdString(), "45") << "Ctrl+V";
    field->selectAll();
    ToolkitKey(&w, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    EXPECT_EQ(field->text().toStdString(), "") << "Ctrl+X";
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "45") << "Ctrl+X";
    EXPECT_TRUE(field->hasFocus()) << "the field keeps the focus through its editing keys";
}

TEST_P(EveryDesignWindow, AMenuShortcutStillRunsThePassFirst) {
    DesignWindow& w = Show();
    const std::vector<QLineEdit*> fields = EditableFields(&w);
    QLineEdit* field = fields.empty() ? nullptr : fields.front();
    AppGui::Get().EnableMenuItems();
    ASSERT_FALSE(Menu::Get().Item("FileSave")->isEnabled());
    if (field) Type(field, "123");
    K().fDirty = true;  // changed since that pass
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QApplication::sendEvent(field ? static_cast<QWidget*>(field) : &w, &shortcutOverride);
    EXPECT_TRUE(Menu::Get().Item("FileSave")->isEnabled()) << "the shortcut acts on the state of this moment";
    if (field && GetParam().passCommits) {
        EXPECT_FALSE(field->hasFocus()) << "the typed value commits first";
    }
}

TEST_P(WindowsWithTwoFields, AClickFromOneFieldIntoAnotherKeepsTheFocusAndTheTyping) {
    // The commit of the field left took the focus back from the one clicked:
    // "60" typed into the second field went nowhere.
    DesignWindow& w = Show();
    const std::vector<QLineEdit*> fields = EditableFields(&w);
    ASSERT_GE(fields.size(), 2u) << "fewer than two fields";
    for (size_t i = 0; i + 1 < fields.size(); ++i) {
        QLineEdit* first = fields[i];
        QLineEdit* second = fields[i + 1];
        if (!first->isVisible() || !second->isVisible() || !second->isEnabled()) continue;
        testing_windows::TypeInto(first, first->text().toStdString() + "1");
        second->setFocus(Qt::MouseFocusReason);
        testing_qt::ProcessPostedEvents();  // a commit that posts its focus change has had its turn
        EXPECT_TRUE(second->hasFocus()) << first->objectName().toStdString() << " to "
                                        << second->objectName().toStdString();
        if (!second->hasFocus()) continue;
        second->selectAll();
        Press(second, Qt::Key_6, "6");
        Press(second, Qt::Key_0, "0");
        EXPECT_EQ(second->text().toStdString(), "60") << second->objectName().toStdString();
        w.SetFocus();
    }
}

TEST_P(EveryDesignWindow, ASavedDesignStaysSavedThroughTheNextPass) {
    // Only the curve-of-areas window renewed its record at a save: the plan and
    // side views found the snapshot different again and marked the design.
    DesignWindow& w = Show();
    if (const char* name = GetParam().trackedField) {
        auto* field = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        EnterIn(w, field, GetParam().trackedValue);
        AppGui::Get().EnableMenuItems();
        EXPECT_TRUE(K().fDirty) << "the edit counts";
    }
    // What a save that wrote the file does.
    K().fDirty = false;
    w.DesignSaved();
    AppGui::Get().EnableMenuItems();
    EXPECT_FALSE(K().fDirty);
    AppGui::Get().EnableMenuItems();
    EXPECT_FALSE(K().fDirty) << "nor at the pass after";
}

TEST_P(WindowsCountingUnsavedEdits, AShiftControlQuitAfterAnEditNoPassHasSeenAsks) {
    DesignWindow& w = Show();
    const char* name = GetParam().trackedField;
    ASSERT_NE(name, nullptr) << "the window keeps no count of unsaved edits";
    auto* field = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr);
    K().fDirty = false;
    EnterIn(w, field, GetParam().trackedValue);
    services.saveAnswers.push_back(platform::Services::SaveAnswer::Cancel);
    winCurveArea::QuitAtOnce();
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_EQ(services.questions[0].kind, "SaveChanges");
    EXPECT_EQ(programEnds, 0) << "Cancel keeps the program";
}

// The visible enabled controls of the window that something else covers at their centre.
std::string CoveredControls(QWidget& w) {
    std::string hidden;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractSlider*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<squColor*>(c) ||
                             qobject_cast<ArrowLimited*>(c) ||
                             (qobject_cast<QLineEdit*>(c) && !qobject_cast<QComboBox*>(c->parentWidget()) &&
                              !qobject_cast<QAbstractSpinBox*>(c->parentWidget()));
        if (!control || !c->isVisible() || !c->isEnabled() || c->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        // A control that the window's body does not show in full is scrolled or clipped by design.
        const QRect inWindow(c->mapTo(&w, QPoint(0, 0)), c->size());
        if (!w.rect().contains(inWindow.center())) continue;
        QWidget* hit = w.childAt(inWindow.center());
        if (hit != c && !c->isAncestorOf(hit))
            hidden += c->objectName().toStdString() + " under " + (hit ? hit->objectName().toStdString() : "nothing") + "\n";
    }
    return hidden;
}

TEST_P(EveryDesignWindow, EveryVisibleEnabledControlTakesAClickAtItsCentre) {
    // The cross-section window's "Deck" group box, made after the stern deck
    // swatch, lay on top of it: the swatch could not be clicked. It shows only
    // once "Monocolor" is unticked, so the controls shown later are checked too.
    DesignWindow& w = Show();
    EXPECT_EQ(CoveredControls(w), "") << "at opening";
    for (const auto& [what, act] : GetParam().reveals) {
        act(w);
        testing_qt::ProcessPostedEvents();
        EXPECT_EQ(CoveredControls(w), "") << "after " << what;
    }
}

TEST_P(EveryDesignWindow, EveryTextFits) {
    // "Birdview" and "Sideview" in the constraints and wetted-surface windows and
    // "Fade Far Half" in the 3D window were cut off; the wetted-surface window's
    // Maximum Difference readout was shrunk to fit its placeholder and showed its
    // value at 9 px.
    testsupport::LabelFontWatch watch;
    DesignWindow& w = Show();
    // Once the window's first drawing has put the readouts in place of their placeholders.
    testing_qt::FirePending(w);
    std::string misfits;
    for (const std::string& m : testsupport::TextsThatDoNotFit(&w)) misfits += m + "\n";
    EXPECT_EQ(misfits, "");
    std::string shrunk;
    for (const std::string& m : watch.FittedToAnotherText(&w)) shrunk += m + "\n";
    EXPECT_EQ(shrunk, "") << "readouts keep their size";
}

TEST_P(EveryDesignWindow, TheWindowLiesWhollyOnTheScreen) {
    // The wetted-surface window opened 20 px below the screen's bottom.
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    DesignWindow& w = Show();
    EXPECT_TRUE(area.contains(w.frameGeometry())) << "opened at " << w.frameGeometry().x() << ","
                                                  << w.frameGeometry().y();
    // Shown again from a place that runs off the bottom right corner.
    w.hide();
    w.move(area.right() - 100, area.bottom() - 50);
    w.show();
    testing_qt::ProcessPostedEvents();
    EXPECT_TRUE(area.contains(w.frameGeometry())) << "shown at " << w.frameGeometry().x() << ","
                                                  << w.frameGeometry().y();
}

TEST_P(EveryDesignWindow, TheFrameTheWindowManagerPlacesIsKeptOnTheScreenAndAPersonsMoveStands) {
    // Under a window manager the frame's size is known only once it has framed
    // the window, after the show: the windows kept their frame-less size on the
    // screen and their frame ran up to five rows past its bottom. Where the
    // frame's extents came after the first exposure, the placement looked at no
    // frame and let the frame run past the bottom all the same; where they came
    // after the placement's wait had run out (a window manager started after
    // the program), too.
    using testing_windows::FrameReport;
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    const QPoint placed(area.left() + 40, area.bottom() - 100);
    const QPoint dragged(area.right() - 200, area.bottom() - 150);
    struct Case {
        const char* what;
        FrameReport report;
    };
    const Case cases[] = {
        {"framed before the first exposure", FrameReport::BeforeExposure},
        {"framed after the first exposure", FrameReport::AfterExposure},
        {"framed after the wait for a frame ran out", FrameReport::AfterTheWait},
        {"never framed", FrameReport::Never},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignWindow* w = GetParam().make(nullptr);
        testing_windows::ShowPlacedByTheWindowManager(*w, placed, c.report);
        // A reported frame is placed as it comes; the wait for a frame that
        // never comes runs out.
        if (c.report == FrameReport::Never) testing_qt::FirePending(*w);
        // The frame as the window system reports it: none round a window never framed.
        const QRect frame = c.report == FrameReport::Never ? w->geometry() : w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << "framed at " << frame.x() << "," << frame.y();
        EXPECT_EQ(frame.x(), placed.x()) << "moved only as far as the screen needs";
        EXPECT_EQ(frame.bottom(), area.bottom()) << "moved only as far as the screen needs";
        // The person drags the window partly off the screen afterwards: it stays,
        // whatever frame is reported from then on (round the window never framed,
        // its first frame, drawn where the drag left it), and stays through a
        // minimise and the window system's restore (the restore brought it back inside).
        const QPoint start = w->frameGeometry().topLeft();
        if (c.report == FrameReport::Never) {
            testing_windows::WindowSystemMoves(*w, [&](QWindow& h) { h.setPosition(dragged); });
            testing_windows::ReportFrame(*w, dragged);
        } else {
            ShellWindow::FrameUnreported = nullptr;
            w->windowHandle()->setFramePosition(dragged);
            ASSERT_TRUE(testing_qt::SpinUntil([&] { return w->frameGeometry().topLeft() != start; }, 1000));
            testing_qt::ProcessPostedEvents();
        }
        testing_qt::FirePending(*w);
        EXPECT_EQ(w->frameGeometry().topLeft(), dragged) << "dragged";
        w->windowHandle()->setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return w->isMinimized(); }, 1000));
        w->windowHandle()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return !w->isMinimized(); }, 1000));
        testing_qt::ProcessPostedEvents();
        testing_qt::FirePending(*w);
        EXPECT_EQ(w->frameGeometry().topLeft(), dragged) << "restored";
        w->close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_P(EveryDesignWindow, ShownWhereItsMenuBarRunsPastTheBottomTheWindowWithNoFrameIsWholeAtOnceAndStays) {
    // With no window manager the placement at the show was undone by the show
    // itself, which put the window where the widget stood: the window mapped
    // with its bottom rows off the screen and jumped up when the wait for a
    // frame ran out.
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    DesignWindow* w = GetParam().make(nullptr);
    // Its body alone would fit down to the screen's bottom row; with the menu bar it runs past.
    w->setGeometry(QRect(QPoint(area.left() + 40, area.bottom() + 1 - w->Body()->height()), w->size()));
    testing_windows::ShowUnframed(*w);
    const int whole = w->Bar()->height() + w->Body()->height();
    ASSERT_GT(w->Bar()->height(), 0);
    const QRect shown = w->windowHandle()->geometry();
    EXPECT_EQ(shown.height(), whole) << "menu bar and body";
    EXPECT_EQ(shown.bottom(), area.bottom()) << "whole on the screen, moved only as far as it needs";
    EXPECT_EQ(shown.x(), area.left() + 40) << "moved only as far as the screen needs";
    EXPECT_EQ(w->geometry(), shown);
    testing_windows::RunOutTheFrameWait(*w);
    testing_qt::FirePending(*w);
    EXPECT_EQ(w->windowHandle()->geometry(), shown) << "still where it was shown when the wait ran out";
    EXPECT_EQ(w->geometry(), shown);
}

TEST_P(WindowsAtTheLayoutsPlace, EveryOpeningPutsTheContentAreaAtLeft1Top44InsideWhateverFrame) {
    // The layouts give every window the place left 1, top 44 in the same
    // words, and the windows read it two ways: the design windows put their
    // frame there, the fixed ones their content area, so going from one to the
    // other the window jumped a title bar up and a border to the left.
    struct Case {
        const char* what;
        bool framedLate;
    };
    const Case cases[] = {
        {"framed as it is mapped", false},
        {"framed after its first exposure, round the window where it stands", true},
        {"opened again after the person moved it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignWindow* w = GetParam().make(nullptr);
        if (c.framedLate) {
            testing_windows::ShowUnframed(*w);
            testing_windows::ReportFrameWhereItStands(*w);
        } else {
            testing_windows::ShowInFront(*w);
        }
        testing_qt::FirePending(*w);
        testing_windows::ExpectAtTheLayoutsPlace(*w);
        // The person's move goes with the window; the next opening is at the place again.
        testing_windows::WindowSystemMoves(*w, [](QWindow& h) { h.setFramePosition(QPoint(300, 200)); });
        w->close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_P(EveryDesignWindow, AFrameDrawnLateRoundTheWindowWhereItStandsIsKeptOnTheScreen) {
    // A window manager that frames a window already shown reparents it where
    // it stands and maps it anew, with no move: the window looked for its frame
    // only at moves, and the frame stayed past the bottom of the screen, its
    // bottom border and resize handle off it.
    using testing_windows::FrameReport;
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    for (const FrameReport report : {FrameReport::AfterExposure, FrameReport::AfterTheWait}) {
        SCOPED_TRACE(report == FrameReport::AfterExposure ? "after the first exposure" : "after the wait");
        DesignWindow* w = GetParam().make(nullptr);
        testing_windows::ShowUnframed(*w);
        // Wholly on the screen as long as it has no frame, down to its bottom row.
        testing_windows::WindowSystemMoves(
            *w, [&](QWindow& h) { h.setPosition(area.left() + 40, area.bottom() + 1 - h.height()); });
        if (report == FrameReport::AfterTheWait) testing_windows::RunOutTheFrameWait(*w);
        const QRect unframed = w->geometry();
        ASSERT_EQ(unframed.bottom(), area.bottom());
        testing_windows::ReportFrameWhereItStands(*w);
        testing_qt::SpinUntil([&] { return w->geometry() != unframed; }, 1000);
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << "framed at " << frame.x() << "," << frame.y();
        EXPECT_EQ(frame.bottom(), area.bottom()) << "moved only as far as the screen needs";
        EXPECT_EQ(w->geometry().x(), unframed.x()) << "moved only as far as the screen needs";
        w->close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_P(EveryDesignWindow, AFrameThatComesLateIsPlacedOnceUnlessThePersonMovedOrResizedTheWindowBeforeIt) {
    // A window manager started after the program frames the window where it
    // stands: the frame ran past the bottom. Where the person has moved or
    // resized the window before the frame came, the window is theirs; a
    // minimise and the window system's restore are no such move, and move nothing.
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    const QPoint framed(area.left() + 40, area.bottom() - 100);  // past the bottom
    struct Case {
        const char* what;
        std::function<void(QWindow&)> change;  // null for a minimise and restore
        bool placed;
    };
    const Case cases[] = {
        {"minimised and restored", nullptr, true},
        {"moved by the person", [&](QWindow& h) { h.setPosition(area.left() + 60, area.top() + 30); }, false},
        {"resized by the person", [](QWindow& h) { h.resize(h.width() + 40, h.height() + 30); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignWindow* w = GetParam().make(nullptr);
        testing_windows::ShowUnframed(*w);
        testing_windows::RunOutTheFrameWait(*w);
        if (c.change) {
            testing_windows::WindowSystemMoves(*w, c.change);
        } else {
            w->windowHandle()->setWindowState(Qt::WindowMinimized);
            ASSERT_TRUE(testing_qt::SpinUntil([&] { return w->isMinimized(); }, 1000));
            w->windowHandle()->setWindowState(Qt::WindowNoState);
            ASSERT_TRUE(testing_qt::SpinUntil([&] { return !w->isMinimized(); }, 1000));
            testing_qt::ProcessPostedEvents();
        }
        const QRect before = w->geometry();
        testing_qt::FirePending(*w);
        EXPECT_EQ(w->geometry(), before) << "nothing moves before the frame comes";
        testing_windows::ReportFrame(*w, framed);
        testing_qt::FirePending(*w);
        const QRect frame = w->frameGeometry();
        if (c.placed) {
            EXPECT_TRUE(area.contains(frame)) << "framed at " << frame.x() << "," << frame.y();
            EXPECT_EQ(frame.topLeft(), QPoint(framed.x(), area.bottom() + 1 - frame.height()))
                << "moved only as far as the screen needs";
        } else {
            EXPECT_EQ(frame.topLeft(), framed) << "where the window manager framed it";
        }
        w->close();
        testing_qt::ProcessDeferredDeletes();
    }
}

TEST_P(WindowsWithStoredChoices, AStoredChoiceSurvivesClosingAndReopening) {
    // The cross-section window filled its pop-ups after their handlers listened:
    // the fill wrote row 0 into the palette before the stored row was chosen.
    ASSERT_FALSE(GetParam().storedChoices.empty()) << "no stored choice";
    DesignWindow* w = &Show();
    std::map<std::string, int> chosen;
    for (const char* name : GetParam().storedChoices) {
        if (auto* popup = w->findChild<QComboBox*>(QString::fromLatin1(name))) {
            popup->setCurrentIndex(popup->count() - 1);
            chosen[name] = popup->count() - 1;
        } else {
            auto* check = w->findChild<QCheckBox*>(QString::fromLatin1(name));
            ASSERT_NE(check, nullptr) << name;
            check->click();  // as the person changes it
            chosen[name] = check->isChecked() ? 1 : 0;
        }
    }
    w->close();
    testing_qt::ProcessDeferredDeletes();
    w = &Show();
    for (const char* name : GetParam().storedChoices) {
        if (auto* popup = w->findChild<QComboBox*>(QString::fromLatin1(name)))
            EXPECT_EQ(popup->currentIndex(), chosen[name]) << name;
        else
            EXPECT_EQ(w->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked() ? 1 : 0, chosen[name]) << name;
    }
}

// What the window shows by its labels' names, and the size and scale of each canvas.
std::map<std::string, std::string> Readouts(QWidget* w) {
    std::map<std::string, std::string> shown;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (!l->objectName().isEmpty() && l->isVisible()) shown[l->objectName().toStdString()] = l->text().toStdString();
    for (IsotropicCanvas* c : w->findChildren<IsotropicCanvas*>())
        shown[c->objectName().toStdString() + " size"] =
            std::to_string(c->width()) + "x" + std::to_string(c->height()) + " x " + std::to_string(c->Core().xMin) +
            ".." + std::to_string(c->Core().xMax) + " y " + std::to_string(c->Core().yMin) + ".." +
            std::to_string(c->Core().yMax);
    return shown;
}

TEST_P(WindowsWithReadoutEdits, EveryReadoutEqualsAFreshlyOpenedWindowsAfterAnEdit) {
    // After a width edit in the plan view the Waterline Width readout kept its
    // old value and the wetted-surface echo was one edit behind; after a draft
    // edit in the side view the Draft readout stayed and the section ran off
    // its canvas; after an entry or exit edit the whole panel stayed.
    const auto& edits = GetParam().readoutEdits;
    ASSERT_FALSE(edits.empty()) << "no edit that the window's readouts follow";
    App::Get().Prefer->Imperial = 1;  // the echoes shown as well
    for (const auto& [name, value] : edits) {
        SCOPED_TRACE(std::string(name) + " " + value);
        DesignWindow* w = &Show();
        auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        testing_qt::FirePending(*w);
        const std::map<std::string, std::string> before = Readouts(w);
        EnterIn(*w, field, value);
        AppGui::Get().EnableMenuItems();
        testing_qt::FirePending(*w);  // the timers that the edit starts
        const std::map<std::string, std::string> edited = Readouts(w);
        ASSERT_NE(edited, before) << "the edit changes what the window shows";
        // And again after a Refresh, which rescales the drawings as well.
        std::map<std::string, std::string> refreshed = edited;
        if (auto* refresh = w->findChild<QAbstractButton*>(QStringLiteral("pbRefresh"))) {
            refresh->click();
            testing_qt::FirePending(*w);
            refreshed = Readouts(w);
        }
        w->close();
        testing_qt::ProcessDeferredDeletes();
        w = &Show();
        testing_qt::FirePending(*w);
        const std::map<std::string, std::string> fresh = Readouts(w);
        w->close();
        testing_qt::ProcessDeferredDeletes();
        const auto& untilRefresh = GetParam().scaledByRefresh;
        for (const auto& [label, text] : fresh) {
            const bool waits = std::any_of(untilRefresh.begin(), untilRefresh.end(),
                                           [&](const char* c) { return label == std::string(c) + " size"; });
            if (!waits) {
                auto it = edited.find(label);
                EXPECT_TRUE(it != edited.end() && it->second == text)
                    << label << ": " << (it == edited.end() ? "(not shown)" : it->second) << " after the edit, "
                    << text << " when opened";
            }
            auto it = refreshed.find(label);
            EXPECT_TRUE(it != refreshed.end() && it->second == text)
                << label << ": " << (it == refreshed.end() ? "(not shown)" : it->second) << " after Refresh, " << text
                << " when opened";
        }
    }
}

TEST_P(EveryDesignWindow, AWindowGivenADesignOfItsOwnShowsAndEditsThatDesign) {
    // A design, preferences and stability store of the test's own, apart from
    // the application's: the window is titled by that design, and an edit in it
    // marks that design unsaved and leaves the application's as it was.
    Kayak own;
    own.sName = "Own Design";
    own.XG->UpdateAllXS();
    Pref prefer;
    PriorStability priors;
    const DesignInputs given{own, prefer, priors};
    const std::vector<int32_t> appLengths = {K().iLen, K().CA->iLen, K().BV->iLen, K().SV->iLen};
    DesignWindow* w = GetParam().make(&given);
    testing_windows::ShowInFront(*w);
    EXPECT_EQ(&w->design(), &own);
    EXPECT_EQ(&w->prefer(), &prefer);
    EXPECT_EQ(&w->priors(), &priors);
    if (GetParam().name != std::string("DragSpreadsheet")) {  // titled by its purpose alone
        EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Own Design"))) << w->windowTitle().toStdString();
    }
    EXPECT_FALSE(w->windowTitle().contains(QString::fromStdString(K().sName))) << w->windowTitle().toStdString();
    if (const char* name = GetParam().trackedField) {
        auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr);
        EnterIn(*w, field, GetParam().trackedValue);
        w->Dirty();
        EXPECT_TRUE(own.fDirty);
        EXPECT_FALSE(K().fDirty);
        EXPECT_EQ(std::vector<int32_t>({K().iLen, K().CA->iLen, K().BV->iLen, K().SV->iLen}), appLengths);
    }
    w->close();
    testing_qt::ProcessDeferredDeletes();
}

std::string RowName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Frame, EveryDesignWindow, ::testing::ValuesIn(EveryWindow()), RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsWithAField,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(), [](const WindowCase& c) { return c.fields >= 1; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsWithTwoFields,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(), [](const WindowCase& c) { return c.fields >= 2; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsCountingUnsavedEdits,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(),
                                                       [](const WindowCase& c) { return c.trackedField != nullptr; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsWithStoredChoices,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(),
                                                       [](const WindowCase& c) { return !c.storedChoices.empty(); })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsAtTheLayoutsPlace,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(),
                                                       [](const WindowCase& c) { return c.atTheLayoutsPlace; })),
                         RowName);
INSTANTIATE_TEST_SUITE_P(Frame, WindowsWithReadoutEdits,
                         ::testing::ValuesIn(RowsWhere(EveryWindow(),
                                                       [](const WindowCase& c) { return !c.readoutEdits.empty(); })),
                         RowName);

// Every window that keeps its size between openings keeps it through the
// frame's one routine: a window left out of it, or given another window's
// fields, opens at the wrong size or forgets the size it was left at.
class RememberedSizes : public WindowFixture<winCurveArea> {};

TEST_F(RememberedSizes, EachWindowOpensAtItsOwnSizeAndKeepsTheSizeItClosedAt) {
    const std::vector<SizeCase>& cases = ResizableWindows();
    windowManager& wm = *App::Get().WM;
    const QRect area = ShellWindow::WorkArea(QGuiApplication::primaryScreen());
    int32_t step = 0;
    for (const SizeCase& c : cases) {
        // A size of each window's own, so that one window's fields never pass for another's.
        for (const SizeCase& other : cases) {
            wm.*other.width = DesignWindow::kDesignWidth;
            wm.*other.height = DesignWindow::kDesignHeight;
        }
        ++step;
        wm.*c.width = DesignWindow::kDesignWidth + 10 * step;
        wm.*c.height = DesignWindow::kDesignHeight + 5 * step;
        DesignWindow* w = c.make(nullptr);
        EXPECT_EQ(w->Body()->size(), QSize(wm.*c.width, wm.*c.height)) << c.name << " opened";
        w->Body()->resize(DesignWindow::kDesignWidth + 60, DesignWindow::kDesignHeight + 30);
        w->close();
        testing_qt::ProcessDeferredDeletes();
        // Kept no larger than the screen's available area.
        EXPECT_EQ(wm.*c.width, std::min(DesignWindow::kDesignWidth + 60, area.width())) << c.name << " closed";
        EXPECT_EQ(wm.*c.height, std::min(DesignWindow::kDesignHeight + 30, area.height())) << c.name << " closed";
        for (const SizeCase& other : cases) {
            if (other.width != c.width) {
                EXPECT_EQ(wm.*other.width, DesignWindow::kDesignWidth) << c.name << " wrote " << other.name << "'s";
            }
        }
    }
}

}  // namespace

// Every window with a location panel shows the one section at the location.
// After an exit edit in the side view, the curve of areas (opened first, which
// derives the maximum area from the displacement for the shortened waterline)
// read its stale station, 376.0 cm2, while every other window showed 398.5 with
// the old section's wetted girth.
class LocationPanels : public WindowFixture<winCurveArea> {
protected:
    using Named = std::vector<std::pair<const char*, std::function<DesignWindow*(const DesignInputs*)>>>;
    // The windows that edit the waterline's ends besides the curve of areas.
    const Named editors = {{"side", make<winSideview>}, {"plan", make<winBirdview>}};

    // Types each value into its field and leaves it, each edit followed by the menu pass.
    static void Edit(DesignWindow& w, std::initializer_list<std::pair<const char*, const char*>> edits) {
        for (auto [name, value] : edits) {
            testing_windows::TypeInto(w.findChild<QLineEdit*>(QString::fromLatin1(name)), value);
            w.setFocus(Qt::MouseFocusReason);
            AppGui::Get().EnableMenuItems();
            testing_qt::FirePending(w);
        }
        w.close();
        testing_qt::ProcessDeferredDeletes();
    }
};

TEST_F(LocationPanels, EveryPanelShowsTheOneSectionAfterAnEndIsMoved) {
    const char* const shown[] = {"stUnderwaterArea_", "stWatWth_", "stSeamWth_", "stWetSur_"};
    auto readouts = [&](DesignWindow* w) {
        testing_windows::ShowInFront(*w);
        testing_qt::FirePending(*w);
        const std::map<std::string, std::string> all = Readouts(w);
        std::map<std::string, std::string> r;
        for (const char* n : shown)
            if (auto it = all.find(n); it != all.end()) r[n] = it->second;
        w->close();
        testing_qt::ProcessDeferredDeletes();
        return r;
    };
    const Named panels = {
        {"curve of areas", make<winCurveArea>}, {"plan", make<winBirdview>}, {"side", make<winSideview>},
        {"cross-section", make<winCrossX>}, {"wetted surface", make<winWettedSurface>}};
    for (const auto& [editorName, editor] : editors) {
        SCOPED_TRACE(std::string("edited in the ") + editorName + " view");
        DesignWindow* w = editor(nullptr);
        testing_windows::ShowInFront(*w);
        Edit(*w, {{"efLocation", "380"}, {"efLeave", "470"}, {"efEnter", "30"}});
        std::map<std::string, std::string> first;
        for (const auto& [panelName, panel] : panels) {
            const auto r = readouts(panel(nullptr));
            if (first.empty()) first = r;
            for (const auto& [label, text] : r) {
                if (first.count(label)) {
                    EXPECT_EQ(text, first[label]) << label << " in the " << panelName << " window";
                }
            }
        }
        EXPECT_EQ(first.size(), std::size(shown));
    }
}

// An entry or exit typed in the plan or side view keeps the curve of
// areas' displacement (the default input), and the design saved then reopens as
// it was: the maximum area stayed as it was, so the reopened design displaced
// 122.7 kg where 130.1 kg had been shown.
TEST_F(LocationPanels, AnEndMovedInThePlanOrSideViewReopensWithItsDisplacement) {
    for (const auto& [editorName, editor] : editors)
        for (auto [name, value] : {std::pair{"efLeave", "470"}, {"efEnter", "40"}}) {
            SCOPED_TRACE(std::string(name) + " in the " + editorName + " view");
            App::Get().Open();
            const double given = K().CA->rDisplacement;
            DesignWindow* w = editor(nullptr);
            testing_windows::ShowInFront(*w);
            Edit(*w, {{name, value}});
            const CurveArea edited = *K().CA;
            EXPECT_EQ(edited.rDisplacement, given);
            const auto file = Folder() / "moved.txt";
            ASSERT_TRUE(K().SaveKayakPro(file));
            ASSERT_TRUE(K().OpenKayak(file));
            EXPECT_EQ(K().CA->iMaxArea, edited.iMaxArea);
            EXPECT_NEAR(K().CA->rDisplacement, given, given / edited.iMaxArea) << "within a mm² of area";
        }
}
