// The key filter of all eight numeric fields, driven with real key events:
// digits (and the point in the one-decimal fields) and Backspace and the left
// and right arrows work; Return and everything else beep and change nothing;
// Tab and keypad Enter end the editing at once (the lost-focus sequence runs
// before the key is done), except in Ef_PosDotOneCmMm, where Tab simply moves on.
#include <functional>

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

// Every key case is pressed on a new field of every kind, and the text, the beeps, the focus and
// the number of lost-focus reports are compared with what the tables expect. The kinds() table
// supplies a factory and two traits for each field class, ready() brings a field to the same
// starting state, and the traits choose which expectation applies. A field is deleted after its
// case so that nothing it holds carries over to the next one.
struct Made {
    QLineEdit* field;
    std::shared_ptr<int> told;
};

struct Kind {
    const char* name;
    bool point;           // the point is a typed key
    bool tabEndsEditing;  // Tab and keypad Enter clear the window's focus
    std::function<Made(FieldHarness& h, QWidget* parent)> make;
};

// The concrete class is needed only here, to reach its own TellWindowLostFocus signal; afterwards
// the tests handle each field as a plain QLineEdit. The counter is shared between the connected
// lambda and the returned Made, so both can use it without either owning it alone.
template <class F>
Made make(QWidget* parent, QVBoxLayout* layout) {
    auto* f = new F(parent);
    layout->addWidget(f);
    auto told = std::make_shared<int>(0);
    QObject::connect(f, &F::TellWindowLostFocus, f, [told] { ++*told; });
    return {f, told};
}

enum class Expect { Typed, Refused, EndsEditing, MovesOn, KeepsFocusSilently };

// A result of nullptr stands for a refusal: the text stays "12" and exactly one beep is heard. A
// result of "12" is different: the text is also unchanged, but silently, as for Shift alone.
struct KeyCase {
    const char* what;
    int key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    const char* wholeResult;    // text after the key in a whole-number field (nullptr: refused)
    const char* decimalResult;  // the same in a one-decimal field
};

// The field holds "12" with the caret at the end.
const KeyCase kKeys[] = {
    {"digit", Qt::Key_7, "7", Qt::NoModifier, "127", "127"},
    {"keypad digit", Qt::Key_7, "7", Qt::KeypadModifier, "127", "127"},
    {"point", Qt::Key_Period, ".", Qt::NoModifier, nullptr, "12."},
    {"minus", Qt::Key_Minus, "-", Qt::NoModifier, nullptr, nullptr},
    {"comma", Qt::Key_Comma, ",", Qt::NoModifier, nullptr, nullptr},
    {"letter", Qt::Key_A, "a", Qt::NoModifier, nullptr, nullptr},
    {"space", Qt::Key_Space, " ", Qt::NoModifier, nullptr, nullptr},
    {"Return", Qt::Key_Return, "\r", Qt::NoModifier, nullptr, nullptr},
    {"up arrow", Qt::Key_Up, "", Qt::NoModifier, nullptr, nullptr},
    {"down arrow", Qt::Key_Down, "", Qt::NoModifier, nullptr, nullptr},
    {"forward delete", Qt::Key_Delete, "\x7f", Qt::NoModifier, nullptr, nullptr},
    {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, nullptr, nullptr},
    {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, "1", "1"},
    {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, "12", "12"},
};

class NumericFieldKeys : public FieldHarness {
protected:
    // A new field class is covered by all the tests here once it has a row in this table.
    // Ef_PosDotOneCmMm is the one row with tabEndsEditing false.
    std::vector<Kind> kinds() {
        QWidget* w = window_.get();
        QVBoxLayout* l = layout_;
        return {
            {"EditField_PosInteger", false, true, [w, l](FieldHarness&, QWidget*) { return make<EditField_PosInteger>(w, l); }},
            {"EditField_PosIntegerMemory", false, true,
             [w, l](FieldHarness&, QWidget*) { return make<EditField_PosIntegerMemory>(w, l); }},
            {"Ef_PosIntCmMm", false, true, [w, l](FieldHarness&, QWidget*) { return make<Ef_PosIntCmMm>(w, l); }},
            {"Ef_PosIntSquCmMm", false, true, [w, l](FieldHarness&, QWidget*) { return make<Ef_PosIntSquCmMm>(w, l); }},
            {"Ef_PosIntKgMmCubed", false, true, [w, l](FieldHarness&, QWidget*) { return make<Ef_PosIntKgMmCubed>(w, l); }},
            {"EditField_PosIntegerDot", true, true,
             [w, l](FieldHarness&, QWidget*) { return make<EditField_PosIntegerDot>(w, l); }},
            {"EditField_PosIntDotHalf", true, true,
             [w, l](FieldHarness&, QWidget*) { return make<EditField_PosIntDotHalf>(w, l); }},
            {"Ef_PosDotOneCmMm", true, false, [w, l](FieldHarness&, QWidget*) { return make<Ef_PosDotOneCmMm>(w, l); }},
        };
    }

