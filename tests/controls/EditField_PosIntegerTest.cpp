// The whole-number fields: leaving the field reads, clamps and shows the number
// and tells the window every time; a blank field never stays blank; the memory
// field's commit does not clamp, and its assignment remembers what it replaced.
#include "FieldHarness.h"
#include "controls/EditField_PosInteger.h"
#include "controls/EditField_PosIntegerMemory.h"

namespace {

// One edit run through both whole-number fields: the limits, the text typed, and the value and
// text that both must end with.
struct EditCase {
    int32_t minAllow, maxAllow;
    const char* typed;
    int32_t value;
    const char* shown;
};

// A blank counts as the lower limit, crossed limits give the lower one, and 0..0 is a real range
// that turns 33 into 0. The last row is too big for 32 bits: cut to 32 bits it would become
// 1215752191, which lies inside the limits, so the clamp alone would not catch it.
const EditCase kEdits[] = {
    {1, 500, "750", 500, "500"}, {1, 500, "0", 1, "1"},   {1, 500, "42", 42, "42"}, {1, 500, "", 1, "1"},
    {0, 500, "", 0, "0"},        {10, 5, "7", 10, "10"},  {10, 5, "", 10, "10"},    {0, 0, "33", 0, "0"},
    {0, 2000000000, "99999999999", 2000000000, "2000000000"},
};

class WholeFields : public FieldHarness {};

TEST_F(WholeFields, LeavingReadsClampsAndShows) {
    for (const EditCase& c : kEdits) {
        auto* plain = Add<EditField_PosInteger>();
        auto* memory = Add<EditField_PosIntegerMemory>();
        plain->MinAllow = memory->MinAllow = c.minAllow;
        plain->MaxAllow = memory->MaxAllow = c.maxAllow;
        // 77 is not the expected value of any row, so a LastValue overwritten on leaving would
        // show.
        memory->LastValue = 77;
        int plainTold = 0, memoryTold = 0;
        QObject::connect(plain, &EditField_PosInteger::TellWindowLostFocus, [&] { ++plainTold; });
        QObject::connect(memory, &EditField_PosIntegerMemory::TellWindowLostFocus, [&] { ++memoryTold; });
        Enter(plain, c.typed);
        Enter(memory, c.typed);
        const std::string what = std::string("\"") + c.typed + "\" in " + std::to_string(c.minAllow) + ".." +
                                 std::to_string(c.maxAllow);
        EXPECT_EQ(plain->Value, c.value) << what;
        EXPECT_EQ(plain->text().toStdString(), c.shown) << what;
        EXPECT_EQ(memory->Value, c.value) << what;
        EXPECT_EQ(memory->text().toStdString(), c.shown) << what;
        EXPECT_EQ(memory->LastValue, 77) << "a loss of focus commits nothing: " << what;
        EXPECT_EQ(plainTold, 1) << what;
        EXPECT_EQ(memoryTold, 1) << what;
    }
}

// The commit sets LastValue to 42 and shows it. Leaving then reads the same 42 back, so a window
// handling the signal can compare Value with LastValue to see that nothing was edited.
TEST_F(WholeFields, VisitWithoutAnEditStillTellsTheWindow) {
    auto* memory = Add<EditField_PosIntegerMemory>();
    memory->MinAllow = 1;
    memory->MaxAllow = 500;
    memory->Value = 42;
    memory->OK_Promulgate();
    const auto told = Watch(memory, &EditField_PosIntegerMemory::TellWindowLostFocus);
    Focus(memory);
    Leave();
    EXPECT_EQ(*told, 1);
    EXPECT_EQ(memory->Value, memory->LastValue);
    EXPECT_EQ(memory->text(), "42");
}

// Only the first Leave takes the focus from the field. The second finds it already on the
// neighbour, and the window then takes it from the neighbour, so the count stays at 1.
TEST_F(WholeFields, NoFocusNoReport) {
    auto* plain = Add<EditField_PosInteger>();
    const auto told = Watch(plain, &EditField_PosInteger::TellWindowLostFocus);
    Focus(neighbour_);
    Focus(plain);
    Leave();
    Leave();
    window_->setFocus();
    EXPECT_EQ(*told, 1) << "a field reports lost focus only when it had the focus";
}

// -1 stands for blank and must show as empty text, not as "-1". BlankOut sets the value and clears
// the text in one call.
TEST_F(WholeFields, BlankValueEmptiesTheText) {
    auto* plain = Add<EditField_PosInteger>();
    plain->setText("123");
    plain->Value = -1;
    plain->Value2Text();
    EXPECT_EQ(plain->text(), "");
    plain->Value = 5;
    plain->BlankOut();
    EXPECT_EQ(plain->Value, -1);
    EXPECT_EQ(plain->text(), "");
}

// One field goes through all the steps, so each block builds on the state left by the one before.
TEST_F(WholeFields, MemoryOperations) {
    auto* m = Add<EditField_PosIntegerMemory>();
    m->MinAllow = 1;
    m->MaxAllow = 500;

    m->Value = 42;
    // Clearing LastValue first shows that BlankOut itself copies the 42 from Value.
    m->LastValue = 0;
    m->BlankOut();
    EXPECT_EQ(m->LastValue, 42) << "the blanked number is remembered";
    EXPECT_EQ(m->Value, -1);
    EXPECT_EQ(m->text(), "");

    m->Value = 42;
    m->AssignValue(600);
    EXPECT_EQ(m->LastValue, 42);
    EXPECT_EQ(m->Value, 500);
    EXPECT_EQ(m->text(), "500");

    // -1 is clamped like any other number and becomes MinAllow. LastValue takes 500, the clamped
    // result of the earlier assignment, not the 600 that was asked for.
    m->AssignValue(-1);
    EXPECT_EQ(m->Value, 1) << "an assignment cannot blank the field";
    EXPECT_EQ(m->LastValue, 500);

    // A commit copies the present Value to LastValue, whereas AssignValue and BlankOut store the
    // value being replaced.
    m->Value = 900;
    m->OK_Promulgate();
    EXPECT_EQ(m->text(), "900") << "the commit does not clamp";
    EXPECT_EQ(m->LastValue, 900);

    // Text and Value now differ, 12 against 900, which shows which call reads the text: MaxMin
    // does so itself, without needing Text2Value first.
    m->setText("12");
    m->Text2Value();
    EXPECT_EQ(m->Value, 900) << "Text2Value does nothing in this field";
    m->MaxMin();
    EXPECT_EQ(m->Value, 12);
    EXPECT_EQ(m->text(), "12") << "MaxMin leaves the memory field's text alone";
    // After MaxMin the text can disagree with Value, 750 against 500, so a caller that wants the
    // clamped number shown must write the text as well.
    m->setText("750");
    m->MaxMin();
    EXPECT_EQ(m->Value, 500);
    EXPECT_EQ(m->text(), "750");
}

// In the plain field one MaxMin call reads the text, clamps the number and writes it back, so text
// and Value agree afterwards. It works without focus or a shown window.
TEST_F(WholeFields, PlainMaxMinWritesTheText) {
    auto* plain = Add<EditField_PosInteger>();
    plain->MinAllow = 1;
    plain->MaxAllow = 500;
    plain->setText("750");
    plain->MaxMin();
    EXPECT_EQ(plain->Value, 500);
    EXPECT_EQ(plain->text(), "500");
}

}  // namespace
