// Undo and redo in every numeric field reach only what the person typed since
// the field took the focus: they never take the field back past the text it
// showed then, nor past a text that code showed while it had the focus. Guards
// the fault where Ctrl+Z undid an earlier visit's typing into an empty text,
// which leaving the field then committed as a blank.
#include <functional>
#include <string>
#include <vector>

#include <QFocusEvent>

#include "FieldHarness.h"
#include "controls/EditField_PosIntDotHalf.h"
#include "controls/EditField_PosInteger.h"
#include "controls/EditField_PosIntegerDot.h"
#include "controls/EditField_PosIntegerMemory.h"
#include "controls/Ef_PosDotOneCmMm.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"

namespace {

// A field kind with two values and the texts they show.
struct Kind {
    const char* name;
    std::function<NumericField*(QWidget* parent)> make;
    int32_t first;
    const char* firstShown;
    int32_t second;
    const char* secondShown;
};

template <class F>
NumericField* make(QWidget* parent) {
    return new F(parent);
}

const Kind kKinds[] = {
    {"EditField_PosInteger", make<EditField_PosInteger>, 12, "12", 45, "45"},
    {"EditField_PosIntegerMemory", make<EditField_PosIntegerMemory>, 12, "12", 45, "45"},
    {"Ef_PosIntCmMm", make<Ef_PosIntCmMm>, 120, "12", 450, "45"},
    {"Ef_PosIntSquCmMm", make<Ef_PosIntSquCmMm>, 1200, "12", 4500, "45"},
    {"Ef_PosIntKgMmCubed", make<Ef_PosIntKgMmCubed>, 12000, "12", 45000, "45"},
    {"EditField_PosIntegerDot", make<EditField_PosIntegerDot>, 120, "12.0", 450, "45.0"},
    {"EditField_PosIntDotHalf", make<EditField_PosIntDotHalf>, 60, "12", 225, "45"},
    {"Ef_PosDotOneCmMm", make<Ef_PosDotOneCmMm>, 120, "12", 450, "45"},
};

enum class Act {
    Type,          // types `typed` at the caret ("#" types the first value's text)
    Undo,          // Ctrl+Z
    Redo,          // Ctrl+Shift+Z
    RedoY,         // Ctrl+Y
    Empty,         // select all and Backspace
    Erase,         // Backspace at the end until the text is empty
    CodeShows,     // code opens the field on the second value
    Leave,         // a click on the neighbour
    Return,        // a click back into the field
    LeaveWindow,   // another window takes the activation, then this one has it back
    Menu,          // a popup menu opens over the field and closes
};

// `shown` is the text expected after the step, with "#" for the first value's
// text and "@" for the second's; "=" is the text before the step; nullptr
// checks nothing.
struct Step {
    Act act;
    const char* typed = nullptr;
    const char* shown = nullptr;
};

struct Scenario {
    const char* what;
    std::vector<Step> steps;
    // Leaving the field at the end keeps the first ('#') or the second ('@')
    // value, and the window is told; 0 leaves nothing.
    char kept = 0;
};

const Scenario kScenarios[] = {
    {"typed, then undone to the shown value and no further",
     {{Act::Type, "3", "#3"}, {Act::Undo, nullptr, "#"}, {Act::Undo, nullptr, "#"}, {Act::Undo, nullptr, "#"}},
     '#'},
    {"nothing typed: undo and redo leave the shown value",
     {{Act::Undo, nullptr, "#"}, {Act::Undo, nullptr, "#"}, {Act::Redo, nullptr, "#"}}},
    {"undone, then redone",
     {{Act::Type, "34", "#34"},
      {Act::Undo, nullptr, "#"},
      {Act::Redo, nullptr, "#34"},
      {Act::Redo, nullptr, "#34"},
      {Act::Undo, nullptr, "#"},
      {Act::RedoY, nullptr, "#34"}}},
    {"emptied and typed anew, then undone back to the shown value",
     {{Act::Empty, nullptr, ""},
      {Act::Type, "9", "9"},
      {Act::Undo},
      {Act::Undo},
      {Act::Undo, nullptr, "#"},
      {Act::Undo, nullptr, "#"}},
     '#'},
    {"code shows a new value while the field has the focus",
     {{Act::Type, "3", "#3"},
      {Act::CodeShows, nullptr, "@"},
      {Act::Undo, nullptr, "@"},
      {Act::Type, "6", "@6"},
      {Act::Undo, nullptr, "@"},
      {Act::Undo, nullptr, "@"},
      {Act::Redo, nullptr, "@6"},
      {Act::Undo, nullptr, "@"}},
     '@'},
    {"an earlier visit's typing is not undone",
     {{Act::Erase, nullptr, ""},
      {Act::Type, "#", "#"},
      {Act::Leave, nullptr, "#"},
      {Act::Return, nullptr, "#"},
      {Act::Undo, nullptr, "#"},
      {Act::Undo, nullptr, "#"}},
     '#'},
    {"an earlier visit's undone typing is not redone",
     {{Act::Type, "3", "#3"},
      {Act::Undo, nullptr, "#"},
      {Act::Leave, nullptr, "#"},
      {Act::Return, nullptr, "#"},
      {Act::Redo, nullptr, "#"},
      {Act::RedoY, nullptr, "#"}}},
    {"another window ended the edit: undo stops at the text it left",
     {{Act::Type, "3", "#3"}, {Act::LeaveWindow}, {Act::Undo, nullptr, "="}, {Act::Redo, nullptr, "="}}},
    {"a menu interrupted the edit: it goes on, its history with it",
     {{Act::Type, "3", "#3"},
      {Act::Menu, nullptr, "#3"},
      {Act::Undo, nullptr, "#"},
      {Act::Undo, nullptr, "#"},
      {Act::Redo, nullptr, "#3"}}},
};

std::string expand(const char* pattern, const Kind& kind) {
    std::string out;
    for (const char* c = pattern; *c; ++c) {
        if (*c == '#')
            out += kind.firstShown;
        else if (*c == '@')
            out += kind.secondShown;
        else
            out += *c;
    }
    return out;
}

class NumericFieldUndo : public FieldHarness {
protected:
    void TearDown() override {
        other_.reset();
        FieldHarness::TearDown();
    }