    Made ready(const Kind& kind) {
        Made m = kind.make(*this, window_.get());
        m.field->setText("12");
        Focus(m.field);
        // Placed after focusing, because gaining the focus can move the caret or select the text.
        // With the caret at 2 and nothing selected, the digit 7 gives "127" instead of replacing
        // the "12".
        m.field->setCursorPosition(2);
        return m;
    }
};

// Eight kinds times fourteen keys make 112 cases, so each message names both the kind and the key.
TEST_F(NumericFieldKeys, TypedKeys) {
    for (const Kind& kind : kinds()) {
        for (const KeyCase& c : kKeys) {
            Made m = ready(kind);
            // The beep count runs on through the whole test, so each case compares against the
            // count just before its own key.
            const int32_t beepsBefore = services_.beeps;
            Press(m.field, c.key, c.text, c.modifiers);
            // For the point key, Ef_PosIntCmMm takes the whole-number result, nullptr, and must
            // keep "12" with one beep; EditField_PosIntegerDot takes "12." and must stay silent.
            const char* result = kind.point ? c.decimalResult : c.wholeResult;
            const std::string what = std::string(kind.name) + ": " + c.what;
            EXPECT_EQ(m.field->text().toStdString(), result ? result : "12") << what;
            EXPECT_EQ(services_.beeps - beepsBefore, result ? 0 : 1) << what;
            EXPECT_TRUE(m.field->hasFocus()) << what << " keeps the focus";
            // Neither an accepted nor a refused key may end the edit; Return in particular beeps
            // and reports nothing.
            EXPECT_EQ(*m.told, 0) << what;
            delete m.field;
        }
    }
}

TEST_F(NumericFieldKeys, ArrowsMoveTheCaret) {
    for (const Kind& kind : kinds()) {
        Made m = ready(kind);
        Press(m.field, Qt::Key_Left);
        EXPECT_EQ(m.field->cursorPosition(), 1) << kind.name;
        Press(m.field, Qt::Key_Right);
        EXPECT_EQ(m.field->cursorPosition(), 2) << kind.name;
        // No difference is needed here: no key in this test may beep, so the total has to stay at
        // zero.
        EXPECT_EQ(services_.beeps, 0) << kind.name;
        delete m.field;
    }
}

TEST_F(NumericFieldKeys, TabAndKeypadEnterEndTheEditing) {
    struct EndKey {
        const char* what;
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    };
    // Qt delivers Shift+Tab as a key of its own, Key_Backtab, so a filter that knows only Key_Tab
    // would miss it. Keypad Enter is likewise Key_Enter, distinct from the Key_Return that is
    // refused above.
    const EndKey ends[] = {{"Tab", Qt::Key_Tab, "\t", Qt::NoModifier},
                           {"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier},
                           {"keypad Enter", Qt::Key_Enter, "\r", Qt::KeypadModifier}};
    for (const Kind& kind : kinds()) {
        for (const EndKey& e : ends) {
            Made m = ready(kind);
            // The focus-out has run by the time the key is done with.
            int toldDuringKey = -1;
            Press(m.field, e.key, e.text, e.modifiers);
            toldDuringKey = *m.told;
            const std::string what = std::string(kind.name) + ": " + e.what;
            EXPECT_EQ(services_.beeps, 0) << what;
            // Three outcomes are possible. Where tabEndsEditing is true, all three keys leave the
            // application with no focus widget and one report. In the remaining kind, keypad Enter
            // changes nothing and makes no beep, while Tab and Shift+Tab hand the focus to another
            // widget, which also gives one report.
            if (kind.tabEndsEditing) {
                EXPECT_FALSE(m.field->hasFocus()) << what;
                EXPECT_EQ(QApplication::focusWidget(), nullptr) << what << ": no control keeps the focus";
                EXPECT_EQ(toldDuringKey, 1) << what;
            } else if (e.key == Qt::Key_Enter) {
                EXPECT_TRUE(m.field->hasFocus()) << what << ": the focus stays";
                EXPECT_EQ(toldDuringKey, 0) << what;
            } else {
                EXPECT_FALSE(m.field->hasFocus()) << what << ": Tab moves on";
                EXPECT_NE(QApplication::focusWidget(), nullptr) << what;
                EXPECT_EQ(toldDuringKey, 1) << what;
            }
            delete m.field;
        }
    }
}

// The same Key_A without Control is refused with a beep in the typed-key table, so the filter must
// tell a command from a character by more than the key code.
TEST_F(NumericFieldKeys, EditCommandsAreNoTypedKeys) {
    for (const Kind& kind : kinds()) {
        Made m = ready(kind);
        Press(m.field, Qt::Key_A, "\x01", Qt::ControlModifier);  // select all
        EXPECT_EQ(m.field->selectedText(), "12") << kind.name;
        EXPECT_EQ(services_.beeps, 0) << kind.name;
        delete m.field;
    }
}

}  // namespace
