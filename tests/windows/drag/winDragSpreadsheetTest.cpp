// The drag-spreadsheet window offscreen: announced, placed, every field and
// counterpart as the core computes them, the row in efCopyMe, typed keys refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "analysis/DragSpreadsheet.h"
#include "app/App.h"
#include "app/WindowManager.h"
#include "app/gui/AppGui.h"
#include "controls/Ef_OnlyCopy.h"
#include "model/design/Kayak.h"
#include "platform/Files.h"
#include "platform/RecordingServices.h"
#include "platform/qt/EventLoop.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/WindowList.h"
#include "windows/drag/winDragSpreadsheet.h"
#include "windows/WindowFixture.h"

namespace {

// Opens the drag-spreadsheet window the way the program does and checks what it shows and how it
// treats keys. SetUp ties the window to the ToolDragSpreadsheet command; each test dispatches that
// command and then fetches the open instance through SingleInstance. Expected texts come from
// DragSpreadsheet::FromResults on the fixture's own design, with two fixed numbers beside them.
// Key handling is judged by the beep count of the recording services, the focus and the unchanged
// text of the field.
class DragWindow : public WindowFixture<winDragSpreadsheet> {
protected:
    void SetUp() override {
        Prepare(false);
        DesignWindow::OpenedBy<winDragSpreadsheet>("ToolDragSpreadsheet");
    }
    // The accessor is cleared after the base teardown, so the registration made in SetUp does not
    // outlast the test.
    void TearDown() override {
        WindowFixture::TearDown();
        AppGui::Get().SetWindowAccessor("ToolDragSpreadsheet", nullptr);
    }
};

TEST_F(DragWindow, TheRowOfTheGenericDesign) {
    AppGui::Get().Dispatch("ToolDragSpreadsheet");
    winDragSpreadsheet* w = platform::qt::SingleInstance<winDragSpreadsheet>::IfOpen();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App::Get().WM->currentWindow, 11);
    EXPECT_EQ(w->windowTitle().toStdString(), "Vandrel Drag Spreadsheet");
    testing_windows::ExpectAtTheLayoutsPlace(*w);
    // Computed from the same design the window shows, so the comparisons below test the display
    // and not the arithmetic.
    const DragSpreadsheet::Values v = DragSpreadsheet::FromResults(K());
    EXPECT_EQ(w->efCopyMe->text().toStdString(), v.row);
    // The keys of v.texts are the names of the controls, so each computed text is looked up in the
    // window under its own name.
    for (const auto& [name, text] : v.texts) EXPECT_EQ(w->Text(name), text) << name;
    // A fixed number, because the loop above would still pass if the window and FromResults went
    // wrong together.
    EXPECT_EQ(w->Text("efWaterlineLen"), "15.584");
    // The twin shows the coefficient before the sheet's floor of 0.48.
    EXPECT_EQ(w->Text("stPrisC_"), v.texts.at("stPrisC_"));
    EXPECT_EQ(w->Text("stPrisC_"), "0.537");
    // A typed key beeps and changes nothing.
    const int beeps = services.beeps;
    // The count was taken before both key presses, so the check below asks for at least one beep
    // and not for an exact number.
    testing_qt::PressKey(w->efCopyMe, Qt::Key_A);
    w->efCopyMe->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(w->efCopyMe, &press);
    EXPECT_GT(services.beeps, beeps);
    EXPECT_EQ(w->efCopyMe->text().toStdString(), v.row);
}

