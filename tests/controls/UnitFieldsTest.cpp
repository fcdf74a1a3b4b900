// The unit-converting fields: typed in whole display units, kept in the finer
// unit, clamped on leaving with the centimetre field noting the limit it hit.
// Guards the fault where a committed value that is no whole number of display
// units (5187 mm shown as "518") became 5180 on a mere visit to the field and
// marked the design changed.
#include <functional>

#include "FieldHarness.h"
#include "controls/Ef_PosIntCmMm.h"
#include "controls/Ef_PosIntKgMmCubed.h"
#include "controls/Ef_PosIntSquCmMm.h"

namespace {

class UnitFields : public FieldHarness {
protected:
    Ef_PosIntCmMm* lengthField(int32_t minAllow, int32_t maxAllow) {
        auto* f = Add<Ef_PosIntCmMm>();
        f->MinAllow = minAllow;
        f->MaxAllow = maxAllow;
        return f;
    }
};

struct CmCase {
    int32_t minAllow, maxAllow;
    const char* typed;
    int32_t value;
    int32_t maxMinChange;
    const char* shown;
};

const CmCase kCentimetres[] = {
    {10, 9999, "52", 520, 0, "52"},
    {10, 9999, "1200", 9999, +1, "999"},
    {10, 9999, "", 10, -1, "1"},
    {50, 30, "9", 50, -1, "5"},
    {50, 30, "99", 50, -1, "5"},
    {0, 2147483647, "999999999", 2147483647, 0, "214748364"},
};

TEST_F(UnitFields, CentimetreFieldTable) {
    for (const CmCase& c : kCentimetres) {
        auto* f = lengthField(c.minAllow, c.maxAllow);
        f->Value = 3000;
        f->OK_Promulgate();
        const auto told = Watch(f, &Ef_PosIntCmMm::TellWindowLostFocus);
        Enter(f, c.typed);
        const std::string what = std::string("\"") + c.typed + "\"";
        EXPECT_EQ(f->Value, c.value) << what;
        EXPECT_EQ(f->maxMinChange, c.maxMinChange) << what;
        EXPECT_EQ(f->text().toStdString(), c.shown) << what;
        EXPECT_EQ(f->LastValue, 3000) << what << ": leaving commits nothing";
        EXPECT_EQ(*told, 1) << what;
    }
}

TEST_F(UnitFields, AnOpeningGivesEachLimitItsPlace) {
    // The windows open their fields through one call, with the limits as two
    // numbers or as one of the design's limit rows: a limit in the wrong place
    // shows as a typed value held at the wrong end.
    const std::function<void(Ef_PosIntCmMm*)> openings[] = {
        [](Ef_PosIntCmMm* f) { f->OpenAt(100, 4900, 2500); },
        [](Ef_PosIntCmMm* f) { f->OpenAt(DesignLimits::Span{100, 4900}, 2500); },
    };
    for (const auto& open : openings) {
        auto* f = Add<Ef_PosIntCmMm>();
        open(f);
        EXPECT_EQ(f->text(), "250");
        EXPECT_EQ(f->LastValue, 2500) << "opened committed: a visit is no edit";
        Enter(f, "600");
        EXPECT_EQ(f->Value, 4900);
        Enter(f, "5");
        EXPECT_EQ(f->Value, 100);
    }
}

TEST_F(UnitFields, AReloadShowsAValueThatCodeSetWithoutItsCommit) {
    auto* f = Add<Ef_PosIntCmMm>();
    f->OpenAt(100, 4900, 2500);
    EXPECT_FALSE(f->ReloadValue(2500)) << "already shown as committed";
    // Code moved the value without committing it: the text still shows the old one.
    f->Value = 3000;
    ASSERT_EQ(f->text(), "250");
    EXPECT_TRUE(f->ReloadValue(3000));
    EXPECT_EQ(f->text(), "300");
    EXPECT_EQ(f->LastValue, 3000);
    EXPECT_TRUE(f->ReloadValue(3100));
    EXPECT_EQ(f->text(), "310");
    EXPECT_EQ(f->LastValue, 3100);
}

TEST_F(UnitFields, OpeningWithLimitsAndValueCommitsTheValueUnclamped) {
    auto* f = Add<Ef_PosIntCmMm>();
    f->OpenAt(100, 2000, 5187);  // beyond the limit and between display units
    EXPECT_EQ(f->MinAllow, 100);
    EXPECT_EQ(f->MaxAllow, 2000);
    EXPECT_EQ(f->Value, 5187);
    EXPECT_EQ(f->LastValue, 5187);
    EXPECT_EQ(f->text().toStdString(), "518");
    // The limits hold from the next edit on.
    Enter(f, "300");
    EXPECT_EQ(f->Value, 2000);
    EXPECT_EQ(f->LastValue, 5187);
}

TEST_F(UnitFields, VisitWithoutAnEditKeepsAValueBetweenDisplayUnits) {
    auto* f = lengthField(10, 9999);
    f->Value = 5187;
    f->OK_Promulgate();
    EXPECT_EQ(f->text(), "518");
    EXPECT_EQ(f->LastValue, 5187);
    const auto told = Watch(f, &Ef_PosIntCmMm::TellWindowLostFocus);

    Focus(f);
    Press(f, Qt::Key_Tab, "\t");
    EXPECT_EQ(*told, 1);
    EXPECT_EQ(f->Value, 5187) << "no edit, no change";
    EXPECT_EQ(f->Value, f->LastValue) << "the window sees no edit";
    EXPECT_EQ(f->text(), "518");

    // Positive case: an edit is read as typed.
    Enter(f, "519");
    EXPECT_EQ(f->Value, 5190);
    EXPECT_EQ(f->text(), "519");
}

TEST_F(UnitFields, VisitStillClampsACommittedValueBeyondTheLimit) {
    auto* f = lengthField(10, 9999);
    f->Value = 12000;
    f->OK_Promulgate();
    EXPECT_EQ(f->text(), "1200") << "the commit does not clamp";
    EXPECT_EQ(f->LastValue, 12000);
    Focus(f);
    Leave();
    EXPECT_EQ(f->Value, 9999);
    EXPECT_EQ(f->maxMinChange, +1);
    EXPECT_EQ(f->text(), "999");
}

TEST_F(UnitFields, LimitFlagSurvivesACommit) {
    auto* f = lengthField(10, 9999);
    Enter(f, "1200");
    ASSERT_EQ(f->maxMinChange, +1);
    f->OK_Promulgate();
    EXPECT_EQ(f->maxMinChange, +1);
    Enter(f, "52");
    EXPECT_EQ(f->maxMinChange, 0);
}

TEST_F(UnitFields, PastedTextReadsItsLeadingNumber) {
    auto* f = lengthField(10, 9999);
    Focus(f);
    f->setText("12abc");  // as a paste leaves it
    Leave();
    EXPECT_EQ(f->Value, 120);
    EXPECT_EQ(f->text(), "12");
    Focus(f);
    f->setText("abc");
    Leave();
    EXPECT_EQ(f->Value, 10) << "no number reads as 0, lifted to MinAllow";
}

TEST_F(UnitFields, BlankOutAndItsCommit) {
    auto* f = lengthField(10, 9999);
    f->Value = 520;
    f->OK_Promulgate();
    f->BlankOut();
    EXPECT_EQ(f->Value, -1);
    EXPECT_EQ(f->text(), "");
    EXPECT_EQ(f->LastValue, 520);
    f->OK_Promulgate();
    EXPECT_EQ(f->LastValue, -1);
    EXPECT_EQ(f->text(), "");
    Focus(f);
    Leave();
    EXPECT_EQ(f->Value, 10);

    auto* open = lengthField(-1, 9999);
    open->BlankOut();
    Focus(open);
    Leave();
    EXPECT_EQ(open->Value, -1) << "a lower limit of -1 lets the field stay blank";
    EXPECT_EQ(open->text(), "");
}

TEST_F(UnitFields, SquareCentimetres) {
    auto* f = Add<Ef_PosIntSquCmMm>();
    f->MinAllow = 1000;
    f->MaxAllow = 999999;
    Enter(f, "99");
    EXPECT_EQ(f->Value, 9900);
    EXPECT_EQ(f->text(), "99");
    Enter(f, "12345");
    EXPECT_EQ(f->Value, 999999);
    EXPECT_EQ(f->text(), "9999");
    f->Value = 150;
    f->OK_Promulgate();
    EXPECT_EQ(f->text(), "2") << "1.5 cm² shows the nearest whole number";
    // 150 mm² is no whole number of cm²: a visit keeps it (then the clamp lifts it).
    Focus(f);
    Leave();
    EXPECT_EQ(f->Value, 1000);
    f->MinAllow = 0;
    f->Value = 150;
    f->OK_Promulgate();
    Focus(f);
    Leave();
    EXPECT_EQ(f->Value, 150);
}

TEST_F(UnitFields, KilogramsKeepTheTypedTextUntilTheCommit) {
    auto* f = Add<Ef_PosIntKgMmCubed>();
    f->MinAllow = 5000;
    f->MaxAllow = 2550330;
    const auto told = Watch(f, &Ef_PosIntKgMmCubed::TellWindowLostFocus);
    Enter(f, "3000");
    EXPECT_EQ(f->Value, 2550330);
    EXPECT_EQ(f->text(), "3000");
    EXPECT_EQ(*told, 1);
    f->OK_Promulgate();
    EXPECT_EQ(f->text(), "2550");
    EXPECT_EQ(f->LastValue, 2550330);
    // A visit keeps the committed grams although the text shows whole kilograms.
    Focus(f);
    Leave();
    EXPECT_EQ(f->Value, 2550330);

    Enter(f, "");
    EXPECT_EQ(f->Value, 5000);
    EXPECT_EQ(f->text(), "");
    f->OK_Promulgate();
    EXPECT_EQ(f->text(), "5");

    Enter(f, "52");
    EXPECT_EQ(f->Value, 52000);
}

TEST_F(UnitFields, WorkedOutKilogramsAndSquareCentimetresShowTheNearestWholeUnit) {
    // A displacement worked out from the curve (199 996 g) showed 199 kg, so a
    // saved 200 kg read 199 when opened again. Lengths keep their cut: a length
    // is typed in whole centimetres and a location may lie between them.
    struct Case {
        int32_t value;
        const char* kilograms;
        const char* squareCentimetres;
    };
    const Case cases[] = {
        {199996, "200", "2000"}, {199499, "199", "1995"}, {200000, "200", "2000"}, {200499, "200", "2005"},
        {200500, "201", "2005"}, {160999, "161", "1610"}, {50999, "51", "510"},    {999, "1", "10"},
        {499, "0", "5"},         {-1, "", ""},
    };
    auto* kg = Add<Ef_PosIntKgMmCubed>();
    kg->MaxAllow = 2550330;
    auto* cm2 = Add<Ef_PosIntSquCmMm>();
    cm2->MaxAllow = 999999;
    auto* cm = lengthField(10, 99999);
    for (const Case& c : cases) {
        kg->Value = c.value;
        kg->OK_Promulgate();
        EXPECT_EQ(kg->text().toStdString(), c.kilograms) << c.value;
        cm2->Value = c.value;
        cm2->OK_Promulgate();
        EXPECT_EQ(cm2->text().toStdString(), c.squareCentimetres) << c.value;
        // The nearest is shown, the Value itself stays as it was.
        EXPECT_EQ(kg->Value, c.value);
        EXPECT_EQ(kg->LastValue, c.value);
    }
    cm->Value = 5187;
    cm->OK_Promulgate();
    EXPECT_EQ(cm->text(), "518");
    // At the top the nearest would pass the largest value the field takes.
    cm2->Value = 999999;
    cm2->OK_Promulgate();
    EXPECT_EQ(cm2->text(), "9999");
}

}  // namespace
