// Date-time stamps are built from one fixed clock reading, so every field is
// known; the file-name cleaning is checked character by character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/curves/GeneralMethods.h"
#include "platform/Clock.h"

namespace {

using GeneralMethods::rsCorrectFileName;
using GeneralMethods::sAlphaDateTime;

class FixedClock : public ::testing::Test {
protected:
    void At(platform::DateTime t) {
        platform::Clock::SetNowSource([t] { return t; });
    }
    void TearDown() override { platform::Clock::SetNowSource({}); }
};

constexpr platform::DateTime kMarch7 = {2009, 3, 7, 14, 5, 9};

TEST_F(FixedClock, AlphaDateTimeForms) {
    At(kMarch7);
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {1, "090307"},        {2, "090307_14"}, {3, "090307_1405"},   {4, "090307_140509"},
        {5, "0903071405"},    {0, "090307_140509"}, {6, "090307_140509"}, {-1, "090307_140509"},
    };
    for (const auto& [form, want] : cases) EXPECT_EQ(sAlphaDateTime(form), want) << "form " << form;
}

TEST_F(FixedClock, ReadableStamps) {
    At(kMarch7);
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMn(), "03/07/09  14:05");
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMnSc(), "03/07/09  14:05:09");
    EXPECT_EQ(GeneralMethods::sAlphaTime(), "14:05:09");
}

TEST_F(FixedClock, YearTwoThousandAndMidnightGiveZeros) {
    At({2000, 1, 1, 0, 0, 0});
    EXPECT_EQ(sAlphaDateTime(4), "000101_000000");
    EXPECT_EQ(sAlphaDateTime(5), "0001010000");
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMnSc(), "01/01/00  00:00:00");
    EXPECT_EQ(GeneralMethods::sAlphaTime(), "00:00:00");
}

TEST_F(FixedClock, LastDayAndMinuteOfTheYearKeepTwoDigits) {
    At({2099, 12, 31, 23, 59, 59});
    EXPECT_EQ(sAlphaDateTime(4), "991231_235959");
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMn(), "12/31/99  23:59");
}

TEST_F(FixedClock, AllFieldsComeFromOneClockReading) {
    // A clock that moves on at every reading: a stamp that read it twice would mix
    // two instants (seconds 58 and 59, or a minute that has already turned).
    int32_t readings = 0;
    platform::Clock::SetNowSource([&readings] {
        ++readings;
        return platform::DateTime{2009, 3, 7, 14, 5 + readings, 58 + readings};
    });
    EXPECT_EQ(sAlphaDateTime(4), "090307_140659");
    EXPECT_EQ(readings, 1);
    readings = 0;
    EXPECT_EQ(GeneralMethods::sNowMoDyYrHrMnSc(), "03/07/09  14:06:59");
    EXPECT_EQ(readings, 1);
    readings = 0;
    EXPECT_EQ(GeneralMethods::sAlphaTime(), "14:06:59");
    EXPECT_EQ(readings, 1);
}

TEST_F(FixedClock, SameMinuteGivesEqualFormThreeButFormFourTellsSecondsApart) {
    At({2009, 3, 7, 14, 5, 9});
    const std::string first3 = sAlphaDateTime(3), first4 = sAlphaDateTime(4);
    At({2009, 3, 7, 14, 5, 41});
    EXPECT_EQ(sAlphaDateTime(3), first3);
    EXPECT_NE(sAlphaDateTime(4), first4);
}

TEST(GeneralMethodsFileName, ReplacesColonSlashAndBlankOnly) {
    EXPECT_EQ(rsCorrectFileName("a b:c/d", 35), "a_b_c_d");
    EXPECT_EQ(rsCorrectFileName("a b:c/d", 3), "a_b");
    EXPECT_EQ(rsCorrectFileName("x.y\\z", 35), "x.y\\z");
    EXPECT_EQ(rsCorrectFileName("::  //", 35), "______");
    EXPECT_EQ(rsCorrectFileName("", 35), "");
}

TEST(GeneralMethodsFileName, CutsToLength) {
    const std::string forty = "0123456789012345678901234567890123456789";
    EXPECT_EQ(rsCorrectFileName(forty, 31), forty.substr(0, 31));
    EXPECT_EQ(rsCorrectFileName(forty, 40), forty);
    EXPECT_EQ(rsCorrectFileName(forty, 100), forty);
    EXPECT_EQ(rsCorrectFileName(forty, 0), "");
    EXPECT_EQ(rsCorrectFileName(forty, -5), "");
}

TEST(GeneralMethodsFileName, CutsWholeCharactersNotBytes) {
    // Fault guarded: a byte cut could split a UTF-8 character and leave a name
    // that is not valid text. "Kajak_Åsa" counts nine characters but ten bytes.
    EXPECT_EQ(rsCorrectFileName("Kajak Åsa", 7), "Kajak_Å");
    EXPECT_EQ(rsCorrectFileName("Kajak Åsa", 6), "Kajak_");
    EXPECT_EQ(rsCorrectFileName("Kajak Åsa", 9), "Kajak_Åsa");
    // Three-byte characters: the length counts characters.
    EXPECT_EQ(rsCorrectFileName("€€€", 2), "€€");
    EXPECT_EQ(rsCorrectFileName("ab", 1), "a");
}

}  // namespace