    void run(const Kind& kind, const Step& step, NumericField* f) {
        switch (step.act) {
            case Act::Type: Type(f, expand(step.typed, kind)); break;
            case Act::Undo: Press(f, Qt::Key_Z, "\x1a", Qt::ControlModifier); break;
            case Act::Redo: Press(f, Qt::Key_Z, "\x1a", Qt::ControlModifier | Qt::ShiftModifier); break;
            case Act::RedoY: Press(f, Qt::Key_Y, "\x19", Qt::ControlModifier); break;
            case Act::Empty:
                f->selectAll();
                Press(f, Qt::Key_Backspace, "\b");
                break;
            case Act::Erase:
                f->end(false);
                while (!f->text().isEmpty()) Press(f, Qt::Key_Backspace, "\b");
                break;
            case Act::CodeShows: f->OpenAt(0, kMost, kind.second); break;
            case Act::Leave: Leave(); break;
            case Act::Return:
                Focus(f);
                f->end(false);
                break;
            case Act::LeaveWindow: leaveWindowAndComeBack(f); break;
            case Act::Menu: popUpMenu(f); break;
        }
    }

    // A popup menu takes the keyboard for a while without ending the edit:
    // the toolkit tells the field with a focus-out and a focus-in for the popup.
    static void popUpMenu(QWidget* f) {
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(f, &out);
        testing_qt::ProcessPostedEvents();
        QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
        QApplication::sendEvent(f, &in);
    }

    // `away` is what must have happened while the other window was active.
    void leaveWindowAndComeBack(QWidget* f, const std::function<bool()>& away = [] { return true; }) {
        if (!other_) {
            other_ = std::make_unique<QWidget>();
            other_->resize(100, 100);
        }
        other_->show();
        other_->activateWindow();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return other_->isActiveWindow() && away(); }));
        window_->activateWindow();
        ASSERT_TRUE(testing_qt::SpinUntil([&] { return window_->isActiveWindow() && f->hasFocus(); }));
        testing_qt::ProcessPostedEvents();  // any late lost-focus sequence has had its turn
    }

    static constexpr int32_t kMost = 1000000;
    std::unique_ptr<QWidget> other_;
};

TEST_F(NumericFieldUndo, EveryKindEveryScenario) {
    for (const Kind& kind : kKinds) {
        for (const Scenario& scenario : kScenarios) {
            SCOPED_TRACE(std::string(kind.name) + ": " + scenario.what);
            NumericField* f = kind.make(window_.get());
            layout_->addWidget(f);
            f->OpenAt(0, kMost, kind.first);
            Focus(f);
            f->end(false);
            for (size_t i = 0; i < scenario.steps.size(); ++i) {
                const Step& step = scenario.steps[i];
                const std::string before = f->text().toStdString();
                run(kind, step, f);
                if (!step.shown) continue;
                const std::string shown = std::string(step.shown) == "=" ? before : expand(step.shown, kind);
                EXPECT_EQ(f->text().toStdString(), shown) << "after step " << i;
            }
            if (scenario.kept) {
                const auto told = Watch(f, &NumericField::TellWindowLostFocus);
                Leave();
                EXPECT_EQ(f->Value, scenario.kept == '#' ? kind.first : kind.second);
                EXPECT_EQ(*told, 1);
            }
            delete f;
        }
    }
}

TEST_F(NumericFieldUndo, ANewEditKeepsTheCaretAndTheSelection) {
    // The window comes back after the edit was ended: the earlier history goes,
    // but the caret and the selection the field had stay where they were.
    struct Mark {
        int start, length;  // a negative length puts the caret at the left end
        const char* selected;
        int cursor;
    };
    const Mark marks[] = {{1, 0, "", 1}, {0, 1, "1", 1}, {2, -2, "12", 0}};
    for (const Mark& m : marks) {
        SCOPED_TRACE(std::string("selection \"") + m.selected + "\" caret " + std::to_string(m.cursor));
        auto* f = Add<Ef_PosIntKgMmCubed>();  // leaving it writes no text, so the history outlives the edit
        f->OpenAt(0, kMost, 12000);
        const auto told = Watch(f, &NumericField::TellWindowLostFocus);
        Focus(f);
        f->end(false);
        Type(f, "3");
        Press(f, Qt::Key_Backspace, "\b");
        if (m.length == 0)
            f->setCursorPosition(m.start);
        else
            f->setSelection(m.start, m.length);
        leaveWindowAndComeBack(f, [&] { return *told == 1; });
        EXPECT_EQ(f->selectedText().toStdString(), m.selected);
        EXPECT_EQ(f->cursorPosition(), m.cursor);
        Press(f, Qt::Key_Z, "\x1a", Qt::ControlModifier);
        EXPECT_EQ(f->text(), "12");
        delete f;
    }
}

}  // namespace
