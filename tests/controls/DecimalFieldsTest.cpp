// The one-decimal fields: the point cleaned up on leaving, the conversions to
// tenths, half-width millimetres and millimetres, the clamps (and the lowered
// lower limit of Ef_PosDotOneCmMm), blank handling, and that a visit without an
// edit changes nothing inside the limits.
#include "FieldHarness.h"
#include "controls/EditField_PosIntDotHalf.h"
#include "controls/EditField_PosIntegerDot.h"
#include "controls/Ef_PosDotOneCmMm.h"

namespace {

// One table case: the text typed, the number the field must hold once it is left, in that field's
// own unit, and the text it must then show. The table tests add a new field per row, so no value
// or signal count carries over.
struct Row {
    const char* typed;
    int32_t value;
    const char* shown;
};

class DecimalFields : public FieldHarness {};

// Value counts tenths, and so do the limits: "150" reads as 1500, which is over MaxAllow 999, so
// the field shows 99.9. Only the first decimal counts, a second decimal point ends the number
// ("1.2.3" gives 12), and a whole number is still shown with ".0".
TEST_F(DecimalFields, TenthsTable) {
    const Row rows[] = {{"12.34", 123, "12.3"}, {"150", 999, "99.9"}, {"12.", 120, "12.0"},
                        {".5", 5, "0.5"},       {"1.2.3", 12, "1.2"}, {"..5", 5, "0.5"}};
    for (const Row& r : rows) {
        auto* f = Add<EditField_PosIntegerDot>();
        f->MinAllow = 0;
        f->MaxAllow = 999;
        // The watch and the limits must be in place before Enter, because the field clamps and
        // sends its signal while Enter is leaving it.
        const auto told = Watch(f, &EditField_PosIntegerDot::TellWindowLostFocus);
        Enter(f, r.typed);
        EXPECT_EQ(f->Value, r.value) << r.typed;
        EXPECT_EQ(f->text().toStdString(), r.shown) << r.typed;
        EXPECT_EQ(*told, 1) << r.typed;
    }
}

// The text is the full width in centimetres, the value half of it in millimetres. An odd
// millimetre count rounds up: "2.5" is 25 mm, half is 12.5, stored as 13 and shown as 2.6. The
// limits apply to the half: "5" gives 25, is cut to 20 and shows 4.
TEST_F(DecimalFields, HalfWidthTable) {
    const Row rows[] = {{"2.5", 13, "2.6"}, {"4", 20, "4"}, {"4.0", 20, "4"},
                        {"5", 20, "4"},     {"0.1", 1, "0.2"}, {"", 0, "0"}};
    for (const Row& r : rows) {
        auto* f = Add<EditField_PosIntDotHalf>();
        f->MinAllow = 0;
        f->MaxAllow = 20;
        f->value = 7;
        // The commit puts 7 into LastValue. Typing and leaving must not change it, so a window can
        // still tell what was last committed.
        f->OK_Promulgate();
        const auto told = Watch(f, &EditField_PosIntDotHalf::TellWindowLostFocus);
        Enter(f, r.typed);
        EXPECT_EQ(f->value, r.value) << r.typed;
        EXPECT_EQ(f->text().toStdString(), r.shown) << r.typed;
        EXPECT_EQ(*told, 1) << r.typed << ": told also when emptied";
        EXPECT_EQ(f->LastValue, 7) << r.typed;
    }
}

// Centimetres typed, millimetres stored and clamped: "5" is 50 mm, is raised to minAllow 100 and
// shows 10. Unlike the tenths field, this one shows whole centimetres without ".0".
TEST_F(DecimalFields, CentimetreTable) {
    const Row rows[] = {{"12.3", 123, "12.3"}, {"45", 450, "45"}, {"45.0", 450, "45"},
                        {"5", 100, "10"},      {"1000", 9900, "990"}, {"12.34", 123, "12.3"}};
    for (const Row& r : rows) {
        auto* f = Add<Ef_PosDotOneCmMm>();
        f->minAllow = 100;
        f->maxAllow = 9900;
        const auto told = Watch(f, &Ef_PosDotOneCmMm::TellWindowLostFocus);
        Enter(f, r.typed);
        EXPECT_EQ(f->value, r.value) << r.typed;
        EXPECT_EQ(f->text().toStdString(), r.shown) << r.typed;
        EXPECT_EQ(*told, 1) << r.typed;
    }
}

// Emptying means different things here: the tenths field falls back to its lower limit, 150 shown
// as 15.0, and reports it, while the centimetre field takes -1 as its blank value.
TEST_F(DecimalFields, EmptiedFields) {
    auto* dot = Add<EditField_PosIntegerDot>();
    dot->MinAllow = 150;
    dot->MaxAllow = 999;
    const auto dotTold = Watch(dot, &EditField_PosIntegerDot::TellWindowLostFocus);
    Enter(dot, "");
    EXPECT_EQ(dot->Value, 150);
    EXPECT_EQ(dot->text(), "15.0");
    EXPECT_EQ(*dotTold, 1);

    auto* cm = Add<Ef_PosDotOneCmMm>();
    cm->minAllow = 100;
    cm->maxAllow = 9900;
    cm->value = 450;
    cm->OK_Promulgate();
    const auto cmTold = Watch(cm, &Ef_PosDotOneCmMm::TellWindowLostFocus);
    Enter(cm, "");
    EXPECT_EQ(cm->value, -1);
    EXPECT_EQ(cm->text(), "");
    EXPECT_EQ(cm->lastValue, 450);
    EXPECT_EQ(*cmTold, 0) << "an emptied centimetre field stays blank and silent";
    // Leaving the blank field kept 450 in lastValue; only this commit replaces it with -1.
    cm->OK_Promulgate();
    EXPECT_EQ(cm->lastValue, -1);
    EXPECT_EQ(cm->text(), "");
}

// With the limits crossed, the tenths field lets the lower one win: 7.5 is 75, above 50 and below
// 100, and ends at 100. The limits themselves stay as set.
TEST_F(DecimalFields, InvertedLimits) {
    auto* dot = Add<EditField_PosIntegerDot>();
    dot->MinAllow = 100;
    dot->MaxAllow = 50;
    for (const char* typed : {"1", "99.9", "7.5"}) {
        Enter(dot, typed);
        EXPECT_EQ(dot->Value, 100) << typed;
    }
    EXPECT_EQ(dot->MinAllow, 100);
    EXPECT_EQ(dot->MaxAllow, 50);

    auto* cm = Add<Ef_PosDotOneCmMm>();
    cm->minAllow = 100;
    cm->maxAllow = 50;
    // 99 cm is 990 mm. Here the upper limit wins, and minAllow itself changes from 100 to 50, so
    // code that reads it later sees the new number.
    Enter(cm, "99");
    EXPECT_EQ(cm->minAllow, 50) << "the lower limit is lowered to the upper one";
    EXPECT_EQ(cm->value, 50);
    EXPECT_EQ(cm->text(), "5");
}

// Showing a value and reading it back must give the same number. A half-width survives because its
// double is a whole number of millimetres: 13 shows as 2.6, which is 26 mm, and halves to 13
// again. The multipliers keep cm at 700 or less and dot at 900 or less, inside their limits, so no
// clamp can hide a change.
TEST_F(DecimalFields, VisitsWithoutAnEditKeepTheValue) {
    auto* half = Add<EditField_PosIntDotHalf>();
    half->MinAllow = 0;
    half->MaxAllow = 100;
    auto* cm = Add<Ef_PosDotOneCmMm>();
    cm->minAllow = 0;
    cm->maxAllow = 9900;
    auto* dot = Add<EditField_PosIntegerDot>();
    dot->MinAllow = 0;
    dot->MaxAllow = 999;
    for (int32_t v = 0; v <= 100; ++v) {
        half->value = v;
        half->OK_Promulgate();
        cm->value = v * 7;
        cm->OK_Promulgate();
        dot->Value = v * 9;
        dot->OK_Promulgate();
        // Focusing the next field is what leaves the one before; the last field needs Leave.
        Focus(half);
        Focus(cm);
        Focus(dot);
        Leave();
        ASSERT_EQ(half->value, v) << half->text().toStdString();
        ASSERT_EQ(cm->value, v * 7) << cm->text().toStdString();
        ASSERT_EQ(dot->Value, v * 9) << dot->text().toStdString();
    }
}

// Each commit first makes the last value equal to the current one. Blanking then sets the value to
// -1 without letting that -1 reach the last value.
TEST_F(DecimalFields, BlankOutKeepsTheLastValue) {
    auto* dot = Add<EditField_PosIntegerDot>();
    dot->Value = 120;
    dot->OK_Promulgate();
    dot->BlankOut();
    EXPECT_EQ(dot->Value, -1);
    EXPECT_EQ(dot->LastValue, 120);
    EXPECT_EQ(dot->text(), "");
    auto* half = Add<EditField_PosIntDotHalf>();
    half->value = 13;
    half->OK_Promulgate();
    half->BlankOut();
    EXPECT_EQ(half->LastValue, 13);
    auto* cm = Add<Ef_PosDotOneCmMm>();
    cm->value = 123;
    cm->OK_Promulgate();
    cm->BlankOut();
    EXPECT_EQ(cm->lastValue, 123);
    EXPECT_EQ(cm->value, -1);
}

}  // namespace
