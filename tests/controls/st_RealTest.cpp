// The real-number label shows its value with `round` decimals (at most 8) and
// thousands grouping only when valueDisplay is called; a negative `round` is
// reported and leaves the text as it was.
#include "FieldHarness.h"
#include "controls/st_Real.h"

namespace {

class RealLabel : public FieldHarness {};

TEST_F(RealLabel, Formats) {
    struct Case {
        double value;
        int32_t round;
        const char* shown;
    };
    const Case cases[] = {{12.7, 0, "13"},          {1234.567, 2, "1,234.57"}, {-3.14159, 3, "-3.142"},
                          {0.5, 9, "0.50000000"},   {0.5, 100, "0.50000000"}, {85.0, 0, "85"},
                          {2550330.0, 0, "2,550,330"}};
    auto* label = Add<st_Real>();
    for (const Case& c : cases) {
        label->value = c.value;
        label->round = c.round;
        label->valueDisplay();
        EXPECT_EQ(label->text().toStdString(), c.shown) << c.value << " with " << c.round;
    }
    EXPECT_TRUE(services_.messages.empty());
}

TEST_F(RealLabel, NothingShowsUntilValueDisplay) {
    auto* label = Add<st_Real>();
    EXPECT_EQ(label->value, 0.0);
    EXPECT_EQ(label->round, 0);
    label->value = 42;
    EXPECT_EQ(label->text(), "");
    label->valueDisplay();
    EXPECT_EQ(label->text(), "42");
}

TEST_F(RealLabel, NegativeRoundIsReported) {
    auto* label = Add<st_Real>();
    label->value = 7.25;
    label->round = 1;
    label->valueDisplay();
    ASSERT_EQ(label->text(), "7.3");
    label->round = -1;
    label->value = 99;
    label->valueDisplay();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages[0], "Improper minus value in rt_Real.round - ST");
    EXPECT_EQ(label->text(), "7.3");
}

}  // namespace