// The help of the flare and fineness labels: a comparison and its class on
// each line, the classes in one column of the fixed-pitch text. The flare's
// first comparison, a character longer than the rest, pushed its class out.
TEST_F(DragWindow, TheClassesOfTheHelpStandInOneColumn) {
    AppGui::Get().Dispatch("ToolDragSpreadsheet");
    winDragSpreadsheet* w = platform::qt::SingleInstance<winDragSpreadsheet>::IfOpen();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* label;
        std::vector<std::string> lines;  // the comparisons and classes, spaces as one
    } cases[] = {
        {"stFlare", {"BOA/BWL < 1.015 0", "BOA/BWL < 1.04 1", "BOA/BWL >=1.04 2"}},
        {"stBowFine",
         {"PCoef < .515 -2", "PCoef < .53 -1", "PCoef < .55 0", "PCoef <=.565 1", "PCoef > .565 2"}},
        {"stSternFine",
         {"PCoef < .515 -2", "PCoef < .53 -1", "PCoef < .55 0", "PCoef <=.565 1", "PCoef > .565 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget* label = w->findChild<QWidget*>(c.label);
        ASSERT_NE(label, nullptr);
        // The tooltip is HTML; the document turns it into plain text, with the line breaks and
        // padding spaces whose columns are measured below.
        QTextDocument document;
        document.setHtml(label->toolTip());
        QStringList lines = document.toPlainText().split(QLatin1Char('\n'));
        // Keeps the lines that hold a comparison, known by < or >, and drops headings and blank
        // lines.
        lines.removeIf([](const QString& line) { return !line.contains(QLatin1Char('<')) && !line.contains(QLatin1Char('>')); });
        // Must stop the test on a mismatch, as the loop indexes c.lines by the tooltip's line
        // number.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.lines.size()));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            // One character replaces one, so the length still compares with lines[0], which is
            // read without the replacement.
            line.replace(QChar(0x00A0), QLatin1Char(' '));
            // simplified() folds runs of spaces into one, so this compares the wording alone; the
            // column is checked next.
            EXPECT_EQ(line.simplified().toStdString(), c.lines[static_cast<size_t>(i)]);
            // Equal lengths with a digit at the end put the classes in one column. "BOA/BWL <
            // 1.015" has 15 characters and "BOA/BWL < 1.04" has 14, so the second needs one more
            // space of padding.
            EXPECT_EQ(line.size(), lines[0].size()) << "the class ends the line at one column: " << line.toStdString();
            EXPECT_TRUE(line[line.size() - 1].isDigit()) << line.toStdString();
            // A class takes the last two places, sign and digit as in -2, so the third from the
            // end has to be blank even for a negative class.
            EXPECT_TRUE(line[line.size() - 3].isSpace()) << "a space before the class: " << line.toStdString();
        }
    }
}

// Tab is a typed key only in efCopyMe, whose row holds tabs: there it beeps and
// the focus stays; every other value field hands the focus on without a beep.
TEST_F(DragWindow, TabStaysOnlyInTheRowField) {
    AppGui::Get().Dispatch("ToolDragSpreadsheet");
    winDragSpreadsheet* w = platform::qt::SingleInstance<winDragSpreadsheet>::IfOpen();
    ASSERT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below mean nothing until
    // activation has arrived.
    ASSERT_TRUE(testing_qt::SpinUntil([&] { return QApplication::activeWindow() == w; }));
    const char* const fields[] = {"efCopyMe",   "efName",       "efWaterlineLen", "efBeamAtWL", "efDft",
                                  "efTotWetSur", "efPrisC",     "efDisp",         "efHalfAngEnt",
                                  "efHalfAngExit", "efCOB_WL_Len", "efLen",       "efWth",      "efMSC",
                                  "efBC",       "efFlare",      "efBowOver",      "efSternOver", "efBowFine",
                                  "efSternFine"};
    // Counts the fields in the window itself, so a value field added there without an entry in the
    // table fails here.
    const QList<Ef_OnlyCopy*> all = w->findChildren<Ef_OnlyCopy*>();
    EXPECT_EQ(all.size(), static_cast<qsizetype>(std::size(fields))) << "every value field is in the table";
    for (const char* name : fields) {
        auto* f = w->findChild<Ef_OnlyCopy*>(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        const QString before = f->text();
        f->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return f->hasFocus(); })) << name;
        // Taken anew for each field once it has the focus, so the difference counts the beeps of
        // this Tab alone.
        const int beeps = services.beeps;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(f, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(f, &release);
        // Lets queued events run first, so the focus is read after it has settled.
        testing_qt::ProcessPostedEvents();
        const bool isRow = std::string(name) == "efCopyMe";
        EXPECT_EQ(f->hasFocus(), isRow) << name;
        EXPECT_EQ(services.beeps - beeps, isRow ? 1 : 0) << name;
        EXPECT_EQ(f->text(), before) << name;
        if (!isRow) {
            // Losing the focus altogether would also pass the hasFocus() check, so this asks that
            // some widget received it.
            EXPECT_NE(QApplication::focusWidget(), nullptr) << name << ": the focus went on to a control";
        }
    }
}

}  // namespace
